#pragma once
// The Get and Set driver of every window: runs a whole read (scalars, one
// row, or a table row by row) or a whole write over its request's variable
// list, blocking (Mode 0) or driven by the replies (Mode 1), and writes each
// outcome as one status line into a memo, a status bar or a status panel, or
// shows it in a message box. What happens to the values is left to the hooks.
//
// One request at a time: in Mode 1 a Set asked while a request of the binder
// is under way is built at once from the variables as they are then, and
// sent when the requests before it have ended; a Get asked meanwhile starts
// after them (joining a Get that already waits last in line). Busy stays
// true, and the done hook waits, until the last of them has ended; the
// earlier ones report as if no hook were set. In Mode 0 a Get or Set asked
// while the binder is busy returns false with BusyMessage.
//
// Clearing Request.Active while a read awaits its reply stops the binder at
// once: the walk ends there as stopped, Busy is cleared, and the stopped
// read's late reply is dropped, so a new Get or Set can start right away.
//
// A Set is refused, with nothing sent and false returned, when the hook
// RefusedInput names a control value that may not be written, and when no
// variable is left to write; the reason goes to the status line and to
// Request.LastReport (code QVERR_CLASS_FAILED), never an "Ok!".
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "snmp/QvSNMPRequest.h"

class TPersistent;
class TStatusPanel;
class TWinControl;
class QvSNMPRequest2Controls;

// Raised at the end of an asynchronous get or set with the binder and its report.
using QvSNMPFinishedEvent = std::function<void(QvSNMPRequest2Controls* binder, QvSNMPError* report)>;

class QvSNMPRequest2Controls {
public:
    explicit QvSNMPRequest2Controls(TWinControl* owner);
    QvSNMPRequest2Controls(const QvSNMPRequest2Controls&) = delete;
    QvSNMPRequest2Controls& operator=(const QvSNMPRequest2Controls&) = delete;
    // The owner clears Request.Active and waits while Busy first. Replies
    // that still come while the request waits for them reach no hook.
    virtual ~QvSNMPRequest2Controls();

    // The hooks, in their order.
    virtual void BeforeGet() {}
    virtual void BeforeSet() {}
    virtual void RowReceived() {}
    virtual void PrepareSet() {}
    virtual void OnGetError(QvSNMPError* report);
    virtual void OnSetError(QvSNMPError* report);
    virtual void AfterGet() {}
    virtual void AfterSet() {}
    // Before a Set sends anything: the reason why what the controls hold
    // may not be written (already shown to the user), or empty. Only the
    // variables the set would carry count: those writable and, with a skip
    // list, in it.
    virtual std::string RefusedInput(const std::string& /*SkipList*/) { return std::string(); }

    // Null switches back to message boxes.
    void SetStatusTarget(TPersistent* target) { StatusTarget = target; }
    void SetStatusPanel(TStatusPanel* panel);
    // One status line from the get or set template; nothing without a target.
    void ShowStatus(const char* text);
    void ShowStatus(const std::string& text) { ShowStatus(text.c_str()); }

    bool Get();
    // SkipList: comma list of the positions to send, "" or null for all.
    bool Set(std::uint8_t refreshAfterSet, bool prepare, const char* SkipList,
             QvSNMPValueSupplier* ValueSupplier = nullptr);

    // The completions of the request's asynchronous get and set; `binder` is
    // the QvSNMPRequest2Controls.
    static void OnGetReply(void* binder, QvSNMPError* report, QvSNMPVarList* list);
    static void OnSetReply(void* binder, QvSNMPError* report, QvSNMPVarList* list);
    // The outcome of a blocking set: failures always in a message box.
    void ReportSetError(QvSNMPError* report);
    // FilterText with "#N" replaced by the values of MasterRequest; "" when
    // either is missing.
    std::string BuildFilterText();

    QvSNMPRequest Request;
    QvSNMPFinishedEvent GetFinished;
    QvSNMPFinishedEvent SetFinished;
    std::uint8_t Mode = 1;             // 0 synchronous, 1 asynchronous, else only the opening hooks
    bool Busy = false;                 // a request under way or waiting
    TWinControl* Owner;
    int RowCount = 0;
    TPersistent* StatusTarget = nullptr;  // TMemo, TStatusBar or TStatusPanel
    int Operation = 0;                 // 0 get, 1 set: the status template
    std::uint8_t RefreshAfterSet = 1;
    QvSNMPRequest* MasterRequest = nullptr;
    std::string FilterText;

    // The status line of a blocking request refused while the binder is busy.
    static const char* const BusyMessage;

private:
    struct WaitingRequest {
        std::shared_ptr<QvSNMPRequest::SetMessage> set;  // null for a Get
        std::uint8_t refreshAfterSet = 0;
    };
    bool StartGet();
    bool SendSet(const WaitingRequest& set);
    // An asynchronous request has ended: either the next waiting one starts
    // (true), or this was the last and Busy is cleared (false).
    bool StartNextRequest();
    void QueueGet();
    void EndGet(QvSNMPError* report, const char* okText);
    void EndSet(QvSNMPError* report);
    QvSNMPError SendFailure() const;
    // The read awaited was abandoned by clearing Request.Active.
    void ReadStopped();
    bool RefuseSet(std::string reason, bool occupied);
    bool SetBlocking(QvSNMPRequest::SetMessage& message);

    bool InFlight = false;  // an asynchronous request awaits its reply
    std::uint64_t WalkSerial = 0;  // counts the reads started
    // Asks for the row after the one just stored; false with the failure.
    bool AskNextRow(QvSNMPError& failure);
    // A walk's row to the window, the reply to the next get-next held off it.
    void TakeWalkRow(const std::string& filterText);
    std::deque<WaitingRequest> Waiting;

    bool AcceptsRow(const std::string& filterText);
    void TakeRow(const std::string& filterText);
    bool IsTableList() const;
    void ShowMessageBox(const std::string& text);
    void ShowOutcome(const std::string& message);
    void OnGetReplied(QvSNMPError* report);
    void OnSetReplied(QvSNMPError* report);
};
