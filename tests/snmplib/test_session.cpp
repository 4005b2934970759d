// The session against a real agent (snmpd on 127.0.0.1).
#include "SnmpAgentProcess.h"
#include "test_support.h"

#include "snmplib/OctetStr.h"
#include "snmplib/Pdu.h"
#include "snmplib/Snmp.h"
#include "snmplib/SnmpV3.h"
#include "snmplib/Target.h"
#include "snmplib/TimeTicks.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace {
using kvxtest::SnmpAgentProcess;

// How a request authenticates: a version and, for SNMPv3, one of the agent's users.
struct Credentials {
    // Also names each parameterized test and goes into the contact strings the sets write.
    const char* label;
    // Passed to set_version(): 0 for v1, 1 for v2c, 3 for SNMPv3, as the labels pair them.
    int version;
    int user;  // index into SnmpAgentProcess::users(), -1 for communities
};

// Tests pick entries by position, for example [2] is MD5 with authentication only and [4] is MD5
// with DES. The user indices follow the order of SnmpAgentProcess::users().
const Credentials allCredentials[] = {
    {"v1", 0, -1}, {"v2c", 1, -1}, {"v3_md5", 3, 0}, {"v3_sha", 3, 1}, {"v3_md5_des", 3, 2}, {"v3_sha_des", 3, 3},
};

// What a callback saw.
struct Completion {
    // Counted rather than flagged, so a second delivery for the same request shows up as 2.
    int calls = 0;
    int reason = 0;
    int errorStatus = 0;
    std::vector<Vb> vbs;
    // Global sequence number taken from completionCounter, used to compare which of two callbacks
    // ran first.
    int order = 0;
};
// Never reset between tests; only relative order within a test is compared.
int completionCounter = 0;

// Copies the reason, error status and bindings out of the reply so the test can check them after
// the callback returns.
void recordCompletion(int reason, Snmp*, Pdu& pdu, SnmpTarget&, void* data)
{
    auto* c = static_cast<Completion*>(data);
    ++c->calls;
    c->reason = reason;
    c->errorStatus = pdu.get_error_status();
    c->vbs = pdu.vbs();
    c->order = ++completionCounter;
}

// Drives the library every 5 ms until every listed completion has at least one call. It gives up
// silently after about limitMs counted in steps, so callers still check calls themselves.
void pumpUntil(const std::vector<const Completion*>& waited, int limitMs = 10000)
{
    for (int waitedMs = 0; waitedMs < limitMs; waitedMs += 5) {
        bool all = true;
        for (const Completion* c : waited)
            all = all && c->calls > 0;
        if (all)
            return;
        SNMPProcessPendingEvents();
        usleep(5000);
    }
}

class AgentTest : public ::testing::Test {
protected:
    // One agent serves the whole suite. A start failure is stored rather than thrown, so every
    // test then fails with the same message.
    static void SetUpTestSuite()
    {
        agent = new SnmpAgentProcess;
        std::string error;
        if (!agent->start(kvxtest::tempDir(), error))
            startError = error;
    }
    static void TearDownTestSuite()
    {
        delete agent;
        agent = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body.
        if (!startError.empty())
            GTEST_FAIL() << startError;
        int status = -1;
        // A fresh session per test keeps pending requests and sockets from carrying over.
        session = std::make_unique<Snmp>(status);
        ASSERT_EQ(status, 0);
        // As the program starts: this run's local engine and boots.
        ASSERT_EQ(mpInit(session.get(), "QvSNMP_PP_Application", 7), 0);
    }

    static UdpAddress agentAddress(uint16_t port = 0)
    {
        // A port of 0 means the live agent's port; a nonzero port aims the request at, for
        // example, a SilentUdpPort.
        return UdpAddress(IpAddress("127.0.0.1"), port ? port : agent->port());
    }

