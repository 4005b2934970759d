/*
 * Builds the port picker at run time: the constructor makes the page control and the two lists,
 * AddUnitTab adds one hidden tab (or a single scroll box) per unit with its check boxes, and
 * ShowUnitPorts later reveals a unit's tab and its boxes. All boxes of all units go into the one
 * PortCheckBoxes list in creation order, and the sheets into UnitTabs, which is how ShowUnitPorts
 * finds both by unit number. Clearing, enabling and disabling walk that whole list.
 */
#include "shell/StackingPortUitForm.h"

#include "shell/AppContext.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {
constexpr int kBoxesPerUnit = 64;
// Columns stand 5 font sizes apart from x = 20; rows 4 pixels from the top.
constexpr int kColumnFactor = 5;
constexpr int kBoxesLeft = 20;
constexpr int kBoxesTop = 4;
}  // namespace

TStackingPortUitForm::TStackingPortUitForm(TComponent* AOwner) : TForm(AOwner) {
    SetBorderStyle(bsNone);
    SetClientWidth(543);
    SetClientHeight(252);
    Font()->SetName("MS Sans Serif");
    Font()->SetHeight(-11);
    UnitPageControl = new TPageControl(this);
    UnitPageControl->SetParent(this);
    UnitPageControl->SetAlign(alClient);
    // Made here rather than in OnCreate: windows fill the picker right
    // after constructing it, before any OnCreate could run.
    PortCheckBoxes = new TList;
    UnitTabs = new TList;
}

void TStackingPortUitForm::AddUnitTab(TStackingPortUitForm* picker, const std::string& caption, int firstPort,
                                      int count, int columns, int flag) {
    // The single scroll box layout adds no sheet to UnitTabs, so ShowUnitPorts has no tab to look
    // up for a picker built this way.
    if (flag != 0) {
        picker->UnitPageControl->Hide();
        auto* box = new TScrollBox(picker);
        box->SetParent(picker);
        box->SetAlign(alClient);
        CreatePortCheckBoxes(picker, box, count, firstPort, columns);
        return;
    }
    auto* sheet = new TTabSheet(picker);
    picker->UnitTabs->Add(sheet);
    sheet->SetPageControl(picker->UnitPageControl);
    sheet->SetCaption(caption);
    auto* box = new TScrollBox(picker);
    box->SetParent(sheet);
    box->SetAlign(alClient);
    CreatePortCheckBoxes(picker, box, count, firstPort, columns);
    // The sheet stays hidden until ShowUnitPorts reveals it; sheets are appended in call order, so
    // the sheet of the n-th call is the one unit n looks up.
    sheet->SetTabVisible(false);
}

void TStackingPortUitForm::CreatePortCheckBoxes(TStackingPortUitForm* picker, TScrollBox* box, int count,
                                                int firstPort, int columns) {
    for (int i = 0; i < count; ++i) {
        auto* check = new TCheckBox(box);
        check->SetCaption(IntToStr(i + 1));
        const int size = check->Font()->Size();
        // Example with font size 8 and 12 columns: box 13 (caption "14") sits in column 1 at x = 1
        // * 8 * 5 + 20 = 60 and is 2 * 8 + 3 * 8 = 40 pixels wide.
        check->SetLeft((i % columns) * size * kColumnFactor + kBoxesLeft);
        check->SetWidth(int(check->Caption().size()) * size + 3 * size);
        check->SetParent(box);
        // Rows step by the box's own height, so box 13 lands in row 1, at one box height plus 4.
        check->SetTop((i / columns) * check->Height() + kBoxesTop);
        // Every box starts hidden and is shown only by ShowUnitPorts.
        check->Hide();
        picker->PortCheckBoxes->Add(check);
    }
}

void TStackingPortUitForm::ShowUnitPorts(TStackingPortUitForm* picker, const std::string& unitId,
                                         const std::string& model, int startPort, int count, int columns) {
    try {
        const int unit = StrToInt(unitId);
        auto* sheet = static_cast<TTabSheet*>(picker->UnitTabs->Items(unit - 1));
        sheet->SetTabVisible(true);
        sheet->SetCaption(sheet->Caption() + " " + model);
        if (StackingModeText != "enabled") {
            sheet->SetTabVisible(false);
            sheet->SetVisible(true);
        }
        // Unit 2 with count 26 shows boxes 64 to 89; its boxes past count stay hidden.
        const int first = (unit - 1) * kBoxesPerUnit;
        for (int i = first; i < first + count; ++i) static_cast<TControl*>(picker->PortCheckBoxes->Items(i))->Show();
    } catch (...) {
    }
}

void TStackingPortUitForm::ForEachBox(void (*action)(TControl* box)) {
    for (int i = 0; i < PortCheckBoxes->Count(); ++i) action(static_cast<TControl*>(PortCheckBoxes->Items(i)));
}

void TStackingPortUitForm::ClearPortChecks() {
    ForEachBox([](TControl* box) { static_cast<TCheckBox*>(box)->SetChecked(false); });
}

void TStackingPortUitForm::EnablePortChecks() {
    ForEachBox([](TControl* box) { box->SetEnabled(true); });
}

void TStackingPortUitForm::DisablePortChecks() {
    ForEachBox([](TControl* box) { box->SetEnabled(false); });
}
