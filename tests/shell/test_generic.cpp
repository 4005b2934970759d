// The generic configuration window against the simulated switch: an editor
// of scalars, a RowStatus table with its add and edit dialogs and Delete,
// and a paged window.
#include "test_generic_support.h"

#include <cstdio>
#include <fstream>

#include "shell/ConfigForm.h"
#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "shell/ListViewPanel.h"
#include "shell/SNMPListViewPanel.h"
#include "snmp/QvOptionList.h"
#include "vcl/Buttons.h"
#include "vcl/Graphics.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

using namespace generictest;

// The empty record closes the list; 1 shows as "auto" and 2 as "fixed".
const OptionListRecord kSpeedRecords[] = {{1, "auto"}, {2, "fixed"}, {}};
// Gives the Port Speed row its option list, which makes that row a combo box.
QvOptionList SpeedOptions(kSpeedRecords, OPT_INTEGER, false);
// The table test relies on this order: the edit dialog hides createAndGo and destroy, and all six
// must come back afterwards.
const OptionListRecord kRowStatusRecords[] = {{1, "active"},       {2, "notInService"}, {3, "notReady"},
                                              {4, "createAndGo"},  {5, "createAndWait"}, {6, "destroy"},
                                              {}};
QvOptionList RowStatusOptions(kRowStatusRecords, OPT_INTEGER, false);

// The order matches the kName to kGateway enum, which indexes both the editor rows and the
// AgentValues results.
const DescriptorRecord kScalars[] = {
    Record("1.3.6.1.4.1.32473.99.30.1", "System Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.30.2", "Location", SYN_DISPLAYSTR, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.30.3", "Port Speed", SYN_INTEGER, ACC_READWRITE, &SpeedOptions),
    Record("1.3.6.1.4.1.32473.99.30.4", "Uptime Counter", SYN_INTEGER, ACC_READONLY),
    Record("1.3.6.1.4.1.32473.99.30.5", "Gateway", SYN_IPADDRESS, ACC_READWRITE),
    kEnd,
};
// The non-accessible first column is the row index; the Row Status column carries the add and
// delete values given to SetListView.
const DescriptorRecord kTable[] = {
    Record("1.3.6.1.4.1.32473.99.31.1.1.1", "Entry Index", SYN_INTEGER, ACC_NOTACCESS),
    Record("1.3.6.1.4.1.32473.99.31.1.1.2", "Entry Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.31.1.1.3", "Entry Priority", SYN_INTEGER, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.31.1.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &RowStatusOptions),
    kEnd,
};
// The same columns without the index, to read one row at an instance.
const DescriptorRecord* const kTableColumns = kTable + 1;
// The single value of the second page, read only when that page is shown.
const DescriptorRecord kSecondPage[] = {
    Record("1.3.6.1.4.1.32473.99.32.1", "Page Two Text", SYN_DISPLAYSTR, ACC_READONLY),
    kEnd,
};

enum { kName, kLocation, kSpeed, kUptime, kGateway };
// Column indices into kTable, which are also the row indices of the table's edits panel inside the
// dialogs.
enum { kIndexColumn, kNameColumn, kPriorityColumn, kStatusColumn };

// Returns null when the row's value control is not an edit, for example a combo row.
TEdit* EditOf(TEditsPanel* rows, int index) { return dynamic_cast<TEdit*>(rows->Rows[std::size_t(index)].ValueCtrl); }
TComboBox* ComboOf(TEditsPanel* rows, int index) {
    return dynamic_cast<TComboBox*>(rows->Rows[std::size_t(index)].ValueCtrl);
}
// Ticking decides which rows the Set Checked button sends.
void Tick(TEditsPanel* rows, int index, const std::string& text) {
    rows->Rows[std::size_t(index)].CheckBox->SetChecked(true);
    rows->Rows[std::size_t(index)].ValueCtrl->SetText(text);
}

std::vector<std::string> ComboItems(TComboBox* combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo->Items()->Count(); ++i) items.push_back(combo->Items()->Strings(i));
    return items;
}

