#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/Registry.h"
#include "test_support.h"

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = kvxtest::tempDir() + "/reg-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove(path_);
        setenv("KVX_REGISTRY", path_.c_str(), 1);
    }
    std::string FileText() const {
        std::ifstream in(path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string path_;
};

TEST_F(RegistryTest, MissingFileIsAnEmptyRegistry) {
    platform::Registry reg;
    EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\Torvale\\Meridash5.1\\ExePath", false));
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(RegistryTest, CreatingAKeyKeepsEveryOtherKeyAndHandEdit) {
    const std::string original =
        "; written by hand\n[\\SOFTWARE\\Torvale\\Meridash5.1\\ExePath]\nPath=C:\\Suite\\bin\\\n"
        "Other = kept as typed\n";
    std::ofstream(path_) << original;

    platform::Registry reg;
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Torvale\\Modules\\HelpPath", true));
    EXPECT_EQ(reg.ReadString("1.3.6.1.4.1.32473.11.70.8"), "");
    EXPECT_FALSE(reg.ValueExists("1.3.6.1.4.1.32473.11.70.8"));

    const std::string text = FileText();
    EXPECT_EQ(text.rfind(original, 0), 0u) << text;
    EXPECT_NE(text.find("[\\SOFTWARE\\Torvale\\Modules\\HelpPath]"), std::string::npos);

    // Opening it again finds it without writing; other keys read as before.
    ASSERT_TRUE(reg.OpenKey("\\software\\torvale\\modules\\helppath", false));
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Torvale\\Meridash5.1\\ExePath", false));
    EXPECT_EQ(reg.ReadString("path"), "C:\\Suite\\bin\\");
    EXPECT_TRUE(reg.ValueExists("Other"));
    EXPECT_EQ(FileText(), text);
}

TEST_F(RegistryTest, MissingKeyIsNotCreatedWithoutBeingAsked) {
    std::ofstream(path_) << "[\\SOFTWARE\\A]\nv=1\n";
    platform::Registry reg;
    EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\B", false));
    EXPECT_FALSE(reg.KeyOpen());
    EXPECT_EQ(FileText(), "[\\SOFTWARE\\A]\nv=1\n");
}

TEST_F(RegistryTest, FileThatCannotBeWrittenRefusesReadWriteAccess) {
    // A registry below a plain file can be neither written nor created, even by root.
    std::ofstream(kvxtest::tempDir() + "/plainfile") << "x";
    setenv("KVX_REGISTRY", (kvxtest::tempDir() + "/plainfile/registry").c_str(), 1);
    platform::Registry reg;
    EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\Torvale\\Modules\\HelpPath", true));

    // A read-only file holding the key: the super-user may write any file
    // (no portable way stops him short of an immutable flag or a read-only
    // mount, both needing more rights than a test has), so this half runs
    // for other users only; the blocked path above holds for everyone.
    if (geteuid() != 0) {
        setenv("KVX_REGISTRY", path_.c_str(), 1);
        std::ofstream(path_) << "[\\SOFTWARE\\A]\nv=1\n";
        std::filesystem::permissions(path_, std::filesystem::perms::owner_read);
        EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\A", false));
    }
}

TEST(RegistryPath, FromEnvironment) {
    setenv("KVX_REGISTRY", "/x/reg", 1);
    EXPECT_EQ(platform::RegistryFilePath(), "/x/reg");
    unsetenv("KVX_REGISTRY");
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(platform::RegistryFilePath(), "/cfg/kvx2024g/registry");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/op", 1);
    EXPECT_EQ(platform::RegistryFilePath(), "/home/op/.config/kvx2024g/registry");
    setenv("KVX_REGISTRY", (kvxtest::tempDir() + "/registry").c_str(), 1);
}

}  // namespace
