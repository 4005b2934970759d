// Requests against a simulated switch: targets, gets, get-next walks and
// their ends, row alignment, skip lists, and replies the agent got wrong.
#include <gtest/gtest.h>

#include <algorithm>

#include "request_test_support.h"
#include "snmp/QvSNMPErrors.h"
#include "snmplib/Pdu.h"
#include "snmplib/SnmpStatus.h"
#include "snmplib/Target.h"
#include "snmplib/Vb.h"

namespace {

using reqtest::Oid;

// The end of an asynchronous read.
struct Outcome {
    // Starts at 1 so a completion that never ran cannot pass for success, which is code 0.
    int code = 1;
    bool finished = false;
};

// The completion callback: data is the Outcome the caller passed, and the report gives its code
// and whether the read has ended.
void Keep(void* data, QvSNMPError* report, QvSNMPVarList*)
{
    auto* o = static_cast<Outcome*>(data);
    o->code = report->code;
    o->finished = report->finished;
}

class Requests : public reqtest::AgentTest {
protected:
    // Walks synchronously; the rows read, and the ok of the last call.
    std::vector<std::string> Walk(QvSNMPRequest& request, bool& lastOk)
    {
        // restart is true only until a call succeeds, so every call up to the first success starts
        // from the columns themselves. The guard caps a walk that never ends at 50 calls.
        std::vector<std::string> rows;
        bool restart = true;
        for (int guard = 0; guard < 50; ++guard) {
            const bool more = request.GetSync(lastOk, restart);
            if (lastOk)
                restart = false;
            // The call that reports no more rows adds no row, so a walk's end is never counted as
            // data.
            if (!more)
                break;
            rows.push_back(reqtest::Values(request));
        }
        return rows;
    }

    std::vector<int> reports;
    void Watch(QvSNMPRequest& request)
    {
        // The handler runs once per error report, and the codes are kept in order so a test can
        // check for exactly one report.
        request.ErrorHandler = [this](QvSNMPError* e) { reports.push_back(e->code); };
    }
};

// Versions 0 and 1 get the community target, set from the request's defaults and the agent's port;
// version 3 gets the user target. An unreadable host raises an Exception whose HelpContext is
// QVERR_BAD_ADDRESS.
TEST_F(Requests, CommunityTargetsForV1AndV2cAndAUserTargetForV3)
{
    QvSNMPRequest request;
    UTarget user;
    CTarget community;
    for (std::uint8_t version : {0, 1}) {
        request.Security.version = version;
        SnmpTarget& chosen = request.BuildTargets(user, community);
        EXPECT_EQ(&chosen, &community);
        EXPECT_EQ(community.get_version(), version);
        EXPECT_EQ(community.get_readcommunity(), "public");
        EXPECT_EQ(community.get_writecommunity(), "private");
        EXPECT_EQ(community.get_timeout(), 100u);
        EXPECT_EQ(community.get_retry(), 1);
        EXPECT_EQ(community.get_address().get_port(), agent->port());
    }
    request.Security.version = 3;
    request.Security.securityName = "md5user";
    EXPECT_EQ(&request.BuildTargets(user, community), &user);
    EXPECT_EQ(user.get_version(), 3);
    EXPECT_EQ(user.get_security_name(), "md5user");

    request.Device.host = "not an address!";
    try {
        request.BuildTargets(user, community);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.HelpContext, QVERR_BAD_ADDRESS);
    }
}

TEST_F(Requests, ScalarGetInEveryVersion)
{
    struct Case {
        std::uint8_t version;
        const char* user;
        int level, auth;
        const char* pass;
    } cases[] = {{0, "", 1, 1, ""}, {1, "", 1, 1, ""}, {3, "md5user", 2, 2, "md5password"}};
    for (const Case& c : cases) {
        QvSNMPRequest request;
        request.Security.version = c.version;
        request.Security.securityName = c.user;
        request.Security.securityLevel = c.level;
        request.Security.authProtocol = c.auth;
        request.Security.authPassword = c.pass;
        reqtest::SetList(request, {{Oid("2"), SYN_DISPLAYSTR}}, SVT_SV, 0);
        bool ok = false;
        // A scalar read returns false, meaning no further row, while ok reports that the read
        // itself worked.
        EXPECT_FALSE(request.GetSync(ok, true));
        EXPECT_TRUE(ok) << "version " << int(c.version);
        EXPECT_EQ(request.VarList.GetVar(0)->value, "scalar");
    }
    // One GET per version: none of the three reads was sent twice.
    EXPECT_EQ(log.LinesOf("GET").size(), 3u);
}

