/*
 * Builds a window over the 802.3ad aggregation port table: a list of rows read by one SNMP binder,
 * three edit boxes and two sets of eight check boxes bound to columns of the selected row. The
 * constructor only lays out controls and wires events. FormCreate, run when the form is created,
 * builds the binder, binds the controls to column numbers and starts the first walk. Refresh
 * restarts the walk, Edit writes the bound values and then refreshes, and Stop only clears the
 * request's Active flag. The inherited DataComplete flag blocks Refresh and Edit while a read
 * runs, and a chained GetFinished handler re-enables the inputs each time a read ends.
 */
#include "windows/layer2/AggregatorPortTableForm.h"

#include <string>

#include "mib/Oid_lacp.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

// Starts null; AggreatorPortTable1Click passes it to ShowFeatureForm.
TAggregatorPortTableForm* AggregatorPortTableForm = nullptr;

namespace {

// The aggregation port table's objects this window binds.
enum AggregatorPortColumn {
    // Only these five columns are bound to controls; the values are the column numbers passed to
    // BindFormatted and BindCheckBoxes in FormCreate.
    apActorAdminKey = 3,
    apPartnerAdminSystemId = 7,
    apPartnerAdminKey = 9,
    apActorAdminState = 19,
    apPartnerAdminState = 21,
};

// Outer size handed to TFeatureForm; the list view ends at 8 + 436 = 444, leaving the strip from
// kButtonLeft for the count and the buttons.
constexpr int kWidth = 547;
constexpr int kHeight = 591;
// The count box and the button column, 8 pixels in from the right edge.
constexpr int kButtonLeft = 451;

// Index i is the caption of StateTabs[i], so indexes 1 and 3 are the operational tabs hidden in
// the constructor.
const char* const kTabCaptions[] = {"Actor Admin State", "Actor Oper State", "Partner Admin State",
                                    "Partner Oper State"};
// One name per box on every tab; a box's index within its tab is the bit position given as
// "0,1,2,3,4,5,6,7" to BindCheckBoxes.
const char* const kStateBits[] = {"lacpActivity", "lacpTimeout",  "aggregation", "synchronisation",
                                  "collecting",   "distributing", "defaulted",   "expired"};

}  // namespace

TAggregatorPortTableForm::TAggregatorPortTableForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("AggregatorPortTableForm");
    SetCaption("802.3ad Aggregator Port Table");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 436, 260);
    Label1 = Place<TLabel>(this, "Label1", 8, 282, 150, 13, "Actor Admin Key");
    edtActorKey = Place<TEdit>(this, "edtActorKey", 170, 278, 130, 21);
    Label2 = Place<TLabel>(this, "Label2", 8, 310, 150, 13, "Partner Admin System ID");
    edtPartnerID = Place<TEdit>(this, "edtPartnerID", 170, 306, 130, 21);
    Label3 = Place<TLabel>(this, "Label3", 8, 338, 150, 13, "Partner Admin Key");
    edtPartnerKey = Place<TEdit>(this, "edtPartnerKey", 170, 334, 130, 21);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 364, 436, 170);
    // Four tabs of eight boxes give the 32 CheckBoxes, with n = tab * 8 + bit; tab 2, bit 3 gives
    // n = 19, named CheckBox20, so the partner admin tab holds boxes 16 to 23.
    for (int tab = 0; tab < 4; ++tab) {
        auto* sheet = new TTabSheet(this);
        sheet->SetPageControl(PageControl1);
        sheet->SetCaption(kTabCaptions[tab]);
        StateTabs[tab] = sheet;
        for (int bit = 0; bit < 8; ++bit) {
            const int n = tab * 8 + bit;
            const std::string name = "CheckBox" + std::to_string(n + 1);
            // Two columns of four rows: bit 5 lands at left 12 + 1 * 200 = 212 and top 10 + 2 * 28
            // = 66.
            CheckBoxes[n] = Place<TCheckBox>(sheet, name.c_str(), 12 + (bit % 2) * 200, 10 + (bit / 2) * 28, 180, 17,
                                             kStateBits[bit]);
        }
    }
    // The operational states are shown nowhere.
    StateTabs[1]->SetTabVisible(false);
    StateTabs[3]->SetTabVisible(false);
    // Opens on the actor admin tab, the first one left visible.
    PageControl1->SetActivePage(StateTabs[0]);

    // Caption kept by ShowRowCount; it reads "0" until items arrive.
    StaticText1 = Place<TStaticText>(this, "StaticText1", kButtonLeft, 8, 80, 17, "0");
    GetBtn = Place<TButton>(this, "GetBtn", kButtonLeft, 32, 80, 25, "Refresh");
    btnEdit = Place<TButton>(this, "btnEdit", kButtonLeft, 64, 80, 25, "Edit");
    btnStop = Place<TButton>(this, "btnStop", kButtonLeft, 96, 80, 25, "Stop");
    btnClose = Place<TButton>(this, "btnClose", kButtonLeft, 128, 80, 25, "Close");

    // The binder only exists once FormCreate has run, which is why the button handlers check
    // AggregatorPortRequest for null.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetBtn->OnClick = [this](TObject* s) { GetBtnClick(s); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // Any selection change, whether a row is gained or lost, goes to ListView1Click.
    ListView1->OnSelectItem = [this](TObject* s, TListItem*, bool) { ListView1Click(s); };
    // Every item change recounts, so the count follows the rows as items are added or removed.
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    RefuseCloseWhileReading("Get data not complete");
}

