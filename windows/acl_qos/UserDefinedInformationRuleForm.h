#pragma once
// The payload (user defined) access rules: lists them, creates, changes and
// deletes them. A rule matches up to five offset groups of 32 hexadecimal
// digits (at most two carrying a pattern) and carries priority and DSCP
// handling, the action (permit or deny) and its row status; each field is
// sent only while its check box is checked. Reads and writes are
// synchronous.
#include <vector>

#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TCheckBox;
class TComboBox;
class TControl;
class TEdit;
class TLabel;
class TListView;
class TObject;
class TStaticText;

// The payload rule table's objects, in variable order (the table has no
// object .3).
enum UserDefinedRuleColumn {
    urProfileId,
    urAccessId,
    urGroup0to15,
    urGroup16to31,
    urGroup32to47,
    urGroup48to63,
    urGroup64to79,
    urEnablePriority,
    urPriority,
    urReplacePriority,
    urEnableReplaceDscp,
    urReplaceDscp,
    urPermit,
    urRowStatus,
    UserDefinedRuleColumnCount
};

class TUserDefinedInformationRuleForm : public TFeatureForm {
public:
    explicit TUserDefinedInformationRuleForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void CheckButtonClick(TObject* Sender);
    void UncheckButtonClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void PermitComboBoxChange(TObject* Sender);
    void ListView1Change();
    void ListView1Click(TObject* Sender);

    static constexpr int GroupCount = 5;

    TListView* ListView1;
    TLabel* Label1;
    TEdit* ProfileIDEdit;
    TLabel* Label2;
    TEdit* AccessIDEdit;
    TCheckBox* cbxGroupFirst;
    TCheckBox* cbxGroupSecond;
    TCheckBox* cbxGroupThird;
    TCheckBox* cbxGroupForth;
    TCheckBox* cbxGroupFifth;
    TLabel* GroupLabels[GroupCount];
    TEdit* OffsetGroupFirstEdit;
    TEdit* OffsetGroupSecondEdit;
    TEdit* OffsetGroupThirdEdit;
    TEdit* OffsetGroupForthEdit;
    TEdit* OffsetGroupFifthEdit;
    TCheckBox* cbxEnablePriority;
    TLabel* Label8;
    TComboBox* EnablePriComboBox;
    TCheckBox* cbxPriority;
    TLabel* Label9;
    TEdit* PriorityEdit;
    TCheckBox* cbxReplace;
    TLabel* Label10;
    TComboBox* ReplPriyComboBox;
    TCheckBox* cbxEnableReplace;
    TLabel* Label11;
    TComboBox* EnableReplComboBox;
    TCheckBox* cbxReplaceDscp;
    TLabel* Label12;
    TEdit* ReplDSCPEdit;
    TCheckBox* cbxPermit;
    TLabel* Label13;
    TComboBox* PermitComboBox;
    TCheckBox* cbxRow;
    TLabel* Label14;
    TComboBox* RowComboBox;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* EditButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* CheckButton;
    TButton* UncheckButton;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* RuleRequest = nullptr;

private:
    struct Group {
        TCheckBox* box;
        TEdit* edit;
    };
    Group GroupControls(int group) const;
    // The twelve field check boxes.
    std::vector<TCheckBox*> FieldBoxes() const;
    // The two IDs of Add and Edit, refused without a focus move.
    bool CheckIds();
    int PatternGroups() const;
    // Unchecked groups left out; refuses the first checked group with a bad
    // character, the focus on its edit.
    bool CheckGroups();
    // The other unchecked fields left out; "deny" leaves the priority and
    // DSCP fields out whatever their boxes say.
    void LeaveOutUncheckedFields();
    void EnablePriorityGroup(bool enabled);
    void ClearEditor();
    void NoRowButtons();
    void ShowRowCount();
    // The end of every write: the table read, buttons as with no row, the
    // editor cleared and the permit choice applied.
    void ReadAfterWrite();
    void AfterWrite();
    // Add's and Edit's write: the groups checked, the unchecked fields (and
    // Row Status by its box, for Edit) left out, then the table read again.
    void SendRule(bool statusByItsBox);
    // Edit's and Delete's removal: Row Status alone, then the table read again.
    void RemoveRule();
};

extern TUserDefinedInformationRuleForm* UserDefinedInformationRuleForm;

// Layer 2 > ACL > Payload Rule (hidden in the menu).
void PayloadRule1Click(TObject* Sender);
