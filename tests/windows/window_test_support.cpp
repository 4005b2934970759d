/*
 * Runs window tests against one simulated switch shared by a whole suite, with dialogs answered
 * and recorded per test. ContextHost builds a hidden form holding a unit list, an STP version
 * text, a status bar and three binders, reads the switch through them and copies the results into
 * App; its destructor clears those App fields again. StartSwitch must run before FillContext,
 * which addresses the switch and only then builds the host. A modal-form hook sends the first
 * modal form to a callback. The remaining helpers walk a form's component tree to find binders,
 * panels, status lines and the Close button.
 */
#include "window_test_support.h"

#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "mib/Oid_model.h"
#include "mib/Oid_stacking.h"
#include "shell/AppContext.h"
#include "shell/BasicForm.h"
#include "shell/ConfigForm.h"
#include "shell/ListViewPanel.h"
#include "shell/MsgPanel.h"
#include "shell/SNMPListViewPanel.h"
#include "snmp/BinderLifetime.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Buttons.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace windowtest {

// One process for all tests of a suite, released by StopSwitch from TearDownTestSuite.
std::unique_ptr<kvxtest::SimProcess> WindowTest::sim;

namespace {

// The binder reports through panel 0 of `status`, so that panel must exist before this is called.
QvSNMPRequest2Edits* StateBinder(TForm* owner, MibDefinitionTable table, std::uint8_t itemType, int keys,
                                 TStatusBar* status)
{
    auto* binder = new QvSNMPRequest2Edits(owner);
    binder->Request.VarList = QvSNMPVarList(table, itemType, keys);
    binder->Mode = 0;
    binder->SetStatusPanel(status->Panels()->Items(0));
    return binder;
}

}  // namespace

// Pre-order: each component is visited before its own children, and children in index order.
void ForEachComponent(TComponent* root, const std::function<void(TComponent*)>& visit)
{
    for (int i = 0; i < root->ComponentCount(); ++i) {
        TComponent* c = root->Components(i);
        visit(c);
        ForEachComponent(c, visit);
    }
}

ContextHost::ContextHost(double scale)
{
    Form = new TForm(nullptr);
    UnitListView = new TListView(Form);
    UnitListView->SetParent(Form);
    ST_STPVersion = new TStaticText(Form);
    ST_STPVersion->SetParent(Form);
    StatusBar = new TStatusBar(Form);
    StatusBar->SetParent(Form);
    // Added before any StateBinder call, since each binder takes Items(0) of this bar.
    StatusBar->Panels()->Add();
    auto* stackMode = new TStaticText(Form);
    stackMode->SetParent(Form);

    StackModeRequest = StateBinder(Form, StackingMode, SVT_SV, 0, StatusBar);
    StackModeRequest->BindStaticText(0, stackMode);
    UnitTableRequest = StateBinder(Form, MainWindowUnitTable, MVT_FMV, 1, StatusBar);
    UnitTableRequest->AttachListView(UnitListView, true);
    StpVersionRequest = StateBinder(Form, StpVersion, SVT_SV, 0, StatusBar);
    StpVersionRequest->BindStaticText(0, ST_STPVersion);

    App.AgentAddressText = "127.0.0.1";
    App.ScreenScale = scale;
    App.StatusBar = StatusBar;
    App.ST_STPVersion = ST_STPVersion;
    App.StpVersionRequest = StpVersionRequest;
    App.UnitTableRequest = UnitTableRequest;
    // The reads run in this order and the first exception ends them. If the stacking-mode read
    // throws, the unit table and STP version stay unread and UnitCount below is taken from
    // whatever rows the list holds, possibly 0.
    try {
        StackModeRequest->Get();
        App.StackingModeText = stackMode->Caption();
        UnitTableRequest->Get();
        StpVersionRequest->Get();
    } catch (const std::exception&) {
        // A switch that does not answer leaves the context as read so far.
    }
    App.UnitList = UnitListView;
    App.UnitCount = UnitListView->Items()->Count();
}

