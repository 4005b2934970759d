/*
 * Exercises QvEditConstraint, which attaches a format-driven input filter and exit check to edit
 * controls, and the QvNumList number-list parser. A fixture builds a form with two edits and
 * replaces the modal dialog with a recorder, so each rejection message is captured in order and
 * answered with OK. Typing is simulated by SetText, which runs the change handler, and leaving by
 * DoExit, which runs the check. Tests cover format parsing, typing filters, auto-advance, exit
 * validation with restore of the last accepted text, and the chaining and return of the edit's own
 * handlers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "snmp/Validators.h"
#include "snmp/MessageTables.h"
#include "snmp/QvEditConstraint.h"
#include "snmp/QvNumList.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

// A window that counts the focus moves posted to it.
class CountingForm : public TForm {
public:
    using TForm::TForm;
    // Swallows WM_NEXTDLGCTL instead of passing it on, so a requested focus move is only counted
    // and never changes the focused control.
    void Dispatch(TMessage& message) override {
        if (message.Msg == WM_NEXTDLGCTL) ++focusMoves;
        else TForm::Dispatch(message);
    }
    int focusMoves = 0;
};

class EditFormat : public ::testing::Test {
protected:
    // The edits are owned by the form and die with it. The dialog answerer returns the previous
    // one so TearDown can put it back.
    void SetUp() override {
        form = new CountingForm(nullptr);
        edit = new TEdit(form);
        edit->SetParent(form);
        next = new TEdit(form);
        next->SetParent(form);
        constraint = std::make_unique<QvEditConstraint>(form, true);
        previous = SetDialogAnswerer([this](const TDialogRecord& r) {
            messages.push_back(r.Text);
            return mrOk;
        });
    }
    // The constraint is freed before the form so it never holds pointers to edits that are already
    // deleted.
    void TearDown() override {
        SetDialogAnswerer(previous);
        constraint.reset();
        delete form;
    }
    void Type(const std::string& text) { edit->SetText(text); }
    void Leave() { edit->DoExit(); }
    // Focus moves are posted, not sent, so the queue must be drained before the count is read.
    int FocusMoves() {
        Application->ProcessMessages();
        return form->focusMoves;
    }
    static std::string Entry(int i) { return CommonMessages->Text(i); }

    CountingForm* form = nullptr;
    TEdit* edit = nullptr;
    TEdit* next = nullptr;
    std::unique_ptr<QvEditConstraint> constraint;
    std::vector<std::string> messages;
    TDialogAnswerer previous;
};

// Each good format is removed again before the next one, so every format is tried on a clean edit.
TEST_F(EditFormat, AcceptedAndBadFormats) {
    for (const char* good : {"%s", "%s{}", "%n,", "%i{n0x65535l5a}", "%u{w80}", "%f{n-1.5x2.5}", "%s{e.l3a}",
                             "%s{I}", "%s{I6m}", "%h{Mu}", "%s{Z}", "%n.{l4fn}"}) {
        EXPECT_NO_THROW(constraint->AddConstraint(good, edit)) << good;
        constraint->RemoveConstraint(edit);
    }
    // A malformed format throws with HelpContext -2, which is common entry 2, and leaves nothing
    // registered for the edit.
    for (const char* bad : {"%x", "%n", "s", "%s{", "%s }", "%s{l}", "%s{e}", "%s{q}", "%s{Il16}", "%", "%i{w}",
                            "%i{x}"}) {
        try {
            constraint->AddConstraint(bad, edit);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.HelpContext, -2) << bad;
            EXPECT_EQ(e.Message, " Bad format specifier of edit's constraint!");
        }
        EXPECT_EQ(FindConstraint(constraint.get(), edit), nullptr) << bad;
    }
    // A well-formed but unparseable bound fails in number conversion, not as a format error.
    EXPECT_THROW(constraint->AddConstraint("%i{n1-2}", edit), EConvertError);
}

TEST_F(EditFormat, SeveralFieldsGoToSeveralEdits) {
    // Fields in one format string go to the edits in order, so the second field's maximum of 9
    // lands on next.
    constraint->AddConstraints("%i{x255}%i{x9}", {edit, next});
    ASSERT_NE(FindConstraint(constraint.get(), next), nullptr);
    EXPECT_EQ(FindConstraint(constraint.get(), next)->maxValue, 9);
    // Three fields for two edits overruns the edit list and throws EListError.
    EXPECT_THROW(constraint->AddConstraints("%s%s%s", {edit, next}), EListError);
    EXPECT_EQ(FindConstraint(nullptr, edit), nullptr);
}

// The l4 length becomes the edit's MaxLength. While typing, non-digits are dropped, and a minus
// survives only as the first character. A rejected change keeps the previous text.
TEST_F(EditFormat, RangedIntegerFiltersLimitsAndChecksOnExit) {
    constraint->AddConstraint("%i{n1x4094l4}", edit);
    EXPECT_EQ(edit->MaxLength(), 4);
    Type("12a");
    EXPECT_EQ(edit->Text(), "12");
    Type("1-2");
    EXPECT_EQ(edit->Text(), "12") << "a minus only as the first character";
    Type("-12");
    EXPECT_EQ(edit->Text(), "-12");

    // 5000 is above the maximum of 4094. With no accepted value yet, the edit is cleared.
    Type("5000");
    Leave();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], " Please enter a number between 1 and 4094!");
    EXPECT_EQ(edit->Text(), "") << "nothing accepted yet: the field is emptied";

    // 4094 passes silently. The rejected 0 adds the second message and brings back 4094.
    Type("4094");
    Leave();
    Type("0");
    Leave();
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(edit->Text(), "4094") << "the last accepted text comes back";
}

// The placeholder texts bypass both the typing filter and the exit check, so no dialog appears.
TEST_F(EditFormat, PlaceholdersAreNeverFilteredOrChecked) {
    constraint->AddConstraint("%i{n1x4094l4}", edit);
    for (const char* text : {"(NULL)", "(NOTDONE)"}) {
        Type(text);
        Leave();
        EXPECT_EQ(edit->Text(), text);
    }
    EXPECT_TRUE(messages.empty());
}

// With the a flag, reaching the l2 length posts one focus move. The window's own OnChange still
// runs on every change, and setting Tag to -1 there cancels the advance.
TEST_F(EditFormat, AutoAdvanceUnlessTheWindowVetoes) {
    int windowChanges = 0;
    bool veto = false;
    edit->OnChange = [&](TObject*) {
        ++windowChanges;
        edit->Tag = veto ? -1 : 0;
    };
    constraint->AddConstraint("%i{n1x40l2a}", edit);
    Type("1");
    EXPECT_EQ(FocusMoves(), 0);
    Type("12");
    EXPECT_EQ(FocusMoves(), 1);
    veto = true;
    Type("1");
    Type("13");
    EXPECT_EQ(FocusMoves(), 1);
    // Four changes in total, counting those made while the advance was vetoed.
    EXPECT_EQ(windowChanges, 4) << "the window's own handler still runs";
}

// The e character is not kept in the text, and typing it moves focus on.
TEST_F(EditFormat, SkipCharacterMovesOn) {
    constraint->AddConstraint("%s{e.l3a}", edit);
    Type("19.");
    EXPECT_EQ(edit->Text(), "19");
    EXPECT_EQ(FocusMoves(), 1);
}

TEST_F(EditFormat, AddressTextsAndLengths) {
    struct Case { const char* format; const char* text; std::string message; };
    const Case cases[] = {
        {"%s{I}", "1.2.3", " Please enter a valid IP address!"},
        {"%s{I}", "10.1.2.3", ""},
        {"%s{Im}", "10.1.2.3", " Please enter a valid multicast IP address!"},
        {"%s{I6}", "FE80", " Please enter a valid IPV6 address!"},
        {"%s{I6m}", "FE800000000000000200C9FFFE123456", " Please enter a valid multicast IPV6 address!"},
        {"%s{M}", "00-11-22", " Please enter a valid MAC address!"},
        {"%s{Mm}", "00-11-22-33-44-55", " Please enter a valid multicast MAC address!"},
        {"%s{Mu}", "01-00-5E-00-00-01", " Please enter a valid unicast MAC address!"},
        {"%s{Mu}", "00-11-22-33-44-55", ""},
        {"%s{l4f}", "abc", " Please enter a string whose length is 4!"},
        {"%h{l4}", "ABCDE", " Please enter a hex string whose length is less than 4!"},
        {"%s{l4}", "ABCDE", " Please enter a string whose length is less than 4!"},
        {"%h{l4f}", "ABC", " Please enter a hex string whose length is 4!"},
        {"%s{l2n}", "", " Empty value is not allowed!"},
        {"%s{l2}", "", ""},
        {"%n,{l5}", "1,2,3,4,5,6",
         " Please enter a delimited number string with delimiter ','.\nHere,the count of the number is less than 5!"},
        {"%n.{l4f}", "1.2.3",
         " Please enter a delimited number string with delimiter '.'.\nHere,the count of the number is equal to 4!"},
        {"%n.{x255l4f}", "1.2.3.256",
         " Please enter a delimited number string with delimiter '.'.\nHere,each number is between 0 and 255!"},
        {"%n.{x255l4f}", "10.20.30.40", ""},
        {"%f{n-1.5x2.5}", "2.6", " Please enter a number between -1.5 and 2.5!"},
        {"%u", "4294967295", ""},
    };
    // Each case gets a fresh constraint and an emptied edit, so state from the last accepted text
    // never carries over.
    for (const auto& c : cases) {
        constraint->AddConstraint(c.format, edit);
        messages.clear();
        edit->SetText(c.text);  // set from code, so longer than the typing limit is possible
        Leave();
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty()) << c.format << " " << c.text;
        } else {
            ASSERT_EQ(messages.size(), 1u) << c.format << " " << c.text;
            EXPECT_EQ(messages[0], c.message) << c.format << " " << c.text;
        }
        constraint->RemoveConstraint(edit);
        edit->SetText("");
    }
}

// A leading delimiter is dropped, and a doubled delimiter collapses to one.
TEST_F(EditFormat, NumberListTyping) {
    constraint->AddConstraint("%n,{l5}", edit);
    Type(",");
    EXPECT_EQ(edit->Text(), "");
    Type("1,,2");
    EXPECT_EQ(edit->Text(), "1,2");
}

// Z with no check accepts any text. Once check is set, the check may rewrite the text ("1a"
// becomes "001A") or reject it without a dialog, which puts back the last accepted text.
TEST_F(EditFormat, CustomCheckRejectsSilently) {
    constraint->AddConstraint("%s{Z}", edit);
    Type("anything");
    Leave();
    EXPECT_EQ(edit->Text(), "anything") << "Z without a check accepts every text";

    FindConstraint(constraint.get(), edit)->check = IsHex4;
    Type("1a");
    Leave();
    EXPECT_EQ(edit->Text(), "001A");
    Type("12G");
    Leave();
    EXPECT_EQ(edit->Text(), "001A");
    EXPECT_TRUE(messages.empty());
}

// Tag -1 set in the window's OnExit rejects the value like a failed check: the last good text
// returns and no message is shown.
TEST_F(EditFormat, WindowExitHandlerVetoPutsBackLastGood) {
    bool veto = false;
    edit->OnExit = [&](TObject*) { edit->Tag = veto ? -1 : 0; };
    constraint->AddConstraint("%u", edit);
    Type("7");
    Leave();
    veto = true;
    Type("8");
    Leave();
    EXPECT_EQ(edit->Text(), "7");
    EXPECT_TRUE(messages.empty());
}

// Removing a constraint gives the edit back its own OnChange and drops the filter. Deleting a
// constrained edit removes its entry. Freeing the whole constraint first also returns the
// handlers.
TEST_F(EditFormat, RemovingGivesHandlersBackAndDeadEditsAreForgotten) {
    int own = 0;
    edit->OnChange = [&](TObject*) { ++own; };
    constraint->AddConstraint("%u", edit);
    constraint->RemoveConstraint(edit);
    Type("x1");
    EXPECT_EQ(edit->Text(), "x1") << "no filter after removal";
    EXPECT_EQ(own, 1);

    constraint->AddConstraint("%u", next);
    delete next;
    EXPECT_TRUE(constraint->constraints.empty());

    // A constraint freed before its edit leaves the edit its own handlers.
    constraint->AddConstraint("%u", edit);
    constraint.reset();
    Type("y2");
    EXPECT_EQ(own, 2);
    EXPECT_EQ(edit->Text(), "y2");
}

// CountItems counts empty items between delimiters, so "1,,2" has three. Parse truncates 2.75 to
// 2. InRange fails on 3 because of the 2, and an empty list passes even the reversed range 1..0.
// The list declared without a delimiter splits on '.'. IntPower works in 32 bits, so 2 to the 32
// wraps to 0.
TEST(NumberLists, ParseCountRangeAndPower) {
    QvNumList<std::uint32_t> list;
    list.delimiter = ',';
    EXPECT_EQ(list.CountItems(""), 0);
    EXPECT_EQ(list.CountItems("1,,2"), 3);
    list.Parse("10,2.75,4294967295");
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.values, (std::vector<std::uint32_t>{10, 2, 4294967295u}));
    EXPECT_TRUE(list.InRange(2, 4294967295u));
    EXPECT_FALSE(list.InRange(3, 4294967295u));
    list.Parse("");
    EXPECT_TRUE(list.InRange(1, 0)) << "an empty list is in every range";

    QvNumList<std::int32_t> oid;
    oid.Parse("1.3.6");
    EXPECT_EQ(oid.values, (std::vector<std::int32_t>{1, 3, 6}));

    EXPECT_EQ(IntPower(2, 8), 256);
    EXPECT_EQ(IntPower(10, 0), 1);
    EXPECT_EQ(IntPower(-3, 3), -27);
    EXPECT_EQ(IntPower(2, 32), 0) << "32-bit arithmetic";
}

}  // namespace
