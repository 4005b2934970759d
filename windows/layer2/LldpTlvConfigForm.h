#pragma once
// The design the two LLDP port configuration windows share: the table's
// rows in a list, the selected row's fields under it, the TLVs field that
// opens the TLV dialog, and Edit, which writes the row and reads the table
// again. What differs (size, table, TLV names, the two drop-down lists of
// the basic window, the dialog) comes as data.
#include "shell/FeatureForm.h"
#include "snmp/MibTypes.h"
#include "windows/layer2/LldpNamesText.h"
#include "windows/layer2/LldpTlvDialog.h"

class LldpTlvRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TObject;
class TStaticText;
class TStatusBar;

struct LldpTlvWindowDesign {
    const char* formName;
    int width;
    int height;
    MibDefinitionTable table;
    int tlvObject;
    LldpNameTable names;
    // The Admin State and Notification Enable drop-down lists (objects 1 and 2).
    bool statusLists;
    LldpTlvDialogDesign dialog;
};

class TLldpTlvConfigForm : public TFeatureForm {
public:
    TLldpTlvConfigForm(TComponent* AOwner, const LldpTlvWindowDesign& design);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void TLVsEditClick(TObject* Sender);

    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* EditButton;
    TButton* CloseButton;
    TLabel* PortEditLabel;
    TStaticText* PortText;
    TLabel* AdminStateLabel = nullptr;
    TComboBox* AdminStateComboBox = nullptr;
    TLabel* NotificationLabel = nullptr;
    TComboBox* NotificationComboBox = nullptr;
    TLabel* TLVsLabel;
    TEdit* TLVsEdit;
    TStatusBar* StatusBar1;

    LldpTlvRequest2Edits* Binder = nullptr;
    TLldpTlvDialog* Dialog = nullptr;

private:
    void ShowRowCount();
    const LldpTlvWindowDesign& FDesign;
};
