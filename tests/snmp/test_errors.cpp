/*
 * Checks the mapping from raw SNMP status values to library error codes and messages, the
 * exceptions raised for those codes, and the size and content of the built-in message tables.
 * MapSnmpStatus fills a code and a message for a status. MessageOfCode must then return the same
 * message for that code. The raise helpers put the code into the exception's HelpContext. Every
 * expectation compares against literal texts, so these tests pin the exact wording, including
 * leading spaces.
 */
#include <gtest/gtest.h>

#include "snmp/MessageTables.h"
#include "snmp/QvSNMPErrors.h"
#include "vcl/SysUtils.h"

namespace {

// One row of the mapping table: the status fed in, and the code and message expected back.
struct StatusCase {
    int status;
    int code;
    const char* message;
};

// Every boundary of every range, and the values just outside them.
const StatusCase statusCases[] = {
    {0, 0, "Ok!"},
    {1400, 0, "Ok!"},
    {-1401, 0, "Ok!"},
    {1, -101, "(SNMP) Response PDU Too Big!"},
    {2, -102, "(SNMP) Variable does not exist!"},
    {18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
    {19, -528, "Unknown error code!"},
    {-1, -401, "(SNMPClass) Operation failed!"},
    {-5, -405, "(SNMPClass) SNMP request timed out!"},
    {-9, -409, "(SNMPClass)Unknown error code!"},
    {-20, -420, "(SNMP Class) Transport is not supported!"},
    {-23, -423, "(SNMPClass) Blocked Mode Shutdown!"},
    {-24, -528, "Unknown error code!"},
    {1401, -301, "(SNMPv3USM) error!"},
    {1414, -314, "(SNMPv3USM) Address error!"},
    {1399, -528, "Unknown error code!"},
    {1415, -528, "Unknown error code!"},
    {-1402, -201, "(SNMPv3) Unsupported Security Model!"},
    {-1418, -217, "(SNMPv3) Report sent!"},
    {-1400, -528, "Unknown error code!"},
    {-1419, -528, "Unknown error code!"},
    {100, -528, "Unknown error code!"},
};

}  // namespace

// The outputs start with junk values, so each row also proves that MapSnmpStatus assigns both code
// and message rather than leaving either unchanged. From the table: 1..18 gives -100 minus status,
// -1..-23 gives -400 plus status, 1401..1414 gives 1100 minus status (1401 → -301), and
// -1402..-1418 gives status plus 1201 (-1402 → -201). Any other value, such as 100, gives -528.
TEST(MapSnmpStatus, MapsEveryRangeAtItsBoundaries) {
    for (const StatusCase& c : statusCases) {
        SCOPED_TRACE(c.status);
        int code = 12345;
        std::string message = "stale";
        MapSnmpStatus(c.status, code, message);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(message, c.message);
    }
}

// Round-trips every code produced above through MessageOfCode, so the mapping and the lookup
// cannot drift apart.
TEST(MapSnmpStatus, MessageOfCodeAgreesWithTheMapping) {
    for (const StatusCase& c : statusCases) {
        int code;
        std::string message;
        MapSnmpStatus(c.status, code, message);
        EXPECT_EQ(MessageOfCode(code), message) << c.status;
    }
    // -511 is outside the status ranges but still has a text. -500 and -119 (one past the
    // -101..-118 SNMP block) have no entry and give an empty string.
    EXPECT_EQ(MessageOfCode(-511), "Bad SNMP syntax!");
    EXPECT_EQ(MessageOfCode(-500), "");
    EXPECT_EQ(MessageOfCode(-119), "");
}

// RaiseQvSNMPError takes a named code and RaiseCommonError takes a table index. In both cases the
// exception's HelpContext holds the negated code.
TEST(QvSNMPErrorExceptions, CarryTheCodeAsHelpContext) {
    try {
        RaiseQvSNMPError(QVERR_BAD_KEY_COUNT);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Bad key count of SNMP variable list!");
        EXPECT_EQ(e.HelpContext, -514);
    }
    try {
        RaiseCommonError(1);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        // With no text given, the message comes from the common table at that index, leading space
        // included, and HelpContext is -1.
        EXPECT_EQ(e.Message, " Bad logic operand!");
        EXPECT_EQ(e.HelpContext, -1);
    }
    try {
        // An explicit text replaces the table entry, while HelpContext is still the negated index.
        RaiseCommonError(8, " Please enter a number between 1 and 4094!");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, " Please enter a number between 1 and 4094!");
        EXPECT_EQ(e.HelpContext, -8);
    }
}

// The counts fix the table sizes, so any added or dropped entry fails here. The indexed lookups
// check exact texts and the out-of-range behaviour.
TEST(BuiltInMessageTables, HaveTheirSizesAndTheSystemsOwnTexts) {
    EXPECT_EQ(BuiltInCommonMessages.Count(), 26);
    EXPECT_EQ(BuiltInSnmpMessages.Count(), 18);
    EXPECT_EQ(BuiltInSnmpV3Messages.Count(), 17);
    EXPECT_EQ(BuiltInSnmpUsmMessages.Count(), 14);
    EXPECT_EQ(BuiltInSnmpClassMessages.Count(), 23);
    EXPECT_EQ(BuiltInQvSnmpMessages.Count(), 29);
    EXPECT_EQ(BuiltInStatusTemplates.Count(), 2);

    EXPECT_STREQ((*CommonMessages)[0], " Ok!");
    EXPECT_STREQ((*CommonMessages)[10],
                 " Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
                 "Here,the count of the number is equal to [COUNT]!");
    EXPECT_STREQ((*CommonMessages)[14], " The source to dncrypt is not encrypted!");
    EXPECT_STREQ((*QvSnmpMessages)[20],
                 "No reference option list for a SNMP variable's (partial) data associating with a optional "
                 "visual control!");
    EXPECT_STREQ((*StatusTemplates)[1], "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].");
    // Index 26 is one past the 26 common entries, and -1 is below the start. Both give an empty
    // string rather than failing.
    EXPECT_STREQ((*CommonMessages)[26], "");
    EXPECT_STREQ((*CommonMessages)[-1], "");
}
