// Requests as tickets: sending, net-snmp's events, completions.
#include "snmplib/SnmpImpl.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

using namespace snmplib_detail;

namespace {
using Clock = std::chrono::steady_clock;
// Grace beyond a blocking call's own budget, for the engine discovery before it.
constexpr std::chrono::milliseconds BlockingGrace{300};
// Longest single wait of a blocking call, so that every session is pumped often.
constexpr long MaxWaitMicroseconds = 20000;

// One hook for the whole process, consulted by every Snmp's blocking calls.
BlockingWaitHook waitHook = nullptr;

bool WaitHookGivesUp()
{
    return waitHook && waitHook();
}
}  // namespace

// The previous hook is returned so that a caller can put it back.
BlockingWaitHook SetBlockingWaitHook(BlockingWaitHook hook)
{
    const BlockingWaitHook previous = waitHook;
    waitHook = hook;
    return previous;
}

// The ticket is found by its ticket id. An event is dropped for an unknown ticket, one already
// done, or one with no reqid. This covers a late reply after giveUp and the time-outs that
// snmp_sess_close raises for tickets already finished.
void Snmp::Impl::onEvent(int op, netsnmp_session* session, uint64_t ticketId, netsnmp_pdu* pdu)
{
    const auto found = tickets.find(ticketId);
    if (found == tickets.end() || found->second->done || !found->second->reqid)
        return;  // completed already: drop
    Ticket& t = *found->second;
    switch (op) {
    case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
        // Any message that carries an engine ID ends the probe with Success. A probe answered
        // without one ends with GeneralError.
        if (pdu->securityEngineIDLen && t.isProbe)
            t.engineId.assign(pdu->securityEngineID, pdu->securityEngineID + pdu->securityEngineIDLen);
        if (t.isProbe)
            finish(t, t.engineId.empty() ? SnmpStatus::GeneralError : SnmpStatus::Success);
        else if (pdu->command == SNMP_MSG_REPORT)
            finish(t, statusOfReport(pdu));
        else {
            // Setting replied keeps deliver from writing the status into the PDU. The agent's
            // errstat becomes the status: 0 for success, otherwise 1..18.
            copyReply(pdu, t.pdu);
            t.replied = true;
            finish(t, static_cast<int>(pdu->errstat));
        }
        break;
    case NETSNMP_CALLBACK_OP_TIMED_OUT:
        // While closeAll runs, a time-out means SessionDestroyed. Otherwise a security status
        // recorded earlier wins over a plain Timeout.
        finish(t, closing ? SnmpStatus::SessionDestroyed
                          : t.securityStatus ? t.securityStatus : SnmpStatus::Timeout);
        break;
    case NETSNMP_CALLBACK_OP_SEC_ERROR:
        // A report or a security failure follows or the request times out:
        // remember the cause for either end.
        t.securityStatus = pdu && pdu->command == SNMP_MSG_REPORT ? statusOfReport(pdu)
                                                                   : statusOfNetSnmpError(session->s_snmp_errno);
        break;
    case NETSNMP_CALLBACK_OP_SEND_FAILED:
        finish(t, SnmpStatus::TransportError);
        break;
    default:
        break;  // retransmissions and connection events are not completions
    }
}

// Calling it again does nothing. It frees the session's in-flight slot so that closeIdleRetired
// can close a retired session, and it queues the id for deliver. The ticket itself stays in the
// map.
void Snmp::Impl::finish(Ticket& t, int status)
{
    if (t.done)
        return;
    t.reqid = 0;
    if (t.session) {
        --t.session->inFlight;
        t.session = nullptr;
    }
    t.done = true;
    t.status = status;
    completed.push_back(t.id);
}

// Ids start at 1 and only grow. The target is cloned, so the caller's target need not outlive the
// request. The returned reference stays valid until the ticket is erased, because the Ticket is
// owned through a unique_ptr.
Snmp::Impl::Ticket& Snmp::Impl::newTicket(int command, const Pdu& pdu, const SnmpTarget& target)
{
    auto t = std::make_unique<Ticket>();
    t->id = ++lastId;
    t->command = command;
    t->pdu = pdu;
    t->target.reset(target.clone());
    Ticket& ref = *t;
    tickets[ref.id] = std::move(t);
    return ref;
}

