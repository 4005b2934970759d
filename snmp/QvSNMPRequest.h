#pragma once
// One SNMP request over one variable list: its own copy of the session
// defaults, the conversions between the agent's values and the variables'
// value texts (reply and set values, row instances, derived values, row
// filters), and the gets, get-next walks and sets, blocking or with a
// completion. Every failure becomes one code of the unified code space.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPSession.h"
#include "snmp/QvSNMPVarList.h"

class CTarget;
class Oid;
class UTarget;
class Vb;

// Gives, for a position of a set's skip list, the value text to send.
class QvSNMPValueSupplier {
public:
    virtual ~QvSNMPValueSupplier() = default;
    virtual std::string ValueText(int position) = 0;
};

// What a PDU is built for.
enum class QvSNMPPduKind { FirstGet, NextGet, Set };

// A request's Active flag: while false nothing is sent. Clearing it stops
// the request at once: the replies its reads still await are dropped
// unread when they come, and the request's owner is told (Stopped).
class QvSNMPActiveFlag {
public:
    explicit QvSNMPActiveFlag(std::function<void()> cleared) : cleared_(std::move(cleared)) {}
    QvSNMPActiveFlag(const QvSNMPActiveFlag&) = delete;
    QvSNMPActiveFlag& operator=(const QvSNMPActiveFlag&) = delete;
    QvSNMPActiveFlag& operator=(bool active)
    {
        const bool clearing = value_ && !active;
        value_ = active;
        if (clearing && cleared_)
            cleared_();
        return *this;
    }
    operator bool() const { return value_; }

private:
    friend class QvSNMPRequest;
    bool value_ = true;
    std::function<void()> cleared_;
};

class QvSNMPRequest {
public:
    QvSNMPRequest();
    QvSNMPRequest(const QvSNMPRequest&) = delete;
    QvSNMPRequest& operator=(const QvSNMPRequest&) = delete;

    // The virtual operations, in their slot order.

    // `expression` with every marker (`marker` followed by decimal digits:
    // the variable at that position, no digits meaning 0) replaced by the
    // variable's value as a number, or as a quoted text when `stringsAllowed`.
    // Raises -512 for a "(NULL)" value, -513 for a text where strings are
    // not allowed, -12 for a position outside the list.
    virtual std::string SubstituteVars(const std::string& expression, bool stringsAllowed,
                                       const std::string& marker);
    // Sets key variable `keyPosition` from the front of a row instance and
    // returns the instance left after it. Raises -511 for a syntax that no
    // key can have.
    virtual std::string DecodeIndex(int keyPosition, const std::string& instance);
    // The OID suffix of key variable `keyPosition`'s value text.
    virtual std::string EncodeIndex(int keyPosition);
    // The value text of variable `index` from a reply binding; -511 for a
    // syntax that no whole variable has.
    virtual void StoreReply(int index, const Vb& vb);
    // The value of a binding whose OID and syntax are set, from the value
    // text of variable `index`; -511 as StoreReply.
    virtual void BuildVb(int index, Vb& vb);
    // Variable `index`'s value text from its read (or write) expression;
    // nothing when it has none.
    virtual void ComputeDerived(int index, bool forRead);
    // True for the empty text, else the logical value of the filter over the
    // list's variables ("$N").
    virtual bool EvalFilter(const std::string& filter);
    // A walk's reply OID no longer lies in the variable's column, or is not
    // greater than where the column stood (no progress, or backwards).
    virtual bool LeftColumn(const std::string& columnText, const std::string& currentOid,
                            const std::string& replyOid);

    // Clears Active, then handles events while asynchronous replies are
    // outstanding, for 6000 ms at most.
    virtual ~QvSNMPRequest();

    // Takes the session defaults as they are now.
    void CopyDefaults();

    // Each sets ok; while Active is false nothing is sent and ok is false.
    // One blocking get or get-next; true when a walk has another row to read.
    bool GetSync(bool& ok, bool Restart);
    void GetAsync(bool& ok, QvSNMPCompletion completion, void* completionData, bool Restart);
    // SkipList: comma list of the positions to send, "" for all.
    void SetSync(bool& ok, QvSNMPError& report, const std::string& SkipList, QvSNMPValueSupplier* ValueSupplier);
    void SetAsync(bool& ok, QvSNMPCompletion completion, void* completionData, const std::string& SkipList,
                  QvSNMPValueSupplier* ValueSupplier);
    // A set in two steps: the message is built from the variables as they
    // are now, and sent later, blocking or with a completion. Null and ok
    // false while not Active, and when every variable is left out: such a
    // set is never sent, and LastReport then says NothingToWrite.
    struct SetMessage;
    std::shared_ptr<SetMessage> EncodeSet(bool& ok, const std::string& SkipList, QvSNMPValueSupplier* ValueSupplier);
    void SendSet(bool& ok, SetMessage& message, QvSNMPCompletion completion, void* completionData);
    void SendSetSync(bool& ok, QvSNMPError& report, SetMessage& message);
    static const char* const NothingToWrite;
    // The handler of every asynchronous reply, time-out and session end.
    void OnAsyncReply(int reason, Pdu& pdu, SnmpTarget& target, std::uint8_t readBack, QvSNMPCompletion completion,
                      void* completionData);