// The frame that a row dialog holds.
TSNMPPanel* DialogFrame(TForm* dialog) {
    // Returns the first SNMP panel among the dialog's controls, or null if there is none.
    for (int i = 0; i < dialog->ControlCount(); ++i)
        if (auto* frame = dynamic_cast<TSNMPPanel*>(dialog->Controls(i))) return frame;
    return nullptr;
}

// Shows the window and lets its posted refresh read the shown binder.
void ShowAndRead(TConfigForm* form, QvSNMPRequest2Controls* binder) {
    form->Show();
    // Processing messages runs the refresh posted on showing, which starts the read; WaitWhileBusy
    // then blocks until the reply is in.
    Application->ProcessMessages();
    WaitWhileBusy(*binder);
}

using GenericWindow = WithSwitch;

TEST_F(GenericWindow, EditorReadsAndSetsTheTickedRowsOnly) {
    auto* form = new TConfigForm(Application);
    QvSNMPRequest2Edits* binder = MakeBinder(form, kScalars, SVT_SV, 0);
    TSNMPEditorPanel* editor = form->SetEditor(binder);
    TEditsPanel* rows = editor->EditsPanel;
    TCtrlBtnPanel* column = editor->BtnPanel;
    EXPECT_EQ(rows->Rows[kGateway].Format, "%s{I}");
    EXPECT_EQ(rows->Rows[kSpeed].Kind, rkCombo);
    EXPECT_EQ(rows->Rows[kUptime].Kind, rkReadOnlyEdit);
    EXPECT_EQ(rows->Rows.back().Kind, rkEnd);
    // Nothing is ticked yet, so the set button starts disabled.
    EXPECT_FALSE(column->btnSetChecked->Enabled());
    EXPECT_EQ(column->btnSetChecked->Caption(), "Set Checked");

    ShowAndRead(form, binder);
    EXPECT_EQ(EditOf(rows, kName)->Text(), "kvx-lab");
    EXPECT_EQ(EditOf(rows, kUptime)->Text(), "4711");
    EXPECT_EQ(ComboOf(rows, kSpeed)->Text(), "auto");
    EXPECT_EQ(EditOf(rows, kGateway)->Text(), "10.0.0.1");

    Tick(rows, kName, "core-1");
    Tick(rows, kLocation, "rack 9");
    EXPECT_TRUE(column->btnSetChecked->Enabled());
    // The value of an unticked row must not reach the agent; the check below still expects "auto".
    ComboOf(rows, kSpeed)->SetItemIndex(1);  // unticked: not sent
    column->btnSetChecked->Click();
    EXPECT_EQ(binder->Mode, 1);
    // No variable in the sent request carries the ACC_INVALID flag.
    for (int i = 0; i < binder->Request.VarList.GetCount(); ++i)
        EXPECT_EQ(binder->Request.VarList.GetVar(i)->access & ACC_INVALID, 0) << i;
    // Only the two ticked rows changed on the agent.
    EXPECT_EQ(AgentValues(kScalars, SVT_SV),
              (std::vector<std::string>{"core-1", "rack 9", "auto", "4711", "10.0.0.1"}));
    // dialogs collects message box texts; empty means no box appeared.
    EXPECT_TRUE(dialogs.empty());

    // A ticked empty row refuses the set; the exempt tag 99 lets it pass.
    EditOf(rows, kName)->SetText("edge-2");
    // Name and Location are still ticked. With Location empty, the whole set is refused, so Name
    // also stays "core-1" on the agent.
    EditOf(rows, kLocation)->SetText("");
    column->btnSetChecked->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Some items are empty!"});
    EXPECT_EQ(AgentValues(kScalars, SVT_SV)[kName], "core-1");
    rows->Rows[kLocation].ValueCtrl->Tag = 99;
    column->btnSetChecked->Click();
    // With Location exempt, the click sends both ticked rows and no second box appears.
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(AgentValues(kScalars, SVT_SV)[kName], "edge-2");

    Screenshot(form, "generic-editor.png");

    // A window's panel in place of an edit (row kind 5) counts as empty
    // while its caption is empty.
    auto* panel = new TPanel(form);
    panel->SetParent(rows->ScrollBox);
    binder->Unbind(kLocation);
    rows->Rows[kLocation].Kind = rkPanel;
    rows->Rows[kLocation].ValueCtrl = panel;
    panel->SetCaption("");
    // Location is still ticked and the panel's caption is empty, so the same refusal is recorded a
    // second time.
    column->btnSetChecked->Click();
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Some items are empty!", "Some items are empty!"}));
    rows->Rows[kLocation].CheckBox->SetChecked(false);
    // Unticking Location and clearing all checks leaves no ticked row, which disables the set
    // button again.
    column->btnClearChecks->Click();
    EXPECT_FALSE(column->btnSetChecked->Enabled());

    column->btnClose->Click();
    // Closing through the button clears the window's request list.
    EXPECT_EQ(form->RequestList, nullptr);
    delete form;
}

