#include "snmp/QvSNMPRequest2Controls.h"

#include "snmp/MessageTables.h"
#include "snmp/QvSNMPErrors.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"

namespace {
// The status of a walk that its window stopped; not a table entry.
const char* const StopMessage = "Stop, SNMP Request is not active.";

void ReplaceAll(std::string& text, const std::string& marker, const std::string& by)
{
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size()))
        text.replace(at, marker.size(), by);
}

// Runs a step of a synchronous operation; an Exception leaves as a new one
// with the same message and code, after Busy has been cleared.
template <class Step>
auto Guarded(bool& busy, Step step)
{
    try {
        return step();
    } catch (const Exception& e) {
        busy = false;
        throw Exception(e.Message, e.HelpContext);
    }
}
}  // namespace

QvSNMPRequest2Controls::QvSNMPRequest2Controls(TWinControl* owner) : Owner(owner) {}

QvSNMPRequest2Controls::~QvSNMPRequest2Controls()
{
    Busy = false;
    // The request still waits for its outstanding replies; by then this
    // binder is gone, so they must not reach its completions.
    Request.DropCompletions();
}

void QvSNMPRequest2Controls::SetStatusPanel(TStatusPanel* panel)
{
    StatusTarget = panel;
}

bool QvSNMPRequest2Controls::IsTableList() const
{
    return Request.VarList.itemType == MVT_FMV || Request.VarList.itemType == MVT_UMV;
}

std::string QvSNMPRequest2Controls::BuildFilterText()
{
    if (!MasterRequest || FilterText.empty())
        return std::string();
    return MasterRequest->SubstituteVars(FilterText, true, "#");
}

bool QvSNMPRequest2Controls::AcceptsRow(const std::string& filterText)
{
    return Request.EvalFilterText(filterText) && Request.EvalRowFilter();
}

void QvSNMPRequest2Controls::TakeRow(const std::string& filterText)
{
    if (AcceptsRow(filterText)) {
        RowReceived();
        ++RowCount;
    }
}

void QvSNMPRequest2Controls::ShowMessageBox(const std::string& text)
{
    MessageBox(Owner ? Owner->Handle() : nullptr, text, Application ? Application->Title() : std::string(), MB_OK);
}

void QvSNMPRequest2Controls::ShowOutcome(const std::string& message)
{
    if (StatusTarget)
        ShowStatus(message);
    else
        ShowMessageBox(message);
}

// ---- the status line ----

void QvSNMPRequest2Controls::ShowStatus(const char* text)
{
    if (!StatusTarget)
        return;
    std::string line = StatusTemplates->Text(Operation);
    const std::string& name = Request.VarList.name;
    if (name.empty()) {
        // Without a name the " Request:[VARLIST]." part goes.
        const std::size_t e = line.find("[ERROR]");
        const std::size_t v = line.find("[VARLIST]");
        if (e != std::string::npos && v != std::string::npos && e <= v)
            line.erase(e + 7, v - e + 3);
    } else {
        ReplaceAll(line, "[VARLIST]", name);
    }
    ReplaceAll(line, "[ERROR]", text ? text : "");
    ReplaceAll(line, "[TIME]", FormatDateTime("hh:nn:ss", Now()));

    if (auto* memo = dynamic_cast<TMemo*>(StatusTarget))
        memo->Lines()->Add(line);
    else if (auto* bar = dynamic_cast<TStatusBar*>(StatusTarget))
        bar->SetSimpleText(line);
    else if (auto* panel = dynamic_cast<TStatusPanel*>(StatusTarget))
        panel->SetText(line);
}

// ---- get ----

bool QvSNMPRequest2Controls::Get()
{
    Operation = 0;
    BeforeGet();
    const std::string filterText = BuildFilterText();
    RowCount = 0;

    if (Mode == 0) {
        Busy = true;
        const bool ok = Guarded(Busy, [&] {
            bool ok = false;
            Request.LastReport = QvSNMPError();
            if (IsTableList()) {
                bool restart = true;
                bool more = true;
                while (more) {
                    more = Request.GetSync(ok, restart);
                    if (ok)
                        restart = false;
                    if (ok && more)  // the call that ends the walk brings no row
                        TakeRow(filterText);
                }
            } else {
                Request.GetSync(ok, true);
                if (ok)
                    TakeRow(filterText);
            }
            AfterGet();
            return ok;
        });
        Busy = false;
        if (ok)
            ShowStatus(QvSnmpMessages->Text(0));
        else if (Request.LastReport.code != 0)
            ShowStatus(Request.LastReport.message);  // else the earlier line would stand as this read's outcome
        return ok;
    }
    if (Mode == 1) {
        Busy = true;
        if (!Request.Active) {
            Busy = false;
            return true;
        }
        const bool ok = Guarded(Busy, [&] {
            bool ok = false;
            Request.GetAsync(ok, &QvSNMPRequest2Controls::OnGetReply, this, true);
            return ok;
        });
        if (!ok)
            Busy = false;
        return ok;
    }
    return true;
}

