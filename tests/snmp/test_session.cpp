// The session, its defaults and boots file, the event pump and the helpers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "request_test_support.h"
#include "snmp/QvSNMPErrors.h"
#include "snmplib/Snmp.h"
#include "vcl/SysUtils.h"

namespace {

// Returns the whole text of the file; a file that cannot be opened gives an empty string, which
// the failure messages below then print.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The boots file's line of the session's engine: the ID two characters a
// byte ('@' + high nibble, '@' + low nibble), a blank, the count.
std::string EngineLine(unsigned boots)
{
    std::string line;
    for (unsigned char c : std::string(SessionEngineID)) {
        // For example the byte 0x3A gives '@'+3 = 'C' and '@'+10 = 'J', so "CJ", and the byte 0x00
        // gives "@@".
        line += static_cast<char>(64 + (c >> 4));
        line += static_cast<char>(64 + (c & 0x0F));
    }
    return line + " " + std::to_string(boots);
}

// This holds only while no earlier test in the process has called CreateGlobalSession, so it
// relies on running before the tests after it in this file.
TEST(Session, StaticDefaultsAreEmptyAndThePumpStopped)
{
    ASSERT_EQ(GlobalSession, nullptr);
    EXPECT_EQ(DefaultDevice.host, "");
    EXPECT_EQ(DefaultDevice.port, 0);
    EXPECT_EQ(DefaultSecurity.readCommunity, "");
    EXPECT_EQ(DefaultTimeout, 0);
    EXPECT_FALSE(EventPump.Started());
}

TEST(Session, FirstRunCreatesTheBootsFileAndSetsTheDefaults)
{
    // An empty folder puts the boots file in the working directory, since JoinPath("", name) gives
    // the bare name. The engine's line is looked for as a substring, so other lines in the file do
    // not matter.
    CreateGlobalSession("");
    ASSERT_NE(GlobalSession, nullptr);
    EXPECT_NE(ReadFile("QvSNMP_PP_BootCounter").find(EngineLine(1)), std::string::npos)
        << ReadFile("QvSNMP_PP_BootCounter");
    EXPECT_TRUE(EventPump.Started());

    // A request made after the start copies the defaults the start filled in. Timeout counts 10 ms
    // steps, as the later test that takes 400 for 4 s shows, so 100 is one second per try, and
    // Retries 1 gives two tries.
    QvSNMPRequest request;
    EXPECT_EQ(request.Device.host, "127.0.0.1");
    EXPECT_EQ(request.Device.port, 161);
    EXPECT_EQ(request.Security.version, 0);
    EXPECT_EQ(request.Security.readCommunity, "public");
    EXPECT_EQ(request.Security.writeCommunity, "private");
    EXPECT_EQ(request.Security.securityModel, 1);
    EXPECT_EQ(request.Security.securityLevel, 1);
    EXPECT_EQ(request.Security.authProtocol, 1);
    EXPECT_EQ(request.Security.privProtocol, 1);
    EXPECT_EQ(request.Timeout, 100);
    EXPECT_EQ(request.Retries, 1);
    EXPECT_TRUE(request.Active);
}

TEST(Session, EachRunAddsOneToTheBootsCount)
{
    // The file is seeded with a comment line and the count 4. After the start the engine's line
    // must read 5 and the line with 4 must be gone, so the count is rewritten rather than added as
    // a second line.
    std::ofstream("QvSNMP_PP_BootCounter") << "# kept\n" << EngineLine(4) << "\n";
    CreateGlobalSession("");
    const std::string file = ReadFile("QvSNMP_PP_BootCounter");
    EXPECT_NE(file.find(EngineLine(5)), std::string::npos) << file;
    EXPECT_EQ(file.find(EngineLine(4)), std::string::npos) << file;
}

TEST(Session, AnUnwritableBootsFileEndsTheStartAndLeavesTheDefaults)
{
    try {
        // The folder does not exist, so saving the boots file fails. The start throws an Exception
        // whose HelpContext carries the error code, and afterwards the defaults must read empty
        // and the pump must be stopped.
        CreateGlobalSession("no such folder\\deeper");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.HelpContext, QVERR_SAVE_ENGINE_BOOTS);
        EXPECT_EQ(e.Message, "Error when saving SNMP engine boots counter!");
    }
    EXPECT_NE(GlobalSession, nullptr);
    EXPECT_EQ(DefaultDevice.host, "");
    EXPECT_EQ(DefaultTimeout, 0);
    EXPECT_FALSE(EventPump.Started());
}

