#pragma once
// The DVMRP interface edit dialog: one interface's local address, metric,
// probe interval, neighbour time-out and row state. Its controls are bound
// to the table window's binder, which also writes them.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;

class TDvrmpInterfaceEditForm : public TFeatureForm {
public:
    explicit TDvrmpInterfaceEditForm(TComponent* AOwner);
    // Freed with its table window: the global no longer points to it.
    ~TDvrmpInterfaceEditForm() override;

    void ButtonSetClick(TObject* Sender);
    void FormActivate(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    // The table window's binder; null once the table window lets it go.
    QvSNMPRequest2Edits* TableRequest = nullptr;

    TLabel* Label1;
    TEdit* InterfaceIndexEdit;
    TLabel* Label2;
    TEdit* AddressEdit;
    TLabel* Label3;
    TEdit* MetricEdit;
    TLabel* Label4;
    TEdit* ProbeEdit;
    TLabel* Label5;
    TEdit* TimeoutEdit;
    TLabel* Label6;
    TComboBox* StateComboBox;
    TLabel* Label7;
    TEdit* BadPacketsEdit;
    TLabel* Label8;
    TEdit* BadRoutesEdit;
    TLabel* Label9;
    TButton* ButtonSet;
    TButton* btnClose;
};

extern TDvrmpInterfaceEditForm* DvrmpInterfaceEditForm;
