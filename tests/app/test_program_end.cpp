// The program as its user runs it, in a window on a private X server against
// the simulated switch: it ends without a crash when the display goes away,
// and a close request while its start-up reads wait for a silent switch
// ends it before those reads have run out. Either way its private SNMP
// folder is gone afterwards.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "SimProcess.h"
#include "request_log.h"
#include "test_support.h"

namespace {

using namespace std::chrono_literals;

const char* const AgentAddress = "127.0.0.1";
// Read first by the start-up, before the main window shows: the stacking
// mode, then the unit table's walk (its key column is not asked for).
const std::vector<std::string> FirstStartupReads = {"GET 1.3.6.1.4.1.32473.12.11.1.2.0",
                                                    "GETNEXT 1.3.6.1.4.1.32473.12.11.1.9.4.1.2"};
// Read at the very end of the start-up: the RMON state of the menu rules.
const char* const LastStartupObject = "1.3.6.1.4.1.32473.11.70.8.2.1.2.4";

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    return kvxtest::SleepUntil(done, static_cast<std::uint32_t>(limit.count()));
}

// The first `count` requests of a switch's log, each as its kind and first
// object, the retries of a request once.
std::vector<std::string> FirstRequests(const std::vector<std::string>& lines, std::size_t count)
{
    std::vector<std::string> requests;
    for (const std::string& line : lines) {
        const std::string request = line.substr(0, line.find(' ', line.find(' ') + 1));
        if (requests.empty() || requests.back() != request)
            requests.push_back(request);
    }
    requests.resize(std::min(requests.size(), count));
    return requests;
}

// Starts a program in `folder` with exactly `environment`, and the
// sanitizers' settings of a sanitizer build.
pid_t Start(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& folder)
{
    std::vector<char*> argv, envp;
    std::vector<std::string> args = arguments, env = environment;
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            env.push_back(std::string(name) + "=" + value);
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) == 0)
            execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

// The status of a child that ended within `limit`; false (and the child
// killed) when it did not.
bool WaitForExit(pid_t pid, std::chrono::milliseconds limit, int& status)
{
    const bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, limit);
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    return ended;
}

// Xvfb on a display number it picks itself, stopped by its process id.
class XServer {
public:
    XServer()
    {
        int numberPipe[2];
        if (pipe(numberPipe) != 0)
            return;
        pid_ = Start({"/usr/bin/Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0", "1024x768x24",
                      "-nolisten", "tcp"},
                     {"PATH=/usr/bin:/bin"}, "/");
        close(numberPipe[1]);
        std::string number;
        char c = 0;
        while (read(numberPipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(numberPipe[0]);
        if (number.empty())
            Stop();
        else
            name_ = ":" + number;
    }
    ~XServer() { Stop(); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Running() const { return pid_ > 0; }
    const std::string& Name() const { return name_; }
    void Stop()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// The program against 127.0.0.1 at `agentPort`: its per-device file, the
// suite's registry key that names its folder, and a temporary folder of its
// own, where its private SNMP folder goes.
class Program {
public:
    Program(const std::string& display, int agentPort)
        : work_(kvxtest::tempDir() + "/program-" + std::to_string(++runs_))
    {
        for (const char* folder : {"devices", "run", "tmp", "xdg"})
            std::filesystem::create_directories(work_ + "/" + folder);
        chmod((work_ + "/xdg").c_str(), 0700);
        std::ofstream(work_ + "/registry") << "[\\SOFTWARE\\Torvale\\Meridash5.1\\MibFile]\nPath=" << work_
                                          << "/devices/\n";
        std::ofstream(work_ + "/devices/" + AgentAddress + ".cfg")
            << "[Program Information]\nAgentPort=" << agentPort
            << "\nVersion=0\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
        const std::string program = std::string(std::getenv("KVX_BUILD_DIR")) + "/app/kvx2024g";
        pid_ = Start({program, std::string("/I") + AgentAddress, "/Rpublic", "/Wprivate"},
                     {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "KVX_REGISTRY=" + work_ + "/registry",
                      "TMPDIR=" + work_ + "/tmp", "XDG_RUNTIME_DIR=" + work_ + "/xdg", "HOME=" + work_,
                      "PATH=/usr/bin:/bin"},
                     work_ + "/run");
    }
    ~Program()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The exit status once it ended within `limit`.
    bool Ended(std::chrono::milliseconds limit, int& status)
    {
        const bool ended = WaitForExit(pid_, limit, status);
        pid_ = -1;
        return ended;
    }
    bool LeftPrivateFolder() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(work_ + "/tmp"))
            if (entry.path().filename().string().rfind("kvx-snmp-", 0) == 0)
                return true;
        return false;
    }

private:
    static inline int runs_ = 0;
    std::string work_;
    pid_t pid_ = -1;
};

// The shown top-level window titled `title`, or 0.
Window ShownWindow(Display* display, const char* title)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0 && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                found = children[i];
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

// What a window manager sends when the user closes a window.
void RequestClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

std::string Describe(int status)
{
    if (WIFSIGNALED(status))
        return std::string("ended by signal ") + strsignal(WTERMSIG(status));
    return "exit code " + std::to_string(WEXITSTATUS(status));
}

class ProgramEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists("/usr/bin/Xvfb"))
            GTEST_SKIP() << "no Xvfb";
        ASSERT_TRUE(x.Running()) << "Xvfb did not start";
        display = XOpenDisplay(x.Name().c_str());
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override
    {
        if (display)
            XCloseDisplay(display);
    }
    Window MainWindow(std::chrono::milliseconds limit)
    {
        Window window = 0;
        WaitFor([&] { return (window = ShownWindow(display, AgentAddress)) != 0; }, limit);
        return window;
    }

