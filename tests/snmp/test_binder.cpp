/*
 * Tests a binder that links a request's variables to controls on a form: ValuesToControls shows
 * variable values, and ControlsToValues and PrepareSet compose control contents back into values,
 * through option lists, bit check boxes, formatted fields, parts of octet strings and list views.
 * Each test gets a new form and a binder over the scalar records of kScalars, or over a table the
 * test installs, and dialogs are answered with OK. TearDown destroys the binder before the form
 * and puts the earlier answerer back. Failures are checked through the code that RaisedCode
 * returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "binder_test_support.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

using namespace bindertest;

// Integer options "enabled" and "disabled", in the order of kStateRecords; State, which is
// writable, and Status, which is read-only, both use them.
QvOptionList StateOptions(kStateRecords, OPT_INTEGER, false);

// The enumerators follow kScalars' order, State being 0 and Oid 11, so they serve both as the
// variable index given to the Bind calls and as the argument of Value.
enum Var { State, Octets, Flags, Name, Mac, Date, Ports, Admin, Status, Address, Uptime, Oid };

const DescriptorRecord kScalars[] = {
    Record("1.3.6.1.4.1.32473.99.5.1", "State", SYN_INTEGER, ACC_READWRITE, &StateOptions),
    Record("1.3.6.1.4.1.32473.99.5.2", "Octets", SYN_OCTETSTR, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.5.3", "Flags", SYN_OCTETSTR, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.5.4", "Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.5.5", "Mac", SYN_MACADDRESS, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.5.6", "Date", SYN_DATETIME, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.5.7", "Ports", SYN_BITLIST, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.5.8", "Admin", SYN_BOOLEAN, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.5.9", "Status", SYN_INTEGER, ACC_READONLY, &StateOptions),
    Record("1.3.6.1.4.1.32473.99.5.10", "Address", SYN_IPADDRESS, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.5.11", "Uptime", SYN_TIMETICKS, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.5.12", "Oid", SYN_OBJECTID, ACC_READWRITE),
    kEnd,
};

class Binder : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(nullptr);
        binder = std::make_unique<QvSNMPRequest2Edits>(form);
        binder->Request.VarList = QvSNMPVarList(kScalars, SVT_SV, 0);
        // Every dialog the binder opens is answered at once with mrOk, so no test waits on a user.
        previous = SetDialogAnswerer([](const TDialogRecord&) { return mrOk; });
    }
    void TearDown() override {
        // The binder goes first, while the form's controls still exist.
        binder.reset();
        delete form;
        SetDialogAnswerer(previous);
    }
    template <class T>
    T* Make() { return MakeOn<T>(form); }
    std::vector<TEdit*> Edits(int count) {
        std::vector<TEdit*> edits;
        for (int i = 0; i < count; ++i) edits.push_back(Make<TEdit>());
        return edits;
    }
    // A reference, so that a test can write a variable straight into the request.
    std::string& Value(int index) { return binder->Request.VarList.GetVar(index)->value; }

    TForm* form = nullptr;
    std::unique_ptr<QvSNMPRequest2Edits> binder;
    TDialogAnswerer previous;
};

TEST_F(Binder, ComboBoxOverOptionsBothWaysAndUnbindGivesItsEventBack) {
    auto* combo = Make<TComboBox>();
    combo->SetStyle(csDropDownList);
    int windowChanges = 0;
    combo->OnChange = [&](TObject*) { ++windowChanges; };
    binder->BindEdit(State, combo);
    // A list style set before binding is kept.
    EXPECT_EQ(combo->Style(), csDropDownList);
    ASSERT_EQ(combo->Items()->Count(), 2);

    Value(State) = "disabled";
    binder->ValuesToControls(-1);
    EXPECT_EQ(combo->Text(), "disabled");
    // Item 0 is "enabled", the first option in kStateRecords.
    combo->SetItemIndex(0);
    binder->ControlsToValues(-1);
    EXPECT_EQ(Value(State), "enabled");

    // Binding wraps OnChange and still calls the window's handler. After Unbind the handler is the
    // window's own again, so the count reaches 2.
    combo->OnChange(combo);
    EXPECT_EQ(windowChanges, 1) << "the wrapper passes the change on";
    binder->Unbind(State);
    combo->OnChange(combo);
    EXPECT_EQ(windowChanges, 2);
    Value(State) = "disabled";
    binder->ValuesToControls(-1);
    EXPECT_EQ(combo->Text(), "enabled") << "no longer bound";
}

// Binding keeps the box editable; a typed option in any letter case or an
// option's value goes out as that option, any other text is refused.
TEST_F(Binder, EditableComboComposesItsText) {
    auto* combo = Make<TComboBox>();
    binder->BindEdit(State, combo);
    // A box with no list style becomes, or stays, editable.
    EXPECT_EQ(combo->Style(), csDropDown);
    // "7" matches no option, yet it is shown unchanged.
    Value(State) = "7";
    binder->ValuesToControls(State);
    EXPECT_EQ(combo->Text(), "7");
    const struct {
        const char* typed;
        const char* value;
    } cases[] = {{"2", "disabled"}, {"DISABLED", "disabled"}, {"Enabled", "enabled"}};
    for (const auto& c : cases) {
        combo->SetText(c.typed);
        binder->ControlsToValues(State);
        EXPECT_EQ(Value(State), c.value) << c.typed;
        EXPECT_EQ(binder->RefusedInput(""), "") << c.typed;
    }
    // A number that is no option's value, free text and an empty box are each refused with a
    // message naming the variable.
    for (const char* typed : {"9", "xyz", ""}) {
        combo->SetText(typed);
        binder->ControlsToValues(State);
        EXPECT_EQ(binder->RefusedInput(""), "Please choose State.") << typed;
    }
}

TEST_F(Binder, ControlsThatNeedOptionsOrKnownClasses) {
    // Octets has no option list, so controls that need options cannot be bound to it.
    EXPECT_EQ(RaisedCode([&] { binder->BindEdit(Octets, Make<TComboBox>()); }), QVERR_NO_OPTION_LIST);
    EXPECT_EQ(RaisedCode([&] { binder->BindRadioGroup(Octets, Make<TRadioGroup>(), 2); }), QVERR_NO_OPTION_LIST);
    const OptionListRecord prefixes[] = {{"0A", "ten"}, {}};
    QvOptionList prefixList(prefixes, OPT_PREFIX, false);
    EXPECT_EQ(RaisedCode([&] { binder->BindPart(Octets, 0, SYN_OCTETSTR, &prefixList, Make<TComboBox>()); }),
              QVERR_TOO_FEW_CONTROLS);
    // Binding a panel, or a check box on an octet string, is accepted; the error is raised only
    // when a value is shown.
    binder->Bind(Octets, Make<TPanel>());
    Value(Octets) = "01";
    EXPECT_EQ(RaisedCode([&] { binder->ValuesToControls(Octets); }), QVERR_BAD_CONTROL_TYPE);
    binder->Bind(Flags, Make<TCheckBox>());
    EXPECT_EQ(RaisedCode([&] { binder->ValuesToControls(Flags); }), QVERR_BAD_PART_SYNTAX);
}

TEST_F(Binder, LabelsStaticTextsRadioGroupsAndBooleans) {
    auto* label = Make<TLabel>();
    auto* text = Make<TStaticText>();
    auto* group = Make<TRadioGroup>();
    auto* admin = Make<TCheckBox>();
    auto* status = Make<TCheckBox>();
    binder->Bind(Status, label);
    binder->BindStaticText(Octets, text);
    binder->BindRadioGroup(State, group, 2);
    binder->Bind(Admin, admin);
    binder->Bind(Status, status);
    EXPECT_EQ(group->Columns(), 2);

    // With no option list of their own, Status's label shows the option name, and its check box
    // follows the option.
    Value(Status) = "disabled";
    Value(Octets) = "0A0B";
    Value(State) = "disabled";
    Value(Admin) = "true";
    binder->ValuesToControls(-1);
    EXPECT_EQ(label->Caption(), "disabled");
    EXPECT_EQ(text->Caption(), "0A0B");
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_TRUE(admin->Checked());
    // "disabled" is not the list's first option, so the box is checked.
    EXPECT_TRUE(status->Checked()) << "the list's first option means unchecked";

    group->SetItemIndex(0);
    admin->SetChecked(false);
    text->SetCaption("0C");
    binder->ControlsToValues(-1);
    EXPECT_EQ(Value(State), "enabled");
    EXPECT_EQ(Value(Admin), "false");
    EXPECT_EQ(Value(Status), "disabled") << "a read-only variable is not composed";

    // With no item selected, composing State raises EListError.
    group->SetItemIndex(-1);
    EXPECT_THROW(binder->ControlsToValues(State), EListError);
}

TEST_F(Binder, PartOfAnOctetString) {
    auto* edit = Make<TEdit>();
    // Part 2 read as SYN_UINT8 is the third byte, 0C, shown as 12; typing 255 replaces just that
    // byte.
    binder->BindPart(Octets, 2, SYN_UINT8, nullptr, edit);
    Value(Octets) = "0A0B0C0D";
    binder->ValuesToControls(-1);
    EXPECT_EQ(edit->Text(), "12");
    edit->SetText("255");
    binder->ControlsToValues(-1);
    EXPECT_EQ(Value(Octets), "0A0BFF0D");

    binder->PrepareSet();
    // PrepareSet empties the value before composing, so the bytes before the part become 00 and
    // nothing follows it.
    EXPECT_EQ(Value(Octets), "0000FF") << "a set composes the part into an emptied value";
}

TEST_F(Binder, AnEmptiedEditWritesZeroOctetsNotANull) {
    auto* octets = Make<TEdit>();
    auto* mac = Make<TEdit>();
    binder->BindFormatted(Octets, "%s{l32}", octets);
    binder->BindFormatted(Mac, "%s", mac);
    Value(Octets) = "0A0B";
    Value(Mac) = "001122334455";
    binder->ValuesToControls(-1);
    octets->SetText("");
    mac->SetText("");
    // Both emptied edits compose to an empty string.
    binder->PrepareSet();
    EXPECT_EQ(Value(Octets), "");
    EXPECT_EQ(Value(Mac), "") << "the empty text goes out as an empty OCTET STRING";
}

TEST_F(Binder, CheckBoxesForBits) {
    auto* b0 = Make<TCheckBox>();
    auto* b1 = Make<TCheckBox>();
    auto* b9 = Make<TCheckBox>();
    // Bits are numbered from the top bit of the first byte: in C040, C0 holds bits 0 and 1, and 40
    // is bit 9 in the second byte.
    binder->BindCheckBoxes(Flags, "0,1,9", b0, b1, b9);
    Value(Flags) = "C040";
    b9->SetEnabled(false);
    binder->ValuesToControls(-1);
    EXPECT_TRUE(b0->Checked() && b1->Checked() && b9->Checked());
    EXPECT_FALSE(b9->Enabled()) << "the enabled state is put back";
    b0->SetChecked(false);
    b1->SetChecked(false);
    b9->SetChecked(false);
    binder->ControlsToValues(-1);
    // With all boxes clear the value keeps its two bytes.
    EXPECT_EQ(Value(Flags), "0000");

    TList boxes;
    auto* b16 = Make<TCheckBox>();
    boxes.Add(b16);
    binder->Unbind(Flags);
    binder->BindControlList(Flags, "16", &boxes);
    // Bit 16 lies past the two-byte value, so showing it raises QVERR_PART_INDEX_RANGE, while
    // composing it grows the value to a third byte, 80.
    EXPECT_EQ(RaisedCode([&] { binder->ValuesToControls(Flags); }), QVERR_PART_INDEX_RANGE);
    b16->SetChecked(true);
    binder->ControlsToValues(Flags);
    EXPECT_EQ(Value(Flags), "000080");
}

TEST_F(Binder, DisplayStringIsRebuiltFromItsParts) {
    auto* head = Make<TEdit>();
    auto* tail = Make<TEdit>();
    // Parts at offsets 0 and 4: "abcd" fills bytes 0 to 3 and "xy" follows, and the old text
    // beyond them is dropped.
    binder->BindPart(Name, 0, SYN_DISPLAYSTR, nullptr, head);
    binder->BindPart(Name, 4, SYN_DISPLAYSTR, nullptr, tail);
    Value(Name) = "old value text";
    head->SetText("abcd");
    tail->SetText("xy");
    binder->ControlsToValues(-1);
    EXPECT_EQ(Value(Name), "abcdxy");
}

TEST_F(Binder, RowsOfEdits) {
    auto mac = Edits(6);
    // One edit per byte; the "7" typed into the last edit composes as 07.
    binder->BindFormattedList(Mac, "%h{l2}%h{l2}%h{l2}%h{l2}%h{l2}%h{l2}", {mac.begin(), mac.end()});
    Value(Mac) = "00A0C9123456";
    binder->ValuesToControls(Mac);
    const char* shown[] = {"00", "A0", "C9", "12", "34", "56"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(mac[i]->Text(), shown[i]);
    mac[5]->SetText("7");
    binder->ControlsToValues(Mac);
    EXPECT_EQ(Value(Mac), "00A0C9123407");

    auto date = Edits(10);
    // Ten fields, each in its own edit; changing the day recomposes the value with the other
    // fields unchanged.
    binder->BindFormattedList(Date, "%u%u%u%u%u%u%u%s%u%u", {date.begin(), date.end()});
    Value(Date) = "2010-4-19,10:20:30.5,+8:0";
    binder->ValuesToControls(Date);
    const char* fields[] = {"2010", "4", "19", "10", "20", "30", "5", "+", "8", "0"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(date[i]->Text(), fields[i]) << i;
    date[2]->SetText("20");
    binder->ControlsToValues(Date);
    EXPECT_EQ(Value(Date), "2010-4-20,10:20:30.5,+8:0");

    auto quad = Edits(4);
    binder->BindFormatted(Address, "%u{x255}%u{x255}%u{x255}%u{x255}", quad[0], quad[1], quad[2], quad[3]);
    Value(Address) = "10.1.2.3";
    binder->ValuesToControls(Address);
    EXPECT_EQ(quad[3]->Text(), "3");
    quad[0]->SetText("192");
    binder->ControlsToValues(Address);
    EXPECT_EQ(Value(Address), "192.1.2.3");
    // A "(NULL)" value leaves the edits as they were.
    Value(Address) = "(NULL)";
    binder->ValuesToControls(Address);
    EXPECT_EQ(quad[0]->Text(), "192") << "a missing value shows nothing";

    auto ticks = Edits(5);
    binder->BindFormattedList(Uptime, "%u%u%u%u%u", {ticks.begin(), ticks.end()});
    ticks[0]->SetText("1");
    ticks[1]->SetText("2");
    ticks[2]->SetText("3");
    ticks[3]->SetText("4");
    ticks[4]->SetText("5");
    // A compose followed by a show returns the same five fields.
    binder->ControlsToValues(Uptime);
    binder->ValuesToControls(Uptime);
    EXPECT_EQ(ticks[2]->Text(), "3");
    EXPECT_EQ(ticks[4]->Text(), "5");

    auto few = Edits(3);
    binder->BindFormattedList(Oid, "%u%u", {few[0], few[1]});
    // Three sub-identifiers but only two controls.
    Value(Oid) = "1.3.6";
    EXPECT_EQ(RaisedCode([&] { binder->ValuesToControls(Oid); }), QVERR_TOO_FEW_CONTROLS);
}

TEST_F(Binder, FormattedBindingTakesOneControlPerFieldAndItsChecks) {
    auto* vlan = Make<TEdit>();
    binder->BindFormatted(Octets, "%i{n1x4094l4}", vlan);
    // The formatted binding attaches a constraint to the edit, which limits it to 4 characters and
    // drops the letter from "12a".
    ASSERT_NE(FindConstraint(binder->Constraints, vlan), nullptr);
    EXPECT_EQ(vlan->MaxLength(), 4);
    vlan->SetText("12a");
    EXPECT_EQ(vlan->Text(), "12");

    auto* hex = Make<TEdit>();
    // The checker returns 0 for "no", so leaving the edit clears it.
    binder->BindFormatted(Name, "%s{Z}", hex, +[](TControl* c) { return c->Text() == "ok" ? 1 : 0; });
    hex->SetText("no");
    hex->DoExit();
    EXPECT_EQ(hex->Text(), "");

    auto* a = Make<TEdit>();
    EXPECT_EQ(RaisedCode([&] { binder->BindFormatted(Mac, "%h%h", a); }), QVERR_TOO_FEW_CONTROLS);
    // A format with one control too few gives QVERR_TOO_FEW_CONTROLS; the unknown "%q" gives -2.
    EXPECT_EQ(RaisedCode([&] { binder->BindFormatted(Mac, "%q", a); }), -2);

    // Unbind takes the constraint away, and the edit accepts any text again.
    binder->Unbind(Octets);
    EXPECT_EQ(FindConstraint(binder->Constraints, vlan), nullptr);
    vlan->SetText("12a");
    EXPECT_EQ(vlan->Text(), "12a");
}

TEST_F(Binder, PortListEdit) {
    auto* edit = Make<TEdit>();
    binder->Bind(Ports, edit);
    // Ports count from 1 at the top bit: E8 holds ports 1 to 3 and 5.
    Value(Ports) = "E800";
    binder->ValuesToControls(-1);
    EXPECT_EQ(edit->Text(), "1-3,5");

    edit->SetText("1-3,5,7-9");
    binder->PrepareSet();
    // Ports 1-3 and 5 give E8, ports 7 and 8 add 03 to make EB, and port 9 is 80 in the second
    // byte.
    EXPECT_EQ(Value(Ports), "EB80") << "composed against the value read, not the emptied one";

    edit->SetText("0");
    binder->PrepareSet();
    EXPECT_EQ(Value(Ports), "0000") << "the text shown for no port means no port";

    edit->SetText("17");
    // Port 17 lies past the 16 bits that were read, so the value is refused and left empty.
    EXPECT_EQ(RaisedCode([&] { binder->PrepareSet(); }), QVERR_BAD_PART_VALUE);
    EXPECT_EQ(Value(Ports), "") << "nothing composed for a refused list";

    Value(Ports) = "";
    edit->SetText("1");
    EXPECT_EQ(RaisedCode([&] { binder->PrepareSet(); }), QVERR_BAD_PART_VALUE) << "nothing read yet";
}

TEST_F(Binder, EnableControlsAndHooks) {
    auto* a = Make<TEdit>();
    auto* b = Make<TComboBox>();
    binder->Bind(Octets, a);
    binder->Bind(State, b);
    binder->EnableControls(false);
    // EnableControls switches every bound control, whatever its class.
    EXPECT_FALSE(a->Enabled() || b->Enabled());
    binder->EnableControls(true);
    EXPECT_TRUE(a->Enabled() && b->Enabled());

    std::string calls;
    binder->BeforeGetHook = [&] { calls += "g"; };
    binder->AfterGetHook = [&] { calls += "G"; };
    binder->BeforeSetHook = [&] { calls += "s"; };
    binder->AfterSetHook = [&] { calls += "S"; };
    binder->BeforeGet();
    binder->AfterGet();
    binder->BeforeSet();
    binder->AfterSet();
    // Each Before/After call runs its own hook once, in the order of the calls.
    EXPECT_EQ(calls, "gGsS");
}

TEST_F(Binder, ControlsDestroyedBeforeTheBinderAreNeverTouched) {
    auto* combo = Make<TComboBox>();
    auto* box = Make<TCheckBox>();
    auto mac = Edits(6);
    auto* label = Make<TLabel>();
    binder->BindEdit(State, combo);
    binder->BindCheckBoxes(Flags, "0", box);
    binder->BindFormattedList(Mac, "%h%h%h%h%h%h", {mac.begin(), mac.end()});
    binder->Bind(Status, label);
    delete combo;
    delete box;
    for (auto* edit : mac) delete edit;
    // Deleting the controls also removed their constraints.
    EXPECT_TRUE(binder->Constraints->constraints.empty());

    Value(State) = "enabled";
    Value(Flags) = "80";
    Value(Mac) = "00A0C9123456";
    Value(Status) = "disabled";
    binder->ValuesToControls(-1);
    EXPECT_EQ(label->Caption(), "disabled") << "the living control is still shown";
    binder->ControlsToValues(-1);
    EXPECT_EQ(Value(Mac), "00A0C9123456") << "a gone control composes nothing";
    binder->EnableControls(false);
    binder->Unbind(State);
    binder.reset();  // puts back events only where the controls still exist
    delete label;
}

TEST_F(Binder, ListViewColumnsRowsAndSelection) {
    // Name and Members carry ACC_NOTACCESS; RowStatus is write-only.
    const DescriptorRecord table[] = {
        Record("1.3.6.1.4.1.32473.99.6.1.1", "Index", SYN_INTEGER, ACC_READONLY),
        Record("1.3.6.1.4.1.32473.99.6.1.2", "Name", SYN_DISPLAYSTR, ACC_READWRITE | ACC_NOTACCESS),
        Record("1.3.6.1.4.1.32473.99.6.1.3", "Members", SYN_BITLIST, ACC_READWRITE | ACC_NOTACCESS),
        Record("1.3.6.1.4.1.32473.99.6.1.4", "RowStatus", SYN_INTEGER, ACC_WRITEONLY),
        kEnd,
    };
    binder->Request.VarList = QvSNMPVarList(table, MVT_FMV, 1);
    auto* view = Make<TListView>();
    std::vector<std::string> seen;
    view->OnSelectItem = [&](TObject*, TListItem* item, bool selected) {
        seen.push_back(item->SubItems()->Strings(0) + (selected ? "+" : "-") + "|" + Value(1));
    };
    binder->AttachListView(view, true);
    auto* name = Make<TEdit>();
    auto* members = Make<TEdit>();
    binder->Bind(1, name);
    binder->Bind(2, members);

    ASSERT_EQ(view->Columns()->Count(), 4);
    // The write-only column comes first with width 0, then the index column.
    EXPECT_EQ(view->Columns()->Items(0)->Caption(), "RowStatus");
    EXPECT_EQ(view->Columns()->Items(0)->Width(), 0);
    EXPECT_EQ(view->Columns()->Items(1)->Caption(), "Index");
    EXPECT_EQ(view->ViewStyle(), vsReport);

    binder->BeforeGet();
    // Each row's values are given in the record order Index, Name, Members, RowStatus.
    const char* rows[][4] = {{"1", "one", "E0", "1"}, {"2", "two", "0100", "1"}};
    for (const auto& row : rows) {
        for (int v = 0; v < 4; ++v) Value(v) = row[v];
        binder->RowReceived();
    }
    binder->AfterGet();
    ASSERT_EQ(view->Items()->Count(), 2);
    EXPECT_EQ(view->Items()->Item(0)->Caption(), "1");
    // A bit list is shown as its port list followed by the hex in brackets: E0 is ports 1 to 3 and
    // 0100 is port 8.
    EXPECT_EQ(view->Items()->Item(0)->SubItems()->Strings(2), "1-3[E0]");
    EXPECT_EQ(view->Items()->Item(1)->SubItems()->Strings(2), "8[0100]");
    // The editors stay disabled until a row is selected.
    EXPECT_FALSE(name->Enabled()) << "a fixed table's editor waits for a selection";

    view->SetSelected(view->Items()->Item(0));
    EXPECT_TRUE(name->Enabled());
    EXPECT_EQ(name->Text(), "one");
    EXPECT_EQ(members->Text(), "1-3");
    EXPECT_EQ(Value(2), "E0");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "1+|two") << "the window's handler runs before the binder fills the values";

    members->SetText("1-2,8");
    binder->PrepareSet();
    // The selected row's E0 sets the length to one byte: ports 1 and 2 give C0, and port 8 adds
    // 01.
    EXPECT_EQ(Value(2), "C1") << "composed against the selected row's bitmap";
    EXPECT_EQ(Value(0), "1");
    EXPECT_EQ(Value(3), "1") << "hidden columns come back from the row";

    binder->BeforeGet();
    // BeforeGet clears the rows but keeps the columns.
    EXPECT_EQ(view->Items()->Count(), 0);
    EXPECT_EQ(view->Columns()->Count(), 4);

    // With the view deleted, these calls must not touch it.
    delete view;
    binder->BeforeGet();
    binder->RowReceived();
    binder->PrepareSet();
}

TEST_F(Binder, AVariableLeftOutOfAWriteKeepsTheRowsColumnsInPlace) {
    const DescriptorRecord table[] = {
        Record("1.3.6.1.4.1.32473.99.6.1.1", "Index", SYN_INTEGER, ACC_READONLY),
        Record("1.3.6.1.4.1.32473.99.6.1.2", "Name", SYN_DISPLAYSTR, ACC_READWRITE),
        Record("1.3.6.1.4.1.32473.99.6.1.3", "Members", SYN_BITLIST, ACC_READWRITE),
        kEnd,
    };
    binder->Request.VarList = QvSNMPVarList(table, MVT_FMV, 1);
    auto* view = Make<TListView>();
    binder->AttachListView(view, true);
    binder->BeforeGet();
    const char* rows[][3] = {{"1", "one", "E0"}, {"2", "two", "0100"}};
    for (const auto& row : rows) {
        for (int v = 0; v < 3; ++v) Value(v) = row[v];
        binder->RowReceived();
    }
    binder->AfterGet();

    // A window leaves the name out of the next write, then picks a row: each
    // cell still reaches its own variable.
    binder->Request.VarList.GetVar(1)->access |= ACC_INVALID;
    view->SetSelected(view->Items()->Item(1));
    EXPECT_EQ(Value(0), "2");
    EXPECT_EQ(Value(1), "two");
    EXPECT_EQ(Value(2), "0100");
    binder->BeforeGet();
    Value(0) = "3";
    Value(1) = "three";
    Value(2) = "80";
    binder->RowReceived();
    // BeforeGet emptied the list, so the new row is item 0.
    EXPECT_EQ(view->Items()->Item(0)->Caption(), "3") << "rows read meanwhile keep the list's columns";
    EXPECT_EQ(view->Items()->Item(0)->SubItems()->Strings(0), "three");
}

TEST_F(Binder, DesignedColumnsStayAndTheDestructorDetaches) {
    const DescriptorRecord table[] = {
        Record("1.3.6.1.4.1.32473.99.6.1.1", "Index", SYN_INTEGER, ACC_READONLY),
        Record("1.3.6.1.4.1.32473.99.6.1.4", "RowStatus", SYN_INTEGER, ACC_WRITEONLY),
        kEnd,
    };
    binder->Request.VarList = QvSNMPVarList(table, MVT_UMV, 1);
    auto* view = Make<TListView>();
    // These two columns exist before the list view is attached.
    for (const char* caption : {"Designed A", "Designed B"}) view->Columns()->Add()->SetCaption(caption);
    int windowCalls = 0;
    view->OnSelectItem = [&](TObject*, TListItem*, bool) { ++windowCalls; };
    binder->AttachListView(view, true);
    // The designed columns stay at the front.
    EXPECT_EQ(view->Columns()->Items(0)->Caption(), "Designed A");
    Value(0) = "5";
    Value(1) = "1";
    binder->AddRow();
    EXPECT_EQ(view->Items()->Item(0)->Caption(), "1") << "hidden columns first";
    binder->AfterGet();

    binder.reset();
    view->SetSelected(view->Items()->Item(0));
    EXPECT_EQ(windowCalls, 0) << "the detached list view runs no handler";
}

}  // namespace
