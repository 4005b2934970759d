// The port picker shows only the units the main window counted: rows of the
// unit list beyond UnitCount (a read still filling it, or rows left from an
// earlier stack) show no ports.
#include <gtest/gtest.h>

#include <vector>

#include "shell/AppContext.h"
#include "shell/PortHelpers.h"
#include "shell/StackingPortUitForm.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

TEST(PortPickerUnitCount, RowsBeyondTheUnitCountShowNoPorts)
{
    auto* window = new TForm(nullptr);
    auto* unitList = new TListView(window);
    // Unit id, then the sub-items the picker reads: start port, model, presence.
    for (const char* unit : {"1", "2", "3"}) {
        TListItem* row = unitList->Items()->Add();
        row->SetCaption(unit);
        for (const char* cell : {"", "1", "", "", "", "", "KVX-1024", "exist"})
            row->SubItems()->Add(cell);
    }
    StackingModeText = "enabled";
    UnitList = unitList;
    UnitCount = 2;  // the list holds three rows
    auto* pages = new TPageControl(window);
    pages->SetParent(window);
    auto* picker = new TStackingPortUitForm(window);
    AddPortPage("Ports", picker, pages);

    const auto shownPorts = [picker](int unit) {
        int shown = 0;
        for (int p = 0; p < 64; ++p)
            if (static_cast<TCheckBox*>(picker->PortCheckBoxes->Items((unit - 1) * 64 + p))->Visible())
                ++shown;
        return shown;
    };
    const auto tab = [picker](int unit) { return static_cast<TTabSheet*>(picker->UnitTabs->Items(unit - 1)); };
    EXPECT_EQ(shownPorts(1), 24);
    EXPECT_EQ(shownPorts(2), 24);
    EXPECT_EQ(shownPorts(3), 0) << "a row beyond UnitCount";
    EXPECT_TRUE(tab(2)->TabVisible());
    EXPECT_FALSE(tab(3)->TabVisible());

    // What the owning window does on close.
    picker->PortCheckBoxes->Clear();
    picker->UnitTabs->Clear();
    delete picker->PortCheckBoxes;
    delete picker->UnitTabs;
    picker->PortCheckBoxes = nullptr;
    picker->UnitTabs = nullptr;
    delete picker;
    delete window;
    UnitList = nullptr;
    UnitCount = 0;
    StackingModeText.clear();
}

}  // namespace
