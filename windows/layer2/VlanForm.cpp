/*
 * Shows the VLAN information table and writes the advertisement state of one VLAN. One binder,
 * keyed by the VLAN ID, fills the list. The selected row's ID and name go to edits, its type and
 * advertisement state go to drop-down lists, and its seven port bitmaps go to pickers on seven
 * tabs. Clicking a row enables Set and disables the ID, name and type controls. DataComplete and
 * Busy together gate Refresh. Stop and Close both clear the binder's Active flag, and Close also
 * sets DataComplete before closing.
 */
#include "windows/layer2/VlanForm.h"

#include "mib/Oid_model.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

TVlanForm* VlanForm = nullptr;

namespace {

// The VLAN information table's objects; the seven bitmaps follow the type.
enum { kVlanId, kName, kType, kFirstBitmap, kAdvertisementState = 10 };

// Tab captions in bitmap order: entry i names the picker bound to column kFirstBitmap + i.
const char* const kPickerTabs[7] = {"Member Ports",          "Static Ports",    "Static Tagged Member Ports",
                                    "Static Untagged Ports", "Forbidden Ports", "Current Tagged Ports",
                                    "Current Untagged Ports"};

}  // namespace

TVlanForm::TVlanForm(TComponent* AOwner) : TFeatureForm(AOwner, 893, 604) {
    SetName("VlanForm");
    SetCaption("VlanForm");
    SetPosition(poDesktopCenter);
    StatusBar1 = PlaceStatusBar();

    LV_dot1qVlanStaticEntry = Place<TListView>(this, "LV_dot1qVlanStaticEntry", 8, 8, 770, 220);
    Label1 = Place<TLabel>(this, "Label1", 8, 242, 50, 13, "VLAN ID");
    ED_VLANID = Place<TEdit>(this, "ED_VLANID", 62, 238, 60, 21);
    Label2 = Place<TLabel>(this, "Label2", 136, 242, 70, 13, "VLAN Name");
    ED_VLANName = Place<TEdit>(this, "ED_VLANName", 210, 238, 130, 21);
    Label3 = Place<TLabel>(this, "Label3", 354, 242, 66, 13, "VLAN Type");
    cbxType = Place<TComboBox>(this, "cbxType", 424, 238, 140, 21);
    Label4 = Place<TLabel>(this, "Label4", 578, 242, 120, 13, "Advertisement State");
    cbxStatus = Place<TComboBox>(this, "cbxStatus", 700, 238, 78, 21);
    for (TComboBox* box : {cbxType, cbxStatus}) box->SetStyle(csDropDownList);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 270, 770, 270);

    RefreshBtn = Place<TButton>(this, "RefreshBtn", 792, 8, 80, 25, "Refresh");
    ST_Count2 = Place<TStaticText>(this, "ST_Count2", 792, 40, 80, 17, "0");
    Button1 = Place<TButton>(this, "Button1", 792, 64, 80, 25, "Stop");
    btnClose = Place<TButton>(this, "btnClose", 792, 96, 80, 25, "Close");
    SetButton = Place<TButton>(this, "SetButton", 792, 128, 80, 25, "Set");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    LV_dot1qVlanStaticEntry->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) {
        LV_dot1qVlanStaticEntrySelectItem(s, i, sel);
    };
    LV_dot1qVlanStaticEntry->OnClick = [this](TObject* s) { LV_dot1qVlanStaticEntryClick(s); };
    LV_dot1qVlanStaticEntry->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    // Registers the message for a close during a read; btnCloseClick clears Active and sets
    // DataComplete before it calls Close.
    RefuseCloseWhileReading("Get data not complete");
}

