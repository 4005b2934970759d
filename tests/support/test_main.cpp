// Shared main of every test program: each run gets a private working folder
// and registry file, so no test reads or writes the user's own settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#ifdef KVX_TEST_WITH_QT
#include <QApplication>
#endif

#include "test_support.h"

namespace {
std::string g_originalDir;
std::string g_tempDir;
}

namespace kvxtest {
const std::string& originalDir() { return g_originalDir; }
const std::string& tempDir() { return g_tempDir; }
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);

    // The build and source folders, unless the caller named others.
    setenv("KVX_BUILD_DIR", KVX_TEST_BUILD_DIR, 0);
    setenv("KVX_SOURCE_DIR", KVX_TEST_SOURCE_DIR, 0);
    g_originalDir = std::filesystem::current_path().string();
    std::string tmpl = (std::filesystem::temp_directory_path() / "kvxtest-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 2;
    g_tempDir = tmpl;
    std::filesystem::create_directories(g_tempDir + "/runtime");
    std::filesystem::permissions(g_tempDir + "/runtime", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    setenv("KVX_REGISTRY", (g_tempDir + "/registry").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (g_tempDir + "/runtime").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (g_tempDir + "/config").c_str(), 1);
    setenv("HOME", g_tempDir.c_str(), 1);
    if (chdir(g_tempDir.c_str()) != 0) return 2;

    int rc;
    {
#ifdef KVX_TEST_WITH_QT
        if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        QApplication app(argc, argv);
#endif
        rc = RUN_ALL_TESTS();
    }
    if (chdir(g_originalDir.c_str()) != 0) {}
    std::error_code ec;
    std::filesystem::remove_all(g_tempDir, ec);
    return rc;
}
