/*
 * Lists the NLB multicast FDB entries and edits them through one binder. The list, the VLAN and
 * MAC edits, the egress port picker and a hidden status box are bound to the table's columns.
 * Clicking a row copies its key into the edits and locks them, enabling Set and Delete. Clicking
 * with no row selected clears the inputs and enables Add and the edits. Add and Delete send the
 * key and a row status with the egress ports left out; they refuse while the binder is busy or the
 * MAC text fails KeyIsComplete. ST_Count follows the list's row count through its change event.
 */
#include "windows/layer2/NLBUnicastFDBForm.h"

#include "shell/StackingPortUitForm.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer2/RowLetGo.h"

TNLBUnicastFDBForm* NLBUnicastFDBForm = nullptr;

namespace {

constexpr int kWidth = 660;
constexpr int kHeight = 432;
// A MAC address of six bytes written without separators, for example "001122334455".
constexpr int kMacDigits = 12;

}  // namespace

TNLBUnicastFDBForm::TNLBUnicastFDBForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("NLBUnicastFDBForm");
    SetCaption("NLBUnicastFDBForm");
    StatusBar1 = PlaceStatusBar();

    ST_Count = Place<TStaticText>(this, "ST_Count", 560, 8, 80, 17, "0");
    lbl1 = Place<TLabel>(this, "lbl1", 560, 28, 80, 13, "Samples");
    RefreshBtn = Place<TButton>(this, "RefreshBtn", 560, 50, 80, 25, "Refresh");
    SetBtn = Place<TButton>(this, "SetBtn", 560, 82, 80, 25, "Set");
    AddBtn = Place<TButton>(this, "AddBtn", 560, 114, 80, 25, "Add");
    DeleteBtn = Place<TButton>(this, "DeleteBtn", 560, 146, 80, 25, "Delete");
    CloseButton = Place<TButton>(this, "CloseButton", 560, 178, 80, 25, "Close");

    LV_dot1qStaticUnicastEntry = Place<TListView>(this, "LV_dot1qStaticUnicastEntry", 8, 8, 540, 170);
    Label8 = Place<TLabel>(this, "Label8", 8, 192, 50, 13, "VLAN ID");
    ED_UnicastVID = Place<TEdit>(this, "ED_UnicastVID", 64, 188, 60, 21);
    Label9 = Place<TLabel>(this, "Label9", 140, 192, 80, 13, "MAC  Address");
    UnicastAddress = Place<TEdit>(this, "UnicastAddress", 224, 188, 120, 21);
    Label10 = Place<TLabel>(this, "Label10", 360, 192, 34, 13, "Status");
    // The status box stays hidden; Add and Delete choose its item in code before writing.
    UStatus = Place<TComboBox>(this, "UStatus", 400, 188, 100, 21);
    UStatus->SetStyle(csDropDownList);
    Label10->SetVisible(false);
    UStatus->SetVisible(false);
    pgc1 = Place<TPageControl>(this, "pgc1", 8, 216, 632, 160);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    LV_dot1qStaticUnicastEntry->OnClick = [this](TObject* s) { LV_dot1qStaticUnicastEntryClick(s); };
    // Letting go of a row runs the same handler as a click, so the edits and buttons follow the
    // selection either way.
    OnRowLetGo(LV_dot1qStaticUnicastEntry, [this](TObject* s) { LV_dot1qStaticUnicastEntryClick(s); });
    // Any change to the list recounts its rows for ST_Count.
    LV_dot1qStaticUnicastEntry->OnChange = [this](TObject* s, TListItem*, TItemChange) {
        LV_dot1qStaticUnicastEntryChange(s);
    };
}

void TNLBUnicastFDBForm::FormCreate(TObject*) {
    // The picker must exist before BindPicker ties it to the egress ports column.
    EgressPorts = AddPicker("Egress Ports", pgc1);
    try {
        NlbRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        NlbRequest->Request.VarList = QvSNMPVarList(NLBMulticastFdbMibTable, MVT_UMV, 2);
        NlbRequest->AttachListView(LV_dot1qStaticUnicastEntry, true);
        SetRowList(LV_dot1qStaticUnicastEntry);
        // A row let go by a read leaves the edits as they are; only a click
        // on the list with no row selected enables them again.
        GuardRowSelection([this] { LV_dot1qStaticUnicastEntryClick(nullptr); },
                          [this] { LV_dot1qStaticUnicastEntryClick(nullptr); });
        NlbRequest->BindFormatted(nfVlanIndex, "%i{n1x4094}", ED_UnicastVID);
        NlbRequest->BindFormatted(nfMacAddress, "%h", UnicastAddress);
        BindPicker(NlbRequest, nfEgressPorts, EgressPorts);
        // The hidden combo carries the row status that Add and Delete select before sending.
        NlbRequest->BindEdit(nfRowStatus, UStatus);
        NlbRequest->SetStatusPanel(StatusLine());
        StartGet(NlbRequest);
        // The count is shown at once, and Set and Delete stay off until a row is clicked.
        LV_dot1qStaticUnicastEntryChange(nullptr);
        DeleteBtn->SetEnabled(false);
        SetBtn->SetEnabled(false);
    } catch (const std::exception& e) {
        // On failure the count and Delete are set as after success, and the error text goes to the
        // status panel.
        LV_dot1qStaticUnicastEntryChange(nullptr);
        DeleteBtn->SetEnabled(false);
        ShowInPanel(e.what());
    }
}

void TNLBUnicastFDBForm::ShowInPanel(const std::string& text) {
    // With no status line the text is dropped.
    if (StatusLine()) StatusLine()->SetText(text);
}

