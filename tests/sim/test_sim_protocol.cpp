// kvxsim as an SNMP agent: gets, walks, sets and their errors, row creation,
// the v3 users, the fault modes, the request log and the command line.

#include "SimProcess.h"
#include "SnmpTools.h"
#include "request_log.h"
#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

using kvxtest::community;
using kvxtest::SimProcess;
using kvxtest::snmpTool;
using kvxtest::snmpValue;
using kvxtest::snmpWalk;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::string kStackMode = "1.3.6.1.4.1.32473.12.11.1.2.0";
const std::string kModuleNames = "1.3.6.1.4.1.32473.12.11.1.9.4.1.9";
const std::string kErpsLogState = "1.3.6.1.4.1.32473.12.78.1.3.0";
const std::string kDot1xState = "1.0.8802.1.1.1.1.1.1.0";
// The refused-set test expects this object to read 7 and kCounter to read 5 at the start.
const std::string kReadOnly = "1.3.6.1.4.1.32473.99.2.0";
const std::string kCounter = "1.3.6.1.4.1.32473.99.1.2.0";
const std::string kRing = "1.3.6.1.4.1.32473.99.1.1.1";  // columns .2 INTEGER, .3 string, .4 RowStatus

std::string testData(const std::string& name) { return std::string(KVXSIM_TEST_DATA_DIR) + "/" + name; }

// The counter is shared by all tests in the process, so successive calls give distinct paths such
// as "requests1", "requests2".
std::string uniqueFile(const std::string& stem) {
  static int count = 0;
  return kvxtest::tempDir() + "/" + stem + std::to_string(++count);
}

kvxtest::RequestLog requestLog(const std::string& path) { return {path, kvxtest::SleepUntil}; }

// Defaults to the write community, since every caller here sends a set.
std::string set(const SimProcess& sim, const std::string& bindings, const std::string& auth = community("private")) {
  return snmpTool("snmpset", auth, sim.address(), bindings);
}

// Relies on the text that net-snmp prints when no reply arrives.
bool timedOut(const std::string& output) { return output.find("Timeout") != std::string::npos; }

// The stack scenario plus the test objects, with a request log.
class SimTest : public testing::Test {
 protected:
  // Members are initialised in declaration order, so log must come before sim, whose arguments use
  // it.
  std::string log = uniqueFile("requests");
  // The second data file adds the test objects (kReadOnly, kCounter, the kRing table) to the stack
  // scenario.
  SimProcess sim{{"--data", SimProcess::dataFile("stack2.snmprec"), "--data", testData("rows.snmprec"), "--log", log}};
  void SetUp() override { ASSERT_TRUE(sim.ready()) << sim.error(); }
};

TEST_F(SimTest, WalksATableInEveryVersion) {
  // SNMPv1 and v2c must give byte-identical walk output.
  for (const std::string version : {"1", "2c"}) {
    const std::string out = snmpTool("snmpwalk", community("public", version), sim.address(), "-Oq " + kModuleNames);
    EXPECT_EQ(out, "." + kModuleNames + ".1 \"KVX-2024G\"\n." + kModuleNames + ".2 \"KVX-1024\"\n") << version;
  }
  const auto rows = snmpWalk(sim.address(), kRing, "-v3 -u md5user -l authNoPriv -a MD5 -A md5password");
  // Two rows (10 and 20) times three columns (.2, .3, .4) make 6 entries.
  EXPECT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows.at(kRing + ".3.20"), "\"ring twenty\"");
}