// Layout of the frame and the rows; no agent needed.
TEST(GenericEditorLayout, ButtonColumnRowsAndTheSizeCap) {
    // Five writable rows: the column shows five buttons.
    static const DescriptorRecord kWritable[] = {
        Record("1.3.6.1.4.1.32473.99.30.1", "One", SYN_DISPLAYSTR, ACC_READWRITE),
        Record("1.3.6.1.4.1.32473.99.30.2", "Two", SYN_DISPLAYSTR, ACC_READWRITE),
        kEnd,
    };
    auto* form = new TConfigForm(Application);
    TSNMPEditorPanel* editor = form->SetEditor(MakeBinder(form, kWritable, SVT_SV, 0));
    TCtrlBtnPanel* column = editor->BtnPanel;
    // The button column has a fixed width of 116.
    EXPECT_EQ(column->Width(), 116);
    // Five button heights plus 40 of spacing, matching the five buttons named above.
    EXPECT_EQ(column->ArrangedHeight(), 5 * column->btnRefresh->Height() + 40);
    // Buttons are stacked with a 5-pixel gap.
    EXPECT_EQ(column->btnCheckAll->Top(), column->btnSetChecked->Top() + column->btnSetChecked->Height() + 5);
    TEditsPanel* rows = editor->EditsPanel;
    const int h = rows->Rows[0].ValueCtrl->Height();
    // The first value control sits at 20; each next one is a control height plus 5 lower.
    EXPECT_EQ(rows->Rows[0].ValueCtrl->Top(), 20);
    EXPECT_EQ(rows->Rows[1].ValueCtrl->Top(), 20 + h + 5);
    // Value controls start at 45, plus the widest label, plus 5.
    EXPECT_EQ(rows->Rows[1].ValueCtrl->Left(), 45 + rows->MaxLabelWidth() + 5);
    rows->HideRow(0);
    rows->ArrangeRows(2, true);
    // Arranging again after hiding row 0 leaves row 1 where it was.
    EXPECT_EQ(rows->Rows[1].ValueCtrl->Top(), 20 + h + 5);
    EXPECT_TRUE(form->ClientWidth() <= 800 && form->ClientHeight() <= 550);
    std::unique_ptr<QvSNMPRequest2Edits> refused(MakeBinder(form, kWritable, MVT_FMV, 0));
    // SetListView throws for this window, and FormType stays 1, the value it had after SetEditor.
    EXPECT_THROW(form->SetListView(refused.get(), -1, nullptr, -1, nullptr), Exception);
    EXPECT_EQ(form->FormType, 1);
    delete form;

    // An editor built directly by a window: as wide as its rows plus the
    // column, the splitter and 3.
    auto* window = new TForm(Application);
    std::unique_ptr<QvSNMPRequest2Edits> binder(MakeBinder(window, kWritable, SVT_SV, 0));
    auto* direct = new TSNMPEditorPanel(window, binder.get());
    const TControl* last = direct->EditsPanel->Rows[1].ValueCtrl;
    // The 40 and 122 in this sum are the fixed parts of the width that the comment above names.
    EXPECT_EQ(direct->Width(), last->Left() + last->Width() + 40 + 122);
    // Two rows are lower than the column: the column decides the height.
    EXPECT_LT(last->Top() + last->Height() + 40, direct->BtnPanel->ArrangedHeight());
    // The height is the column's arranged height plus 20 plus 3.
    EXPECT_EQ(direct->Height(), direct->BtnPanel->ArrangedHeight() + 20 + 3);
    delete window;

    // Sixty rows: the window is capped at 800 x 550.
    static std::vector<DescriptorRecord> many;
    // Both vectors are static, and labels is filled completely before many takes c_str pointers
    // into it. Later growth of labels therefore cannot invalidate those pointers while the window
    // lives.
    static std::vector<std::string> labels;
    labels.clear();
    for (int i = 0; i < 60; ++i) labels.push_back("A rather long label of row " + std::to_string(i));
    many.clear();
    // All sixty rows share one identifier; only the layout is checked.
    for (int i = 0; i < 60; ++i)
        many.push_back(Record("1.3.6.1.4.1.32473.99.30.1", labels[std::size_t(i)].c_str(), SYN_DISPLAYSTR,
                              ACC_READWRITE));
    many.push_back(kEnd);
    form = new TConfigForm(Application);
    editor = form->SetEditor(MakeBinder(form, many.data(), SVT_SV, 0));
    // 700-pixel edits under long labels make the content exceed both limits, so the client size
    // lands exactly on the 800 x 550 cap.
    editor->SetEditWidth(700);
    EXPECT_EQ(form->ClientWidth(), 800);
    EXPECT_EQ(form->ClientHeight(), 550);
    delete form;
}

