/*
 * Checks that an option list fills a combo box and a radio group with its texts, replacing what
 * they held. It also checks that selecting picks an item by text first and then by value. One
 * template runs the same checks on both control types through pointers to the list's member
 * functions.
 */
#include <gtest/gtest.h>

#include "snmp/QvOptionList.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

const OptionListRecord enableRecords[] = {{1, "enabled"}, {2, "disabled"}, {}};

// The text handed to the select call and the ItemIndex expected after it.
struct Selection {
    const char* text;
    int itemIndex;
};

// By text first, then by value; nothing for a text that is neither.
const Selection selections[] = {
    {"disabled", 1}, {"ENABLED", 0}, {"1", 0}, {"02", 1}, {"x", -1}, {"(NULL)", -1}, {"3", -1},
};

}  // namespace

// Filling replaces what the control held; selecting goes by text, then value.
template <class Control>
void CheckFillAndSelect(Control& control, void (QvOptionList::*fill)(Control*) const,
                        void (QvOptionList::*select)(Control*, const std::string&) const) {
    const QvOptionList list(enableRecords, OPT_INTEGER, false);
    // A leftover item proves that filling clears the control before adding the two texts.
    control.Items()->Add("stale");
    (list.*fill)(&control);
    ASSERT_EQ(control.Items()->Count(), 2);
    EXPECT_EQ(control.Items()->Strings(0), "enabled");
    EXPECT_EQ(control.Items()->Strings(1), "disabled");
    for (const Selection& s : selections) {
        // Each select starts from item 0, so a result of -1 shows a failed select clears the
        // choice rather than keeping the old one.
        control.SetItemIndex(0);
        (list.*select)(&control, s.text);
        EXPECT_EQ(control.ItemIndex(), s.itemIndex) << s.text;
    }
}

TEST(QvOptionListControls, FillAndSelectAComboBox) {
    TComboBox combo(nullptr);
    CheckFillAndSelect(combo, &QvOptionList::FillComboBox, &QvOptionList::SelectComboItem);
}

TEST(QvOptionListControls, FillAndSelectARadioGroup) {
    TRadioGroup group(nullptr);
    CheckFillAndSelect(group, &QvOptionList::FillRadioGroup, &QvOptionList::SelectRadioItem);
}