    // A target for the credentials; SNMPv3 users are entered as the callers do, before every send.
    static std::unique_ptr<SnmpTarget> targetFor(const Credentials& c, Pdu& pdu, uint16_t port = 0,
                                                 const char* authPass = nullptr, const char* privPass = nullptr)
    {
        // For SNMPv3, builds a UTarget with security model 3 and registers the user again, with
        // any overriding pass phrases, and also sets the PDU's security level. A later call
        // without overrides registers the right phrases again, which the wrong-pass-phrase tests
        // rely on.
        std::unique_ptr<SnmpTarget> target;
        if (c.version == 3) {
            const kvxtest::SnmpTestUser& user = SnmpAgentProcess::users()[static_cast<size_t>(c.user)];
            auto u = std::make_unique<UTarget>(agentAddress(port));
            u->set_security_name(user.name);
            u->set_security_model(3);
            usmAddUserName(user.name, user.authProtocol, user.privProtocol,
                           authPass ? authPass : user.authPassPhrase, privPass ? privPass : user.privPassPhrase);
            // Level 3 for DES users and level 2 otherwise, matching the priv and auth rwuser lines
            // in the generated configuration.
            pdu.set_security_level(user.privProtocol == 2 ? 3 : 2);
            target = std::move(u);
        } else {
            target = std::make_unique<CTarget>(agentAddress(port), SnmpAgentProcess::ReadCommunity,
                                               SnmpAgentProcess::WriteCommunity);
        }
        target->set_version(c.version);
        // One retry and timeout 50 apply to every target built here; some tests shorten them
        // afterwards.
        target->set_retry(1);
        target->set_timeout(50);
        return target;
    }

    static Pdu pduOf(const char* oid)
    {
        Pdu pdu;
        pdu += Vb(Oid(oid));
        return pdu;
    }

    static Pdu setPdu(const char* oid, const std::string& text)
    {
        Pdu pdu;
        // The value is an OctetStr, matching the string objects sysContact and sysLocation.
        Vb vb{Oid(oid)};
        vb.set_value(OctetStr(text));
        pdu += vb;
        return pdu;
    }

    static SnmpAgentProcess* agent;
    static std::string startError;
    std::unique_ptr<Snmp> session;
};
SnmpAgentProcess* AgentTest::agent = nullptr;
std::string AgentTest::startError;

// Runs each TEST_P once for every entry of allCredentials.
class EveryCredential : public AgentTest, public ::testing::WithParamInterface<Credentials> {};

TEST_P(EveryCredential, BlockingGetGetNextAndSet)
{
    const Credentials& c = GetParam();
    Pdu get = pduOf(SnmpAgentProcess::SysUpTimeOid);
    auto target = targetFor(c, get);
    // sysUpTime must come back as TimeTicks and decode without error.
    ASSERT_EQ(session->get(get, *target), 0);
    ASSERT_EQ(get.get_vb_count(), 1);
    EXPECT_EQ(get.get_vb(0).get_syntax(), SnmpSyntaxCode::TimeTicks);
    TimeTicks ticks;
    EXPECT_EQ(get.get_vb(0).get_value(ticks), 0);

    // A get-next from the prefix without ".0" must land on the first instance, ReadOnlyOid, with
    // the value from the configuration.
    Pdu next = pduOf("1.3.6.1.2.1.1.6");
    target = targetFor(c, next);
    ASSERT_EQ(session->get_next(next, *target), 0);
    EXPECT_STREQ(next.get_vb(0).get_printable_oid(), SnmpAgentProcess::ReadOnlyOid);
    OctetStr location;
    ASSERT_EQ(next.get_vb(0).get_value(location), 0);
    EXPECT_EQ(location, SnmpAgentProcess::ReadOnlyValue);

    // Each credential writes a different string, so the read-back proves this credential's set
    // reached the agent.
    const std::string contact = std::string("contact via ") + c.label;
    Pdu set = setPdu(SnmpAgentProcess::WritableOid, contact);
    // A new target for each PDU, because targetFor also sets that PDU's security level.
    target = targetFor(c, set);
    ASSERT_EQ(session->set(set, *target), 0);

    Pdu readBack = pduOf(SnmpAgentProcess::WritableOid);
    target = targetFor(c, readBack);
    ASSERT_EQ(session->get(readBack, *target), 0);
    EXPECT_EQ(std::string(readBack.get_vb(0).get_printable_value()), contact);
}

