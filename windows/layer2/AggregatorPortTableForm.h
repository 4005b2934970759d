#pragma once
// The 802.3ad aggregation port table, one row per port: writes the selected
// port's administrative actor key, partner system ID and key, and the
// administrative actor and partner LACP state bits.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TListItem;
class TListView;
class TObject;
class TPageControl;
class TStaticText;
class TTabSheet;

class TAggregatorPortTableForm : public TFeatureForm {
public:
    explicit TAggregatorPortTableForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetBtnClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ClearInputs();

    TListView* ListView1;
    TLabel* Label1;
    TEdit* edtActorKey;
    TLabel* Label2;
    TEdit* edtPartnerID;
    TLabel* Label3;
    TEdit* edtPartnerKey;
    TPageControl* PageControl1;
    // The four state tabs in order: actor admin, actor oper, partner admin, partner oper.
    TTabSheet* StateTabs[4];
    // CheckBox1 to CheckBox32: eight boxes a tab, lacpActivity first.
    TCheckBox* CheckBoxes[32];
    TStaticText* StaticText1;
    TButton* GetBtn;
    TButton* btnEdit;
    TButton* btnStop;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* AggregatorPortRequest = nullptr;

private:
    void GetDone();
    void ShowRowCount();
};

extern TAggregatorPortTableForm* AggregatorPortTableForm;

// Layer 2 > 802.3ad > Aggregator Port Table.
void AggreatorPortTable1Click(TObject* Sender);