    XServer x;
    Display* display = nullptr;
};

TEST_F(ProgramEnd, LosingTheDisplayEndsTheProgramWithoutACrash)
{
    kvxtest::SimProcess sim(kvxtest::SimProcess::setArgs("standalone"));
    ASSERT_TRUE(sim.ready()) << sim.error();
    Program program(x.Name(), sim.port());
    ASSERT_NE(MainWindow(60s), 0u) << "the main window was not shown";
    XCloseDisplay(display);
    display = nullptr;

    x.Stop();
    int status = 0;
    ASSERT_TRUE(program.Ended(30s, status)) << "still running after its display went";
    EXPECT_FALSE(WIFSIGNALED(status)) << Describe(status);
    EXPECT_FALSE(program.LeftPrivateFolder());
}

TEST_F(ProgramEnd, CloseDuringTheStartupReadsEndsTheProgram)
{
    const std::string log = kvxtest::tempDir() + "/silent.log";
    std::vector<std::string> args = kvxtest::SimProcess::setArgs("standalone");
    args.insert(args.end(), {"--silent", "--log", log});
    kvxtest::SimProcess sim(args);
    ASSERT_TRUE(sim.ready()) << sim.error();
    Program program(x.Name(), sim.port());
    // The window shows once the main window's own reads have timed out; the
    // panel build's reads wait then.
    const Window window = MainWindow(60s);
    ASSERT_NE(window, 0u) << "the main window was not shown";

    RequestClose(display, window);
    int status = 0;
    // A close that is lost leaves the program running for good.
    ASSERT_TRUE(program.Ended(30s, status)) << "the close request was lost";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Describe(status);
    EXPECT_FALSE(program.LeftPrivateFolder());
    // Nothing answers: the reads are in the log once the switch took them.
    const kvxtest::RequestLog requests(log, kvxtest::SleepUntil);
    const auto first = [&] { return FirstRequests(requests.Lines(), FirstStartupReads.size()); };
    EXPECT_EQ(requests.Await(first, FirstStartupReads), FirstStartupReads) << "the start-up's reads went out";
    for (const std::string& line : requests.Lines())
        EXPECT_EQ(line.find(LastStartupObject), std::string::npos) << "the start-up read on: " << line;
}

}  // namespace