TEST_P(EveryCredential, CallbackGetGetNextAndSet)
{
    const Credentials& c = GetParam();
    Completion got, gotNext, wasSet;
    const std::string contact = std::string("async contact via ") + c.label;

    Pdu get = pduOf(SnmpAgentProcess::SysDescrOid);
    auto target = targetFor(c, get);
    // All three requests are sent before any pumping, so they are in flight together.
    ASSERT_EQ(session->get(get, *target, recordCompletion, &got), 0);
    Pdu next = pduOf("1.3.6.1.2.1.1.6");
    target = targetFor(c, next);
    ASSERT_EQ(session->get_next(next, *target, recordCompletion, &gotNext), 0);
    Pdu set = setPdu(SnmpAgentProcess::WritableOid, contact);
    target = targetFor(c, set);
    ASSERT_EQ(session->set(set, *target, recordCompletion, &wasSet), 0);
    // Never from inside the send.
    EXPECT_EQ(got.calls + gotNext.calls + wasSet.calls, 0);

    // Each callback must run once, with an ordinary response and no error, carrying the single
    // binding.
    pumpUntil({&got, &gotNext, &wasSet});
    for (const Completion* done : {&got, &gotNext, &wasSet}) {
        EXPECT_EQ(done->calls, 1);
        EXPECT_EQ(done->reason, SnmpStatus::AsyncResponse);
        EXPECT_EQ(done->errorStatus, 0);
        ASSERT_EQ(done->vbs.size(), 1u);
    }
    EXPECT_STRNE(got.vbs[0].get_printable_value(), "");
    EXPECT_STREQ(gotNext.vbs[0].get_printable_oid(), SnmpAgentProcess::ReadOnlyOid);
    EXPECT_EQ(std::string(wasSet.vbs[0].get_printable_value()), contact);

    // Nothing more arrives for requests already completed.
    for (int i = 0; i < 20; ++i)
        SNMPProcessPendingEvents();
    EXPECT_EQ(got.calls + gotNext.calls + wasSet.calls, 3);
    EXPECT_EQ(session->pending_count(), 0);
}

TEST_F(AgentTest, WrongCommunityTimesOut)
{
    // The agent only accepts its own communities, so it drops this request without a reply.
    CTarget target(agentAddress(), "not-the-community", "not-the-community");
    target.set_version(1);
    target.set_retry(1);
    target.set_timeout(10);
    Pdu pdu = pduOf(SnmpAgentProcess::SysUpTimeOid);
    EXPECT_EQ(session->get(pdu, target), SnmpStatus::Timeout);
    EXPECT_STREQ(pdu.get_vb(0).get_printable_oid(), SnmpAgentProcess::SysUpTimeOid);  // own bindings kept

    Completion done;
    // The async form reports the same timeout through the callback's reason rather than the send's
    // result.
    ASSERT_EQ(session->get(pdu, target, recordCompletion, &done), 0);
    pumpUntil({&done});
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(done.reason, SnmpStatus::Timeout);
}