// Pictures come from the current folder (the test's private folder); the
// first unreadable one ends the loading.
TEST(GenericButtonColumn, PicturesFromTheCurrentFolder) {
    TBitmap picture;
    picture.SetSize(16, 16);
    // Three valid 16 x 16 bitmaps are written; SetCheck.bmp is not a picture.
    for (const char* name : {"Get.bmp", "Set.bmp", "Add.bmp"}) picture.SaveToFile(name);
    { std::ofstream("SetCheck.bmp") << "not a picture"; }
    auto* column = new TCtrlBtnPanel(nullptr);
    // A button whose picture loaded shows no caption.
    EXPECT_EQ(column->btnRefresh->Caption(), "");
    EXPECT_EQ(column->btnRefresh->Glyph()->Width(), 16);
    EXPECT_EQ(column->btnEdit->Caption(), "");
    EXPECT_EQ(column->btnSetChecked->Caption(), "");
    // Add.bmp is valid, yet Add keeps its caption, because the unreadable SetCheck.bmp ended the
    // loading before it.
    EXPECT_EQ(column->btnAdd->Caption(), "Add");
    EXPECT_EQ(column->btnClose->Caption(), "Close");
    EXPECT_FALSE(column->btnAdd->Visible() || column->btnDelete->Visible() || column->btnStop->Visible());
    delete column;
    // Removes the pictures so that later tests in the same folder load none.
    for (const char* name : {"Get.bmp", "Set.bmp", "Add.bmp", "SetCheck.bmp"}) std::remove(name);
}

TEST(GenericEditorLayout, ButtonChoiceFollowsTheWritableRows) {
    static const DescriptorRecord kOneWritable[] = {
        Record("1.3.6.1.4.1.32473.99.30.1", "One", SYN_DISPLAYSTR, ACC_READWRITE),
        Record("1.3.6.1.4.1.32473.99.30.4", "Two", SYN_INTEGER, ACC_READONLY),
        Record("1.3.6.1.4.1.32473.99.30.3", "Three", SYN_INTEGER, ACC_READONLY, &SpeedOptions),
        kEnd,
    };
    auto* form = new TConfigForm(Application);
    TSNMPEditorPanel* editor = form->SetEditor(MakeBinder(form, kOneWritable, SVT_SV, 0));
    TCtrlBtnPanel* column = editor->BtnPanel;
    // With one writable row, the set button reads "Set" and works without ticking.
    EXPECT_EQ(column->btnSetChecked->Caption(), "Set");
    EXPECT_TRUE(column->btnSetChecked->Visible() && column->btnSetChecked->Enabled());
    EXPECT_FALSE(column->btnCheckAll->Visible());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(editor->EditsPanel->Rows[std::size_t(i)].CheckBox->Visible());
        // The check boxes are hidden but checked, so every row counts as ticked.
        EXPECT_TRUE(editor->EditsPanel->Rows[std::size_t(i)].CheckBox->Checked());
    }
    // A read-only row with an option list becomes a read-only options row.
    EXPECT_EQ(editor->EditsPanel->Rows[2].Kind, rkReadOnlyOptions);
    // SetVarFormat refuses a format for that row.
    EXPECT_THROW(editor->SetVarFormat(2, "%i"), Exception);
    delete form;

    static const DescriptorRecord kReadOnly[] = {
        Record("1.3.6.1.4.1.32473.99.30.4", "Two", SYN_INTEGER, ACC_READONLY),
        kEnd,
    };
    form = new TConfigForm(Application);
    // An editor without writable rows keeps only Refresh and Close among these buttons.
    column = form->SetEditor(MakeBinder(form, kReadOnly, SVT_SV, 0))->BtnPanel;
    EXPECT_TRUE(column->btnRefresh->Visible() && column->btnClose->Visible());
    EXPECT_FALSE(column->btnSetChecked->Visible() || column->btnCheckAll->Visible() ||
                 column->btnClearChecks->Visible() || column->btnEdit->Visible());
    delete form;
}