TEST(Session, RequestsCopyTheDefaultsWhenTheyAreMade)
{
    CreateGlobalSession("");
    // Each request takes its copy of the defaults when it is constructed, so changing the defaults
    // afterwards alters only requests made later.
    QvSNMPRequest before;
    DefaultTimeout = 300;
    DefaultDevice.host = "10.0.0.9";
    DefaultSecurity.readCommunity = "other";
    QvSNMPRequest after;
    EXPECT_EQ(before.Timeout, 100);
    EXPECT_EQ(before.Device.host, "127.0.0.1");
    EXPECT_EQ(before.Security.readCommunity, "public");
    EXPECT_EQ(after.Timeout, 300);
    EXPECT_EQ(after.Device.host, "10.0.0.9");
    EXPECT_EQ(after.Security.readCommunity, "other");
}

TEST(Session, ATickWithoutSessionOnlyKeepsThePumpRunning)
{
    EventPump.Start();
    // A tick given no session does not stop the pump; only Stop ends it.
    EventPump.Tick(nullptr);
    EXPECT_TRUE(EventPump.Started());
    EventPump.Stop();
    EXPECT_FALSE(EventPump.Started());
}

TEST(Helpers, JoinPath)
{
    // A backslash is added only when the folder does not already end in one, and an empty folder
    // leaves the name alone.
    EXPECT_EQ(JoinPath("", "QvSNMP_PP_BootCounter"), "QvSNMP_PP_BootCounter");
    EXPECT_EQ(JoinPath("C:\\Suite", "QvSNMP_PP_BootCounter"), "C:\\Suite\\QvSNMP_PP_BootCounter");
    EXPECT_EQ(JoinPath("C:\\Suite\\", "QvSNMP_PP_BootCounter"), "C:\\Suite\\QvSNMP_PP_BootCounter");
}

TEST(Helpers, QvIniReadString)
{
    std::ofstream("device.ini") << "[Device]\nAgentPort=  161  \nEmpty=\n";
    QvIni ini("device.ini");
    // Values and defaults are trimmed: "  161  " reads as "161", and the missing key's default "
    // 162 " comes back as "162". A key present with an empty value, however, returns the default
    // untouched as " kept ", and a missing file falls back to the default.
    EXPECT_EQ(ini.ReadString("Device", "AgentPort", "x"), "161");
    EXPECT_EQ(ini.ReadString("Device", "Missing", " 162 "), "162");
    EXPECT_EQ(ini.ReadString("Device", "Empty", " kept "), " kept ");
    EXPECT_EQ(ini.ReadString("Device", "Missing", ""), "");
    EXPECT_EQ(QvIni("no-such.ini").ReadString("Device", "AgentPort", "161"), "161");
}

TEST(Helpers, BinaryStringStartsEmptyAndFreesItsData)
{
    QvBinaryString bytes;
    EXPECT_EQ(bytes.length, 0);
    EXPECT_EQ(bytes.data, nullptr);
    // The test hands the string a buffer made with new[] and never frees it, leaving the release
    // to the object.
    bytes.data = new unsigned char[3]{1, 2, 3};
    bytes.length = 3;
}

// ---- asynchronous replies and the request's end ----

class Completions : public reqtest::AgentTest {
protected:
    // This is the completion callback for GetAsync. Its data is the std::vector<int> passed beside
    // it, and each call appends the report's code, 0 for a good reply. The report must not be
    // null, and the variable list is ignored.
    static void Record(void* data, QvSNMPError* report, QvSNMPVarList*)
    {
        static_cast<std::vector<int>*>(data)->push_back(report->code);
    }
};

TEST_F(Completions, ATimeOutIsReportedWhileOtherRepliesStillArrive)
{
    // The simulator started with --silent is expected never to answer, so every request to its
    // port ends in a time-out.
    kvxtest::SimProcess silent({"--data", KVX_SNMP_TEST_DATA "/walk.snmprec", "--silent"});
    ASSERT_TRUE(silent.ready()) << silent.error();

    QvSNMPRequest toSilent;
    toSilent.Device.port = static_cast<std::uint16_t>(silent.port());
    // 50 steps is half a second per try, so with the default retry the time-out comes after about
    // a second, while the second request, to the default device, is answered first.
    toSilent.Timeout = 50;
    reqtest::SetList(toSilent, {{reqtest::Oid("2"), SYN_DISPLAYSTR}}, SVT_SV, 0);
    QvSNMPRequest toLive;
    reqtest::SetList(toLive, {{reqtest::Oid("2"), SYN_DISPLAYSTR}}, SVT_SV, 0);

    std::vector<int> silentCodes, liveCodes;
    bool ok = false;
    toSilent.GetAsync(ok, &Record, &silentCodes, true);
    ASSERT_TRUE(ok);
    toLive.GetAsync(ok, &Record, &liveCodes, true);
    ASSERT_TRUE(ok);
    // One reply is awaited from the silent agent until the time-out ends it and brings the count
    // back to 0.
    EXPECT_EQ(toSilent.PendingReplies, 1);

    ASSERT_TRUE(reqtest::PumpUntil([&] { return !liveCodes.empty(); }));
    EXPECT_EQ(liveCodes, std::vector<int>{0});
    EXPECT_EQ(toLive.VarList.GetVar(0)->value, "scalar");
    EXPECT_TRUE(silentCodes.empty()) << "the live reply came before the time-out";

    ASSERT_TRUE(reqtest::PumpUntil([&] { return !silentCodes.empty(); }));
    EXPECT_EQ(silentCodes, std::vector<int>{QVERR_TIMEOUT});
    EXPECT_EQ(toSilent.PendingReplies, 0);
}

