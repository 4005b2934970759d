/*
 * Presses every write button of the windows the tour opens against a simulated switch and records
 * what each press sent. RunWritePass hands each target to WritePass::Visit, which starts a fresh
 * switch when needed, points the default device at it and runs the menu command. Its modal hook
 * routes the first modal form to RunWindow, which presses the write buttons in up to three states;
 * later modal forms go to AnswerDialog. Each Press parses the logged SET lines and checks them
 * with WriteRules. It then turns the sets, status texts and dialog texts into one verdict row of
 * menu-writes.tsv and the summary counts.
 */
#include "tour_writes.h"

#include <QAbstractScrollArea>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "SimProcess.h"
#include "test_support.h"
#include "app/MainForm.h"
#include "app/WaitingForm.h"
#include "shell/MenuCommand.h"
#include "snmp/QvSNMPRequest2Controls.h"
#include "snmp/QvSNMPSession.h"
#include "tour_write_rules.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"

namespace fs = std::filesystem;

namespace tour {

namespace {

// Buttons that read, close or tick boxes: everything else is pressed.
const char* const NotWriteButtons[] = {"Refresh",      "Close",         "Stop",   "Check All", "CheckAll",
                                       "Clear Checks", "Clear Checked", "Cancel", "Help"};
// Found in the window for the "checks cleared" state, and in each dialog by AnswerDialog.
const char* const ClearChecksButtons[] = {"Clear Checks", "Clear Checked"};
// A dialog without a default button is answered with the first of these.
const char* const DialogAnswers[] = {"Set Checked", "Set", "OK", "Ok", "Apply", "Add", "Edit"};

// Presses that send something in such a state on purpose (handler, button,
// the reason); they are recorded, not judged.
struct ExpectedWrite {
    const char* handler;
    const char* button;
    const char* reason;
};
// A press matching a handler and button here gets an "expected" verdict even when rules report
// breaks, and it is never counted as failed.
const ExpectedWrite ExpectedWrites[] = {
    {"ARPClearAllState1Click", "Set", "its one action scalar at .0 clears every ARP entry"},
    {"FDBClearAllState1Click", "Set", "its one action scalar at .0 clears the whole forwarding table"},
    {"DeleteAll1Click", "Set", "its one action scalar at .0 deletes every trusted host"},
    {"SystemLogClearControl1Click", "Set", "its one action scalar at .0 clears the log"},
    {"ACLMaskDeleteALL1Click", "Set", "its one action scalar at .0 deletes every ACL mask"},
    {"CPUACLMaskDeleteAll1Click", "Set", "its one action scalar at .0 deletes every CPU filter mask"},
};

// RunWindow and AnswerDialog compare states with these entries by pointer, so FState and each loop
// state must point into this array.
const char* const States[] = {"opening", "no row selected", "checks cleared"};

// Drops the '&' accelerator markers, so "&Set" compares equal to "Set".
std::string Plain(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

bool Among(const std::string& caption, const auto& list) {
    for (const char* entry : list)
        if (caption == entry) return true;
    return false;
}

// Rows of menu-writes.tsv are tab-separated lines, so tabs and line breaks inside texts become
// spaces.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

std::string Joined(const std::vector<std::string>& texts, const char* separator) {
    std::string all;
    for (const std::string& text : texts) all += (all.empty() ? "" : separator) + OneLine(text);
    return all;
}

// A control without a widget, or one that is hidden or disabled, is left out as something a user
// could not click.
bool Usable(TControl* control) {
    return control->Widget() && control->Widget()->isVisible() && control->Widget()->isEnabled();
}

std::vector<TButton*> ShownButtons(TForm* form) {
    std::vector<TButton*> buttons;
    windowtest::ForEachComponent(form, [&](TComponent* c) {
        if (auto* button = dynamic_cast<TButton*>(c); button && Usable(button)) buttons.push_back(button);
    });
    return buttons;
}

// Returns the first shown button, in component order, whose caption is any entry of the list. It
// does not look for the first list entry that has a button.
TButton* ShownButton(TForm* form, const auto& captions) {
    for (TButton* button : ShownButtons(form))
        if (Among(Plain(button->Caption()), captions)) return button;
    return nullptr;
}

// The captions of the write buttons as the window shows them now.
std::vector<std::string> WriteCaptions(TForm* form) {
    std::vector<std::string> captions;
    for (TButton* button : ShownButtons(form)) {
        const std::string caption = Plain(button->Caption());
        // Each caption is kept once, so buttons sharing a caption are pressed once, through the
        // first one found.
        if (!Among(caption, NotWriteButtons) && std::find(captions.begin(), captions.end(), caption) == captions.end())
            captions.push_back(caption);
    }
    return captions;
}

TCustomListView* ShownList(TForm* form) {
    TCustomListView* found = nullptr;
    windowtest::ForEachComponent(form, [&](TComponent* c) {
        if (auto* list = dynamic_cast<TCustomListView*>(c); !found && list && Usable(list)) found = list;
    });
    return found;
}

// A click on the first row, then one below the last row: the user chose a
// row and let it go again.
void SelectAndLetGo(TForm* window, TCustomListView* list, std::uint32_t waitMs) {
    // Only lists shown as a QTreeWidget are clicked; other lists keep their selection.
    auto* tree = dynamic_cast<QTreeWidget*>(list->Widget());
    if (!tree) return;
    QWidget* viewport = tree->viewport();
    if (QTreeWidgetItem* first = tree->topLevelItem(0)) {
        QTest::mouseClick(viewport, Qt::LeftButton, {}, tree->visualItemRect(first).center());
        windowtest::WaitForReads(window, waitMs);
    }
    // The point (2, height-2) is near the viewport's bottom-left corner, below the last row. When
    // rows fill the list, the selection survives that click, so it is cleared in code and Click is
    // fired for the window to react.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(2, viewport->height() - 2));
    if (list->Selected()) {
        // Rows fill the whole list: no empty space to click.
        list->ClearSelection();
        list->Click();
    }
}

// The answer a message box gives when its default button is pressed: its first.
int DefaultAnswer(const TDialogRecord& record) {
    // Buttons are tried in this order, so a Yes/No box gives mrYes and an OK/Cancel box gives
    // mrOk. A record with none of these buttons also gives mrOk.
    const std::pair<TMsgDlgBtn, int> order[] = {{mbYes, mrYes},       {mbNo, mrNo},       {mbOK, mrOk},
                                                {mbCancel, mrCancel}, {mbAbort, mrAbort}, {mbRetry, mrRetry},
                                                {mbIgnore, mrIgnore}};
    for (const auto& [button, result] : order)
        if (record.Buttons & button) return result;
    return mrOk;
}

std::vector<std::string> DataFilesOfSet(const std::string& set) {
    const fs::path folder = fs::path(kvxtest::SimProcess::dataFile("generated.snmprec")).parent_path();
    // The order is the shared generated.snmprec, then set.snmprec, then every "*-set.snmprec"
    // sorted by path. Sorting keeps the order independent of directory iteration, so for "stack2",
    // "a-stack2.snmprec" comes before "b-stack2.snmprec".
    std::vector<std::string> files = {(folder / "generated.snmprec").string(), (folder / (set + ".snmprec")).string()};
    std::vector<std::string> pairs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with("-" + set + ".snmprec")) pairs.push_back(entry.path().string());
    }
    std::sort(pairs.begin(), pairs.end());
    files.insert(files.end(), pairs.begin(), pairs.end());
    return files;
}

// One row of menu-writes.tsv for each press, or for each command that threw.
struct PressRow {
    std::string path, handler, button, state, sent, status, dialogs, verdict;
};

class WritePass {
public:
    // FRules is built once from the stack2 data, the same data set Visit starts every switch with.
    WritePass(TMainForm* main, const fs::path& buildDir, const DialogCheck& onDialog)
        : FMain(main),
          FLog(fs::path(kvxtest::tempDir()) / "write-pass-requests.log"),
          FOnDialog(onDialog),
          FRules(DataFilesOfSet("stack2")) {}

