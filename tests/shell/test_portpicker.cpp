// The port picker and the port helpers, filled from the main window's
// stack facts: a stack of units with gaps and a standalone switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "test_generic_screenshot.h"
#include "shell/PortHelpers.h"
#include "shell/StackingPortUitForm.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

// One row of the main window's unit list: unitId becomes the item caption, and Fill places
// firstPort, model and exists as sub-items 1, 6 and 7, with blank cells between them.
struct UnitRow {
    const char* unitId;
    const char* firstPort;
    const char* model;
    const char* exists;
};

// A window with a page control holding a picker, over the given unit table.
class Picker : public ::testing::Test {
protected:
    // unitCount: what the main window counted, the number of rows unless given.
    void Fill(const char* stackingMode, const std::vector<UnitRow>& units, int unitCount = -1) {
        // The stack mode, the list and the count are set before the picker is created below, so
        // the picker sees this test's stack. TearDown resets them so that no test inherits
        // another's stack.
        StackingModeText = stackingMode;
        unitList = new TListView(window);
        for (const UnitRow& unit : units) {
            TListItem* row = unitList->Items()->Add();
            row->SetCaption(unit.unitId);
            // This is the sub-item order the picker is read from: index 1 holds the first port, 6
            // the model and 7 the presence text.
            for (const char* cell : {"", unit.firstPort, "", "", "", "", unit.model, unit.exists})
                row->SubItems()->Add(cell);
        }
        UnitList = unitList;
        // A negative unitCount means every row counts; RowsBeyondTheUnitCountShowNoPorts passes 2
        // with three rows.
        UnitCount = unitCount < 0 ? int(units.size()) : unitCount;
        pages = new TPageControl(window);
        pages->SetParent(window);
        picker = new TStackingPortUitForm(window);
        // The first test expects this call to add one page captioned "Ports", with the picker as
        // the child of that page.
        AddPortPage("Ports", picker, pages);
    }
    void TearDown() override {
        // What the owning window does on close.
        if (picker) {
            picker->PortCheckBoxes->Clear();
            picker->UnitTabs->Clear();
            delete picker->PortCheckBoxes;
            delete picker->UnitTabs;
            picker->PortCheckBoxes = nullptr;
            picker->UnitTabs = nullptr;
            delete picker;
        }
        // unitList and pages were created with the window as their owner.
        delete window;
        UnitList = nullptr;
        UnitCount = 0;
        StackingModeText.clear();
    }
    // Units count from 1, so unit 1 is tab 0.
    TTabSheet* Tab(int unit) const { return static_cast<TTabSheet*>(picker->UnitTabs->Items(unit - 1)); }
    TCheckBox* Box(int index) const { return static_cast<TCheckBox*>(picker->PortCheckBoxes->Items(index)); }
    // Indexes of the visible boxes of one unit.
    std::vector<int> VisiblePorts(int unit) const {
        std::vector<int> ports;
        for (int p = 1; p <= 64; ++p)
            if (Box((unit - 1) * 64 + p - 1)->Visible()) ports.push_back(p);
        return ports;
    }
    // Range(1, 0) is empty, which is the expectation for a unit with no visible ports.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> numbers;
        for (int n = first; n <= last; ++n) numbers.push_back(n);
        return numbers;
    }
    // The count is the number of commas plus one, so an empty text counts as 1.
    static int NumberCount(const std::string& text) { return int(std::count(text.begin(), text.end(), ',')) + 1; }

    TForm* window = new TForm(nullptr);
    TListView* unitList = nullptr;
    TPageControl* pages = nullptr;
    TStackingPortUitForm* picker = nullptr;
};

// Units 1, 2, 3, 4 and 13 are given to a stack of twelve tabs, and 12 tabs of 64 boxes make 768
// boxes. Unit 13 has no tab, unit 2 is marked absent, and unit 12 has no row.
TEST_F(Picker, StackShowsThePresentUnitsWithTheirModels) {
    Fill("enabled", {{"1", "1", "KVX-1024", "exist"},
                     {"2", "65", "KVX-1048", "no-exist"},
                     {"3", "129", "KVX-2048", "exist"},
                     // A row the walk did not reach: shown, no conversion failure.
                     {"4", "(NOTDONE)", "KVX-2012", "(NOTDONE)"},
                     {"13", "769", "KVX-1024", "exist"}});
    ASSERT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(pages->Pages(0)->Caption(), "Ports");
    EXPECT_EQ(picker->Parent(), pages->Pages(0));
    ASSERT_EQ(picker->UnitTabs->Count(), 12);
    ASSERT_EQ(picker->PortCheckBoxes->Count(), 768);
    EXPECT_EQ(picker->UnitTabSheets, picker->UnitTabs);
    window->SetClientWidth(560);
    window->SetClientHeight(300);
    pages->SetAlign(alClient);
    generictest::Screenshot(window, "generic-portpicker.png");

    struct Expected {
        int unit;
        bool tabVisible;
        const char* caption;
        int ports;
    };
    // Present units show their model in the caption and as many ports as that model has (24, 48 or
    // 12). Hidden tabs keep the bare unit name and show no ports.
    for (const Expected& e : {Expected{1, true, "Unit1 KVX-1024", 24}, Expected{2, false, "Unit2", 0},
                              Expected{3, true, "Unit3 KVX-2048", 48}, Expected{4, true, "Unit4 KVX-2012", 12},
                              Expected{12, false, "Unit12", 0}}) {
        EXPECT_EQ(Tab(e.unit)->TabVisible(), e.tabVisible) << e.unit;
        EXPECT_EQ(Tab(e.unit)->Caption(), e.caption);
        EXPECT_EQ(VisiblePorts(e.unit), Range(1, e.ports)) << e.unit;
    }
    // Box 128 is unit 3 port 1, and 64*11+63 = 767 is unit 12 port 64, the last box.
    EXPECT_EQ(Box(128)->Caption(), "1");
    EXPECT_EQ(Box(64 * 11 + 63)->Caption(), "64");
    // There is one number per box of the whole stack, counting from 0.
    EXPECT_EQ(NumberCount(AllPortNumbersText()), 768);
    EXPECT_EQ(AllPortNumbersText().substr(0, 8), "0,1,2,3,");
    // The lower-case model name is still found. The standalone test expects 50 for the same name.
    EXPECT_EQ(PortCountOfModel("kvx-1048"), 48);

    // Boxes in rows of 12, five font sizes apart from x = 20.
    const int size = Box(13)->Font()->Size();
    // Box 12 starts the second row of 12 at x = 20, and box 13 is one column further, five font
    // sizes to the right. Each row sits one box height plus 4 lower than the one above.
    EXPECT_EQ(Box(13)->Left(), size * 5 + 20);
    EXPECT_EQ(Box(13)->Top(), Box(13)->Height() + 4);
    EXPECT_EQ(Box(12)->Left(), 20);

    // Box 3 is on unit 1 and box 130 is on unit 3. The disable, enable and clear calls reach boxes
    // of every unit, including the first and last boxes.
    Box(3)->SetChecked(true);
    Box(130)->SetChecked(true);
    picker->DisablePortChecks();
    EXPECT_FALSE(Box(767)->Enabled());
    picker->EnablePortChecks();
    EXPECT_TRUE(Box(0)->Enabled());
    picker->ClearPortChecks();
    EXPECT_FALSE(Box(3)->Checked() || Box(130)->Checked());
}

