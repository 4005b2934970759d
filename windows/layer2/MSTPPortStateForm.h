#pragma once
// The per-port spanning tree settings and states, one row per port, read
// asynchronously; its edit dialog changes the selected port. Under stp and
// rstp the port's Admin Hello Time is left out of the write.
#include <cstdint>
#include <vector>

#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TLabel;
class TListItem;
class TListView;
class TObject;
class TStaticText;

class TMSTPPortStateForm : public TFeatureForm {
public:
    explicit TMSTPPortStateForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnRefreshClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void lvMSTPPortStateDblClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void lvMSTPPortStateSelectItem(TObject* Sender, TListItem* Item, bool Selected);

    // The dialog's "Set": false while the table binder is still busy (the
    // dialog then stays open).
    bool SetSelectedPort();

    TListView* lvMSTPPortState;
    TStaticText* StaticText1;
    TButton* btnRefresh;
    TButton* btnEdit;
    TButton* btnStop;
    TButton* btnClose;
    TLabel* lblSTPVersion;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* PortStateRequest = nullptr;
    QvSNMPRequest2Edits* VersionRequest = nullptr;
    // The table's access words as designed, put back after every write.
    std::vector<int> SavedAccess;

private:
    void OpenEditDialog();
    void ReadVersion();
    void RestoreAccess();
    void ShowRowCount();
};

extern TMSTPPortStateForm* MSTPPortStateForm;

// Bridge > Spanning Tree > STP Port State Information.
void PortStateInformation1Click(TObject* Sender);
