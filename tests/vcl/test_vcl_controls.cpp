// The control families of the class library, headless: the event semantics
// the windows rely on, list view selection, status bar panels, page
// controls, pictures, and a sample form written as a PNG to look at.
#include <functional>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdlib>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

#include "ink.h"
#include "input_events.h"
#include "test_support.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/GraphicsQt.h"
#include "vcl/StdCtrls.h"

namespace {

template <class T>
T* Make(TWinControl* parent, int left, int top, int width, int height) {
    // Passes parent both to the constructor and to SetParent, then places the control at left and
    // top with the given size.
    auto* c = new T(parent);
    c->SetParent(parent);
    c->SetBounds(left, top, width, height);
    return c;
}

// A control aligned in its parent; size is its width or height as the side asks.
template <class T>
T* Aligned(TWinControl* parent, TAlign align, int size = 0) {
    auto* c = new T(parent);
    c->SetParent(parent);
    // The size is set before SetAlign, so the aligned layout starts from it. It is a height for
    // top and bottom and a width for left and right; 0 keeps the control's default.
    if (size && (align == alTop || align == alBottom)) c->SetHeight(size);
    if (size && (align == alLeft || align == alRight)) c->SetWidth(size);
    c->SetAlign(align);
    return c;
}

// Answers every dialog with mrOk and keeps its text, so ShowMessage returns without anyone there.
// The destructor puts back the answerer that was active before, so later tests see it again.
struct DialogRecorder {
    DialogRecorder() {
        previous = SetDialogAnswerer([this](const TDialogRecord& r) {
            texts.push_back(r.Text);
            return mrOk;
        });
    }
    ~DialogRecorder() { SetDialogAnswerer(previous); }
    std::vector<std::string> texts;
    TDialogAnswerer previous;
};

std::vector<QRadioButton*> RadioButtonsOf(TRadioGroup* group) {
    std::vector<QRadioButton*> out;
    for (QRadioButton* b : group->Widget()->findChildren<QRadioButton*>())
        if (b->isVisible() || !b->isHidden()) out.push_back(b);
    return out;
}

}  // namespace

// ---- event semantics -----------------------------------------------------------------

TEST(VclControlEvents, CheckBoxClickFollowsEveryChangeOfState) {
    TForm form(nullptr);
    auto* box = Make<TCheckBox>(&form, 10, 10, 100, 17);
    int clicks = 0;
    box->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, box);
        ++clicks;
    };
    box->SetChecked(true);  // from code: a click
    box->SetChecked(true);  // no change: none
    EXPECT_EQ(clicks, 1);
    // A user click toggles the box from checked to unchecked and is the second click.
    static_cast<QAbstractButton*>(box->Widget())->click();  // by the user
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 2);
}

// A line break in a check box's caption neither breaks the line nor shows:
// the caption stays one line high inside the box; the text keeps it.
TEST(VclControlLook, ACheckBoxCaptionIsOneLine) {
    TForm form(nullptr);
    auto* box = Make<TCheckBox>(&form, 10, 10, 170, 19);
    box->SetCaption("IPv6 Link Local Auto State\n");
    EXPECT_EQ(box->Caption(), "IPv6 Link Local Auto State\n");
    // The widget shows the caption without the line break, while Caption still returns the text as
    // it was set.
    EXPECT_EQ(static_cast<QAbstractButton*>(box->Widget())->text().toStdString(), "IPv6 Link Local Auto State");
}

TEST(VclControlEvents, RadioGroupClickFollowsANewItemIndex) {
    TForm form(nullptr);
    auto* group = Make<TRadioGroup>(&form, 10, 10, 200, 90);
    group->Items()->SetCommaText("enabled,disabled,other");
    std::vector<int> clicked;
    group->OnClick = [&](TObject*) { clicked.push_back(group->ItemIndex()); };

    // The first SetItemIndex(1) clicks and the repeat does not. SetItemIndex(-1) unchecks every
    // button without a click.
    group->SetItemIndex(1);
    group->SetItemIndex(1);
    group->SetItemIndex(-1);  // none checked, no click
    auto buttons = RadioButtonsOf(group);
    ASSERT_EQ(buttons.size(), 3u);
    for (QRadioButton* b : buttons) EXPECT_FALSE(b->isChecked());
    // The click reports the new index, 2, so clicked ends as {1, 2}.
    buttons[2]->click();
    buttons[2]->click();  // the checked one again: nothing
    EXPECT_EQ(clicked, (std::vector<int>{1, 2}));
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_FALSE(buttons[1]->isChecked());
}

TEST(VclControlEvents, ComboBoxChangeComesOnlyFromTheUser) {
    TForm form(nullptr);
    auto* combo = Make<TComboBox>(&form, 10, 10, 120, 21);
    combo->SetStyle(csDropDownList);
    combo->Items()->Add("enabled");
    combo->Items()->Add("disabled");
    int changes = 0;
    combo->OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");

    // SetItemIndex and SetText from code fire no OnChange. SetText picks the item whose text
    // matches, here index 0.
    combo->SetItemIndex(1);
    combo->SetText("enabled");
    EXPECT_EQ(combo->ItemIndex(), 0);
    combo->Items()->Add("other");  // the choice stays
    EXPECT_EQ(combo->Text(), "enabled");
    EXPECT_EQ(changes, 0);

    // Setting the index on the Qt widget directly counts as the user's change and fires OnChange
    // once.
    static_cast<QComboBox*>(combo->Widget())->setCurrentIndex(2);  // as the keyboard does
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo->Text(), "other");
    // Clearing the items resets the index to -1 without an OnChange.
    combo->Items()->Clear();
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(changes, 1);
}

TEST(VclControlEvents, EditableComboBoxTakesTypedText) {
    TForm form(nullptr);
    auto* combo = Make<TComboBox>(&form, 10, 10, 120, 21);
    combo->Items()->SetCommaText("1,2");
    int changes = 0;
    combo->OnChange = [&](TObject*) { ++changes; };
    combo->SetText("17");
    EXPECT_EQ(changes, 0);
    QLineEdit* line = static_cast<QComboBox*>(combo->Widget())->lineEdit();
    // Typed text joins what stands at the caret, which is at the end after SetText, so 17 becomes
    // 175.
    Type(line, Qt::Key_5, "5");
    EXPECT_EQ(combo->Text(), "175");
    EXPECT_EQ(changes, 1);
    // The item chosen is the one whose text stands typed, if any.
    combo->SetItemIndex(1);
    // SetItemIndex(1) shows "2", typing 0 makes "20", which matches no item, so the index drops to
    // -1. Backspace back to "2" picks item 1 again.
    Type(line, Qt::Key_0, "0");
    EXPECT_EQ(combo->Text(), "20");
    EXPECT_EQ(combo->ItemIndex(), -1);
    Type(line, Qt::Key_Backspace, "");
    EXPECT_EQ(combo->Text(), "2");
    EXPECT_EQ(combo->ItemIndex(), 1);
    Type(line, Qt::Key_3, "3");
    // From "23", Left puts the caret between 2 and 3, and Backspace removes the 2, leaving "3"
    // with the caret at 0.
    Type(line, Qt::Key_Left, "");
    Type(line, Qt::Key_Backspace, "");
    EXPECT_EQ(combo->Text(), "3");
    EXPECT_EQ(line->cursorPosition(), 0) << "typing keeps the caret where it is";
    // The five changes are the typed 5, 0, Backspace, 3 and the last Backspace; the Left key
    // changes no text.
    EXPECT_EQ(changes, 5);
}

