/*
 * Opens the MAC-based access statistics table through the shared authentication statistics form,
 * with CountBeforeRead set and the list's OnChanging event sent to ListView1Changing.
 */
#include "windows/security/MacStatisticTableForm.h"

#include "mib/Oid_macauth.h"
#include "vcl/ComCtrls.h"

TMacStatisticTableForm* MacStatisticTableForm = nullptr;

TMacStatisticTableForm::TMacStatisticTableForm(TComponent* AOwner)
    : TAuthStatisticsForm(AOwner, "MacStatisticTableForm", "MacStatisticTableForm", 670, 432, MbaMacStatisticsTable) {
    CountBeforeRead = true;
    // The item, change and allow arguments are dropped; only Sender goes on, to ListView1Change.
    ListView1->OnChanging = [this](TObject* s, TListItem*, TItemChange, bool&) { ListView1Changing(s); };
}

void TMacStatisticTableForm::ListView1Changing(TObject* Sender) {
    ListView1Change(Sender);
}

void StatisticTable1Click(TObject*) {
    ShowFeatureForm(MacStatisticTableForm, MainWindowOwner(), "MAC Statistic: ");
}
