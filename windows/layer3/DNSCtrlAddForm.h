#pragma once
// The DNS relay add dialog: a domain name and an address written as a
// "valid" row through the DNS relay table window's binder.
#include "shell/FeatureForm.h"

class TButton;
class TComboBox;
class TDNSCtrlForm;
class TEdit;
class TLabel;
class TObject;

class TDNSCtrlAddForm : public TFeatureForm {
public:
    // Owned by the DNS relay table window, whose binder it writes through.
    explicit TDNSCtrlAddForm(TComponent* AOwner);
    ~TDNSCtrlAddForm() override;

    void FormActivate(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    // State items: "invalid", "valid".
    static constexpr int InvalidItem = 0;
    static constexpr int ValidItem = 1;

    TLabel* Label1;
    TEdit* edtName;
    TLabel* Label2;
    TEdit* edtIP;
    TLabel* Label3;
    TComboBox* cbxState;
    TButton* btnAdd;
    TButton* btnClose;

private:
    TDNSCtrlForm* TableForm;
};

extern TDNSCtrlAddForm* DNSCtrlAddForm;
