// The menu tour: every menu item with a registered command, in menu order,
// clicked on the real main window against the simulated switch (the stack
// data set). A window's first read is let finish, its status lines are
// recorded, a picture is taken and it is closed as a user would close it.
// A MIB-browser item is checked on the argument vector a stand-in browser
// received; an empty handler must open nothing. Writes menu-tour.tsv in the
// build folder and fails when any command failed. Every window's layout is
// checked too (menu-layout.tsv): a control cut off fails the tour. Then the
// write pass (tour_writes.h) presses the write buttons of every window that
// opened, and checks the layout of each dialog they open.
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SimProcess.h"
#include "app/AreaCommands.h"
#include "app/MainForm.h"
#include "app/MainMenu.h"
#include "app/StartUp.h"
#include "app/WaitingForm.h"
#include "panels/PanelForms.h"
#include "shell/ConfigForm.h"
#include "shell/ListViewPanel.h"
#include "shell/MenuCommand.h"
#include "shell/SNMPListViewPanel.h"
#include "snmp/QvSNMPRequest2Leds.h"
#include "tour_writes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/SysUtils.h"
#include "tour_layout.h"
#include "window_test_support.h"

namespace fs = std::filesystem;

// The tour's private working folder, where the test helpers keep their files.
namespace kvxtest {
std::string TourFolder;
const std::string& tempDir() { return TourFolder; }
}  // namespace kvxtest

namespace {

// Refusals that are right for the simulated switch's state: the command
// shows this message and opens no window (handler name, message).
const std::map<std::string, std::string> ExpectedRefusals = {
    // Q-in-Q is disabled on the simulated switch: the table opens without Edit.
    {"QinQPortTable1Click", "You should enable Q-in-Q before an edit action!"},
};

const char* const BrowserPrograms[] = {"MIB", "IFMib", "Rmon", "Bridge", "Layer3"};

struct TourRow {
    std::string path;
    std::string handler;
    std::string kind;
    std::string what;
    std::string result;
};

std::string KindText(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Window: return "window";
    case CommandKind::Generic: return "generic";
    case CommandKind::Browser: return "browser";
    case CommandKind::Empty: return "empty";
    case CommandKind::Main: return "main";
    }
    return "";
}

std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

// "NNN-Layer_2_>..." with blanks, ">" and other separators as "_".
std::string PictureName(int position, const std::string& path)
{
    char number[8];
    std::snprintf(number, sizeof number, "%03d", position);
    std::string name = std::string(number) + "-";
    for (char c : path)
        name += (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '(' || c == ')') ? c : '_';
    return name + ".png";
}

