// SIGTERM, SIGINT and SIGHUP (a closed terminal) remove the registered folders, with what they hold,
// and end the process as the signal would have.
#include "snmplib/SignalCleanup.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(SignalCleanup, EachSignalRemovesTheFolderAndEndsTheProcess)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const std::string folder = kvxtest::tempDir() + "/private-" + std::to_string(signal);
        std::filesystem::create_directories(folder + "/inner/deeper");
        std::ofstream(folder + "/file") << "x";
        std::ofstream(folder + "/inner/deeper/file") << "y";
        std::filesystem::create_directories(folder + "/empty");
        const pid_t child = fork();
        if (child == 0) {
            snmplib::InstallSignalCleanup();
            snmplib::RemoveOnSignal(folder);
            raise(signal);
            _exit(0);  // not reached
        }
        ASSERT_GT(child, 0);
        // Bounded, so that a cleanup that never ends fails instead of hanging.
        int status = 0;
        pid_t done = 0;
        for (int i = 0; i < 1000 && done == 0; ++i) {
            done = waitpid(child, &status, WNOHANG);
            if (done == 0)
                usleep(10000);
        }
        if (done == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the cleanup did not end";
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_FALSE(std::filesystem::exists(folder));
    }
}

}  // namespace