TEST_F(SimTest, GetOfMissingObjects) {
  // The object exists but not at instance .7, so the tool reports No Such Instance for that
  // binding.
  EXPECT_THAT(snmpTool("snmpget", community("public"), sim.address(), kStackMode + " 1.3.6.1.4.1.32473.12.11.1.2.7"),
              HasSubstr("No Such Instance"));
  // An OID under no loaded object gives No Such Object in v2c; v1 has only the error noSuchName
  // for it.
  EXPECT_THAT(snmpTool("snmpget", community("public"), sim.address(), "1.3.6.1.4.1.32473.77.0"),
              HasSubstr("No Such Object"));
  EXPECT_THAT(snmpTool("snmpget", community("public", "1"), sim.address(), "1.3.6.1.4.1.32473.77.0"),
              HasSubstr("noSuchName"));
  // Past the last object: the end of the view, or noSuchName in SNMPv1.
  EXPECT_THAT(snmpTool("snmpgetnext", community("public"), sim.address(), kReadOnly), HasSubstr("No more variables"));
  EXPECT_THAT(snmpTool("snmpgetnext", community("public", "1"), sim.address(), kReadOnly), HasSubstr("noSuchName"));
}

TEST_F(SimTest, SetValueIsReadBack) {
  // Both bindings of one request are written, and each is read back separately below.
  EXPECT_THAT(set(sim, kStackMode + " i 2 " + kDot1xState + " i 1"), Not(HasSubstr("Error")));
  EXPECT_EQ(snmpValue(sim.address(), kStackMode), "2");
  EXPECT_EQ(snmpValue(sim.address(), kDot1xState), "1");
  EXPECT_THAT(set(sim, kErpsLogState + " i 1", community("private", "1")), Not(HasSubstr("Error")));
  EXPECT_EQ(snmpValue(sim.address(), kErpsLogState), "1");
  // The quotes keep the space inside the value when the shell splits the command.
  EXPECT_THAT(set(sim, kRing + ".3.10 s \"west ring\""), Not(HasSubstr("Error")));
  EXPECT_EQ(snmpValue(sim.address(), kRing + ".3.10"), "\"west ring\"");
}

TEST_F(SimTest, CounterAcceptsGaugeAndStaysCounter) {
  // The u type sends an unsigned value; the read-back must still report the object's own Counter32
  // type.
  EXPECT_THAT(set(sim, kCounter + " u 9"), Not(HasSubstr("Error")));
  EXPECT_THAT(snmpTool("snmpget", community("public"), sim.address(), kCounter), HasSubstr("Counter32: 9"));
}

struct RefusedSet {
  const char* what;
  std::string bindings;
  std::string auth;
  const char* error;
};

TEST_F(SimTest, RefusedSetsChangeNothing) {
  const RefusedSet cases[] = {
      {"wrong type", kStackMode + " s enabled", community("private"), "wrongType"},
      {"wrong type, v1", kStackMode + " s enabled", community("private", "1"), "badValue"},
      {"read-only object", kReadOnly + " i 8", community("private"), "notWritable"},
      {"read-only object, v1", kReadOnly + " i 8", community("private", "1"), "noSuchName"},
      {"missing instance", "1.3.6.1.4.1.32473.12.11.1.2.5 i 1", community("private"), "noCreation"},
      {"missing row without createAndGo", kRing + ".2.30 i 1", community("private"), "noCreation"},
      {"createAndGo on an existing row", kRing + ".4.10 i 4", community("private"), "inconsistentValue"},
      {"read community", kStackMode + " i 2", community("public"), "noAccess"},
      {"good binding with a bad one", kStackMode + " i 2 " + kReadOnly + " i 8", community("private"), "notWritable"},
      {"good binding with a wrong type", kStackMode + " i 2 " + kCounter + " i 3", community("private"), "wrongType"},
      {"bindings in both subtrees", kDot1xState + " i 1 " + kReadOnly + " i 8", community("private"), "notWritable"},
  };
  // After each refused request, every object still has its start value (1, 7, 5, 2). This shows
  // that a request holding good bindings is applied all or nothing.
  for (const RefusedSet& c : cases) {
    EXPECT_THAT(set(sim, c.bindings, c.auth), HasSubstr(c.error)) << c.what;
    EXPECT_EQ(snmpValue(sim.address(), kStackMode), "1") << c.what;
    EXPECT_EQ(snmpValue(sim.address(), kReadOnly), "7") << c.what;
    EXPECT_EQ(snmpValue(sim.address(), kCounter), "5") << c.what;
    EXPECT_EQ(snmpValue(sim.address(), kDot1xState), "2") << c.what;
  }
  // None of the refused row cases may add a row; the table keeps its 6 entries.
  EXPECT_EQ(snmpWalk(sim.address(), kRing).size(), 6u);
}