void TVlanForm::FormCreate(TObject*) {
    // The pickers must exist before the BindPicker loop below refers to them, so they are created
    // outside the try.
    for (int i = 0; i < 7; ++i) PortPickers[i] = AddPicker(kPickerTabs[i], PageControl1);

    try {
        VlanRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        // One key object, the VLAN ID, so each row stands for one VLAN.
        VlanRequest->Request.VarList = QvSNMPVarList(VlanInformationTable, MVT_UMV, 1);
        VlanRequest->AttachListView(LV_dot1qVlanStaticEntry, true);
        SetRowList(LV_dot1qVlanStaticEntry);
        // Losing the selection empties the edits and pickers and turns Set off, since there is
        // then no row to write.
        GuardRowSelection([this] {
            ClearInputs();
            SetButton->SetEnabled(false);
        });
        // Plain %s, so the ID edit takes any text, unlike the integer format used in the port
        // windows.
        VlanRequest->BindFormatted(kVlanId, "%s", ED_VLANID);
        VlanRequest->BindFormatted(kName, "%s", ED_VLANName);
        VlanRequest->BindEdit(kType, cbxType);
        for (int i = 0; i < 7; ++i) BindPicker(VlanRequest, kFirstBitmap + i, PortPickers[i]);
        VlanRequest->BindEdit(kAdvertisementState, cbxStatus);
        VlanRequest->SetStatusPanel(StatusLine());
        SetDoneHook(VlanRequest);
        StartGet(VlanRequest);
        ShowRowCount();
    } catch (const std::exception& e) {
        ShowFailure(VlanRequest, e);
    }
}

void TVlanForm::ClearInputs() {
    ClearPickers();
    ED_VLANID->SetText("");
    ED_VLANName->SetText("");
}

void TVlanForm::ShowRowCount() {
    ST_Count2->SetCaption(std::to_string(LV_dot1qVlanStaticEntry->Items()->Count()));
}

void TVlanForm::LV_dot1qVlanStaticEntrySelectItem(TObject*, TListItem*, bool) {
    if (!LV_dot1qVlanStaticEntry->Selected()) ClearInputs();
}

void TVlanForm::LV_dot1qVlanStaticEntryClick(TObject*) {
    try {
        // With a row selected, the key fields are locked and Set is enabled. For example, a click
        // below the last row gives row false, so the ID, name and type become editable and Set
        // goes off.
        const bool row = RowSelected();
        SetButton->SetEnabled(row);
        for (TControl* key :
             {static_cast<TControl*>(ED_VLANID), static_cast<TControl*>(ED_VLANName), static_cast<TControl*>(cbxType)})
            key->SetEnabled(!row);
    } catch (const std::exception& e) {
        SetButton->SetEnabled(false);
        StatusLine()->SetText(e.what());
    }
}

void TVlanForm::RefreshBtnClick(TObject*) {
    // Returns silently, with no message, when a read is still running, when setup failed, or when
    // the binder is busy.
    if (!DataComplete || !VlanRequest || VlanRequest->Busy) return;
    try {
        DataComplete = false;
        // Active is set again because Stop may have cleared it.
        VlanRequest->Request.Active = true;
        StartGet(VlanRequest);
        SetButton->SetEnabled(false);
        ShowRowCount();
        ClearInputs();
    } catch (const std::exception& e) {
        SetButton->SetEnabled(false);
        ShowFailure(VlanRequest, e);
    }
    // Runs after the catch as well, so the count is shown whether or not StartGet threw.
    ShowRowCount();
}

void TVlanForm::SetButtonClick(TObject*) {
    if (!VlanRequest || !RowSelected()) return;
    try {
        // Only the advertisement state is writable: it alone is sent.
        VlanRequest->Request.Active = true;
        // Unlike Refresh, this path leaves DataComplete as it is.
        VlanRequest->Set(0, true, nullptr);
    } catch (const std::exception& e) {
        SetButton->SetEnabled(false);
        StatusLine()->SetText(e.what());
    }
}

void TVlanForm::Button1Click(TObject*) {
    // Only clears Active; unlike the Close button, it leaves DataComplete as it is.
    if (VlanRequest) VlanRequest->Request.Active = false;
}

void TVlanForm::btnCloseClick(TObject*) {
    // Always closes, also while a walk runs.
    if (VlanRequest) VlanRequest->Request.Active = false;
    DataComplete = true;
    Close();
}

// Menu handler: opens the window under ApplicationOwner with this caption prefix.
void VLANTable1Click(TObject*) {
    ShowFeatureForm(VlanForm, ApplicationOwner(), "VLAN Management VLAN Table: ");
}
