#pragma once
// The simulated switch, the session and small tools of the generic window
// tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "switch_test.h"
#include "test_generic_screenshot.h"
#include "snmp/MibTypes.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

namespace generictest {

constexpr DescriptorRecord Record(const char* oid, const char* label, int syntax, int access,
                                  QvOptionList* options = nullptr) {
    return DescriptorRecord{oid, label, syntax, access, options, nullptr, nullptr, nullptr, nullptr, nullptr};
}
constexpr DescriptorRecord kEnd = Record(nullptr, nullptr, 0, 0);

using kvxtest::WaitWhileBusy;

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
        sim = kvxtest::StartSwitch({"--data", kvxtest::SimProcess::dataFile("standalone.snmprec"), "--data",
                                    kvxtest::SimProcess::dataFile("generic.snmprec")});
    }
    static void TearDownTestSuite() { sim.reset(); }
    void SetUp() override {
        ASSERT_TRUE(sim->ready()) << sim->error();
        kvxtest::AddressSwitch(*sim, 1);
        previousAnswerer = SetDialogAnswerer([this](const TDialogRecord& r) {
            dialogs.push_back(r.Text);
            return answer;
        });
    }
    void TearDown() override {
        SetDialogAnswerer(previousAnswerer);
        SetModalFormHook(nullptr);
    }

    static std::unique_ptr<kvxtest::SimProcess> sim;
    TDialogAnswerer previousAnswerer;
    std::vector<std::string> dialogs;
    int answer = mrOk;
};

inline std::unique_ptr<kvxtest::SimProcess> WithSwitch::sim;

}  // namespace generictest
