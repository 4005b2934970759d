#pragma once
// Adds a system log server or edits the selected one. Its controls are
// bound to the server table window's binder (through SystemLogHostForm),
// which fills them from the selected row and reads them when it sets.
#include <string>
#include <vector>

#include "shell/FeatureForm.h"

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TObject;

class TLogHostEditForm : public TFeatureForm {
public:
    static constexpr int EditModeEdit = 1;
    static constexpr int EditModeAdd = 2;

    explicit TLogHostEditForm(TComponent* AOwner);

    void FormActivate(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    // 514, or 6000 to 65535.
    bool CheckSyslogPort();
    // A unicast host address of four dotted groups (see the kinds of address).
    bool CheckServerAddress();

    int EditMode = EditModeEdit;

    TLabel* Label1;
    TComboBox* cbxIndex;
    TLabel* Label2;
    TComboBox* FacComboBox;
    TLabel* Label3;
    TComboBox* SevComboBox;
    TLabel* Label4;
    TEdit* PortEdit;
    TLabel* Label5;
    TEdit* IPAddrEdit;
    TLabel* Label6;
    TComboBox* StateComboBox;
    TLabel* Label7;
    TComboBox* RowComboBox;
    TButton* SetButton;
    TButton* CloseButton;

private:
    bool CheckAdd();
    bool CheckEdit();
    void Refuse(const std::string& message, TWinControl* focus);
    bool SomeRowHasAddress(const std::string& address) const;
};

// The same rules on any text, for the dialog and its tests.
bool SyslogPortAllowed(const std::string& text);
bool ServerAddressAllowed(const std::string& text);

extern TLogHostEditForm* LogHostEditForm;
