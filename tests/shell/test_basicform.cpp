// A purpose-built window owns its binders: closing it, or deleting it,
// while a read is under way returns once the bounded wait is over, and the
// late reply touches nothing that was freed.
#include <gtest/gtest.h>

#include "shell/BasicForm.h"
#include "switch_test.h"
#include "test_generic_support.h"
#include "platform/System.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

namespace {

using namespace generictest;

const DescriptorRecord kScalar[] = {
    Record("1.3.6.1.2.1.1.5", "System Name", SYN_DISPLAYSTR, ACC_READWRITE),
    kEnd,
};

struct Case {
    const char* name;
    std::vector<std::string> simArgs;
    bool closeFirst;  // Close() before the delete, or only the delete
};

class BasicFormBinders : public ::testing::TestWithParam<Case> {};

TEST_P(BasicFormBinders, ClosingDuringAReadNeitherHangsNorTouchesFreedMemory)
{
    std::vector<std::string> args = {"--data", kvxtest::SimProcess::dataFile("standalone.snmprec")};
    args.insert(args.end(), GetParam().simArgs.begin(), GetParam().simArgs.end());
    auto sim = kvxtest::StartSwitch(args);
    ASSERT_TRUE(sim->ready()) << sim->error();
    kvxtest::AddressSwitch(*sim, 1);

    // A time-out while the window closes is reported in a message box.
    std::vector<std::string> dialogs;
    TDialogAnswerer previous = SetDialogAnswerer([&](const TDialogRecord& r) {
        dialogs.push_back(r.Text);
        return mrOk;
    });
    auto* form = new TBasicForm(nullptr, 300, 200);
    QvSNMPRequest2Edits* binder = form->OwnBinder(MakeBinder(form, kScalar, SVT_SV, 0));
    binder->Request.Timeout = 100;  // 1 s a try
    ASSERT_TRUE(binder->Get());
    ASSERT_TRUE(binder->Busy);
    form->Show();

    if (GetParam().closeFirst) {
        form->Close();
        EXPECT_TRUE(form->OwnedBinders.empty()) << "closing frees the binders";
    }
    delete form;
    // The late reply, or the time-out of a reply that never comes, is
    // handled and finds nothing of the window.
    EXPECT_TRUE(kvxtest::WaitForAllReplies());
    SetDialogAnswerer(previous);
}

INSTANTIATE_TEST_SUITE_P(, BasicFormBinders,
                         ::testing::Values(Case{"SlowAgentClose", {"--delay", "700"}, true},
                                           Case{"SilentAgentClose", {"--silent"}, true},
                                           Case{"SlowAgentDelete", {"--delay", "700"}, false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