TEST(VclControlEvents, EditChangeFollowsTextFromCodeAndTyping) {
    TForm form(nullptr);
    auto* edit = Make<TEdit>(&form, 10, 10, 120, 21);
    std::vector<std::string> seen;
    edit->OnChange = [&](TObject*) { seen.push_back(edit->Text()); };
    // The repeated "(NOTDONE)" is no change and fires nothing. "12345" from code passes the limit
    // of 4, as the comment below says.
    edit->SetText("(NOTDONE)");
    edit->SetText("(NOTDONE)");
    edit->SetMaxLength(4);
    edit->SetText("12345");  // a limit for typing only
    edit->SetText("");
    auto* line = static_cast<QLineEdit*>(edit->Widget());
    // Qt key codes for digits follow one another from Key_0, so Key_0 plus the digit gives the
    // right key. The fifth digit is refused by MaxLength and fires no change.
    for (const char* ch : {"1", "2", "3", "4", "5"}) Type(line, Qt::Key_0 + (ch[0] - '0'), ch);
    EXPECT_EQ(edit->Text(), "1234");
    EXPECT_EQ(seen, (std::vector<std::string>{"(NOTDONE)", "12345", "", "1", "12", "123", "1234"}));
}

TEST(VclControlEvents, EditReplacesTheHandlerOfAChangeFromWithinIt) {
    // An input check that corrects the text from its own OnChange.
    TForm form(nullptr);
    auto* edit = Make<TEdit>(&form, 10, 10, 120, 21);
    // The handler may call SetText on its own control. The typed 'a' is erased, and if the nested
    // change fires the handler again, it finds only digits and does nothing.
    edit->OnChange = [&](TObject*) {
        std::string t = edit->Text();
        auto bad = t.find_first_not_of("0123456789");
        if (bad != std::string::npos) edit->SetText(t.erase(bad, 1));
    };
    Type(edit->Widget(), Qt::Key_1, "1");
    Type(edit->Widget(), Qt::Key_2, "2");
    Type(edit->Widget(), Qt::Key_A, "a");
    EXPECT_EQ(edit->Text(), "12");
}

TEST(VclControlEvents, EditKeysArriveByReferenceWithShiftState) {
    TForm form(nullptr);
    auto* edit = Make<TEdit>(&form, 10, 10, 120, 21);
    std::vector<std::pair<std::uint16_t, TShiftState>> downs;
    edit->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState shift) { downs.emplace_back(key, shift); };
    edit->OnKeyPress = [](TObject*, char& key) {
        if (key == '.') key = 0;  // swallowed
    };
    Type(edit->Widget(), Qt::Key_7, "7");
    Type(edit->Widget(), Qt::Key_Period, ".");
    Type(edit->Widget(), Qt::Key_Left, "", Qt::ShiftModifier);
    // The period is gone because OnKeyPress set the key to 0, and a shifted Left types nothing.
    EXPECT_EQ(edit->Text(), "7");
    ASSERT_EQ(downs.size(), 2u);
    // Only two key downs are seen: the 7, whose key code is its character, and the shifted Left as
    // VK_LEFT with ssShift in the state.
    EXPECT_EQ(downs[0].first, '7');
    EXPECT_EQ(downs[1].first, VK_LEFT);
    EXPECT_TRUE(downs[1].second & ssShift);
}

TEST(VclControlEvents, HandlersAreClosuresToChainAndClear) {
    TForm form(nullptr);
    auto* box = Make<TCheckBox>(&form, 10, 10, 100, 17);
    std::vector<std::string> log;
    box->OnClick = [&](TObject*) { log.push_back("window"); };
    // A binder wraps the window's handler and later puts it back.
    TNotifyEvent saved = box->OnClick;
    // saved is captured by value, so the wrapper still calls the window's handler after OnClick
    // has been replaced. The log reads binder and window for the first change, window after the
    // restore, and nothing once the handler is cleared.
    box->OnClick = [&, saved](TObject* sender) {
        log.push_back("binder");
        if (saved) saved(sender);
    };
    box->SetChecked(true);
    box->OnClick = saved;
    box->SetChecked(false);
    box->OnClick = nullptr;
    box->SetChecked(true);
    EXPECT_EQ(log, (std::vector<std::string>{"binder", "window", "window"}));
}