ContextHost::~ContextHost()
{
    // The binders are stopped and deleted, and every App pointer into Form's controls is cleared,
    // before Form itself is deleted.
    for (QvSNMPRequest2Edits** binder : {&StackModeRequest, &UnitTableRequest, &StpVersionRequest})
        StopAndDelete(*binder);
    App.UnitList = nullptr;
    App.UnitCount = 0;
    App.StackingModeText.clear();
    App.StatusBar = nullptr;
    App.ST_STPVersion = nullptr;
    App.StpVersionRequest = nullptr;
    App.UnitTableRequest = nullptr;
    delete Form;
}

void WindowTest::StartSwitch(const std::string& set, const std::vector<std::string>& extra)
{
    // The data set's own arguments come first and the extra ones are appended after them.
    std::vector<std::string> args = kvxtest::SimProcess::setArgs(set);
    args.insert(args.end(), extra.begin(), extra.end());
    sim = kvxtest::StartSwitch(args);
}

void WindowTest::StopSwitch() { sim.reset(); }

void WindowTest::SetUp()
{
    // `answer` is read when each dialog shows, so changing it mid-test affects only later dialogs.
    // The previous answerer is kept for TearDown to restore.
    previousAnswerer = SetDialogAnswerer([this](const TDialogRecord& record) {
        dialogs.push_back(record.Text);
        return answer;
    });
}

void WindowTest::FillContext(double scale, std::uint8_t version)
{
    // A failed ASSERT returns from FillContext only, leaving `host` null.
    ASSERT_TRUE(sim && sim->ready()) << (sim ? sim->error() : "no switch started");
    kvxtest::AddressSwitch(*sim, version);
    host = std::make_unique<ContextHost>(scale);
}

void WindowTest::TearDown()
{
    // The hook is cleared first, so no modal form reaches this test's callbacks while the host is
    // torn down.
    SetModalFormHook(nullptr);
    host.reset();
    SetDialogAnswerer(previousAnswerer);
}

void OnNextModalForm(std::function<void(TForm*)> act, bool waitRead, std::function<void(TForm*)> later)
{
    // The hook lambda is copied by value, so the once-only flag lives in shared storage that every
    // copy sees and that outlives this call.
    auto first = std::make_shared<bool>(true);
    SetModalFormHook([=](TForm* form) {
        if (*first) {
            *first = false;
            if (waitRead) WaitForReads(form);
            act(form);
        } else if (later) {
            later(form);
        } else {
            // Without `later`, every modal form after the first is cancelled.
            form->SetModalResult(mrCancel);
        }
    });
}

std::vector<QvSNMPRequest2Controls*> BindersOf(TForm* form)
{
    std::vector<QvSNMPRequest2Controls*> binders;
    // Null entries of RequestList are skipped. A form that is both a config form and a basic form
    // contributes both sets of binders.
    if (auto* config = dynamic_cast<TConfigForm*>(form); config && config->RequestList)
        for (int i = 0; i < config->RequestList->Count(); ++i)
            if (auto* b = static_cast<QvSNMPRequest2Edits*>(config->RequestList->Items(i))) binders.push_back(b);
    if (auto* basic = dynamic_cast<TBasicForm*>(form))
        binders.insert(binders.end(), basic->OwnedBinders.begin(), basic->OwnedBinders.end());
    return binders;
}

void ExpectGenericWindow(TForm* form, const GenericWindowCase& c, const std::string& lastOid)
{
    // The caption is the case's title followed by the agent address that ContextHost puts into
    // App.
    EXPECT_EQ(form->Caption(), std::string(c.title) + "127.0.0.1");
    TSNMPEditorPanel* panel = EditorPanelOf(form);
    ASSERT_NE(panel, nullptr);
    auto* table = dynamic_cast<TSNMPListViewPanel*>(panel);
    EXPECT_EQ(table != nullptr, c.table);
    const QvSNMPVarList& list = panel->Binder->Request.VarList;
    EXPECT_EQ(list.itemType, c.itemType);
    EXPECT_EQ(list.keyCount, c.keys);
    ASSERT_EQ(list.GetCount(), c.count);
    EXPECT_EQ(list.GetVar(c.count - 1)->oid, lastOid);
    if (table) {
        // Add and Delete are both compared against the one status value of the case.
        EXPECT_EQ(table->ListViewPanel->AddVar, c.status);
        EXPECT_EQ(table->ListViewPanel->DelVar, c.status);
    }
}

