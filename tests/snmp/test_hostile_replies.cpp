// Walks and reads against an agent that answers badly (the crafted-reply
// agent): every read ends, within its time-out and retries, with a clear
// status line, and sends nothing beyond its retries.
#include <gtest/gtest.h>

#include <regex>

#include "CraftedAgent.h"
#include "request_test_support.h"
#include "snmp/QvSNMPRequest2Controls.h"
#include "vcl/StdCtrls.h"

namespace {

const std::string Column = "1.3.6.1.4.1.32473.99.1.1.";

class Reader : public QvSNMPRequest2Controls {
public:
    Reader() : QvSNMPRequest2Controls(nullptr) {}
    void RowReceived() override { rows.push_back(reqtest::Values(Request)); }
    std::vector<std::string> rows;
};

enum class Read { BlockingWalk, RepliedWalk, Scalar };

struct Outcome {
    std::vector<std::string> rows;
    std::string status;  // the last status line, without its time
    int requests = 0;    // as the agent received them
    bool ended = false;
};

struct Case {
    const char* mode;
    std::uint8_t version;
    // Per read: the rows, the status line's error text ("Ok!" for none),
    // and the most requests the agent may see.
    struct Expect {
        std::vector<std::string> rows;
        const char* status;
        int requests;
    } walk, scalar;
};

class HostileReplies : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!GlobalSession)
            CreateGlobalSession(kvxtest::tempDir());
    }

    // `requests`: how many the agent is to receive, waited for in its log.
    Outcome Run(const Case& c, Read read, int requests)
    {
        const std::string logPath = kvxtest::tempDir() + "/crafted.log";
        kvxtest::CraftedAgent agent(c.mode, logPath);
        EXPECT_GT(agent.port(), 0);
        DefaultDevice = {"127.0.0.1", static_cast<std::uint16_t>(agent.port())};
        DefaultSecurity.version = c.version;
        DefaultTimeout = 30;
        TMemo memo(nullptr);
        Outcome outcome;
        {
            Reader reader;
            reader.Request.CopyDefaults();
            if (read == Read::Scalar)
                reqtest::SetList(reader.Request, {{"1.3.6.1.4.1.32473.99.2"}}, SVT_SV, 0);
            else
                reqtest::SetList(reader.Request, {{Column + "1"}, {Column + "2"}}, MVT_FMV, 1);
            reader.SetStatusTarget(&memo);
            reader.Mode = read == Read::RepliedWalk ? 1 : 0;
            // A walk that loops is stopped after a few reports or rows.
            int reports = 0;
            reader.Request.ErrorHandler = [&](QvSNMPError*) {
                if (++reports > 5)
                    reader.Request.Active = false;
            };
            try {
                reader.Get();
            } catch (const Exception& e) {
                outcome.status = "raised: " + e.Message;
            }
            outcome.ended = reqtest::PumpUntil([&] { return !reader.Busy || reader.rows.size() > 5; }, 5000);
            reader.Request.Active = false;
            outcome.rows = reader.rows;
        }
        if (memo.Lines()->Count() > 0)
            outcome.status = std::regex_replace((*memo.Lines())[memo.Lines()->Count() - 1],
                                                std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"), "TIME");
        // Once the session awaits nothing, the library resends nothing more.
        EXPECT_TRUE(kvxtest::WaitForAllReplies());
        const kvxtest::RequestLog log(logPath, kvxtest::PumpUntil);
        outcome.requests = static_cast<int>(log.Await([&] { return log.Lines().size(); }, std::size_t(requests)));
        return outcome;
    }
};

std::string Status(const char* error)
{
    return std::string("Get: ") + error + " Receive at TIME.";
}

const char* const TimedOut = "(SNMPClass) SNMP request timed out!";
const char* const GenErr = "(SNMP) Cannot perform operation, General Error!";
using Rows = std::vector<std::string>;

// Version 0 is SNMPv1, 1 SNMPv2c. A time-out is one try and one retry: two
// requests. A walk ends on its first error, and adds no row that no column
// stayed inside (or that lies before the row it stood at). A reply that
// cannot be read (an OID beyond 128 sub-identifiers) is a bad reply, not a
// time-out.
TEST_F(HostileReplies, EveryReadEndsWithItsReportAndNoResends)
{
    const Case cases[] = {
        {"ok", 1, {{"1|7", "2|7"}, "Ok!", 3}, {{"7"}, "Ok!", 1}},
        {"generr", 1, {{}, GenErr, 1}, {{}, GenErr, 1}},
        {"generr", 0, {{}, GenErr, 1}, {{}, GenErr, 1}},
        {"toobig", 1, {{}, "(SNMP) Response PDU Too Big!", 1}, {{}, "(SNMP) Response PDU Too Big!", 1}},
        {"nosuchname", 1, {{}, "(SNMP) Variable does not exist!", 1}, {{}, "(SNMP) Variable does not exist!", 1}},
        {"same", 1, {{}, "Ok!", 1}, {{"7"}, "Ok!", 1}},
        {"smaller", 1, {{}, "Ok!", 1}, {{"7"}, "Ok!", 1}},
        {"backwards", 1, {{"1|7"}, "Ok!", 2}, {{"7"}, "Ok!", 1}},
        {"fewer", 1, {{}, "(SNMPClass) Invalid Pdu!", 1}, {{}, "(SNMPClass) Invalid Pdu!", 1}},
        {"wrongtype", 1, {{"1|(NULL)", "2|(NULL)"}, "Ok!", 3}, {{"(NULL)"}, "Ok!", 1}},
        {"bigindex", 1, {{"4294967295|7"}, "Ok!", 2}, {{"7"}, "Ok!", 1}},
        {"longoid", 1, {{}, "(SNMPClass) Invalid Pdu!", 1}, {{}, "(SNMPClass) Invalid Pdu!", 1}},
        {"longoid", 0, {{}, "(SNMPClass) Invalid Pdu!", 1}, {{}, "(SNMPClass) Invalid Pdu!", 1}},
        {"duplicate", 1, {{"1|7", "2|7"}, "Ok!", 3}, {{"7"}, "Ok!", 1}},
        {"wrongid", 1, {{}, TimedOut, 2}, {{}, TimedOut, 2}},
        {"truncated", 1, {{}, TimedOut, 2}, {{}, TimedOut, 2}},
        {"random", 1, {{}, TimedOut, 2}, {{}, TimedOut, 2}},
        {"bigstring", 1, {{"1|7", "2|7"}, "Ok!", 3}, {{"(NULL)"}, "Ok!", 1}},
    };
    for (const Case& c : cases) {
        for (Read read : {Read::BlockingWalk, Read::RepliedWalk, Read::Scalar}) {
            SCOPED_TRACE(std::string(c.mode) + " v" + std::to_string(c.version) + " read " +
                         std::to_string(static_cast<int>(read)));
            const Case::Expect& expect = read == Read::Scalar ? c.scalar : c.walk;
            const Outcome o = Run(c, read, expect.requests);
            EXPECT_TRUE(o.ended);
            EXPECT_EQ(o.rows, Rows(expect.rows));
            EXPECT_EQ(o.status, Status(expect.status));
            EXPECT_EQ(o.requests, expect.requests);
        }
    }
}

}  // namespace
