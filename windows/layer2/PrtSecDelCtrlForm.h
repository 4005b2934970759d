#pragma once
// Port security delete: deletes one port security entry (a MAC address on
// a port in a VLAN) on the switch. The unit and port typed are checked
// against the stack's units and their port counts first.
#include <string>

#include "mib/Oid_model.h"
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TObject;

// The window's table: the catalogue's PortSecurityDeleteControl.
inline const MibDefinitionTable PortSecurityDeleteMibTable = PortSecurityDeleteControl;

enum PortSecurityDeleteColumn { pdVlanName, pdPort, pdMacAddress, pdActivity, PortSecurityDeleteColumnCount };

// One present stack unit: its ID, its port count and its model.
struct SecurityEreaseLockUnitInfoList {
    int UnitID = 0;
    int PortCount = 0;
    std::string Model;
    SecurityEreaseLockUnitInfoList* Next = nullptr;
};

class TPrtSecDelCtrlForm : public TFeatureForm {
public:
    explicit TPrtSecDelCtrlForm(TComponent* AOwner);
    ~TPrtSecDelCtrlForm() override;

    void FormCreate(TObject* Sender);
    void btnRefreshClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void edtPortChange(TObject* Sender);

    // The port count of a unit: -1 for a unit outside 1 to 64 or not present.
    int PortCountOfUnit(int unit) const;

    TLabel* Label1;
    TEdit* edtVlan;
    TEdit* edtPort;
    TLabel* Label2;
    TEdit* edtMac;
    TComboBox* cbxOper;
    TGroupBox* GroupBox1;
    TLabel* Label3;
    TEdit* UnitEdit;
    TLabel* Label4;
    TEdit* PortEdit;
    TButton* btnRefresh;
    TButton* btnSet;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* DeleteRequest = nullptr;
    SecurityEreaseLockUnitInfoList* UnitInfoList = nullptr;

private:
    void BuildUnitList();
    void FreeUnitList();
    void AppendUnit(int unit, const std::string& model);
    bool InputPasses();
    bool CheckPort();
    void Focus(TEdit* edit);
};

extern TPrtSecDelCtrlForm* PrtSecDelCtrlForm;

// Layer 2 > Port Management > Port Security Management > Port Security Delete.
void PortSercurityDelete1Click(TObject* Sender);
