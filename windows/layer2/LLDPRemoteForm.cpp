/*
 * Lists the LLDP remote system table in a list view filled by a NewRequest2Edits3 binder, with the
 * row count shown beside it. The count follows every list change through ListView1Change. It is
 * also set again after each create or refresh, whether or not the read started.
 */
#include "windows/layer2/LLDPRemoteForm.h"

#include "mib/Oid_lldp.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "windows/layer2/NewRequest2Edits3.h"

TLLDPRemoteForm* LLDPRemoteForm = nullptr;

namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 549;
// Passed as the key count of the remote table's var list.
constexpr int kKeyCount = 3;

}  // namespace

TLLDPRemoteForm::TLLDPRemoteForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight)
{
    SetName("LLDPRemoteForm");
    StatusBar1 = PlaceStatusBar();
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 580, 480);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 600, 8, 80, 17, "0");
    GetButton = Place<TButton>(this, "GetButton", 600, 32, 80, 25, "Refresh");
    CloseButton = Place<TButton>(this, "CloseButton", 600, 64, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
}

void TLLDPRemoteForm::FormCreate(TObject*)
{
    try {
        Binder = OwnBinder(new NewRequest2Edits3(this));
        Binder->Request.VarList = QvSNMPVarList(LldpRemoteSystemTable, MVT_FMV, kKeyCount);
        Binder->AttachListView(ListView1, true);
        SetRowList(ListView1);
        // Shows 0 before the first read when the list starts empty.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
        Binder->SetStatusPanel(StatusLine());
        StartGet(Binder);
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
    // Outside the try, so the count is shown even when the binder failed to start.
    ShowRowCount();
}

// A Refresh pressed during a walk waits its turn in the binder: the list
// then holds the later walk's rows alone.
void TLLDPRemoteForm::GetButtonClick(TObject*)
{
    try {
        StartGet(Binder);
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
    ShowRowCount();
}

void TLLDPRemoteForm::CloseButtonClick(TObject*) { Close(); }

void TLLDPRemoteForm::ListView1Change(TObject*) { ShowRowCount(); }

void TLLDPRemoteForm::ShowRowCount() { StaticText1->SetCaption(std::to_string(ListView1->Items()->Count())); }

// Menu handler; the form is created with the application as owner.
void RemoteTAble1Click(TObject*)
{
    ShowFeatureForm(LLDPRemoteForm, ApplicationOwner(), "LLDP Remote System Data Remote Table: ");
}
