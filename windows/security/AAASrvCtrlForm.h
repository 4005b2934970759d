#pragma once
// Adds an authentication server host to a server group, or removes it: the
// group, the host's address and protocol, and the operation.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;

class TAAASrvCtrlForm : public TFeatureForm {
public:
    explicit TAAASrvCtrlForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    TLabel* lblSrvGrpName;
    TEdit* edtSrvGrpName;
    TLabel* lblSrvHostIP;
    TEdit* edtSrvIP;
    TLabel* lblAuthPtcl;
    TComboBox* cbxAuthPtcl;
    TLabel* lblSrvRowState;
    TComboBox* cbxOper;
    TListView* lvOper;
    TButton* btnSet;
    TButton* btnClose;
    TStatusBar* stbResult;

    QvSNMPRequest2Edits* MemberRequest = nullptr;
};

extern TAAASrvCtrlForm* AAASrvCtrlForm;

// Security > AAC > Server Settings.
void ServerControl1Click(TObject* Sender);