    void Visit(const WriteTarget& target) {
        const MenuCommand* command = Commands().FindHandler(target.handler);
        auto* item = FMain->FindComponent(target.item);
        // A target whose handler or menu item is not found is skipped, with no row and no failure.
        if (!command || !item) return;
        // A fresh switch once a window wrote: what one window wrote does
        // not meet the next one.
        if (!FSim || FWritten) {
            // The old process is ended and its log removed before the new switch logs to the same
            // path.
            FSim.reset();
            fs::remove(FLog);
            FRequests.Mark();
            std::vector<std::string> args = kvxtest::SimProcess::setArgs("stack2");
            args.insert(args.end(), {"--log", FLog.string(), "--log-values"});
            FSim = std::make_unique<kvxtest::SimProcess>(args);
        }
        if (!FSim->ready()) {
            Fail(target.path + " (" + target.handler + "): the simulated switch did not start: " + FSim->error());
            // Dropping the switch that did not start makes the next target try a new one.
            FSim.reset();
            return;
        }
        const int writesBefore = Summary.writes;
        // The device is saved and restored after the command, so only this visit talks to the
        // simulated port.
        const QvSNMPDevice device = DefaultDevice;
        DefaultDevice.port = static_cast<std::uint16_t>(FSim->port());
        FTarget = &target;
        FWindow = nullptr;
        FDialogChecks = false;
        FRanges.clear();
        const TDialogAnswerer previousAnswerer = SetDialogAnswerer([this](const TDialogRecord& record) {
            // Confirmations are marked "? ". Press counts any other message as a refusal shown to
            // the user.
            FDialogs.push_back((record.Type == mtConfirmation ? "? " : "") + record.Text);
            return DefaultAnswer(record);
        });
        const TModalFormHook previousHook = SetModalFormHook([this](TForm* form) { OnModal(form); });
        try {
            RunCommand(*command, item);
        } catch (const std::exception& e) {
            FRows.push_back(
                {target.path, target.handler, "", "", "", "", "", "FAILED: exception " + OneLine(e.what())});
            Fail(target.path + " (" + target.handler + "): exception " + OneLine(e.what()));
        }
        // Hooks and device are restored whether or not the command threw.
        SetModalFormHook(previousHook);
        SetDialogAnswerer(previousAnswerer);
        DefaultDevice = device;
        // Only sets logged during this visit decide whether the next target gets a fresh switch.
        FWritten = Summary.writes != writesBefore;
    }