TEST_F(Requests, AWalkOverTwoColumnsReadsThreeRowsWithOneGetNextEach)
{
    QvSNMPRequest request;
    reqtest::SetList(request, {{Oid("1.1.1.1")}, {Oid("1.1.1.2"), SYN_DISPLAYSTR}}, MVT_FMV, 1);
    bool ok = false;
    EXPECT_EQ(Walk(request, ok), (std::vector<std::string>{"1|one", "2|two", "3|three"}));
    EXPECT_TRUE(ok);
    // Three rows and the reply that leaves both columns.
    const auto nexts = log.LinesOf("GETNEXT");
    // Three rows plus the reply that leaves both columns: four get-nexts. The first asks from the
    // column OIDs and each later one from the row just read.
    ASSERT_EQ(nexts.size(), 4u);
    EXPECT_EQ(nexts[0], "GETNEXT " + Oid("1.1.1.1") + " " + Oid("1.1.1.2"));
    EXPECT_EQ(nexts[1], "GETNEXT " + Oid("1.1.1.1.1") + " " + Oid("1.1.1.2.1"));
}

TEST_F(Requests, ASparseColumnStaysAlignedWithItsRows)
{
    QvSNMPRequest request;
    reqtest::SetList(request, reqtest::ThreeRowTable(), MVT_FMV, 1);
    bool ok = false;
    EXPECT_EQ(Walk(request, ok), (std::vector<std::string>{"1|one|(NOTDONE)|101", "2|two|22|102",
                                                           "3|three|(NOTDONE)|103"}));
    // Still one get-next per row over all four columns.
    const auto nexts = log.LinesOf("GETNEXT");
    ASSERT_EQ(nexts.size(), 4u);
    // Four spaces mean four OIDs, one per column, in every request, even while a column is held
    // back.
    for (const std::string& line : nexts)
        EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 4) << line;
    // The held-back column asked again from where it stood.
    EXPECT_NE(nexts[1].find(" " + Oid("1.1.1.3") + " "), std::string::npos) << nexts[1];
}

// The walk stops after row 13 because the next reply lies in column 10, whose OID only begins with
// the same digits.
TEST_F(Requests, ColumnOneEndsAtItsLastRowBeforeColumnTen)
{
    QvSNMPRequest request;
    reqtest::SetList(request, {{Oid("3.1.1")}}, MVT_FMV, 0);
    bool ok = false;
    EXPECT_EQ(Walk(request, ok), (std::vector<std::string>{"11", "12", "13"}));
}

// After rows were read, the SNMPv1 end of the view ends the walk with ok false but sends no error
// report.
TEST_F(Requests, SnmpV1EndOfTheMibViewEndsAWalkQuietly)
{
    QvSNMPRequest request;
    Watch(request);
    reqtest::SetList(request, {{Oid("5.1.1")}}, MVT_FMV, 0);
    bool ok = true;
    EXPECT_EQ(Walk(request, ok), (std::vector<std::string>{"51", "52"}));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(reports.empty());
}

