#pragma once
// The payload (user defined) access profiles: lists them, creates, changes
// and deletes them. A profile has an entry ID, its ports and five offset
// groups of up to 32 hexadecimal digits, of which at most two may carry a
// pattern. Reads and writes are synchronous.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TObject;
class TPageControl;
class TStackingPortUitForm;
class TStaticText;

class TUserMaskInfoForm : public TFeatureForm {
public:
    explicit TUserMaskInfoForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void OperButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Change();
    void ListView1Click(TObject* Sender);

    static constexpr int GroupCount = 5;

    TListView* ListView1;
    TLabel* Label1;
    TEdit* Edit1;
    TLabel* Label2;
    TComboBox* ComboBox1;
    TLabel* GroupLabels[GroupCount];
    TEdit* Edit5;
    TEdit* Edit3;
    TEdit* Edit4;
    TEdit* Edit6;
    TEdit* Edit7;
    TPageControl* PageControl1;
    TStaticText* Static;
    TButton* GetButton;
    TButton* OperButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* MaskRequest = nullptr;
    TStackingPortUitForm* Ports = nullptr;

private:
    // The group edits in variable order, 0 to 15 first.
    TEdit* GroupEdit(int group) const;
    int PatternGroups() const;
    // Leaves the empty groups out; refuses the first group with a bad
    // character, the focus on the first group's edit.
    bool CheckGroups();
    bool AnyPortChecked() const;
    // Add's and Edit's write: the groups checked, the empty ones and (when
    // asked) the ports left out, then the table read again.
    void SendProfile(bool withoutPorts);
    void ClearEditor();
    void NoRowButtons();
    // Refresh's work after a write: the table read, buttons and editor reset.
    void ReadAfterWrite();
};

extern TUserMaskInfoForm* UserMaskInfoForm;

// Layer 2 > ACL > Payload Mask Information (hidden in the menu).
void PayloadMaskInformation1Click(TObject* Sender);
