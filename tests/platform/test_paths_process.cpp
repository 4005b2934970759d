/*
 * Tests the platform layer against the host system. It checks that Windows-style path texts become
 * host paths and that the executable's folder is found. It checks that programs start from PATH
 * with their arguments passed whole and no shell in between, and that help files open only when
 * they exist. It also checks that the tick counter never goes back and counts in milliseconds. The
 * ProgramStarter fixture puts a private bin folder at the front of PATH for each test and restores
 * PATH afterwards, so scripts written there shadow real programs of the same name. WaitForFile
 * waits for such a script, which runs apart from the test, to finish its output.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Help.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/System.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

TEST(Paths, WindowsTextsBecomeHostPaths) {
    // Each pair is input, then expected result: the drive letter and colon go, backslashes become
    // slashes, ".." is kept, and host paths and the empty text pass unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"errmsg\\common.err", "errmsg/common.err"},
        {"C:\\Suite\\bin\\..\\Conf\\MBF\\", "/Suite/bin/../Conf/MBF/"},
        {"/already/host", "/already/host"},
        {"", ""},
    };
    // Streaming the input names the failing case in the test output.
    for (const auto& [in, out] : cases) EXPECT_EQ(platform::HostPath(in), out) << in;
}

TEST(Paths, ExecutableDirEndsWithSeparator) {
    std::string dir = platform::ExecutableDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(fs::is_directory(dir));
}

// The ofstream temporary is closed at the end of its statement, so the script is complete before
// it becomes executable by its owner.
void WriteScript(const std::string& path, const std::string& body) {
    std::ofstream(path) << "#!/bin/sh\n" << body;
    fs::permissions(path, fs::perms::owner_all);
}

std::string WaitForFile(const std::string& path) {
    // Polls every 10 ms, up to 500 times (about five seconds), for the marker file that a script
    // touches after writing its output. On time-out it still reads whatever is there, so a stuck
    // script shows as a mismatch rather than a hang.
    for (int i = 0; i < 500 && !fs::exists(path + ".done"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ProgramStarter : public ::testing::Test {
protected:
    void SetUp() override {
        bin_ = kvxtest::tempDir() + "/bin";
        fs::create_directories(bin_);
        // getenv gives null when PATH is unset; TearDown then restores it as empty.
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (bin_ + ":" + oldPath_).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }
    std::string bin_, oldPath_;
};

TEST_F(ProgramStarter, ArgumentsArriveWholeAndNothingGoesThroughAShell) {
    const std::string out = kvxtest::tempDir() + "/args.txt";
    // The script writes each argument in angle brackets, one per line, so an empty argument and
    // edge blanks stay visible.
    WriteScript(bin_ + "/kvx-argdump",
                "for a in \"$@\"; do printf '<%s>\\n' \"$a\"; done > '" + out + "'\ntouch '" + out +
                    ".done'\n");
    // Blanks, quotes, command substitution, a command separator and an empty string: each must
    // arrive as one unchanged argument.
    const std::vector<std::string> args = {"/Ipublic community", "it's \"quoted\"",
                                           "$(touch pwned)", "; touch pwned2", ""};
    ASSERT_GT(platform::StartProgram("kvx-argdump", args), 0);
    EXPECT_EQ(WaitForFile(out),
              "</Ipublic community>\n<it's \"quoted\">\n<$(touch pwned)>\n<; touch pwned2>\n<>\n");
    // Had a shell seen the arguments, these files would exist in the current folder.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists("pwned2"));
}

TEST_F(ProgramStarter, CurrentFolderAndPathsAreNotSearched) {
    WriteScript("kvx-inhere", "true\n");
    // Both "." and the empty entry name the current folder in shell convention; the lookup must
    // skip both.
    setenv("PATH", (std::string(".:") + bin_ + "::" + oldPath_).c_str(), 1);
    EXPECT_EQ(platform::FindProgram("kvx-inhere"), "");
    EXPECT_EQ(platform::StartProgram("kvx-inhere", {}), -1);
    // Relative names with a slash are refused rather than resolved against the current folder.
    EXPECT_EQ(platform::FindProgram("./kvx-inhere"), "");
    EXPECT_EQ(platform::FindProgram("../bin/sh"), "");
    EXPECT_EQ(platform::StartProgram("kvx-no-such-program", {}), -1);
}

TEST_F(ProgramStarter, HelpOpensOnlyAnExistingFile) {
    const std::string out = kvxtest::tempDir() + "/opened.txt";
    WriteScript(bin_ + "/xdg-open", "printf '%s' \"$1\" > '" + out + "'\ntouch '" + out + ".done'\n");
    // A missing file is refused before any program starts.
    EXPECT_FALSE(platform::OpenHelpFile(kvxtest::tempDir() + "/missing.hlp"));
    std::ofstream(kvxtest::tempDir() + "/KVX2000_R2.8.hlp") << "help";
    ASSERT_TRUE(platform::OpenHelpFile(kvxtest::tempDir() + "/KVX2000_R2.8.hlp"));
    EXPECT_EQ(WaitForFile(out), kvxtest::tempDir() + "/KVX2000_R2.8.hlp");
}

TEST(SystemServices, TickCountDoesNotGoBackwards) {
    std::uint32_t a = platform::GetTickCount();
    platform::Sleep(1);
    std::uint32_t b = platform::GetTickCount();
    // Unsigned subtraction survives a 32-bit wrap: a difference below 2^31 means b is not before
    // a.
    EXPECT_LT(static_cast<std::uint32_t>(b - a), 0x80000000u);
}

// The count advances in milliseconds: at least the time slept, and no more
// than the steady clock saw around it (a stuck or a seconds clock fails).
TEST(SystemServices, TickCountAdvancesInMilliseconds) {
    using Clock = std::chrono::steady_clock;
    const auto before = Clock::now();
    const std::uint32_t a = platform::GetTickCount();
    platform::Sleep(30);
    const std::uint32_t b = platform::GetTickCount();
    const auto seen = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - before).count();
    EXPECT_GE(b - a, 30u);
    // One millisecond of slack covers rounding between the tick reads and the truncated
    // steady-clock duration.
    EXPECT_LE(static_cast<long long>(b - a), seen + 1);
}

}  // namespace