// An idle program is not woken: the pump's timer runs only while a request
// is outstanding, and a reply is taken by the socket's notifier.
TEST_F(Completions, ThePumpTicksOnlyWhileARequestIsOutstanding)
{
    ASSERT_TRUE(EventPump.Started());
    // This drains requests left by earlier tests. Its result is not checked; only whether the
    // timer then stopped is.
    reqtest::PumpUntil([] { return !GlobalSession->outstanding(); }, 1000);
    EXPECT_FALSE(EventPump.Ticking()) << "nothing is outstanding";

    QvSNMPRequest request;
    reqtest::SetList(request, {{reqtest::Oid("2"), SYN_DISPLAYSTR}}, SVT_SV, 0);
    std::vector<int> codes;
    bool ok = false;
    request.GetAsync(ok, &Record, &codes, true);
    ASSERT_TRUE(ok);
    // Sending the request is what starts the pump's timer.
    EXPECT_TRUE(EventPump.Ticking()) << "a request is outstanding";

    ASSERT_TRUE(reqtest::PumpUntil([&] { return !codes.empty(); }));
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_FALSE(EventPump.Ticking()) << "the reply ended the last outstanding request";
    // The events left waiting (the reply's socket among them) wake nothing.
    Application->ProcessMessages();
    EXPECT_FALSE(EventPump.Ticking());
}

TEST_F(Completions, TheDestructorReturnsOnceTheTimeOutIsHandled)
{
    kvxtest::SimProcess silent({"--data", KVX_SNMP_TEST_DATA "/walk.snmprec", "--silent"});
    ASSERT_TRUE(silent.ready()) << silent.error();
    std::vector<int> codes;
    {
        QvSNMPRequest request;
        request.Device.port = static_cast<std::uint16_t>(silent.port());
        // 30 steps is 0.3 s per try and 0.6 s with the retry, short enough for the destructor at
        // the end of this block to wait it out.
        request.Timeout = 30;
        reqtest::SetList(request, {{reqtest::Oid("2"), SYN_DISPLAYSTR}}, SVT_SV, 0);
        bool ok = false;
        request.GetAsync(ok, &Record, &codes, true);
        ASSERT_TRUE(ok);
    }
    // The destructor waited for the reply: its completion has run.
    EXPECT_EQ(codes, std::vector<int>{QVERR_TIMEOUT});
}

TEST_F(Completions, AReplyAfterTheRequestWasDeletedIsDropped)
{
    kvxtest::SimProcess silent({"--data", KVX_SNMP_TEST_DATA "/walk.snmprec", "--silent"});
    ASSERT_TRUE(silent.ready()) << silent.error();
    std::vector<int> codes;
    auto* request = new QvSNMPRequest;
    request->Device.port = static_cast<std::uint16_t>(silent.port());
    request->Timeout = 400;  // two tries of 4 s: longer than the destructor waits
    reqtest::SetList(*request, {{reqtest::Oid("2"), SYN_DISPLAYSTR}}, SVT_SV, 0);
    bool ok = false;
    request->GetAsync(ok, &Record, &codes, true);
    ASSERT_TRUE(ok);
    // The delete returns before the eight seconds of the two tries are over, with no completion
    // called.
    delete request;
    EXPECT_TRUE(codes.empty());
    // The library still times the request out later; nothing may run then.
    ASSERT_TRUE(reqtest::PumpUntil([] { return GlobalSession->pending_count() == 0; }, 6000));
    EXPECT_TRUE(codes.empty());
}

TEST_F(Completions, AFailedSendReportsAndLeavesNothingPending)
{
    QvSNMPRequest request;
    request.Device.port = 0;  // no agent can be addressed there
    reqtest::SetList(request, {{reqtest::Oid("2"), SYN_DISPLAYSTR}}, SVT_SV, 0);
    std::vector<int> reported;
    request.ErrorHandler = [&](QvSNMPError* e) { reported.push_back(e->code); };
    std::vector<int> codes;
    // ok starts true so that the test sees GetAsync clear it.
    bool ok = true;
    // The send fails at once: no reply is awaited, the ErrorHandler gets a single non-zero code,
    // and the request's report serial moves to 1.
    request.GetAsync(ok, &Record, &codes, true);
    EXPECT_FALSE(ok);
    EXPECT_EQ(request.PendingReplies, 0);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0], 0);
    EXPECT_EQ(request.ReportSerial(), 1u);
}

}  // namespace