TEST_F(SimTest, RowStatusCreatesAndDestroysRows) {
  // RowStatus 4 (createAndGo) creates row 30 with its other columns in one request: 6 entries grow
  // to 9, and the status reads back as 1.
  EXPECT_THAT(set(sim, kRing + ".2.30 i 3 " + kRing + ".3.30 s thirty " + kRing + ".4.30 i 4"),
              Not(HasSubstr("Error")));
  auto rows = snmpWalk(sim.address(), kRing);
  EXPECT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[kRing + ".2.30"], "3");
  EXPECT_EQ(rows[kRing + ".3.30"], "\"thirty\"");
  EXPECT_EQ(rows[kRing + ".4.30"], "1");  // active

  // RowStatus 6 removes all three columns of row 10, so 9 entries drop back to 6 and row 20 stays.
  EXPECT_THAT(set(sim, kRing + ".4.10 i 6"), Not(HasSubstr("Error")));
  rows = snmpWalk(sim.address(), kRing);
  EXPECT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows.count(kRing + ".2.10") + rows.count(kRing + ".3.10") + rows.count(kRing + ".4.10"), 0u);
  EXPECT_EQ(rows.count(kRing + ".4.20"), 1u);
}

TEST_F(SimTest, RowCreationWithABadColumnCreatesNothing) {
  // The string in an INTEGER column makes the whole request fail, so the createAndGo in the same
  // request creates nothing.
  EXPECT_THAT(set(sim, kRing + ".2.40 s west " + kRing + ".4.40 i 4"), HasSubstr("wrongType"));
  EXPECT_EQ(snmpWalk(sim.address(), kRing).size(), 6u);
}

struct V3User {
  std::string name;
  std::string options;
  bool writes;
};

TEST_F(SimTest, EveryV3UserReadsAndOnlyPrivacyUsersWrite) {
  const V3User users[] = {
      {"md5user", "-l authNoPriv -a MD5 -A md5password", false},
      {"shauser", "-l authNoPriv -a SHA -A shapassword", false},
      {"md5des", "-l authPriv -a MD5 -A md5despass -x DES -X md5desprivpass", true},
      {"shades", "-l authPriv -a SHA -A shadespass -x DES -X shadesprivpass", true},
  };
  long value = 1;
  for (const V3User& u : users) {
    const std::string auth = "-v3 -u " + u.name + " " + u.options;
    EXPECT_EQ(snmpValue(sim.address(), kStackMode, auth), "1") << u.name;
    // ++value runs 2, 3, 4, 5, so the four users ask for 1, 2, 1, 2. The two privacy users
    // therefore write different values, and each read-back proves its own write.
    const std::string wanted = std::to_string(++value % 2 + 1);
    const std::string out = set(sim, kErpsLogState + " i " + wanted, auth);
    if (u.writes) {
      EXPECT_THAT(out, Not(HasSubstr("Error"))) << u.name;
      EXPECT_EQ(snmpValue(sim.address(), kErpsLogState), wanted) << u.name;
    } else {
      EXPECT_THAT(out, HasSubstr("Error")) << u.name;
    }
  }
  // A known user with the wrong password must be rejected, not merely time out.
  EXPECT_THAT(snmpTool("snmpget", "-v3 -u md5user -l authNoPriv -a MD5 -A wrongpassword", sim.address(), kStackMode),
              HasSubstr("Authentication failure"));
}

TEST_F(SimTest, RequestLogNamesKindAndObjects) {
  snmpValue(sim.address(), kStackMode);
  snmpTool("snmpgetnext", community("public"), sim.address(), kStackMode + " " + kReadOnly);
  set(sim, kErpsLogState + " i 1");
  // Entries appear in request order. A getnext lists both of its OIDs on one line. Without
  // --log-values, a set line names its object only.
  EXPECT_THAT(requestLog(log).Lines(),
              testing::ElementsAre("GET " + kStackMode, "GETNEXT " + kStackMode + " " + kReadOnly,
                                   "SET " + kErpsLogState));
}

