// Objects, layout, forms, messages, dialogs, menus and timers of the class
// library, headless.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/GraphicsQt.h"
#include "vcl/Menus.h"
#include "vcl/Timer.h"
#include "input_events.h"
#include "test_support.h"

namespace {

// A focusable control of our own, so these tests need no control family.
class TFocusBox : public TWinControl {
public:
    // Wraps a fresh QLineEdit as the control's widget. Turning the tab stop on makes the box count
    // in tab order and in picking a form's first active control. The parent is optional. The fixed
    // 80 by 20 bounds give it a real size to lay out and focus.
    explicit TFocusBox(TComponent* owner, TWinControl* parent = nullptr) : TWinControl(owner, new QLineEdit) {
        SetTabStop(true);
        if (parent) SetParent(parent);
        SetBounds(0, 0, 80, 20);
    }
};

// Records every dialog and answers with a chosen result.
struct DialogRecorder {
    DialogRecorder() {
        // The lambda reads `answer` each time it is called, so a test can change the reply between
        // dialogs. The answerer that `SetDialogAnswerer` hands back is kept so the destructor can
        // put it back.
        previous = SetDialogAnswerer([this](const TDialogRecord& r) {
            records.push_back(r);
            return answer;
        });
    }
    // Restoring the earlier answerer limits recording to this object's scope, so later tests see
    // the usual behaviour again.
    ~DialogRecorder() { SetDialogAnswerer(previous); }
    std::vector<TDialogRecord> records;
    int answer = mrOk;
    TDialogAnswerer previous;
};

struct ModalHook {
    // Same save-and-restore pattern for the modal hook. Going by the logs below, `ShowModal` calls
    // the hook after Show and Activate and before the loop waits for a result.
    explicit ModalHook(TModalFormHook hook) { previous = SetModalFormHook(std::move(hook)); }
    ~ModalHook() { SetModalFormHook(previous); }
    TModalFormHook previous;
};

// Counts how often a component reports its destruction.
struct DestroyWatch {
    explicit DestroyWatch(TComponent* c) {
        // The ticket returned by `SubscribeDestroy` is dropped, so this subscription stays for the
        // component's whole life. `count` therefore shows exactly how many destroy notices
        // arrived.
        c->SubscribeDestroy([this](TComponent*) { ++count; });
    }
    int count = 0;
};

// Runs the event loop until done() holds or a generous bound passes.
template <class Done>
bool ProcessUntil(Done done) {
    // `done()` is checked before each `ProcessMessages`, and the loop stops after 5000 ms. The
    // final `done()` is returned, so a condition that became true on the last pass still counts as
    // success.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) Application->ProcessMessages();
    return done();
}

}  // namespace

// ---- ownership -------------------------------------------------------------------

TEST(VclOwnership, OwnerDestroysOwnedAndSubscribersHearOnce) {
    // Builds owner → {a, b} and b → leaf. The owner's list keeps insertion order, so
    // `Components(1)` is b. `FindComponent` ignores case, as the "BTNGET" lookup shows. Index 2 is
    // past the end of a two-item list and throws.
    auto* owner = new TComponent(nullptr);
    auto* a = new TComponent(owner);
    a->SetName("btnGet");
    auto* b = new TComponent(owner);
    auto* leaf = new TComponent(b);
    DestroyWatch watchA(a), watchLeaf(leaf);
    int unsubscribed = 0;
    // A subscription removed by its ticket must never fire, even though b is destroyed later along
    // with the owner.
    int ticket = b->SubscribeDestroy([&](TComponent*) { ++unsubscribed; });
    b->UnsubscribeDestroy(ticket);

    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(1), b);
    EXPECT_EQ(owner->FindComponent("BTNGET"), a);
    EXPECT_EQ(owner->FindComponent("missing"), nullptr);
    EXPECT_THROW(owner->Components(2), EListError);

    // Deleting an owned component takes it out of its owner's list (count 2 becomes 1), and its
    // watcher is told exactly once.
    delete a;  // leaves the owner's list
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(watchA.count, 1);
    // Deleting the owner destroys b, and b destroys leaf in turn. Nested ownership therefore frees
    // the whole tree, and each member reports once.
    delete owner;
    EXPECT_EQ(watchLeaf.count, 1);
    EXPECT_EQ(unsubscribed, 0);
}