void TAggregatorPortTableForm::FormCreate(TObject*) {
    try {
        AggregatorPortRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        // Walks the table as MVT_FMV with a key count of 1.
        AggregatorPortRequest->Request.VarList = QvSNMPVarList(Dot3adAggregatorPortTable, MVT_FMV, 1);
        AggregatorPortRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        // Both key edits use the same format string; the partner system ID edit uses its own.
        AggregatorPortRequest->BindFormatted(apActorAdminKey, "%i{n0x65535l5}", edtActorKey);
        AggregatorPortRequest->BindFormatted(apPartnerAdminSystemId, "%s{l12}", edtPartnerID);
        AggregatorPortRequest->BindFormatted(apPartnerAdminKey, "%i{n0x65535l5}", edtPartnerKey);
        // Bits 0 to 7 of the actor admin state go to boxes 0 to 7 in kStateBits order; the partner
        // admin state goes to boxes 16 to 23. Boxes 8 to 15 and 24 to 31 are bound to nothing.
        AggregatorPortRequest->BindCheckBoxes(apActorAdminState, "0,1,2,3,4,5,6,7", CheckBoxes[0], CheckBoxes[1],
                                              CheckBoxes[2], CheckBoxes[3], CheckBoxes[4], CheckBoxes[5], CheckBoxes[6],
                                              CheckBoxes[7]);
        AggregatorPortRequest->BindCheckBoxes(apPartnerAdminState, "0,1,2,3,4,5,6,7", CheckBoxes[16], CheckBoxes[17],
                                              CheckBoxes[18], CheckBoxes[19], CheckBoxes[20], CheckBoxes[21],
                                              CheckBoxes[22], CheckBoxes[23]);
        AggregatorPortRequest->SetStatusPanel(StatusLine());
        SetDoneHook(AggregatorPortRequest);
        // Keeps the GetFinished handler as it stands after SetDoneHook and calls it before
        // GetDone, so replacing the handler does not lose what was already there.
        const QvSNMPFinishedEvent frameHook = AggregatorPortRequest->GetFinished;
        AggregatorPortRequest->GetFinished = [this, frameHook](QvSNMPRequest2Controls* binder, QvSNMPError* report) {
            frameHook(binder, report);
            GetDone();
        };
        // Edit stays off until ListView1Click sees a selected row.
        btnEdit->SetEnabled(false);
        // Starts the first read and then empties the inputs; if anything in the block throws, the
        // catch reports through the binder and still clears them.
        StartGet(AggregatorPortRequest);
        ClearInputs();
    } catch (const std::exception& e) {
        ShowFailure(AggregatorPortRequest, e);
        ClearInputs();
    }
    // Runs on both the success and the failure path, so the count shows whatever rows the list
    // holds once creation ends.
    ShowRowCount();
}

