#include "snmplib/SignalCleanup.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace snmplib {
namespace {

constexpr int Slots = 8;
// An interrupt, a termination, and a closed terminal.
constexpr int CleanedUpSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t PathSize = 4096;

// Filled before the handler may read them; a slot is live once `used` is set.
struct FolderSlot {
    char path[PathSize];
    std::atomic<bool> used{false};
};
FolderSlot folders[Slots];
std::atomic<pid_t> children[Slots];
// Set by the first handler to run. The same or another of the signals often
// comes again during the clean-up (a closing terminal hangs up the process
// group and the shell its jobs; `timeout` signals the process and its group),
// and lands in any thread that does not block it: that handler must not end
// the process under the clean-up, nor start a second one.
std::atomic<bool> cleaning{false};
static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");

// A linux_dirent64 record as getdents64 returns it.
struct DirEntry {
    ino64_t inode;
    off64_t next;
    unsigned short length;
    unsigned char type;
    char name[1];
};

// Removes what folder `fd` holds, with system calls only: the handler may
// have interrupted anything, the allocator included.
void EmptyFolder(int fd, int depth)
{
    if (depth > 16)
        return;
    alignas(DirEntry) char buffer[2048];
    // A listing always holds "." and "..": a pass that removes nothing ends
    // it, and only a pass that removed something reads the listing again.
    for (bool removed = true; removed;) {
        removed = false;
        for (long got; (got = syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0;) {
            for (long at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const DirEntry*>(buffer + at);
                at += entry->length;
                const char* name = entry->name;
                if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
                    continue;
                if (unlinkat(fd, name, 0) == 0) {
                    removed = true;
                    continue;
                }
                const int inner = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (inner >= 0) {
                    EmptyFolder(inner, depth + 1);
                    close(inner);
                    removed = unlinkat(fd, name, AT_REMOVEDIR) == 0 || removed;
                }
            }
        }
        if (removed)
            lseek(fd, 0, SEEK_SET);  // entries removed meanwhile shift the listing
    }
}

void CleanUp(int signal)
{
    if (cleaning.exchange(true)) {
        // The first clean-up ends the process when it is done; until then
        // this thread waits here.
        for (;;)
            pause();
    }
    for (std::atomic<pid_t>& child : children) {
        const pid_t pid = child.load();
        if (pid > 0)
            kill(pid, SIGTERM);
    }
    for (FolderSlot& slot : folders) {
        if (!slot.used.load())
            continue;
        const int fd = open(slot.path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            EmptyFolder(fd, 0);
            close(fd);
        }
        rmdir(slot.path);
    }
    // Ends as the signal would have, so that the parent sees why: the signal
    // is blocked in this handler and ends the process as it returns.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

}  // namespace

void InstallSignalCleanup()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = CleanUp;
    sigemptyset(&action.sa_mask);
    for (const int signal : CleanedUpSignals)
        sigaddset(&action.sa_mask, signal);
    // The handler stays for the repeats; the first clean-up restores the
    // default action of its own signal when it is done.
    action.sa_flags = 0;
    for (const int signal : CleanedUpSignals)
        sigaction(signal, &action, nullptr);
}

void RemoveOnSignal(const std::string& folder)
{
    if (folder.empty() || folder.size() >= PathSize)
        return;
    for (FolderSlot& slot : folders) {
        if (slot.used.load())
            continue;
        std::memcpy(slot.path, folder.c_str(), folder.size() + 1);
        slot.used.store(true);
        return;
    }
}

void ForgetOnSignal(const std::string& folder)
{
    for (FolderSlot& slot : folders)
        if (slot.used.load() && folder == slot.path)
            slot.used.store(false);
}

void StopOnSignal(pid_t child)
{
    for (std::atomic<pid_t>& slot : children) {
        pid_t free = 0;
        if (slot.compare_exchange_strong(free, child))
            return;
    }
}

void ForgetChildOnSignal(pid_t child)
{
    for (std::atomic<pid_t>& slot : children) {
        pid_t same = child;
        slot.compare_exchange_strong(same, 0);
    }
}

}  // namespace snmplib
