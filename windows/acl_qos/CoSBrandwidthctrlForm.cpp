/*
 * Builds the CoS bandwidth window: a list filled from the CoS bandwidth control table by one
 * binder, plus texts bound to the selected row's port, class ID and two rates. FormCreate creates
 * the binder, binds the columns and starts the first read. DataComplete is cleared whenever a read
 * starts and set by StopButtonClick or by a failed start, and Refresh and Edit are refused while
 * it is false. Edit puts the typed rate into the hidden text of the chosen column, writes the
 * whole row and then reads the table again.
 */
#include "windows/acl_qos/CoSBrandwidthctrlForm.h"

#include <utility>

#include "mib/Oid_model.h"
#include "windows/acl_qos/CoSBrandWidthNewRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"
#include "shell/FocusIfEnabled.h"

// The window's single instance, handed to ShowFeatureForm in CoSBandwidthControlSettings1Click.
TCoSBrandwidthctrlForm* CoSBrandwidthctrlForm = nullptr;

namespace {

constexpr int kWidth = 586;
constexpr int kHeight = 532;
// Bounds of a typed rate in Kbit/s, checked in ApplyRate unless No Limit is checked; the refusal
// message there repeats both numbers, so change them together.
constexpr int kLowestRate = 64;
constexpr int kHighestRate = 1024000;

// Typecbx's items: the column the typed rate goes to.
enum RateType { rtNone = -1, rtMinRate, rtMaxRate };

// The item the editable combo box shows, by its text: rtNone when it shows
// none of them.
RateType ChosenRateType(TComboBox* types) {
    // IndexOf on the text covers typed text as well as a picked item; text that matches no item
    // gives -1, and "Max Rate" gives 1.
    const int item = types->Items()->IndexOf(types->Text());
    return item == rtMinRate || item == rtMaxRate ? RateType(item) : rtNone;
}

}  // namespace

// Only the controls and handlers are set up here; the binder is created in FormCreate, so Request
// stays null until OnCreate runs.
TCoSBrandwidthctrlForm::TCoSBrandwidthctrlForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("CoSBrandwidthctrlForm");
    SetCaption("CoS Bandwidth Control Settings");
    StatusBar1 = PlaceStatusBar();
    StatusBar1->Panels()->Items(0)->SetWidth(50);

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 452, 300);
    // StaticText1 shows the list's row count and starts at "0".
    StaticText1 = Place<TStaticText>(this, "StaticText1", 472, 8, 90, 17, "0");
    GetButton = Place<TButton>(this, "GetButton", 472, 32, 90, 25, "Refresh");
    EditButton = Place<TButton>(this, "EditButton", 472, 64, 90, 25, "Edit");
    StopButton = Place<TButton>(this, "StopButton", 472, 96, 90, 25, "Stop");
    CloseButton = Place<TButton>(this, "CloseButton", 472, 128, 90, 25, "Close");

    PortEditLabel = Place<TLabel>(this, "PortEditLabel", 8, 324, 80, 13, "Port Number");
    PortText = Place<TStaticText>(this, "PortText", 92, 322, 70, 17);
    ClassIDLabel = Place<TLabel>(this, "ClassIDLabel", 180, 324, 60, 13, "Class ID");
    ClassIDText = Place<TStaticText>(this, "ClassIDText", 244, 322, 70, 17);
    // Boxes of a fixed size, whatever they show.
    for (auto [text, width] : {std::pair{StaticText1, 90}, std::pair{PortText, 70}, std::pair{ClassIDText, 70}}) {
        text->SetAutoSize(false);
        text->SetWidth(width);
        text->SetHeight(17);
        text->SetAlignment(taCenter);
        text->SetBorderStyle(sbsSunken);
    }
    // The row's two rates travel through these; the list shows them.
    RXText = Place<TStaticText>(this, "RXText", 330, 322, 60, 17);
    // RXText and TXText are bound to the min and max rate columns, so a write sends whatever they
    // hold.
    TXText = Place<TStaticText>(this, "TXText", 396, 322, 60, 17);
    RXText->SetVisible(false);
    TXText->SetVisible(false);

    TypeLabel = Place<TLabel>(this, "TypeLabel", 8, 358, 80, 13, "Type");
    Typecbx = Place<TComboBox>(this, "Typecbx", 92, 354, 120, 21);
    Typecbx->Items()->Add("Min Rate");
    Typecbx->Items()->Add("Max Rate");
    // No type is chosen at the start, so Edit refuses until one is picked.
    Typecbx->SetItemIndex(-1);
    RateLabel = Place<TLabel>(this, "RateLabel", 8, 390, 80, 13, "Rate");
    rateEdit = Place<TEdit>(this, "rateEdit", 92, 386, 120, 21);
    UnitLabel = Place<TLabel>(this, "UnitLabel", 218, 390, 60, 13, "Kbit/sec");
    NOLIMITRBT = Place<TCheckBox>(this, "NOLIMITRBT", 92, 418, 120, 17, "No Limit");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    NOLIMITRBT->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    // Changes to list items refresh the count, including rows added while a read runs.
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
    DataComplete = false;
}

