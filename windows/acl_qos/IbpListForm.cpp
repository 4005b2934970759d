/*
 * Builds one read-only list window from an IbpListDesign. The constructor sizes the list and
 * button column from the design width, places one labelled field per design entry, and adds a page
 * control only when the design names a port variable. FormCreate binds each field to its table
 * variable, binds the port picker if there is one, and reads the table once; Refresh reads it
 * again. Fields follow design order, so Fields[i] always belongs to design.fields[i].
 */
#include "windows/acl_qos/IbpListForm.h"

#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int kButtonWidth = 90;
constexpr int kListTop = 8;
// The rule windows give the lower part of the window to the "Ports" tab.
constexpr int kListHeightWithPorts = 130;
// The list height when the window has no "Ports" tab.
constexpr int kListHeight = 190;

}  // namespace

// Design is a reference member, so the design passed in must outlive the form.
TIbpListForm::TIbpListForm(TComponent* AOwner, const IbpListDesign& design)
    : TFeatureForm(AOwner, design.width, design.height), Design(design) {
    SetName(design.formName);
    StatusBar1 = PlaceStatusBar();
    StatusBar1->Panels()->Items(0)->SetWidth(50);

    const bool withPorts = design.portVariable >= 0;
    // For example, a width of 700 puts the buttons at 586 and makes the list 570 wide, ending 8
    // pixels short of them.
    const int buttonLeft = design.width - kButtonWidth - 24;
    const int listWidth = buttonLeft - 16;
    const int listHeight = withPorts ? kListHeightWithPorts : kListHeight;
    ListView1 = Place<TListView>(this, "ListView1", 8, kListTop, listWidth, listHeight);
    StaticText1 = Place<TStaticText>(this, "StaticText1", buttonLeft, kListTop, kButtonWidth, 17, "0");
    StaticText1->SetAutoSize(false);
    StaticText1->SetBounds(buttonLeft, kListTop, kButtonWidth, 17);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    RefreshButton = Place<TButton>(this, design.refreshName, buttonLeft, 32, kButtonWidth, 25, "Refresh");
    btnClose = Place<TButton>(this, "btnClose", buttonLeft, 64, kButtonWidth, 25, "Close");

    // The fields side by side under the list, each label above its field.
    const int fieldTop = kListTop + listHeight + 10;
    const int count = static_cast<int>(design.fields.size());
    // For example, a width of 700 with four fields gives columns of 167 pixels starting at 8, 175,
    // 342 and 509. With no fields the column is 0 and the loop does not run, so there is no
    // division by zero.
    const int column = count ? (design.width - 32) / count : 0;
    for (int i = 0; i < count; ++i) {
        const IbpField& field = design.fields[i];
        const int left = 8 + i * column;
        Labels.push_back(Place<TLabel>(this, "", left, fieldTop, column - 8, 13, field.label));
        if (field.format) {
            auto* edit = Place<TEdit>(this, field.name, left, fieldTop + 16, column - 12, 21);
            edit->SetReadOnly(true);
            Fields.push_back(edit);
        } else {
            auto* combo = Place<TComboBox>(this, field.name, left, fieldTop + 16, column - 12, 21);
            combo->SetStyle(csDropDownList);
            combo->SetEnabled(false);
            Fields.push_back(combo);
        }
    }
    if (withPorts) {
        // The tab starts 48 pixels under the label row, below the fields, and fills the height
        // down to 70 pixels above the bottom edge.
        const int pagesTop = fieldTop + 48;
        PageControl1 = Place<TPageControl>(this, "PageControl1", 8, pagesTop, design.width - 32,
                                           design.height - pagesTop - 70);
    }

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshButton->OnClick = [this](TObject* s) { RefreshClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
}

void TIbpListForm::FormCreate(TObject*) {
    // Reads only: no button waits for a read.
    DataComplete = true;
    // The picker is made before the binder so that BindPicker below has it to bind.
    if (PageControl1) Ports = AddPicker("Ports", PageControl1);
    try {
        Request = OwnBinder(new QvSNMPRequest2Edits(this));
        Request->Request.VarList = QvSNMPVarList(Design.table, MVT_UMV, Design.keyCount);
        Request->Mode = 0;
        Request->AttachListView(ListView1, true);
        SetRowList(ListView1);
        // Showing a row enables every bound control: the combo boxes only
        // show the row's text and stay greyed.
        GuardRowSelection([this] { ClearFields(); }, [this] { DisableCombos(); });
        // Fields were pushed in design order in the constructor, so the index pairs each design
        // entry with its control.
        for (std::size_t i = 0; i < Design.fields.size(); ++i) {
            const IbpField& field = Design.fields[i];
            if (field.format)
                Request->BindFormatted(field.variable, field.format, Fields[i]);
            else
                Request->BindEdit(field.variable, Fields[i]);
        }
        if (Ports) BindPicker(Request, Design.portVariable, Ports);
        Request->SetStatusPanel(StatusLine());
        Request->Get();
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
        ClearFields();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
        ClearFields();
    }
}

void TIbpListForm::RefreshClick(TObject*) {
    try {
        // After a refresh the fields are cleared, and stay empty until a row is clicked.
        Request->Get();
        ClearFields();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
        ClearFields();
    }
}

void TIbpListForm::btnCloseClick(TObject*) {
    Close();
}

void TIbpListForm::ListView1Click(TObject*) {
    // A shown row leaves its combos greyed, because they only display the row's text.
    if (!RowSelected())
        ClearFields();
    else
        DisableCombos();
}

void TIbpListForm::ListView1Change(TObject*) {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TIbpListForm::DisableCombos() {
    // Edits stay read-only, and only the combo boxes need disabling again.
    for (TWinControl* field : Fields)
        if (auto* combo = dynamic_cast<TComboBox*>(field)) combo->SetEnabled(false);
}

void TIbpListForm::ClearFields() {
    for (TWinControl* field : Fields) {
        if (auto* edit = dynamic_cast<TEdit*>(field)) edit->SetText("");
        if (auto* combo = dynamic_cast<TComboBox*>(field)) {
            // Item -1 leaves the combo box showing no text.
            combo->SetItemIndex(-1);
            combo->SetEnabled(false);
        }
    }
    ClearPickers();
}

// Linear search over Fields, returning the first control with that name; labels have empty names
// and are not in Fields.
TWinControl* TIbpListForm::Field(const std::string& name) const {
    for (TWinControl* field : Fields)
        if (field->Name() == name) return field;
    return nullptr;
}
