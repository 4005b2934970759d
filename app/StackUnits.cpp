// The main window's OnCreate and OnClose, the reading of the stack units and
// the rules that enable or show menu items from the switch's state.
#include <initializer_list>

#include "mib/Oid_model.h"
#include "mib/Oid_pae.h"
#include "mib/Oid_stacking.h"
#include "app/MainForm.h"
#include "app/StartupReadsWait.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "shell/SwitchModels.h"
#include "snmp/BinderLifetime.h"
#include "snmp/QvSNMPVarList.h"
#include "vcl/ComCtrls.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"

namespace {

// A synchronous binder over a descriptor table, reporting to panel 0.
QvSNMPRequest2Edits* MakeStateBinder(TMainForm* form, MibDefinitionTable table, std::uint8_t itemType, int keyCount)
{
    // When setup raises, the binder is deleted and the error rethrown, so the caller gets either a
    // ready binder or an exception.
    auto* binder = new QvSNMPRequest2Edits(form);
    try {
        binder->Request.VarList.Assign(QvSNMPVarList(table, itemType, keyCount));
        binder->Mode = 0;
        binder->SetStatusPanel(form->StatusPanel0());
    } catch (...) {
        delete binder;
        throw;
    }
    return binder;
}

void SetItemsEnabled(TMainForm* form, const char* menu, std::initializer_list<const char*> items, bool enabled)
{
    for (const char* caption : items) {
        // Items that do not exist are skipped.
        if (TMenuItem* item = form->MenuItemAt({menu, caption}))
            item->SetEnabled(enabled);
    }
}

// Reads one state: "enabled" enables the items, "disabled" disables them,
// any other text leaves them; a raised error goes to panel 0.
void ReadStateIntoMenu(TMainForm* form, QvSNMPRequest2Edits* binder, TControl* stateText, const char* menu,
                       std::initializer_list<const char*> items)
{
    if (!binder)
        return;
    try {
        binder->Get();
        const std::string state = stateText->Caption();
        // Any other text, such as the initial control name after a read that failed, leaves the
        // items as they are.
        if (state == "disabled" || state == "enabled")
            SetItemsEnabled(form, menu, items, state == "enabled");
    } catch (const Exception& error) {
        form->StatusPanel0()->SetText(error.Message);
    }
}

}  // namespace

void TMainForm::FormCreate(TObject* Sender)
{
    const StartupReadsWait startup;
    FirstPanelBuild = true;
    ActivatedOnce = false;
    try {
        SetCaption(AgentAddress);
        // FormClose and the destructor delete these lists again and set the pointers to nullptr.
        PortButtonList = new TList;
        PanelList = new TList;
        // Filled in SwitchModels order; the panel code relies on that through its fixed indexes.
        for (int i = 0; i < SwitchModelCount; ++i)
            ModelNames[i] = SwitchModels[i].text;

        // An exception from any of these skips the binders after it and both reads below, and its
        // message goes to panel 0.
        RmonStateRequest = MakeStateBinder(this, RmonGlobalState, SVT_SV, 0);
        RmonStateRequest->BindStaticText(0, ST_RmonState);
        StpVersionRequest = MakeStateBinder(this, StpVersion, SVT_SV, 0);
        StpVersionRequest->BindStaticText(0, ST_STPVersion);
        App.StpVersionRequest = StpVersionRequest;
        Dot1xStateRequest = MakeStateBinder(this, Dot1xGlobalState, SVT_SV, 0);
        Dot1xStateRequest->BindStaticText(0, ST_8021xStatus);

        // The result is ignored, because its failures already wrote their text to panel 0.
        ReadUnitInformation();
        UpdateStackMenus();
    } catch (const Exception& error) {
        StatusPanel0()->SetText(error.Message);
    }
}

bool TMainForm::ReadUnitInformation()
{
    // Created on the first call. When creation fails the pointer stays null, so the next call
    // tries again.
    if (!UnitTableRequest) {
        try {
            UnitTableRequest = MakeStateBinder(this, MainWindowUnitTable, MVT_FMV, 1);
            UnitTableRequest->AttachListView(UnitListView, true);
            App.UnitTableRequest = UnitTableRequest;
        } catch (const Exception&) {
            StatusPanel0()->SetText("Initial  Unit Information Failed");
            return false;
        }
    }
    if (!StackModeRequest) {
        try {
            StackModeRequest = MakeStateBinder(this, StackingMode, SVT_SV, 0);
            StackModeRequest->Bind(0, ST_StackMode);
        } catch (const Exception&) {
            StatusPanel0()->SetText("Initial Stack Information Failed");
            return false;
        }
    }
    try {
        StackModeRequest->Get();
        // Copied for the front panels, which FrontPanelHost points at.
        StackingModeText = ST_StackMode->Caption();
        // The table is read only while no units are known. For example, after a first read of
        // three rows, later calls skip Get and count the same three rows again.
        if (UnitCount == 0)
            UnitTableRequest->Get();
        UnitCount = UnitListView->Items()->Count();
        UnitList = UnitListView;
        // Waits until the table binder is idle, so later list reads see a finished table.
        AwaitIdle(UnitTableRequest);
    } catch (const Exception&) {
        StatusPanel0()->SetText("Get Unit Information Failed");
        return false;
    }
    return true;
}

void TMainForm::UpdateRmonMenus()
{
    ReadStateIntoMenu(this, RmonStateRequest, ST_RmonState, "RMON", {"Statistics", "History", "Alarm/Event"});
}

void TMainForm::Update8021xMenu()
{
    ReadStateIntoMenu(this, Dot1xStateRequest, ST_8021xStatus, "Security", {"Authentication Mode Settings"});
}

void TMainForm::UpdateStackMenus()
{
    TMenuItem* unitInformation = MenuItemAt({"Configuration", "Equipment Management", "Unit Information"});
    TMenuItem* unitTable = MenuItemAt({"Configuration", "Equipment Management", "Unit Table"});
    const auto showUnitItems = [&](bool visible) {
        for (TMenuItem* item : {unitInformation, unitTable}) {
            if (item)
                item->SetVisible(visible);
        }
    };
    try {
        // Without a binder, the text already in the label decides.
        if (StackModeRequest)
            StackModeRequest->Get();
        const std::string mode = ST_StackMode->Caption();
        if (mode == "disabled" || mode == "enabled")
            showUnitItems(mode == "enabled");
    } catch (const Exception& error) {
        StatusPanel0()->SetText(error.Message);
        // On an error both unit items are hidden, whatever their state was before.
        showUnitItems(false);
    }
}

void TMainForm::FormClose(TObject* Sender, TCloseAction& Action)
{
    Action = caFree;
    // Only the unit-table binder is removed here; the destructor removes the rest.
    DeleteBinder(UnitTableRequest);
    delete PortButtonList;
    PortButtonList = nullptr;
    delete PanelList;
    PanelList = nullptr;
}

void TMainForm::DeleteBinder(QvSNMPRequest2Edits*& binder)
{
    // App's copies are cleared first, so App is not left pointing at a deleted binder.
    if (binder == App.UnitTableRequest) App.UnitTableRequest = nullptr;
    if (binder == App.StpVersionRequest) App.StpVersionRequest = nullptr;
    StopAndDelete(binder);
}
