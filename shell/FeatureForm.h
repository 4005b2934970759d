#pragma once
// The frame every purpose-built window shares: the ready flag DataComplete
// and the done hook that sets it, requests that end even when they cannot
// be sent, objects left out of a write, the RowStatus items of an Add and a
// Delete, the port pickers, and a teardown in one order (list deselected,
// pickers freed, binders stopped, awaited and deleted).
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/AppContext.h"
#include "shell/BasicForm.h"

class QvSNMPRequest2Controls;
class QvSNMPRequest2Edits;
class TComboBox;
class TCustomListView;
class TPageControl;
class TStatusBar;
class TStatusPanel;
class TStackingPortUitForm;

class TFeatureForm : public TBasicForm {
public:
    // The designed size, scaled by 1.25 away from 96 pixels per inch unless
    // keepLoadedSize. Centred on the main window.
    TFeatureForm(TComponent* AOwner, int designedWidth, int designedHeight, bool keepLoadedSize = false);
    // The same for a window designed by its client area.
    TFeatureForm(TComponent* AOwner, TDesignedClient client, bool keepLoadedSize = false);
    // Binders go first: a late reply must not reach a half-destroyed window.
    ~TFeatureForm() override;

    // False from construction and while a button's read or write runs.
    bool DataComplete = false;

    // The done hook (GetFinished, and SetFinished when onSet): sets
    // DataComplete and writes a failure's message to the status line, so a
    // walk that fails half way does not stand under the previous "Ok!".
    void SetDoneHook(QvSNMPRequest2Controls* binder, bool onSet = false);
    // The binder's Get or Set; one that cannot be sent ends as a failed
    // request: DataComplete is set and its error goes to the status line.
    bool StartGet(QvSNMPRequest2Controls* binder);
    bool StartSet(QvSNMPRequest2Controls* binder, std::uint8_t refreshAfterSet, bool prepare);
    // A button's caught failure: DataComplete set, the message to the status
    // line through the binder.
    void ShowFailure(QvSNMPRequest2Controls* binder, const std::exception& error);

    // Saves every access word of a binder's variables, leaves the given ones
    // out of the following writes and reads (bit 0x20), and writes all
    // saved words back when it goes, on every way out.
    class LeaveOut {
    public:
        LeaveOut(QvSNMPRequest2Controls* binder, std::initializer_list<int> indexes);
        ~LeaveOut();
        LeaveOut(const LeaveOut&) = delete;
        LeaveOut& operator=(const LeaveOut&) = delete;

    private:
        QvSNMPRequest2Controls* binder_;
        std::vector<int> saved_;
    };

    // The RowStatus combo box's items for an Add and a Delete.
    static constexpr int CreateAndGoItem = 3;
    static constexpr int DestroyItem = 5;
    static void SelectRowStatus(TComboBox* status, int item);

    // The port-number text the pickers are bound with; taken by AddPicker.
    std::string PortNumbers;
    // A picker owned by the window, on a new tab of the page control.
    TStackingPortUitForm* AddPicker(const std::string& caption, TPageControl* pages);
    // Its boxes to the port bitmap at `index` of the binder.
    void BindPicker(QvSNMPRequest2Edits* binder, int index, TStackingPortUitForm* picker);
    void ClearPickers();
    // Each picker's lists emptied and freed first, then the picker.
    void FreePickers();
    std::vector<TStackingPortUitForm*> Pickers;

    // The list view whose selected row is let go before the teardown.
    void SetRowList(TCustomListView* list) { RowList = list; }
    // Wraps the binder's selection of the row list: a row whose values
    // cannot be shown (a bitmap shorter than the picker's bits) keeps its
    // message, then `noRow` clears the inputs and sets the buttons as with
    // no row selected; SelectedRowShown stays false until a row is shown whole.
    // `rowShown` runs after a row is shown whole: the binder has enabled
    // every bound control, so a key edit is greyed again there.
    void GuardRowSelection(std::function<void()> noRow, std::function<void()> rowShown = nullptr);
    // A selected row whose values are all in the controls.
    bool RowSelected() const;
    bool SelectedRowShown = false;

    // Refuses to close with the wording while DataComplete is false.
    void RefuseCloseWhileReading(const std::string& wording);

    // A dialog's caption: the title, the agent address and " (Add)" or " (Edit)".
    static std::string DialogCaption(const std::string& title, bool add);

protected:
    void DoClose(TCloseAction& action) override;

    // A designed control owned by the window: parent, component name (none
    // when empty), bounds and caption.
    template <class Control>
    Control* Place(TWinControl* parent, const char* name, int left, int top, int width, int height,
                   const std::string& caption = std::string()) {
        auto* control = new Control(this);
        control->SetParent(parent);
        if (name && *name) control->SetName(name);
        control->SetBounds(left, top, width, height);
        if (!caption.empty()) control->SetCaption(caption);
        return control;
    }
    // StatusBar1: one panel along the bottom, the status line of every binder.
    TStatusBar* PlaceStatusBar();
    TStatusPanel* StatusLine() const;

private:
    void TearDown();
    TCustomListView* RowList = nullptr;
    TStatusBar* StatusBar = nullptr;
};

// The owners a menu handler gives its window: the main window (the
// application while there is none) or the application.
TComponent* MainWindowOwner();
TComponent* ApplicationOwner();

// A menu handler's part: builds the window, stores it in its global,
// captions it with the title and the agent address, shows it modally, then
// deletes it and clears the global.
template <class Form>
void ShowFeatureForm(Form*& global, TComponent* owner, const std::string& title) {
    global = new Form(owner);
    global->SetCaption(title + AgentAddressText);
    try {
        global->ShowModal();
    } catch (...) {
        delete global;
        global = nullptr;
        throw;
    }
    delete global;
    global = nullptr;
}
