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

QvSNMPRequest2Controls::QvSNMPRequest2Controls(TWinControl* owner) : Owner(owner)
{
    Request.Stopped = [this] { ReadStopped(); };
}

QvSNMPRequest2Controls::~QvSNMPRequest2Controls()
{
    Request.Stopped = nullptr;
    Busy = false;
    Waiting.clear();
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

const char* const QvSNMPRequest2Controls::BusyMessage = "The previous request is still under way!";

bool QvSNMPRequest2Controls::Get()
{
    if (Mode == 1 && (InFlight || !Waiting.empty())) {
        QueueGet();
        return true;
    }
    if (Mode == 1)
        return StartGet();
    Operation = 0;
    if (Mode == 0 && Busy) {
        // A click handled between the rows of this binder's own walk.
        ShowStatus(BusyMessage);
        return false;
    }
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
    return true;
}

void QvSNMPRequest2Controls::QueueGet()
{
    // A Get already waiting last in line reads after every write before it.
    if (Waiting.empty() || Waiting.back().set)
        Waiting.push_back(WaitingRequest());
    Busy = true;
}

bool QvSNMPRequest2Controls::StartGet()
{
    Operation = 0;
    BeforeGet();
    RowCount = 0;
    ++WalkSerial;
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
    if (ok)
        InFlight = true;
    else
        Busy = false;
    return ok;
}

QvSNMPError QvSNMPRequest2Controls::SendFailure() const
{
    QvSNMPError failure = Request.LastReport;
    if (failure.code == 0) {
        failure.code = QVERR_CLASS_FAILED;
        failure.message = MessageOfCode(QVERR_CLASS_FAILED);
    }
    return failure;
}

bool QvSNMPRequest2Controls::StartNextRequest()
{
    while (!Waiting.empty()) {
        if (!Request.Active) {
            // Stopped: nothing more is sent.
            Waiting.clear();
            break;
        }
        const WaitingRequest next = Waiting.front();
        Waiting.pop_front();
        bool sent = false;
        QvSNMPError failure;
        try {
            Request.LastReport = QvSNMPError();
            sent = next.set ? SendSet(next) : StartGet();
            if (!sent)
                failure = SendFailure();
        } catch (const Exception& e) {
            failure.code = e.HelpContext;
            failure.message = e.Message;
        }
        if (sent && InFlight)
            return true;
        if (!sent) {
            // A request that cannot be sent ends with its error.
            if (next.set)
                EndSet(&failure);
            else
                EndGet(&failure, nullptr);
            return InFlight;
        }
    }
    Busy = false;
    return false;
}

void QvSNMPRequest2Controls::OnGetReply(void* binder, QvSNMPError* report, QvSNMPVarList*)
{
    static_cast<QvSNMPRequest2Controls*>(binder)->OnGetReplied(report);
}

void QvSNMPRequest2Controls::OnGetReplied(QvSNMPError* report)
{
    if (report->code != 0) {
        EndGet(report, nullptr);
        return;
    }
    try {
        const std::string filterText = BuildFilterText();
        if (IsTableList() && !report->finished) {
            // The next row is asked for before this one goes to the window:
            // the agent answers while the row is shown. Still one request
            // at a time: this reply is the walk's only one outstanding.
            const std::uint64_t walk = WalkSerial;
            QvSNMPError failure;
            bool sent = AskNextRow(failure);
            try {
                TakeWalkRow(filterText);
            } catch (...) {
                if (walk == WalkSerial && InFlight)
                    Request.DropReads();
                throw;
            }
            // The row's handler stopped the walk (the stop ended it) or
            // started another read: this walk is no longer ours to go on.
            if (walk != WalkSerial || !InFlight)
                return;
            if (!Request.Active) {
                AfterGet();
                EndGet(report, StopMessage);
                return;
            }
            if (sent && Request.ReplyDroppedInRow)
                sent = AskNextRow(failure);
            if (!sent)
                EndGet(&failure, nullptr);
            return;
        }
        if (!IsTableList())
            TakeRow(filterText);
    } catch (const Exception& e) {
        QvSNMPError failure;
        failure.code = e.HelpContext;
        failure.message = e.Message;
        EndGet(&failure, nullptr);
        return;
    }
    AfterGet();
    EndGet(report, QvSnmpMessages->Text(0));
}

bool QvSNMPRequest2Controls::AskNextRow(QvSNMPError& failure)
{
    bool ok = false;
    Request.LastReport = QvSNMPError();
    Request.ReplyDroppedInRow = false;
    Request.GetAsync(ok, &QvSNMPRequest2Controls::OnGetReply, this, false);
    if (!ok)
        failure = SendFailure();
    return ok;
}

void QvSNMPRequest2Controls::TakeWalkRow(const std::string& filterText)
{
    struct InUse {
        bool& flag;
        explicit InUse(bool& f) : flag(f) { flag = true; }
        ~InUse() { flag = false; }
    } inUse(Request.RowInUse);
    TakeRow(filterText);
}

// okText: the status of a walk that ended ("Ok!" or the stop), null for a failure.
void QvSNMPRequest2Controls::EndGet(QvSNMPError* report, const char* okText)
{
    InFlight = false;
    if (!Request.Active)
        Waiting.clear();
    const bool last = Waiting.empty();
    Busy = !last;
    Operation = 0;
    if (!okText) {
        if (last && GetFinished)
            GetFinished(this, report);
        else
            OnGetError(report);
    } else if (StatusTarget) {
        if (okText == StopMessage) {
            QvSNMPError stop;
            stop.code = 0;
            stop.message = StopMessage;
            stop.serial = -1;
            if (Request.ErrorHandler)
                Request.ErrorHandler(&stop);
            else
                ShowStatus(stop.message);
        } else {
            ShowStatus(okText);
        }
        if (last && GetFinished)
            GetFinished(this, report);
    }
    if (!last)
        StartNextRequest();
}

void QvSNMPRequest2Controls::ReadStopped()
{
    if (!InFlight)
        return;
    QvSNMPError stop;
    stop.message = StopMessage;
    stop.finished = true;
    try {
        AfterGet();
    } catch (const Exception& e) {
        // The walk ends all the same; the window that stopped it sees why.
        stop.code = e.HelpContext;
        stop.message = e.Message;
        EndGet(&stop, nullptr);
        return;
    }
    EndGet(&stop, StopMessage);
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
    const bool occupied = InFlight || !Waiting.empty();
    Operation = 1;
    if (!occupied)
        RefreshAfterSet = refreshAfterSet;
    BeforeSet();
    if (prepare)
        PrepareSet();
    if (Mode != 0 && Mode != 1)
        return true;
    const std::string skip = SkipList ? SkipList : "";
    if (Mode == 0 && Busy) {
        ShowStatus(BusyMessage);
        return false;
    }
    if (!Request.Active) {
        // Nothing is sent, so nothing may look like a success.
        if (!occupied)
            Busy = false;
        ShowStatus(StopMessage);
        return false;
    }
    const std::string refusal = ValueSupplier ? std::string() : RefusedInput(skip);
    if (!refusal.empty())
        return RefuseSet(refusal, occupied);
    // Built now, from the variables as they are: the caller may restore
    // access words and clear its controls as soon as this returns.
    WaitingRequest request;
    request.refreshAfterSet = refreshAfterSet;
    bool ok = false;
    try {
        request.set = Request.EncodeSet(ok, skip, ValueSupplier);
    } catch (const Exception& e) {
        if (!occupied)
            Busy = false;
        throw Exception(e.Message, e.HelpContext);
    }
    if (!request.set)
        return RefuseSet(Request.LastReport.message, occupied);
    if (Mode == 0)
        return SetBlocking(*request.set);
    if (occupied) {
        Waiting.push_back(request);
        Busy = true;
        return true;
    }
    return SendSet(request);
}

bool QvSNMPRequest2Controls::SetBlocking(QvSNMPRequest::SetMessage& message)
{
    Busy = true;
    QvSNMPError report;
    const bool ok = Guarded(Busy, [&] {
        bool ok = false;
        Request.SendSetSync(ok, report, message);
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

// A set that would write nothing, or what the user may not write: nothing
// is sent and nothing is reported as done.
bool QvSNMPRequest2Controls::RefuseSet(std::string reason, bool occupied)
{
    if (!occupied)
        Busy = false;
    Request.LastReport = QvSNMPError();
    Request.LastReport.code = QVERR_CLASS_FAILED;
    Request.LastReport.message = reason;
    Operation = 1;
    ShowStatus(reason);
    return false;
}

bool QvSNMPRequest2Controls::SendSet(const WaitingRequest& set)
{
    Operation = 1;
    RefreshAfterSet = set.refreshAfterSet;
    Busy = true;
    bool ok = false;
    Request.SendSet(ok, *set.set, &QvSNMPRequest2Controls::OnSetReply, this);
    if (ok)
        InFlight = true;
    else if (Waiting.empty())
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
    EndSet(report);
}

void QvSNMPRequest2Controls::EndSet(QvSNMPError* report)
{
    InFlight = false;
    if (report->code == 0 && IsTableList() && RefreshAfterSet)
        QueueGet();
    if (!Request.Active)
        Waiting.clear();
    const bool last = Waiting.empty();
    Busy = !last;
    Operation = 1;
    if (last && SetFinished)
        SetFinished(this, report);
    else
        OnSetError(report);
    if (!last)
        StartNextRequest();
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
