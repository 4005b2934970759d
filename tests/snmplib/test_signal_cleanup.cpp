// SIGTERM, SIGINT and SIGHUP (a closed terminal) remove the registered folders, with what they hold,
// and end the process as the signal would have, also when the signal comes again during the clean-up.
#include "request_log.h"
#include "snmplib/SignalCleanup.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// How the signal reaches the process.
enum class Delivery {
    // The process raises it once in its only thread.
    RaisedOnce,
    // Another process sends it to the process and to its process group, over
    // and over, as a closing terminal or `timeout` sends it twice; a second
    // thread that does not block it is there to take the repeats.
    ToProcessAndGroupRepeatedly,
};

struct CleanupCase {
    const char* what;
    Delivery delivery;
    int files;  // plain files in the folder, besides a small nested tree
};

// A folder whose removal takes the time its files ask for.
void MakeFolder(const std::string& folder, int files)
{
    std::filesystem::create_directories(folder + "/inner/deeper");
    std::filesystem::create_directories(folder + "/empty");
    std::ofstream(folder + "/file") << "x";
    std::ofstream(folder + "/inner/deeper/file") << "y";
    for (int i = 0; i < files; ++i) {
        const int fd = open((folder + "/inner/f" + std::to_string(i)).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << i;
        close(fd);
    }
}

// The child's side: registers the folder and takes the signal.
[[noreturn]] void RunChild(const CleanupCase& c, int signal, const std::string& folder, int ready)
{
    const bool raised = c.delivery == Delivery::RaisedOnce;
    // A group of its own, so that what is sent to the group reaches no one else.
    if (!raised)
        setpgid(0, 0);
    snmplib::InstallSignalCleanup();
    snmplib::RemoveOnSignal(folder);
    if (raised) {
        raise(signal);
        _exit(0);  // not reached
    }
    std::thread([] {
        for (;;)
            pause();
    }).detach();
    const char byte = 'r';
    if (write(ready, &byte, 1) != 1)
        _exit(3);
    for (;;)
        pause();
}

TEST(SignalCleanup, EachSignalRemovesTheFolderAndEndsTheProcess)
{
    const CleanupCase cases[] = {
        {"raised once", Delivery::RaisedOnce, 0},
        {"sent to the process and its group, again and again", Delivery::ToProcessAndGroupRepeatedly, 4000},
    };
    for (const CleanupCase& c : cases) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(c.what) + ", signal " + std::to_string(signal));
            const std::string folder = kvxtest::tempDir() + "/private-" + std::to_string(signal) + "-" +
                                       std::to_string(static_cast<int>(c.delivery));
            ASSERT_NO_FATAL_FAILURE(MakeFolder(folder, c.files));
            int ready[2];
            ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
            const pid_t child = fork();
            if (child == 0) {
                close(ready[0]);
                RunChild(c, signal, folder, ready[1]);
            }
            ASSERT_GT(child, 0);
            close(ready[1]);
            const bool send = c.delivery == Delivery::ToProcessAndGroupRepeatedly;
            if (send) {
                // Whichever of the two runs first makes the group; the other's call then fails harmlessly.
                setpgid(child, child);
                pollfd wait{ready[0], POLLIN, 0};
                char byte = 0;
                const bool isReady = poll(&wait, 1, 10000) == 1 && read(ready[0], &byte, 1) == 1;
                if (!isReady) {
                    kill(child, SIGKILL);
                    waitpid(child, nullptr, 0);
                    close(ready[0]);
                    FAIL() << "the child did not get ready";
                }
            }
            close(ready[0]);
            // Bounded, so that a cleanup that never ends fails instead of hanging.
            int status = 0;
            const bool ended = kvxtest::SleepUntil(
                [&] {
                    if (send) {
                        kill(child, signal);
                        killpg(child, signal);
                    }
                    return waitpid(child, &status, WNOHANG) != 0;
                },
                10000);
            if (!ended) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                FAIL() << "the cleanup did not end";
            }
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
            EXPECT_FALSE(std::filesystem::exists(folder));
            std::filesystem::remove_all(folder);
        }
    }
}

}  // namespace