TEST_F(GenericWindow, TableAddsEditsAndDeletesRowsThroughItsDialogs) {
    auto* form = new TConfigForm(Application);
    form->SetCaption("Entries: 127.0.0.1");
    QvSNMPRequest2Edits* binder = MakeBinder(form, kTable, MVT_UMV, 1);
    // The status column takes createAndGo when a row is added and destroy when one is deleted.
    TSNMPListViewPanel* table = form->SetListView(binder, kStatusColumn, "createAndGo", kStatusColumn, "destroy");
    TCtrlBtnPanel* column = table->BtnPanel;
    TListView* view = table->ListViewPanel->ListView;
    TEditsPanel* rows = table->EditsPanel;
    EXPECT_TRUE(column->btnAdd->Visible() && column->btnDelete->Visible() && column->btnEdit->Visible());
    // Edit and Delete stay disabled until a line is selected.
    EXPECT_FALSE(column->btnEdit->Enabled() || column->btnDelete->Enabled());
    EXPECT_FALSE(column->btnSetChecked->Visible());
    // "create" is not among the status column's option texts, so it is refused.
    EXPECT_THROW(table->SetAddStatus(kStatusColumn, "create"), Exception);

    ShowAndRead(form, binder);
    ASSERT_EQ(view->Items()->Count(), 2);
    // The sample counter shows the number of lines read.
    EXPECT_EQ(column->ST_Samples->Caption(), "2");
    Screenshot(form, "generic-table.png");

    // The tool tip of a line: caption, filler tabs, two blanks, value.
    TListItem* first = view->Items()->Item(0);
    int y = 0;
    while (y < view->Height() && view->GetItemAt(5, y) != first) ++y;
    table->ShowRowHint(view, 0, 5, y);
    EXPECT_TRUE(view->ShowHint());
    // "Entry Priority" gets no tab, "Entry Index" three, and the other two captions four, before
    // the two blanks and the value.
    EXPECT_EQ(view->Hint(), "Entry Index\t\t\t  1\nEntry Name\t\t\t\t  first\nEntry Priority  10\n"
                            "Row Status\t\t\t\t  active\n");
    // A point below the lines hits no line, so the hint is switched off.
    table->ShowRowHint(view, 0, 5, view->Height() - 5);
    EXPECT_FALSE(view->ShowHint());

    // Add: the index typed, two columns ticked, the status fixed to createAndGo.
    std::string caption;
    SetModalFormHook([&](TForm* dialog) {
        caption = dialog->Caption();
        TSNMPPanel* frame = DialogFrame(dialog);
        ASSERT_NE(frame, nullptr);
        // In the add dialog the status is fixed to the add value, and the index row is ticked and
        // locked, so a set always carries both.
        EXPECT_EQ(ComboOf(rows, kStatusColumn)->Text(), "createAndGo");
        EXPECT_FALSE(ComboOf(rows, kStatusColumn)->Enabled());
        EXPECT_TRUE(rows->Rows[kIndexColumn].CheckBox->Checked());
        EXPECT_FALSE(rows->Rows[kIndexColumn].CheckBox->Enabled());
        EXPECT_FALSE(rows->Rows[kNameColumn].CheckBox->Checked());
        EditOf(rows, kIndexColumn)->SetText("7");
        Tick(rows, kNameColumn, "seventh");
        Tick(rows, kPriorityColumn, "70");
        Screenshot(dialog, "generic-table-add.png");
        frame->BtnPanel->btnSetChecked->Click();
    });
    column->btnAdd->Click();
    WaitWhileBusy(*binder);
    EXPECT_EQ(caption, "Entries: 127.0.0.1 (Add)");
    // Row 7 is read at its instance; its status is active after createAndGo.
    EXPECT_EQ(AgentValues(kTableColumns, MVT_SV, "7"), (std::vector<std::string>{"seventh", "70", "active"}));
    ASSERT_EQ(view->Items()->Count(), 3);
    // The dialog works on the table's own edits panel; afterwards that panel is back under the
    // client panel and hidden.
    EXPECT_EQ(rows->Parent(), table->ClientPanel);
    EXPECT_FALSE(rows->Visible());

    // Edit row 7: createAndGo and destroy cannot be chosen meanwhile.
    TListItem* seventh = view->Items()->Item(2);
    ASSERT_EQ(seventh->Caption(), "7");
    view->SetSelected(seventh);
    // The click makes the selection take effect, which enables Edit.
    view->Click();
    EXPECT_TRUE(column->btnEdit->Enabled());
    std::vector<std::string> statusChoices;
    SetModalFormHook([&](TForm* dialog) {
        statusChoices = ComboItems(ComboOf(rows, kStatusColumn));
        // Nothing is ticked yet in the edit dialog, so its set button starts disabled.
        EXPECT_FALSE(DialogFrame(dialog)->BtnPanel->btnSetChecked->Enabled());
        Tick(rows, kNameColumn, "SEVENTH");
        DialogFrame(dialog)->BtnPanel->btnSetChecked->Click();
    });
    column->btnEdit->Click();
    WaitWhileBusy(*binder);
    // While editing, the status choices lack the add and delete values; afterwards all six come
    // back.
    EXPECT_EQ(statusChoices, (std::vector<std::string>{"active", "notInService", "notReady", "createAndWait"}));
    EXPECT_EQ(ComboItems(ComboOf(rows, kStatusColumn)),
              (std::vector<std::string>{"active", "notInService", "notReady", "createAndGo", "createAndWait",
                                        "destroy"}));
    EXPECT_EQ(AgentValues(kTableColumns, MVT_SV, "7")[0], "SEVENTH");

    // Delete: Cancel sends nothing, OK destroys the row.
    auto selectSeventh = [&] {
        // The line of row 7 is looked up again by its caption before each delete rather than kept
        // across refreshes.
        for (int i = 0; i < view->Items()->Count(); ++i)
            if (view->Items()->Item(i)->Caption() == "7") view->SetSelected(view->Items()->Item(i));
        view->Click();
    };
    selectSeventh();
    // answer is the fixture's reply to message boxes; Cancel refuses the confirmation.
    answer = mrCancel;
    column->btnDelete->Click();
    EXPECT_EQ(dialogs.back(), "Are you sure to delete it?");
    EXPECT_EQ(AgentValues(kTableColumns, MVT_SV, "7")[0], "SEVENTH");
    selectSeventh();
    answer = mrOk;
    // OK sends the delete; after the reply the view and the counter are back to two lines.
    column->btnDelete->Click();
    WaitWhileBusy(*binder);
    EXPECT_EQ(view->Items()->Count(), 2);
    EXPECT_EQ(column->ST_Samples->Caption(), "2");
    EXPECT_EQ(binder->Mode, 1);

    column->btnClose->Click();
    delete form;
}

