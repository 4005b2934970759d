#pragma once
// The DVMRP interfaces: one row per IP interface with its local address,
// metric, probe interval, neighbour time-out and row state, changed through
// one edit dialog that the window makes once and binds to its own binder.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TDvrmpInterfaceEditForm;
class TListItem;
class TListView;
class TStaticText;

// The DVMRP interface table's objects.
enum DvmrpInterfaceColumn {
    dvIfIndex,
    dvLocalAddress,
    dvMetric,
    dvProbe,
    dvNeighborTimeout,
    dvState,
    DvmrpInterfaceColumnCount
};

class TDvmrpInterfaceForm : public TFeatureForm {
public:
    explicit TDvmrpInterfaceForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void ButtonEditClick(TObject* Sender);
    void ListView1DblClick(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ListView1Change(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void CloseBtnClick(TObject* Sender);
    // Edit and double click: the dialog over the selected row.
    void EditSelected();

    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* ButtonEdit;
    TButton* CloseBtn;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* DvmrpInterfaceRequest = nullptr;
};

extern TDvmrpInterfaceForm* DvmrpInterfaceForm;

// Layer 3 > DVMRP Interface.
void DVMRPInterface1Click(TObject* Sender);
