// The two scenarios serve what the main window and the front panels read at
// start, at every port instance a front panel's buttons carry: from their
// base files alone, and as whole switches (--set) with the generated data.

#include "SimProcess.h"
#include "SnmpTools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using kvxtest::SimProcess;
using kvxtest::snmpValue;
using kvxtest::snmpWalk;
using testing::HasSubstr;

namespace {

const std::string kStackMode = "1.3.6.1.4.1.32473.12.11.1.2.0";
const std::string kUnitTable = "1.3.6.1.4.1.32473.12.11.1.9.4.1";
const std::string kSwitchLeds = "1.3.6.1.4.1.32473.11.70.8.2.1.1.6.0";
const std::string kPortInfo = "1.3.6.1.4.1.32473.11.70.8.2.3.1.1";
const std::string kPortControl = "1.3.6.1.4.1.32473.11.70.8.2.3.2.1";

struct Unit {
  std::string model;
  int mainMedium;  // medium of ports 1 to 24; combo ports 21 to 24 have the other one too
};

struct Scenario {
  std::string file;
  std::string stackMode;
  std::vector<Unit> units;
  bool wholeSet = false;  // --set with the file's name instead of --data
  std::string name() const { return file.substr(0, file.find('.')); }
  std::vector<std::string> args() const {
    return wholeSet ? SimProcess::setArgs(name()) : std::vector<std::string>{"--data", SimProcess::dataFile(file)};
  }
};

// The port instances of the buttons of a unit's front panel.
std::set<std::string> buttonInstances(int unit, const Unit& u) {
  std::set<std::string> out;
  const int base = (unit - 1) * 64;
  for (int port = 1; port <= 24; ++port) out.insert(std::to_string(base + port) + "." + std::to_string(u.mainMedium));
  for (int port = 21; port <= 24; ++port)
    out.insert(std::to_string(base + port) + "." + std::to_string(3 - u.mainMedium));
  return out;
}

// Instances (the part after `column.`) of the rows of a walk.
std::set<std::string> instancesOf(const std::map<std::string, std::string>& rows, const std::string& column) {
  std::set<std::string> out;
  for (const auto& [oid, value] : rows)
    if (oid.rfind(column + ".", 0) == 0) out.insert(oid.substr(column.size() + 1));
  return out;
}

// Octets of a hex string as the tools print it ("03 01 01 ...", maybe quoted).
std::vector<int> octetsOf(std::string hex) {
  std::replace(hex.begin(), hex.end(), '"', ' ');
  std::vector<int> out;
  std::istringstream in(hex);
  std::string byte;
  while (in >> byte) out.push_back(std::stoi(byte, nullptr, 16));
  return out;
}

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.file << (s.wholeSet ? " (set)" : ""); }

class ScenarioTest : public testing::TestWithParam<Scenario> {
 protected:
  SimProcess sim{GetParam().args()};
};

TEST_P(ScenarioTest, ServesStackModeAndUnitTable) {
  ASSERT_TRUE(sim.ready()) << sim.error();
  const Scenario& s = GetParam();
  EXPECT_EQ(snmpValue(sim.address(), kStackMode), s.stackMode);

  const auto names = snmpWalk(sim.address(), kUnitTable + ".9");
  ASSERT_EQ(names.size(), s.units.size());
  for (std::size_t i = 0; i < s.units.size(); ++i)
    EXPECT_EQ(names.at(kUnitTable + ".9." + std::to_string(i + 1)), "\"" + s.units[i].model + "\"");
  for (const char* column : {".2", ".3", ".4", ".5", ".7", ".8", ".15"})
    EXPECT_EQ(snmpWalk(sim.address(), kUnitTable + column).size(), s.units.size()) << column;
}

TEST_P(ScenarioTest, LedStringsHaveEveryPortAndNoZeroByte) {
  ASSERT_TRUE(sim.ready()) << sim.error();
  auto leds = snmpWalk(sim.address(), kUnitTable + ".5");
  leds.merge(snmpWalk(sim.address(), kSwitchLeds));
  ASSERT_EQ(leds.size(), GetParam().units.size() + 1);
  for (const auto& [oid, hex] : leds) {
    const auto octets = octetsOf(hex);
    EXPECT_GE(octets.size(), 3u + 2 * 26) << oid;  // system LEDs, 24 ports and two extra ports
    EXPECT_EQ(std::count(octets.begin(), octets.end(), 0), 0) << oid << ": " << hex;
  }
}

TEST_P(ScenarioTest, GlobalStatesAreIntegers) {
  ASSERT_TRUE(sim.ready()) << sim.error();
  for (const char* oid : {"1.3.6.1.4.1.32473.11.70.8.2.1.2.4.0", "1.3.6.1.4.1.32473.12.15.1.2.0",
                          "1.0.8802.1.1.1.1.1.1.0", "1.3.6.1.4.1.32473.12.78.1.3.0"})
    EXPECT_THAT(kvxtest::snmpTool("snmpget", kvxtest::community("public"), sim.address(), oid),
                HasSubstr("INTEGER:"))
        << oid;
}

TEST_P(ScenarioTest, PortRowsAtEveryButtonInstance) {
  ASSERT_TRUE(sim.ready()) << sim.error();
  std::set<std::string> expected;
  for (std::size_t i = 0; i < GetParam().units.size(); ++i)
    expected.merge(buttonInstances(static_cast<int>(i) + 1, GetParam().units[i]));

  const auto info = snmpWalk(sim.address(), kPortInfo);
  for (int column : {3, 4, 5, 6, 7})
    EXPECT_EQ(instancesOf(info, kPortInfo + "." + std::to_string(column)), expected) << "info ." << column;
  const auto control = snmpWalk(sim.address(), kPortControl);
  for (int column : {3, 4, 5, 6, 7, 8, 11, 12})
    EXPECT_EQ(instancesOf(control, kPortControl + "." + std::to_string(column)), expected)
        << "control ." << column;
}

const Scenario kStack2{"stack2.snmprec", "1", {{"KVX-2024G", 2}, {"KVX-1024", 1}}};
const Scenario kStandalone{"standalone.snmprec", "2", {{"KVX-2024G", 2}}};

Scenario wholeSet(Scenario s) {
  s.wholeSet = true;
  return s;
}

INSTANTIATE_TEST_SUITE_P(Data, ScenarioTest,
                         testing::Values(kStack2, kStandalone, wholeSet(kStack2), wholeSet(kStandalone)),
                         [](const auto& info) { return info.param.name() + (info.param.wholeSet ? "_set" : ""); });

}  // namespace