TEST(VclControlEvents, ButtonGivesItsModalResultToTheForm) {
    TForm form(nullptr);
    auto* ok = Make<TButton>(&form, 10, 10, 75, 25);
    ok->SetModalResult(mrOk);
    int clicks = 0;
    ok->OnClick = [&](TObject*) { ++clicks; };
    // ShowModal calls the hook with the form, and the hook clicks OK as a person would. The
    // button's ModalResult ends the modal loop and becomes ShowModal's result, and OnClick still
    // runs once.
    SetModalFormHook([&](TForm*) { static_cast<QAbstractButton*>(ok->Widget())->click(); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    SetModalFormHook(nullptr);
    EXPECT_EQ(clicks, 1);
}

// A check on exit that complains and takes the focus back runs once; the
// window losing activation is no exit.
TEST(VclControlEvents, EditExitOnlyForMovesInsideTheForm) {
    DialogRecorder dialogs;
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* a = Make<TEdit>(&form, 10, 10, 100, 21);
    auto* b = Make<TEdit>(&form, 10, 40, 100, 21);
    int exits = 0;
    a->OnExit = [&](TObject*) {
        ++exits;
        if (a->Text() != "ok") {
            ShowMessage("Bad value!");
            a->SetFocus();
        }
    };
    form.Show();
    a->SetFocus();

    // Focusing an edit on another form and coming back moves the activation only, so a's OnExit
    // must not run.
    TForm other(nullptr);
    auto* c = Make<TEdit>(&other, 10, 10, 100, 21);
    other.Show();
    c->SetFocus();
    form.Show();
    Application->ProcessMessages();
    EXPECT_EQ(exits, 0);

    // Moving to b runs OnExit once. The handler shows its message and takes the focus back, and
    // that SetFocus from inside OnExit does not count as another exit.
    b->SetFocus();
    Application->ProcessMessages();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(form.ActiveControl(), a);
    EXPECT_EQ(dialogs.texts, (std::vector<std::string>{"Bad value!"}));
    Type(a->Widget(), Qt::Key_Tab, "\t");  // the same check when tabbing on
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(form.ActiveControl(), a);

    // Once the text is "ok", the exit lets the focus go on to b.
    a->SetText("ok");
    b->SetFocus();
    EXPECT_EQ(exits, 3);
    EXPECT_EQ(form.ActiveControl(), b);
}

// ---- list view ------------------------------------------------------------------------

namespace {

struct ListViewFixture : ::testing::Test {
    void SetUp() override {
        // The report list has three columns: Status with width 0, Index 60 wide, and Name sized
        // automatically. It has four rows whose Data points at values[i]. Showing the form and
        // running the event loop puts the rows into the widget before a test reads it.
        form.SetBounds(0, 0, 400, 300);
        list = Make<TListView>(&form, 0, 0, 380, 250);
        list->SetViewStyle(vsReport);
        list->SetReadOnly(true);
        list->SetRowSelect(true);
        list->SetGridLines(true);
        list->SetHideSelection(false);
        for (const char* caption : {"Status", "Index", "Name"}) list->Columns()->Add()->SetCaption(caption);
        list->Columns()->Items(0)->SetWidth(0);
        list->Columns()->Items(1)->SetWidth(60);
        list->Columns()->Items(2)->SetAutoSize(true);
        for (int i = 0; i < 4; ++i) {
            TListItem* item = list->Items()->Add();
            item->SetCaption("active");
            item->SubItems()->Add(std::to_string(i + 1));
            item->SubItems()->Add("vlan" + std::to_string(i + 1));
            item->Data = &values[i];
        }
        list->OnSelectItem = [this](TObject*, TListItem* item, bool selected) {
            events.emplace_back(item->Index(), selected);
        };
        form.Show();
        Application->ProcessMessages();
    }
    QTreeWidget* Tree() { return static_cast<QTreeWidget*>(list->Widget()); }
    // Returns viewport coordinates, which ClickAt is given together with the viewport widget.
    QPoint RowCentre(int row) { return Tree()->visualItemRect(Tree()->topLevelItem(row)).center(); }

    TForm form{nullptr};
    TListView* list = nullptr;
    int values[4] = {10, 20, 30, 40};
    std::vector<std::pair<int, bool>> events;
};

}  // namespace

TEST_F(ListViewFixture, SelectionEventsForTheRowLosingAndTheRowGaining) {
    list->Items()->Item(0)->SetSelected(true);
    list->Items()->Item(2)->SetSelected(true);
    // Only one row is selected at a time: selecting row 2 reports row 0 losing before row 2
    // gaining.
    EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {2, true}}));
    EXPECT_EQ(list->Selected(), list->Items()->Item(2));
    // Data gives back the pointer stored in SetUp: row 2 points at values[2], which is 30.
    EXPECT_EQ(*static_cast<int*>(list->Selected()->Data), 30);

    events.clear();
    TListItem* selectedAtClick = nullptr;
    list->OnClick = [&](TObject*) { selectedAtClick = list->Selected(); };
    // A user click reports the old row leaving before the new row arriving, and OnClick runs after
    // both.
    ClickAt(Tree()->viewport(), RowCentre(1));
    EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{2, false}, {1, true}}));
    EXPECT_EQ(selectedAtClick, list->Items()->Item(1));  // the click sees the new selection

    events.clear();
    ClickAt(Tree()->viewport(), QPoint(20, Tree()->viewport()->height() - 3));  // below the rows
    EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{1, false}}));
    EXPECT_EQ(selectedAtClick, nullptr);
}

TEST_F(ListViewFixture, ChangingCanRefuseAUsersSelection) {
    list->Items()->Item(0)->SetSelected(true);
    events.clear();
    list->OnChanging = [](TObject*, TListItem* item, TItemChange change, bool& allow) {
        // Only a state change of row 3 is refused; every other change is allowed.
        allow = !(change == ctState && item->Index() == 3);
    };
    ClickAt(Tree()->viewport(), RowCentre(3));
    // The refused click fires no selection event and leaves row 0 selected.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(list->Selected(), list->Items()->Item(0));
    ClickAt(Tree()->viewport(), RowCentre(2));
    EXPECT_EQ(list->Selected(), list->Items()->Item(2));
}

TEST_F(ListViewFixture, ClearingTheRowsFiresNoSelectionEvents) {
    list->Items()->Item(1)->SetSelected(true);
    events.clear();
    int changes = 0;
    list->OnChange = [&](TObject*, TListItem*, TItemChange) { ++changes; };
    // Clearing fires no OnSelectItem, not even for row 1, which was selected, and leaves Selected
    // null.
    list->Items()->Clear();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(list->Selected(), nullptr);
    // Filling a row reports each text (a row counter follows a walk).
    TListItem* item = list->Items()->Add();
    item->SetCaption("x");
    item->SubItems()->Add("y");
    // The caption and the one sub-item each fire OnChange, which makes 2.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Tree()->topLevelItem(0)->text(1).toStdString(), "y");
}

