#pragma once
// The base of purpose-built windows: screen scaling and centring, the
// binders the window owns, and helpers that grey out, restore, reset and
// uncheck groups of controls.
#include <initializer_list>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Forms.h"

class QvSNMPRequest2Controls;

// A window designed by its client area rather than by its outer size.
struct TDesignedClient {
    int width;
    int height;
};

class TBasicForm : public TForm {
public:
    // The designed size (when given) is applied first; then, at a screen
    // resolution other than 96 pixels per inch, width and height are
    // multiplied by 1.25 (cut toward zero). The form is centred on the
    // main window.
    explicit TBasicForm(TComponent* AOwner, int designedWidth = 0, int designedHeight = 0);
    // The same with the designed client area; the frame comes around it.
    TBasicForm(TComponent* AOwner, TDesignedClient client);
    // Frees the binders still owned; deletes the two lists, not the
    // controls in them.
    ~TBasicForm() override;

    // The window owns the binder from now on: it is stopped, let finish its
    // reply for a bounded time and freed when the window closes (unless its
    // OnClose keeps it open) or is destroyed.
    template <class Binder>
    Binder* OwnBinder(Binder* binder)
    {
        OwnedBinders.push_back(binder);
        return binder;
    }
    // Stops and frees every owned binder now.
    void FreeBinders();
    std::vector<QvSNMPRequest2Controls*> OwnedBinders;

    // Edit or combo box: disabled, menu colour. Check box or radio button:
    // unchecked, then disabled. Other controls are left alone.
    void DisableControl(TControl* control);
    // The same for each of `count` controls; an edit is also emptied.
    template <class... Controls>
    void DisableControls(int count, Controls*... controls) {
        DisableControlList(count, {static_cast<TControl*>(controls)...});
    }
    void DisableControlList(int count, std::initializer_list<TControl*> controls);
    // Enabled again; an edit or combo box gets the window colour.
    void EnableControl(TControl* control);
    // Edits emptied, combo boxes to item 0; empty entries skipped.
    void ResetControls(TList* controls);
    // Check boxes unchecked; empty entries skipped.
    void UncheckControls(TList* controls);

    TList* CheckBoxList = new TList;
    TList* ValueControlList = new TList;
    int VarCount = 0;
    int VarKeyCount = 0;

protected:
    void DoClose(TCloseAction& action) override;

private:
    void ScaleAndCentre();
};
