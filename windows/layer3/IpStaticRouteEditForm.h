#pragma once
// The dialog that adds an IPv4 static route, or the default route
// 0.0.0.0/0.0.0.0, through the table window's binder.
#include "shell/BasicForm.h"

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TObject;
class TWinControl;
class TIpStaticRouteForm;

class TIpStaticRouteEditForm : public TBasicForm {
public:
    enum Mode { rdmAdd, rdmAddDefaultRoute };

    // The owner is the table window whose binder the controls are bound to.
    explicit TIpStaticRouteEditForm(TIpStaticRouteForm* AOwner);

    void FormActivate(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);

    int RouteDialogMode = rdmAdd;

    TLabel* Label1;
    TEdit* DesEdit;
    TLabel* Label2;
    TEdit* MaskEdit;
    TLabel* Label3;
    TEdit* NextHopEdit;
    TLabel* Label4;
    TComboBox* BakeupComboBox;
    TLabel* Label5;
    TEdit* MetricEdit;
    TLabel* Label6;
    TComboBox* cbxStatus;
    TLabel* weightLabel;
    TEdit* edtWeight;
    TButton* SetButton;
    TButton* CloseButton;

private:
    // False after a refusal; `closed` when the default-route question closed the dialog.
    bool AddChecks(bool& closed);
    bool NextHopChecks();
    bool Refuse(const char* message, TWinControl* control);
    TIpStaticRouteForm* Table;
};

extern TIpStaticRouteEditForm* IpStaticRouteEditForm;