// Rows of the unit list beyond UnitCount (a read still filling it, or rows
// left from an earlier stack) show no ports.
TEST_F(Picker, RowsBeyondTheUnitCountShowNoPorts) {
    // There are three rows, but UnitCount covers only two; every row has first port 1.
    Fill("enabled", {{"1", "1", "KVX-1024", "exist"}, {"2", "1", "KVX-1024", "exist"}, {"3", "1", "KVX-1024", "exist"}},
         2);
    EXPECT_EQ(VisiblePorts(1), Range(1, 24));
    EXPECT_EQ(VisiblePorts(2), Range(1, 24));
    EXPECT_EQ(VisiblePorts(3), Range(1, 0)) << "a row beyond UnitCount";
    EXPECT_TRUE(Tab(2)->TabVisible());
    EXPECT_FALSE(Tab(3)->TabVisible());
}

// Both rows are unit 2, and each row appends its model to the same tab's caption.
TEST_F(Picker, TwoRowsOfOneUnitNameTheModelTwice) {
    Fill("enabled", {{"2", "65", "KVX-1024", "exist"}, {"2", "65", "KVX-1024", "exist"}});
    EXPECT_EQ(Tab(2)->Caption(), "Unit2 KVX-1024 KVX-1024");
}

// With any text other than "enabled", the picker builds one unit of 64 boxes. Its tab is hidden
// but its sheet is visible, and its caption and 27 ports do not follow the row's model.
TEST_F(Picker, StandaloneShowsOnePageWithoutTab) {
    // Only the exact text "enabled" means a stack.
    Fill("Enabled", {{"1", "1", "KVX-1024", "exist"}});
    ASSERT_EQ(picker->UnitTabs->Count(), 1);
    ASSERT_EQ(picker->PortCheckBoxes->Count(), 64);
    EXPECT_EQ(Tab(1)->Caption(), "Unit1 KVX-2024G");
    EXPECT_FALSE(Tab(1)->TabVisible());
    EXPECT_TRUE(Tab(1)->Visible());
    EXPECT_EQ(VisiblePorts(1), Range(1, 27));
    EXPECT_EQ(NumberCount(AllPortNumbersText()), 64);
    // The same model gives 50 here and 48 in a stack. Unknown or empty names give 0.
    EXPECT_EQ(PortCountOfModel("kvx-1048"), 50);
    EXPECT_EQ(PortCountOfModel(""), 0);
    EXPECT_EQ(PortCountOfModel("KVX-9999"), 0);
}

// With no window, the static helpers are called directly on a picker holding one tab of 64 boxes.
TEST(PortPickerUnits, BadUnitIdsChangeNothing) {
    StackingModeText = "enabled";
    auto* picker = new TStackingPortUitForm(nullptr);
    TStackingPortUitForm::AddUnitTab(picker, "Unit1", 1, 64, 12, 0);
    // Ids 0 and 2 fall outside the single tab, and "x" and "" are not numbers, so none of these
    // calls shows the tab.
    for (const char* id : {"0", "2", "x", ""}) TStackingPortUitForm::ShowUnitPorts(picker, id, "KVX-1024", 1, 24, 12);
    EXPECT_FALSE(static_cast<TTabSheet*>(picker->UnitTabs->Items(0))->TabVisible());
    // More ports than boxes: showing stops at the last box.
    TStackingPortUitForm::ShowUnitPorts(picker, "1", "KVX-1024", 1, 80, 12);
    EXPECT_TRUE(static_cast<TCheckBox*>(picker->PortCheckBoxes->Items(63))->Visible());
    // No window owns the picker here, so its lists are deleted by hand before the picker itself.
    delete picker->PortCheckBoxes;
    delete picker->UnitTabs;
    delete picker;
    StackingModeText.clear();
}

}  // namespace
