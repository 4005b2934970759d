/*
 * Counts ports by model and stacking mode, lists the picker's bit numbers, and fills a port picker
 * with unit tabs. On a standalone switch the picker gets one Unit1 tab showing the ports of
 * ModuleModelName. On a stack it gets twelve tabs of 64 boxes, then shows the ports of each
 * existing unit in the main window's unit list, reading the model and start port from that row's
 * cells. Every mode check goes through App.Stacking().
 */
#include "shell/PortHelpers.h"

#include <algorithm>

#include "mib/Oid_stacking.h"
#include "shell/AppContext.h"
#include "shell/SwitchModels.h"
#include "shell/StackingPortUitForm.h"
#include "vcl/ComCtrls.h"

const std::string ModuleModelName = "KVX-2024G";

namespace {

// Twelve units of 64 boxes each give the 768 bit numbers 0 through 767 on a stack.
constexpr int kUnits = 12;
constexpr int kBoxesPerUnit = 64;
constexpr int kColumns = 12;

bool Stacking() { return App.Stacking(); }

// A sub-item of a unit row, "" when the row has fewer.
std::string Cell(TListItem* row, int subItem) {
    TStrings* cells = row->SubItems();
    return subItem < cells->Count() ? cells->Strings(subItem) : std::string();
}

}  // namespace

int PortCountOfModel(const std::string& model) {
    const SwitchModel* entry = FindSwitchModel(model);
    if (!entry) return 0;
    return Stacking() ? entry->stackingPorts : entry->standalonePorts;
}

std::string AllPortNumbersText() {
    // Stack: 12 * 64 = 768 numbers, 0 through 767; otherwise 64, 0 through 63.
    const int count = Stacking() ? kUnits * kBoxesPerUnit : kBoxesPerUnit;
    std::string text;
    for (int i = 0; i < count; ++i) {
        // A comma goes before every number but the first, so the text neither starts nor ends with
        // one.
        if (i) text += ',';
        text += std::to_string(i);
    }
    return text;
}

void AddPortPage(const std::string& caption, TStackingPortUitForm* picker, TPageControl* pageControl) {
    auto* sheet = new TTabSheet(pageControl);
    sheet->SetPageControl(pageControl);
    sheet->SetCaption(caption);
    sheet->SetTabVisible(true);
    FillPortSheet(picker, sheet);
}

void FillPortSheet(TStackingPortUitForm* picker, TTabSheet* sheet) {
    picker->SetParent(sheet);
    picker->SetAlign(alClient);
    picker->Show();
    if (!Stacking()) {
        // Standalone: one tab, whose ports are those of the fixed module model, counted by
        // PortCountOfModel.
        TStackingPortUitForm::AddUnitTab(picker, "Unit1", 1, kBoxesPerUnit, kColumns, 0);
        TStackingPortUitForm::ShowUnitPorts(picker, "1", ModuleModelName, 1, PortCountOfModel(ModuleModelName),
                                            kColumns);
        return;
    }
    for (int u = 1; u <= kUnits; ++u)
        TStackingPortUitForm::AddUnitTab(picker, "Unit" + std::to_string(u), (u - 1) * kBoxesPerUnit + 1,
                                         kBoxesPerUnit, kColumns, 0);
    // Without the main window's unit list, only the empty tabs added above remain.
    if (!UnitList) return;
    // Rows beyond UnitCount, or beyond the list's own rows, are never read.
    const int rows = std::min(UnitCount, UnitList->Items()->Count());
    for (int r = 0; r < rows; ++r) {
        TListItem* row = UnitList->Items()->Item(r);
        // Rows whose exist-state cell reads "no-exist" are skipped; a missing cell reads as "" and
        // is not skipped.
        if (Cell(row, UnitListSubItem(muExistState)) == "no-exist") continue;
        const std::string model = Cell(row, UnitListSubItem(muModuleName));
        // The start port takes no part in showing the unit; a cell the walk
        // did not reach ("(NOTDONE)") counts as 0 instead of failing.
        const int startPort = StrToIntDef(Cell(row, UnitListSubItem(muStartPort)), 0);
        // The row's caption names the unit; an unknown or empty model gives a port count of 0.
        TStackingPortUitForm::ShowUnitPorts(picker, row->Caption(), model, startPort, PortCountOfModel(model),
                                            kColumns);
    }
}
