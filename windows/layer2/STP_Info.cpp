/*
 * Edits the switch's bridge-wide spanning tree settings over SNMP through three binders: one for
 * the settings, one for a single-row information table kept in a hidden list, and one for the
 * global state shown in a hidden label. The form reads all three when created and again on
 * Refresh. Set checks the timer rules and, under mstp, writes through the hidden row instead of
 * the settings binder, leaving Hello Time out. A successful write of a new version while the state
 * reads enabled waits on a modal progress dialog and then updates the main window's remembered
 * version, which creation and Refresh use to pick the mode.
 */
#include "windows/layer2/STP_Info.h"

#include "mib/Oid_model.h"
#include "shell/ProgressForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"

TSTP_Info* STP_Info = nullptr;

namespace {

// The settings' objects, in table order.
enum StpSetting {
    ssVersion,
    ssMaxAge,
    ssHelloTime,
    ssForwardDelay,
    ssMaxHops,
    ssTxHoldCount,
    ssForwardingBpdu,
    ssLbd,
    ssLbdRecoverTime,
    ssNniBpduAddress,
    StpSettingCount
};

// A fixed dialog, never scaled.
constexpr TDesignedClient kClient{380, 369};

// The request time-out of the three binders, 10 ms units.
constexpr int kTimeout = 300;

// The STP version the main window remembers.
std::string RememberedVersion() {
    // Empty when the main window has no version label, so every comparison with "mstp" fails and
    // the form treats the bridge as non-mstp.
    return App.ST_STPVersion ? App.ST_STPVersion->Caption() : std::string();
}

}  // namespace

