/*
 * Carries out SNMP gets, get-next walks and sets for one variable list through the shared
 * GlobalSession, either blocking or through a callback record. Each operation first builds a
 * target and a PDU from the variables and then sends it. Replies pass through ProcessReply, which
 * stores the values, picks a table walk's row instance and records where each column stands for
 * the next get-next. Dispatched counts each asynchronous send in PendingReplies, and reads also in
 * PendingReads; OnAsyncReply counts them down, and the destructor waits on that count. A set
 * applies its skip list, supplied values and write expressions only while PrepareSet runs.
 */
#include "snmp/QvSNMPRequest.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/System.h"
#include "snmp/QvNumList.h"
#include "snmplib/Oid.h"
#include "snmplib/Pdu.h"
#include "snmplib/Snmp.h"
#include "snmplib/SnmpV3.h"
#include "snmplib/Target.h"
#include "snmplib/Vb.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

namespace {
// Value text of a variable whose column was held back or has left its column; BuildPdu's set
// leaves such variables out.
const char* const NotDoneText = "(NOTDONE)";
// "(SNMPClass) Invalid Pdu!": a reply with fewer bindings than were asked.
constexpr int InvalidPduCode = -411;
// Longest time the destructor keeps handling events while replies are still outstanding.
constexpr std::uint32_t DestructorWaitMs = 6000;

// Reads the decimal arc at p (saturating), and steps past it and one dot.
unsigned long long NextArc(const char*& p)
{
    unsigned long long value = 0;
    while (*p >= '0' && *p <= '9') {
        // Once value exceeds (max-9)/10, another digit could overflow, so it stays at the maximum;
        // two arcs both past the 64-bit range then compare equal.
        value = value > (~0ull - 9) / 10 ? ~0ull : value * 10 + static_cast<unsigned>(*p - '0');
        ++p;
    }
    while (*p && *p != '.')
        ++p;  // not part of a dotted OID: ignored
    if (*p == '.')
        ++p;
    return value;
}

// Orders two dotted OIDs (or instance suffixes) arc by arc, as numbers. The
// arcs of the equal leading text are skipped unread: two OIDs of a walk
// share most of theirs.
int CompareOids(const std::string& a, const std::string& b)
{
    std::size_t same = 0;
    const std::size_t shorter = std::min(a.size(), b.size());
    while (same < shorter && a[same] == b[same])
        ++same;
    // Identical texts are equal without parsing any arc.
    if (same == a.size() && same == b.size())
        return 0;
    while (same > 0 && a[same - 1] != '.')
        --same;  // back to the start of the arc where they part
    const char* p = a.c_str() + same;
    const char* q = b.c_str() + same;
    while (*p && *q) {
        const unsigned long long x = NextArc(p);
        const unsigned long long y = NextArc(q);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Equal arcs up to where one text ends: the one with more arcs is greater, so "1.2" orders
    // before "1.2.0".
    if (*p)
        return 1;
    if (*q)
        return -1;
    return 0;
}

bool IsSingleRow(std::uint8_t itemType)
{
    // These lists give one row per read; a get-next from a stored position is refused for them,
    // and their asynchronous reply finishes after that row.
    return itemType == SVT_SV || itemType == MVT_SV;
}
}  // namespace

QvSNMPRequest::QvSNMPRequest()
{
    CopyDefaults();
}

QvSNMPRequest::~QvSNMPRequest()
{
    // Cleared without abandoning anything: the outstanding replies are
    // still awaited here, and no owner is told any more.
    Active.value_ = false;
    const std::uint32_t start = platform::GetTickCount();
    while (PendingReplies > 0 && platform::GetTickCount() - start < DestructorWaitMs) {
        Application->ProcessMessages();
        if (PendingReplies > 0)
            platform::Sleep(1);
    }
}

void QvSNMPRequest::CopyDefaults()
{
    // Takes the values the defaults hold at this moment; Retries is not among them and keeps its
    // own value.
    Device = DefaultDevice;
    Scope = DefaultScope;
    Security = DefaultSecurity;
    Timeout = DefaultTimeout;
}

std::string QvSNMPRequest::ColumnText(int index) const
{
    const QvSNMPVar* var = VarList.GetVar(index);
    // Example: oid "1.3.6.1.2.1.1.5" with instance "0" gives "1.3.6.1.2.1.1.5.0"; an empty
    // instance gives the oid alone.
    if (VarList.instance.empty())
        return var->oid;
    return var->oid + "." + VarList.instance;
}

// A reply that is not greater than where the column stood leaves it too: an
// agent answering backwards would otherwise keep a walk going for ever.
bool QvSNMPRequest::LeftColumn(const std::string& columnText, const std::string& currentOid,
                               const std::string& replyOid)
{
    // Only table lists walk a column; a reply for any other list is always taken as inside.
    if (VarList.itemType != MVT_FMV && VarList.itemType != MVT_UMV)
        return false;
    // The reply must start with the column text followed by a dot. A column "…1.2" with a reply
    // "…1.20.1" matches as text, but the next character is '0', so it counts as left.
    if (replyOid.size() <= columnText.size() || replyOid.compare(0, columnText.size(), columnText) != 0 ||
        replyOid[columnText.size()] != '.')
        return true;
    // The first reply of a walk (currentOid empty) needs only the prefix.
    return !currentOid.empty() && CompareOids(replyOid, currentOid) <= 0;
}

void QvSNMPRequest::Report(int code)
{
    // Each report gets the next serial, and LastReport is updated even when no handler is set.
    ++ReportCounter;
    QvSNMPError report;
    report.code = code;
    report.message = MessageOfCode(code);
    report.serial = static_cast<std::int64_t>(ReportCounter);
    LastReport = report;
    if (ErrorHandler)
        ErrorHandler(&report);
}

// ---- targets and PDUs ----

SnmpTarget& QvSNMPRequest::BuildTargets(UTarget& userTarget, CTarget& communityTarget)
{
    UdpAddress address(Device.host);
    address.set_port(Device.port);
    // An unparsable host or port is raised before any target is filled.
    if (!address.valid())
        RaiseQvSNMPError(QVERR_BAD_ADDRESS);
    userTarget.set_address(address);
    communityTarget.set_address(address);
    // Version 3 uses the user target and registers the user's protocols and passwords each time a
    // target is built; any other version uses the community target. Timeout is passed on
    // unchanged.
    if (Security.version == 3) {
        userTarget.set_version(3);
        userTarget.set_retry(Retries);
        userTarget.set_timeout(static_cast<unsigned long>(Timeout));
        userTarget.set_security_model(Security.securityModel);
        userTarget.set_security_name(OctetStr(Security.securityName));
        usmAddUserName(OctetStr(Security.securityName), Security.authProtocol, Security.privProtocol,
                       OctetStr(Security.authPassword), OctetStr(Security.privPassword));
        return userTarget;
    }
    communityTarget.set_version(Security.version);
    communityTarget.set_retry(Retries);
    communityTarget.set_timeout(static_cast<unsigned long>(Timeout));
    communityTarget.set_readcommunity(OctetStr(Security.readCommunity));
    communityTarget.set_writecommunity(OctetStr(Security.writeCommunity));
    return communityTarget;
}

Oid QvSNMPRequest::OidOf(int index, const std::string& text) const
{
    if (index < static_cast<int>(Positions.size())) {
        const ColumnPosition& at = Positions[static_cast<std::size_t>(index)];
        // The cached sub-identifiers are used only while they still describe this exact text;
        // otherwise the text is parsed.
        if (!at.ids.empty() && at.text == text)
            return Oid(at.ids.data(), at.ids.size());
    }
    return Oid(text);
}

void QvSNMPRequest::BuildPdu(QvSNMPPduKind kind, Pdu& pdu)
{
    pdu.set_security_level(Security.securityLevel);
    pdu.set_context_name(OctetStr(Scope.contextName));
    pdu.set_context_engine_id(OctetStr(Scope.contextEngineID));
    pdu.reserve_vbs(VarList.GetCount());
    const bool table = IsTableList();
    for (int i = 0; i < VarList.GetCount(); ++i) {
        QvSNMPVar* var = VarList.GetVar(i);
        std::string oid;
        switch (kind) {
        case QvSNMPPduKind::FirstGet:
            // Unreadable variables get no binding, so the k-th binding belongs to the k-th
            // readable variable, which ProcessReply relies on.
            if (!VarList.IsReadable(i))
                continue;
            // A cleared position makes LeftColumn accept the first reply on its prefix alone.
            var->currentOid.clear();
            // A scalar list asks for instance ".0"; the other lists ask for the column text
            // itself.
            oid = VarList.itemType == SVT_SV ? ColumnText(i) + ".0" : ColumnText(i);
            break;
        case QvSNMPPduKind::NextGet:
            if (!VarList.IsReadable(i))
                continue;
            if (IsSingleRow(VarList.itemType))
                RaiseQvSNMPError(QVERR_GETNEXT_SINGLE);
            // A column that already stands somewhere goes on from there; one without a position
            // starts at the column text.
            if (!var->currentOid.empty()) {
                pdu += Vb(OidOf(i, var->currentOid));
                continue;
            }
            oid = ColumnText(i);
            break;
        case QvSNMPPduKind::Set:
            // A table's key columns are not written: their values are carried in the row instance.
            if ((table && i < VarList.keyCount) || !VarList.IsWritable(i))
                continue;
            // A cell the walk never reached holds no value of the row.
            if (var->value == NotDoneText)
                continue;
            if (VarList.itemType == SVT_SV)
                oid = ColumnText(i) + ".0";
            else if (VarList.itemType == MVT_SV)
                oid = ColumnText(i);
            else if (table)
                oid = ColumnText(i) + "." + IndexSuffix();
            else
                RaiseQvSNMPError(QVERR_BAD_ITEM_TYPE);
            break;
        }
        Vb vb{Oid(oid)};
        // Only a set carries values; a get's bindings hold the OID alone.
        if (kind == QvSNMPPduKind::Set)
            BuildVb(i, vb);
        pdu += std::move(vb);
    }
}

// ---- replies ----

// Stores a get's reply. In a table the row is the smallest instance among
// the columns still inside their column; a column whose reply lies beyond it
// is held back for this row ("(NOTDONE)", asked again from where it stood).
QvSNMPRequest::ReplyEnd QvSNMPRequest::ProcessReply(const Pdu& pdu, int code, bool syncEnd)
{
    std::vector<int> readable;
    readable.reserve(static_cast<std::size_t>(VarList.GetCount()));
    for (int i = 0; i < VarList.GetCount(); ++i)
        if (VarList.IsReadable(i))
            readable.push_back(i);
    // Fewer bindings than readable variables would leave some variables without a reply, so
    // nothing is stored.
    if (pdu.get_vb_count() < static_cast<int>(readable.size()))
        return ReplyEnd::ShortPdu;
    const bool table = IsTableList();

    // A blocking get reports noSuchName and then reads the bindings; an asynchronous one stops,
    // leaving the code as its report.
    if (code == QVERR_NO_SUCH_NAME && table && !readable.empty()) {
        // An SNMPv1 agent echoes the request: the end of its MIB view.
        if (VarList.GetVar(readable[0])->currentOid == pdu.get_vb(0).get_printable_oid())
            return ReplyEnd::QuietEnd;
        if (!syncEnd)
            return ReplyEnd::NoSuchNameStop;
        Report(QVERR_NO_SUCH_NAME);
    }

    struct Column {
        std::string text;
        std::string reply;
        std::string instance;
        bool inside = false;
    };
    std::vector<Column> columns(readable.size());
    std::string rowInstance;
    bool haveRow = false;
    for (std::size_t k = 0; k < readable.size(); ++k) {
        Column& c = columns[k];
        const QvSNMPVar* var = VarList.GetVar(readable[k]);
        c.text = ColumnText(readable[k]);
        c.reply = pdu.get_vb(static_cast<int>(k)).get_printable_oid();
        c.inside = !LeftColumn(c.text, var->currentOid, c.reply);
        // The instance is what follows the column text and its dot.
        if (c.reply.size() > c.text.size())
            c.instance = c.reply.substr(c.text.size() + 1);
        if (table) {
            // The row is the smallest instance among columns still inside. Example: after row "2",
            // replies at "3" and "5" make "3" the row, and the column at "5" is held back.
            if (c.inside && (!haveRow || CompareOids(c.instance, rowInstance) < 0)) {
                rowInstance = c.instance;
                haveRow = true;
            }
        } else if (!haveRow && c.reply.size() > c.text.size()) {
            rowInstance = c.instance;
            haveRow = true;
        }
    }

    std::size_t left = 0;
    for (std::size_t k = 0; k < readable.size(); ++k) {
        Column& c = columns[k];
        QvSNMPVar* var = VarList.GetVar(readable[k]);
        if (!c.inside) {
            ++left;
            var->value = NotDoneText;
            // IndexSuffix still encodes the previous row here, since NextInstance has not yet set
            // the keys from this reply.
            var->currentOid = c.text + "." + IndexSuffix();
        } else if (table && CompareOids(c.instance, rowInstance) > 0) {
            var->value = NotDoneText;
            // A held-back column keeps its position; on a first read, it starts again from the
            // column text.
            if (var->currentOid.empty())
                var->currentOid = c.text;
        } else {
            const Vb& vb = pdu.get_vb(static_cast<int>(k));
            StoreReply(readable[k], vb);
            // Positions grows on first use to one entry per variable, indexed like VarList.
            if (Positions.size() < static_cast<std::size_t>(VarList.GetCount()))
                Positions.resize(static_cast<std::size_t>(VarList.GetCount()));
            ColumnPosition& at = Positions[static_cast<std::size_t>(readable[k])];
            at.text = c.reply;
            at.ids = vb.get_oid().ids();
            var->currentOid = std::move(c.reply);
        }
    }
    // Also reached when nothing is readable, since zero left equals zero readable.
    if (left == readable.size())
        return ReplyEnd::NoRow;
    // The keys are set from the row instance before derived values are computed, so read
    // expressions see this row's keys.
    if (table)
        NextInstance(rowInstance);
    // Every variable's read expression is evaluated, not only the readable ones.
    for (int i = 0; i < VarList.GetCount(); ++i)
        ComputeDerived(i, true);
    return ReplyEnd::Row;
}

bool QvSNMPRequest::SendGet(Pdu& pdu, const SnmpTarget& target, int& status, AsyncCallbackRecord* record)
{
    bool next = false;
    switch (VarList.itemType) {
    case SVT_SV:
        break;
    case MVT_SV:
        next = UseGetNext;
        break;
    case MVT_FMV:
    case MVT_UMV:
        next = true;
        break;
    default:
        Report(QVERR_BAD_ITEM_TYPE);
        return false;
    }
    // Without a session the status is ResourceUnavailable, which MapSnmpStatus turns into an error
    // code.
    if (!GlobalSession)
        status = SnmpStatus::ResourceUnavailable;
    else if (record)
        status = next ? GlobalSession->get_next(pdu, target, SnmpCallbackTrampoline, record)
                      : GlobalSession->get(pdu, target, SnmpCallbackTrampoline, record);
    else
        status = next ? GlobalSession->get_next(pdu, target) : GlobalSession->get(pdu, target);
    return true;
}

bool QvSNMPRequest::GetSync(bool& ok, bool Restart)
{
    ok = true;
    if (!Active) {
        ok = false;
        return false;
    }
    UTarget userTarget;
    CTarget communityTarget;
    const SnmpTarget& target = BuildTargets(userTarget, communityTarget);
    Pdu pdu;
    BuildPdu(Restart ? QvSNMPPduKind::FirstGet : QvSNMPPduKind::NextGet, pdu);
    int status = 0;
    if (!SendGet(pdu, target, status, nullptr)) {
        ok = false;
        return false;
    }
    // The library's own wait may have closed sockets that the pump watches.
    EventPump.WatchSockets();
    int code = 0;
    std::string message;
    MapSnmpStatus(status, code, message);
    if (code != 0) {
        ok = false;
        // A table's noSuchName is left to ProcessReply, which reports it itself unless the reply
        // is the quiet end of the view.
        if (!(code == QVERR_NO_SUCH_NAME && IsTableList()))
            Report(code);
    }
    const ReplyEnd end = ProcessReply(pdu, code, true);
    if (end == ReplyEnd::ShortPdu) {
        ok = false;
        // An error reply may carry no bindings: its own status is the report.
        if (code == 0)
            Report(InvalidPduCode);
        else if (code == QVERR_NO_SUCH_NAME && IsTableList())
            Report(code);
        return false;
    }
    // An error status ends a walk with its report, whatever its bindings
    // say: a walk that went on would resend the same get-next for ever.
    if (code != 0)
        return false;
    // True only for a table row, so a blocking walk stops on NoRow, QuietEnd and single-row lists.
    return end == ReplyEnd::Row && IsTableList();
}

void QvSNMPRequest::GetAsync(bool& ok, QvSNMPCompletion completion, void* completionData, bool Restart)
{
    ok = true;
    if (!Active) {
        ok = false;
        return;
    }
    UTarget userTarget;
    CTarget communityTarget;
    const SnmpTarget& target = BuildTargets(userTarget, communityTarget);
    Pdu pdu;
    BuildPdu(Restart ? QvSNMPPduKind::FirstGet : QvSNMPPduKind::NextGet, pdu);
    // A get's record carries readBack 1, which makes it count in PendingReads.
    auto record = NewRecord(1, completion, completionData);
    int status = 0;
    if (!SendGet(pdu, target, status, record.get())) {
        ok = false;
        return;
    }
    ok = Dispatched(status, std::move(record));
}

std::unique_ptr<AsyncCallbackRecord> QvSNMPRequest::NewRecord(std::uint8_t readBack, QvSNMPCompletion completion,
                                                              void* completionData)
{
    // A read's record takes ReadToken, which DropReads replaces; a set's record takes AliveToken.
    return std::unique_ptr<AsyncCallbackRecord>(new AsyncCallbackRecord{
        &QvSNMPRequest::OnAsyncReply, this, readBack, completion, completionData, readBack ? ReadToken : AliveToken});
}

// A stopped walk's reply would otherwise be taken for a row of the next
// read, and keep its owner busy until it came.
void QvSNMPRequest::AbandonReads()
{
    if (PendingReads == 0)
        return;
    // Runs when Active is cleared through its assignment, and tells the owner only when a read was
    // actually outstanding.
    DropReads();
    if (Stopped)
        Stopped();
}

void QvSNMPRequest::DropReads()
{
    if (PendingReads == 0)
        return;
    ReadToken = std::make_shared<int>(0);
    // The abandoned reads leave PendingReplies, so the destructor does not wait for them.
    PendingReplies -= PendingReads;
    PendingReads = 0;
}

// The library took the request (it frees the record through the trampoline),
// or the failure is reported and the record freed here.
bool QvSNMPRequest::Dispatched(int status, std::unique_ptr<AsyncCallbackRecord> record)
{
    int code = 0;
    std::string message;
    MapSnmpStatus(status, code, message);
    if (code != 0) {
        Report(code);
        return false;
    }
    // flag is the record's readBack, so only gets are counted as reads.
    if (record->flag)
        ++PendingReads;
    // On success the library owns the record; on failure the unique_ptr frees it on return.
    record.release();
    ++PendingReplies;
    EventPump.WatchSockets();
    return true;
}

void QvSNMPRequest::OnAsyncReply(int reason, Pdu& pdu, SnmpTarget& target, std::uint8_t readBack,
                                 QvSNMPCompletion completion, void* completionData)
{
    // Guarded against zero, since DropReads may already have cleared the count.
    if (readBack && PendingReads > 0)
        --PendingReads;
    // The session is gone: no completion runs and no report is made.
    if (reason == SnmpStatus::SessionDestroyed) {
        --PendingReplies;
        return;
    }
    // A reply arriving while a row is in use would overwrite that row; it is noted instead, so the
    // binder can ask for it again.
    if (readBack && RowInUse) {
        --PendingReplies;
        ReplyDroppedInRow = true;
        return;
    }
    QvSNMPError report;
    // A time-out has no error status of its own, so the reason is mapped; otherwise the PDU's
    // status is.
    MapSnmpStatus(reason == SnmpStatus::Timeout ? reason : pdu.get_error_status(), report.code, report.message);
    report.errorIndex = pdu.get_error_index();
    const std::string address = target.get_address().get_printable();
    // The printable address is "host/port"; without a slash the whole text is the host and the
    // port stays unset.
    const std::size_t slash = address.find('/');
    report.agentHost = address.substr(0, slash);
    if (slash != std::string::npos)
        report.agentPort = static_cast<std::uint16_t>(std::atoi(address.c_str() + slash + 1));

    report.finished = true;
    // Only a get's reply carries values; an SNMPv1 agent refuses a set with
    // noSuchName, which must stay the set's error and not end a walk.
    if (readBack && (report.code == 0 || (report.code == QVERR_NO_SUCH_NAME && IsTableList()))) {
        try {
            switch (ProcessReply(pdu, report.code, false)) {
            case ReplyEnd::Row:
                // A table's row leaves finished false so the walk goes on; NoRow and
                // NoSuchNameStop keep finished true with the code unchanged.
                report.finished = IsSingleRow(VarList.itemType);
                break;
            case ReplyEnd::QuietEnd:
                // The echoed request of an SNMPv1 agent ends the walk as a success.
                report.code = QVERR_OK;
                report.message = MessageOfCode(QVERR_OK);
                break;
            case ReplyEnd::ShortPdu:
                report.code = InvalidPduCode;
                report.message = MessageOfCode(InvalidPduCode);
                break;
            default:
                break;
            }
        } catch (const Exception& e) {
            // Errors raised while storing values, such as a bad syntax or a short instance, become
            // the reply's report.
            report.code = e.HelpContext;
            report.message = e.Message;
            report.finished = true;
        }
    }
    // Counted down first: a completion may start the next row, or delete
    // the request's owner (whose destructor then need not wait for this one).
    --PendingReplies;
    if (completion && !CompletionsDropped)
        completion(completionData, &report, &VarList);
}

// ---- sets ----

// A set's PDU and the targets it goes to.
struct QvSNMPRequest::SetMessage {
    UTarget userTarget;
    CTarget communityTarget;
    // Points at one of the two targets in this same message, so it is valid only as long as the
    // message is.
    SnmpTarget* target = nullptr;
    Pdu pdu;
};

bool QvSNMPRequest::PrepareSet(bool& ok, SetMessage& message, const std::string& SkipList,
                               QvSNMPValueSupplier* ValueSupplier)
{
    ok = Active;
    if (!Active)
        return false;
    // Skip flags, supplied values and write expressions hold for this set only.
    const QvSNMPVarList saved(VarList);
    struct Restore {
        QvSNMPVarList& list;
        const QvSNMPVarList& saved;
        // Runs on every exit, exceptions included, after the PDU has been built from the changed
        // list.
        ~Restore() { list = saved; }
    } restore{VarList, saved};

    if (!SkipList.empty()) {
        QvNumList<int> positions;
        positions.delimiter = ',';
        // Example: "2,0" marks variable 1 invalid, gives variable 2 the supplier's ValueText(0)
        // and variable 0 its ValueText(1); the value comes from the entry's place in the list.
        positions.Parse(SkipList);
        for (int i = 0; i < VarList.GetCount(); ++i) {
            QvSNMPVar* var = VarList.GetVar(i);
            const auto found = std::find(positions.values.begin(), positions.values.end(), i);
            const int p = found == positions.values.end() ? -1 : static_cast<int>(found - positions.values.begin());
            if (p < 0) {
                var->access |= ACC_INVALID;
            } else {
                var->access &= ~ACC_INVALID;
                if (ValueSupplier)
                    var->value = ValueSupplier->ValueText(p);
            }
        }
    }
    for (int i = 0; i < VarList.GetCount(); ++i)
        ComputeDerived(i, false);
    message.target = &BuildTargets(message.userTarget, message.communityTarget);
    BuildPdu(QvSNMPPduKind::Set, message.pdu);
    if (message.pdu.get_vb_count() == 0) {
        // Nothing would change on the agent: a success would be a lie.
        ok = false;
        // Recorded without Report, so ErrorHandler is not called for an empty set.
        LastReport = QvSNMPError();
        LastReport.code = QVERR_CLASS_FAILED;
        LastReport.message = NothingToWrite;
        LastReport.serial = static_cast<std::int64_t>(++ReportCounter);
        return false;
    }
    return true;
}

const char* const QvSNMPRequest::NothingToWrite = "Nothing to write.";

void QvSNMPRequest::SetSync(bool& ok, QvSNMPError& report, const std::string& SkipList,
                            QvSNMPValueSupplier* ValueSupplier)
{
    SetMessage message;
    if (!PrepareSet(ok, message, SkipList, ValueSupplier)) {
        // While inactive, PrepareSet leaves LastReport as it was, so the caller's report stays
        // untouched.
        if (Active)
            report = LastReport;
        return;
    }
    SendSetSync(ok, report, message);
}

void QvSNMPRequest::SendSetSync(bool& ok, QvSNMPError& report, SetMessage& message)
{
    // Checked again because a message built by EncodeSet may be sent after Active was cleared.
    ok = Active;
    if (!Active)
        return;
    const int status =
        GlobalSession ? GlobalSession->set(message.pdu, *message.target) : SnmpStatus::ResourceUnavailable;
    EventPump.WatchSockets();
    int code = 0;
    std::string text;
    MapSnmpStatus(status, code, text);
    // Only a failure fills report; a success leaves it as the caller passed it.
    if (code != 0) {
        ok = false;
        report.code = code;
        report.message = text;
        report.serial = static_cast<std::int64_t>(++ReportCounter);
    }
}

void QvSNMPRequest::SetAsync(bool& ok, QvSNMPCompletion completion, void* completionData,
                             const std::string& SkipList, QvSNMPValueSupplier* ValueSupplier)
{
    const std::shared_ptr<SetMessage> message = EncodeSet(ok, SkipList, ValueSupplier);
    if (message)
        SendSet(ok, *message, completion, completionData);
}

std::shared_ptr<QvSNMPRequest::SetMessage> QvSNMPRequest::EncodeSet(bool& ok, const std::string& SkipList,
                                                                    QvSNMPValueSupplier* ValueSupplier)
{
    // Shared so that a set built now can wait in a queue and be sent later.
    auto message = std::make_shared<SetMessage>();
    if (!PrepareSet(ok, *message, SkipList, ValueSupplier))
        return nullptr;
    return message;
}

void QvSNMPRequest::SendSet(bool& ok, SetMessage& message, QvSNMPCompletion completion, void* completionData)
{
    ok = Active;
    if (!Active)
        return;
    // A set's record has readBack 0: OnAsyncReply stores no values from it and it is not counted
    // in PendingReads.
    auto record = NewRecord(0, completion, completionData);
    const int status = GlobalSession ? GlobalSession->set(message.pdu, *message.target, SnmpCallbackTrampoline, record.get())
                                     : SnmpStatus::ResourceUnavailable;
    ok = Dispatched(status, std::move(record));
}
