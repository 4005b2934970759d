/*
 * Builds the list panel of a generic table, sized from its column captions, and chooses which
 * buttons of a button column a table shows.
 */
#include "shell/ListViewPanel.h"

#include <algorithm>

#include "shell/CtrlBtnPanel.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

namespace {
constexpr int kPixelsPerCaptionChar = 8;
constexpr int kMaxWidth = 450;
constexpr int kHeight = 350;
}  // namespace

TListViewPanel::TListViewPanel(TComponent* AOwner, QvSNMPRequest2Edits* binder) : TPanel(AOwner) {
    DelVar = -1;
    AddVar = -1;
    ListView = new TListView(this);
    ListView->SetParent(this);
    // The columns counted below are the ones present once the binder has attached the list, so the
    // width follows them.
    binder->AttachListView(ListView, false);
    int captionChars = 0;
    for (int c = 0; c < ListView->Columns()->Count(); ++c)
        captionChars += int(ListView->Columns()->Items(c)->Caption().size());
    // Eight pixels per caption character plus both borders, capped at 450: 30 characters with
    // border 2 give 244, 60 characters give 450.
    SetWidth(std::min(kMaxWidth, kPixelsPerCaptionChar * captionChars + 2 * ListView->BorderWidth()));
    SetHeight(kHeight);
    ListView->SetAlign(alClient);
    if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
}

void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel* column) {
    column->lblSamples->Show();
    column->ST_Samples->Show();
    column->btnRefresh->Show();
    column->btnEdit->Show();
    // Edit and Delete start disabled; Add and Delete become visible only when their RowStatus
    // variable is set.
    column->btnEdit->SetEnabled(false);
    column->btnDelete->SetEnabled(false);
    column->btnSetChecked->Hide();
    column->btnCheckAll->Hide();
    column->btnClearChecks->Hide();
    column->btnStop->Hide();
    column->btnAdd->SetVisible(AddVar != -1);
    column->btnDelete->SetVisible(DelVar != -1);
    column->btnClose->Show();
    column->ArrangeButtons();
}
