#pragma once
// Adds a trusted host. Its controls are bound to the trusted host window's
// binder (through HostTableForm); the address is checked only when its box
// is ticked, and the subnet mask is sent only when its box is.
#include <string>

#include "shell/FeatureForm.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TObject;

class THostTableEditForm : public TFeatureForm {
public:
    explicit THostTableEditForm(TComponent* AOwner);

    void FormActivate(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void CheckAllButtonClick(TObject* Sender);
    void ClearButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    // Each shows its own message and says whether the address may be used.
    bool CheckTrustedHostAddress();
    bool CheckHostIPText();

    TLabel* Label1;
    TEdit* IndexEdit;
    TLabel* Label2;
    TEdit* IpEdit;
    TLabel* Label3;
    TComboBox* StatusComboBox;
    TLabel* Label4;
    TEdit* IPSubnetEdit;
    TCheckBox* IndexCBox;
    TCheckBox* IPCBox;
    TCheckBox* StatusCBox;
    TCheckBox* IPnetCBox;
    TButton* SetButton;
    TButton* CheckAllButton;
    TButton* ClearButton;
    TButton* CloseButton;

    // The address text CheckHostIPText works on.
    std::string HostIPText;
};

// The same rules on any text: "" when the address passes, else the message.
std::string TrustedHostAddressFault(const std::string& text);
std::string HostIPTextFault(const std::string& text);

extern THostTableEditForm* HostTableEditForm;
