#pragma once
// The tables that bind an address and a MAC address to a set of ports (the
// IP-MAC-port bindings, IPv4 and IPv6, and the ARP spoofing prevention
// gateways): a list, an editor of the address, the MAC address and a
// "Ports" tab, and Refresh, Add, Edit (or Set), Delete and Close. The
// windows are this one design; where they differ is in their design data.
#include <string>

#include "shell/FeatureForm.h"
#include "snmp/MibTypes.h"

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

// When a write carries the "Ports" column.
enum class PortsInWrite {
    Always,
    // Only when a box is checked (LeavePortsOutIfNone).
    IfAnyChecked,
    // Only when a box within the ports of a present unit is checked.
    IfCheckedOnPresentUnit,
};

struct PortBindingDesign {
    const char* formName;
    int width;
    int height;
    MibDefinitionTable table;
    int keyCount;
    const char* addressFormat;
    // The row status variable and its items for a creation and a removal.
    int statusVariable;
    int createItem;
    int destroyItem;
    const char* editCaption;
    // The address check before a write: shows its message, false on a fault.
    bool (*checkAddress)(const std::string& text);
    PortsInWrite portsOnAdd;
    PortsInWrite portsOnEdit;
    // A selected row locks Add and the MAC address too, so that Set and
    // Delete name exactly the selected entry.
    bool lockWholeRow;
};

// The variables every such table starts with.
enum PortBindingColumn { pbAddress, pbMacAddress, pbPorts };

class TPortBindingTableForm : public TFeatureForm {
public:
    TPortBindingTableForm(TComponent* AOwner, const PortBindingDesign& design);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);

    // "Ports" goes into the next write only when a box is checked.
    void LeavePortsOutIfNone();
    // "Ports" goes into the next write only when a box of a unit that the
    // stack table shows present, within its model's ports, is checked.
    void LeavePortsOutUnlessOnPresentUnit();

    TListView* ListView1;
    TLabel* IpAddrLabel;
    TEdit* edtIpAddr;
    TLabel* MacAddrLabel;
    TEdit* edtMacAddr;
    TPageControl* PageControl1;
    TStatusBar* StatusBar1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnAdd;
    TButton* btnEdit;
    TButton* btnDelete;
    TButton* btnClose;
    TComboBox* ComboStatus;
    TButton* Button1;

    QvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* Ports = nullptr;

private:
    // The address, MAC address and port checks of an Add or Edit; false
    // when one refused.
    bool CheckInputs();
    void DecidePorts(PortsInWrite rule);
    void SetPortsAccess(int word);
    // One write, then the table read again; a failure resets the editor.
    void Write(int statusItem, PortsInWrite ports);
    void ReadTable();
    void ResetEditor();
    void ShowRowCount();
    const PortBindingDesign& Design;
};
