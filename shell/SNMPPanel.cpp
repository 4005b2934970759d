/*
 * Builds the frame that every generic window shares: a message bar at the bottom, either its own
 * or a shared one, a button column and splitter on the right, and a client panel that shows one
 * control at a time. ShowClient swaps the shown control and sizes the frame around it.
 * FitOwnerForm grows or clamps the hosting form to the frame. The Refresh, Close and Stop buttons
 * drive the binder's request through its Active flag and Busy state.
 */
#include "shell/SNMPPanel.h"

#include <algorithm>

#include "shell/CtrlBtnPanel.h"
#include "shell/MsgPanel.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

namespace {
constexpr int kSplitterSize = 3;
constexpr int kMaxClientWidth = 800;
// The hosting form's client area is clamped to 800 by 550 after growing to fit.
constexpr int kMaxClientHeight = 550;
}  // namespace

TSNMPPanel::TSNMPPanel(TComponent* AOwner, TMsgPanel* sharedMsgPanel, QvSNMPRequest2Edits* binder)
    : TPanel(AOwner), Binder(binder) {
    if (sharedMsgPanel) {
        // With a shared bar, the frame makes none, so MsgPanel stays null and the height sums
        // count it as 0.
        if (Binder) Binder->SetStatusTarget(sharedMsgPanel->StatusBar);
    } else {
        MsgPanel = new TMsgPanel(this);
        MsgPanel->SetAlign(alBottom);
        if (Binder) Binder->SetStatusTarget(MsgPanel->StatusBar);
    }

    BtnPanel = new TCtrlBtnPanel(this);
    BtnPanel->btnRefresh->OnClick = [this](TObject* sender) { RefreshClick(sender); };
    BtnPanel->btnClose->OnClick = [this](TObject* sender) { CloseClick(sender); };
    BtnPanel->btnStop->OnClick = [this](TObject* sender) { StopClick(sender); };
    BtnPanel->SetAlign(alRight);

    Splitter = new TSplitter(this);
    Splitter->SetWidth(kSplitterSize);
    Splitter->SetParent(this);
    Splitter->SetAlign(alRight);

    ClientPanel = new TPanel(this);
    ClientPanel->SetParent(this);
    ClientPanel->SetAlign(alClient);

    BottomSplitter = new TSplitter(ClientPanel);
    BottomSplitter->SetAlign(alBottom);
    BottomSplitter->SetHeight(kSplitterSize);

    if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
    // Size starts at 0; ShowClient sets the real size.
    SetWidth(0);
    SetHeight(0);
}

void TSNMPPanel::ShowClient(TControl* control) {
    // The previous control is hidden and unaligned but stays parented to the client panel.
    if (ClientCtrl) {
        ClientCtrl->Hide();
        ClientCtrl->SetAlign(alNone);
    }
    ClientCtrl = control;
    control->Show();
    // Alignment stays off while sizing so the control's own width and height are measured; it
    // fills the client panel afterwards.
    control->SetAlign(alNone);
    control->SetParent(ClientPanel);

    SetAlign(alNone);
    // Width is the control plus the button column plus the splitter plus 3: for example 400 + 90 +
    // 3 + 3 = 496.
    const int width = control->Width() + BtnPanel->Width() + Splitter->Width() + 3;
    if (Width() != width) SetWidth(width);
    const int msgHeight = MsgPanel ? MsgPanel->Height() : 0;
    const int height = control->Height() + msgHeight + BottomSplitter->Height();
    if (Height() != height) SetHeight(height);
    const int columnHeight = BtnPanel->ArrangedHeight();
    // A frame shorter than the arranged button column grows to the column's height plus the bar
    // and the splitter.
    if (Height() < columnHeight) SetHeight(columnHeight + msgHeight + BottomSplitter->Height());
    control->SetAlign(alClient);
}

void TSNMPPanel::FitOwnerForm(TForm* form) {
    // The frame is unaligned while the form is resized, so the form is measured against the
    // frame's own size; the frame fills the form afterwards.
    SetAlign(alNone);
    OwnerForm = form;
    form->SetPosition(poMainFormCenter);
    // Growing comes before clamping: a frame of 900 by 300 gives a form 800 wide and at least 300
    // tall.
    if (form->ClientWidth() < Width()) form->SetClientWidth(Width());
    if (form->ClientHeight() < Height()) form->SetClientHeight(Height());
    if (form->ClientHeight() > kMaxClientHeight) form->SetClientHeight(kMaxClientHeight);
    if (form->ClientWidth() > kMaxClientWidth) form->SetClientWidth(kMaxClientWidth);
    SetAlign(alClient);
}

// A click while the binder is still reading does nothing.
void TSNMPPanel::RefreshClick(TObject* Sender) {
    if (!Binder) return;
    // Active is set before the Busy check, so a click during a read still turns the request on.
    Binder->Request.Active = true;
    if (Binder->Busy) return;
    try {
        Binder->Get();
    } catch (const Exception& e) {
        Binder->ShowStatus(e.Message);
        // After a failed read, the request stays active.
        Binder->Request.Active = true;
    }
}

void TSNMPPanel::CloseClick(TObject* Sender) {
    try {
        if (Binder) {
            Binder->Request.Active = false;
            // A busy binder gets one pass of the message loop before the form closes.
            if (Binder->Busy) Application->ProcessMessages();
        }
        if (OwnerForm) OwnerForm->Close();
    } catch (...) {
        ShowMessage("Please initial close form");
    }
}

void TSNMPPanel::StopClick(TObject* Sender) {
    try {
        // Stop re-enables Refresh and turns the request off; it does not wait for a running read.
        if (!BtnPanel->btnRefresh->Enabled()) BtnPanel->btnRefresh->SetEnabled(true);
        if (Binder) Binder->Request.Active = false;
    } catch (...) {
        ShowMessage("Getting SNMP Data!");
        if (Binder) Binder->Request.Active = true;
    }
}