    void WriteTable(const fs::path& file) const {
        std::ofstream tsv(file);
        tsv << "window\thandler\tbutton\tstate\tsent\tstatus\tdialogs\tverdict\n";
        for (const PressRow& r : FRows)
            tsv << r.path << '\t' << r.handler << '\t' << r.button << '\t' << r.state << '\t' << r.sent << '\t'
                << r.status << '\t' << r.dialogs << '\t' << r.verdict << '\n';
    }

    WritePassSummary Summary;

private:
    void Fail(const std::string& what) {
        ++Summary.failed;
        Summary.failures.push_back(what);
    }

    void OnModal(TForm* form) {
        // The waiting window of a panel rebuild closes by itself.
        if (dynamic_cast<TWaitingForm*>(form)) return;
        // The first modal form of a visit is its window. FWindow stays set afterwards, so every
        // later modal form of the same command, nested ones included, is handled as a dialog.
        if (!FWindow) {
            FWindow = form;
            RunWindow(form);
            CloseWindow(form);
        } else {
            AnswerDialog(form);
        }
    }

    void RunWindow(TForm* window) {
        windowtest::WaitForReads(window);
        // Dialogs add their own ranges in AnswerDialog, so a set sent from a dialog is also judged
        // by the dialog's edits.
        AddRangesOf(window, FRanges);
        for (const char* state : States) {
            if (state == States[1]) {
                TCustomListView* list = ShownList(window);
                if (!list) continue;
                SelectAndLetGo(window, list, kPressWaitMs);
                windowtest::WaitForReads(window, kPressWaitMs);
            } else if (state == States[2]) {
                // The window's own checks, and those of every dialog it opens.
                TButton* clear = ShownButton(window, ClearChecksButtons);
                // The state also runs without a clear button in the window when one of its dialogs
                // had one, so AnswerDialog can clear that dialog's checks.
                if (!clear && !FDialogChecks) continue;
                if (clear) clear->Click();
            }
            FState = state;
            // Captions are read again in each state, because a press can show or hide buttons.
            for (const std::string& caption : WriteCaptions(window)) {
                // An earlier press may have switched this one off.
                TButton* button = ShownButton(window, std::vector<const char*>{caption.c_str()});
                if (!button) continue;
                Press(window, button, caption, state);
                // A press that gave the window a modal result ends the run for the remaining
                // states too.
                if (window->ModalResult() != mrNone) return;
            }
        }
    }