TEST(VclOwnership, ParentDestroysChildrenOwnedElsewhere) {
    // The child has two relations: its owner is a stack component, and its parent is a panel with
    // no owner. Deleting the parent destroys the child, and the child also leaves its owner's list
    // (count 0). The owner's own destructor then has nothing left to delete twice.
    TComponent owner(nullptr);
    auto* panel = new TWinControl(nullptr);
    auto* child = new TControl(&owner);
    child->SetParent(panel);
    DestroyWatch watch(child);
    delete panel;
    EXPECT_EQ(watch.count, 1);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(VclOwnership, ClassTestsAndNames) {
    TForm form(nullptr);
    // Through a plain `TObject` pointer, `InheritsFrom` accepts the form's own class and its bases
    // and rejects unrelated ones. `ClassName` gives the most derived name.
    TObject* o = &form;
    EXPECT_TRUE(o->InheritsFrom<TWinControl>());
    EXPECT_TRUE(o->InheritsFrom<TForm>());
    EXPECT_FALSE(o->InheritsFrom<TTimer>());
    EXPECT_EQ(o->ClassName(), "TForm");
}

TEST(VclLists, BadIndexesRaiseListError) {
    TList list;
    int x = 1, y = 2;
    list.Add(&x);
    // Inserting at 0 pushes x to index 1. With two items, index 2 and any negative index raise
    // `EListError`.
    list.Insert(0, &y);
    EXPECT_EQ(list.Items(0), &y);
    EXPECT_EQ(list.IndexOf(&x), 1);
    EXPECT_THROW(list.Items(2), EListError);
    EXPECT_THROW(list.Delete(-1), EListError);

    TStringList strings;
    // The quoted field keeps its inner space, and the empty field between two commas becomes an
    // empty string, for four items. Writing `CommaText` back quotes both the item with a space and
    // the empty one.
    strings.SetCommaText("a,\"b c\",,d");
    ASSERT_EQ(strings.Count(), 4);
    EXPECT_EQ(strings[1], "b c");
    EXPECT_EQ(strings[2], "");
    EXPECT_EQ(strings.CommaText(), "a,\"b c\",\"\",d");
    EXPECT_THROW(strings.Strings(4), EListError);
    // Lines split on both CRLF and a bare LF, giving three items. `IndexOf` matches regardless of
    // case.
    strings.SetText("one\r\ntwo\nthree");
    EXPECT_EQ(strings.Count(), 3);
    EXPECT_EQ(strings.IndexOf("TWO"), 1);
}

// ---- layout ------------------------------------------------------------------------

// A frame as the generic windows build it: a message bar at the bottom, a
// button column and a splitter on the right, the client area filling the rest.
TEST(VclAlign, FrameOfBottomBarRightColumnAndClient) {
    // Worked numbers for a 400×300 frame. The bottom bar of height 20 sits at y = 280.
    // Right-aligned controls stack inward in creation order: buttons at 400 − 116 = 284, then the
    // splitter at 284 − 3 = 281, both 300 − 20 = 280 high. The client gets what is left, 281×280.
    TWinControl frame(nullptr);
    frame.SetBounds(0, 0, 400, 300);
    auto* msg = new TWinControl(&frame);
    msg->SetHeight(20);
    msg->SetParent(&frame);
    msg->SetAlign(alBottom);
    auto* buttons = new TWinControl(&frame);
    buttons->SetWidth(116);
    buttons->SetParent(&frame);
    buttons->SetAlign(alRight);
    auto* splitter = new TWinControl(&frame);
    splitter->SetWidth(3);
    splitter->SetParent(&frame);
    splitter->SetAlign(alRight);
    auto* client = new TWinControl(&frame);
    client->SetParent(&frame);
    client->SetAlign(alClient);

    EXPECT_EQ(msg->BoundsRect(), Bounds(0, 280, 400, 20));
    EXPECT_EQ(buttons->BoundsRect(), Bounds(284, 0, 116, 280));
    EXPECT_EQ(splitter->BoundsRect(), Bounds(281, 0, 3, 280));
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 281, 280));

    // Growing the frame and hiding the bar reflow the rest.
    frame.SetWidth(500);
    // At width 500 with the bar hidden, a hidden control takes no space. Buttons move to 500 − 116
    // = 384, the splitter to 381, and all three become 300 high. The client's Qt widget gets the
    // same 381×300 geometry.
    msg->Hide();
    EXPECT_EQ(buttons->BoundsRect(), Bounds(384, 0, 116, 300));
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 381, 300));
    // The widgets follow our geometry.
    EXPECT_EQ(client->Widget()->geometry(), QRect(0, 0, 381, 300));
}

// Alignment places all top controls, then bottom, then left, then client. Within one kind,
// creation order wins over `SetParent` order. The tops take y 0–5 and 5–12. The bottom takes 100 −
// 9 = 91. The left strip runs from 12 with height 91 − 12 = 79, and the client fills x 10, width
// 190.
TEST(VclAlign, KindsInOrderEachInCreationOrder) {
    TWinControl box(nullptr);
    box.SetBounds(0, 0, 200, 100);
    // Each control is owned by the box but not yet parented. Width and height are both set to
    // `size`, and only the side that matters for the given alignment survives layout.
    auto make = [&](TAlign align, int size) {
        auto* c = new TControl(&box);
        c->SetBounds(0, 0, size, size);
        c->SetAlign(align);
        return c;
    };
    TControl* client = make(alClient, 1);
    TControl* left = make(alLeft, 10);
    TControl* top1 = make(alTop, 5);
    TControl* top2 = make(alTop, 7);
    TControl* bottom = make(alBottom, 9);
    // Put into the parent in another order than created.
    for (TControl* c : {client, bottom, top2, left, top1}) c->SetParent(&box);

    EXPECT_EQ(top1->BoundsRect(), Bounds(0, 0, 200, 5));
    EXPECT_EQ(top2->BoundsRect(), Bounds(0, 5, 200, 7));
    EXPECT_EQ(bottom->BoundsRect(), Bounds(0, 91, 200, 9));
    EXPECT_EQ(left->BoundsRect(), Bounds(0, 12, 10, 79));
    EXPECT_EQ(client->BoundsRect(), Bounds(10, 12, 190, 79));
}