// The widget shows a row's texts after every kind of change of its cells.
TEST_F(ListViewFixture, TheCellsFollowEveryChangeOfTheSubItems) {
    struct Case {
        const char* name;
        std::function<void(TStrings*)> change;
        std::vector<std::string> shown;  // sub-item columns 1 and 2
    };
    // Each case starts from the sub-items "1" and "vlan1". A third sub-item has no column, so it
    // does not show. A column with no sub-item left shows "", and SetText splits on CRLF. Changes
    // made between BeginUpdate and EndUpdate show as the final state.
    const std::vector<Case> cases = {
        {"append", [](TStrings* s) { s->Add("extra"); }, {"1", "vlan1"}},
        {"insert in front", [](TStrings* s) { s->Insert(0, "new"); }, {"new", "1"}},
        {"replace", [](TStrings* s) { s->SetStrings(1, "vlan9"); }, {"1", "vlan9"}},
        {"delete the first", [](TStrings* s) { s->Delete(0); }, {"vlan1", ""}},
        {"clear", [](TStrings* s) { s->Clear(); }, {"", ""}},
        {"set as text", [](TStrings* s) { s->SetText("a\r\nb"); }, {"a", "b"}},
        {"in one update", [](TStrings* s) { s->BeginUpdate(); s->Delete(1); s->Insert(0, "z"); s->EndUpdate(); }, {"z", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TListItem* item = list->Items()->Item(0);
        item->SubItems()->Clear();
        item->SubItems()->Add("1");
        item->SubItems()->Add("vlan1");
        c.change(item->SubItems());
        EXPECT_EQ(Tree()->topLevelItem(0)->text(0).toStdString(), "active");
        for (int column = 1; column <= 2; ++column)
            EXPECT_EQ(Tree()->topLevelItem(0)->text(column).toStdString(), c.shown[size_t(column - 1)]);
    }
}

// Rows that stream into a shown list reach its widget in batches; whatever
// works on the rows by position, and the event loop, puts them all in.
TEST_F(ListViewFixture, RowsAddedInABurstAllReachTheWidgetInOrder) {
    auto addRows = [this](int count, const std::string& prefix) {
        for (int i = 0; i < count; ++i) {
            TListItem* item = list->Items()->Add();
            item->SetCaption(prefix + std::to_string(i));
            item->SubItems()->Add(std::to_string(i));
        }
    };
    addRows(50, "a");
    EXPECT_LT(Tree()->topLevelItemCount(), 54);  // held back: no event loop ran
    // Item(53) is the last of 4 + 50 rows. Selecting it by position must bring every held-back row
    // into the widget, so the count is then 54.
    TListItem* last = list->Items()->Item(53);
    last->SetSelected(true);
    EXPECT_EQ(list->Selected(), last);
    ASSERT_EQ(Tree()->topLevelItemCount(), 54);
    EXPECT_EQ(Tree()->topLevelItem(53)->text(0).toStdString(), "a49");
    EXPECT_EQ(Tree()->topLevelItem(53)->text(1).toStdString(), "49");

    addRows(20, "b");
    // Delete(1) removes the second fixture row, so widget row 1 is the old third one with sub-item
    // "3", and the count is 54 + 20 - 1 = 73.
    list->Items()->Delete(1);  // by position: the rows still out go in first
    ASSERT_EQ(Tree()->topLevelItemCount(), 73);
    EXPECT_EQ(Tree()->topLevelItem(1)->text(1).toStdString(), "3");
    EXPECT_EQ(Tree()->topLevelItem(72)->text(0).toStdString(), "b19");

    addRows(20, "c");
    // Waits up to 2 seconds in 10 ms steps for the event loop alone to bring in the last 20 rows:
    // 73 + 20 = 93.
    for (int waited = 0; waited < 2000 && Tree()->topLevelItemCount() < 93; waited += 10) {
        Application->ProcessMessages();
        usleep(10000);
    }
    ASSERT_EQ(Tree()->topLevelItemCount(), 93);
    for (int row = 0; row < 93; ++row)
        EXPECT_EQ(Tree()->topLevelItem(row)->text(0).toStdString(), list->Items()->Item(row)->Caption()) << row;
}

TEST_F(ListViewFixture, ItemAtAPointOfTheControl) {
    // GetItemAt takes control coordinates, so the row's viewport centre is mapped to the tree to
    // allow for the header above it.
    QPoint centre = Tree()->viewport()->mapTo(Tree(), RowCentre(2));
    EXPECT_EQ(list->GetItemAt(centre.x(), centre.y()), list->Items()->Item(2));
    // The point (5, 2) lies in the header, where there is no row.
    EXPECT_EQ(list->GetItemAt(5, 2), nullptr);  // the header
    TPoint moved{-1, -1};
    list->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { moved = Point(x, y); };
    QPoint inViewport = RowCentre(1);
    // The x and y that OnMouseMove passes go straight into GetItemAt and find row 1, so both use
    // the same coordinates.
    QMouseEvent move(QEvent::MouseMove, inViewport, Tree()->viewport()->mapToGlobal(inViewport), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Tree()->viewport(), &move);
    EXPECT_EQ(list->GetItemAt(moved.X, moved.Y), list->Items()->Item(1));
}

TEST_F(ListViewFixture, ColumnsOfWidthZeroAndAutoSize) {
    QHeaderView* header = Tree()->header();
    EXPECT_EQ(header->sectionSize(0), 0);
    EXPECT_EQ(header->sectionSize(1), 60);
    // The Name column takes what is left: 380, less the frame on both sides, less the 60 of Index,
    // and less the 0 of Status.
    int frame = 2 * Tree()->frameWidth();
    EXPECT_EQ(list->Columns()->Items(2)->Width(), 380 - frame - 60);
    // ColumnHeaderWidth fits the caption "Index", which is narrower than 60 but more than 0.
    list->Columns()->Items(1)->SetWidth(ColumnHeaderWidth);
    EXPECT_GT(list->Columns()->Items(1)->Width(), 0);
    EXPECT_LT(list->Columns()->Items(1)->Width(), 60);
    // An index past the count throws EListError, both for columns and for rows.
    EXPECT_THROW(list->Columns()->Items(3), EListError);
    EXPECT_THROW(list->Items()->Item(4), EListError);
}

// A column the window gives no width, or only ColumnHeaderWidth, shows its
// caption and its first rows whole, also rows that come in later; a width
// the window or the user gives stays.
TEST_F(ListViewFixture, ColumnsGivenNoWidthFitTheirCaptionAndFirstRows) {
    // Two font metrics, because the cells and the header may use different fonts.
    const QFontMetrics cells(Tree()->font()), header(Tree()->header()->font());
    TListColumn* address = list->Columns()->Add();
    address->SetCaption("Address");
    TListColumn* mask = list->Columns()->Add();
    mask->SetCaption("Mask");
    mask->SetWidth(ColumnHeaderWidth);
    const int fixedWidth = list->Columns()->Items(1)->Width();
    EXPECT_GE(address->Width(), header.horizontalAdvance("Address"));
    const struct {
        const char* address;
        const char* mask;
    } rows[] = {{"10.0.0.1", "255.0.0.0"}, {"192.168.100.254", "255.255.255.252"}};
    for (const auto& row : rows) {
        TListItem* item = list->Items()->Add();
        item->SetCaption("active");
        item->SubItems()->Add("9");
        item->SubItems()->Add("vlan9");
        item->SubItems()->Add(row.address);
        item->SubItems()->Add(row.mask);
    }
    Application->ProcessMessages();
    // Sections 3 and 4 are the Address and Mask columns, after Status, Index and Name.
    const int fourth = 3, fifth = 4;
    EXPECT_GE(Tree()->header()->sectionSize(fourth), cells.horizontalAdvance("192.168.100.254"));
    EXPECT_GE(Tree()->header()->sectionSize(fifth), cells.horizontalAdvance("255.255.255.252"));
    // Index keeps the width given in SetUp although new rows arrived.
    EXPECT_EQ(list->Columns()->Items(1)->Width(), fixedWidth);
    Tree()->header()->resizeSection(fourth, 40);  // the user's width
    // Row 4 is the first added row, and its sub-item 2 is its address. A longer address does not
    // widen a column the user has sized.
    list->Items()->Item(4)->SubItems()->SetStrings(2, "172.16.200.200");
    EXPECT_EQ(address->Width(), 40);
}

TEST_F(ListViewFixture, AMaskedColumnShowsMaskCharactersButKeepsItsTexts) {
    int changes = 0;
    list->OnChange = [&](TObject*, TListItem*, TItemChange) { ++changes; };
    list->Columns()->Items(2)->SetPasswordChar('*');
    // The mask shows one mask character for each character of the text: "vlan1" gives five,
    // "secret99" eight. SubItems keep the real text.
    EXPECT_EQ(Tree()->topLevelItem(0)->text(2).toStdString(), "*****");
    EXPECT_EQ(list->Items()->Item(0)->SubItems()->Strings(1), "vlan1");
    list->Items()->Item(1)->SubItems()->SetStrings(1, "secret99");
    EXPECT_EQ(Tree()->topLevelItem(1)->text(2).toStdString(), "********");
    EXPECT_EQ(Tree()->topLevelItem(1)->text(1).toStdString(), "2");
    list->Columns()->Items(2)->SetPasswordChar(0);
    EXPECT_EQ(Tree()->topLevelItem(1)->text(2).toStdString(), "secret99");
    EXPECT_EQ(changes, 1);  // the text change only, not the masking
}

TEST_F(ListViewFixture, CheckboxesFromCodeAndFromTheUser) {
    list->SetCheckboxes(true);
    std::vector<std::pair<int, TItemChange>> changes;
    list->OnChange = [&](TObject*, TListItem* item, TItemChange change) { changes.emplace_back(item->Index(), change); };
    list->Items()->Item(1)->SetChecked(true);
    EXPECT_EQ(Tree()->topLevelItem(1)->checkState(0), Qt::Checked);
    // Setting the check state on the widget stands for the user's click. Both it and SetChecked
    // from code report ctState.
    Tree()->topLevelItem(3)->setCheckState(0, Qt::Checked);  // as a click on the box does
    EXPECT_TRUE(list->Items()->Item(3)->Checked());
    EXPECT_EQ(changes, (std::vector<std::pair<int, TItemChange>>{{1, ctState}, {3, ctState}}));
}

// ---- status bar, page control, progress bar ------------------------------------------------------

TEST(VclStatusBar, PanelsSideBySideTheLastToTheRightEdge) {
    struct Case {
        std::vector<int> widths;
        std::vector<std::pair<int, int>> spans;
    };
    // The last panel always reaches the right edge at 300, whatever width it was given. Two panels
    // of 200 give the second 200 to 300.
    const Case cases[] = {
        {{50}, {{0, 300}}},
        {{50, 80, 40}, {{0, 50}, {50, 130}, {130, 300}}},
        {{200, 200}, {{0, 200}, {200, 300}}},
    };
    for (const Case& c : cases) {
        TForm form(nullptr);
        form.SetClientWidth(300);
        auto* bar = new TStatusBar(&form);
        bar->SetParent(&form);
        for (int w : c.widths) bar->Panels()->Add()->SetWidth(w);
        // The bar spans the form's client width, 300, with no alignment set here.
        EXPECT_EQ(bar->Width(), 300);
        for (size_t i = 0; i < c.spans.size(); ++i) {
            TRect r = bar->PanelRect(int(i));
            EXPECT_EQ(std::make_pair(r.Left, r.Right), c.spans[i]) << "panel " << i;
        }
        // With panels, the bar shows them and not the simple text.
        EXPECT_FALSE(bar->ShowsSimpleText());
    }
}

TEST(VclStatusBar, PanelIsAPersistentAndABarWithoutPanelsShowsSimpleText) {
    TForm form(nullptr);
    auto* bar = new TStatusBar(&form);
    bar->SetParent(&form);
    // A bar with no panels shows its simple text.
    EXPECT_TRUE(bar->ShowsSimpleText());
    bar->SetSimpleText("Ok!");
    TStatusPanel* panel = bar->Panels()->Add();
    TPersistent* target = panel;
    // InheritsFrom checks the object's own type through a TPersistent pointer: a panel is a
    // TStatusPanel but not a TControl, and a bar is not a panel.
    EXPECT_TRUE(target->InheritsFrom<TStatusPanel>());
    EXPECT_FALSE(target->InheritsFrom<TControl>());
    EXPECT_FALSE(static_cast<TPersistent*>(bar)->InheritsFrom<TStatusPanel>());
    panel->SetText("Request: Led Status");
    EXPECT_EQ(bar->Panels()->Items(0)->Text(), "Request: Led Status");
    EXPECT_THROW(bar->Panels()->Items(1), EListError);
}

TEST(VclPageControl, TabsActivePageAndUserChanges) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    auto* pages = Make<TPageControl>(&form, 0, 0, 380, 250);
    std::vector<TTabSheet*> sheets;
    for (const char* caption : {"Unit1", "Unit2", "Unit3"}) {
        auto* sheet = new TTabSheet(&form);
        sheet->SetPageControl(pages);
        sheet->SetCaption(caption);
        sheets.push_back(sheet);
    }
    auto* tabs = pages->Widget()->findChild<QTabBar*>();
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_EQ(tabs->count(), 3);

    // Hiding a tab takes it out of the tab bar, so Unit3 moves to tab 1 and its TabIndex follows.
    sheets[1]->SetTabVisible(false);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1).toStdString(), "Unit3");
    EXPECT_EQ(sheets[2]->TabIndex(), 1);
    // Changing the page from code fires no OnChange; it shows sheet 2 and hides sheet 0.
    pages->SetActivePage(sheets[2]);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(sheets[2]->Visible());
    EXPECT_FALSE(sheets[0]->Visible());
    // A change of tab on the bar is the user's choice and fires OnChange once.
    tabs->setCurrentIndex(0);  // the user's choice
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_EQ(changes, 1);

    // Every tab hidden: a page made visible still shows, without a tab.
    for (TTabSheet* s : sheets) s->SetTabVisible(false);
    // With every tab hidden there is no active page.
    EXPECT_EQ(pages->ActivePage(), nullptr);
    sheets[0]->SetVisible(true);
    EXPECT_TRUE(sheets[0]->Visible());
    TRect d = pages->DisplayRect();
    // A sheet made visible without a tab still fills the display area.
    EXPECT_EQ(sheets[0]->BoundsRect(), d);
}

