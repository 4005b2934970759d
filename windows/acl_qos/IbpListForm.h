#pragma once
// The read-only lists of the IP-MAC binding access profiles and rules: a
// list, a row of read-only fields showing the selected row, Refresh and
// Close, and in the rule windows a "Ports" tab. Each window is this one
// design with its own table, fields and names; nothing is ever written.
#include <string>
#include <vector>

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
class TWinControl;

// One read-only field: an edit under a value format, or (no format) a
// disabled combo box of the variable's option texts.
struct IbpField {
    const char* name;
    const char* label;
    int variable;
    const char* format;
};

struct IbpListDesign {
    const char* formName;
    int width;
    int height;
    MibDefinitionTable table;
    int keyCount;
    // BT_Get in the profile windows, btnRefresh in the rule windows.
    const char* refreshName;
    std::vector<IbpField> fields;
    // The port bitmap shown on the "Ports" tab; -1: the window has none.
    int portVariable;
};

class TIbpListForm : public TFeatureForm {
public:
    TIbpListForm(TComponent* AOwner, const IbpListDesign& design);

    void FormCreate(TObject* Sender);
    void RefreshClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    // Every field emptied, every combo box to no item and disabled, every
    // port box unchecked.
    void ClearFields();

    // A field's control by its component name; nullptr when there is none.
    TWinControl* Field(const std::string& name) const;

    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* RefreshButton;
    TButton* btnClose;
    TPageControl* PageControl1 = nullptr;
    TStatusBar* StatusBar1;
    std::vector<TLabel*> Labels;
    std::vector<TWinControl*> Fields;

    QvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* Ports = nullptr;

private:
    void DisableCombos();
    const IbpListDesign& Design;
};