TEST_F(GenericWindow, ReadOnlyTableOpensALockedEditDialogOnDoubleClick) {
    static const DescriptorRecord kReadOnlyTable[] = {
        Record("1.3.6.1.4.1.32473.99.31.1.1.1", "Entry Index", SYN_INTEGER, ACC_NOTACCESS),
        Record("1.3.6.1.4.1.32473.99.31.1.1.2", "Entry Name", SYN_DISPLAYSTR, ACC_READONLY),
        kEnd,
    };
    auto* form = new TConfigForm(Application);
    QvSNMPRequest2Edits* binder = MakeBinder(form, kReadOnlyTable, MVT_FMV, 1);
    // -1 and null for both status columns: no add and no delete.
    TSNMPListViewPanel* table = form->SetListView(binder, -1, nullptr, -1, nullptr);
    TCtrlBtnPanel* column = table->BtnPanel;
    EXPECT_TRUE(column->btnRefresh->Visible() && column->btnClose->Visible() && column->ST_Samples->Visible());
    EXPECT_FALSE(column->btnEdit->Visible() || column->btnAdd->Visible() || column->btnDelete->Visible());

    ShowAndRead(form, binder);
    TListView* view = table->ListViewPanel->ListView;
    ASSERT_GE(view->Items()->Count(), 2);
    view->SetSelected(view->Items()->Item(1));
    std::vector<bool> shown;
    std::string name;
    SetModalFormHook([&](TForm* dialog) {
        TCtrlBtnPanel* buttons = DialogFrame(dialog)->BtnPanel;
        for (TBitBtn* button : {buttons->btnRefresh, buttons->btnSetChecked, buttons->btnCheckAll, buttons->btnClose})
            shown.push_back(button->Visible());
        name = EditOf(table->EditsPanel, 1)->Text();
        EXPECT_TRUE(EditOf(table->EditsPanel, 1)->ReadOnly());
        buttons->btnClose->Click();
    });
    // The double-click handler is called directly on the view, opening the dialog for the selected
    // second line.
    view->OnDblClick(view);
    WaitWhileBusy(*binder);
    // In the locked dialog only Close is visible.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(name, "second");
    column->btnClose->Click();
    delete form;
}

