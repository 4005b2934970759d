#pragma once
// A named list of up to four authentication methods in order (the login
// and the enable method lists): each method a protocol, a server group,
// local or none. A method's server group is written only for a
// "server-group" method, an empty or "other" method not at all; methods
// after a local or none method are ineffective, and the window asks
// before writing them. The list "default" cannot be deleted with Delete.
// The two lists differ only in their table, component names and texts.
#include <string>

#include "shell/FeatureForm.h"

struct DescriptorRecord;
class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TStaticText;

struct MethodListDesign {
    const char* formName;
    const char* designedCaption;
    const DescriptorRecord* table;
    const char* ownCaption;  // set at creation before the menu's; null: none
    const char* nameLabel;
    const char* nameEditName;
    const char* typeBoxName;    // with %d for the method number
    const char* serverEditName; // with %d
    const char* typeLabel;      // with %d
    const char* serverLabel;    // with %d
    const char* closeButtonName;
    const char* nameMissing;
    const char* nameTaken;
    // The type handlers also run after Add, Edit and Delete, after a failed
    // first read included.
    bool typesAfterWrites;
};

class TMethodListForm : public TFeatureForm {
public:
    static constexpr int MethodCount = 4;

    TMethodListForm(TComponent* AOwner, const MethodListDesign& design);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void ListView1Click(TObject* Sender);
    // The user chose another type for method `method` (0 to 3): its server
    // group edit is usable for "server-group" alone, and starts empty.
    void TypeChange(int method);
    void CloseClick(TObject* Sender);

    void ClearEdits();
    bool CheckMethodOrder();
    void DropMethodsAfterLocalOrNone();

    TListView* ListView1;
    TLabel* Label1;
    TEdit* NameEdit;
    TLabel* TypeLabels[MethodCount];
    TComboBox* TypeBoxes[MethodCount];
    TLabel* ServerLabels[MethodCount];
    TEdit* ServerEdits[MethodCount];
    TLabel* Label10;
    TComboBox* RowComboBox;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* EditButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* MethodRequest = nullptr;
    // Per method: the item of its type box, -1 when it counts as absent.
    int MethodItems[MethodCount] = {-1, -1, -1, -1};

    // The question before methods that would be ineffective are written.
    static const char* const IneffectiveQuestion;

private:
    // The type handlers as the window runs them itself: each server group
    // edit usable for a "server-group" method, its text kept.
    void ApplyTypeStates();
    void ResetButtons();
    void ZeroWhenEmpty();
    // Leaves out what a method that is absent, or not "server-group", has
    // no use for.
    void LeaveOutUnusedMethods();
    // Whether a method's type is chosen (neither empty nor "other"): an Edit
    // without one would send a set that carries nothing.
    bool AnyMethodChosen() const;
    // Asks about ineffective methods: false when the user goes back to
    // change them; `drop` tells to leave them out of the write.
    bool ConfirmMethodOrder(bool& drop);
    // After a write: the table read again and the window reset.
    void ReadAgain();
    void ShowWriteFailure(const std::exception& e);
    const MethodListDesign& design_;
};