// With no row read at all, the same SNMPv1 end is reported as QVERR_NO_SUCH_NAME, and the variable
// keeps its (NOTDONE) mark.
TEST_F(Requests, SnmpV1EmptyTableAtTheEndOfTheMibViewReportsNoSuchName)
{
    QvSNMPRequest request;
    Watch(request);
    reqtest::SetList(request, {{Oid("6.1.1")}}, MVT_FMV, 0);
    bool ok = true;
    EXPECT_TRUE(Walk(request, ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(reports, std::vector<int>{QVERR_NO_SUCH_NAME});
    EXPECT_EQ(request.VarList.GetVar(0)->value, "(NOTDONE)");
}

// Under SNMPv2c the end of the view is no error, so ok stays true.
TEST_F(Requests, SnmpV2cEndOfTheMibViewEndsAWalkWithoutError)
{
    QvSNMPRequest request;
    request.Security.version = 1;
    Watch(request);
    reqtest::SetList(request, {{Oid("5.1.1")}}, MVT_FMV, 0);
    bool ok = false;
    EXPECT_EQ(Walk(request, ok), (std::vector<std::string>{"51", "52"}));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(reports.empty());
}

// State shared with NextRow through the callback's data pointer: the rows so far, the last
// report's code and host, and whether the walk is over.
struct AsyncWalk {
    explicit AsyncWalk(QvSNMPRequest* r) : request(r) {}
    QvSNMPRequest* request;
    std::vector<std::string> rows;
    bool done = false;
    int code = 0;
    std::string host;
};

// Each row's completion sends the next row with itself.
void NextRow(void* data, QvSNMPError* report, QvSNMPVarList*)
{
    auto* walk = static_cast<AsyncWalk*>(data);
    walk->code = report->code;
    walk->host = report->agentHost;
    // An error or the finished report adds no row; the finished report carries no new row.
    if (report->code != 0 || report->finished) {
        walk->done = true;
        return;
    }
    walk->rows.push_back(reqtest::Values(*walk->request));
    bool ok = false;
    // restart false continues from where each column stands; a send that fails ends the walk at
    // once, since no completion will follow.
    walk->request->GetAsync(ok, &NextRow, data, false);
    walk->done = !ok;
}

TEST_F(Requests, AnAsynchronousWalkFinishesAfterTheLastRow)
{
    QvSNMPRequest request;
    reqtest::SetList(request, reqtest::ThreeRowTable(), MVT_FMV, 1);
    AsyncWalk walk(&request);
    bool ok = false;
    request.GetAsync(ok, &NextRow, &walk, true);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(reqtest::PumpUntil([&] { return walk.done; }));
    EXPECT_EQ(walk.code, 0);
    EXPECT_EQ(walk.host, "127.0.0.1");
    EXPECT_EQ(walk.rows, (std::vector<std::string>{"1|one|(NOTDONE)|101", "2|two|22|102", "3|three|(NOTDONE)|103"}));
    // PendingReplies back at 0 shows every reply the walk awaited was handled.
    EXPECT_EQ(request.PendingReplies, 0);
    EXPECT_EQ(log.LinesOf("GETNEXT").size(), 4u);
}

// Unlike the blocking walk, which ends with ok false, the asynchronous SNMPv1 end of the view
// finishes with code 0.
TEST_F(Requests, AnAsynchronousSnmpV1WalkEndsWithOk)
{
    QvSNMPRequest request;
    reqtest::SetList(request, {{Oid("5.1.1")}}, MVT_FMV, 0);
    AsyncWalk walk(&request);
    bool ok = false;
    request.GetAsync(ok, &NextRow, &walk, true);
    ASSERT_TRUE(reqtest::PumpUntil([&] { return walk.done; }));
    EXPECT_EQ(walk.code, 0);
    EXPECT_EQ(walk.rows, (std::vector<std::string>{"51", "52"}));
}

// Five writable scalars, then position 3 is made read-only. Of the listed positions 0, 2 and 3,
// only 0 and 2 are sent, as 7.1.0 and 7.3.0.
TEST_F(Requests, ASetSendsOnlyThePositionsOfTheSkipListAndRestoresTheFlags)
{
    QvSNMPRequest request;
    std::vector<reqtest::Column> columns;
    for (int i = 1; i <= 5; ++i)
        columns.push_back({Oid("7." + std::to_string(i)), SYN_INTEGER, ACC_READWRITE});
    reqtest::SetList(request, columns, SVT_SV, 0);
    for (int i = 0; i < 5; ++i)
        request.VarList.GetVar(i)->value = std::to_string(i + 1);
    request.VarList.GetVar(3)->access = ACC_READONLY;
    bool ok = true;
    QvSNMPError report;
    request.SetSync(ok, report, "0,2,3", nullptr);
    EXPECT_FALSE(ok);  // the agent has no such objects
    EXPECT_NE(report.code, 0);
    EXPECT_EQ(log.LinesOf("SET"), std::vector<std::string>{"SET " + Oid("7.1.0") + " " + Oid("7.3.0")});
    // After the set every access flag is back as it was and no value was touched, even though the
    // set failed.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(request.VarList.GetVar(i)->access, i == 3 ? ACC_READONLY : ACC_READWRITE);
        EXPECT_EQ(request.VarList.GetVar(i)->value, std::to_string(i + 1));
    }
}

// With Active false neither call sends: both clear ok, nothing is pending and the agent logs no
// GET.
TEST_F(Requests, AnInactiveRequestSendsNothing)
{
    QvSNMPRequest request;
    reqtest::SetList(request, {{Oid("2"), SYN_DISPLAYSTR}}, SVT_SV, 0);
    request.Active = false;
    bool ok = true;
    EXPECT_FALSE(request.GetSync(ok, true));
    EXPECT_FALSE(ok);
    ok = true;
    request.GetAsync(ok, nullptr, nullptr, true);
    EXPECT_FALSE(ok);
    EXPECT_EQ(request.PendingReplies, 0);
    EXPECT_TRUE(log.LinesOf("GET").empty());
}

// A wrong authentication pass phrase is the agent's authentication-failure
// report, blocking and asynchronous, and not a time-out; the right pass
// phrase then works in the same run. With privacy the agent cannot read the
// encrypted request and reports without its request id.
TEST_F(Requests, AWrongAuthenticationPassPhraseReportsTheFailureThenTheRightOneWorks)
{
    const std::string authFailure = MessageOfCode(-308);
    ASSERT_EQ(authFailure, "(SNMPv3USM) Authentication failure!");
    struct Case {
        const char* user;
        int level, privProtocol;
        const char* authPassword;
        const char* privPassword;
    } cases[] = {{"md5user", 2, 1, "md5password", ""}, {"md5des", 3, 2, "md5despass", "md5desprivpass"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        // Builds the same SNMPv3 read each time, differing only in the authentication pass phrase.
        const auto v3Request = [&c](QvSNMPRequest& request, const char* authPassword) {
            request.Security.version = 3;
            request.Security.securityName = c.user;
            request.Security.securityLevel = c.level;
            request.Security.authProtocol = 2;
            request.Security.privProtocol = c.privProtocol;
            request.Security.authPassword = authPassword;
            request.Security.privPassword = c.privPassword;
            reqtest::SetList(request, {{Oid("2"), SYN_DISPLAYSTR}}, SVT_SV, 0);
        };
        {
            QvSNMPRequest request;
            v3Request(request, "a-wrong-pass-phrase");
            reports.clear();
            Watch(request);
            bool ok = true;
            EXPECT_FALSE(request.GetSync(ok, true));
            EXPECT_FALSE(ok);
            // Exactly one report, with code -308, rather than a time-out after retries.
            EXPECT_EQ(reports, std::vector<int>{-308});
            EXPECT_EQ(request.LastReport.message, authFailure);
        }
        {
            QvSNMPRequest request;
            v3Request(request, "a-wrong-pass-phrase");
            Outcome outcome;
            bool ok = false;
            request.GetAsync(ok, &Keep, &outcome, true);
            ASSERT_TRUE(ok);
            EXPECT_TRUE(reqtest::PumpUntil([&] { return outcome.finished; })) << "never ended";
            EXPECT_EQ(outcome.code, -308);
            // The test reads -405 as the code of a time-out.
            EXPECT_NE(outcome.code, -405) << "read as a time-out";
        }
        // A fresh request with the right pass phrase must still succeed after the two failures
        // against the same agent.
        QvSNMPRequest request;
        v3Request(request, c.authPassword);
        bool ok = false;
        EXPECT_FALSE(request.GetSync(ok, true));
        EXPECT_TRUE(ok);
        EXPECT_EQ(request.VarList.GetVar(0)->value, "scalar");
    }
}

// ---- replies an agent got wrong, handed to the reply handler directly ----

class Replies : public ::testing::Test {
protected:
    // No agent here: both columns stand at row 2 as if one row had been read, and the target only
    // supplies the reply's address.
    Replies()
    {
        reqtest::SetList(request, {{Oid("1.1.1.1")}, {Oid("1.1.1.2"), SYN_DISPLAYSTR}}, MVT_FMV, 1);
        request.VarList.GetVar(0)->currentOid = Oid("1.1.1.1.2");
        request.VarList.GetVar(1)->currentOid = Oid("1.1.1.2.2");
        target.set_address(UdpAddress("127.0.0.1/1161"));
    }

    // Each binding becomes an octet-string value. PendingReplies is set to 1 as if one request
    // were out, and every outcome must bring it back to 0.
    Outcome Deliver(const std::vector<std::pair<std::string, std::string>>& bindings)
    {
        Pdu pdu;
        for (const auto& [oid, text] : bindings) {
            Vb vb{::Oid(oid)};
            vb.set_value(OctetStr(text));
            pdu += vb;
        }
        Outcome outcome;
        request.PendingReplies = 1;
        request.OnAsyncReply(SnmpStatus::AsyncResponse, pdu, target, 1, &Keep, &outcome);
        EXPECT_EQ(request.PendingReplies, 0);
        return outcome;
    }

    QvSNMPRequest request;
    CTarget target;
};

TEST_F(Replies, FewerBindingsThanAskedEndTheReadWithInvalidPdu)
{
    // One binding for two columns ends the read with code -411 and finished set.
    const Outcome o = Deliver({{Oid("1.1.1.1.3"), "3"}});
    EXPECT_EQ(o.code, -411);
    EXPECT_TRUE(o.finished);
    EXPECT_EQ(MessageOfCode(-411), "(SNMPClass) Invalid Pdu!");
}

TEST_F(Replies, AnAgentAnsweringBackwardsEndsTheWalk)
{
    request.VarList.GetVar(0)->syntax = SYN_DISPLAYSTR;
    // The reply lies at row 1 while both columns stand at row 2. It is taken as no progress, which
    // ends the walk with code 0 and leaves column 2 as (NOTDONE).
    const Outcome o = Deliver({{Oid("1.1.1.1.1"), "1"}, {Oid("1.1.1.2.1"), "one"}});
    EXPECT_EQ(o.code, 0);
    EXPECT_TRUE(o.finished);
    EXPECT_EQ(request.VarList.GetVar(1)->value, "(NOTDONE)");
}

TEST(LeftColumn, ByReplyOid)
{
    QvSNMPRequest request;
    reqtest::SetList(request, {{Oid("3.1.1")}}, MVT_FMV, 0);
    const std::string col = Oid("3.1.1");
    struct Case {
        std::string current, reply;
        bool left;
    } cases[] = {
        {"", col + ".1", false},               // first row
        {col + ".1", col + ".2", false},       // next row
        {col + ".2", Oid("3.1.10.1"), true},   // column 10 only shares the digits
        {col + ".2", col + ".2", true},        // no progress
        {col + ".2", col + ".1", true},        // backwards
        {col + ".9", col + ".10", false},      // compared as numbers
        {col + ".1", col, true},               // the column itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(request.LeftColumn(col, c.current, c.reply), c.left) << c.current << " -> " << c.reply;
    // With the MVT_SV item type the column test does not apply, so even a backwards reply is not
    // treated as leaving the column.
    request.VarList.itemType = MVT_SV;
    EXPECT_FALSE(request.LeftColumn(col, col + ".2", col + ".1"));
}

}  // namespace
