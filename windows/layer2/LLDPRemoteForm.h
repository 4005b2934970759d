#pragma once
// LLDP > Remote System  Data > Remote Table: the neighbours learned on each
// port, their capabilities shown as names.
#include "shell/FeatureForm.h"

class NewRequest2Edits3;
class TButton;
class TListView;
class TObject;
class TStaticText;
class TStatusBar;

class TLLDPRemoteForm : public TFeatureForm {
public:
    explicit TLLDPRemoteForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1Change(TObject* Sender);

    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    NewRequest2Edits3* Binder = nullptr;

private:
    void ShowRowCount();
};

extern TLLDPRemoteForm* LLDPRemoteForm;

void RemoteTAble1Click(TObject* Sender);