// Stand-in browser programs that write their argument vector to a file.
fs::path MakeBrowserStandIns(const fs::path& folder, const fs::path& argsFile)
{
    const fs::path bin = folder / "browsers";
    fs::create_directories(bin);
    for (const char* program : BrowserPrograms) {
        const fs::path script = bin / program;
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << argsFile.string() << ".tmp' && mv '" << argsFile.string() << ".tmp' '"
                              << argsFile.string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    return bin;
}

std::string ReadArgs(const fs::path& argsFile)
{
    for (int i = 0; i < 300 && !fs::exists(argsFile); ++i) {
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(argsFile);
    std::string line, all;
    while (std::getline(in, line)) all += (all.empty() ? "" : " ") + line;
    fs::remove(argsFile);
    return all;
}

class Tour {
public:
    Tour(TMainForm* main, const fs::path& buildDir, const fs::path& argsFile)
        : FMain(main), FPictures(buildDir / "screenshots" / "menu"), FArgsFile(argsFile)
    {
        fs::create_directories(FPictures);
    }

    TourRow Visit(int position, const std::string& path, const MainMenuRow& row)
    {
        TourRow out{path, row.handler, "", "", ""};
        const MenuCommand* command = Commands().FindHandler(row.handler);
        if (!command) {
            out.result = "not built";
            return out;
        }
        out.kind = KindText(command->kind);
        out.what = command->kind == CommandKind::Window    ? command->windowClass
                   : command->kind == CommandKind::Generic ? std::string("TConfigForm ") + command->generic.title
                   : command->kind == CommandKind::Browser ? command->page
                                                           : "";
        auto* item = dynamic_cast<TMenuItem*>(FMain->FindComponent(row.name ? row.name : ""));
        if (!item) {
            out.result = "error: no menu item " + std::string(row.name ? row.name : "(unnamed)");
            return out;
        }

        FDialogs.clear();
        FForms = 0;
        FWindowResult.clear();
        FFirstClass.clear();
        SetModalFormHook([this, position, path, command](TForm* form) { OnModal(form, position, path, *command); });
        // An item the switch's state disables (802.1X off) is run through its
        // command all the same, so that the tour still opens its window.
        const bool disabled = !item->Enabled();
        try {
            if (disabled)
                RunCommand(*command, item);
            else
                item->Click();
        } catch (const std::exception& e) {
            out.result = "exception: " + OneLine(e.what());
        }
        SetModalFormHook(nullptr);
        if (!out.result.empty()) return out;

        switch (command->kind) {
        case CommandKind::Browser: {
            const std::string args = ReadArgs(FArgsFile);
            out.result = args.empty() ? "error: the browser was not started" : "ok";
            out.what += " " + args;
            break;
        }
        case CommandKind::Empty:
            out.result = FForms || !FDialogs.empty() ? "error: something opened" : "ok";
            break;
        case CommandKind::Main:
            // The main window's own commands: a confirmation is theirs to ask.
            out.result = !FWindowResult.empty() ? FWindowResult
                         : FDialogs.empty()     ? std::string("ok")
                                                : "ok: " + OneLine(FDialogs.front());
            break;
        default:
            out.result = Judge(row.handler);
            if (!FFirstClass.empty() && command->kind == CommandKind::Window) out.what = FFirstClass;
            break;
        }
        if (disabled && out.result.rfind("ok", 0) == 0) out.result += " (item disabled by the switch's state)";
        return out;
    }

private:
    std::string Judge(const std::string& handler)
    {
        const auto refusal = ExpectedRefusals.find(handler);
        if (refusal != ExpectedRefusals.end()) {
            for (const std::string& text : FDialogs)
                if (text == refusal->second) return "ok: " + OneLine(text);
            return "error: expected \"" + refusal->second + "\"";
        }
        if (!FWindowResult.empty()) return FWindowResult;
        if (!FDialogs.empty()) return "error: " + OneLine(FDialogs.front());
        if (!FForms) {
            const std::string panel0 = FMain->StatusPanel0()->Text();
            return "no window" + (panel0.empty() ? std::string() : ": " + OneLine(panel0));
        }
        return "ok";
    }

    void OnModal(TForm* form, int position, const std::string& path, const MenuCommand& command)
    {
        // The waiting window of a panel rebuild closes by itself.
        if (dynamic_cast<TWaitingForm*>(form)) return;
        if (++FForms > 1) {
            // A window opened by the window itself: close it.
            windowtest::CloseAsUser(form);
            return;
        }
        FFirstClass = form->ClassName();
        if (!windowtest::WaitForReads(form)) FWindowResult = "error: the first read did not end";
        for (const std::string& text : windowtest::StatusTexts(form)) {
            if (!text.empty() && text.find("Ok!") == std::string::npos && FWindowResult.empty())
                FWindowResult = "error: " + OneLine(text);
        }
        // A generic table shows its list; its rows only serve the dialogs.
        if (TSNMPListViewPanel* table = windowtest::TablePanelOf(form);
            table && table->ClientCtrl != table->ListViewPanel && FWindowResult.empty())
            FWindowResult = "error: the table's list is not shown";
        tourlayout::CheckWindow(form, path);
        form->Widget()->grab().save(QString::fromStdString((FPictures / PictureName(position, path)).string()));
        windowtest::CloseAsUser(form);
        if (form->ModalResult() == mrNone) {
            // Refused to close (a read still under way): stop it as Stop would.
            for (QvSNMPRequest2Controls* binder : windowtest::BindersOf(form)) binder->Request.Active = false;
            windowtest::WaitForReads(form, 8000);
            windowtest::CloseAsUser(form);
            if (form->ModalResult() == mrNone) {
                form->SetModalResult(mrCancel);
                if (FWindowResult.empty()) FWindowResult = "error: the window did not close";
            }
        }
    }

    TMainForm* FMain;
    fs::path FPictures;
    fs::path FArgsFile;
    std::vector<std::string> FDialogs;

public:
    // Dialogs during a command: recorded, answered OK.
    int Answer(const TDialogRecord& record)
    {
        FDialogs.push_back(record.Text);
        return record.Type == mtConfirmation ? mrYes : mrOk;
    }

private:
    int FForms = 0;
    std::string FWindowResult;
    std::string FFirstClass;
};

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const char* buildEnv = std::getenv("KVX_BUILD_DIR");
    const fs::path buildDir = buildEnv ? fs::path(buildEnv) : fs::current_path();

    // A private working folder: registry, per-device file, browsers, boots file.
    char pattern[] = "/tmp/kvx-menu-tour-XXXXXX";
    const fs::path work = mkdtemp(pattern);
    kvxtest::TourFolder = work.string();
    setenv("KVX_REGISTRY", (work / "registry").c_str(), 1);
    setenv("HOME", work.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
    const fs::path runtime = work / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const fs::path argsFile = work / "browser-args";
    const fs::path browsers = MakeBrowserStandIns(work, argsFile);
    setenv("PATH", (browsers.string() + ":" + std::getenv("PATH")).c_str(), 1);
    fs::current_path(work);

    int exitCode = 1;
    Application->Initialize(&argc, argv);
    Application->SetTitle("KVX2024G");
    {
        kvxtest::SimProcess sim(kvxtest::SimProcess::setArgs("stack2"));
        if (!sim.ready()) {
            std::cerr << "menu tour: the simulated switch did not start: " << sim.error() << "\n";
            return 1;
        }
        std::ofstream("127.0.0.1.cfg") << "[Program Information]\nAgentPort=" << sim.port()
                                       << "\nVersion=0\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
        RegisterPanelModels();
        RegisterAllCommands();
        StartupParameters = {"/I127.0.0.1", "/Rpublic", "/Wprivate"};
        auto* main = new TMainForm(nullptr);
        MainForm = main;
        main->AfterConstruction();
        main->FormActivate(main);

        Tour tour(main, buildDir, argsFile);
        SetDialogAnswerer([&tour](const TDialogRecord& record) { return tour.Answer(record); });

        std::vector<TourRow> rows;
        std::vector<tour::WriteTarget> writeTargets;
        std::vector<std::string> path;
        for (int i = 0; i < MainMenuRowCount; ++i) {
            const MainMenuRow& row = MainMenuRows[i];
            path.resize(row.level);
            path.push_back(row.caption);
            if (!row.handler) continue;
            std::string shown;
            for (const std::string& step : path) shown += (shown.empty() ? "" : " > ") + OneLine(step);
            rows.push_back(tour.Visit(i, shown, row));
            const TourRow& done = rows.back();
            if ((done.kind == "window" || done.kind == "generic") && done.result.rfind("ok", 0) == 0 &&
                done.result.rfind("ok:", 0) != 0)
                writeTargets.push_back({shown, row.handler, row.name ? row.name : ""});
        }

        int ok = 0, failed = 0, notBuilt = 0;
        std::ofstream tsv(buildDir / "menu-tour.tsv");
        for (const TourRow& r : rows) {
            tsv << r.path << '\t' << r.handler << '\t' << r.kind << '\t' << OneLine(r.what) << '\t' << r.result << '\n';
            if (r.result == "not built") ++notBuilt;
            else if (r.result.rfind("ok", 0) == 0) ++ok;
            else {
                ++failed;
                std::cout << "FAILED " << r.path << " (" << r.handler << "): " << r.result << "\n";
            }
        }
        tsv.close();
        const tour::WritePassSummary writes = tour::RunWritePass(
            main, writeTargets, buildDir,
            [](TForm* dialog) { tourlayout::CheckWindow(dialog, "write pass: " + dialog->Caption()); });
        for (const std::string& failure : writes.failures) std::cout << "FAILED write: " << failure << "\n";
        SetDialogAnswerer(nullptr);
        // Let the front panels' last reads finish before the window goes.
        for (int i = 0; main->PanelList && i < main->PanelList->Count(); ++i)
            if (auto* panel = static_cast<TPanelKVXForm*>(main->PanelList->Items(i)); panel->LedRequest)
                kvxtest::WaitWhileBusy(*panel->LedRequest);
        delete main;
        MainForm = nullptr;
        tourlayout::WriteFindings(buildDir / "menu-layout.tsv");
        const int clipped = tourlayout::ControlsClipped();
        std::cout << tour::SummaryLine(writes) << "\n";
        std::cout << "layout: " << tourlayout::ControlsChecked() << " controls checked, " << clipped << " clipped"
                  << std::endl;
        std::cout << "menu tour: " << rows.size() << " commands, " << ok << " ok, " << failed << " failed, "
                  << notBuilt << " not built" << std::endl;
        exitCode = failed == 0 && writes.failed == 0 && clipped == 0 ? 0 : 1;
    }
    Application->DestroyComponents();
    fs::remove_all(work);
    return exitCode;
}
