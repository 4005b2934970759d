/*
 * Builds either LLDP port configuration window from its design and runs it through an
 * LldpTlvRequest2Edits binder. FormCreate makes the TLV dialog tied to TLVsEdit, hands the binder
 * the field controls in object order, binds the columns and starts the first read. Clicking
 * TLVsEdit opens the dialog modally. Edit writes the selected row and reads the table again only
 * when the write was sent.
 */
#include "windows/layer2/LldpTlvConfigForm.h"

#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "windows/layer2/LldpTlvRequest2Edits.h"

namespace {

// Object positions in the table: the port key first, then the two status objects written from the
// drop-down lists.
constexpr int kPortObject = 0;
constexpr int kAdminStateObject = 1;
constexpr int kNotificationObject = 2;

}  // namespace

TLldpTlvConfigForm::TLldpTlvConfigForm(TComponent* AOwner, const LldpTlvWindowDesign& design)
    : TFeatureForm(AOwner, design.width, design.height), FDesign(design)
{
    SetName(design.formName);
    StatusBar1 = PlaceStatusBar();
    // For example, a 600 by 400 design starts the buttons at 500, makes the list 480 wide and
    // starts the fields at 260.
    const int buttonsLeft = design.width - 100;
    const int listWidth = buttonsLeft - 20;
    const int fieldsTop = design.height - 140;

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, listWidth, fieldsTop - 20);
    StaticText1 = Place<TStaticText>(this, "StaticText1", buttonsLeft, 8, 80, 17, "0");
    GetButton = Place<TButton>(this, "GetButton", buttonsLeft, 32, 80, 25, "Refresh");
    EditButton = Place<TButton>(this, "EditButton", buttonsLeft, 64, 80, 25, "Edit");
    CloseButton = Place<TButton>(this, "CloseButton", buttonsLeft, 96, 80, 25, "Close");

    PortEditLabel = Place<TLabel>(this, "PortEditLabel", 8, fieldsTop + 4, 100, 13, "Port Number");
    PortText = Place<TStaticText>(this, "PortText", 120, fieldsTop + 4, 60, 17, " ");
    int tlvsTop = fieldsTop + 34;
    // Without the status lists, their labels and boxes stay nullptr, and the TLVs row keeps its
    // place below the port row.
    if (design.statusLists) {
        AdminStateLabel = Place<TLabel>(this, "AdminStateLabel", 200, fieldsTop + 4, 80, 13, "Admin State");
        AdminStateComboBox = Place<TComboBox>(this, "AdminStateComboBox", 284, fieldsTop, 100, 21);
        NotificationLabel =
            Place<TLabel>(this, "NotificationLabel", 400, fieldsTop + 4, 110, 13, "Notification Enable");
        NotificationComboBox = Place<TComboBox>(this, "NotificationComboBox", 514, fieldsTop, 80, 21);
        // The lists accept only values from their items, not free text.
        for (TComboBox* box : {AdminStateComboBox, NotificationComboBox}) box->SetStyle(csDropDownList);
    }
    TLVsLabel = Place<TLabel>(this, "TLVsLabel", 8, tlvsTop + 4, 100, 13, "TLVs TX Enable");
    // Its right edge (120 plus listWidth minus 112) lines up with the list's right edge at
    // listWidth plus 8.
    TLVsEdit = Place<TEdit>(this, "TLVsEdit", 120, tlvsTop, listWidth - 112, 21);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
    TLVsEdit->OnClick = [this](TObject* s) { TLVsEditClick(s); };
}

void TLldpTlvConfigForm::FormCreate(TObject*)
{
    try {
        // Owned by this window: it goes with it.
        Dialog = new TLldpTlvDialog(this, FDesign.dialog, FDesign.names, TLVsEdit);
        // The binder writes fields[k] into object k + 1. So the TLVs text goes to object 3 with
        // the lists and to object 1 without them, while EncodeTlvs converts the design's
        // tlvObject.
        std::vector<TWinControl*> fields;
        if (FDesign.statusLists) fields = {AdminStateComboBox, NotificationComboBox};
        fields.push_back(TLVsEdit);
        Binder = OwnBinder(new LldpTlvRequest2Edits(this, FDesign.tlvObject, FDesign.names, fields));
        // Only the port is a key.
        Binder->Request.VarList = QvSNMPVarList(FDesign.table, MVT_UMV, 1);
        Binder->AttachListView(ListView1, true);
        SetRowList(ListView1);
        Binder->BindStaticText(kPortObject, PortText);
        if (FDesign.statusLists) {
            Binder->BindEdit(kAdminStateObject, AdminStateComboBox);
            Binder->BindEdit(kNotificationObject, NotificationComboBox);
        }
        Binder->BindFormatted(FDesign.tlvObject, "%s{l256}", TLVsEdit);
        // Edit stays off until a row is selected or the TLVs field is clicked.
        EditButton->SetEnabled(false);
        PortEditLabel->SetEnabled(false);
        Binder->SetStatusPanel(StatusLine());
        StartGet(Binder);
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
    ShowRowCount();
}

void TLldpTlvConfigForm::ShowRowCount()
{
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TLldpTlvConfigForm::ListView1Click(TObject*) { EditButton->SetEnabled(ListView1->Selected() != nullptr); }

void TLldpTlvConfigForm::ListView1Change(TObject*) { ShowRowCount(); }

// A Refresh pressed while a write or a read runs waits its turn in the binder.
void TLldpTlvConfigForm::GetButtonClick(TObject*)
{
    try {
        PortText->SetCaption(" ");
        EditButton->SetEnabled(false);
        StartGet(Binder);
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
    ShowRowCount();
}

void TLldpTlvConfigForm::TLVsEditClick(TObject*)
{
    try {
        // Opening the dialog enables Edit even with no row selected; EditButtonClick then returns
        // without writing.
        if (!EditButton->Enabled()) EditButton->SetEnabled(true);
        Dialog->ShowModal();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

// The write, then the read again: the binder sends the read after the
// write's reply.
void TLldpTlvConfigForm::EditButtonClick(TObject*)
{
    if (!ListView1->Selected()) return;
    PortEditLabel->SetEnabled(false);
    try {
        // StartSet's result decides the read: a write that was not sent is not followed by one.
        if (StartSet(Binder, 0, true)) StartGet(Binder);
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TLldpTlvConfigForm::CloseButtonClick(TObject*) { Close(); }
