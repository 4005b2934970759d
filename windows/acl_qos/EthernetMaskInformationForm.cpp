/*
 * Shows the device's Ethernet mask table in a list, lets the user add a mask row or delete the
 * selected one, and keeps the buttons and editor fields in step with the selection. The
 * constructor only lays out controls and hooks events. FormCreate then builds the SNMP binder that
 * ties each table column to an editor control, and reads the table. Adding refuses a taken ID,
 * picks the create row status, checks the MAC edits and sends the row with unused columns left
 * out; deleting writes the destroy status. Each refresh, send and delete that gets past its early
 * checks ends by resetting the buttons and clearing the editor.
 */
#include "windows/acl_qos/EthernetMaskInformationForm.h"

#include <string>
#include <vector>

#include "mib/Oid_acl.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/acl_qos/AclWindowShared.h"

// Starts null; EthernetMask1Click hands it to ShowFeatureForm together with the application owner.
TEthernetMaskInformationForm* EthernetMaskInformationForm = nullptr;

namespace {

constexpr int kWidth = 706;
constexpr int kHeight = 355;
// A MAC address is 12 hex digits, and CheckMaskInput holds each used, filled mask edit to this
// count.
constexpr int kMacDigits = 12;
constexpr const char* kInvalidMac = "Invalid MAC Address";

}  // namespace

TEthernetMaskInformationForm::TEthernetMaskInformationForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("EthernetMaskInformationForm");
    SetCaption("Ethernet Mask Information");
    StatusBar1 = PlaceStatusBar();

    // Editor fields sit below the list in two label-and-control columns, at x 8/160 and x 292/468,
    // each row 25 pixels lower than the one above.
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 580, 160);
    Label1 = Place<TLabel>(this, "Label1", 8, 182, 150, 13, "Ethernet Mask ID");
    IDEdit = Place<TEdit>(this, "IDEdit", 160, 178, 120, 21);
    Label2 = Place<TLabel>(this, "Label2", 8, 207, 150, 13, "Use VLAN");
    UseVLanComBo = Place<TComboBox>(this, "UseVLanComBo", 160, 203, 120, 21);
    Label3 = Place<TLabel>(this, "Label3", 8, 232, 150, 13, "MAC Address Mask State");
    MacMaskStateComBo = Place<TComboBox>(this, "MacMaskStateComBo", 160, 228, 120, 21);
    Label4 = Place<TLabel>(this, "Label4", 8, 257, 150, 13, "MAC Address Mask Source");
    MacAddMaskSourceEdit = Place<TEdit>(this, "MacAddMaskSourceEdit", 160, 253, 120, 21);
    Label5 = Place<TLabel>(this, "Label5", 292, 182, 172, 13, "MAC Address Mask Destination");
    MacMaskDstEdit = Place<TEdit>(this, "MacMaskDstEdit", 468, 178, 120, 21);
    Label6 = Place<TLabel>(this, "Label6", 292, 207, 172, 13, "Use 802.1p");
    Use8021pComBo = Place<TComboBox>(this, "Use8021pComBo", 468, 203, 120, 21);
    Label7 = Place<TLabel>(this, "Label7", 292, 232, 172, 13, "Use Ethernet Type");
    UseEthTypeCombo = Place<TComboBox>(this, "UseEthTypeCombo", 468, 228, 120, 21);
    Label9 = Place<TLabel>(this, "Label9", 292, 257, 172, 13, "Owner");
    OwnerCombo = Place<TComboBox>(this, "OwnerCombo", 468, 253, 120, 21);
    Label10 = Place<TLabel>(this, "Label10", 8, 282, 150, 13, "Unused Rule Entries");
    EntryEdit = Place<TEdit>(this, "EntryEdit", 160, 278, 120, 21);
    Label8 = Place<TLabel>(this, "Label8", 292, 282, 172, 13, "Row Status");
    RowStatusComBo = Place<TComboBox>(this, "RowStatusComBo", 468, 278, 120, 21);
    // The user never picks the row status: Add and Delete set the hidden combo in code before
    // writing.
    Label8->SetVisible(false);
    RowStatusComBo->SetVisible(false);
    // Drop-down-list style lets the user pick only listed values, so the text comparisons in
    // CheckMaskInput and SendMaskRow see a listed item or empty text.
    for (TComboBox* combo : {UseVLanComBo, MacMaskStateComBo, Use8021pComBo, UseEthTypeCombo, RowStatusComBo, OwnerCombo})
        combo->SetStyle(csDropDownList);
    // Owner and the unused-entries count are shown from the table but not edited.
    GreyReadOnly();

    StaticText1 = Place<TStaticText>(this, "StaticText1", 604, 8, 88, 17, "0");
    StaticText1->SetAutoSize(false);
    StaticText1->SetBounds(604, 8, 88, 17);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    BT_Get = Place<TButton>(this, "BT_Get", 604, 32, 88, 25, "Refresh");
    // Set shares Add's position and stays hidden, so Add fills that slot.
    SetBtn = Place<TButton>(this, "SetBtn", 604, 64, 88, 25, "Set");
    SetBtn->SetVisible(false);
    AddBtn = Place<TButton>(this, "AddBtn", 604, 64, 88, 25, "Add");
    BT_Delete = Place<TButton>(this, "BT_Delete", 604, 96, 88, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 604, 128, 88, 25, "Close");

    // Table setup waits for OnCreate; the constructor only wires handlers.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    BT_Delete->OnClick = [this](TObject* s) { BT_DeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    // Runs on each pending list change, so the row-count caption follows the list; the allow flag
    // is left untouched.
    ListView1->OnChanging = [this](TObject* s, TListItem* i, TItemChange c, bool& allow) {
        ListView1Changing(s, i, c, allow);
    };
}

