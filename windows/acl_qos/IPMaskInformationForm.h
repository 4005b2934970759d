#pragma once
// The IPv4 access profiles: lists them, adds a profile and deletes one. A
// profile fixes which parts of an IPv4 packet its rules may match; it is
// never changed in place, only deleted and added again.
#include <set>

#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TObject;
class TStaticText;

// The IPv4 profile table's columns, in the catalogue's order.
enum IpMaskColumn {
    imProfileId,
    imUseVlan,
    imAddressMaskState,
    imSourceIpMask,
    imDestinationIpMask,
    imUseDscp,
    imUseProtocolType,
    imIcmpOption,
    imIgmpOption,
    imTcpOption,
    imUdpOption,
    imSourcePortMask,
    imDestinationPortMask,
    imTcpFlagBit,
    imTcpFlagBitMask,
    imProtocolIdOption,
    imProtocolId,
    imProtocolIdMask,
    imRowStatus,
    imOwner,
    imSourceMacMask,
    imUnusedEntries,
    IpMaskColumnCount
};

class TIPMaskInformationForm : public TFeatureForm {
public:
    explicit TIPMaskInformationForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void BT_AddClick(TObject* Sender);
    void BT_DeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);

    void ClearMaskFields();
    bool CheckMaskInput();
    void SendMaskRow();
    // The columns the protocol type leaves out, added to `out`.
    void LeaveOutByProtocolType(std::set<int>& out) const;

    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* BT_Get;
    TButton* BT_Add;
    TButton* BT_Delete;
    TButton* btnClose;
    TEdit* IPIDEdit;
    TComboBox* VlanComboBox;
    TComboBox* IpAddMaskStateComboBox;
    TEdit* IpAddMaskSrcEdit;
    TEdit* IpAddMaskDstEdit;
    TComboBox* UseDSCPComBo;
    TComboBox* UseProTypeComBo;
    TComboBox* IcmpComboBox;
    TComboBox* IgmpComboBox;
    TComboBox* TCPOptionComBo;
    TComboBox* UDPOptionComBo;
    TEdit* TCPUDPSrcMaskEdit;
    TEdit* TCPUDPDstPortMaskEdit;
    TComboBox* TCPFlagBitOptionComBo;
    TEdit* TCPFlagBitMaskEdit;
    TComboBox* ProOptionComBo;
    TEdit* ProtoIDEdit;
    TEdit* ProIDMaskEdit;
    TLabel* RowStatusLabel;
    TComboBox* RowStatusComBo;
    TComboBox* OwnerComboBox;
    TEdit* SrcMacAddrMaskEdit;
    TEdit* EntriesEdit;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* MaskRequest = nullptr;

private:
    void ResetButtons();
    void ShowRowCount();
};

extern TIPMaskInformationForm* IPMaskInformationForm;

// Layer 2 > ACL > IP Mask.
void IPMaskInformation1Click(TObject* Sender);
