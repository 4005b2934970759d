/*
 * Builds one LLDP dot1 TX window from its design record and runs its reads and writes through a
 * QvSNMPRequest2Edits binder. The constructor only places the controls and wires the events.
 * FormCreate makes the binder, binds the port, index and TX columns to the fields under the list,
 * and starts the first read. DataComplete guards Refresh and Set: both refuse while it is false or
 * the binder is busy, and both clear it before starting. Stop, a finished write (through SetDone),
 * and a failure in FormCreate or Set set it again.
 */
#include "windows/layer2/LldpDot1TxForm.h"

#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

namespace {

// Port number, VLAN ID or protocol index, TX setting.
enum Dot1TxColumn { dtPort, dtIndex, dtTx, Dot1TxColumnCount };
// The port and index columns are the keys of the row instance, so the var list is built with two
// key columns.
constexpr int kKeyCount = 2;

}  // namespace

TLldpDot1TxForm::TLldpDot1TxForm(TComponent* AOwner, const LldpDot1TxDesign& design)
    : TFeatureForm(AOwner, design.width, design.height), FDesign(design)
{
    SetName(design.formName);
    StatusBar1 = PlaceStatusBar();
    // Controls sit relative to the design size. For example, a 400 by 300 window puts the button
    // column at 304 and the fields at 190, so the list is 288 by 174.
    const int buttonsLeft = design.width - 96;
    const int fieldsTop = design.height - 110;
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, buttonsLeft - 16, fieldsTop - 16);
    StaticText1 = Place<TStaticText>(this, "StaticText1", buttonsLeft, 8, 80, 17, "0");
    RefreshButton = Place<TButton>(this, "RefreshButton", buttonsLeft, 32, 80, 25, "Refresh");
    SetButton = Place<TButton>(this, "SetButton", buttonsLeft, 64, 80, 25, "Set");
    StopButton = Place<TButton>(this, "StopButton", buttonsLeft, 96, 80, 25, "Stop");
    CloseButton = Place<TButton>(this, "CloseButton", buttonsLeft, 128, 80, 25, "Close");
    Label1 = Place<TLabel>(this, "Label1", 8, fieldsTop + 4, 80, 13, "Port Number");
    PortNumberText = Place<TStaticText>(this, "PortNumberText", 100, fieldsTop + 4, 60, 17, " ");
    // The second key's caption comes from the design, because it names a VLAN ID or a protocol
    // index depending on the window.
    Label2 = Place<TLabel>(this, "Label2", 180, fieldsTop + 4, 60, 13, design.indexLabel);
    IndexText = Place<TStaticText>(this, "IndexText", 250, fieldsTop + 4, 60, 17, " ");
    Label3 = Place<TLabel>(this, "Label3", 8, fieldsTop + 34, 90, 13, design.table[dtTx].label);
    TXComboBox = Place<TComboBox>(this, "TXComboBox", 100, fieldsTop + 30, 100, 21);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshButton->OnClick = [this](TObject* s) { RefreshButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
}

void TLldpDot1TxForm::FormCreate(TObject*)
{
    try {
        // A failure while making or binding the binder lands in the catch below, where the window
        // is already fully placed.
        Binder = OwnBinder(new QvSNMPRequest2Edits(this));
        // The column positions bound below (dtPort, dtIndex, dtTx) are positions in this var list.
        Binder->Request.VarList = QvSNMPVarList(FDesign.table, MVT_UMV, kKeyCount);
        Binder->AttachListView(ListView1, true);
        SetRowList(ListView1);
        Binder->BindStaticText(dtPort, PortNumberText);
        Binder->BindStaticText(dtIndex, IndexText);
        Binder->BindEdit(dtTx, TXComboBox);
        Binder->SetStatusPanel(StatusLine());
        SetDoneHook(Binder);
        // A finished write reports through SetDone, which frees the window for the next Refresh or
        // Set.
        Binder->SetFinished = [this](QvSNMPRequest2Controls*, QvSNMPError* report) { SetDone(report); };
        StartGet(Binder);
        // Set stays off until ListView1Click finds a selected row.
        SetButton->SetEnabled(false);
        Label1->SetEnabled(false);
        Label2->SetEnabled(false);
    } catch (const std::exception& e) {
        // Marking the data complete stops later Refresh presses from being refused forever after a
        // failed start.
        DataComplete = true;
        Label1->SetEnabled(false);
        Label2->SetEnabled(false);
        SetButton->SetEnabled(false);
        StatusLine()->SetText(e.what());
    }
    ShowRowCount();
}

// A failed set is shown as the binder itself shows it, then the window goes on.
void TLldpDot1TxForm::SetDone(QvSNMPError* report)
{
    if (report && report->code != 0) Binder->OnSetError(report);
    DataComplete = true;
}

void TLldpDot1TxForm::ShowRowCount() { StaticText1->SetCaption(std::to_string(ListView1->Items()->Count())); }

void ClearRowFields(TLldpDot1TxForm* form)
{
    form->IndexText->SetCaption(" ");
    form->PortNumberText->SetCaption(" ");
    form->TXComboBox->SetText("");
    form->SetButton->SetEnabled(false);
    form->StaticText1->SetCaption(std::to_string(form->ListView1->Items()->Count()));
}

void TLldpDot1TxForm::ListView1Click(TObject*)
{
    SetButton->SetEnabled(ListView1->Selected() != nullptr);
    Label1->SetEnabled(false);
    Label2->SetEnabled(false);
}

void TLldpDot1TxForm::ListView1Change(TObject*) { ShowRowCount(); }

// Refused while a walk runs, a stopped one still ending included.
void TLldpDot1TxForm::RefreshButtonClick(TObject*)
{
    // Stop sets DataComplete at once, so it is Busy that holds off a Refresh until the stopped
    // walk has ended.
    if (!DataComplete || Binder->Busy) {
        ShowMessage("Get data not complete!");
        return;
    }
    try {
        if (FDesign.refreshStopsFirst) StopButtonClick(nullptr);
        ClearRowFields(this);
        Label1->SetEnabled(false);
        Label2->SetEnabled(false);
        DataComplete = false;
        // Active must be turned back on, because a Stop leaves it false and the walk would then
        // end at its next reply.
        Binder->Request.Active = true;
        StartGet(Binder);
    } catch (const std::exception& e) {
        SetButton->SetEnabled(false);
        if (FDesign.failureBlanksKeys) {
            IndexText->SetCaption(" ");
            PortNumberText->SetCaption(" ");
        }
        StatusLine()->SetText(e.what());
    }
    ShowRowCount();
}

// The walk ends at its next reply.
void TLldpDot1TxForm::StopButtonClick(TObject*)
{
    Binder->Request.Active = false;
    DataComplete = true;
}

// The write, then the read again, which the binder sends after the write's
// reply; a write that could not be sent reads nothing.
void TLldpDot1TxForm::SetButtonClick(TObject*)
{
    // Binder is null when FormCreate failed before making it.
    if (!ListView1->Selected() || !Binder) return;
    if (!DataComplete || Binder->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    // DataComplete is cleared before the write, so a second Set or a Refresh is refused until
    // SetDone runs.
    DataComplete = false;
    Binder->Request.Active = true;
    try {
        const bool sent = StartSet(Binder, 0, true);
        ClearRowFields(this);
        if (!sent) return;
        StartGet(Binder);
    } catch (const std::exception& e) {
        // A write that threw frees the window again at once.
        DataComplete = true;
        ClearRowFields(this);
    }
}

void TLldpDot1TxForm::CloseButtonClick(TObject*) { Close(); }
