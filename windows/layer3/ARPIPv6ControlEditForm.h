#pragma once
// The dialog that adds a static IPv6 neighbour through the table window's
// binder.
#include "shell/BasicForm.h"

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TObject;
class TWinControl;
class TARPIPV6ControlForm;

class TARPIPv6ControlEditForm : public TBasicForm {
public:
    // The owner is the table window whose binder the controls are bound to.
    explicit TARPIPv6ControlEditForm(TARPIPV6ControlForm* AOwner);

    void FormActivate(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    TLabel* Label1;
    TEdit* edtAddress;
    TLabel* Label2;
    TEdit* edtMac;
    TLabel* Label3;
    TEdit* edtInterface;
    TLabel* Label4;
    TComboBox* cbxState;
    TLabel* Label5;
    TComboBox* cbxRowStatus;
    TButton* btnSet;
    TButton* btnClose;

private:
    bool Checks();
    TARPIPV6ControlForm* Table;
};

extern TARPIPv6ControlEditForm* ARPIPv6ControlEditForm;
