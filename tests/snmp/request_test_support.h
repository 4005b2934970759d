#pragma once
// Shared by the session, request and driver tests: the one session of the
// test program, a simulated switch with the walk tables of data/walk.snmprec
// and a request log, variable lists made on the spot, and an event loop.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "snmp/QvSNMPRequest.h"
#include "switch_test.h"

namespace reqtest {

// The test tables' arc; Oid("1.1.1.2") is column 2 of the three-row table.
inline std::string Oid(const std::string& tail)
{
    return "1.3.6.1.4.1.32473.98." + tail;
}

struct Column {
    std::string oid;
    int syntax = SYN_INTEGER;
    int access = ACC_READONLY;
};

inline void SetList(QvSNMPRequest& request, const std::vector<Column>& columns, std::uint8_t itemType,
                    int keyCount, const std::string& name = "")
{
    std::vector<DescriptorRecord> records;
    for (const Column& c : columns)
        records.push_back({c.oid.c_str(), "v", c.syntax, c.access, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr});
    records.push_back({nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    request.VarList = QvSNMPVarList(records.data(), itemType, keyCount);
    request.VarList.name = name;
}

using kvxtest::PumpUntil;

// The values of every variable, joined by "|".
inline std::string Values(const QvSNMPRequest& request)
{
    std::string row;
    for (int i = 0; i < request.VarList.GetCount(); ++i)
        row += (i ? "|" : "") + request.VarList.GetVar(i)->value;
    return row;
}

// A test with a simulated switch on a free loopback port that every new
// request addresses; the switch logs each request it receives.
class AgentTest : public ::testing::Test {
protected:
    void SetUp() override { StartAgent({}); }

    void StartAgent(const std::vector<std::string>& extra)
    {
        agent.reset();
        std::remove(logPath.c_str());
        std::vector<std::string> args{"--data", KVX_SNMP_TEST_DATA "/walk.snmprec", "--log", logPath};
        args.insert(args.end(), extra.begin(), extra.end());
        agent = kvxtest::StartSwitch(args);
        ASSERT_TRUE(agent->ready()) << agent->error();
        kvxtest::AddressSwitch(*agent, 0);
        DefaultTimeout = 100;
    }

    std::unique_ptr<kvxtest::SimProcess> agent;
    // Every request the switch took, a line each.
    const std::string logPath = kvxtest::tempDir() + "/agent-requests.log";
    kvxtest::RequestLog log{logPath, kvxtest::PumpUntil};
};

// The three-row table: key column 1, column 2 (writable text), the sparse
// column 3 and column 10.
inline std::vector<Column> ThreeRowTable()
{
    return {{Oid("1.1.1.1"), SYN_INTEGER, ACC_READONLY},
            {Oid("1.1.1.2"), SYN_DISPLAYSTR, ACC_READWRITE},
            {Oid("1.1.1.3"), SYN_INTEGER, ACC_READONLY},
            {Oid("1.1.1.10"), SYN_INTEGER, ACC_READONLY}};
}

}  // namespace reqtest
