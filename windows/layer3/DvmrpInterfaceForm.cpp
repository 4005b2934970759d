/*
 * The DVMRP interface window fills a list view from the interface table through one binder. The
 * same binder's columns are also bound to the controls of an edit dialog that FormCreate makes and
 * hands the binder to. Edit or a double click shows that dialog modally over the selected row, and
 * the dialog's Set writes through the shared binder. Closing clears the binder pointers first,
 * then frees the binders, and only then deletes the dialog.
 */
#include "windows/layer3/DvmrpInterfaceForm.h"

#include <string>

#include "mib/Oid_layer3.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/DvrmpInterfaceEditForm.h"

TDvmrpInterfaceForm* DvmrpInterfaceForm = nullptr;

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 300;

}  // namespace

// Edit starts disabled and is enabled only by ListView1SelectItem when a row is selected.
TDvmrpInterfaceForm::TDvmrpInterfaceForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("DvmrpInterfaceForm");
    SetCaption("DVMRP Interface");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 448, 232);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 468, 8, 80, 17, "0");
    GetButton = Place<TButton>(this, "GetButton", 468, 32, 80, 25, "Refresh");
    ButtonEdit = Place<TButton>(this, "ButtonEdit", 468, 64, 80, 25, "Edit");
    CloseBtn = Place<TButton>(this, "CloseBtn", 468, 96, 80, 25, "Close");
    ButtonEdit->SetEnabled(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    ButtonEdit->OnClick = [this](TObject* s) { ButtonEditClick(s); };
    CloseBtn->OnClick = [this](TObject* s) { CloseBtnClick(s); };
    ListView1->OnDblClick = [this](TObject* s) { ListView1DblClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) { ListView1SelectItem(s, i, sel); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
}

void TDvmrpInterfaceForm::FormCreate(TObject*) {
    // The dialog is made before the try, so it exists and is later deleted even if binder setup
    // throws.
    DvrmpInterfaceEditForm = new TDvrmpInterfaceEditForm(this);
    TDvrmpInterfaceEditForm* dialog = DvrmpInterfaceEditForm;
    try {
        // OwnBinder keeps the binder for FreeBinders, which FormCloseQuery calls.
        DvmrpInterfaceRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        DvmrpInterfaceRequest->Request.VarList = QvSNMPVarList(DvmrpInterfaceTable, MVT_UMV, 1);
        DvmrpInterfaceRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        // Each column is bound to one control of the dialog, not of this window. Selecting a row
        // therefore fills the dialog's edits. The state column uses BindEdit on the combo box,
        // with no format string.
        DvmrpInterfaceRequest->BindFormatted(dvIfIndex, "%i", dialog->InterfaceIndexEdit);
        DvmrpInterfaceRequest->BindFormatted(dvLocalAddress, "%s{l16}", dialog->AddressEdit);
        DvmrpInterfaceRequest->BindFormatted(dvMetric, "%i{n1x31l2}", dialog->MetricEdit);
        DvmrpInterfaceRequest->BindFormatted(dvProbe, "%i{n1x65535l5}", dialog->ProbeEdit);
        DvmrpInterfaceRequest->BindFormatted(dvNeighborTimeout, "%i{n1x65535l5}", dialog->TimeoutEdit);
        DvmrpInterfaceRequest->BindEdit(dvState, dialog->StateComboBox);
        DvmrpInterfaceRequest->SetStatusPanel(StatusLine());
        // Without this pointer the dialog's Set returns without writing.
        dialog->TableRequest = DvmrpInterfaceRequest;
        StartGet(DvmrpInterfaceRequest);
    } catch (const std::exception& e) {
        if (StatusLine()) StatusLine()->SetText(e.what());
    }
    // This runs after the try, so the counter reads 0 even when setup threw before any row
    // arrived.
    if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
}

void TDvmrpInterfaceForm::ListView1Change(TObject*) {
    // Shows the row count after each list change, e.g. "12" for twelve interfaces.
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TDvmrpInterfaceForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    ButtonEdit->SetEnabled(ListView1->Selected() != nullptr);
}

void TDvmrpInterfaceForm::GetButtonClick(TObject*) {
    // A click while the binder is busy is ignored entirely, and Edit stays as it is.
    if (DvmrpInterfaceRequest && DvmrpInterfaceRequest->Busy) return;
    if (DvmrpInterfaceRequest) {
        try {
            DvmrpInterfaceRequest->Request.Active = true;
            StartGet(DvmrpInterfaceRequest);
        } catch (const std::exception& e) {
            if (StatusLine()) StatusLine()->SetText(e.what());
        }
    }
    // Edit is disabled after every refresh, even with no binder, until a row is selected again.
    ButtonEdit->SetEnabled(false);
}

void TDvmrpInterfaceForm::ButtonEditClick(TObject*) {
    EditSelected();
}

void TDvmrpInterfaceForm::ListView1DblClick(TObject*) {
    EditSelected();
}

void TDvmrpInterfaceForm::EditSelected() {
    // The binder pointer is null from the start of FormCloseQuery, so a late click does nothing.
    if (!DvmrpInterfaceRequest || !DvrmpInterfaceEditForm || !ListView1->Selected()) return;
    try {
        // The caption carries the agent address text, e.g. "DVRMP Interface: <agent> (Edit)".
        DvrmpInterfaceEditForm->SetCaption("DVRMP Interface: " + AgentAddressText + " (Edit)");
        DvrmpInterfaceEditForm->ShowModal();
    } catch (const std::exception& e) {
        if (StatusLine()) StatusLine()->SetText(e.what());
    }
}

void TDvmrpInterfaceForm::FormCloseQuery(TObject*, bool&) {
    // The binder goes first, through the one binder lifetime: stopped, its
    // last reply let in, then deleted. While that wait handles events the
    // binder is already forgotten, so a click on Edit finds nothing to do;
    // only then does the dialog its controls are bound to go.
    DvmrpInterfaceRequest = nullptr;
    if (DvrmpInterfaceEditForm) DvrmpInterfaceEditForm->TableRequest = nullptr;
    // The binders are freed while the dialog still exists, so the controls they are bound to
    // outlive them.
    FreeBinders();
    // The dialog's destructor also clears the global when it points to itself. The assignment
    // below covers the field either way.
    delete DvrmpInterfaceEditForm;
    DvrmpInterfaceEditForm = nullptr;
}

void TDvmrpInterfaceForm::CloseBtnClick(TObject*) {
    Close();
}

void DVMRPInterface1Click(TObject*) {
    // This window is owned by the main window, unlike the ECMP and permit windows, which use the
    // application owner.
    ShowFeatureForm(DvmrpInterfaceForm, MainWindowOwner(), "DVMRP Interface: ");
}