TEST_F(GenericWindow, PagesReadTheShownPage) {
    auto* form = new TConfigForm(Application);
    // SetPages makes the window a paged one; SetEditor is refused after it.
    form->SetPages();
    QvSNMPRequest2Edits* first = MakeBinder(form, kScalars, SVT_SV, 0);
    QvSNMPRequest2Edits* second = MakeBinder(form, kSecondPage, SVT_SV, 0);
    TSNMPEditorPanel* scalars = form->AddEditorPage("Scalars", first);
    TSNMPEditorPanel* other = form->AddEditorPage("Second", second);
    std::unique_ptr<QvSNMPRequest2Edits> refused(MakeBinder(form, kScalars, SVT_SV, 0));
    EXPECT_THROW(form->SetEditor(refused.get()), Exception);
    // Each page's Tag holds its index.
    EXPECT_EQ(form->PageControl->Pages(1)->Tag, 1);

    ShowAndRead(form, first);
    EXPECT_FALSE(EditOf(scalars->EditsPanel, kName)->Text().empty());
    // Only the shown page is read; the second page stays empty until it is shown.
    EXPECT_EQ(EditOf(other->EditsPanel, 0)->Text(), "");

    form->PageControl->SetActivePageIndex(1);
    // The change handler is called by hand after the page switch, which starts the read of the
    // newly shown page.
    form->PageControl->OnChange(form->PageControl);
    WaitWhileBusy(*second);
    EXPECT_EQ(EditOf(other->EditsPanel, 0)->Text(), "second page");
    Screenshot(form, "generic-pages.png");
    form->Close();
    delete form;
}

TEST(GenericPages, AddingAPageToAnEditorIsRefused) {
    auto* form = new TConfigForm(Application);
    form->SetEditor(MakeBinder(form, kSecondPage, SVT_SV, 0));
    std::unique_ptr<QvSNMPRequest2Edits> refused(MakeBinder(form, kSecondPage, SVT_SV, 0));
    try {
        form->AddEditorPage("x", refused.get());
        ADD_FAILURE();
    } catch (const Exception& e) {
        // The message text is compared exactly as the window gives it.
        EXPECT_EQ(e.Message, "Can not add editor page to a none-page pannel!");
    }
    delete form;
}

}  // namespace