// With privacy too: the agent cannot read the encrypted request's id and
// reports with request id 0, which must still end the request.
TEST_F(AgentTest, WrongAuthenticationPassPhraseFailsThenTheRightOneWorks)
{
    // One user with authentication only and one with DES. The blocking call returns the USM
    // failure, while the callback gets an ordinary response whose error status holds it.
    for (const Credentials& user : {allCredentials[2], allCredentials[4]}) {
        SCOPED_TRACE(user.label);
        Pdu pdu = pduOf(SnmpAgentProcess::SysUpTimeOid);
        auto target = targetFor(user, pdu, 0, "a-wrong-pass-phrase");
        EXPECT_EQ(session->get(pdu, *target), SnmpStatus::UsmAuthenticationFailure);

        Completion done;
        ASSERT_EQ(session->get(pdu, *target, recordCompletion, &done), 0);
        pumpUntil({&done});
        EXPECT_EQ(done.calls, 1);
        EXPECT_EQ(done.reason, SnmpStatus::AsyncResponse);
        EXPECT_EQ(done.errorStatus, SnmpStatus::UsmAuthenticationFailure);

        // Rebuilding the target without an override registers the right pass phrase again.
        target = targetFor(user, pdu);
        EXPECT_EQ(session->get(pdu, *target), 0);
    }
}

TEST_F(AgentTest, WrongPrivacyPassPhraseTimesOutThenTheRightOneWorks)
{
    const Credentials md5des = allCredentials[4];
    Pdu pdu = pduOf(SnmpAgentProcess::SysUpTimeOid);
    // A wrong privacy phrase ends in a timeout rather than an authentication failure. The shorter
    // timeout keeps the wait brief.
    auto target = targetFor(md5des, pdu, 0, nullptr, "a-wrong-privacy-phrase");
    target->set_timeout(20);
    EXPECT_EQ(session->get(pdu, *target), SnmpStatus::Timeout);

    Completion done;
    ASSERT_EQ(session->get(pdu, *target, recordCompletion, &done), 0);
    pumpUntil({&done});
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(done.reason, SnmpStatus::Timeout);

    target = targetFor(md5des, pdu);
    EXPECT_EQ(session->get(pdu, *target), 0);
    EXPECT_EQ(pdu.get_vb(0).get_syntax(), SnmpSyntaxCode::TimeTicks);
}