// Lays the ten setting rows out 28 px apart from y 12, each label 4 px below its input's top, with
// the two timer-rule notes under the last row and the three buttons in a column at x 296.
TSTP_Info::TSTP_Info(TComponent* AOwner) : TFeatureForm(AOwner, kClient, true) {
    SetName("STP_Info");
    SetCaption("STP Information");
    StatusBar1 = PlaceStatusBar();

    constexpr int left = 12, labelWidth = 150, inputLeft = 168, inputWidth = 110;
    int top = 12;
    auto placeRow = [&](TLabel*& label, const char* name, const char* text) {
        label = Place<TLabel>(this, name, left, top + 4, labelWidth, 13, text);
    };
    placeRow(Label1, "Label1", "STP Version");
    Combo_STPVersion = Place<TComboBox>(this, "Combo_STPVersion", inputLeft, top, inputWidth, 21);
    top += 28;
    placeRow(Label2, "Label2", "Max Age (600-4000)");
    ET_AgingTime = Place<TEdit>(this, "ET_AgingTime", inputLeft, top, inputWidth, 21);
    top += 28;
    placeRow(Label3, "Label3", "Hello Time(100-1000)");
    ET_HelloTime = Place<TEdit>(this, "ET_HelloTime", inputLeft, top, inputWidth, 21);
    top += 28;
    placeRow(Label4, "Label4", "Forward Delay(400-3000)");
    ET_ForwardDelay = Place<TEdit>(this, "ET_ForwardDelay", inputLeft, top, inputWidth, 21);
    top += 28;
    placeRow(Label5, "Label5", "Max Hops[1-40]");
    ET_Priority = Place<TEdit>(this, "ET_Priority", inputLeft, top, inputWidth, 21);
    top += 28;
    placeRow(Label6, "Label6", "TX Hold Count (1-10)");
    ED_TxHoldCount = Place<TEdit>(this, "ED_TxHoldCount", inputLeft, top, inputWidth, 21);
    top += 28;
    placeRow(Label7, "Label7", "Forwarding BPDU");
    Combo_BPDU = Place<TComboBox>(this, "Combo_BPDU", inputLeft, top, inputWidth, 21);
    top += 28;
    placeRow(Label8, "Label8", "STP LBD");
    Combo_LBD = Place<TComboBox>(this, "Combo_LBD", inputLeft, top, inputWidth, 21);
    top += 28;
    placeRow(Label9, "Label9", "STP LBD Recover time");
    ET_LBDRecover = Place<TEdit>(this, "ET_LBDRecover", inputLeft, top, inputWidth, 21);
    top += 28;
    placeRow(Label10, "Label10", "NNI BPDU Address");
    NNIBPDUADDRESSComboBox = Place<TComboBox>(this, "NNIBPDUADDRESSComboBox", inputLeft, top, inputWidth, 21);
    top += 32;
    Label11 = Place<TLabel>(this, "Label11", left, top, 300, 13, "Notes : 2*(Forward Delay - 100) >= Max Age");
    Label12 = Place<TLabel>(this, "Label12", left + 40, top + 18, 260, 13, "Max Age>= 2*(Hello Time + 100)");

    // The state label and the list stay hidden: they only hold what StateRequest and RowRequest
    // read, the label's caption gating the progress dialog in Set and the list's first row
    // carrying the mstp write.
    lbMSTPState = Place<TLabel>(this, "lbMSTPState", 296, 200, 70, 13);
    lbMSTPState->SetVisible(false);
    ListView1 = Place<TListView>(this, "ListView1", 296, 220, 70, 40);
    ListView1->SetVisible(false);

    BT_Get = Place<TButton>(this, "BT_Get", 296, 12, 80, 25, "Refresh");
    BT_Set = Place<TButton>(this, "BT_Set", 296, 44, 80, 25, "Set");
    btnClose = Place<TButton>(this, "btnClose", 296, 76, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    BT_Set->OnClick = [this](TObject* s) { BT_SetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    Combo_STPVersion->OnChange = [this](TObject* s) { Combo_STPVersionChange(s); };
}

bool TSTP_Info::Read(QvSNMPRequest2Edits* binder) {
    return binder->Get();
}

void TSTP_Info::FormCreate(TObject*) {
    try {
        // Each binder is owned by the form through OwnBinder; a throw partway leaves later binders
        // null, which is why Refresh and Set return early unless all three exist.
        SettingsRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        SettingsRequest->Request.VarList = QvSNMPVarList(SpanningTreeBridgeSettings, SVT_SV, 0);
        SettingsRequest->Request.Timeout = kTimeout;
        SettingsRequest->Mode = 0;
        // Controls bind by StpSetting index, so that enum must follow the settings table's object
        // order.
        SettingsRequest->BindEdit(ssVersion, Combo_STPVersion);
        SettingsRequest->BindFormatted(ssMaxAge, "%i{n600x4000l4a}", ET_AgingTime);
        SettingsRequest->BindFormatted(ssHelloTime, "%i{n100x1000l4a}", ET_HelloTime);
        SettingsRequest->BindFormatted(ssForwardDelay, "%i{n400x3000l4a}", ET_ForwardDelay);
        SettingsRequest->BindFormatted(ssMaxHops, "%i{n1x40l2a}", ET_Priority);
        SettingsRequest->BindFormatted(ssTxHoldCount, "%i{n1x10l2a}", ED_TxHoldCount);
        SettingsRequest->BindEdit(ssForwardingBpdu, Combo_BPDU);
        SettingsRequest->BindEdit(ssLbd, Combo_LBD);
        SettingsRequest->BindFormatted(ssLbdRecoverTime, "%i", ET_LBDRecover);
        SettingsRequest->BindEdit(ssNniBpduAddress, NNIBPDUADDRESSComboBox);
        SettingsRequest->SetStatusPanel(StatusLine());

        RowRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        RowRequest->Request.VarList = QvSNMPVarList(SpanningTreeBridgeInformation, SVT_SV, 0);
        RowRequest->Request.Timeout = kTimeout;
        RowRequest->Mode = 0;
        // The information table's row lands in the hidden list, where Set rewrites its caption and
        // cells before writing it back.
        RowRequest->AttachListView(ListView1, true);
        RowRequest->SetStatusPanel(StatusLine());

        StateRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        StateRequest->Request.VarList = QvSNMPVarList(SpanningTreeGlobalState, SVT_SV, 0);
        StateRequest->Mode = 0;
        // Object 0 of the global state table goes into the hidden label, whose caption Set
        // compares with "enabled".
        StateRequest->Bind(0, lbMSTPState);
        StateRequest->SetStatusPanel(StatusLine());

        // Reads run row, state, settings and stop at the first failure, so a failed row read
        // leaves the settings edits unread; Hello Time is only greyed when all three succeed and
        // the remembered version is mstp.
        if (!Read(RowRequest) || !Read(StateRequest) || !Read(SettingsRequest)) return;
        if (RememberedVersion() == "mstp") HelloTimeForMstp();
    } catch (const std::exception& e) {
        // SettingsRequest is the first binder made, so a throw before it exists shows nothing.
        if (SettingsRequest) SettingsRequest->ShowStatus(e.what());
    }
}

// Under mstp Hello Time is not written, so the edit is disabled, greyed with the menu colour and
// emptied; Set never reads it on that path.
void TSTP_Info::HelloTimeForMstp() {
    ET_HelloTime->SetEnabled(false);
    ET_HelloTime->SetColor(clMenu);
    ET_HelloTime->SetText("");
}

// Leaves the text as it is; the version change handler supplies 200 itself.
void TSTP_Info::HelloTimeEnabled() {
    ET_HelloTime->SetEnabled(true);
    ET_HelloTime->SetColor(clWindow);
}

std::string TSTP_Info::ChosenVersion() const {
    const std::string text = Combo_STPVersion->Text();
    // The lookup maps the typed text onto the list's own item, so when IndexOf finds "MSTP" as
    // "mstp" the item's spelling is returned; with no match the raw text comes back and the mstp
    // checks fail.
    const int item = Combo_STPVersion->Items()->IndexOf(text);
    return item >= 0 ? Combo_STPVersion->Items()->Strings(item) : text;
}

void TSTP_Info::Combo_STPVersionChange(TObject*) {
    // Leaving mstp restores Hello Time with 200 in it, overwriting whatever the edit held.
    if (ChosenVersion() == "mstp") {
        HelloTimeForMstp();
    } else {
        HelloTimeEnabled();
        ET_HelloTime->SetText("200");
    }
}

void TSTP_Info::BT_GetClick(TObject*) {
    if (!SettingsRequest || !RowRequest || !StateRequest) return;
    try {
        // The mode comes from the main window's remembered version, not the combo, so an unsaved
        // combo change does not alter what is read.
        const bool mstp = RememberedVersion() == "mstp";
        if (!Read(SettingsRequest)) return;
        // Only mstp reads the information row again; the other versions refresh just the settings
        // and the state, leaving the hidden list as it was.
        if (mstp) {
            if (!Read(RowRequest) || !Read(StateRequest)) return;
            HelloTimeForMstp();
        } else {
            if (!Read(StateRequest)) return;
            HelloTimeEnabled();
        }
    } catch (const std::exception& e) {
        SettingsRequest->ShowStatus(e.what());
    }
}

// Puts the message on the status line; none of its callers here use the false it returns.
bool TSTP_Info::Refuse(const std::string& message) {
    StatusLine()->SetText(message);
    return false;
}

void TSTP_Info::BT_SetClick(TObject*) {
    if (!SettingsRequest || !RowRequest || !StateRequest) return;
    // Hello Time is left out of this check because mstp does not write it; the non-mstp branch
    // checks it separately.
    if (ET_Priority->Text().empty() || ET_AgingTime->Text().empty() || ET_ForwardDelay->Text().empty() ||
        ET_LBDRecover->Text().empty()) {
        Refuse("Don't Leave Empty Fileds !");
        return;
    }
    // The version is taken once, before the write, so the row caption, the progress test and the
    // main window's caption all use the same text.
    const std::string version = ChosenVersion();
    bool written = false;
    try {
        // StrToInt throws on text that is not a number, which the catch below turns into a status
        // message; the recover time instead defaults to -1, so "abc" gives -1 and fails its range
        // check.
        const int maxHops = StrToInt(ET_Priority->Text());
        const int maxAge = StrToInt(ET_AgingTime->Text());
        const int forwardDelay = StrToInt(ET_ForwardDelay->Text());
        const int recoverTime = StrToIntDef(ET_LBDRecover->Text(), -1);
        // 2*(Forward Delay - 100) >= Max Age: forward delay 1500 with max age 2000 gives 2800 and
        // passes; forward delay 1000 gives 1800 and is refused.
        if (2 * (forwardDelay - 100) < maxAge) {
            Refuse("Data Error !");
            return;
        }
        if (maxHops > 65535) {
            Refuse("Priority value is wrong!");
            return;
        }
        // Zero is accepted on its own; otherwise 60 to 1000000 inclusive, so 59 is refused and 60
        // passes.
        if (recoverTime != 0 && (recoverTime < 60 || recoverTime > 1000000)) {
            Refuse("LBD recover time value is wrong!");
            MessageBox("LBD recover time should be equal to 0 or between 60-1000000", "");
            return;
        }
        if (version == "mstp") {
            // Hello Time stays out: the nine others travel through the hidden row.
            TListItem* row = ListView1->Items()->Count() > 0 ? ListView1->Items()->Item(0) : nullptr;
            // An empty hidden list means no information row was read, so there is nothing to write
            // through.
            if (!row) {
                Refuse("Get data not complete");
                return;
            }
            ListView1->SetSelected(row);
            row->SetCaption(version);
            const std::string cells[] = {
                ET_AgingTime->Text(), ET_ForwardDelay->Text(), ET_Priority->Text(),   ED_TxHoldCount->Text(),
                Combo_BPDU->Text(),   Combo_LBD->Text(),       ET_LBDRecover->Text(), NNIBPDUADDRESSComboBox->Text()};
            TStrings* subItems = row->SubItems();
            // Fills sub-items 0 to 7 in the order listed, adding cells when the row holds fewer,
            // so a row read with missing cells still carries all eight values.
            for (int i = 0; i < 8; ++i) {
                if (i < subItems->Count())
                    subItems->SetStrings(i, cells[i]);
                else
                    subItems->Add(cells[i]);
            }
            written = RowRequest->Set(1, true, nullptr);
        } else {
            if (ET_HelloTime->Text().empty()) {
                Refuse("Don't Leave Empty Fileds !");
                return;
            }
            const int helloTime = StrToInt(ET_HelloTime->Text());
            // Max Age >= 2*(Hello Time + 100): hello time 200 needs a max age of at least 600, so
            // 600 passes and 599 is refused.
            if (maxAge < 2 * (helloTime + 100)) {
                Refuse("Data Error !");
                return;
            }
            written = SettingsRequest->Set(1, true, nullptr);
        }
        // Only a version the switch took is waited for and remembered.
        if (written && version != RememberedVersion() && lbMSTPState->Caption() == "enabled") {
            ProgressForm2 = new TProgressForm2(Application, nullptr);
            // The dialog is deleted on every exit: the catch deletes and rethrows so the outer
            // handler still reports the failure, and ProgressForm2 is reset to null in both cases.
            try {
                ProgressForm2->SetCaption("Set STP Progress");
                ProgressForm2->LB_Prompt->SetCaption("Change STP Version is doing...");
                ProgressForm2->ShowModal();
            } catch (...) {
                delete ProgressForm2;
                ProgressForm2 = nullptr;
                throw;
            }
            delete ProgressForm2;
            ProgressForm2 = nullptr;
        }
    } catch (const std::exception& e) {
        SettingsRequest->ShowStatus(e.what());
        return;
    }
    // Reached only when no exception escaped, so a write whose progress dialog threw leaves the
    // main window's version unchanged even though written is true.
    if (written && App.ST_STPVersion) App.ST_STPVersion->SetCaption(version);
}

void TSTP_Info::btnCloseClick(TObject*) {
    Close();
}

void Information2Click(TObject*) {
    // The main window's version is re-read first so the form opens against a current remembered
    // version; a failed or throwing read puts its message on the main window's panel 0, and the
    // form still opens.
    if (QvSNMPRequest2Edits* version = App.StpVersionRequest) {
        std::string failure;
        try {
            if (!version->Get()) failure = version->Request.LastReport.message;
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!failure.empty())
            if (TStatusPanel* panel = App.StatusPanel0()) panel->SetText(failure);
    }
    ShowFeatureForm(STP_Info, ApplicationOwner(), "Spanning Tree Global Settings: ");
}