    void Press(TForm* window, TButton* button, const std::string& caption, const std::string& state) {
        ++Summary.presses;
        FDialogs.clear();
        FDialogStatus.clear();
        // Status texts already shown before the press are left out of the status later.
        const std::vector<std::string> before = windowtest::StatusTexts(window);
        std::string exception;
        try {
            button->Click();
        } catch (const std::exception& e) {
            exception = OneLine(e.what());
        }
        windowtest::WaitForReads(window, kPressWaitMs);
        const std::vector<SentSet> sets = SetsInLog(FRequests.Take());
        // Counts sets, not bindings; sets logged as dropped are left out by SetsInLog.
        Summary.writes += int(sets.size());

        std::vector<std::string> status = FDialogStatus;
        for (const std::string& text : windowtest::StatusTexts(window))
            if (!text.empty() && std::find(before.begin(), before.end(), text) == before.end()) status.push_back(text);

        std::vector<std::string> broken;
        if (!exception.empty()) broken.push_back("exception " + exception);
        bool anyBinding = false;
        for (const SentSet& set : sets) {
            anyBinding = anyBinding || !set.empty();
            for (std::string& reason : FRules.Check(set, FRanges)) broken.push_back(reason);
        }
        bool refusalShown = false;
        for (const std::string& text : status) {
            // A status containing "Ok" after a press that sent no binding is broken unless it
            // begins with "Get". Any status without "Ok" counts as a refusal the user saw.
            const bool ok = text.find("Ok") != std::string::npos;
            if (ok && !anyBinding && text.rfind("Get", 0) != 0)
                broken.push_back("status \"" + OneLine(text) + "\" but no set left");
            refusalShown = refusalShown || !ok;
        }
        // Any dialog text not marked "? " also counts as a refusal, including an exception raised
        // by a dialog button.
        for (const std::string& text : FDialogs) refusalShown = refusalShown || text.rfind("? ", 0) != 0;

        PressRow row{FTarget->path,         FTarget->handler,        caption, state, Sent(sets),
                     Joined(status, " | "), Joined(FDialogs, " | "), ""};
        // Verdicts are chosen in this order: expected, failed, refused, then sent or nothing sent.
        // For example, no set and a status "Error" gives "refused", while no set and no message
        // gives "nothing sent".
        if (const ExpectedWrite* expected = Expected(caption)) {
            row.verdict = std::string("expected: ") + expected->reason;
        } else if (!broken.empty()) {
            row.verdict = "FAILED: " + Joined(broken, "; ");
            Fail(FTarget->path + " (" + FTarget->handler + "), " + caption + " in " + state + ": " +
                 Joined(broken, "; "));
        } else if (sets.empty() && refusalShown) {
            row.verdict = "refused";
            ++Summary.refused;
        } else {
            row.verdict = sets.empty() ? "nothing sent" : "sent";
        }
        FRows.push_back(row);
    }