void TEthernetMaskInformationForm::FormCreate(TObject*) {
    try {
        // Refresh, Add and Delete return early while this pointer is null, and it stays null if
        // creating the binder throws.
        EthernetMaskRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        EthernetMaskRequest->Request.VarList = QvSNMPVarList(AclEthernetMaskTable, MVT_UMV, 1);
        EthernetMaskRequest->Mode = 0;
        EthernetMaskRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        // Two callbacks: one clears the editor and restores the no-selection buttons, and the
        // other greys the read-only controls again.
        GuardRowSelection(
            [this] {
                ClearMaskFields();
                NoRowButtons();
            },
            [this] { GreyReadOnly(); });
        // Text edits are bound with a format string, and combos without one.
        EthernetMaskRequest->BindFormatted(emMaskId, "%i{n1x14l2}", IDEdit);
        EthernetMaskRequest->BindEdit(emUseVlan, UseVLanComBo);
        EthernetMaskRequest->BindEdit(emMacMaskState, MacMaskStateComBo);
        EthernetMaskRequest->BindFormatted(emMacMaskSource, "%s", MacAddMaskSourceEdit);
        EthernetMaskRequest->BindFormatted(emMacMaskDestination, "%s", MacMaskDstEdit);
        EthernetMaskRequest->BindEdit(emUse8021p, Use8021pComBo);
        EthernetMaskRequest->BindEdit(emUseEthernetType, UseEthTypeCombo);
        EthernetMaskRequest->BindEdit(emRowStatus, RowStatusComBo);
        EthernetMaskRequest->BindEdit(emOwner, OwnerCombo);
        EthernetMaskRequest->BindFormatted(emUnusedEntries, "%i", EntryEdit);
        EthernetMaskRequest->SetStatusPanel(StatusLine());
        // Start-up choices: the first item of each option combo and of the hidden row status, and
        // Owner's second item.
        for (TComboBox* combo : {UseVLanComBo, Use8021pComBo, MacMaskStateComBo, UseEthTypeCombo, RowStatusComBo})
            combo->SetItemIndex(0);
        OwnerCombo->SetItemIndex(1);
        EntryEdit->SetText("");
        StartGet(EthernetMaskRequest);
        // Otherwise the count caption follows only list change events, so an empty reply is given
        // an explicit 0.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        ShowFailure(EthernetMaskRequest, e);
    }
    // Runs whether the read succeeded or threw a std::exception, so the form opens with Add
    // enabled and an empty editor.
    NoRowButtons();
    ClearMaskFields();
}

// This is also the deselected state: with no row to delete, a new ID may be typed.
void TEthernetMaskInformationForm::NoRowButtons() {
    BT_Delete->SetEnabled(false);
    AddBtn->SetEnabled(true);
    EnableControl(IDEdit);
}

void TEthernetMaskInformationForm::GreyReadOnly() {
    DisableControl(OwnerCombo);
    DisableControl(EntryEdit);
}

void TEthernetMaskInformationForm::ShowRowCount() {
    StaticText1->SetCaption(RowCountText(ListView1));
}

void TEthernetMaskInformationForm::ClearMaskFields() {
    // Only the text edits and Owner are reset. The option combos keep their last choice, which the
    // next Add then sends.
    for (TEdit* edit : {IDEdit, MacMaskDstEdit, MacAddMaskSourceEdit, EntryEdit}) edit->SetText("");
    OwnerCombo->SetItemIndex(1);
}

void TEthernetMaskInformationForm::ListView1Click(TObject*) {
    // A selected row disables Add and the ID edit and enables Delete. Clicking empty space returns
    // to the add state with a cleared editor.
    if (ListView1->Selected()) {
        AddBtn->SetEnabled(false);
        DisableControl(IDEdit);
        BT_Delete->SetEnabled(true);
    } else {
        NoRowButtons();
        ClearMaskFields();
    }
}

void TEthernetMaskInformationForm::ListView1Changing(TObject*, TListItem*, TItemChange, bool&) {
    ShowRowCount();
}

void TEthernetMaskInformationForm::BT_GetClick(TObject*) {
    // A click while a request runs is dropped, not queued.
    if (!EthernetMaskRequest || EthernetMaskRequest->Busy) return;
    try {
        StartGet(EthernetMaskRequest);
    } catch (const std::exception& e) {
        ShowFailure(EthernetMaskRequest, e);
    }
    NoRowButtons();
    ClearMaskFields();
}