// The agent's own error statuses, from the blocking calls and in the callbacks' PDUs.
TEST_F(AgentTest, AgentErrorStatusesAreReturnedAndCarried)
{
    // Expected values are the error statuses the agent puts in its reply; each case also checks
    // error index 1, the single binding.
    struct Case {
        const char* label;
        Credentials credentials;
        bool isSet;
        const char* oid;
        int expected;
    } cases[] = {
        {"v1 get-next past the end of the view", allCredentials[0], false, "1.3.6.2", 2},
        {"v2c set of a read-only object", allCredentials[1], true, SnmpAgentProcess::ReadOnlyOid, 17},
        {"v3 set of a read-only object", allCredentials[3], true, SnmpAgentProcess::ReadOnlyOid, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Pdu pdu = c.isSet ? setPdu(c.oid, "changed") : pduOf(c.oid);
        auto target = targetFor(c.credentials, pdu);
        // The blocking call works on a copy, so the async send uses the unchanged request.
        Pdu blocking = pdu;
        EXPECT_EQ(c.isSet ? session->set(blocking, *target) : session->get_next(blocking, *target), c.expected);
        EXPECT_EQ(blocking.get_error_status(), c.expected);
        EXPECT_EQ(blocking.get_error_index(), 1);

        Completion done;
        ASSERT_EQ(c.isSet ? session->set(pdu, *target, recordCompletion, &done)
                          : session->get_next(pdu, *target, recordCompletion, &done),
                  0);
        pumpUntil({&done});
        EXPECT_EQ(done.calls, 1);
        EXPECT_EQ(done.reason, SnmpStatus::AsyncResponse);
        EXPECT_EQ(done.errorStatus, c.expected);
    }
}

// A silent agent: the blocking call gives up after exactly its retries, and
// the other requests' callbacks run while it waits.
TEST_F(AgentTest, SilentAgentTimesOutAfterItsRetriesWhileOthersComplete)
{
    kvxtest::SilentUdpPort silent;
    Completion other;
    Pdu otherPdu = pduOf(SnmpAgentProcess::SysDescrOid);
    auto agentTarget = targetFor(allCredentials[1], otherPdu);
    // The async request to the live agent is sent first and must complete while the blocking call
    // below is still waiting.
    ASSERT_EQ(session->get(otherPdu, *agentTarget, recordCompletion, &other), 0);

    CTarget target(agentAddress(silent.port()), "public", "private");
    target.set_version(1);
    // Two retries mean three datagrams in total reach the silent port.
    target.set_retry(2);
    target.set_timeout(10);
    Pdu pdu = pduOf(SnmpAgentProcess::SysUpTimeOid);
    EXPECT_EQ(session->get(pdu, target), SnmpStatus::Timeout);
    EXPECT_EQ(other.calls, 1);  // delivered during the wait
    EXPECT_EQ(other.reason, SnmpStatus::AsyncResponse);
    EXPECT_EQ(silent.drain(), 3);  // the first try and two retries
}

// Engine discovery of a silent SNMPv3 agent runs in the background: the send
// returns at once, a later request to a live agent completes first.
TEST_F(AgentTest, SilentSnmpV3AgentDoesNotBlockTheSend)
{
    kvxtest::SilentUdpPort silent;
    Completion silentDone, liveDone;
    Pdu silentPdu = pduOf(SnmpAgentProcess::SysUpTimeOid);
    // The SHA user aimed at the silent port. retry 0 means discovery sends exactly one datagram
    // before timing out.
    auto silentTarget = targetFor(allCredentials[3], silentPdu, silent.port());
    silentTarget->set_retry(0);
    silentTarget->set_timeout(30);
    ASSERT_EQ(session->get(silentPdu, *silentTarget, recordCompletion, &silentDone), 0);
    Pdu second = silentPdu;  // waits for the same discovery
    ASSERT_EQ(session->get_next(second, *silentTarget, recordCompletion, &silentDone), 0);
    EXPECT_EQ(silentDone.calls, 0);

    Pdu livePdu = pduOf(SnmpAgentProcess::SysDescrOid);
    auto liveTarget = targetFor(allCredentials[1], livePdu);
    ASSERT_EQ(session->get(livePdu, *liveTarget, recordCompletion, &liveDone), 0);
    // The live request must complete before the silent one times out, which the order check below
    // confirms.
    pumpUntil({&liveDone});
    pumpUntil({&silentDone});
    // pumpUntil returns once the first call arrives, so it is repeated, up to ten more times,
    // until the second queued request also ends.
    for (int i = 0; i < 10 && silentDone.calls < 2; ++i)
        pumpUntil({&silentDone});
    EXPECT_EQ(liveDone.calls, 1);
    EXPECT_EQ(silentDone.calls, 2);
    EXPECT_LT(liveDone.order, silentDone.order);
    EXPECT_EQ(silentDone.reason, SnmpStatus::Timeout);
    EXPECT_EQ(silent.drain(), 1);  // only the discovery went out
}

TEST_F(AgentTest, ManyRequestsInFlightEachCompleteOnce)
{
    // With i % 3 and i % 6, each of the six credentials is used twice, and both times with the
    // same OID; for example i = 7 is v2c with sysUpTime.
    const char* oids[] = {SnmpAgentProcess::SysDescrOid, SnmpAgentProcess::SysUpTimeOid, SnmpAgentProcess::ReadOnlyOid};
    std::vector<Completion> done(12);
    for (size_t i = 0; i < done.size(); ++i) {
        Pdu pdu = pduOf(oids[i % 3]);
        auto target = targetFor(allCredentials[i % 6], pdu);
        ASSERT_EQ(session->get(pdu, *target, recordCompletion, &done[i]), 0);
    }
    // All twelve must still be pending right after sending, since no events have been processed
    // yet.
    EXPECT_EQ(session->pending_count(), 12);
    std::vector<const Completion*> all;
    for (const Completion& c : done)
        all.push_back(&c);
    pumpUntil(all);
    for (size_t i = 0; i < done.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(done[i].calls, 1);
        EXPECT_EQ(done[i].errorStatus, 0);
        ASSERT_EQ(done[i].vbs.size(), 1u);
        // Each reply must answer its own request's OID, so replies are not crossed between
        // requests.
        EXPECT_STREQ(done[i].vbs[0].get_printable_oid(), oids[i % 3]);
    }
    EXPECT_EQ(session->pending_count(), 0);
}

TEST_F(AgentTest, DestroyingTheSessionEndsPendingRequestsOnce)
{
    kvxtest::SilentUdpPort silent;
    Completion inFlight, discovering;
    Pdu pdu = pduOf(SnmpAgentProcess::SysUpTimeOid);
    // Both requests go to the silent port, so the v2c one stays in flight and the v3 one stays in
    // discovery.
    auto v2 = targetFor(allCredentials[1], pdu, silent.port());
    ASSERT_EQ(session->get(pdu, *v2, recordCompletion, &inFlight), 0);
    auto v3 = targetFor(allCredentials[2], pdu, silent.port());
    ASSERT_EQ(session->get(pdu, *v3, recordCompletion, &discovering), 0);
    // Destroying the session must run both callbacks during the reset, with SessionDestroyed, and
    // later processing must add no calls.
    session.reset();
    EXPECT_EQ(inFlight.calls, 1);
    EXPECT_EQ(inFlight.reason, SnmpStatus::SessionDestroyed);
    EXPECT_EQ(discovering.calls, 1);
    EXPECT_EQ(discovering.reason, SnmpStatus::SessionDestroyed);
    SNMPProcessPendingEvents();
    EXPECT_EQ(inFlight.calls + discovering.calls, 2);
}

TEST_F(AgentTest, BadAddressOrOidFailsTheSendWithoutCallback)
{
    Completion never;
    Pdu good = pduOf(SnmpAgentProcess::SysUpTimeOid);
    // A host under the reserved .invalid domain never resolves, so the target is invalid.
    CTarget nowhere(UdpAddress("no-such-host.invalid/161"), "public", "private");
    EXPECT_FALSE(nowhere.valid());
    EXPECT_EQ(session->get(good, nowhere), SnmpStatus::InvalidAddress);
    EXPECT_EQ(session->get(good, nowhere, recordCompletion, &never), SnmpStatus::InvalidAddress);

    Pdu bad = pduOf("1.3.x.6");
    auto target = targetFor(allCredentials[1], bad);
    // Malformed OIDs and invalid addresses are refused by the send itself: no callback runs and
    // nothing stays pending.
    EXPECT_EQ(session->get(bad, *target), SnmpStatus::InvalidOid);
    EXPECT_EQ(session->get(bad, *target, recordCompletion, &never), SnmpStatus::InvalidOid);
    SNMPProcessPendingEvents();
    EXPECT_EQ(never.calls, 0);
    EXPECT_EQ(session->pending_count(), 0);
}

// A completion may send again, blocking or not, as a table walk does.
struct Chain {
    Snmp* session = nullptr;
    SnmpTarget* target = nullptr;
    // Starts nonzero so a callback that never ran reads as failure.
    int blockingStatus = 1;
    Completion first, second;
};

void sendAgainFromCallback(int reason, Snmp* session, Pdu& pdu, SnmpTarget& target, void* data)
{
    auto* chain = static_cast<Chain*>(data);
    // Records the first reply, then sends a blocking get and an async get from inside the
    // callback. It copies the security level so the SNMPv3 case still authenticates.
    recordCompletion(reason, session, pdu, target, &chain->first);
    Pdu blocking;
    blocking.set_security_level(pdu.get_security_level());
    blocking += Vb(Oid(SnmpAgentProcess::SysUpTimeOid));
    chain->blockingStatus = chain->session->get(blocking, *chain->target);
    // Copying the blocking PDU keeps its security level; only its bindings are replaced.
    Pdu next = blocking;
    next.clear_vbs();
    next += Vb(Oid(SnmpAgentProcess::SysDescrOid));
    chain->session->get(next, *chain->target, recordCompletion, &chain->second);
}

TEST_F(AgentTest, CallbackMaySendAgain)
{
    // Covered once with communities (v2c) and once with SNMPv3 authentication and privacy (SHA
    // with DES).
    for (const Credentials& c : {allCredentials[1], allCredentials[5]}) {
        SCOPED_TRACE(c.label);
        Chain chain;
        Pdu pdu = pduOf(SnmpAgentProcess::SysDescrOid);
        auto target = targetFor(c, pdu);
        chain.session = session.get();
        chain.target = target.get();
        ASSERT_EQ(session->get(pdu, *target, sendAgainFromCallback, &chain), 0);
        pumpUntil({&chain.first, &chain.second});
        EXPECT_EQ(chain.first.calls, 1);
        EXPECT_EQ(chain.blockingStatus, 0);
        EXPECT_EQ(chain.second.calls, 1);
        EXPECT_EQ(chain.second.errorStatus, 0);
    }
}

// An event loop watches the sockets the session lists and hands it the one
// that became readable; one socket per target configuration.
TEST_F(AgentTest, SocketsAreListedAndADatagramIsReadFromTheSocketItArrivedOn)
{
    // No socket exists before the first send.
    EXPECT_TRUE(session->socket_descriptors().empty());
    std::vector<Completion> done(3);
    std::vector<std::unique_ptr<SnmpTarget>> targets;
    for (size_t i = 0; i < done.size(); ++i) {
        Pdu pdu = pduOf(SnmpAgentProcess::SysDescrOid);
        targets.push_back(targetFor(allCredentials[i < 2 ? 0 : 1], pdu));  // v1 twice, then v2c
        ASSERT_EQ(session->get(pdu, *targets.back(), recordCompletion, &done[i]), 0);
    }
    const std::vector<int> fds = session->socket_descriptors();
    // The two v1 targets share one socket and the v2c target gets its own, so two are listed.
    ASSERT_EQ(fds.size(), 2u);
    for (const int fd : fds) {
        struct stat info{};
        ASSERT_EQ(fstat(fd, &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
    }

    // A readable descriptor that is not the library's is left alone.
    int foreign[2];
    // A pipe with one byte waiting: after the library is handed its read end, the byte must still
    // be there to read.
    ASSERT_EQ(pipe(foreign), 0);
    ASSERT_EQ(write(foreign[1], "x", 1), 1);
    SNMPProcessSocketEvents(foreign[0]);
    char byte = 0;
    EXPECT_EQ(read(foreign[0], &byte, 1), 1);
    close(foreign[0]);
    close(foreign[1]);

    std::vector<pollfd> watched;
    for (const int fd : fds)
        watched.push_back({fd, POLLIN, 0});
    // Up to 100 polls of 100 ms each. Only descriptors reported readable are handed to the
    // library.
    for (int round = 0; round < 100 && done[0].calls + done[1].calls + done[2].calls < 3; ++round) {
        ASSERT_GE(poll(watched.data(), watched.size(), 100), 0);
        for (const pollfd& p : watched)
            if (p.revents & POLLIN)
                SNMPProcessSocketEvents(p.fd);
    }
    for (const Completion& c : done) {
        EXPECT_EQ(c.calls, 1);
        EXPECT_EQ(c.reason, SnmpStatus::AsyncResponse);
    }
}

// Test names are taken from the labels, which use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Agent, EveryCredential, ::testing::ValuesIn(allCredentials),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