    void AnswerDialog(TForm* dialog) {
        windowtest::WaitForReads(dialog, kPressWaitMs);
        // FOnDialog runs after the dialog's reads, so it sees the dialog as shown.
        if (FOnDialog) FOnDialog(dialog);
        AddRangesOf(dialog, FRanges);
        // Counts nested dialogs. Beyond three, a dialog is not pressed but only cancelled below,
        // which ends a chain of dialogs opening dialogs.
        if (++FDialogDepth <= kMaxDialogDepth) {
            if (TButton* clear = ShownButton(dialog, ClearChecksButtons)) {
                // Makes RunWindow run the "checks cleared" state for this window; the click itself
                // happens only in that state.
                FDialogChecks = true;
                if (FState == States[2]) clear->Click();
            }
            TButton* answer = nullptr;
            // The last shown default button wins. Without one, the first shown button captioned
            // with any entry of DialogAnswers is used.
            for (TButton* button : ShownButtons(dialog))
                if (button->Default()) answer = button;
            if (!answer) answer = ShownButton(dialog, DialogAnswers);
            if (answer) {
                try {
                    answer->Click();
                } catch (const std::exception& e) {
                    // An exception in a dialog is kept as a dialog text, which Press counts as a
                    // refusal rather than a failure.
                    FDialogs.push_back("exception " + OneLine(e.what()));
                }
                windowtest::WaitForReads(dialog, kPressWaitMs);
            }
            for (const std::string& text : windowtest::StatusTexts(dialog))
                if (!text.empty()) FDialogStatus.push_back(text);
        }
        --FDialogDepth;
        // A dialog left open is cancelled, so it returns to the press that opened it.
        if (dialog->ModalResult() == mrNone) dialog->SetModalResult(mrCancel);
    }

    void CloseWindow(TForm* window) {
        windowtest::CloseAsUser(window);
        if (window->ModalResult() != mrNone) return;
        // If the first close leaves the window open, every binder's request is switched off, reads
        // are waited for and the window is closed again. If it still has no result, it is
        // cancelled directly.
        for (QvSNMPRequest2Controls* binder : windowtest::BindersOf(window)) binder->Request.Active = false;
        windowtest::WaitForReads(window, kPressWaitMs);
        windowtest::CloseAsUser(window);
        if (window->ModalResult() == mrNone) window->SetModalResult(mrCancel);
    }

    const ExpectedWrite* Expected(const std::string& caption) const {
        for (const ExpectedWrite& e : ExpectedWrites)
            if (FTarget->handler == e.handler && caption == e.button) return &e;
        return nullptr;
    }

    // Two sets give, for example, "SET 1.2.0=5; SET 1.3.0=x01"; the result is "-" when nothing was
    // sent.
    static std::string Sent(const std::vector<SentSet>& sets) {
        std::vector<std::string> texts;
        for (const SentSet& set : sets) {
            std::string text = "SET";
            for (const SentBinding& b : set) text += " " + b.oid + "=" + b.value;
            texts.push_back(text);
        }
        return texts.empty() ? "-" : Joined(texts, "; ");
    }

    static constexpr std::uint32_t kPressWaitMs = 8000;
    static constexpr int kMaxDialogDepth = 3;

    TMainForm* FMain;
    fs::path FLog;
    // Initialised from FLog, so it must stay declared after FLog.
    kvxtest::RequestLog FRequests{FLog.string(), kvxtest::PumpUntil};
    DialogCheck FOnDialog;
    WriteRules FRules;
    const WriteTarget* FTarget = nullptr;
    TForm* FWindow = nullptr;
    std::unique_ptr<kvxtest::SimProcess> FSim;
    // Set when the last visit's presses logged any set; the next Visit then restarts the switch.
    bool FWritten = false;
    const char* FState = nullptr;
    // A dialog of the window has check boxes to clear.
    bool FDialogChecks = false;
    RangeMap FRanges;
    std::vector<PressRow> FRows;
    std::vector<std::string> FDialogs;
    std::vector<std::string> FDialogStatus;
    int FDialogDepth = 0;
};

}  // namespace

WritePassSummary RunWritePass(TMainForm* main, const std::vector<WriteTarget>& targets, const fs::path& buildDir,
                              const DialogCheck& onDialog) {
    WritePass pass(main, buildDir, onDialog);
    for (const WriteTarget& target : targets) pass.Visit(target);
    // The table is written after all targets, also when some failed.
    pass.WriteTable(buildDir / "menu-writes.tsv");
    return pass.Summary;
}

std::string SummaryLine(const WritePassSummary& s) {
    std::ostringstream line;
    line << "write pass: " << s.presses << " presses, " << s.writes << " writes, " << s.refused << " refused, "
         << s.failed << " failed";
    return line.str();
}

}  // namespace tour
