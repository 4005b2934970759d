#pragma once
// Changes the spanning tree settings of the port selected in the STP port
// state window; the window's table binder shows the row here and writes it.
#include "shell/BasicForm.h"

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TObject;

class TMSTPPortStateEditForm : public TBasicForm {
public:
    explicit TMSTPPortStateEditForm(TComponent* AOwner);
    // Goes with the window that made it; the global goes with it.
    ~TMSTPPortStateEditForm() override;

    void FormActivate(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    TEdit* edtPortIndex;
    TEdit* edtOperHelloTime;
    TEdit* edtAdminHelloTime;
    TComboBox* cbxPortEnable;
    TEdit* edtExtPathCost;
    TComboBox* cbxMigration;
    TComboBox* cbxAdminEdgePort;
    TComboBox* cbxOperEdgePort;
    TComboBox* cbxAdminP2P;
    TComboBox* cbxOperP2P;
    TComboBox* cbxSTPlbd;
    TComboBox* cbxBPDUFlt;
    TComboBox* cbxSTPRole;
    TComboBox* cbxSTPTCN;
    TButton* btnEdit;
    TButton* btnClose;
};

extern TMSTPPortStateEditForm* MSTPPortStateEditForm;
