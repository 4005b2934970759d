#pragma once
// The SSL function's global settings: its state, the cipher suites it
// offers (the four high bits of one octet, shown as four choices) and the
// cache time-out.
#include <string>

#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
struct QvSNMPError;
class TButton;
class TComboBox;
class TEdit;
class TLabel;

class TSSLManagementForm : public TFeatureForm {
public:
    explicit TSSLManagementForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void GetDone(QvSNMPRequest2Controls* binder, QvSNMPError* report);
    void ShowCipherSuites();
    void DigitToCipherChoices(char digit);
    std::string CipherChoicesToDigit() const;

    TComboBox* cbxSSLVersion;
    TEdit* edtCacheTimeOut;
    TEdit* edtciphersuites;
    TComboBox* CipherBoxes[4];
    TComboBox* cbxciphersuites1;
    TComboBox* cbxciphersuites2;
    TComboBox* cbxciphersuites3;
    TComboBox* cbxciphersuites4;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* SslRequest = nullptr;
};

extern TSSLManagementForm* SSLManagementForm;

// Security > SSL > Global Settings.
void SSLManagement1Click(TObject* Sender);
