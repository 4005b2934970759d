#pragma once
// The DHCP server screening permit entries: per DHCP server address and
// client MAC address the ports on which that server's replies to that
// client pass. Reads and writes are synchronous; the entry worked on is
// the one in the two key edits, its ports on the "Ports" picker.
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

// The permit table's objects, in table order.
enum DhcpPermitColumn { dfServerIp, dfClientMac, dfPorts, dfStatus, DhcpPermitColumnCount };

class TFilterDHCPPermitForm : public TFeatureForm {
public:
    explicit TFilterDHCPPermitForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change();
    // A box of a present unit is checked.
    bool AnyPortChecked() const;

    TListView* ListView1;
    TLabel* Label1;
    TEdit* edtIpAddr;
    TLabel* Label2;
    TEdit* edtMacAddr;
    TLabel* Label3;
    TComboBox* cbxMode;
    TPageControl* PageControl1;
    TStatusBar* StatusBar1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnEdit;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TButton* Button1;
    TComboBox* ComboStatus;

    QvSNMPRequest2Edits* PermitRequest = nullptr;
    TStackingPortUitForm* Ports = nullptr;

private:
    // The key checks of Add and Edit, the focus on the refused edit.
    bool KeysValid();
    // Add and Edit: the ports and the status of the entry in the edits.
    void WritePorts();
    void ClearKeys();
    void FailedWrite(const std::exception& error);
};

extern TFilterDHCPPermitForm* FilterDHCPPermitForm;

// Layer 3 > DHCP Server Filter > Permit Table.
void FilterDHCPPermitTable1Click(TObject* Sender);
