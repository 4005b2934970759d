#pragma once
// The dialog that adds an IPv6 static route, or the default route (32 zero
// digits, prefix 0), through the table window's binder.
#include "shell/BasicForm.h"

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TObject;
class TWinControl;
class TIpv6StaticRouteForm;

class TIpv6StaticRouteEditForm : public TBasicForm {
public:
    enum Mode { rdmAdd, rdmAddDefault };

    // The owner is the table window whose binder the controls are bound to.
    explicit TIpv6StaticRouteEditForm(TIpv6StaticRouteForm* AOwner);

    void FormActivate(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    int RouteDialogMode = rdmAdd;

    TLabel* Label1;
    TEdit* edtDst;
    TLabel* Label2;
    TEdit* edtPrefix;
    TLabel* Label3;
    TEdit* edtInterface;
    TLabel* Label4;
    TEdit* edtNextHop;
    TLabel* Label5;
    TEdit* edtMetric;
    TLabel* Label6;
    TEdit* edtProtocol;
    TLabel* Label7;
    TComboBox* cbxStatus;
    TLabel* Label8;
    TComboBox* cbxBackup;
    TLabel* Label9;
    TEdit* edtWeight;
    TButton* btnSet;
    TButton* btnClose;

private:
    bool Checks();
    bool Refuse(const char* message, TWinControl* control);
    TIpv6StaticRouteForm* Table;
};

extern TIpv6StaticRouteEditForm* Ipv6StaticRouteEditForm;
