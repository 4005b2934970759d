#pragma once
// A generic table: the editor frame showing a list of the table's rows.
// The editor rows stay hidden in the frame and move into the modal add and
// edit dialogs; Add writes the RowStatus column with AddText ("createAndGo"),
// Delete with DelText ("destroy"). The table is read again afterwards.
#include <string>

#include "shell/SNMPEditorPanel.h"
#include "vcl/Controls.h"

class TBitBtn;
class TComboBox;
class TListItem;
class TListViewPanel;

// A validator of the input checks: nonzero when the control's text is valid.
using TControlCheck = int (*)(TControl* control);

class TSNMPListViewPanel : public TSNMPEditorPanel {
public:
    TSNMPListViewPanel(TComponent* AOwner, QvSNMPRequest2Edits* binder);

    // The text must be an option of the row's combo box.
    void SetAddStatus(int index, const std::string& text);
    void SetDeleteStatus(int index, const std::string& text);
    // Binds an edit row with a format whose custom check Z is `check`.
    void SetVarFormat(int index, const std::string& format, TControlCheck check);
    using TSNMPEditorPanel::SetVarFormat;

    void RefreshList(TObject* Sender);
    void EditClick(TObject* Sender);
    void AddClick(TObject* Sender);
    void DeleteSelected(TObject* Sender);
    void ShowAddDialog();
    void ShowEditDialog();

    void ListViewClick(TObject* Sender);
    void ListViewDblClick(TObject* Sender);
    void ListViewChange(TObject* Sender, TListItem* Item, int Change);
    void ShowRowHint(TObject* Sender, TShiftState Shift, int X, int Y);

    TListViewPanel* ListViewPanel = nullptr;
    // Run by AddClick before the add dialog; empties the editor rows.
    TNotifyEvent OnBeforeAdd;

private:
    // The caption of a dialog: the window's or page's title and the suffix.
    std::string DialogCaption(const std::string& suffix) const;
    // Steps shared by both dialogs: the dialog form with its frame sharing
    // this table's message bar, and the way back of the editor rows.
    TSNMPPanel* OpenRowDialog(const std::string& suffix);
    void FitRowDialog(TSNMPPanel* frame);
    void CloseRowDialog(TSNMPPanel* frame);
    TComboBox* RowCombo(int index) const;
    // Makes the button write text into variable index; throws `error` and
    // the text when the text is not an option of the row.
    void SetRowStatusButton(int index, const std::string& text, const char* error, int& var, std::string& varText,
                            TBitBtn* button);
    void UpdateSampleCount();
};
