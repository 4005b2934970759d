// The progress dialogs, their ticks driven directly, and the base form's
// scaling and control helpers.
#include <gtest/gtest.h>

#include <tuple>

#include "shell/BasicForm.h"
#include "shell/ProgressForm.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "vcl/Timer.h"

namespace {

// Shows the dialog modally and ticks its timer by hand until it closes;
// returns the number of ticks (0 when it never closed within `limit`).
template <class Dialog>
int TicksUntilClosed(Dialog* dialog, int limit, bool& timerRanWhileShown) {
    // The modal hook stands in for the modal loop. It notes whether the timer is running when the
    // dialog appears, then fires OnTimer by hand until a tick sets ModalResult or until limit
    // ticks have passed.
    int ticks = 0;
    SetModalFormHook([&](TForm* form) {
        timerRanWhileShown = dialog->ProgressTimer->Enabled();
        while (form->ModalResult() == mrNone && ticks < limit) {
            ++ticks;
            dialog->ProgressTimer->OnTimer(dialog->ProgressTimer);
        }
    });
    dialog->ShowModal();
    // The hook is reset so that later ShowModal calls run unhooked.
    SetModalFormHook(nullptr);
    return dialog->ModalResult() == mrNone ? 0 : ticks;
}

// The second dialog closes on tick 31 with its bar at 30 of 76, short of full. The first dialog
// closes on tick 51 with its bar full at 50. In both dialogs the closing tick comes one after the
// last bar step.
TEST(ProgressDialogs, CloseAfterTheirTickCounts) {
    auto* second = new TProgressForm2(Application, nullptr);
    second->SetCaption("Set STP Progress");
    second->LB_Prompt->SetCaption("Change STP Version is doing...");
    EXPECT_FALSE(second->ProgressTimer->Enabled());
    EXPECT_EQ(second->ProgressTimer->Interval(), 1000u);
    EXPECT_EQ(second->ClientWidth(), 358);
    EXPECT_EQ(second->ClientHeight(), 66);
    EXPECT_EQ(second->BorderIcons(), 0u);
    bool running = false;
    // running is reused by the second TicksUntilClosed call below.
    EXPECT_EQ(TicksUntilClosed(second, 200, running), 31);
    EXPECT_TRUE(running);
    EXPECT_EQ(second->ProgressBar->Position(), 30);
    EXPECT_EQ(second->ProgressBar->Max(), 76);
    // Closing the dialog also stops its timer.
    EXPECT_FALSE(second->ProgressTimer->Enabled());
    delete second;

    auto* first = new TProgressForm(Application, nullptr);
    first->SetCaption("Enable STP Progress");
    EXPECT_EQ(TicksUntilClosed(first, 200, running), 51);
    EXPECT_EQ(first->ProgressBar->Position(), 50);
    EXPECT_EQ(first->ProgressBar->Max(), 50);
    EXPECT_EQ(first->Caption(), "Enable STP Progress");
    delete first;
}

TEST(BasicForm, ScalesItsDesignedSizeOnceAwayFrom96PixelsPerInch) {
    // At 120 pixels per inch, the designed 501 x 300 is scaled by 120/96 = 1.25: 626.25 becomes
    // 626 and 300 becomes 375. At 96 the size is unchanged.
    for (auto [ppi, width, height] : {std::tuple{96, 501, 300}, std::tuple{120, 626, 375}}) {
        Screen->SetPixelsPerInch(ppi);
        TBasicForm form(nullptr, 501, 300);
        EXPECT_EQ(form.Width(), width) << ppi;
        EXPECT_EQ(form.Height(), height) << ppi;
        EXPECT_EQ(form.Position(), poMainFormCenter);
    }
    // Screen is shared, so its setting is restored for later tests.
    Screen->SetPixelsPerInch(96);
}

TEST(BasicForm, ControlHelpers) {
    TBasicForm form(nullptr);
    auto* edit = new TEdit(&form);
    auto* combo = new TComboBox(&form);
    auto* check = new TCheckBox(&form);
    auto* radio = new TRadioButton(&form);
    auto* label = new TLabel(&form);
    combo->Items()->Add("zero");
    combo->Items()->Add("one");
    combo->SetItemIndex(1);
    edit->SetText("text");
    check->SetChecked(true);
    radio->SetChecked(true);

    // DisableControl only greys the control: its colour goes to clMenu and its text stays.
    // EnableControl brings back clWindow.
    form.DisableControl(edit);
    EXPECT_FALSE(edit->Enabled());
    EXPECT_EQ(edit->Color(), clMenu);
    EXPECT_EQ(edit->Text(), "text");
    form.EnableControl(edit);
    EXPECT_TRUE(edit->Enabled());
    EXPECT_EQ(edit->Color(), clWindow);

    // DisableControls takes a count followed by that many controls. It also empties edits and
    // unchecks boxes, and it leaves alone any control past the count.
    form.DisableControls(2, edit, check);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_FALSE(edit->Enabled());
    EXPECT_FALSE(check->Checked() || check->Enabled());
    EXPECT_TRUE(radio->Checked());  // beyond the count
    form.DisableControls(3, combo, radio, label);
    EXPECT_FALSE(combo->Enabled() || radio->Checked() || radio->Enabled());
    EXPECT_EQ(combo->Color(), clMenu);

    edit->SetText("again");
    check->SetChecked(true);
    form.ValueControlList->Add(edit);
    form.ValueControlList->Add(nullptr);
    form.ValueControlList->Add(combo);
    form.ValueControlList->Add(check);
    // ResetControls skips the null entry, empties the edit and sets the combo to its first item,
    // but it leaves check boxes checked. Those are cleared by UncheckControls over its own list.
    form.ResetControls(form.ValueControlList);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_TRUE(check->Checked());
    form.CheckBoxList->Add(nullptr);
    form.CheckBoxList->Add(check);
    form.UncheckControls(form.CheckBoxList);
    EXPECT_FALSE(check->Checked());
}

}  // namespace