TEST(VclProgressBar, PositionStaysInRangeAndStepItStartsAgain) {
    TForm form(nullptr);
    auto* bar = Make<TProgressBar>(&form, 0, 0, 300, 16);
    bar->SetMax(50);
    bar->SetStep(20);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        bar->StepIt();
        seen.push_back(bar->Position());
    }
    // 20, 40, and then 60 would pass the Max of 50, so the position goes back to 0 before the next
    // step gives 20.
    EXPECT_EQ(seen, (std::vector<int>{20, 40, 0, 20}));
    bar->SetPosition(500);
    // A position above Max is clamped to 50.
    EXPECT_EQ(bar->Position(), 50);
}

// ---- panels, labels, buttons, pictures ----------------------------------------------------------------

TEST(VclPanel, BevelsNarrowTheAreaOfAlignedChildren) {
    TForm form(nullptr);
    auto* panel = Make<TPanel>(&form, 0, 0, 100, 50);
    panel->SetBevelInner(bvLowered);
    auto* inner = new TPanel(&form);
    inner->SetParent(panel);
    inner->SetAlign(alClient);
    // With the bevels as set, the child aligned to the client is inset 2 pixels on each side of
    // the 100x50 panel. With both bevels none, it takes the whole panel.
    EXPECT_EQ(inner->BoundsRect(), Rect(2, 2, 98, 48));
    panel->SetBevelOuter(bvNone);
    panel->SetBevelInner(bvNone);
    EXPECT_EQ(inner->BoundsRect(), Rect(0, 0, 100, 50));
}

TEST(VclLabel, AutoSizeFollowsTheTextAndKeepsTheRightEdgeWhenRightJustified) {
    TForm form(nullptr);
    auto* label = Make<TLabel>(&form, 10, 10, 10, 10);
    label->SetCaption("Samples");
    // Auto-sizing makes the label far wider than the 10 it was given.
    int shortWidth = label->Width();
    EXPECT_GT(shortWidth, 20);
    label->SetCaption("Samples and more");
    EXPECT_GT(label->Width(), shortWidth);
    label->SetAlignment(taRightJustify);
    // Right-justified, shrinking the text to "S" keeps the right edge where it was.
    int right = label->Left() + label->Width();
    label->SetCaption("S");
    EXPECT_EQ(label->Left() + label->Width(), right);
    // Without AutoSize, a longer caption changes neither the width nor the edge.
    label->SetAutoSize(false);
    label->SetCaption("Samples and more");
    EXPECT_EQ(label->Left() + label->Width(), right);
}