bool WaitForReads(TForm* form, std::uint32_t ms)
{
    // A generic window starts its read from a posted message.
    for (int i = 0; i < 5; ++i) {
        Application->ProcessMessages();
        platform::Sleep(2);
    }
    return kvxtest::PumpUntil(
        [form] {
            for (QvSNMPRequest2Controls* binder : BindersOf(form))
                if (binder->Busy) return false;
            return true;
        },
        ms);
}

std::vector<std::string> StatusTexts(TForm* form)
{
    std::vector<std::string> texts;
    ForEachComponent(form, [&](TComponent* c) {
        // Yields one text per status bar, in pre-order.
        if (auto* bar = dynamic_cast<TStatusBar*>(c)) {
            if (bar->ShowsSimpleText())
                texts.push_back(bar->SimpleText());
            else
                texts.push_back(bar->Panels()->Items(0)->Text());
        }
    });
    return texts;
}

void Screenshot(TForm* form, const std::string& name)
{
    // Falls back to the current directory when KVX_BUILD_DIR is unset.
    const char* build = std::getenv("KVX_BUILD_DIR");
    const std::filesystem::path file = std::filesystem::path(build ? build : ".") / "screenshots" / name;
    std::filesystem::create_directories(file.parent_path());
    form->Widget()->grab().save(QString::fromStdString(file.string()));
}

void CloseAsUser(TForm* form)
{
    TButton* close = nullptr;
    ForEachComponent(form, [&](TComponent* c) {
        auto* button = dynamic_cast<TButton*>(c);
        // The first visible, enabled match in pre-order wins; once `close` is set, all later
        // components are skipped.
        if (close || !button || !button->Visible() || !button->Enabled()) return;
        if (button->Name() == "btnClose" || button->Caption() == "Close" || button->Caption() == "&Close")
            close = button;
    });
    if (close)
        close->Click();
    else
        form->Close();
}

const MenuCommand& CommandOf(const std::vector<MenuCommand>& table, const std::string& handler)
{
    for (const MenuCommand& command : table)
        if (handler == command.handler) return command;
    // The exception message names the handler that was looked for.
    throw std::runtime_error("no command " + handler);
}

TSNMPEditorPanel* EditorPanelOf(TComponent* root)
{
    // Child i and then everything below it are searched before child i+1, so the result is the
    // first panel in pre-order.
    for (int i = 0; i < root->ComponentCount(); ++i) {
        if (auto* panel = dynamic_cast<TSNMPEditorPanel*>(root->Components(i))) return panel;
        if (TSNMPEditorPanel* inner = EditorPanelOf(root->Components(i))) return inner;
    }
    return nullptr;
}

// Null when the first editor panel is not a table panel, even if a table panel lies further on.
TSNMPListViewPanel* TablePanelOf(TComponent* root) { return dynamic_cast<TSNMPListViewPanel*>(EditorPanelOf(root)); }

void OpenAndAct(const std::function<void()>& open, const std::string& what, const std::function<void(TForm*)>& act,
                std::function<void(TForm*)> later)
{
    // Set from inside the hook, which runs while `open()` shows the window modally.
    bool opened = false;
    OnNextModalForm(
        [&](TForm* form) {
            opened = true;
            act(form);
            CloseAsUser(form);
        },
        true, std::move(later));
    open();
    EXPECT_TRUE(opened) << what << " opened no window";
}

}  // namespace windowtest
