/*
 * Runs the DHCP/BOOTP relay server table window. One binder reads the table into ListView1, binds
 * interface name and server IP to the edits of a modal add dialog made here, and binds the state
 * object to a hidden combo box. Refresh and Delete act only when DataComplete is set and the
 * binder is idle. On an exception, Refresh and Delete set DataComplete back, so the window is not
 * left waiting. Delete writes InvalidItem through the hidden combo box and rereads when the write
 * was sent.
 */
#include "windows/layer3/BOOTCtrlTableForm.h"

#include "mib/Oid_layer3.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/NewBootpCtrlForm.h"

TBOOTCtrlTableForm* BOOTCtrlTableForm = nullptr;

namespace {

constexpr int kWidth = 543;
constexpr int kHeight = 308;
// Used for every refusal in this window and for the close refusal.
constexpr const char* kNotComplete = "Get data not complete";

}  // namespace

TBOOTCtrlTableForm::TBOOTCtrlTableForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("BOOTCtrlTableForm");
    SetCaption("BOOTCtrlTableForm");
    StatusBar1 = PlaceStatusBar();
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 430, 240);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 448, 8, 80, 17, "0");
    // The count box is fixed at 80 by 17, centered and sunken, whatever number it shows.
    StaticText1->SetAutoSize(false);
    StaticText1->SetWidth(80);
    StaticText1->SetHeight(17);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    RefreshBtn = Place<TButton>(this, "RefreshBtn", 448, 32, 80, 25, "Refresh");
    AddBtn = Place<TButton>(this, "AddBtn", 448, 64, 80, 25, "Add");
    btnStop = Place<TButton>(this, "btnStop", 448, 96, 80, 25, "Stop");
    DeleteBtn = Place<TButton>(this, "DeleteBtn", 448, 128, 80, 25, "Delete");
    CloseBtn = Place<TButton>(this, "CloseBtn", 448, 160, 80, 25, "Close");
    ComboBox1 = Place<TComboBox>(this, "ComboBox1", 448, 192, 80, 21);
    ComboBox1->SetStyle(csDropDownList);
    // The state box is hidden: Delete sets its item in code before writing.
    ComboBox1->SetVisible(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    CloseBtn->OnClick = [this](TObject* s) { CloseBtnClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) { ListView1SelectItem(s, i, sel); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ListView1Change(); };
    RefuseCloseWhileReading(kNotComplete);
}

void TBOOTCtrlTableForm::FormCreate(TObject*) {
    try {
        // The dialog is created first because the binds below take its edits.
        NewBootpCtrlForm = new TNewBootpCtrlForm(this);
        RelayRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        RelayRequest->Request.VarList = QvSNMPVarList(DhcpRelayServerTable, MVT_FMV, 2);
        RelayRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        RelayRequest->BindFormatted(brInterfaceName, "%s", NewBootpCtrlForm->Edit1);
        RelayRequest->BindFormatted(brServerIp, "%s", NewBootpCtrlForm->Edit2);
        RelayRequest->BindEdit(brState, ComboBox1);
        // A failed walk says so rather than stand under an earlier "Ok!".
        SetDoneHook(RelayRequest);
        RelayRequest->SetStatusPanel(StatusLine());
        StartGet(RelayRequest);
        // When the first read brings no rows, the count is set to 0 directly.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        // DataComplete is set so that Refresh, Add and Delete are not blocked after a failed
        // start.
        DataComplete = true;
        StatusLine()->SetText(e.what());
    }
    DeleteBtn->SetEnabled(false);
}

void TBOOTCtrlTableForm::ListView1Change() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TBOOTCtrlTableForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    DeleteBtn->SetEnabled(ListView1->Selected() != nullptr);
}

void TBOOTCtrlTableForm::RefreshBtnClick(TObject*) {
    // A click during a read or before the binder exists does nothing.
    if (!DataComplete || !RelayRequest || RelayRequest->Busy) return;
    DataComplete = false;
    RelayRequest->Request.Active = true;
    try {
        StartGet(RelayRequest);
        // The reread drops the old selection, so Delete waits for a new one.
        DeleteBtn->SetEnabled(false);
    } catch (const std::exception& e) {
        DataComplete = true;
        StatusLine()->SetText(e.what());
    }
}

void TBOOTCtrlTableForm::btnStopClick(TObject*) {
    if (RelayRequest) RelayRequest->Request.Active = false;
}

// DataComplete is checked before the caption is set and Busy after it; either refusal shows the
// same message.
void TBOOTCtrlTableForm::AddBtnClick(TObject*) {
    if (!DataComplete) {
        ShowMessage(kNotComplete);
        return;
    }
    try {
        NewBootpCtrlForm->SetCaption(DialogCaption("DHCP/BOOTP Relay Control: ", true));
        if (RelayRequest->Busy) {
            ShowMessage(kNotComplete);
            return;
        }
        NewBootpCtrlForm->ShowModal();
    } catch (const std::exception&) {
        // Opening the dialog has nothing to report.
    }
}

void TBOOTCtrlTableForm::DeleteBtnClick(TObject*) {
    if (!ListView1->Selected()) return;
    if (!DataComplete) {
        ShowMessage(kNotComplete);
        return;
    }
    try {
        // The hidden state box gets InvalidItem before the busy check, so that item is the state
        // that goes out with the write.
        ComboBox1->SetItemIndex(InvalidItem);
        if (RelayRequest->Busy) {
            ShowMessage(kNotComplete);
            return;
        }
        RelayRequest->Request.Active = true;
        // If the write was not sent, the method returns with DataComplete still set and Delete
        // still enabled.
        if (!StartSet(RelayRequest, 0, true)) return;
        DataComplete = false;
        StartGet(RelayRequest);
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
        DeleteBtn->SetEnabled(false);
    } catch (const std::exception& e) {
        DataComplete = true;
        StatusLine()->SetText(e.what());
    }
}

void TBOOTCtrlTableForm::CloseBtnClick(TObject*) {
    Close();
}

// Menu handler: passes the global form pointer, the main window owner and the caption prefix to
// ShowFeatureForm.
void BOOTPCtrlTable1Click(TObject*) {
    ShowFeatureForm(BOOTCtrlTableForm, MainWindowOwner(), "DHCP/BOOTP Relay Control Table: ");
}
