#pragma once
// The frame of every generic editor and table: a client area for the
// editor or the list, the button column on the right and the message bar
// at the bottom, which is the status target of the frame's binder.
#include "vcl/ExtCtrls.h"

class QvSNMPRequest2Edits;
class TCtrlBtnPanel;
class TForm;
class TMsgPanel;
class TSplitter;

class TSNMPPanel : public TPanel {
public:
    // Without a shared message panel the frame makes its own; the dialogs
    // of a table share the table's. The binder is not owned.
    TSNMPPanel(TComponent* AOwner, TMsgPanel* sharedMsgPanel, QvSNMPRequest2Edits* binder);

    // Puts the control into the client area and sizes the frame to it.
    void ShowClient(TControl* control);
    // Centres the form on the main form and grows its client area to the
    // frame (at most 800 x 550); the frame then fills the form.
    void FitOwnerForm(TForm* form);

    void RefreshClick(TObject* Sender);
    void CloseClick(TObject* Sender);
    void StopClick(TObject* Sender);

    QvSNMPRequest2Edits* Binder = nullptr;
    TCtrlBtnPanel* BtnPanel = nullptr;
    TPanel* ClientPanel = nullptr;
    TMsgPanel* MsgPanel = nullptr;
    TForm* OwnerForm = nullptr;
    TControl* ClientCtrl = nullptr;
    TSplitter* Splitter = nullptr;
    // Never on screen; only its height counts in ShowClient.
    TSplitter* BottomSplitter = nullptr;
};
