#pragma once
// The trusted hosts: the addresses (optionally with a subnet mask) the
// switch accepts management access from. Listed here, added in
// HostTableEditForm, whose controls are bound to this window's binder.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TListItem;
class TListView;
class TObject;
class TStaticText;

// The trusted host table's columns.
enum TrustedHostColumn { thIndex, thIpAddress, thRowStatus, thSubnetMask, TrustedHostColumnCount };

class THostTableForm : public TFeatureForm {
public:
    explicit THostTableForm(TComponent* AOwner);
    ~THostTableForm() override;

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);

    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* HostTableRequest = nullptr;

private:
    void ZeroWhenEmpty();
};

extern THostTableForm* HostTableForm;

// Configuration > Agent Management > Trusted Host Management > Trusted Host Table.
void TrustHostTable1Click(TObject* Sender);
