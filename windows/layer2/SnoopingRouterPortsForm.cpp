/*
 * Shows and edits the snooping router ports of each VLAN: a row list, the selected row's VLAN ID
 * and three port pages for static, forbidden and dynamic ports, all bound to one request over the
 * described table. Refresh and Set both need the done flag and lower it before they start; Set
 * writes the selected row and, once sent, reads the table again. Set is enabled only while a row
 * is selected. The RouterPortsWindow description is held by reference and decides whether a busy
 * request blocks the buttons and whether closing is refused during a read.
 */
#include "windows/layer2/SnoopingRouterPortsForm.h"

#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

namespace {

// Shown by Set's message boxes and, when the window asks for it, by the refusal to close during a
// read.
const char* const kNotReady = "Get data not complete";

}  // namespace

TSnoopingRouterPortsForm::TSnoopingRouterPortsForm(TComponent* AOwner, const RouterPortsWindow& window)
    : TFeatureForm(AOwner, window.width, window.height), Window(window) {
    SetName(window.name);
    SetCaption(window.designedCaption);
    StatusBar1 = PlaceStatusBar();

    const int buttons = window.width - 92;
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, buttons - 16, 170);
    Label1 = Place<TLabel>(this, "Label1", 8, 190, 44, 13, "VLAN ID");
    stVlanID = Place<TStaticText>(this, "stVlanID", 60, 190, 60, 17);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 214, window.width - 20, window.height - 214 - 60);

    Label2 = Place<TLabel>(this, "Label2", buttons, 8, 48, 13, "Samples");
    StaticText1 = Place<TStaticText>(this, "StaticText1", buttons, 24, 76, 17, "0");
    btnGet = Place<TButton>(this, "btnGet", buttons, 48, 76, 25, "Refresh");
    btnSet = Place<TButton>(this, "btnSet", buttons, 80, 76, 25, "Set");
    btnStop = Place<TButton>(this, "btnStop", buttons, 112, 76, 25, "Stop");
    btnClose = Place<TButton>(this, "btnClose", buttons, 144, 76, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem*, bool selected) {
        if (!selected) ListView1Click(s);
    };
    ListView1->OnChanging = [this](TObject*, TListItem*, TItemChange, bool&) { ShowRowCount(); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    if (window.refusesCloseWhileReading) RefuseCloseWhileReading(kNotReady);
}

void TSnoopingRouterPortsForm::FormCreate(TObject*) {
    // Pages are created static, forbidden, dynamic while binding below goes by column, so the tab
    // order need not match the column order.
    StaticPorts = AddPicker("Static Ports", PageControl1);
    ForbiddenPorts = AddPicker("Forbidden Ports", PageControl1);
    DynamicPorts = AddPicker("Dynamic Ports", PageControl1);
    try {
        Request = OwnBinder(new QvSNMPRequest2Edits(this));
        Request->Request.VarList = QvSNMPVarList(Window.table, MVT_FMV, 1);
        Request->AttachListView(ListView1, true);
        SetRowList(ListView1);
        GuardRowSelection([this] { ListView1Click(nullptr); }, [this] { ListView1Click(nullptr); });
        Request->BindStaticText(rpVlanId, stVlanID);
        BindPicker(Request, rpStaticPorts, StaticPorts);
        BindPicker(Request, rpDynamicPorts, DynamicPorts);
        BindPicker(Request, rpForbiddenPorts, ForbiddenPorts);
        Request->SetStatusPanel(StatusLine());
        SetDoneHook(Request);
        // A finished read leaves the bound controls disabled until a row is
        // chosen; the port boxes are usable again at once.
        auto ready = Request->GetFinished;
        Request->GetFinished = [this, ready](QvSNMPRequest2Controls* binder, QvSNMPError* report) {
            ready(binder, report);
            for (TStackingPortUitForm* picker : Pickers) picker->EnablePortChecks();
        };
        StartGet(Request);
        // Only an empty list sets the count here; otherwise the list's change events keep it.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
        // Set starts disabled and is enabled only by selecting a row.
        btnSet->SetEnabled(false);
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
}

void TSnoopingRouterPortsForm::ClearEditor() {
    ClearPickers();
    stVlanID->SetCaption("");
    // Each clear, refresh or write turns Set off until a new selection enables it.
    btnSet->SetEnabled(false);
}

void TSnoopingRouterPortsForm::ShowRowCount() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TSnoopingRouterPortsForm::ListView1Click(TObject*) {
    if (RowSelected())
        btnSet->SetEnabled(true);
    else
        ClearEditor();
}

void TSnoopingRouterPortsForm::btnGetClick(TObject*) {
    // Refresh is ignored until the previous read or write has finished; guardsBusyBinder adds the
    // binder's own Busy flag to that test.
    if (!Request || !DataComplete) return;
    if (Window.guardsBusyBinder && Request->Busy) return;
    try {
        DataComplete = false;
        Request->Request.Active = true;
        StartGet(Request);
        ClearEditor();
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
}

void TSnoopingRouterPortsForm::btnSetClick(TObject*) {
    // An unselected Set returns silently, while an unfinished or busy read gets a message box.
    if (!RowSelected()) return;
    if (!DataComplete) {
        ShowMessage(kNotReady);
        return;
    }
    if (!Request) return;
    if (Window.guardsBusyBinder && Request->Busy) {
        ShowMessage(kNotReady);
        return;
    }
    try {
        DataComplete = false;
        Request->Request.Active = true;
        // The dynamic list is read-only: the set carries the static and
        // the forbidden list of the VLAN.
        const bool sent = StartSet(Request, 0, true);
        // The editor is cleared whether or not the write went out, disabling Set; only a sent
        // write is followed by a fresh read of the table.
        ClearEditor();
        if (sent) StartGet(Request);
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
}

void TSnoopingRouterPortsForm::btnStopClick(TObject*) {
    // Only clears Active; Refresh and Set set it again before their next request.
    if (Request) Request->Request.Active = false;
}

void TSnoopingRouterPortsForm::btnCloseClick(TObject*) {
    Close();
}
