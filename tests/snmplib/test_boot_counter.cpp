// The SNMPv3 engine-boots file.
#include "snmplib/SnmpV3.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
const OctetStr engine("QvSNMP_PP_Application");
// "QvSNMP_PP_Application", two characters a byte: '@' + high nibble, '@' + low nibble.
const std::string encodedEngine = "EAGFECDNDME@EOE@E@EODAG@G@FLFIFCFAGDFIFOFN";

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BootCounterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = kvxtest::tempDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir);
        file = dir + "/QvSNMP_PP_BootCounter";
    }
    std::string dir, file;
};

TEST_F(BootCounterTest, FirstRunCreatesTheFileAndLaterRunsCountOn)
{
    unsigned int boots = 99;
    EXPECT_EQ(getBootCounter(file, engine, boots), BootCounterResult::FileOpenError);
    EXPECT_EQ(boots, 0u);
    ASSERT_EQ(saveBootCounter(file, engine, boots + 1), 0);
    EXPECT_EQ(readAll(file), encodedEngine + " 1\n");
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));

    for (unsigned int run = 2; run <= 3; ++run) {
        ASSERT_EQ(getBootCounter(file, engine, boots), 0);
        EXPECT_EQ(boots, run - 1);
        ASSERT_EQ(saveBootCounter(file, engine, boots + 1), 0);
    }
    EXPECT_EQ(readAll(file), encodedEngine + " 3\n");
}

TEST_F(BootCounterTest, OtherEnginesAndCommentsAreKept)
{
    std::ofstream(file) << "# boots\n@A 7\n";
    unsigned int boots = 5;
    EXPECT_EQ(getBootCounter(file, engine, boots), BootCounterResult::NoLineForEngine);
    EXPECT_EQ(boots, 0u);
    ASSERT_EQ(saveBootCounter(file, engine, 4), 0);
    ASSERT_EQ(saveBootCounter(file, OctetStr("\x01"), 9), 0);
    EXPECT_EQ(readAll(file), "# boots\n@A 9\n" + encodedEngine + " 4\n");
    ASSERT_EQ(getBootCounter(file, engine, boots), 0);
    EXPECT_EQ(boots, 4u);
}

TEST_F(BootCounterTest, EngineIdLongerThan32BytesIsRefused)
{
    const OctetStr tooLong(std::string(33, 'x'));
    unsigned int boots = 1;
    EXPECT_LT(getBootCounter(file, tooLong, boots), -2);
    EXPECT_NE(saveBootCounter(file, tooLong, 1), 0);
    EXPECT_EQ(getBootCounter(file, OctetStr(std::string(32, 'x')), boots), BootCounterResult::FileOpenError);
}

TEST_F(BootCounterTest, AFileThatCannotBeWrittenFailsAndStaysAsItWas)
{
    // A folder that is really a file: nothing can be created in it.
    const std::string notAFolder = dir + "/plain-file";
    std::ofstream(notAFolder) << "x";
    EXPECT_NE(saveBootCounter(notAFolder + "/QvSNMP_PP_BootCounter", engine, 1), 0);

    // A read-only counter file is left alone.
    ASSERT_EQ(saveBootCounter(file, engine, 5), 0);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
    EXPECT_NE(saveBootCounter(file, engine, 6), 0);
    EXPECT_EQ(readAll(file), encodedEngine + " 5\n");
}

// A folder that cannot take the file. The super-user (as CI runs) writes
// into read-only folders, so two blocks that hold for him too come first:
// a "folder" that is a regular file, and a "file" that is a folder with
// something in it; the read-only folder itself only for other users.
TEST_F(BootCounterTest, AReadOnlyFolderFails)
{
    const std::string plain = dir + "/plain";
    std::ofstream(plain) << "x";
    unsigned int boots = 9;
    EXPECT_EQ(saveBootCounter(plain + "/QvSNMP_PP_BootCounter", engine, 1), BootCounterResult::FileOpenError);
    EXPECT_EQ(getBootCounter(plain + "/QvSNMP_PP_BootCounter", engine, boots), BootCounterResult::FileOpenError);
    EXPECT_EQ(readAll(plain), "x");

    std::filesystem::create_directories(file + "/kept");
    EXPECT_NE(saveBootCounter(file, engine, 1), 0);
    EXPECT_TRUE(std::filesystem::is_directory(file + "/kept"));
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp")) << "no leftover";
    std::filesystem::remove_all(file);

    if (geteuid() != 0) {
        std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::replace);
        EXPECT_NE(saveBootCounter(file, engine, 1), 0);
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    }
}

}  // namespace
