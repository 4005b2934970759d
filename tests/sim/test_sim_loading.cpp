// kvxsim --set: the files of a simulated switch and the order they win in,
// and the two switches the tests and the demo use.

#include "SimProcess.h"
#include "SnmpTools.h"
#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using kvxtest::community;
using kvxtest::SimProcess;
using kvxtest::snmpTool;
using kvxtest::snmpValue;
using kvxtest::snmpWalk;
using testing::HasSubstr;

namespace {

const std::string kObject = "1.3.6.1.4.1.32473.99.7.";  // scalars .1.0 to .6.0
const std::string kTable = "1.3.6.1.4.1.32473.99.8.1";  // columns .2 and .3
const std::string kEnd = "1.3.6.1.4.1.32473.99.9.0";    // so that a walk of the table ends inside the data

struct DataFile {
  std::string name;
  std::vector<std::string> lines;
};

// A switch "lab" whose files give objects values that name the file.
const DataFile kLab[] = {
    {"generated.snmprec",
     {"#!placeholder " + kTable + ".2 " + kTable + ".3", kObject + "1.0|4|generated", kObject + "2.0|4|generated",
      kObject + "3.0|4|generated", kObject + "4.0|4|generated", kTable + ".2.1|4|generated",
      kTable + ".2.2|4|generated", kTable + ".3.1|2|1", kEnd + "|2|0"}},
    {"lab.snmprec",
     {kObject + "1.0|4|base", kObject + "2.0|4|base", kObject + "3.0|4|base", kObject + "6.0|4|base",
      kTable + ".2.7|4|base"}},
    {"b-lab.snmprec", {kObject + "1.0|4|b-lab"}},
    {"a-lab.snmprec", {kObject + "1.0|4|a-lab", kObject + "2.0|4|a-lab"}},
    {"a-other.snmprec", {kObject + "1.0|4|a-other", kObject + "5.0|4|a-other"}},
    {"extra.snmprec", {kObject + "6.0|4|extra"}},
};

std::string writeLab() {
  const std::string dir = kvxtest::tempDir() + "/lab";
  std::filesystem::create_directories(dir);
  for (const DataFile& file : kLab) {
    std::ofstream out(dir + "/" + file.name);
    for (const std::string& line : file.lines) out << line << '\n';
  }
  return dir;
}

TEST(SimLoading, SetLoadsGeneratedThenBaseThenPairsThenData) {
  const std::string dir = writeLab();
  SimProcess sim({"--set", "lab", "--data-dir", dir, "--data", dir + "/extra.snmprec"});
  ASSERT_TRUE(sim.ready()) << sim.error();
  const struct {
    const char* object;
    const char* value;
  } expected[] = {
      {"1.0", "\"b-lab\""},       // pair files in name order, the last one wins
      {"2.0", "\"a-lab\""},       // a pair file over the base
      {"3.0", "\"base\""},        // the base over the generated data
      {"4.0", "\"generated\""},   // what no later file gives
      {"5.0", "No Such Object"},  // another switch's pair file is not loaded
      {"6.0", "\"extra\""},       // --data after the set
  };
  for (const auto& e : expected)
    EXPECT_THAT(snmpValue(sim.address(), kObject + e.object), HasSubstr(e.value)) << e.object;
  // The base's row of a placeholder table replaces the generated rows.
  EXPECT_EQ(snmpWalk(sim.address(), kTable), (std::map<std::string, std::string>{{kTable + ".2.7", "\"base\""}}));
}

struct Switch {
  std::string set;
  std::string stackMode;
};

void PrintTo(const Switch& s, std::ostream* os) { *os << s.set; }

class SwitchSetTest : public testing::TestWithParam<Switch> {};

// The program finds the data next to itself; the base file wins over the
// generated data, which serves what the base file leaves out.
TEST_P(SwitchSetTest, BaseFileOverGeneratedData) {
  SimProcess sim({"--set", GetParam().set});
  ASSERT_TRUE(sim.ready()) << sim.error();
  EXPECT_EQ(snmpValue(sim.address(), "1.3.6.1.4.1.32473.12.11.1.2.0"), GetParam().stackMode);
  // SSH version: in the generated data only.
  EXPECT_THAT(snmpTool("snmpget", community("public"), sim.address(), "1.3.6.1.4.1.32473.12.6.1.1.0"),
              HasSubstr("INTEGER:"));
}

INSTANTIATE_TEST_SUITE_P(Sets, SwitchSetTest, testing::Values(Switch{"stack2", "1"}, Switch{"standalone", "2"}),
                         [](const auto& info) { return info.param.set; });

}  // namespace