// Only the key edits are switched; the egress port picker stays editable.
void TNLBUnicastFDBForm::SetEditsEnabled(bool enabled) {
    ED_UnicastVID->SetEnabled(enabled);
    UnicastAddress->SetEnabled(enabled);
}

void TNLBUnicastFDBForm::ClearNlbEntry() {
    ClearPickers();
    UnicastAddress->SetText("");
    ED_UnicastVID->SetText("");
    // An index of -1 leaves no row status selected.
    UStatus->SetItemIndex(-1);
    LV_dot1qStaticUnicastEntryChange(nullptr);
}

void TNLBUnicastFDBForm::LV_dot1qStaticUnicastEntryClick(TObject*) {
    if (RowSelected()) {
        TListItem* row = LV_dot1qStaticUnicastEntry->Selected();
        ED_UnicastVID->SetText(row->Caption());
        // The first sub item holds the MAC column; a row without sub items leaves the MAC edit as
        // it was.
        if (row->SubItems()->Count() > 0) UnicastAddress->SetText(row->SubItems()->Strings(0));
        DeleteBtn->SetEnabled(true);
        SetBtn->SetEnabled(true);
        AddBtn->SetEnabled(false);
        // The key stays locked while a row is selected, because Set writes that entry under the
        // key the row gave.
        SetEditsEnabled(false);
        return;
    }
    // With no row selected, the inputs are cleared so that Add starts from empty edits.
    ClearNlbEntry();
    DeleteBtn->SetEnabled(false);
    SetBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
    SetEditsEnabled(true);
}

void TNLBUnicastFDBForm::LV_dot1qStaticUnicastEntryChange(TObject*) {
    ST_Count->SetCaption(std::to_string(LV_dot1qStaticUnicastEntry->Items()->Count()));
}

bool TNLBUnicastFDBForm::KeyIsComplete() {
    const std::string mac = UnicastAddress->Text();
    // The text must be exactly twelve characters that CheckHexTextUpTo accepts: "00112233445"
    // fails on length, and "0011223344GG" fails only if the check rejects non-hex letters.
    if (mac.size() == kMacDigits && CheckHexTextUpTo(mac, kMacDigits)) return true;
    ShowInPanel("Invalid MAC address");
    return false;
}

void TNLBUnicastFDBForm::RefreshBtnClick(TObject*) {
    if (!NlbRequest) return;
    // The request is marked active even when a read is running and no new one starts.
    NlbRequest->Request.Active = true;
    try {
        if (!NlbRequest->Busy) StartGet(NlbRequest);
        LV_dot1qStaticUnicastEntryChange(nullptr);
    } catch (const std::exception& e) {
        NlbRequest->ShowStatus(e.what());
    }
}

void TNLBUnicastFDBForm::AddBtnClick(TObject*) {
    // An empty key is reported before anything else is checked, even without a binder.
    if (ED_UnicastVID->Text().empty() || UnicastAddress->Text().empty()) {
        ShowMessage("Please Input VLAN ID and MAC Address!");
        return;
    }
    if (!NlbRequest) return;
    // A running read would overlap the write, so Add refuses until it ends.
    if (NlbRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    if (!KeyIsComplete()) return;
    try {
        // The hidden status box is set to createAndGo, which is the status sent with the key.
        SelectRowStatus(UStatus, CreateAndGoItem);
        NlbRequest->Request.Active = true;
        // createAndGo alone; the binder reads the table again once it succeeded.
        LeaveOut write(NlbRequest, {nfEgressPorts});
        StartSet(NlbRequest, 1, true);
    } catch (const std::exception& e) {
        ShowInPanel(e.what());
    }
    // The inputs are cleared whether the write started or threw.
    ClearNlbEntry();
}

void TNLBUnicastFDBForm::SetBtnClick(TObject*) {
    // Set needs a selected row, because the key in the edits came from it.
    if (!NlbRequest || !RowSelected()) return;
    NlbRequest->Request.Active = true;
    try {
        // The ports and the status the entry has; the read waits its turn.
        if (StartSet(NlbRequest, 0, true)) StartGet(NlbRequest);
    } catch (const std::exception& e) {
        ShowInPanel(e.what());
    }
}

void TNLBUnicastFDBForm::DeleteBtnClick(TObject*) {
    // Delete uses the key in the edits, which may have been typed with no row selected.
    if (ED_UnicastVID->Text().empty() || UnicastAddress->Text().empty()) {
        MessageDlg("Please select which entry you want to delete.", mtWarning, mbOK);
        return;
    }
    if (!NlbRequest) return;
    if (NlbRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    // A malformed MAC text would give no valid key, so nothing is sent.
    if (!KeyIsComplete()) return;
    try {
        NlbRequest->Request.Active = true;
        LeaveOut write(NlbRequest, {nfEgressPorts});
        // The status box is set to destroy, so the write removes the entry named by the key.
        SelectRowStatus(UStatus, DestroyItem);
        // The binder's read after a successful destroy is the only one.
        StartSet(NlbRequest, 1, true);
    } catch (const std::exception& e) {
        ShowInPanel(e.what());
    }
    // ClearNlbEntry does not touch the buttons, so Delete and Add are reset here after the
    // attempt.
    ClearNlbEntry();
    DeleteBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
}

void TNLBUnicastFDBForm::CloseButtonClick(TObject*) {
    Close();
}

void MulticastFdbTable1Click(TObject*) {
    // The form is opened through the shared global pointer, owned by the application.
    ShowFeatureForm(NLBUnicastFDBForm, ApplicationOwner(), "NLB Multicast FDB Settings: ");
}
