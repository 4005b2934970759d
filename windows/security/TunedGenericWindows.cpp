/*
 * Builds the two generic windows that need tuning beyond a GenericWindow row. Each opener fills a
 * new TConfigForm through ShowConfigForm. That function captions the form, lets a lambda place the
 * SNMP panel and adjust sizes, shows the form modally and deletes it.
 */
#include "windows/security/TunedGenericWindows.h"

#include <cmath>
#include <string>

#include "mib/Oid_macauth.h"
#include "mib/Oid_mgmtsecurity.h"
#include "shell/AppContext.h"
#include "shell/ConfigForm.h"
#include "shell/EditsPanel.h"
#include "shell/ListViewPanel.h"
#include "shell/SNMPListViewPanel.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"

namespace {

// The same tag that MayStayEmpty rows put on value controls; a value marked with it may be written
// empty.
constexpr int kMayStayEmptyTag = 99;

// Multiplies by the screen factor and truncates: 142 at a factor of 1.25 gives 177.5, so 177.
int ScaledBy(int value) { return int(std::trunc(App.ScreenScale * value)); }

QvSNMPRequest2Edits* MakeBinder(TConfigForm* form, MibDefinitionTable table, std::uint8_t itemType, int keyCount)
{
    auto* binder = new QvSNMPRequest2Edits(form);
    binder->Request.VarList = QvSNMPVarList(table, itemType, keyCount);
    return binder;
}

// The generic window's life: captioned, shaped by `shape`, shown modally,
// freed.
template <typename Shape>
void ShowConfigForm(const char* title, Shape shape)
{
    App.WindowTitleText = title;
    TConfigForm* form = new TConfigForm(Application);
    try {
        form->SetCaption(std::string(title) + AgentAddressText);
        shape(form);
        form->ShowModal();
    } catch (...) {
        delete form;
        throw;
    }
    delete form;
}

}  // namespace

void OpenAuthenticationModeSettings(TObject*)
{
    ShowConfigForm("Authentication Mode Settings: ", [](TConfigForm* form) {
        TSNMPEditorPanel* panel = form->SetEditor(MakeBinder(form, AuthenticationModeSettings, SVT_SV, 0));
        panel->SetEditWidth(ScaledBy(142));
        form->SetHeight(form->Height() + ScaledBy(10));
    });
}

void OpenJwacPageElementTable(TObject*)
{
    // "Page Title" to "Logout Window Title".
    constexpr int kFirstTitleRow = 1, kLastTitleRow = 5;
    ShowConfigForm("JWAC Page Element Table: ", [](TConfigForm* form) {
        TSNMPListViewPanel* panel =
            form->SetListView(MakeBinder(form, JwacPageElementTable, MVT_FMV, 1), -1, nullptr, -1, nullptr);
        // Uses the Shift-JIS charset for the list and for each title value control; those title
        // controls also accept an empty value.
        panel->ListViewPanel->ListView->Font()->SetCharset(SHIFTJIS_CHARSET);
        for (int row = kFirstTitleRow; row <= kLastTitleRow; ++row) {
            TWinControl* value = panel->EditsPanel->Rows[std::size_t(row)].ValueCtrl;
            value->Font()->SetCharset(SHIFTJIS_CHARSET);
            value->Tag = kMayStayEmptyTag;
        }
        form->SetHeight(300);
    });
}