TEST(VclAlign, ParentChangesAtRunTime) {
    TWinControl a(nullptr), b(nullptr);
    a.SetBounds(0, 0, 100, 50);
    b.SetBounds(0, 0, 300, 70);
    auto* c = new TControl(&a);
    // Reparenting at run time removes the control from the old parent's list and re-aligns it to
    // the new client area (300×70). It also moves its Qt widget under the new parent's client
    // widget.
    c->SetParent(&a);
    c->SetAlign(alClient);
    EXPECT_EQ(c->Width(), 100);
    c->SetParent(&b);
    EXPECT_EQ(a.ControlCount(), 0);
    EXPECT_EQ(b.Controls(0), c);
    EXPECT_EQ(c->BoundsRect(), Bounds(0, 0, 300, 70));
    EXPECT_EQ(c->Widget()->parentWidget(), b.ClientWidget());
}

TEST(VclForms, FormIsAChildControlWithoutFrame) {
    TWinControl host(nullptr);
    host.SetBounds(0, 0, 600, 400);
    // As a top-level window the form's width includes a frame, so it is larger than the client
    // width. Once parented inside a control it becomes a frameless child widget. Width then equals
    // client width, and the Qt geometry starts at the set top of 90.
    TForm panel(nullptr);
    panel.SetClientWidth(300);
    panel.SetClientHeight(89);
    EXPECT_GT(panel.Width(), 300);  // a window has a frame
    panel.SetParent(&host);
    panel.SetTop(90);
    panel.Show();
    EXPECT_EQ(panel.ClientWidth(), 300);
    EXPECT_EQ(panel.ClientHeight(), 89);
    EXPECT_EQ(panel.Width(), 300);
    EXPECT_FALSE(panel.Widget()->isWindow());
    EXPECT_EQ(panel.Widget()->geometry(), QRect(0, 90, 300, 89));
    // A form placed inside another control is still its own parent form.
    EXPECT_EQ(GetParentForm(&panel), &panel);
}

// ---- forms: events, modal loop, release ----------------------------------------------

namespace {

class TRecordingForm : public TForm {
public:
    // Each event appends its name to the shared log. OnCreate is attached here yet still appears
    // first in the logs, so the library calls it after this constructor body. `OnClose` hands back
    // `Action`, which defaults to hiding.
    explicit TRecordingForm(std::vector<std::string>& log) : TForm(nullptr), Log(log) {
        OnCreate = [this](TObject*) { Log.push_back("Create"); };
        OnShow = [this](TObject*) { Log.push_back("Show"); };
        OnActivate = [this](TObject*) { Log.push_back("Activate"); };
        OnCloseQuery = [this](TObject*, bool& can) {
            Log.push_back("CloseQuery");
            // `Vetoes` counts refusals. With `Vetoes = 1`, the first query tests 1 <= 0, refuses,
            // and leaves 0. The second tests 0 <= 0 and allows the close.
            can = Vetoes-- <= 0;
        };
        OnClose = [this](TObject*, TCloseAction& action) {
            Log.push_back("Close");
            action = Action;
        };
    }
    // Any message at or above `WM_APP` is logged by its offset and not passed on. Lower numbers
    // such as `WM_CLOSE` reach `TForm::Dispatch`, so the normal closing path still runs.
    void Dispatch(TMessage& m) override {
        if (m.Msg >= WM_APP) {
            Log.push_back("WM_APP+" + std::to_string(m.Msg - WM_APP));
            return;
        }
        TForm::Dispatch(m);
    }
    std::vector<std::string>& Log;
    int Vetoes = 0;
    TCloseAction Action = caHide;
};

}  // namespace

TEST(VclForms, ModalEventOrderAndResultThroughTheSeam) {
    std::vector<std::string> log;
    // The hook sets the result at once. The log proves CloseQuery and Close run only after a modal
    // result ends the loop. Afterwards the form is neither visible nor modal.
    ModalHook hook([&](TForm* f) {
        log.push_back("Hook");
        f->SetModalResult(mrOk);
    });
    TRecordingForm form(log);
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(log, (std::vector<std::string>{"Create", "Show", "Activate", "Hook", "CloseQuery", "Close"}));
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Modal());
}

TEST(VclForms, NonModalShowKeepsTheSameOrder) {
    std::vector<std::string> log;
    TRecordingForm form(log);
    // A plain `Close` on a shown form runs the same query-then-close sequence without any hook.
    // With the default hide action the form ends up invisible.
    form.Show();
    form.Close();
    EXPECT_EQ(log, (std::vector<std::string>{"Create", "Show", "Activate", "CloseQuery", "Close"}));
    EXPECT_FALSE(form.Visible());
}

