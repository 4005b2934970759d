#pragma once
// The 802.1Q static unicast table: per unicast MAC address and filtering
// database the ports that frames may go to. Entries are added with status
// "permanent" and deleted by writing "invalid".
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

// The static unicast table's objects.
enum UnicastStaticColumn { usIndex, usAddress, usReceivePort, usAllowedPorts, usStatus, UnicastStaticColumnCount };

class TUnicastFilterInformationForm : public TFeatureForm {
public:
    explicit TUnicastFilterInformationForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void LV_dot1qStaticUnicastEntryClick(TObject* Sender);
    void ClearInputs();

    TListView* LV_dot1qStaticUnicastEntry;
    TLabel* Label1;
    TEdit* ED_UnicastVID;
    TLabel* Label2;
    TEdit* UnicastAddress;
    TLabel* Label3;
    TComboBox* UStatus;
    TPageControl* PageControl1;
    TStaticText* ST_Count;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TButton* DeleteBtn;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* UnicastRequest = nullptr;
    TStackingPortUitForm* AllowedPorts = nullptr;

    // The status list's "invalid", which removes an entry.
    static constexpr int InvalidItem = 1;

private:
    void ShowRowCount();
    void NoRowState();
    void ShowError(const std::exception& error);
};

extern TUnicastFilterInformationForm* UnicastFilterInformationForm;

// VLAN > 802.1Q > Static Filtering > Unicast Information.
void UnicastInformation1Click(TObject* Sender);
