#pragma once
// The IPv6 access profiles: lists the masks that say which fields of an
// IPv6 packet the rules of a profile compare (traffic class, flow label,
// address masks, TCP or UDP port masks), adds a profile and deletes one.
// The option controls are switched on and off by the protocol and address
// mask choices; Add writes what the enabled controls hold. Reads and writes
// are synchronous.
#include <string>
#include <vector>

#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListView;
class TObject;
class TStaticText;

// The IPv6 profile table's objects, in table order.
enum AclIpv6MaskColumn {
    i6mProfileId,
    i6mMaskClass,
    i6mFlowLabel,
    i6mAddressMaskState,
    i6mSourceMask,
    i6mDestinationMask,
    i6mRowStatus,
    i6mOwner,
    i6mUnusedEntries,
    i6mProtocolType,
    i6mTcpOption,
    i6mUdpOption,
    i6mSourcePortMask,
    i6mDestinationPortMask,
    AclIpv6MaskColumnCount
};

class TIPv6ProfileForm : public TFeatureForm {
public:
    explicit TIPv6ProfileForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ProtoTypeComboChange(TObject* Sender);
    void TCPOptionComboChange(TObject* Sender);
    void UDPOptionComboChange(TObject* Sender);
    void cbxMaskStateChange(TObject* Sender);

    void ClearMaskFields();
    bool CheckMaskInput();
    void ApplyProtocolRule();

    TListView* ListView1;
    TGroupBox* ProfileGroup;
    TLabel* ProfileIDLabel;
    TEdit* edtMaskID;
    TLabel* ClassLabel;
    TComboBox* cbxMaskClass;
    TLabel* FlowlabelLabel;
    TComboBox* cbxMaskFlowlabel;
    TLabel* MaskStateLabel;
    TComboBox* cbxMaskState;
    TLabel* SrcMaskLabel;
    TEdit* edtSrcMask;
    TLabel* DstMaskLabel;
    TEdit* edtDstMask;
    TGroupBox* OptionGroup;
    TLabel* ProtoTypeLabel;
    TComboBox* ProtoTypeCombo;
    TLabel* TCPOptionLabel;
    TComboBox* TCPOptionCombo;
    TLabel* UDPOptionLabel;
    TComboBox* UDPOptionCombo;
    TLabel* SourcePortLabel;
    TEdit* SourcePortEdit;
    TLabel* DstPortLabel;
    TEdit* DstPortEdit;
    TGroupBox* OtherGroup;
    TLabel* OwnerLabel;
    TComboBox* cbbOwner;
    TLabel* EntriesLabel;
    TEdit* edtEntries;
    TLabel* RowStatusLabel;
    TComboBox* cbbRowStatus;
    TStaticText* Static;
    TButton* GetButton;
    TButton* EditButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* Ipv6MaskRequest = nullptr;
    int RowStatusIndex = i6mRowStatus;

private:
    // Delete disabled, Add and the profile ID enabled.
    void NoRowButtons();
    void GreyReadOnly();
    void ShowRowCount();
    // The variables after the keys, but the row status.
    std::vector<int> OptionalVars() const;
};

extern TIPv6ProfileForm* IPv6ProfileForm;

// Layer 2 > ACL > IPv6 Mask.
void IPv6MaskInformation1Click(TObject* Sender);