// The id is also taken out of the completed queue, so deliver never sees it.
void Snmp::Impl::dropTicket(uint64_t id)
{
    tickets.erase(id);
    completed.erase(std::remove(completed.begin(), completed.end(), id), completed.end());
}

// Checks the request and starts it: 0 when it is under way.
int Snmp::Impl::start(Ticket& t)
{
    // A port of 0 counts as an invalid address. Versions 0 and 1 require a CTarget, and version 3
    // requires a UTarget.
    const SnmpTarget& target = *t.target;
    if (!target.valid() || target.get_address().get_port() == 0)
        return SnmpStatus::InvalidAddress;
    const int version = target.get_version();
    if (version != 0 && version != 1 && version != AddressedVersion3)
        return SnmpStatus::InvalidOperation;
    if (version == AddressedVersion3 && !userTarget(target))
        return SnmpStatus::InvalidTarget;
    if (version != AddressedVersion3 && !dynamic_cast<const CTarget*>(&target))
        return SnmpStatus::InvalidTarget;
    // The bindings are checked before anything waits; the PDU built for the
    // check is the one sent.
    int status = SnmpStatus::Success;
    netsnmp_pdu* out = toNetSnmpPdu(t.pdu, t.command, version == AddressedVersion3, status);
    if (!out)
        return status;
    // With no engine ID for the peer, the checked PDU is freed. discoveryEnded later rebuilds it
    // through send(Ticket&).
    if (version == AddressedVersion3 && !engineIds.count(peerOf(target))) {
        snmp_free_pdu(out);
        return waitForDiscovery(t);
    }
    return send(t, out);
}

int Snmp::Impl::send(Ticket& t)
{
    int status = SnmpStatus::Success;
    netsnmp_pdu* out = toNetSnmpPdu(t.pdu, t.command, t.target->get_version() == AddressedVersion3, status);
    return out ? send(t, out) : status;
}

// This overload takes ownership of out, so it frees out when no session can be had.
int Snmp::Impl::send(Ticket& t, netsnmp_pdu* out)
{
    int status = SnmpStatus::Success;
    NetSession* session = sessionFor(*t.target, t.pdu.get_security_level(), t.command, status);
    if (!session) {
        snmp_free_pdu(out);
        return status;
    }
    return sendOn(t, session, out);
}

// reqid and inFlight are set before the send. If net-snmp's callback finishes the ticket during a
// failed send, finish has already cleared reqid and decremented inFlight, which is why the
// rollback below checks reqid first. The rollback also clears done and the queued id, so the
// caller sees only the returned status.
int Snmp::Impl::sendOn(Ticket& t, NetSession* session, netsnmp_pdu* out)
{
    t.reqid = out->reqid;
    t.session = session;
    ++session->inFlight;
    // The ticket's id, not the request id, finds the ticket again: an agent
    // that cannot decrypt a request (a wrong authentication key at
    // authPriv) reports with request id 0, matched by net-snmp on the
    // message id alone.
    void* magic = reinterpret_cast<void*>(static_cast<uintptr_t>(t.id));
    if (snmp_sess_async_send(session->handle, out, onNetSnmpEvent, magic) == 0) {
        const int status = statusOfNetSnmpError(snmp_sess_session(session->handle)->s_snmp_errno);
        snmp_free_pdu(out);
        if (t.reqid) {
            t.reqid = 0;
            --session->inFlight;
        }
        t.session = nullptr;
        t.done = false;
        completed.erase(std::remove(completed.begin(), completed.end(), t.id), completed.end());
        return status == SnmpStatus::Success ? SnmpStatus::GeneralError : status;
    }
    return SnmpStatus::Success;
}