// A count box and its like, in any face and size: sized to its text, a
// static text shows that text whole inside its border. The same text in a
// roomy borderless label gives the ink it must show.
TEST(VclStaticText, AnAutomaticallySizedTextShowsWhollyInsideItsBorder) {
    struct Face {
        const char* name;
        int points;
    };
    // Three faces and sizes, each with a short number, a two-digit number and a word, under all
    // three border styles.
    const Face faces[] = {{"MS Sans Serif", 8}, {"Arial", 10}, {"Tahoma", 16}};
    for (TStaticBorderStyle border : {sbsNone, sbsSingle, sbsSunken}) {
        for (const Face& face : faces) {
            for (const char* text : {"2", "16", "Samples"}) {
                SCOPED_TRACE(std::string(face.name) + " " + std::to_string(face.points) + " \"" + text +
                             "\", border " + std::to_string(int(border)));
                TForm form(nullptr);
                form.SetBounds(0, 0, 300, 160);
                form.Font()->SetName(face.name);
                form.Font()->SetSize(face.points);
                // The 1x1 bounds only give a start; the test relies on the static text sizing
                // itself to its caption.
                auto* count = Make<TStaticText>(&form, 20, 20, 1, 1);
                count->SetBorderStyle(border);
                count->SetCaption(text);
                auto* reference = Make<TLabel>(&form, 20, 80, 260, 60);
                reference->SetAutoSize(false);
                reference->SetCaption(text);
                form.Show();
                Application->ProcessMessages();
                const QImage image = form.Widget()->grab().toImage();
                // Half the difference between the outer and the client width is the border on one
                // side, and it is taken off all four sides.
                const int side = (count->Width() - count->ClientWidth()) / 2;
                const QRect inside = QRect(count->Left(), count->Top(), count->Width(), count->Height())
                                         .adjusted(side, side, -side, -side);
                // InkBox counts pixels darker than 80. An ink box the same size as the one in the
                // roomy label means no part of the text is cut off by the border.
                const QRect shown = InkBox(image, inside);
                const QRect whole = InkBox(image, QRect(20, 80, 260, 60));
                // The reference label must show ink, or comparing the two boxes would prove
                // nothing.
                ASSERT_FALSE(whole.isEmpty());
                EXPECT_EQ(shown.size(), whole.size()) << count->Width() << "x" << count->Height();
            }
        }
    }
}

TEST(VclMemo, LinesAreTheTextLineByLine) {
    TForm form(nullptr);
    auto* memo = Make<TMemo>(&form, 0, 0, 200, 100);
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(memo->Lines()->Count(), 0);
    memo->Lines()->Add("Request: Get");
    memo->Lines()->Add("Ok!");
    memo->Lines()->Insert(0, "first");
    memo->Lines()->Delete(1);
    EXPECT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(memo->Lines()->Strings(1), "Ok!");
    // Text joins the lines with CRLF and adds none after the last.
    EXPECT_EQ(memo->Text(), "first\r\nOk!");
    EXPECT_THROW(memo->Lines()->Strings(2), EListError);
    // SetText splits on CRLF and on a lone LF alike, giving three lines.
    memo->SetText("a\r\nb\nc");
    EXPECT_EQ(memo->Lines()->Count(), 3);
    // At least one change for each edit through Lines, which makes four, plus one for SetText;
    // only a lower bound is checked.
    EXPECT_GE(changes, 5);
}

TEST(VclScrollBox, ScrolledAreaCoversTheChildrenOnlyWithAutoScroll) {
    TForm form(nullptr);
    auto* box = Make<TScrollBox>(&form, 0, 0, 204, 104);  // 200 x 100 inside its border
    box->SetAutoScroll(false);
    // The panel reaches 800 wide and from 90 to 180 down, far past the 200x100 inside the box.
    auto* panel = Make<TPanel>(box, 0, 90, 800, 90);
    // The panel's parent widget is the area that scrolls, and its size shows the scroll range.
    QWidget* area = panel->Widget()->parentWidget();
    EXPECT_EQ(box->ClientWidth(), 200);
    // Without AutoScroll the area is only the visible 200x100, whatever the children need.
    EXPECT_EQ(area->size(), QSize(200, 100));
    box->SetAutoScroll(true);
    // With AutoScroll the area grows to cover the children: 800 wide and 90 + 90 = 180 high.
    EXPECT_EQ(area->height(), 180);
    EXPECT_EQ(area->width(), 800);
    panel->SetBounds(0, 0, 800, 60);  // only a horizontal bar is needed now
    box->UpdateScrollRange();
    // UpdateScrollRange is called after moving the panel. At 60 high it fits, but 800 wide still
    // needs a horizontal bar, whose thickness comes off the visible 100.
    EXPECT_EQ(area->height(), 100 - box->Widget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

TEST(VclSplitter, DraggingResizesTheControlItTouches) {
    TForm form(nullptr);
    form.SetClientWidth(400);
    form.SetClientHeight(200);
    // The order counts: the column is aligned right first, then the splitter to its left, then the
    // client fills the rest, so the splitter touches the column.
    auto* column = Aligned<TPanel>(&form, alRight, 116);
    auto* splitter = Aligned<TSplitter>(&form, alRight);
    auto* client = Aligned<TPanel>(&form, alClient);
    EXPECT_EQ(splitter->FindControl(), column);
    // 400 - 116 - 3 puts the splitter left of the column, with the splitter 3 wide.
    EXPECT_EQ(splitter->Left(), 400 - 116 - 3);
    splitter->MoveBy(-20);  // to the left: the column grows
    EXPECT_EQ(column->Width(), 136);
    EXPECT_EQ(client->Width(), 400 - 136 - 3);
    // Moving far to the right shrinks the column only down to MinSize.
    splitter->MoveBy(500);
    EXPECT_EQ(column->Width(), splitter->MinSize());
}

TEST(VclSpeedButton, GroupKeepsOneDownAndAllowAllUpLetsItGoUp) {
    TForm form(nullptr);
    std::vector<TSpeedButton*> buttons;
    int clicks = 0;
    for (int i = 0; i < 3; ++i) {
        auto* b = Make<TSpeedButton>(&form, 10 + 30 * i, 10, 25, 23);
        b->SetGroupIndex(1);
        // All three share group 1, and only the third does not allow all buttons up.
        b->SetAllowAllUp(i != 2);
        b->OnClick = [&](TObject*) { ++clicks; };
        buttons.push_back(b);
    }
    auto click = [&](int i) { static_cast<QAbstractButton*>(buttons[size_t(i)]->Widget())->click(); };
    click(0);
    click(1);
    EXPECT_FALSE(buttons[0]->Down());
    EXPECT_TRUE(buttons[1]->Down());
    click(1);  // AllowAllUp: up again
    EXPECT_FALSE(buttons[1]->Down());
    click(2);
    click(2);  // no AllowAllUp: stays down
    EXPECT_TRUE(buttons[2]->Down());
    // Five user clicks, each counted, including the last, which changes nothing.
    EXPECT_EQ(clicks, 5);
    buttons[0]->SetDown(true);  // from code: no click, the others go up
    EXPECT_FALSE(buttons[2]->Down());
    EXPECT_TRUE(static_cast<QToolButton*>(buttons[0]->Widget())->isChecked());
    EXPECT_EQ(clicks, 5);
}

TEST(VclShape, PaintsItsBrushColour) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 100, 100);
    auto* led = Make<TShape>(&form, 10, 10, 6, 6);
    auto* dot = Make<TShape>(&form, 30, 10, 20, 20);
    dot->SetShape(stCircle);
    for (TShape* s : {led, dot}) {
        s->Brush()->SetColor(0x00FF00);
        s->Pen()->SetColor(0x00FF00);
    }
    form.Show();
    // The led's colours change after Show, and the grab must show the new ones at its corners (0,
    // 0) and (5, 5) of its 6x6.
    led->Brush()->SetColor(0x0000FF);
    led->Pen()->SetColor(0x0000FF);
    QImage image = form.Widget()->grab().toImage();
    QPoint origin = led->Widget()->mapTo(form.Widget(), QPoint(0, 0));
    EXPECT_EQ(FromQColor(image.pixelColor(origin + QPoint(0, 0))), TColor(0x0000FF));
    EXPECT_EQ(FromQColor(image.pixelColor(origin + QPoint(5, 5))), TColor(0x0000FF));
    QPoint dotOrigin = dot->Widget()->mapTo(form.Widget(), QPoint(0, 0));
    // The circle's centre is filled, while its corner (0, 0) lies outside the circle and must
    // differ from the fill.
    EXPECT_EQ(FromQColor(image.pixelColor(dotOrigin + QPoint(10, 10))), TColor(0x00FF00));
    EXPECT_NE(FromQColor(image.pixelColor(dotOrigin + QPoint(0, 0))), TColor(0x00FF00));
}