void QvSNMPRequest2Controls::OnGetReply(void* binder, QvSNMPError* report, QvSNMPVarList*)
{
    static_cast<QvSNMPRequest2Controls*>(binder)->OnGetReplied(report);
}

void QvSNMPRequest2Controls::OnGetReplied(QvSNMPError* report)
{
    if (report->code != 0) {
        Busy = false;
        Operation = 0;
        if (GetFinished)
            GetFinished(this, report);
        else
            OnGetError(report);
        return;
    }
    try {
        const std::string filterText = BuildFilterText();
        if (IsTableList() && !report->finished) {
            TakeRow(filterText);
            if (!Request.Active) {
                StopReport(report);
                return;
            }
            bool ok = false;
            Request.GetAsync(ok, &QvSNMPRequest2Controls::OnGetReply, this, false);
            if (!ok)
                Busy = false;
            return;
        }
        if (!IsTableList())
            TakeRow(filterText);
    } catch (const Exception& e) {
        Busy = false;
        Operation = 0;
        ShowOutcome(e.Message);
        return;
    }
    AfterGet();
    Busy = false;
    if (!StatusTarget)
        return;
    Operation = 0;
    ShowStatus(QvSnmpMessages->Text(0));
    if (GetFinished)
        GetFinished(this, report);
}

void QvSNMPRequest2Controls::StopReport(QvSNMPError* reply)
{
    AfterGet();
    Busy = false;
    if (!StatusTarget)
        return;
    Operation = 0;
    QvSNMPError stop;
    stop.code = 0;
    stop.message = StopMessage;
    stop.serial = -1;
    if (Request.ErrorHandler)
        Request.ErrorHandler(&stop);
    else
        ShowStatus(stop.message);
    if (GetFinished)
        GetFinished(this, reply);
}

void QvSNMPRequest2Controls::OnGetError(QvSNMPError* report)
{
    Operation = 0;
    ShowOutcome(report->message);
}

// ---- set ----

bool QvSNMPRequest2Controls::Set(std::uint8_t refreshAfterSet, bool prepare, const char* SkipList,
                                 QvSNMPValueSupplier* ValueSupplier)
{
    Operation = 1;
    RefreshAfterSet = refreshAfterSet;
    BeforeSet();
    if (prepare)
        PrepareSet();
    if (Mode != 0 && Mode != 1)
        return true;
    const std::string skip = SkipList ? SkipList : "";
    if (!Request.Active) {
        // Nothing is sent, so nothing may look like a success.
        Busy = false;
        ShowStatus(StopMessage);
        return false;
    }
    Busy = true;
    if (Mode == 0) {
        QvSNMPError report;
        const bool ok = Guarded(Busy, [&] {
            bool ok = false;
            Request.SetSync(ok, report, skip, ValueSupplier);
            AfterSet();
            return ok;
        });
        Busy = false;
        if (ok && !StatusTarget)
            return true;
        if (ok)
            ShowStatus(QvSnmpMessages->Text(0));
        else
            ReportSetError(&report);
        if (IsTableList() && RefreshAfterSet)
            Get();
        return ok;
    }
    const bool ok = Guarded(Busy, [&] {
        bool ok = false;
        Request.SetAsync(ok, &QvSNMPRequest2Controls::OnSetReply, this, skip, ValueSupplier);
        return ok;
    });
    if (!ok)
        Busy = false;
    return ok;
}

void QvSNMPRequest2Controls::OnSetReply(void* binder, QvSNMPError* report, QvSNMPVarList*)
{
    static_cast<QvSNMPRequest2Controls*>(binder)->OnSetReplied(report);
}

void QvSNMPRequest2Controls::OnSetReplied(QvSNMPError* report)
{
    if (report->code == 0)
        AfterSet();
    Busy = false;
    Operation = 1;
    if (SetFinished)
        SetFinished(this, report);
    else
        OnSetError(report);
    if (report->code == 0 && IsTableList() && RefreshAfterSet) {
        try {
            Get();
        } catch (const Exception& e) {
            ShowOutcome(e.Message);
        }
    }
}

void QvSNMPRequest2Controls::OnSetError(QvSNMPError* report)
{
    ReportSetError(report);
}

void QvSNMPRequest2Controls::ReportSetError(QvSNMPError* report)
{
    Operation = 1;
    if (report->code != 0)
        ShowMessageBox(report->message);
    else
        ShowOutcome(report->message);
}