// Runs the completed callbacks. False when a callback destroyed the session.
bool Snmp::Impl::deliver()
{
    // Ids are popped from the front, so completions queued by a callback are delivered in this
    // same call.
    while (!completed.empty()) {
        const uint64_t id = completed.front();
        completed.pop_front();
        const auto found = tickets.find(id);
        if (found == tickets.end())
            continue;
        // A finished probe releases its waiting requests. Their sends may finish them at once,
        // which appends to the queue.
        if (found->second->isProbe) {
            std::unique_ptr<Ticket> probe = std::move(found->second);
            tickets.erase(found);
            discoveryEnded(*probe);
            continue;
        }
        // A blocking ticket stays in the map; runBlocking's loop sees that it is done.
        if (found->second->blocking)
            continue;  // its waiter collects it
        std::unique_ptr<Ticket> t = std::move(found->second);
        tickets.erase(found);
        // Without a reply, the status is written into the PDU as its error status; a time-out, for
        // example, shows -5.
        if (!t->replied)
            t->pdu.set_error_status(t->status);
        // Dropping the engine ID and retiring that peer's sessions makes the next send run
        // discovery again.
        if (t->status == SnmpStatus::UsmUnknownEngineId)
            forgetEngine(peerOf(*t->target));
        const int reason = t->status == SnmpStatus::Timeout || t->status == SnmpStatus::SessionDestroyed
                               ? t->status
                               : SnmpStatus::AsyncResponse;
        // This copy of alive outlives the Impl if a callback destroys its Snmp. After that, no
        // member may be touched.
        const std::shared_ptr<bool> stillAlive = alive;
        if (t->callback)
            t->callback(reason, owner, t->pdu, *t->target, t->data);
        if (!*stillAlive)
            return false;
    }
    // Sessions that were retired and are now idle close only after every queued completion has
    // run.
    closeIdleRetired();
    return true;
}

// The hook is asked first, so a give-up happens before any ticket exists or anything is sent. The
// budget treats the timeout as hundredths of a second: a timeout of 100 with 2 retries gives
// 100*10*3 = 3000 ms, plus 300 ms of grace.
int Snmp::Impl::runBlocking(int command, Pdu& pdu, const SnmpTarget& target)
{
    if (WaitHookGivesUp())
        return SnmpStatus::Timeout;
    Ticket& t = newTicket(command, pdu, target);
    t.blocking = true;
    const uint64_t id = t.id;
    const int started = start(t);
    if (started != SnmpStatus::Success) {
        dropTicket(id);
        return started;
    }
    const auto budget = std::chrono::milliseconds(static_cast<long>(target.get_timeout()) * 10L *
                                                  (target.get_retry() + 1));
    const auto deadline = Clock::now() + budget + BlockingGrace;
    while (!tickets.at(id)->done) {
        pumpAll(MaxWaitMicroseconds);
        if (!tickets.at(id)->done && (Clock::now() > deadline || WaitHookGivesUp()))
            giveUp(*tickets.at(id));
    }
    // The ticket is moved out before it is dropped. Since deliver skips blocking tickets, the
    // unknown-engine case is handled here. Without a reply, pdu keeps its own bindings.
    std::unique_ptr<Ticket> done = std::move(tickets.at(id));
    dropTicket(id);
    if (done->status == SnmpStatus::UsmUnknownEngineId)
        forgetEngine(peerOf(target));
    if (done->replied)
        pdu = done->pdu;
    return done->status;
}

// Removing the ticket from every waiting list keeps discoveryEnded from sending it later, while
// the probe goes on for the others. Any reply that arrives later is dropped by onEvent, because
// the ticket is done.
void Snmp::Impl::giveUp(Ticket& t)
{
    for (auto& d : discoveries) {
        auto& w = d.second.waiting;
        w.erase(std::remove(w.begin(), w.end(), t.id), w.end());
    }
    finish(t, SnmpStatus::Timeout);
}

// closing is set first, so the time-outs that snmp_sess_close raises end as SessionDestroyed. Open
// requests that get no event, such as those waiting for discovery, are finished in the loop below.
void Snmp::Impl::closeAll()
{
    closing = true;
    for (auto& s : sessions)
        snmp_sess_close(s->handle);  // pending requests call back TIMED_OUT
    sessions.clear();
    for (auto& [id, t] : tickets)
        if (!t->done && !t->isProbe)
            finish(*t, SnmpStatus::SessionDestroyed);
    discoveries.clear();
}
