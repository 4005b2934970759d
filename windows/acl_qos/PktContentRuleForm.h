#pragma once
// The packet content access rules: lists them, creates, changes and deletes
// them. A rule matches up to four eight-digit chunks of a packet content
// profile and carries the action (permit, deny or mirror), priority and
// DSCP handling, its ports, an RX rate, a time range name and a mirror
// group; each optional field is sent only while its check box is checked.
// Reads and writes are synchronous.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TObject;
class TPageControl;
class TStackingPortUitForm;
class TStaticText;

// The packet content rule table's objects, in variable order (the two
// DSCP objects come last).
enum PktContentRuleColumn {
    prProfileId,
    prAccessId,
    prChunk1Value,
    prChunk1,
    prChunk2Value,
    prChunk2,
    prChunk3Value,
    prChunk3,
    prChunk4Value,
    prChunk4,
    prEnablePriority,
    prPriority,
    prReplacePriority,
    prPermit,
    prRulePort,
    prRowStatus,
    prOwner,
    prRxRate,
    prTimeRange,
    prMirrorGroup,
    prReplaceDscpState,
    prReplaceDscpValue,
    PktContentRuleColumnCount
};

class TPktContentRuleForm : public TFeatureForm {
public:
    explicit TPktContentRuleForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void CheckButtonClick(TObject* Sender);
    void UncheckButtonClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void PriorityComboBoxChange(TObject* Sender);
    void PermitComboBoxChange(TObject* Sender);
    void EnableReplComboBoxChange(TObject* Sender);
    void ListView1Change();
    void ListView1Click(TObject* Sender);

    static constexpr int ChunkCount = 4;

    TListView* ListView1;
    TLabel* Label1;
    TEdit* edtProfile;
    TLabel* Label2;
    TEdit* edtAccess;
    TCheckBox* cbxChunk1Offset;
    TCheckBox* cbxChunk2Offset;
    TCheckBox* cbxChunk3Offset;
    TCheckBox* cbxChunk4Offset;
    TLabel* ChunkOffsetLabels[ChunkCount];
    TEdit* edtChunk1Offset;
    TEdit* edtChunk2Offset;
    TEdit* edtChunk3Offset;
    TEdit* edtChunk4Offset;
    TLabel* ChunkValueLabels[ChunkCount];
    TEdit* edtChunk1Value;
    TEdit* edtChunk2Value;
    TEdit* edtChunk3Value;
    TEdit* edtChunk4Value;
    TCheckBox* cbxEnablePriority;
    TLabel* Label11;
    TComboBox* PriorityComboBox;
    TCheckBox* cbxPriority;
    TLabel* Label12;
    TEdit* PriorityEdit;
    TCheckBox* cbxReplacePriority;
    TLabel* Label13;
    TComboBox* ReplaceComboBox;
    TCheckBox* cbxEnableReplaceDscp;
    TLabel* Label21;
    TComboBox* EnableReplComboBox;
    TCheckBox* cbxValue;
    TLabel* Label22;
    TEdit* ReplaceDSCPEdit;
    TCheckBox* cbxPermit;
    TLabel* Label14;
    TComboBox* PermitComboBox;
    TCheckBox* cbxRxRate;
    TLabel* Label18;
    TEdit* RxRateEdit;
    TCheckBox* cbxTimeRange;
    TLabel* Label19;
    TEdit* edtTimeRange;
    TCheckBox* MirrorIDCheckBox;
    TLabel* Label20;
    TEdit* MirrorIDEdit;
    TLabel* Label16;
    TComboBox* RowComboBox;
    TLabel* Label17;
    TComboBox* OwnerComboBox;
    TPageControl* PageControl1;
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
    TStackingPortUitForm* Ports = nullptr;

private:
    struct Chunk {
        TCheckBox* box;
        TEdit* offset;
        TEdit* value;
    };
    Chunk ChunkControls(int chunk) const;
    // The rule check of Add and Edit; shows the first fault found.
    bool CheckRuleInput();
    // Unchecked fields out of the next set (the time range by its box on
    // Add as on Edit), then the priority rule.
    void LeaveOutUnchecked();
    // Add's and Edit's write, then the table read again.
    void SendRule();
    void ClearEditor();
    void NoRowButtons();
    void ShowRowCount();
    // The end of every write: buttons as with no row, the editor cleared.
    void AfterWrite();
};

extern TPktContentRuleForm* PktContentRuleForm;

// Layer 2 > ACL > Packet Content Rule.
void PacketContentRule1Click(TObject* Sender);