TEST(VclForms, CloseQueryVetoKeepsTheModalLoopRunning) {
    std::vector<std::string> log;
    TRecordingForm* form = new TRecordingForm(log);
    form->Vetoes = 1;
    // The first `Close` is vetoed, so the loop keeps running. The zero-delay timer fires from
    // inside the modal loop, and its second `Close` is allowed. `OnClose` runs only after an
    // allowed query, so CloseQuery appears twice and Close once. Closing without setting a result
    // yields `mrCancel`.
    ModalHook hook([&](TForm* f) {
        f->Close();  // vetoed
        QTimer::singleShot(0, [f] { f->Close(); });
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(std::count(log.begin(), log.end(), "CloseQuery"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Close"), 1);
    delete form;
}

TEST(VclForms, PostedMessagesReachTheFormInsideItsModalLoop) {
    std::vector<std::string> log;
    TRecordingForm form(log);
    // As a waiting window does: work in OnActivate, then post itself a close.
    form.OnActivate = [&](TObject*) {
        log.push_back("Activate");
        PostMessage(form.Handle(), WM_APP + 1234, 0, 0);
        PostMessage(form.Handle(), WM_CLOSE, 0, 0);
    };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(log, (std::vector<std::string>{"Create", "Show", "Activate", "WM_APP+1234", "CloseQuery", "Close"}));
}

TEST(VclForms, MessagesToADestroyedFormAreDropped) {
    std::vector<std::string> log;
    auto* form = new TRecordingForm(log);
    // The message is queued before the form is deleted. Processing the queue afterwards must not
    // dispatch to the dead form, so its log never gains the entry.
    PostMessage(form->Handle(), WM_APP + 1, 0, 0);
    delete form;
    Application->ProcessMessages();
    EXPECT_TRUE(std::find(log.begin(), log.end(), "WM_APP+1") == log.end());
}

TEST(VclForms, CaFreeThenCreatorDeleteFreesOnce) {
    std::vector<std::string> log;
    auto* form = new TRecordingForm(log);
    // With the free action, closing schedules a release, yet the creator deletes the form straight
    // after `ShowModal`. Running the loop afterwards must not free it again: exactly one destroy
    // notice.
    form->Action = caFree;
    DestroyWatch watch(form);
    ModalHook hook([](TForm* f) { f->Close(); });
    form->ShowModal();
    delete form;  // the creator deletes, as menu handlers do
    Application->ProcessMessages();
    EXPECT_EQ(watch.count, 1);
}

TEST(VclForms, CaFreeReleasesOnTheNextTurnOfTheLoop) {
    std::vector<std::string> log;
    TComponent owner(nullptr);
    auto* form = new TRecordingForm(log);
    // Inserted into an owner so the test can check that the deferred free also leaves the owner's
    // list. Right after `Close` nothing is destroyed yet. The release happens during later event
    // processing.
    owner.InsertComponent(form);
    form->Action = caFree;
    DestroyWatch watch(form);
    form->Show();
    form->Close();
    EXPECT_EQ(watch.count, 0);
    EXPECT_TRUE(ProcessUntil([&] { return watch.count == 1; }));
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(VclForms, ShowModalOfAVisibleFormRaises) {
    // `ShowModal` refuses a form that is already visible and raises `EInvalidOperation`.
    TForm form(nullptr);
    form.Show();
    EXPECT_THROW(form.ShowModal(), EInvalidOperation);
}

TEST(VclForms, NestedModalFormsReturnInOrder) {
    TForm outer(nullptr), inner(nullptr);
    std::vector<std::string> log;
    outer.OnActivate = [&](TObject*) { log.push_back("outer activate"); };
    // The hook runs for each `ShowModal`. For the outer form, a zero timer runs the inner modal
    // form inside the outer loop and sets the outer result once it returns. For the inner form, a
    // zero timer sets its result. The inner `ShowModal` reactivates the outer form before
    // returning, so the second "outer activate" comes before the logged inner result.
    ModalHook hook([&](TForm* f) {
        if (f == &outer) {
            QTimer::singleShot(0, [&] {
                log.push_back("inner " + std::to_string(inner.ShowModal()));
                outer.SetModalResult(mrYes);
            });
        } else {
            QTimer::singleShot(0, [&] { inner.SetModalResult(mrNo); });
        }
    });
    EXPECT_EQ(outer.ShowModal(), mrYes);
    // The outer form is activated again when the inner one has closed.
    EXPECT_EQ(log, (std::vector<std::string>{"outer activate", "outer activate", "inner 7"}));
}

// ---- focus and OnExit ------------------------------------------------------------------

TEST(VclFocus, ExitFiresOnlyForMovesInsideTheForm) {
    // Installed first so that `ShowMessage` inside OnExit is recorded and answered instead of
    // waiting for a user.
    DialogRecorder dialogs;
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto* a = new TFocusBox(&form, &form);
    auto* b = new TFocusBox(&form, &form);
    std::vector<std::string> log;
    a->OnEnter = [&](TObject*) { log.push_back("enter a"); };
    b->OnEnter = [&](TObject*) { log.push_back("enter b"); };
    b->OnExit = [&](TObject*) { log.push_back("exit b"); };
    // A check that complains and takes the focus back.
    a->OnExit = [&](TObject*) {
        // This exit check complains and pulls the focus back. The log below shows b then gets no
        // OnEnter, and the form's active control stays a.
        log.push_back("exit a");
        ShowMessage("Invalid value!");
        a->SetFocus();
    };
    form.Show();  // the first control gets the focus
    EXPECT_EQ(form.ActiveControl(), a);

    // Another window taking the focus is no exit.
    TForm other(nullptr);
    // Focus moving to another window is not an exit: no "exit a" is logged. Showing the first form
    // again makes it active once more.
    auto* c = new TFocusBox(&other, &other);
    other.Show();
    c->SetFocus();
    form.Show();

    // A move inside the form runs a's OnExit. The handler's dialog is recorded, and its `SetFocus`
    // returns the focus to a. `ProcessMessages` lets the pending focus events settle before the
    // checks.
    b->SetFocus();
    Application->ProcessMessages();
    EXPECT_EQ(form.ActiveControl(), a);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a"}));
    ASSERT_EQ(dialogs.records.size(), 1u);
    EXPECT_EQ(dialogs.records[0].Text, "Invalid value!");

    // Without the check the move completes. b's OnEnter is the last entry, and b becomes the
    // active control.
    a->OnExit = nullptr;
    b->SetFocus();
    EXPECT_EQ(form.ActiveControl(), b);
    EXPECT_EQ(log.back(), "enter b");
}

TEST(VclFocus, NextDialogControlFollowsTabOrder) {
    TForm form(nullptr);
    auto* a = new TFocusBox(&form, &form);
    auto* b = new TFocusBox(&form, &form);
    auto* c = new TFocusBox(&form, &form);
    auto* hidden = new TFocusBox(&form, &form);
    hidden->Hide();
    // Moving c to 0 renumbers the rest: a is 1 (checked at the end), b is 2 and hidden is 3. b has
    // no tab stop and hidden is not shown, so only c and a take part in moving.
    c->SetTabOrder(0);  // order: c, a, b
    b->SetTabStop(false);
    ModalHook hook([&](TForm* f) {
        EXPECT_EQ(f->ActiveControl(), c);
        // The posted `WM_NEXTDLGCTL` moves the focus from c to a. The unhandled message passes
        // through the base dispatch with no effect. The zero timer's check assumes both posted
        // messages were delivered before it fires.
        PostMessage(f->Handle(), WM_NEXTDLGCTL, 0, 0);
        PostMessage(f->Handle(), WM_APP, 0, 0);  // not handled: ignored
        QTimer::singleShot(0, [f, a] {
            EXPECT_EQ(f->ActiveControl(), a);
            // Sent to a's control, the message is handled by the form. From a it skips b and the
            // hidden box and wraps back to c, which stays active after the loop ends.
            SendMessage(a->Handle(), WM_NEXTDLGCTL, 0, 0);  // via the form: skips b, wraps to c
            f->SetModalResult(mrOk);
        });
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.ActiveControl(), c);
    EXPECT_EQ(a->TabOrder(), 1);
}

// A deleted windowed control leaves the tab order with its last trace: the
// form's next Tab or activation would otherwise walk into freed memory.
TEST(VclFocus, ADeletedControlLeavesTheTabOrder) {
    TForm form(nullptr);
    auto* a = new TFocusBox(&form, &form);
    auto* b = new TFocusBox(&form, &form);
    auto* c = new TFocusBox(&form, &form);
    // Deleting the first box renumbers the others: b becomes 0 and c becomes 1. With no start
    // control, the forward search begins at b. From c it wraps to b, not to the deleted box.
    delete a;
    EXPECT_EQ(b->TabOrder(), 0);
    EXPECT_EQ(c->TabOrder(), 1);
    EXPECT_EQ(form.FindNextControl(nullptr, true, false), b);
    EXPECT_EQ(form.FindNextControl(c, true, false), b) << "wraps past the end without the deleted one";
}

TEST(VclFocus, HiddenFormsAndControlsCannotTakeTheFocus) {
    TForm form(nullptr);
    auto* a = new TFocusBox(&form, &form);
    auto* b = new TFocusBox(&form, &form);
    b->SetEnabled(false);
    // `CanFocus` judges only the control itself, so an enabled box passes even inside a hidden
    // form, while a disabled one fails. `SetFocus` still raises while the form is not shown.
    EXPECT_TRUE(a->CanFocus());  // the form's own state does not count
    EXPECT_FALSE(b->CanFocus());
    EXPECT_THROW(a->SetFocus(), EInvalidOperation);  // but the form is not shown
    // Setting the active control before showing is kept. Real focus arrives only after the window
    // system activates the form, hence the polling.
    form.SetActiveControl(a);
    form.Show();
    EXPECT_EQ(form.ActiveControl(), a);
    EXPECT_TRUE(ProcessUntil([a] { return a->Focused(); }));  // once the window system made it active
    EXPECT_THROW(b->SetFocus(), EInvalidOperation);
}

// ---- dialogs and exceptions -------------------------------------------------------------

TEST(VclDialogs, AnsweredThroughTheSeam) {
    DialogRecorder dialogs;
    // The application title becomes the caption of the message and the message box. The recorder's
    // current answer is returned unchanged: `mrCancel` for `MessageDlg` and `IDYES` for
    // `MessageBox`. Given an empty caption, the box's record carries the title, and `MB_YESNO` is
    // recorded as the `mbYes | mbNo` button set.
    Application->SetTitle("KVX Switch");
    ShowMessage("Some items are empty!");
    dialogs.answer = mrCancel;
    EXPECT_EQ(MessageDlg("Refresh panel may take a long time. Are you sure?", mtConfirmation, mbOK | mbCancel, 0),
              mrCancel);
    dialogs.answer = IDYES;
    EXPECT_EQ(MessageBox("Delete?", "", MB_YESNO | MB_ICONQUESTION), IDYES);

    ASSERT_EQ(dialogs.records.size(), 3u);
    EXPECT_EQ(dialogs.records[0].Kind, dkShowMessage);
    EXPECT_EQ(dialogs.records[0].Caption, "KVX Switch");
    EXPECT_EQ(dialogs.records[0].Text, "Some items are empty!");
    EXPECT_EQ(dialogs.records[1].Kind, dkMessageDlg);
    EXPECT_EQ(dialogs.records[1].Type, mtConfirmation);
    EXPECT_EQ(dialogs.records[1].Buttons, mbOK | mbCancel);
    EXPECT_EQ(dialogs.records[2].Caption, "KVX Switch");
    EXPECT_EQ(dialogs.records[2].Buttons, mbYes | mbNo);
}

TEST(VclDialogs, AnExceptionEscapingAHandlerIsShownAndTheProgramGoesOn) {
    DialogRecorder dialogs;
    Application->SetTitle("KVX Switch");
    TForm form(nullptr);
    auto* box = new TFocusBox(&form, &form);
    // Exceptions escaping a click handler or a timer handler are caught and reported as error
    // dialogs captioned with the title, with a period added to the text. The timer disables itself
    // before throwing, so it yields only one record. A standard exception type is reported the
    // same way.
    box->OnClick = [](TObject*) { throw EConvertError("'abc' is not a valid integer value"); };
    box->Click();
    TTimer timer(nullptr);
    timer.SetInterval(1);
    timer.OnTimer = [&](TObject*) {
        timer.SetEnabled(false);
        throw std::runtime_error("timer failed");
    };
    EXPECT_TRUE(ProcessUntil([&] { return dialogs.records.size() == 2; }));
    ASSERT_EQ(dialogs.records.size(), 2u);
    EXPECT_EQ(dialogs.records[0].Text, "'abc' is not a valid integer value.");
    EXPECT_EQ(dialogs.records[0].Caption, "KVX Switch");
    EXPECT_EQ(dialogs.records[0].Type, mtError);
    EXPECT_EQ(dialogs.records[1].Text, "timer failed.");
}

// ---- menus ---------------------------------------------------------------------------------

TEST(VclMenus, ItemsKeepCaptionsAndRunTheirHandlers) {
    TForm form(nullptr);
    int clientHeight = form.ClientHeight();
    // A main menu owned by the form becomes its `Menu`. The client height stays the same, so the
    // bar's height is added to the frame rather than taken from the client area.
    auto* menu = new TMainMenu(&form);
    EXPECT_EQ(form.Menu(), menu);
    EXPECT_EQ(form.ClientHeight(), clientHeight);  // the bar takes from the frame

    // Items are owned by the form, but the tree is built with `Add`. Captions are stored verbatim,
    // including ampersands and a trailing space, and "-" makes a separator line. `Find("Exit")`
    // matches "E&xit", so the accelerator ampersand is ignored when matching. With three
    // sub-items, index 3 raises.
    auto* file = new TMenuItem(&form);
    file->SetCaption("&File ");
    menu->Items()->Add(file);
    auto* open = new TMenuItem(&form);
    open->SetCaption("Save && Exit...");
    auto* line = new TMenuItem(&form);
    line->SetCaption("-");
    auto* quit = new TMenuItem(&form);
    quit->SetCaption("E&xit");
    for (TMenuItem* item : {open, line, quit}) file->Add(item);
    int clicks = 0;
    quit->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, quit);
        ++clicks;
    };

    EXPECT_EQ(menu->Items()->Count(), 1);
    EXPECT_EQ(menu->Items()->Items(0)->Caption(), "&File ");
    EXPECT_EQ(file->Items(0)->Caption(), "Save && Exit...");
    EXPECT_TRUE(file->Items(1)->IsLine());
    EXPECT_EQ(file->Find("Exit"), quit);
    EXPECT_THROW(file->Items(3), EListError);

    // Triggering the item's Qt action runs OnClick with the item as sender. After the item is
    // disabled, `Click()` does nothing, so the count stays 1.
    quit->Action()->trigger();
    quit->SetEnabled(false);
    quit->Click();
    EXPECT_EQ(clicks, 1);

    // Deleting a sub-item takes it out of its parent (3 becomes 2). Deleting the parent removes it
    // from the bar and destroys its sub-items. The form's list is left with only the menu.
    delete open;  // leaves its parent item
    EXPECT_EQ(file->Count(), 2);
    delete file;  // takes its sub-items along
    EXPECT_EQ(menu->Items()->Count(), 0);
    EXPECT_EQ(form.ComponentCount(), 1);
}

TEST(VclMenus, PopupMenuKnowsItsComponent) {
    TForm form(nullptr);
    form.Show();
    auto* popup = new TPopupMenu(&form);
    auto* box = new TFocusBox(&form, &form);
    box->SetPopupMenu(popup);
    int popups = 0;
    popup->OnPopup = [&](TObject*) { ++popups; };
    // A context-menu event sent straight to the box's widget fires OnPopup once and records the
    // box as the popup's component.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->Widget()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box->Widget(), &event);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(popup->PopupComponent, box);
    // Destroying the popup clears the control's reference, so no dangling menu pointer remains.
    delete popup;  // the control forgets it
    EXPECT_EQ(box->PopupMenu(), nullptr);
}

// ---- timers, screen, application -------------------------------------------------------------

TEST(VclTimer, TicksWhileEnabled) {
    TTimer timer(nullptr);
    // A new timer defaults to a 1000 ms interval and is enabled. The handler disables it on the
    // third tick. The extra `ProcessMessages` confirms that disabling stops further ticks.
    EXPECT_EQ(timer.Interval(), 1000u);
    EXPECT_TRUE(timer.Enabled());
    int ticks = 0;
    timer.SetInterval(5);
    timer.OnTimer = [&](TObject* sender) {
        EXPECT_EQ(sender, &timer);
        if (++ticks == 3) timer.SetEnabled(false);
    };
    EXPECT_TRUE(ProcessUntil([&] { return ticks == 3; }));
    Application->ProcessMessages();
    EXPECT_EQ(ticks, 3);
}

TEST(VclScreen, FontHeightFollowsPixelsPerInch) {
    struct Case {
        int ppi, size, height;
    };
    // Height is negative pixels, computed as size × ppi / 72 and rounded. 8 × 96 / 72 = 10.67
    // gives −11. 8 × 120 / 72 = 13.33 gives −13. 10 × 96 / 72 gives −13. 12 × 120 / 72 = 20 gives
    // −20. Size reads back unchanged.
    for (Case c : {Case{96, 8, -11}, Case{120, 8, -13}, Case{96, 10, -13}, Case{120, 12, -20}}) {
        Screen->SetPixelsPerInch(c.ppi);
        TFont font;
        font.SetSize(c.size);
        EXPECT_EQ(font.Height(), c.height) << c.ppi << " " << c.size;
        EXPECT_EQ(font.Size(), c.size);
    }
    // Screen is global, so its pixel density is reset for the tests that follow.
    Screen->SetPixelsPerInch(96);
    EXPECT_EQ(Screen->PixelsPerInch(), 96);
}

// The designed dialog face, absent here, is drawn with a face of its widths
// when one is installed; a face that is installed is drawn as itself.
TEST(VclScreen, TheDesignedDialogFaceIsDrawnWithAFaceOfItsWidths) {
    // Skipped when the substitute family is absent. A default `TFont` carries the designed face
    // name, which `ToQFont` resolves to the substitute. A face that is installed is passed through
    // as itself.
    if (!QFontDatabase::hasFamily("Liberation Sans")) GTEST_SKIP() << "no Liberation Sans installed";
    TFont designed;
    EXPECT_EQ(designed.Name(), "MS Sans Serif");
    EXPECT_EQ(QFontInfo(ToQFont(designed)).family(), "Liberation Sans");
    TFont installed;
    installed.SetName("DejaVu Sans");
    EXPECT_EQ(QFontInfo(ToQFont(installed)).family(), "DejaVu Sans");
}

TEST(VclApplication, AttachesToTheRunningQApplication) {
    QCoreApplication* before = QCoreApplication::instance();
    // `Initialize` reuses the `QCoreApplication` that is already running instead of creating a
    // second one.
    Application->Initialize();
    EXPECT_EQ(QCoreApplication::instance(), before);
}

TEST(VclGraphics, ColoursAndBitmaps) {
    // `ColorToRGB` puts red in the low byte, and system colours resolve to fixed RGB values.
    EXPECT_EQ(ColorToRGB(clRed), 0x0000FFu);
    EXPECT_EQ(ColorToRGB(clWindow), 0xFFFFFFu);
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(0xD4, 0xD0, 0xC8));
    TBitmap bmp;
    // A new 4×3 bitmap reads as white. `Rect(1, 1, 3, 2)` fills pixel (1, 1), while (0, 0) keeps
    // the background. The file is written relative to the current directory.
    bmp.SetSize(4, 3);
    bmp.Canvas()->Brush()->SetColor(clLime);
    bmp.Canvas()->FillRect(Rect(1, 1, 3, 2));
    EXPECT_EQ(bmp.Canvas()->Pixel(1, 1), clLime);
    EXPECT_EQ(bmp.Canvas()->Pixel(0, 0), clWhite);
    bmp.SaveToFile("pixel.png");
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&](TObject*) { ++changes; };
    // Loading fires OnChange once and takes the size of the saved bitmap. A missing file raises
    // `EConvertError`.
    picture.LoadFromFile("pixel.png");
    EXPECT_EQ(picture.Width(), 4);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(picture.LoadFromFile("missing.bmp"), EConvertError);
}

// ---- keys and mouse ----------------------------------------------------------------------

namespace {

// Takes Return like a default button does.
class TDefaultBox : public TWinControl {
public:
    explicit TDefaultBox(TForm* form) : TWinControl(form) { SetParent(form); }
    // Return is consumed after a click. Returning false for every other key lets the form go on
    // handling it.
    bool DialogKey(std::uint16_t key) override {
        if (key != VK_RETURN) return false;
        Click();
        return true;
    }
};

}  // namespace

TEST(VclKeys, KeyPressCanChangeOrSwallowTheKey) {
    TForm form(nullptr);
    auto* box = new TFocusBox(&form, &form);
    auto* edit = static_cast<QLineEdit*>(box->Widget());
    std::vector<std::uint16_t> downs;
    // OnKeyDown runs before OnKeyPress and sees virtual keys as upper case: 'A', 'X', '1'.
    // OnKeyPress upper-cases letters and then zeroes X, which swallows it. So "a" inserts A, "x"
    // inserts nothing and "1" passes, giving "A1".
    box->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) { downs.push_back(key); };
    box->OnKeyPress = [](TObject*, char& key) {
        if (key >= 'a' && key <= 'z') key = char(key - 'a' + 'A');
        if (key == 'x' || key == 'X') key = 0;
    };
    Type(edit, Qt::Key_A, "a");
    Type(edit, Qt::Key_X, "x");
    Type(edit, Qt::Key_1, "1");
    EXPECT_EQ(edit->text().toStdString(), "A1");
    EXPECT_EQ(downs, (std::vector<std::uint16_t>{'A', 'X', '1'}));
}

TEST(VclKeys, TabFollowsOurOrderAndReturnGoesToTheDefaultControl) {
    TForm form(nullptr);
    auto* a = new TFocusBox(&form, &form);
    auto* b = new TFocusBox(&form, &form);
    auto* button = new TDefaultBox(&form);
    int defaultClicks = 0, returnPresses = 0;
    button->OnClick = [&](TObject*) { ++defaultClicks; };
    a->OnKeyPress = [&](TObject*, char& key) { returnPresses += key == '\r'; };
    // b moved to the front of the tab order is the control focused on show. Tab and Backtab then
    // step through this order, not Qt's own focus chain.
    b->SetTabOrder(0);
    form.Show();
    EXPECT_EQ(form.ActiveControl(), b);
    Type(b->Widget(), Qt::Key_Tab, "\t");
    EXPECT_EQ(form.ActiveControl(), a);
    Type(a->Widget(), Qt::Key_Backtab, "", Qt::ShiftModifier);
    EXPECT_EQ(form.ActiveControl(), b);
    // Return is offered to the default control as a dialog key. That control clicks and consumes
    // it, so a's OnKeyPress never sees '\r'.
    Type(a->Widget(), Qt::Key_Return, "\r");
    EXPECT_EQ(defaultClicks, 1);
    EXPECT_EQ(returnPresses, 0);
}

TEST(VclMouse, ClicksAndMovesReachTheControl) {
    TForm form(nullptr);
    auto* panel = new TWinControl(&form);
    panel->SetParent(&form);
    panel->SetBounds(10, 10, 50, 40);
    form.Show();
    int clicks = 0;
    TPoint moved;
    panel->OnClick = [&](TObject*) { ++clicks; };
    panel->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { moved = Point(x, y); };
    // `ClickAt` works in widget-local coordinates, and OnClick fires once. The move event's local
    // position (7, 8) reaches OnMouseMove as client coordinates.
    ClickAt(panel->Widget(), QPoint(5, 6));
    QMouseEvent move(QEvent::MouseMove, QPointF(7, 8), QPointF(7, 8), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel->Widget(), &move);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(moved, Point(7, 8));
}

// ---- the program's run --------------------------------------------------------------------

namespace {

class TMainWindow;
// A global reference that `CreateForm` fills in. The constructor's comparison proves it is
// assigned before the constructor body runs.
TMainWindow* MainWindow = nullptr;

class TMainWindow : public TForm {
public:
    explicit TMainWindow(TComponent* owner) : TForm(owner) {
        SawItselfInConstructor = MainWindow == this;
        // Closing is deferred by a zero timer, so it happens from inside `Application->Run`'s loop
        // and not during activation itself.
        OnActivate = [](TObject*) { QTimer::singleShot(0, [] { MainWindow->Close(); }); };
    }
    bool SawItselfInConstructor = false;
};

}  // namespace

TEST(VclApplicationDeathTest, RunEndsWhenTheMainFormCloses) {
    // Terminate is for good, so this runs in a child process of its own
    // (started afresh: Qt may run threads), which removes its own folder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child creates the main form, runs until that form closes, and checks that `Run` left the
    // application terminated. It then frees the form, restores the original directory, removes its
    // temporary folder and exits with 0 only if every check held.
    EXPECT_EXIT(
        {
            Application->CreateForm(MainWindow);
            bool ok = MainWindow->SawItselfInConstructor && Application->MainForm() == MainWindow;
            Application->Run();
            ok = ok && Application->Terminated();
            delete MainWindow;
            std::filesystem::current_path(kvxtest::originalDir());
            std::filesystem::remove_all(kvxtest::tempDir());
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(VclAlign, PlainControlsLieBeneathWindowedSiblings) {
    TForm form(nullptr);
    auto* panel = new TWinControl(&form);
    panel->SetParent(&form);
    auto* label = new TControl(&form);
    label->SetParent(&form);
    // Qt lists children bottom to top. The plain control's widget comes before the windowed
    // panel's even though it was added later, so it lies beneath.
    QObjectList order = form.ClientWidget()->children();  // bottom to top
    EXPECT_LT(order.indexOf(label->Widget()), order.indexOf(panel->Widget()));
}

TEST(VclMouse, AHandlerMayDestroyItsOwnForm) {
    auto* form = new TForm(nullptr);
    auto* panel = new TWinControl(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 50, 40);
    form->Show();
    DestroyWatch watch(form);
    // The click handler deletes the form that owns the clicked control. Processing events
    // afterwards must leave a single destroy notice and no active form.
    panel->OnClick = [form](TObject*) { delete form; };
    ClickAt(panel->Widget(), QPoint(5, 6));
    Application->ProcessMessages();
    EXPECT_EQ(watch.count, 1);
    EXPECT_EQ(Application->ActiveForm(), nullptr);
}
