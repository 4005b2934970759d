/*
 * Builds the method-list window and drives one table binder, MethodRequest, which reads every list
 * into the list view and writes one list from the edits. Selecting a row enables Edit and Delete,
 * disables Add and locks the name. Each write runs inside a LeaveOut block that excludes variables
 * for that write alone. On success the table is read again and the edits are cleared. Add and Edit
 * first check the method order: if a chosen method follows a local or none method, the user is
 * asked, and answering No drops those later methods from the write.
 */
#include "windows/security/MethodListForm.h"

#include <cstdio>

#include "snmp/MibTypes.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "shell/FocusIfEnabled.h"

const char* const TMethodListForm::IneffectiveQuestion =
    "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?";

namespace {

// The variables: the name, then a type and a server group per method,
// then the row status.
enum MethodListColumn { mlName, mlRowStatus = 9 };
// Method m uses variables 2m+1 and 2m+2. Example: method 0 uses 1 and 2, and method 3 uses 7 and
// 8, so the row status follows at 9.
int TypeVariable(int method) { return 2 * method + 1; }
int ServerVariable(int method) { return 2 * method + 2; }

// Items of a type box.
constexpr int kServerGroupItem = 4;
// These are compared with a type box's ItemIndex(), so they match only while the boxes list their
// items in this order.
constexpr int kLocalItem = 5;
constexpr int kNoneItem = 6;

// Marks the variable ACC_INVALID so that the Set leaves it out. In this file it is called only
// inside a LeaveOut block.
void LeaveOutVariable(QvSNMPRequest2Controls* binder, int index) {
    binder->Request.VarList.GetVar(index)->access |= ACC_INVALID;
}

// Fills in the single %d of a pattern; snprintf cuts any result longer than 63 characters.
std::string Numbered(const char* pattern, int number) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

}  // namespace

TMethodListForm::TMethodListForm(TComponent* AOwner, const MethodListDesign& design)
    : TFeatureForm(AOwner, 700, 470), design_(design) {
    SetName(design.formName);
    SetCaption(design.designedCaption);
    SetPosition(poScreenCenter);
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 580, 170);
    ListView1->SetViewStyle(vsReport);
    ListView1->SetRowSelect(true);
    ListView1->SetReadOnly(true);
    ListView1->SetHideSelection(false);

    Label1 = Place<TLabel>(this, "Label1", 8, 192, 190, 13, design.nameLabel);
    NameEdit = Place<TEdit>(this, design.nameEditName, 200, 188, 150, 21);
    // Each method row sits 30 below the one before it: method 0 at 220, method 3 at 310, and the
    // row status follows at 340.
    for (int m = 0; m < MethodCount; ++m) {
        const int top = 220 + 30 * m;
        TypeLabels[m] = Place<TLabel>(this, "", 8, top + 4, 150, 13, Numbered(design.typeLabel, m + 1));
        TypeBoxes[m] = Place<TComboBox>(this, Numbered(design.typeBoxName, m + 1).c_str(), 200, top, 150, 21);
        TypeBoxes[m]->SetStyle(csDropDownList);
        ServerLabels[m] = Place<TLabel>(this, "", 370, top + 4, 200, 13, Numbered(design.serverLabel, m + 1));
        ServerEdits[m] = Place<TEdit>(this, Numbered(design.serverEditName, m + 1).c_str(), 570, top, 110, 21);
        // m is captured by value, so each box reports its own method number to TypeChange.
        TypeBoxes[m]->OnChange = [this, m](TObject*) { TypeChange(m); };
    }
    Label10 = Place<TLabel>(this, "Label10", 8, 344, 150, 13, "Row Status");
    RowComboBox = Place<TComboBox>(this, "RowComboBox", 200, 340, 150, 21);
    RowComboBox->SetStyle(csDropDownList);

    StaticText1 = Place<TStaticText>(this, "StaticText1", 600, 8, 80, 20);
    StaticText1->SetAutoSize(false);
    StaticText1->SetBorderStyle(sbsSunken);
    StaticText1->SetAlignment(taCenter);
    GetButton = Place<TButton>(this, "GetButton", 600, 36, 80, 25, "Refresh");
    EditButton = Place<TButton>(this, "EditButton", 600, 68, 80, 25, "Edit");
    AddButton = Place<TButton>(this, "AddButton", 600, 100, 80, 25, "Add");
    DeleteButton = Place<TButton>(this, "DeleteButton", 600, 132, 80, 25, "Delete");
    CloseButton = Place<TButton>(this, design.closeButtonName, 600, 386, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseClick(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
}

void TMethodListForm::FormCreate(TObject*) {
    // The caption becomes the design's own caption followed by the agent address; a null
    // ownCaption keeps the designed caption.
    if (design_.ownCaption) SetCaption(design_.ownCaption + AgentAddressText);
    try {
        MethodRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        MethodRequest->Request.VarList = QvSNMPVarList(design_.table, MVT_UMV, 1);
        MethodRequest->Mode = 0;
        MethodRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        MethodRequest->BindFormatted(mlName, "%s{l15}", NameEdit);
        for (int m = 0; m < MethodCount; ++m) {
            MethodRequest->BindFormatted(ServerVariable(m), "%s{l15}", ServerEdits[m]);
            MethodRequest->BindEdit(TypeVariable(m), TypeBoxes[m]);
        }
        MethodRequest->BindEdit(mlRowStatus, RowComboBox);
        MethodRequest->SetStatusPanel(StatusLine());
        // The window opens ready for Add: empty name and server edits, row status createAndGo, and
        // Edit and Delete off.
        NameEdit->SetText("");
        for (TEdit* server : ServerEdits) server->SetText("");
        SelectRowStatus(RowComboBox, CreateAndGoItem);
        ResetButtons();
        ZeroWhenEmpty();
        MethodRequest->Get();
        ApplyTypeStates();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
        // After a failed first read, the server group edits are updated only when the design asks
        // for it.
        if (design_.typesAfterWrites) ApplyTypeStates();
    }
}

void TMethodListForm::ApplyTypeStates() {
    for (int m = 0; m < MethodCount; ++m) ServerEdits[m]->SetEnabled(TypeBoxes[m]->ItemIndex() == kServerGroupItem);
}

void TMethodListForm::TypeChange(int method) {
    ServerEdits[method]->SetEnabled(TypeBoxes[method]->ItemIndex() == kServerGroupItem);
    // A group typed for another type is no longer meant; a group read from
    // the switch stays until its method's type is changed.
    ServerEdits[method]->SetText("");
}

void TMethodListForm::ResetButtons() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    NameEdit->SetEnabled(true);
    AddButton->SetEnabled(true);
}