TEST(SimLog, AHalfWrittenLastLineIsNoRequestYet) {
  const std::string log = uniqueFile("half");
  // The file gets no final newline and no simulator writes to it, so "GET b" is an unfinished
  // line.
  std::ofstream(log, std::ios::binary) << "GET a\nGET b";
  const kvxtest::RequestLog read = requestLog(log);
  EXPECT_THAT(read.Lines(), testing::ElementsAre("GET a"));
  EXPECT_THAT(read.Since("GET"), testing::ElementsAre("a"));
}

TEST(SimLog, ValuesFollowASetsNamesOnRequest) {
  const std::string log = uniqueFile("values");
  SimProcess sim({"--data", SimProcess::dataFile("stack2.snmprec"), "--data", testData("rows.snmprec"), "--log", log,
                  "--log-values"});
  ASSERT_TRUE(sim.ready()) << sim.error();
  snmpValue(sim.address(), kStackMode);
  set(sim, kErpsLogState + " i 1 " + kRing + ".3.10 s \"AB\" " + kRing + ".3.20 s \"\"");
  // With --log-values each set object is followed by its value: an integer in decimal, a string as
  // x plus its bytes in hex, so "AB" is x4142 and the empty string is just x.
  EXPECT_THAT(requestLog(log).Lines(),
              testing::ElementsAre("GET " + kStackMode,
                                   "SET " + kErpsLogState + "=1 " + kRing + ".3.10=x4142 " + kRing + ".3.20=x"));
}

TEST(SimFaults, DropIgnoresEveryNthRequest) {
  const std::string log = uniqueFile("drop");
  SimProcess sim({"--data", SimProcess::dataFile("standalone.snmprec"), "--drop", "3", "--log", log});
  ASSERT_TRUE(sim.ready()) << sim.error();
  auto get = [&](const char* retries) {
    return snmpTool("snmpget", community("public"), sim.address(), kStackMode, std::string("-t 1 -r ") + retries);
  };
  // Requests 1 and 2 are answered, 3 is dropped and its retry (4) answered,
  // 5 is answered and 6 dropped.
  EXPECT_THAT(get("0"), HasSubstr("INTEGER: 2"));
  EXPECT_THAT(get("0"), HasSubstr("INTEGER: 2"));
  // One retry lets the dropped third request be sent again as the fourth.
  EXPECT_THAT(get("1"), HasSubstr("INTEGER: 2"));
  EXPECT_THAT(get("0"), HasSubstr("INTEGER: 2"));
  EXPECT_TRUE(timedOut(get("0")));
  const std::string answered = "GET " + kStackMode, dropped = answered + " (dropped)";
  // The client gave up on the last one before the switch need have logged it.
  const std::vector<std::string> expected = {answered, answered, dropped, answered, answered, dropped};
  EXPECT_EQ(requestLog(log).AwaitLinesSince(expected), expected);
}

TEST(SimFaults, SilentAnswersNothingButLogs) {
  const std::string log = uniqueFile("silent");
  SimProcess sim({"--data", SimProcess::dataFile("standalone.snmprec"), "--silent", "--log", log});
  ASSERT_TRUE(sim.ready()) << sim.error();
  // A 0.3 s timeout with no retries keeps each expected time-out short.
  EXPECT_TRUE(timedOut(snmpTool("snmpget", community("public"), sim.address(), kStackMode, "-t 0.3 -r 0")));
  EXPECT_TRUE(timedOut(snmpTool("snmpset", community("private"), sim.address(), kStackMode + " i 1", "-t 0.3 -r 0")));
  const std::vector<std::string> expected = {"GET " + kStackMode + " (dropped)", "SET " + kStackMode + " (dropped)"};
  EXPECT_EQ(requestLog(log).AwaitLinesSince(expected), expected);
}

