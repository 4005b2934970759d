#pragma once
// The switch's port trunks: lists, creates, changes and deletes them. The
// master port is a unit and a port within it; members are ticked in a port
// picker. A master that is not a present unit's port, not a member or
// already another trunk's master is refused, and so is a trunk of fewer
// than two or more than eight members.
#include <string>
#include <vector>

#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TObject;
class TPageControl;
class TPanel;
class TStaticText;
class TTabSheet;

class TPortTrunkForm : public TFeatureForm {
public:
    explicit TPortTrunkForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void BT_SetClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void BT_DeleteClick(TObject* Sender);
    void BT_CloseClick(TObject* Sender);
    void LV_PortTrunkClick(TObject* Sender);
    void UnitEditKeyPress(TObject* Sender, char& Key);
    void Combo_StateChange(TObject* Sender);

    TListView* LV_PortTrunk;
    TStaticText* StaticText1;
    TEdit* ED_Index;
    TComboBox* Combo_Type;
    TComboBox* ComboBox1;
    TEdit* UnitEdit;
    TEdit* PortEdit;
    TStaticText* ST_FloodingPort;
    TEdit* ED_MasterPort;
    TComboBox* Combo_State;
    TPageControl* PageControl1;
    TTabSheet* MemberSheet;
    TTabSheet* ActiveSheet;
    TPanel* StackingPortPanel;
    TPanel* StackingPortPanel2;
    TButton* BT_Get;
    TButton* SetBtn;
    TButton* BT_Set;
    TButton* BT_Delete;
    TButton* BT_Close;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* TrunkRequest = nullptr;
    TStackingPortUitForm* MemberPorts = nullptr;
    TStackingPortUitForm* ActivePorts = nullptr;

    // A present unit: its id (-1 when the caption is no number), ports and model.
    struct UnitNode {
        int id;
        int portCount;
        std::string model;
    };
    std::vector<UnitNode> Units;
    // Ticked member boxes counted by the member check.
    int MemberCount = 0;

private:
    void BuildPickers();
    void ClearInputs();
    void NoRowState();
    bool CheckMasterPort(int unit, int port);
    bool CheckMembers(int unit);
    void ShowRowCount();
    void AfterFailure(const std::exception& error);
};

extern TPortTrunkForm* PortTrunkForm;

// Layer 2 > Port Management > Port Trunk Table.
void PortTrunk2Click(TObject* Sender);
