#pragma once
// A generic editor: the frame with an editor of rows in its client area and
// the Set, Check All and Clear Checks buttons wired to the rows.
#include <string>

#include "shell/SNMPPanel.h"

class TEditsPanel;

class TSNMPEditorPanel : public TSNMPPanel {
public:
    TSNMPEditorPanel(TComponent* AOwner, QvSNMPRequest2Edits* binder);

    // Width of every value control; then the rows, the frame and the owner
    // form are fitted again.
    void SetEditWidth(int width);
    // Binds an edit row again with another value format.
    void SetVarFormat(int index, const std::string& format);

    // Sends the ticked rows in one blocking set; refuses with "Some items
    // are empty!". A sender with the tag 1 (a dialog's Set) closes its form.
    void ApplySet(TObject* Sender);
    void CheckAll(TObject* Sender);
    void ClearChecks(TObject* Sender);

    TEditsPanel* EditsPanel = nullptr;

protected:
    // Unbinds the row and returns its edit; throws for other row kinds.
    TWinControl* UnbindEditRow(int index);
};