TEST(SimFaults, DelayHoldsEveryReply) {
  SimProcess sim({"--data", SimProcess::dataFile("standalone.snmprec"), "--delay", "500"});
  ASSERT_TRUE(sim.ready()) << sim.error();
  // 50 ms is well below the 500 ms delay, so the first get times out; the second allows 5 s and
  // gets the answer.
  EXPECT_TRUE(timedOut(snmpTool("snmpget", community("public"), sim.address(), kStackMode, "-t 0.05 -r 0")));
  EXPECT_THAT(snmpTool("snmpget", community("public"), sim.address(), kStackMode, "-t 5 -r 0"),
              HasSubstr("INTEGER: 2"));
}

TEST(SimProgram, ConfigFileReplacesDefaultAccounts) {
  const std::string config = uniqueFile("config");
  // The file's only account is the write community lab.
  std::ofstream(config) << "rwcommunity lab\n";
  SimProcess sim({"--data", SimProcess::dataFile("standalone.snmprec"), "--config", config});
  ASSERT_TRUE(sim.ready()) << sim.error();
  EXPECT_EQ(snmpValue(sim.address(), kStackMode, community("lab")), "2");
  // Unlike a wrong v3 password, the removed community gets no reply at all, only a time-out.
  EXPECT_TRUE(timedOut(snmpTool("snmpget", community("public"), sim.address(), kStackMode, "-t 0.3 -r 0")));
  EXPECT_THAT(snmpTool("snmpget", "-v3 -u md5user -l authNoPriv -a MD5 -A md5password", sim.address(), kStackMode,
                       "-t 0.3 -r 0"),
              HasSubstr("Unknown user name"));
}

TEST(SimProgram, StopsCleanlyOnSigterm) {
  SimProcess sim({"--data", SimProcess::dataFile("stack2.snmprec")});
  ASSERT_TRUE(sim.ready()) << sim.error();
  // 0 requires the child to exit by itself with status 0 after SIGTERM; a kill or any other code
  // fails.
  EXPECT_EQ(sim.stop(), 0);
}

TEST(SimProgram, RefusesBadCommandLinesAndData) {
  const std::string bad = uniqueFile("bad");
  std::ofstream(bad) << "# fine\n1.3.6.1.2.1.1.5.0|2|twelve\n";
  struct Case {
    std::string args;
    int status;
    const char* message;
  };
  // As these cases expect, command-line errors exit with 2 and errors in the data or the set with
  // 1.
  const Case cases[] = {
      {"--data " + SimProcess::dataFile("stack2.snmprec"), 2, "--port is required"},
      {"--port 0", 2, "--data"},
      {"--port 0 --data " + SimProcess::dataFile("stack2.snmprec") + " --drop x", 2, "--drop needs a number"},
      {"--port 0 --data " + bad, 1, ":2: bad value for type 2"},
      {"--port 0 --data /nonexistent/file", 1, "cannot open"},
      {"--port 0 --set nosuch --data-dir " + SimProcess::dataFile(""), 1, "no set nosuch"},
  };
  for (const Case& c : cases) {
    const std::string output = uniqueFile("output");
    // These runs exit without a ready line, so they bypass SimProcess and read exit status and
    // output through the shell.
    const int status = std::system((SimProcess::program() + " " + c.args + " >" + output + " 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(status), c.status) << c.args;
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_THAT(text.str(), HasSubstr(c.message)) << c.args;
  }
}

TEST(SimProgram, FlapChangesPortLeds) {
  SimProcess sim({"--data", SimProcess::dataFile("standalone.snmprec"), "--flap"});
  ASSERT_TRUE(sim.ready()) << sim.error();
  const auto before = snmpWalk(sim.address(), "1.3.6.1.4.1.32473.11.70.8.2.1.1.6");
  // The switch LED object is a single scalar, so its walk must give exactly one entry.
  ASSERT_EQ(before.size(), 1u);
  bool changed = false;
  // Polls for up to 100 × 100 ms, about 10 seconds, until the walked LED text differs from the
  // first reading.
  for (int i = 0; i < 100 && !changed; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    changed = snmpWalk(sim.address(), "1.3.6.1.4.1.32473.11.70.8.2.1.1.6") != before;
  }
  EXPECT_TRUE(changed);
}

}  // namespace