void TCoSBrandwidthctrlForm::FormCreate(TObject*) {
    try {
        Request = OwnBinder(new CoSBrandWidthNewRequest2Edits(this));
        Request->Request.VarList = QvSNMPVarList(CoSBandwidthControlTable, MVT_UMV, 2);
        Request->AttachListView(ListView1, true);
        SetRowList(ListView1);
        // The guard's action turns Edit off.
        GuardRowSelection([this] { EditButton->SetEnabled(false); });
        Request->BindStaticText(cbPort, PortText);
        Request->BindStaticText(cbClassId, ClassIDText);
        Request->BindStaticText(cbMinRate, RXText);
        Request->BindStaticText(cbMaxRate, TXText);
        // Edit stays off until a row is clicked (ListView1Click).
        EditButton->SetEnabled(false);
        PortEditLabel->SetEnabled(false);
        // The frame's hook also puts a failed read's message into the
        // status line, so a time-out does not stand under an earlier "Ok!".
        SetDoneHook(Request, true);
        Request->SetStatusPanel(StatusLine());
        // DataComplete is still false here, so Refresh is refused until Stop is pressed or the
        // flag is set elsewhere.
        StartGet(Request);
        ShowRowCount();
    } catch (const std::exception& e) {
        // A failed start counts as finished, so Refresh can try again.
        DataComplete = true;
        StatusLine()->SetText(e.what());
        ShowRowCount();
    }
}

void TCoSBrandwidthctrlForm::ShowRowCount() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

// Active is set again because StopButtonClick clears it; without this, a read after Stop would not
// run.
void TCoSBrandwidthctrlForm::StartRead() {
    DataComplete = false;
    Request->Request.Active = true;
    StartGet(Request);
}

void TCoSBrandwidthctrlForm::GetButtonClick(TObject*) {
    if (!DataComplete) {
        ShowMessage("Get data not complete!");
        return;
    }
    try {
        // Stops any read first, which sets DataComplete; StartRead then clears it for the new
        // read.
        StopButtonClick(nullptr);
        EditButton->SetEnabled(false);
        PortText->SetCaption(" ");
        StartRead();
        ShowRowCount();
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
        ShowRowCount();
    }
}

void TCoSBrandwidthctrlForm::StopButtonClick(TObject*) {
    // Request is still null if FormCreate failed before the binder was assigned.
    if (Request) Request->Request.Active = false;
    DataComplete = true;
}

void TCoSBrandwidthctrlForm::CloseButtonClick(TObject*) {
    StopButtonClick(nullptr);
    Close();
}

void TCoSBrandwidthctrlForm::ListView1Click(TObject*) {
    // Edit is enabled exactly when a row is selected.
    EditButton->SetEnabled(RowSelected());
}

void TCoSBrandwidthctrlForm::ListView1Change(TObject*) {
    ShowRowCount();
}

void TCoSBrandwidthctrlForm::CheckBox1Click(TObject*) {
    // When checked, the edit is locked at "0", which passes ApplyRate because the range check is
    // skipped; unchecking empties it, so a rate must be typed again.
    if (NOLIMITRBT->Checked()) {
        rateEdit->SetEnabled(false);
        rateEdit->SetColor(clBtnFace);
        rateEdit->SetText("0");
    } else {
        rateEdit->SetEnabled(true);
        rateEdit->SetColor(clWindow);
        rateEdit->SetText("");
    }
}

bool TCoSBrandwidthctrlForm::ApplyRate() {
    // ApplyRate runs inside EditButtonClick's try block, so a std::exception raised by the
    // conversion reaches ShowFailure there.
    const int rate = StrToInt(rateEdit->Text());
    // For example, "63" is refused unless No Limit is checked, "0" with No Limit checked is
    // accepted, and "2048" is accepted.
    if (!NOLIMITRBT->Checked() && (rate > kHighestRate || rate < kLowestRate)) {
        ShowMessage("Please input a number between 64 and 1024000!");
        return false;
    }
    // Only the chosen column's text changes; the other keeps the selected row's rate, so both go
    // out in the write. For example, Max Rate with 2048 sets TXText to "2048".
    const RateType type = ChosenRateType(Typecbx);
    if (type == rtMinRate) RXText->SetCaption(std::to_string(rate));
    if (type == rtMaxRate) TXText->SetCaption(std::to_string(rate));
    return true;
}

void TCoSBrandwidthctrlForm::EditButtonClick(TObject*) {
    // Without a selected row, nothing happens and no message is shown.
    if (!RowSelected()) return;
    PortEditLabel->SetEnabled(false);
    if (!DataComplete || Request->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    if (rateEdit->Text().empty()) {
        ShowMessage("Please input a rate number!");
        return;
    }
    // Without a type the typed rate has no column to go to: writing the
    // row would only send its old rates back.
    if (ChosenRateType(Typecbx) == rtNone) {
        ShowMessage(NoRateTypeMessage);
        FocusIfEnabled(Typecbx);
        return;
    }
    try {
        // ApplyRate refuses before touching the hidden texts, so a refused rate leaves the row as
        // it was read.
        if (!ApplyRate()) return;
        // The write waits for its answer; the list is then read again in
        // the background.
        Request->Request.Active = true;
        // Mode is 0 only around the Set and is put back to 1 here and in the catch, so the
        // following reads run with Mode 1.
        Request->Mode = 0;
        Request->Set(0, true, nullptr);
        Request->Mode = 1;
        StartRead();
    } catch (const std::exception& e) {
        // The mode is restored on failure too, otherwise later reads would keep Mode 0.
        Request->Mode = 1;
        ShowFailure(Request, e);
    }
}

void CoSBandwidthControlSettings1Click(TObject*) {
    ShowFeatureForm(CoSBrandwidthctrlForm, ApplicationOwner(), "CoS Bandwidth Control Settings: ");
}