// The binder greys its controls after reading a fixed-row table until a
// row is selected; here they stay usable.
void TAggregatorPortTableForm::GetDone() {
    // Boxes whose Visible() is false are skipped.
    for (TCheckBox* box : CheckBoxes)
        if (box->Visible()) box->SetEnabled(true);
    edtActorKey->SetEnabled(true);
    edtPartnerID->SetEnabled(true);
    edtPartnerKey->SetEnabled(true);
}

// Called after each read start, each failure and each lost selection, so no earlier row's values
// stay in the controls.
void TAggregatorPortTableForm::ClearInputs() {
    for (TCheckBox* box : CheckBoxes)
        if (box->Visible()) box->SetChecked(false);
    edtActorKey->SetText("");
    edtPartnerID->SetText("");
    edtPartnerKey->SetText("");
}

void TAggregatorPortTableForm::ShowRowCount() {
    // Shows the current item count, e.g. 24 rows give the caption "24".
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TAggregatorPortTableForm::ListView1Click(TObject*) {
    // Edit needs a selected row; losing the selection also empties the inputs.
    if (ListView1->Selected()) {
        btnEdit->SetEnabled(true);
    } else {
        btnEdit->SetEnabled(false);
        ClearInputs();
    }
}

void TAggregatorPortTableForm::GetBtnClick(TObject*) {
    // Returns silently while a read runs or before the binder exists; otherwise DataComplete goes
    // false and Edit stays off until a row is selected again.
    if (!DataComplete || !AggregatorPortRequest) return;
    DataComplete = false;
    btnEdit->SetEnabled(false);
    // Stop clears Active, so it is set again before each read.
    AggregatorPortRequest->Request.Active = true;
    try {
        StartGet(AggregatorPortRequest);
        ClearInputs();
    } catch (const std::exception& e) {
        btnEdit->SetEnabled(false);
        ClearInputs();
        ShowFailure(AggregatorPortRequest, e);
    }
}

void TAggregatorPortTableForm::btnEditClick(TObject*) {
    // Unlike Refresh, which returns silently, Edit tells the user why nothing happens.
    if (!DataComplete) {
        ShowMessage("Get data not complete");
        return;
    }
    if (!ListView1->Selected() || !AggregatorPortRequest) return;
    // The partner ID text must pass CheckMacText before anything is written.
    if (!CheckMacText(edtPartnerID->Text())) return;
    AggregatorPortRequest->Request.Active = true;
    try {
        AggregatorPortRequest->Set(0, true, nullptr);
        // The re-read goes through GetBtnClick, so it is skipped if DataComplete has been cleared
        // in the meantime.
        GetBtnClick(btnEdit);
    } catch (const std::exception& e) {
        btnEdit->SetEnabled(false);
        ClearInputs();
        ShowFailure(AggregatorPortRequest, e);
    }
}

void TAggregatorPortTableForm::btnStopClick(TObject*) {
    // Only Active is cleared; DataComplete is left alone, so Refresh and Edit stay blocked until
    // it is set back elsewhere.
    if (AggregatorPortRequest) AggregatorPortRequest->Request.Active = false;
}

void TAggregatorPortTableForm::btnCloseClick(TObject*) {
    Close();
}

void AggreatorPortTable1Click(TObject*) {
    // Menu entry point, listed under the same name in BridgeControlWindowCommands.
    ShowFeatureForm(AggregatorPortTableForm, MainWindowOwner(), "802.3ad Aggregator Port Table: ");
}