// A filled rectangle covers every pixel of its control (nothing beneath it
// is painted when it changes, so a pixel it missed would show stale or
// empty); a circle and an unfilled rectangle let their parent show through.
TEST(VclShape, AFilledRectangleCoversItsControlAndOthersShowTheirParent) {
    struct Case {
        TShapeType shape;
        TBrushStyle brush;
        TPenStyle pen;
        int penWidth;
        int width, height;
    };
    // Sizes and pens include thin and wide pens, a pen wider than its 5x5 shape, a 1-pixel-wide
    // shape, a clear pen and a cross brush, plus the two shapes that leave the parent showing.
    const Case cases[] = {
        {stRectangle, bsSolid, psSolid, 1, 6, 6},  {stRectangle, bsSolid, psSolid, 1, 7, 3},
        {stRectangle, bsSolid, psSolid, 2, 9, 5},  {stRectangle, bsSolid, psSolid, 3, 12, 8},
        {stRectangle, bsSolid, psClear, 1, 5, 4},  {stRectangle, bsCross, psSolid, 1, 8, 8},
        {stRectangle, bsSolid, psSolid, 6, 5, 5},  {stRectangle, bsSolid, psSolid, 1, 1, 9},
        {stCircle, bsSolid, psSolid, 1, 20, 20},   {stRectangle, bsClear, psSolid, 1, 10, 10},
    };
    const TColor parentColour = TColor(0xFF00FF), before = TColor(0x0000FF), after = TColor(0x00FF00);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.shape)) + " brush " + std::to_string(int(c.brush)) + " pen width " +
                     std::to_string(c.penWidth) + ", " + std::to_string(c.width) + "x" + std::to_string(c.height));
        TForm form(nullptr);
        form.SetBounds(0, 0, 80, 60);
        auto* host = Make<TPanel>(&form, 0, 0, 80, 60);
        host->SetBevelOuter(bvNone);
        host->SetColor(parentColour);
        auto* shape = Make<TShape>(host, 10, 10, c.width, c.height);
        shape->SetShape(c.shape);
        shape->Brush()->SetColor(before);
        shape->Brush()->SetStyle(c.brush);
        shape->Pen()->SetStyle(c.pen);
        shape->Pen()->SetWidth(c.penWidth);
        shape->Pen()->SetColor(before);
        form.Show();
        Application->ProcessMessages();
        if (c.brush != bsClear) shape->Brush()->SetColor(after);  // a colour would fill a clear brush
        shape->Pen()->SetColor(after);
        // The colours change only after the first paint, so a pixel the repaint missed would keep
        // the old colour or be empty.
        Application->ProcessMessages();
        const QImage image = form.Widget()->grab().toImage();
        const QPoint origin = shape->Widget()->mapTo(form.Widget(), QPoint(0, 0));
        auto at = [&](int x, int y) { return image.pixelColor(origin + QPoint(x, y)); };
        if (c.shape == stRectangle && c.brush != bsClear) {
            int wrong = 0;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    if (at(x, y).alpha() != 255 || FromQColor(at(x, y)) != after) ++wrong;
            EXPECT_EQ(wrong, 0) << "pixels of the rectangle not in its new colour";
        } else {
            // The circle's corner lies outside the circle, and the clear rectangle's centre lies
            // inside its outline but unfilled; each must show the parent's colour, fully opaque.
            const QColor corner = c.shape == stCircle ? at(0, 0) : at(c.width / 2, c.height / 2);
            EXPECT_EQ(corner.alpha(), 255);
            EXPECT_EQ(FromQColor(corner), parentColour) << "the parent shows where the shape paints nothing";
        }
    }
}

TEST(VclImage, PicturesOfEveryFormatAndStretch) {
    TBitmap source;
    source.SetSize(40, 20);
    source.Canvas()->Brush()->SetColor(clRed);
    source.Canvas()->FillRect(Rect(0, 0, 40, 20));
    TForm form(nullptr);
    auto* image = Make<TImage>(&form, 0, 0, 80, 60);
    for (const char* ext : {"bmp", "png", "jpg"}) {
        std::string file = kvxtest::tempDir() + "/front." + ext;
        // Each format is saved and loaded back into the same picture and must keep the 40x20 size.
        source.SaveToFile(file);
        image->Picture()->LoadFromFile(file);
        EXPECT_EQ(image->Picture()->Width(), 40) << ext;
        EXPECT_EQ(image->Picture()->Height(), 20) << ext;
    }
    // Without Stretch, the picture is drawn at its own size at the top left. With Stretch, it
    // fills the 80x60 control.
    EXPECT_EQ(image->DestRect(), Rect(0, 0, 40, 20));
    image->SetStretch(true);
    EXPECT_EQ(image->DestRect(), Rect(0, 0, 80, 60));
    // A file that does not exist throws EConvertError.
    EXPECT_THROW(image->Picture()->LoadFromFile(kvxtest::tempDir() + "/missing.png"), EConvertError);
}

TEST(VclImageList, ImagesDrawnIntoAnImagesBitmapGiveItTheirSize) {
    TBitmap strip;
    strip.SetSize(32, 16);
    strip.Canvas()->Brush()->SetColor(clBlue);
    strip.Canvas()->FillRect(Rect(16, 0, 32, 16));
    TImageList icons(nullptr);
    // Add returns the index of the first image it made. The 32x16 strip becomes two 16x16 images,
    // so Count is 2.
    EXPECT_EQ(icons.Add(&strip), 0);
    EXPECT_EQ(icons.Count(), 2);
    TForm form(nullptr);
    auto* icon = Make<TImage>(&form, 1, 1, 24, 24);
    icon->SetStretch(true);
    // GetBitmap gives the picture's bitmap the image's 16-pixel size and its content, here the
    // filled right half of the strip.
    icons.GetBitmap(1, icon->Picture()->Bitmap());
    EXPECT_EQ(icon->Picture()->Width(), 16);
    EXPECT_EQ(icon->Picture()->Bitmap()->Canvas()->Pixel(8, 8), clBlue);
    // Index 2 is past the two images and throws EListError.
    EXPECT_THROW(icons.GetBitmap(2, icon->Picture()->Bitmap()), EListError);
}