void TMethodListForm::ZeroWhenEmpty() {
    // Only an empty list resets the count here; otherwise the count stays as ListView1Change last
    // set it.
    if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
}

void TMethodListForm::ListView1Change(TObject*) {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TMethodListForm::ListView1Click(TObject*) {
    if (const TListItem* row = ListView1->Selected()) {
        EditButton->SetEnabled(true);
        // The list named "default" can be edited but not deleted from this window.
        DeleteButton->SetEnabled(row->Caption() != "default");
        NameEdit->SetEnabled(false);
        AddButton->SetEnabled(false);
    } else {
        ResetButtons();
    }
    ApplyTypeStates();
}

void TMethodListForm::ClearEdits() {
    NameEdit->SetText("");
    for (TEdit* server : ServerEdits) server->SetText("");
    ZeroWhenEmpty();
}

void TMethodListForm::GetButtonClick(TObject*) {
    // The buttons are reset and the edits cleared whether or not the read succeeds, and
    // ApplyTypeStates runs in both cases.
    try {
        MethodRequest->Get();
        ResetButtons();
        ClearEdits();
    } catch (const std::exception& e) {
        ResetButtons();
        ClearEdits();
        StatusLine()->SetText(e.what());
    }
    ApplyTypeStates();
}

bool TMethodListForm::CheckMethodOrder() {
    for (int m = 0; m < MethodCount; ++m) {
        const std::string type = TypeBoxes[m]->Text();
        // An empty or "other" type counts as absent (-1); any other type keeps its item index.
        MethodItems[m] = type.empty() || type == "other" ? -1 : TypeBoxes[m]->ItemIndex();
    }
    // Only the first local or none method matters: the order fails if any chosen method follows
    // it. Example: items {5, -1, 4, -1} fail, because method 2 (server-group) comes after method 0
    // (local).
    for (int m = 0; m < MethodCount; ++m) {
        if (MethodItems[m] != kLocalItem && MethodItems[m] != kNoneItem) continue;
        for (int later = m + 1; later < MethodCount; ++later)
            if (MethodItems[later] >= 0) return false;
        break;
    }
    return true;
}

void TMethodListForm::DropMethodsAfterLocalOrNone() {
    for (int m = 0; m < MethodCount; ++m) {
        if (MethodItems[m] != kLocalItem && MethodItems[m] != kNoneItem) continue;
        // Every method after the first local or none method becomes absent, and then each absent
        // method loses both of its variables. Example: {4, 6, 1, -1} becomes {4, 6, -1, -1}, so
        // methods 2 and 3 are left out.
        for (int later = m + 1; later < MethodCount; ++later) MethodItems[later] = -1;
        break;
    }
    for (int m = 0; m < MethodCount; ++m) {
        if (MethodItems[m] != -1) continue;
        LeaveOutVariable(MethodRequest, TypeVariable(m));
        LeaveOutVariable(MethodRequest, ServerVariable(m));
    }
}

// This goes by the box's text, while the order checks go by item index.
void TMethodListForm::LeaveOutUnusedMethods() {
    for (int m = 0; m < MethodCount; ++m) {
        const std::string type = TypeBoxes[m]->Text();
        if (type.empty() || type == "other") {
            LeaveOutVariable(MethodRequest, TypeVariable(m));
            LeaveOutVariable(MethodRequest, ServerVariable(m));
        } else if (type != "server-group") {
            LeaveOutVariable(MethodRequest, ServerVariable(m));
        }
    }
}

bool TMethodListForm::AnyMethodChosen() const {
    for (int m = 0; m < MethodCount; ++m) {
        const std::string type = TypeBoxes[m]->Text();
        if (!type.empty() && type != "other") return true;
    }
    return false;
}

bool TMethodListForm::ConfirmMethodOrder(bool& drop) {
    drop = false;
    // Yes sends the user back to change the methods and nothing is written; No writes with the
    // ineffective methods dropped.
    if (CheckMethodOrder()) return true;
    if (MessageDlg(IneffectiveQuestion, mtConfirmation, mbYes | mbNo) == mrYes) return false;
    drop = true;
    return true;
}

void TMethodListForm::ReadAgain() {
    MethodRequest->Get();
    ResetButtons();
    ClearEdits();
}

void TMethodListForm::ShowWriteFailure(const std::exception& e) {
    ResetButtons();
    ClearEdits();
    StatusLine()->SetText(e.what());
}

void TMethodListForm::AddButtonClick(TObject*) {
    const std::string name = NameEdit->Text();
    if (name.empty()) {
        ShowMessage(design_.nameMissing);
        FocusIfEnabled(NameEdit);
        return;
    }
    // A duplicate is caught only against the rows now listed, by exact caption match.
    for (int i = 0; i < ListView1->Items()->Count(); ++i) {
        if (ListView1->Items()->Item(i)->Caption() != name) continue;
        ShowMessage(design_.nameTaken);
        FocusIfEnabled(NameEdit);
        return;
    }
    // Add only creates rows, so any row status other than createAndGo is refused.
    if (RowComboBox->ItemIndex() != CreateAndGoItem) {
        ShowMessage("Row State must be createAndGo.");
        FocusIfEnabled(RowComboBox);
        return;
    }
    bool drop = false;
    if (!ConfirmMethodOrder(drop)) return;
    try {
        {
            // The marks made inside this block belong to this one Set; the block closes before the
            // table is read again.
            LeaveOut saved(MethodRequest, {});
            LeaveOutUnusedMethods();
            if (drop) DropMethodsAfterLocalOrNone();
            MethodRequest->Set(0, true, "");
        }
        // Reached only when the Set succeeded; a failure resets the window through
        // ShowWriteFailure instead.
        ReadAgain();
    } catch (const std::exception& e) {
        ShowWriteFailure(e);
    }
    if (design_.typesAfterWrites) ApplyTypeStates();
}

void TMethodListForm::EditButtonClick(TObject*) {
    if (NameEdit->Text().empty()) {
        ShowMessage(design_.nameMissing);
        return;
    }
    // Destroying from Edit leaves variables 2 to 8 out of the write.
    if (RowComboBox->ItemIndex() == DestroyItem) {
        try {
            {
                LeaveOut saved(MethodRequest, {2, 3, 4, 5, 6, 7, 8});
                MethodRequest->Set(0, true, "");
            }
            ReadAgain();
        } catch (const std::exception& e) {
            ShowWriteFailure(e);
        }
        return;
    }
    // If no method is chosen, Edit returns without a message.
    if (!AnyMethodChosen()) return;
    bool drop = false;
    if (!ConfirmMethodOrder(drop)) return;
    try {
        {
            // The row status is left out, so Edit changes the methods of an existing row without
            // touching its status.
            LeaveOut saved(MethodRequest, {mlRowStatus});
            LeaveOutUnusedMethods();
            if (drop) DropMethodsAfterLocalOrNone();
            MethodRequest->Set(0, true, "");
        }
        ReadAgain();
    } catch (const std::exception& e) {
        ShowWriteFailure(e);
    }
    if (design_.typesAfterWrites) ApplyTypeStates();
}

void TMethodListForm::DeleteButtonClick(TObject*) {
    // Only the selected list is removed, never one at an empty name.
    if (!ListView1->Selected()) return;
    try {
        {
            // The box keeps showing destroy afterwards, because neither ClearEdits nor
            // ResetButtons resets it, so a following Add is refused until createAndGo is chosen
            // again.
            LeaveOut saved(MethodRequest, {2, 3, 4, 5, 6, 7, 8});
            SelectRowStatus(RowComboBox, DestroyItem);
            MethodRequest->Set(0, true, "");
        }
        MethodRequest->Get();
        ZeroWhenEmpty();
        ResetButtons();
        ClearEdits();
    } catch (const std::exception& e) {
        ShowWriteFailure(e);
    }
    if (design_.typesAfterWrites) ApplyTypeStates();
}

void TMethodListForm::CloseClick(TObject*) {
    Close();
}
