/*
 * Reads and writes the SSL global settings as one scalar request: the state combo, the cache
 * time-out edit and a hidden two-character edit holding the cipher suites octet. StartGet begins
 * the read and GetDone follows it; only a good reply spreads the octet's high hex digit over the
 * four suite combos. Set does the reverse: the combos become one hex digit, a "0" low digit is
 * appended in the hidden edit, and StartSet writes all three.
 */
#include "windows/security/SSLManagementForm.h"

#include <cctype>

#include "mib/Oid_mgmtsecurity.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "shell/FocusIfEnabled.h"

TSSLManagementForm* SSLManagementForm = nullptr;

namespace {

enum SslColumn { sslStatus, sslCipherSuites, sslCacheTimeout };

// The suites by their bit in the octet's high digit, in the boxes' order.
const struct {
    const char* name;
    int bit;
} kSuites[] = {
    {"RSA-with-RC4-128-MD5", 8},
    {"RSA-with-3DES-EDE-CBC-SHA", 4},
    {"DHE-DSS-with-3DES-EDE-CBC-SHA", 2},
    {"RSA-EXPORT-with-RC4-40-MD5", 1},
};

// Item 1 of each suite combo is "enabled" and item 0 "disabled", in the order they are added
// below.
constexpr int kEnabledItem = 1;

}  // namespace

TSSLManagementForm::TSSLManagementForm(TComponent* AOwner) : TFeatureForm(AOwner, 470, 280) {
    SetName("SSLManagementForm");
    SetCaption("SSL Global Settings");
    SetBorderStyle(bsSingle);
    StatusBar1 = PlaceStatusBar();

    Place<TLabel>(this, "", 12, 16, 220, 13, "SSL Status");
    cbxSSLVersion = Place<TComboBox>(this, "cbxSSLVersion", 240, 12, 120, 21);
    cbxSSLVersion->SetStyle(csDropDownList);
    for (int s = 0; s < 4; ++s) {
        const std::string name = "cbxciphersuites" + std::to_string(s + 1);
        Place<TLabel>(this, "", 12, 46 + 30 * s, 220, 13, kSuites[s].name);
        CipherBoxes[s] = Place<TComboBox>(this, name.c_str(), 240, 42 + 30 * s, 120, 21);
        CipherBoxes[s]->SetStyle(csDropDownList);
        CipherBoxes[s]->Items()->Add("disabled");
        CipherBoxes[s]->Items()->Add("enabled");
    }
    // Named aliases of the array entries; the code itself works through the array.
    cbxciphersuites1 = CipherBoxes[0];
    cbxciphersuites2 = CipherBoxes[1];
    cbxciphersuites3 = CipherBoxes[2];
    cbxciphersuites4 = CipherBoxes[3];
    Place<TLabel>(this, "", 12, 166, 220, 13, "Cache Time Out");
    edtCacheTimeOut = Place<TEdit>(this, "edtCacheTimeOut", 240, 162, 120, 21);
    edtciphersuites = Place<TEdit>(this, "edtciphersuites", 380, 162, 40, 21);
    edtciphersuites->SetVisible(false);
    btnGet = Place<TButton>(this, "btnGet", 100, 198, 80, 25, "Refresh");
    btnSet = Place<TButton>(this, "btnSet", 190, 198, 80, 25, "Set");
    btnClose = Place<TButton>(this, "btnClose", 280, 198, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TSSLManagementForm::FormCreate(TObject*) {
    try {
        SslRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        // No key columns: the settings are scalar variables.
        SslRequest->Request.VarList = QvSNMPVarList(SslGlobalSettings, SVT_SV, 0);
        SslRequest->BindEdit(sslStatus, cbxSSLVersion);
        SslRequest->BindFormatted(sslCipherSuites, "%s{l2}", edtciphersuites);
        SslRequest->BindFormatted(sslCacheTimeout, "%s", edtCacheTimeOut);
        // GetDone runs when the read finishes; the suite combos are filled only there, not right
        // after StartGet.
        SslRequest->GetFinished = [this](QvSNMPRequest2Controls* binder, QvSNMPError* report) {
            GetDone(binder, report);
        };
        SslRequest->SetStatusPanel(StatusLine());
        StartGet(SslRequest);
    } catch (const std::exception& e) {
        // The binder may not exist here, so the form's status line is written directly.
        StatusLine()->SetText(e.what());
    }
}

void TSSLManagementForm::GetDone(QvSNMPRequest2Controls*, QvSNMPError* report) {
    // Set on any outcome, a failed read included.
    DataComplete = true;
    if (report && report->code != 0) {
        // Said in the status line, rather than standing under an earlier
        // "Ok!" over the choices of the last good read.
        StatusLine()->SetText(report->message);
        return;
    }
    ShowCipherSuites();
}

void TSSLManagementForm::ShowCipherSuites() {
    const std::string octet = edtciphersuites->Text();
    // Only a two-character text is read, its first character being the high digit; any other text
    // leaves the combos as they were.
    if (octet.size() == 2) DigitToCipherChoices(octet[0]);
}

void TSSLManagementForm::DigitToCipherChoices(char digit) {
    const char upper = char(std::toupper(static_cast<unsigned char>(digit)));
    int value;
    if (upper >= '0' && upper <= '9') value = upper - '0';
    else if (upper >= 'A' && upper <= 'F') value = upper - 'A' + 10;
    else return;
    // Example: "C" is 12 = 8 + 4, which enables the first two suites and disables the last two.
    for (int s = 0; s < 4; ++s) CipherBoxes[s]->SetItemIndex((value & kSuites[s].bit) ? kEnabledItem : 0);
}

std::string TSSLManagementForm::CipherChoicesToDigit() const {
    int value = 0;
    for (int s = 0; s < 4; ++s)
        if (CipherBoxes[s]->ItemIndex() == kEnabledItem) value += kSuites[s].bit;
    // value is at most 8 + 4 + 2 + 1 = 15, so the index stays within the sixteen digits; the first
    // and third suites enabled give 10, "A".
    return std::string(1, "0123456789ABCDEF"[value]);
}

void TSSLManagementForm::btnGetClick(TObject*) {
    StartGet(SslRequest);
}

void TSSLManagementForm::btnSetClick(TObject*) {
    // A drop-down with nothing selected has empty text, so all six choices must be filled before a
    // write.
    bool empty = cbxSSLVersion->Text().empty() || edtCacheTimeOut->Text().empty();
    for (TComboBox* box : CipherBoxes) empty = empty || box->Text().empty();
    if (empty) {
        MessageDlg("Some items are empty.", mtWarning, mbOK);
        FocusIfEnabled(btnSet);
        return;
    }
    // The low digit is always written as 0: "A" becomes the octet text "A0".
    edtciphersuites->SetText(CipherChoicesToDigit() + "0");
    StartSet(SslRequest, 1, true);
}

void TSSLManagementForm::btnCloseClick(TObject*) {
    Close();
}

void SSLManagement1Click(TObject*) {
    ShowFeatureForm(SSLManagementForm, ApplicationOwner(), "SSL Global Settings: ");
}