bool TEthernetMaskInformationForm::CheckMaskInput() {
    if (IDEdit->Text().empty()) return RefuseInput("Mask ID must be set", IDEdit);
    // Refuses while a read is still in flight; the Add path reaches this point without a busy test
    // of its own.
    if (EthernetMaskRequest->Busy) return RefuseInput("Get data not complet");
    // A filled mask edit that the state uses must hold a whole MAC address;
    // an empty one is left out of the write.
    const std::string state = MacMaskStateComBo->Text();
    // For dst-src-mac-addr both flags are true. For "other" or an empty choice neither is, and no
    // MAC edit is checked.
    const bool destination = state == "dst-mac-addr" || state == "dst-src-mac-addr";
    const bool source = state == "src-mac-addr" || state == "dst-src-mac-addr";
    for (auto [used, edit] : {std::pair{destination, MacMaskDstEdit}, std::pair{source, MacAddMaskSourceEdit}}) {
        if (!used || edit->Text().empty()) continue;
        // Example: with state src-mac-addr and a filled source edit, only that edit must pass the
        // 12-digit hex check. A failure focuses it and ends the check.
        if (!CheckHexText(edit->Text(), kMacDigits, kInvalidMac)) return FocusAfterRefusal(edit);
    }
    return true;
}

void TEthernetMaskInformationForm::SendMaskRow() {
    try {
        {
            // The inner block ends write's lifetime before the table is read again by the StartGet
            // below.
            LeaveOut write(EthernetMaskRequest, {});
            std::vector<int> leftOut;
            // Empty combos and edits are left out of the write rather than sent empty.
            if (UseVLanComBo->Text().empty()) leftOut.push_back(emUseVlan);
            if (Use8021pComBo->Text().empty()) leftOut.push_back(emUse8021p);
            // The state itself is not written for "other".
            const std::string state = MacMaskStateComBo->Text();
            if (state.empty() || state == "other")
                leftOut.insert(leftOut.end(), {emMacMaskState, emMacMaskSource, emMacMaskDestination});
            else if (state == "dst-mac-addr")
                leftOut.push_back(emMacMaskSource);
            else if (state == "src-mac-addr")
                leftOut.push_back(emMacMaskDestination);
            // A column may be listed twice here. For example, src-mac-addr with an empty
            // destination edit adds emMacMaskDestination both above and on this line.
            if (MacMaskDstEdit->Text().empty()) leftOut.push_back(emMacMaskDestination);
            if (MacAddMaskSourceEdit->Text().empty()) leftOut.push_back(emMacMaskSource);
            if (UseEthTypeCombo->Text().empty()) leftOut.push_back(emUseEthernetType);
            if (OwnerCombo->Text().empty()) leftOut.push_back(emOwner);
            if (EntryEdit->Text().empty()) leftOut.push_back(emUnusedEntries);
            LeaveOutVars(EthernetMaskRequest, leftOut);
            StartSet(EthernetMaskRequest, 0, true);
        }
        // The re-read after the write brings the list up to date with the device.
        StartGet(EthernetMaskRequest);
    } catch (const std::exception& e) {
        ShowFailure(EthernetMaskRequest, e);
    }
    NoRowButtons();
    ClearMaskFields();
}

void TEthernetMaskInformationForm::AddBtnClick(TObject*) {
    if (!EthernetMaskRequest) return;
    // The typed ID is compared with the list's rows. A match is refused, because Add only creates
    // rows.
    if (ListHasRow(ListView1, IDEdit->Text())) {
        RefuseInput("There is already a record with the same Ethernet Mask ID. Please modified it.", IDEdit);
        return;
    }
    // The hidden row status is set to create-and-go before validation, so the write that follows
    // creates the row.
    SelectRowStatus(RowStatusComBo, CreateAndGoItem);
    if (CheckMaskInput()) SendMaskRow();
}

void TEthernetMaskInformationForm::BT_DeleteClick(TObject*) {
    // Does nothing without a binder, while busy, or with no row selected.
    if (!EthernetMaskRequest || EthernetMaskRequest->Busy || !ListView1->Selected()) return;
    try {
        {
            // The row status alone, at the selected profile's number.
            LeaveOut write(EthernetMaskRequest, {emUseVlan, emMacMaskState, emMacMaskSource, emMacMaskDestination,
                                                 emUse8021p, emUseEthernetType, emOwner, emUnusedEntries});
            SelectRowStatus(RowStatusComBo, DestroyItem);
            StartSet(EthernetMaskRequest, 0, true);
        }
        StartGet(EthernetMaskRequest);
        // As in FormCreate, an emptied list gets an explicit 0 count.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        ShowFailure(EthernetMaskRequest, e);
    }
    NoRowButtons();
    ClearMaskFields();
}

void TEthernetMaskInformationForm::btnCloseClick(TObject*) {
    Close();
}

void EthernetMask1Click(TObject*) {
    // Passes the global instance and the application owner to ShowFeatureForm with this caption
    // prefix.
    ShowFeatureForm(EthernetMaskInformationForm, ApplicationOwner(), "ACL Ethernet Mask: ");
}
