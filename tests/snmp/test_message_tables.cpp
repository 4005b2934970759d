/*
 * Tests LoadMessageTable, which reads a message file into a table that replaces the pointer
 * SnmpMessages. MapSnmpStatus then looks up a message by status, where status n is entry n - 1.
 * Statuses the file does not cover fall back to built-in texts. The fixture saves and restores the
 * pointer around each test, so later tests see the built-in table again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "snmp/MessageTables.h"
#include "snmp/QvSNMPErrors.h"

namespace {

// Message files are written under errmsg/ of the test's private folder and
// named the Windows way, as the program names them.
class LoadMessageTableTest : public testing::Test {
protected:
    void SetUp() override {
        // LoadMessageTable swaps the pointer rather than the contents, so keeping the old pointer
        // is enough to restore it.
        saved = SnmpMessages;
        std::filesystem::create_directories("errmsg");
    }
    void TearDown() override { SnmpMessages = saved; }

    static void Write(const std::string& bytes) {
        // Written in binary so the test alone decides which line ends, including CR LF, reach the
        // loader.
        std::ofstream("errmsg/snmp.err", std::ios::binary) << bytes;
    }
    static std::string MessageOfStatus(int status) {
        int code;
        std::string message;
        MapSnmpStatus(status, code, message);
        return message;
    }

    const MessageTable* saved = nullptr;
};

}  // namespace

// The whitespace-only line and the empty line are dropped, the CR before LF is removed, and a last
// line without a line end is still kept.
TEST_F(LoadMessageTableTest, SkipsBlankLinesAndKeepsLeadingBlanks) {
    Write("first\n \t \n  second  \r\n\nthird");
    LoadMessageTable(SnmpMessages, "errmsg\\snmp.err");
    ASSERT_NE(SnmpMessages, saved);
    EXPECT_EQ(SnmpMessages->Count(), 3);
    EXPECT_EQ(MessageOfStatus(1), "first");
    EXPECT_EQ(MessageOfStatus(2), "  second  ");  // CR LF gone, blanks kept
    EXPECT_EQ(MessageOfStatus(3), "third");
}

// The loaded table has only two entries, yet status 18 still finds its built-in message. An index
// far past the end reads as an empty string.
TEST_F(LoadMessageTableTest, ShorterFileFallsBackToTheBuiltInEntries) {
    Write("one\ntwo\n");
    LoadMessageTable(SnmpMessages, "errmsg\\snmp.err");
    EXPECT_EQ(SnmpMessages->Count(), 2);
    EXPECT_EQ(MessageOfStatus(2), "two");
    EXPECT_EQ(MessageOfStatus(18), "(SNMP) Cannot create variable, Inconsistent Name!");
    EXPECT_STREQ((*SnmpMessages)[99], "");
}

TEST_F(LoadMessageTableTest, LongLineBecomesPiecesOf1023Characters) {
    const std::string longLine = std::string(1000, 'a') + std::string(500, 'b');
    Write(longLine + "\nnext\n" + std::string(1023, 'c') + "\nlast\n");
    LoadMessageTable(SnmpMessages, "errmsg\\snmp.err");
    // Five entries: the 1500-character line splits into 1023 and 477 characters, then "next", the
    // 1023 c's and "last". The blank piece left by the exact-length line is dropped like any blank
    // line.
    ASSERT_EQ(SnmpMessages->Count(), 5);
    EXPECT_EQ(std::string((*SnmpMessages)[0]), longLine.substr(0, 1023));
    EXPECT_EQ(std::string((*SnmpMessages)[1]), longLine.substr(1023));
    EXPECT_EQ(std::string((*SnmpMessages)[1]).size(), 477u);
    EXPECT_STREQ((*SnmpMessages)[2], "next");
    // A line of exactly 1023 characters leaves its line end as a blank piece.
    EXPECT_EQ(std::string((*SnmpMessages)[3]), std::string(1023, 'c'));
    EXPECT_STREQ((*SnmpMessages)[4], "last");
}

// An empty or blank file leaves the pointer as it was, and so does a file that does not exist.
TEST_F(LoadMessageTableTest, MissingEmptyOrBlankFilesLeaveTheTable) {
    for (const char* content : {"", "\n\n", " \t\r\n   \n"}) {
        Write(content);
        LoadMessageTable(SnmpMessages, "errmsg\\snmp.err");
        EXPECT_EQ(SnmpMessages, saved) << '"' << content << '"';
    }
    LoadMessageTable(SnmpMessages, "errmsg\\missing.err");
    EXPECT_EQ(SnmpMessages, saved);
    EXPECT_EQ(MessageOfStatus(2), "(SNMP) Variable does not exist!");
}

TEST_F(LoadMessageTableTest, LongerFileLoadsEveryMessage) {
    std::string content;
    for (int i = 0; i < 20; ++i) content += "message " + std::to_string(i) + "\n";
    Write(content);
    LoadMessageTable(SnmpMessages, "errmsg\\snmp.err");
    EXPECT_EQ(SnmpMessages->Count(), 20);
    // Status 18 reads entry 17, so with 20 loaded lines it gives "message 17".
    EXPECT_EQ(MessageOfStatus(18), "message 17");
    EXPECT_STREQ((*SnmpMessages)[19], "message 19");
}
