// Rows of kvxsim's tables: default cells of created rows, status columns with
// their own create and remove values, sets of cells a row lacks, and PDUs
// that remove a row while they set one of its cells.

#include "SimProcess.h"
#include "SnmpTools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using kvxtest::community;
using kvxtest::SimProcess;
using kvxtest::snmpTool;
using kvxtest::snmpValue;
using kvxtest::snmpWalk;
using testing::HasSubstr;
using testing::Not;

namespace {

// The tables of tests/sim/data/tables.snmprec.
const std::string kPorts = "1.3.6.1.4.1.32473.99.3.1.1";     // 1 unit, 2 port, 3 name, 4 speed, 5 RowStatus
const std::string kPools = "1.3.6.1.4.1.32473.99.4.1.1";     // 1 name, 2 RowStatus
const std::string kHosts = "1.3.6.1.4.1.32473.99.4.2.1";     // 1 address, 2 RowStatus
const std::string kStatic = "1.3.6.1.4.1.32473.99.5.1.1";    // 3 ports, 4 status: create 3, remove 2
const std::string kSettings = "1.3.6.1.4.1.32473.99.6.1.1";  // 2 name, 3 mode; no status column

// The static address table's instances: VLAN 1 and MAC 00:A0:C9:FF:EE:0n.
std::string mac(int n) { return "1.0.160.201.255.238." + std::to_string(n); }

using Row = std::map<int, std::string>;  // column -> value as the tools print it

std::string set(const SimProcess& sim, const std::string& bindings) {
  return snmpTool("snmpset", community("private"), sim.address(), bindings);
}

// The cells of one row, from a walk of its table.
Row rowAt(const SimProcess& sim, const std::string& entry, const std::string& instance) {
  Row cells;
  for (const auto& [oid, value] : snmpWalk(sim.address(), entry)) {
    if (oid.size() <= entry.size() + 1) continue;  // the tool's note on an empty table
    const std::string rest = oid.substr(entry.size() + 1);  // column.instance
    const auto dot = rest.find('.');
    if (rest.substr(dot + 1) == instance) cells[std::stoi(rest.substr(0, dot))] = value;
  }
  return cells;
}

class RowTest : public testing::Test {
 protected:
  SimProcess sim{{"--data", SimProcess::dataFile("standalone.snmprec"), "--data",
                  std::string(KVXSIM_TEST_DATA_DIR) + "/tables.snmprec"}};
  void SetUp() override { ASSERT_TRUE(sim.ready()) << sim.error(); }
};

struct Step {
  const char* what;
  std::string bindings;
  const char* error;  // "" when the set must pass
  std::string entry, instance;
  Row after;  // the row once the set is done
};

void run(const SimProcess& sim, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    const std::string out = set(sim, s.bindings);
    if (*s.error)
      EXPECT_THAT(out, HasSubstr(s.error)) << s.what;
    else
      EXPECT_THAT(out, Not(HasSubstr("Error"))) << s.what << ": " << out;
    EXPECT_EQ(rowAt(sim, s.entry, s.instance), s.after) << s.what;
  }
}

TEST_F(RowTest, CreatedRowGetsTheTablesDefaults) {
  run(sim, {
               {"status alone: unit and port from the instance", kPorts + ".5.2.5 i 4", "", kPorts, "2.5",
                {{1, "2"}, {2, "5"}, {3, "\"new port\""}, {4, "100"}, {5, "1"}}},
               {"a column the set gives keeps its value", kPorts + ".3.2.6 s edge " + kPorts + ".5.2.6 i 4", "",
                kPorts, "2.6", {{1, "2"}, {2, "6"}, {3, "\"edge\""}, {4, "100"}, {5, "1"}}},
               {"a name from a string instance", kPools + ".2.4.112.111.111.108 i 4", "", kPools,
                "4.112.111.111.108", {{1, "\"pool\""}, {2, "1"}}},
               {"an address from an IP address instance", kHosts + ".2.10.0.0.9 i 4", "", kHosts, "10.0.0.9",
                {{1, "10.0.0.9"}, {2, "1"}}},
               {"a refused creation gets no defaults", kPorts + ".5.3.1 i 5", "wrongValue", kPorts, "3.1", {}},
           });
  // Defaults are for created rows only.
  EXPECT_EQ(rowAt(sim, kPorts, "1.1"), (Row{{1, "1"}, {2, "1"}, {3, "\"uplink\""}, {5, "1"}}));
}

TEST_F(RowTest, StatusColumnWithItsOwnCreateAndRemoveValues) {
  run(sim, {
               {"ports and permanent create a row", kStatic + ".3." + mac(2) + " x C0 " + kStatic + ".4." + mac(2) +
                " i 3", "", kStatic, mac(2), {{3, "\"C0 \""}, {4, "3"}}},
               {"permanent alone creates a row", kStatic + ".4." + mac(3) + " i 3", "", kStatic, mac(3), {{4, "3"}}},
               {"another value creates nothing", kStatic + ".4." + mac(4) + " i 1", "inconsistentValue", kStatic,
                mac(4), {}},
               {"an existing row keeps any other value", kStatic + ".4." + mac(1) + " i 4", "", kStatic, mac(1),
                {{3, "\"A0 \""}, {4, "4"}}},
               {"invalid removes the row, over the ports set with it",
                kStatic + ".3." + mac(1) + " x E0 " + kStatic + ".4." + mac(1) + " i 2", "", kStatic, mac(1), {}},
               {"invalid for a missing row is no error", kStatic + ".4." + mac(5) + " i 2", "", kStatic, mac(5), {}},
           });
}

TEST_F(RowTest, SetOfACellTheRowLacks) {
  run(sim, {
               {"a RowStatus table's existing row", kPorts + ".4.1.1 u 1000", "", kPorts, "1.1",
                {{1, "1"}, {2, "1"}, {3, "\"uplink\""}, {4, "1000"}, {5, "1"}}},
               {"a plain table: the column's type still counts", kSettings + ".3.1 s fast", "wrongType", kSettings,
                "1", {{2, "\"first\""}}},
               {"a plain table: a sibling column has the row", kSettings + ".3.1 i 2", "", kSettings, "1",
                {{2, "\"first\""}, {3, "2"}}},
               {"a plain table: no column has the row", kSettings + ".3.5 i 2", "noCreation", kSettings, "5", {}},
           });
}

TEST_F(RowTest, PduThatRemovesARowLeavesNoneOfItsCells) {
  // Each case starts from a fresh row 1.1.
  const std::string destroy = kPorts + ".5.1.1 i 6", create = kPorts + ".5.1.1 i 4";
  const Step cases[] = {
      {"destroy, then a cell", kPorts + ".5.1.1 i 6 " + kPorts + ".3.1.1 s gone", "", kPorts, "1.1", {}},
      {"a cell, then destroy", kPorts + ".4.1.1 u 10 " + kPorts + ".5.1.1 i 6", "", kPorts, "1.1", {}},
      {"a missing row", kPorts + ".3.9.9 s gone " + kPorts + ".5.9.9 i 6", "", kPorts, "9.9", {}},
  };
  for (const Step& c : cases) {
    ASSERT_THAT(set(sim, destroy), Not(HasSubstr("Error")));
    ASSERT_THAT(set(sim, create), Not(HasSubstr("Error")));
    run(sim, {c});
  }
}

}  // namespace
