#pragma once
// The simulated switch, the session and small tools of the generic window
// tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SimProcess.h"
#include "test_generic_screenshot.h"
#include "platform/System.h"
#include "snmp/MibTypes.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPSession.h"
#include "test_support.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

namespace generictest {

constexpr DescriptorRecord Record(const char* oid, const char* label, int syntax, int access,
                                  QvOptionList* options = nullptr) {
    return DescriptorRecord{oid, label, syntax, access, options, nullptr, nullptr, nullptr, nullptr, nullptr};
}
constexpr DescriptorRecord kEnd = Record(nullptr, nullptr, 0, 0);

// Lets replies arrive until the binder is idle (at most 10 s).
inline void WaitWhileBusy(const QvSNMPRequest2Controls& binder) {
    const std::uint32_t start = platform::GetTickCount();
    while (binder.Busy && platform::GetTickCount() - start < 10000) {
        Application->ProcessMessages();
        platform::Sleep(1);
    }
}

// A binder over the table, owned by the caller (a generic window takes it).
inline QvSNMPRequest2Edits* MakeBinder(TWinControl* owner, MibDefinitionTable table, std::uint8_t itemType,
                                       int keys) {
    auto* binder = new QvSNMPRequest2Edits(owner);
    binder->Request.VarList = QvSNMPVarList(table, itemType, keys);
    return binder;
}

// The values on the agent, read blocking by a binder of its own.
inline std::vector<std::string> AgentValues(MibDefinitionTable table, std::uint8_t itemType,
                                            const std::string& instance = "") {
    QvSNMPRequest2Controls reader(nullptr);
    reader.Request.VarList = QvSNMPVarList(table, itemType, 0);
    reader.Request.VarList.instance = instance;
    reader.Mode = 0;
    std::vector<std::string> values;
    if (!reader.Get()) return values;
    for (int i = 0; i < reader.Request.VarList.GetCount(); ++i)
        values.push_back(reader.Request.VarList.GetVar(i)->value);
    return values;
}

// The simulated switch with the objects of these tests; dialogs answered
// by `answer` and recorded.
class WithSwitch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sim = new kvxtest::SimProcess({"--data", kvxtest::SimProcess::dataFile("standalone.snmprec"), "--data",
                                       kvxtest::SimProcess::dataFile("generic.snmprec")});
        if (sim->ready() && !GlobalSession) CreateGlobalSession(kvxtest::tempDir());
    }
    static void TearDownTestSuite() {
        delete sim;
        sim = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(sim->ready()) << sim->error();
        DefaultDevice = {"127.0.0.1", static_cast<std::uint16_t>(sim->port())};
        DefaultSecurity.version = 1;
        previousAnswerer = SetDialogAnswerer([this](const TDialogRecord& r) {
            dialogs.push_back(r.Text);
            return answer;
        });
    }
    void TearDown() override {
        SetDialogAnswerer(previousAnswerer);
        SetModalFormHook(nullptr);
    }

    static kvxtest::SimProcess* sim;
    TDialogAnswerer previousAnswerer;
    std::vector<std::string> dialogs;
    int answer = mrOk;
};

inline kvxtest::SimProcess* WithSwitch::sim = nullptr;

}  // namespace generictest