// ---- the sample form ---------------------------------------------------------------------------------------

// Every control kind on one form, written where a person can look at it.
TEST(VclSample, EveryControlDrawsWithItsText) {
    TForm form(nullptr);
    form.SetCaption("Sample");
    form.SetClientWidth(640);
    form.SetClientHeight(420);

    // Aligned controls take their places in the order made: the status bar at the bottom, then the
    // column and the splitter at the right, then the pages fill the rest.
    auto* status = Aligned<TStatusBar>(&form, alBottom);
    status->Panels()->Add()->SetWidth(120);
    status->Panels()->Items(0)->SetText("Ok!");
    status->Panels()->Add()->SetText("Request: Led Status");

    auto* column = Aligned<TPanel>(&form, alRight, 116);
    Aligned<TSplitter>(&form, alRight);
    auto* samples = Make<TLabel>(column, 10, 10, 96, 13);
    samples->SetCaption("Samples");
    auto* count = Make<TStaticText>(column, 10, 28, 96, 17);
    count->SetAutoSize(false);
    count->SetBorderStyle(sbsSunken);
    count->SetAlignment(taCenter);
    count->SetCaption("42");
    auto* refresh = Make<TBitBtn>(column, 10, 52, 96, 25);
    refresh->SetCaption("Refresh");
    TBitmap glyph;
    glyph.SetSize(16, 16);
    glyph.Canvas()->Brush()->SetColor(clLime);
    glyph.Canvas()->FillRect(Rect(2, 2, 14, 14));
    refresh->Glyph()->Assign(&glyph);
    auto* close = Make<TButton>(column, 10, 82, 96, 25);
    close->SetCaption("Close");
    auto* bar = Make<TProgressBar>(column, 10, 115, 96, 16);
    bar->SetPosition(60);

    auto* pages = Aligned<TPageControl>(&form, alClient);
    auto* editor = new TTabSheet(&form);
    editor->SetPageControl(pages);
    editor->SetCaption("Editor");
    auto* table = new TTabSheet(&form);
    table->SetPageControl(pages);
    table->SetCaption("Table");

    auto* box = Aligned<TScrollBox>(editor, alClient);
    auto* check = Make<TCheckBox>(box, 20, 20, 20, 17);
    check->SetChecked(true);
    auto* name = Make<TLabel>(box, 45, 22, 60, 13);
    name->SetCaption("IP Address");
    auto* edit = Make<TEdit>(box, 130, 18, 121, 21);
    edit->SetText("192.168.0.1");
    auto* combo = Make<TComboBox>(box, 130, 45, 121, 21);
    combo->SetStyle(csDropDownList);
    combo->Items()->SetCommaText("enabled,disabled");
    combo->SetItemIndex(0);
    auto* password = Make<TEdit>(box, 130, 72, 121, 21);
    password->SetPasswordChar('*');
    password->SetText("secret");
    auto* group = Make<TRadioGroup>(box, 270, 15, 150, 70);
    group->SetCaption("Version");
    group->SetColumns(2);
    group->Items()->SetCommaText("v1,v2c,v3");
    group->SetItemIndex(2);
    auto* frame = Make<TGroupBox>(box, 20, 100, 230, 80);
    frame->SetCaption("Ports");
    auto* radio = Make<TRadioButton>(frame, 10, 20, 80, 17);
    radio->SetCaption("Copper");
    radio->SetChecked(true);
    auto* fiber = Make<TRadioButton>(frame, 10, 45, 80, 17);
    fiber->SetCaption("Fiber");
    auto* port = Make<TSpeedButton>(frame, 110, 20, 25, 23);
    port->SetCaption("21");
    port->SetGroupIndex(1);
    port->SetDown(true);
    auto* memo = Make<TMemo>(box, 270, 100, 180, 80);
    memo->Lines()->Add("Status memo");
    memo->Lines()->Add("second line");
    auto* leds = Make<TPanel>(box, 20, 195, 150, 30);
    leds->SetCaption("LEDs");
    leds->SetAlignment(taRightJustify);
    for (int i = 0; i < 5; ++i) {
        auto* led = Make<TShape>(leds, 4 + 10 * i, 12, 6, 6);
        led->Brush()->SetColor(i % 2 ? 0x00FF00 : 0x4080FF);
        led->Pen()->SetColor(led->Brush()->Color());
    }
    auto* picture = Make<TImage>(box, 190, 195, 60, 30);
    picture->SetStretch(true);
    picture->Picture()->Bitmap()->SetSize(30, 15);
    picture->Canvas()->Brush()->SetColor(clNavy);
    picture->Canvas()->FillRect(Rect(0, 0, 30, 15));
    picture->Canvas()->Brush()->SetColor(clYellow);
    picture->Canvas()->Ellipse(5, 2, 25, 13);

    auto* list = Aligned<TListView>(table, alClient);
    list->SetViewStyle(vsReport);
    list->SetGridLines(true);
    list->SetRowSelect(true);
    list->SetHideSelection(false);
    list->SetCheckboxes(true);
    for (const char* caption : {"Port", "Link", "Speed"}) list->Columns()->Add()->SetCaption(caption);
    // ColumnHeaderWidth sizes the columns to their captions, as there are no rows yet.
    for (int i = 0; i < 3; ++i) list->Columns()->Items(i)->SetWidth(ColumnHeaderWidth);

    form.Show();
    Application->ProcessMessages();
    // The first grab shows the Editor page, the first sheet, before the table has rows.
    QImage editorShot = form.Widget()->grab().toImage();
    for (int i = 0; i < 5; ++i) {
        TListItem* item = list->Items()->Add();
        item->SetCaption(std::to_string(i + 1));
        item->SubItems()->Add(i % 2 ? "link-fail" : "link-pass");
        item->SubItems()->Add("1000M");
    }
    list->Items()->Item(1)->SetSelected(true);
    list->Items()->Item(2)->SetChecked(true);
    // Column 1 is given ColumnTextWidth only once its rows hold text.
    list->Columns()->Items(1)->SetWidth(ColumnTextWidth);
    pages->SetActivePage(table);
    Application->ProcessMessages();
    QImage tableShot = form.Widget()->grab().toImage();

    // Both pages side by side in one picture.
    QImage sample(editorShot.width() * 2 + 10, editorShot.height(), QImage::Format_RGB32);
    sample.fill(Qt::darkGray);
    {
        QPainter p(&sample);
        p.drawImage(0, 0, editorShot);
        p.drawImage(editorShot.width() + 10, 0, tableShot);
    }
    const char* buildDir = std::getenv("KVX_BUILD_DIR");
    // The picture goes under KVX_BUILD_DIR, which the shared main sets unless the caller set it,
    // or else under the folder the program started from.
    std::string dir = std::string(buildDir ? buildDir : kvxtest::originalDir().c_str()) + "/screenshots";
    QDir().mkpath(QString::fromStdString(dir));
    // The write must succeed, so that a missing or unwritable folder fails the test.
    ASSERT_TRUE(sample.save(QString::fromStdString(dir + "/vcl-sample.png")));
    EXPECT_FALSE(editorShot.isNull());
    EXPECT_EQ(count->Text(), "42");
}
