#include "shell/PortHelpers.h"

#include <algorithm>

#include "shell/MainForm.h"
#include "shell/StackingPortUitForm.h"
#include "vcl/ComCtrls.h"

const std::string ModuleModelName = "KVX-2024G";

namespace {

struct ModelPorts {
    const char* model;
    int stackPorts;
    int standalonePorts;
};

const ModelPorts kModelPorts[] = {
    {"KVX-1024", 24, 26},  {"KVX-1027", 25, 27},  {"KVX-1048", 48, 50}, {"KVX-1024P", 24, 26},
    {"KVX-2024G", 25, 27}, {"KVX-2024", 25, 27},  {"KVX-2048", 48, 50}, {"KVX-2012G", 12, 12},
    {"KVX-2012", 12, 12},  {"KVX-1024G", 24, 26},
};

constexpr int kUnits = 12;
constexpr int kBoxesPerUnit = 64;
constexpr int kColumns = 12;

bool Stacking() { return StackingModeText == "enabled"; }

// A sub-item of a unit row, "" when the row has fewer.
std::string Cell(TListItem* row, int subItem) {
    TStrings* cells = row->SubItems();
    return subItem < cells->Count() ? cells->Strings(subItem) : std::string();
}

}  // namespace

int PortCountOfModel(const std::string& model) {
    for (const ModelPorts& entry : kModelPorts)
        if (SameText(model, entry.model)) return Stacking() ? entry.stackPorts : entry.standalonePorts;
    return 0;
}

std::string AllPortNumbersText() {
    const int count = Stacking() ? kUnits * kBoxesPerUnit : kBoxesPerUnit;
    std::string text;
    for (int i = 0; i < count; ++i) {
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
        TStackingPortUitForm::AddUnitTab(picker, "Unit1", 1, kBoxesPerUnit, kColumns, 0);
        TStackingPortUitForm::ShowUnitPorts(picker, "1", ModuleModelName, 1, PortCountOfModel(ModuleModelName),
                                            kColumns);
        return;
    }
    for (int u = 1; u <= kUnits; ++u)
        TStackingPortUitForm::AddUnitTab(picker, "Unit" + std::to_string(u), (u - 1) * kBoxesPerUnit + 1,
                                         kBoxesPerUnit, kColumns, 0);
    if (!UnitList) return;
    const int rows = std::min(UnitCount, UnitList->Items()->Count());
    for (int r = 0; r < rows; ++r) {
        TListItem* row = UnitList->Items()->Item(r);
        if (Cell(row, 7) == "no-exist") continue;
        const std::string model = Cell(row, 6);
        // The start port takes no part in showing the unit; a cell the walk
        // did not reach ("(NOTDONE)") counts as 0 instead of failing.
        const int startPort = StrToIntDef(Cell(row, 1), 0);
        TStackingPortUitForm::ShowUnitPorts(picker, row->Caption(), model, startPort, PortCountOfModel(model),
                                            kColumns);
    }
}