    // Both targets get the agent address; returns the one this version uses.
    SnmpTarget& BuildTargets(UTarget& userTarget, CTarget& communityTarget);
    void BuildPdu(QvSNMPPduKind kind, Pdu& pdu);
    std::uint64_t ReportSerial() const { return ReportCounter; }
    // Replies still outstanding call no completion any more (their owner goes).
    void DropCompletions() { CompletionsDropped = true; }

    // Every key variable from the row instance of a walk's reply; raises
    // -514 when the instance ends before the last key.
    void NextInstance(const std::string& instance);
    // The row instance of the key variables' current values.
    std::string IndexSuffix();
    bool EvalRowFilter() { return EvalFilter(RowFilter); }
    bool EvalFilterText(const std::string& filter) { return EvalFilter(filter); }

    // Variable `index`'s OID, then "." and the list's instance when it has one.
    std::string ColumnText(int index) const;

    std::function<void(QvSNMPError*)> ErrorHandler;  // every report the request makes itself
    bool UseGetNext = false;         // an MVT_SV list is read with get-next
    int Timeout = 100;               // one try, in units of 10 ms
    int Retries = 1;
    QvSNMPDevice Device;
    QvSNMPScope Scope;
    QvSNMPSecurity Security;
    QvSNMPVarList VarList;
    std::string RowFilter;           // logical expression a row must satisfy
    QvSNMPActiveFlag Active{[this] { AbandonReads(); }};
    // Told when clearing Active abandoned a read that awaited its reply.
    std::function<void()> Stopped;
    int PendingReplies = 0;
    // Drops the replies of the reads now outstanding, telling no one.
    void DropReads();
    // Set while a walk's row is in use: a read's reply that arrives meanwhile
    // (through an event loop the row's handler runs) is not stored over the
    // row; it is dropped and noted, to be asked for again.
    bool RowInUse = false;
    bool ReplyDroppedInRow = false;
    std::uint64_t ReportCounter = 0;
    // The last report this request made itself (code 0 when none since it
    // was cleared): lets a binder show a failed blocking read.
    QvSNMPError LastReport;

private:
    bool IsTableList() const { return VarList.itemType == MVT_FMV || VarList.itemType == MVT_UMV; }
    void Report(int code);
    // Sends with the command that the list's item type asks for, with a
    // callback when `record` is given; false (and -515 reported) for another
    // item type.
    bool SendGet(Pdu& pdu, const SnmpTarget& target, int& status, AsyncCallbackRecord* record);
    std::unique_ptr<AsyncCallbackRecord> NewRecord(std::uint8_t readBack, QvSNMPCompletion completion,
                                                   void* completionData);
    bool Dispatched(int status, std::unique_ptr<AsyncCallbackRecord> record);
    enum class ReplyEnd { Row, NoRow, QuietEnd, NoSuchNameStop, ShortPdu };
    // Stores a get's reply into the variables; `syncEnd` selects the
    // blocking get's handling of noSuchName (reported, then read).
    ReplyEnd ProcessReply(const Pdu& pdu, int code, bool syncEnd);
    // The skip list, supplied values and write expressions applied for this
    // set only; false (ok false) when the request is not active.
    bool PrepareSet(bool& ok, SetMessage& message, const std::string& SkipList, QvSNMPValueSupplier* ValueSupplier);

    // Where each walked column stands, as text and as the reply's
    // sub-identifiers, so that the next get-next need not parse the text
    // again; used only while the text is the variable's currentOid.
    struct ColumnPosition {
        std::string text;
        std::vector<std::uint32_t> ids;
    };
    std::vector<ColumnPosition> Positions;  // by variable index
    // The OID of `text`, from Positions when it holds it for `index`.
    Oid OidOf(int index, const std::string& text) const;

    bool CompletionsDropped = false;
    // Expires with the request; the callback records hold it weakly.
    std::shared_ptr<int> AliveToken = std::make_shared<int>(0);
    // The same for the records of reads, renewed when Active is cleared:
    // the reads then outstanding are abandoned, their replies dropped.
    std::shared_ptr<int> ReadToken = std::make_shared<int>(0);
    int PendingReads = 0;
    void AbandonReads();
};
