// The session: public operations, the registry of live sessions and the pump.
#include "snmplib/Snmp.h"

#include "snmplib/SnmpImpl.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

using namespace snmplib_detail;

namespace {
// Registry of the Impl of every Snmp that has been constructed and not yet destroyed, in
// construction order. The pump walks it, so one call serves every session.
std::vector<Snmp::Impl*>& liveSessions()
{
    static std::vector<Snmp::Impl*> sessions;
    return sessions;
}

// Linear search. It lets a pass skip an Impl whose Snmp was destroyed by a callback earlier in the
// same pass.
bool isLive(const Snmp::Impl* impl)
{
    const auto& live = liveSessions();
    return std::find(live.begin(), live.end(), impl) != live.end();
}
}  // namespace

namespace snmplib_detail {
// The Impl comes from the callback_magic that openSession stored, and the ticket id comes back
// from the pointer-sized integer that sendOn packed into magic. An event on a session without
// magic is ignored. The return value is 1 in every case.
int onNetSnmpEvent(int op, netsnmp_session* session, int, netsnmp_pdu* pdu, void* magic)
{
    if (session && session->callback_magic)
        static_cast<Snmp::Impl*>(session->callback_magic)
            ->onEvent(op, session, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(magic)), pdu);
    return 1;
}

std::string peerOf(const SnmpTarget& target)
{
    return target.get_address().host_text() + ":" + std::to_string(target.get_address().get_port());
}

// Null for SNMPv1 and SNMPv2c targets. It is also null for a version-3 target that is not a
// UTarget, which start rejects as InvalidTarget.
const UTarget* userTarget(const SnmpTarget& target)
{
    return target.get_version() == AddressedVersion3 ? dynamic_cast<const UTarget*>(&target) : nullptr;
}
}  // namespace snmplib_detail

// Each session adds its sockets and may shorten tv to its own next net-snmp time-out. Select
// therefore waits no longer than that time-out or waitMicroseconds (20000 gives {0, 20000}). When
// select fails, the set is cleared: nothing is read, but time-outs and completions still run.
int Snmp::Impl::pumpAll(long waitMicroseconds)
{
    fd_set fds;
    FD_ZERO(&fds);
    int nfds = 0;
    int block = 0;
    timeval tv{waitMicroseconds / 1000000, waitMicroseconds % 1000000};
    const std::vector<Impl*> live = liveSessions();
    for (Impl* impl : live)
        impl->addFds(nfds, fds, tv, block);
    const int ready = select(nfds, &fds, nullptr, nullptr, &tv);
    if (ready < 0)
        FD_ZERO(&fds);
    serviceAll(fds);
    return ready;
}

void Snmp::Impl::serviceAll(fd_set& readable)
{
    // Callbacks can construct or destroy Snmp objects and change the registry, so this pass
    // iterates a copy and checks each entry again with isLive.
    const std::vector<Impl*> live = liveSessions();
    // Every session is read and timed out before any callback runs. The deliveries come in a
    // second pass.
    for (Impl* impl : live)
        if (isLive(impl))
            impl->readAndTimeout(readable);
    for (Impl* impl : live)
        if (isLive(impl))
            impl->deliver();
}

// The session is registered before the checks below, so a failed Snmp stays in the registry until
// its destructor runs. The probe socket only tests that a UDP socket can be made; the real sockets
// open later, one per target configuration.
Snmp::Snmp(int& status, uint16_t localPort) : impl_(std::make_unique<Impl>())
{
    impl_->owner = this;
    ensureNetSnmp();
    liveSessions().push_back(impl_.get());
    if (localPort != 0) {
        // Every target configuration has a socket of its own: one fixed port cannot serve them.
        status = SnmpStatus::Unsupported;
        return;
    }
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    if (probe < 0) {
        status = SnmpStatus::TransportError;
        return;
    }
    close(probe);
    status = SnmpStatus::Success;
}

// closeAll finishes every open request as SessionDestroyed, and deliver then runs those callbacks
// while this Impl is still registered. Clearing alive tells a deliver further up the stack, whose
// callback destroyed this session, to stop. Only after that is the session unregistered.
Snmp::~Snmp()
{
    impl_->closeAll();
    impl_->deliver();
    *impl_->alive = false;
    auto& live = liveSessions();
    live.erase(std::remove(live.begin(), live.end(), impl_.get()), live.end());
}

// While it waits, each blocking form pumps every live session, so other requests' callbacks can
// run inside it.
int Snmp::get(Pdu& pdu, const SnmpTarget& target)
{
    return impl_->runBlocking(SNMP_MSG_GET, pdu, target);
}

int Snmp::get_next(Pdu& pdu, const SnmpTarget& target)
{
    return impl_->runBlocking(SNMP_MSG_GETNEXT, pdu, target);
}

int Snmp::set(Pdu& pdu, const SnmpTarget& target)
{
    return impl_->runBlocking(SNMP_MSG_SET, pdu, target);
}

namespace {
// A null callback is rejected before any ticket exists. If start fails, the ticket is dropped and
// no callback ever comes. Success can also mean the request is queued behind an engine discovery.
int sendWithCallback(Snmp::Impl& impl, int command, const Pdu& pdu, const SnmpTarget& target,
                     SnmpCallback callback, void* data)
{
    if (!callback)
        return SnmpStatus::InvalidCallback;
    Snmp::Impl::Ticket& t = impl.newTicket(command, pdu, target);
    t.callback = callback;
    t.data = data;
    const uint64_t id = t.id;
    const int status = impl.start(t);
    if (status != SnmpStatus::Success)
        impl.dropTicket(id);
    return status;
}
}  // namespace

int Snmp::get(Pdu& pdu, const SnmpTarget& target, SnmpCallback callback, void* data)
{
    return sendWithCallback(*impl_, SNMP_MSG_GET, pdu, target, callback, data);
}

int Snmp::get_next(Pdu& pdu, const SnmpTarget& target, SnmpCallback callback, void* data)
{
    return sendWithCallback(*impl_, SNMP_MSG_GETNEXT, pdu, target, callback, data);
}

int Snmp::set(Pdu& pdu, const SnmpTarget& target, SnmpCallback callback, void* data)
{
    return sendWithCallback(*impl_, SNMP_MSG_SET, pdu, target, callback, data);
}

// Counts discovery probes as well, which pending_count leaves out.
bool Snmp::outstanding() const
{
    return !impl_->tickets.empty();
}

// Counts blocking requests, and completed ones whose callbacks have not run yet, because tickets
// leave the map only in deliver or in the blocking wait.
int Snmp::pending_count() const
{
    int count = 0;
    for (const auto& [id, t] : impl_->tickets)
        if (!t->isProbe)
            ++count;
    return count;
}

// A session without a transport, or with a negative socket, adds nothing.
std::vector<int> Snmp::socket_descriptors() const
{
    std::vector<int> fds;
    fds.reserve(impl_->sessions.size());
    for (const auto& s : impl_->sessions)
        if (const netsnmp_transport* transport = snmp_sess_transport(s->handle); transport && transport->sock >= 0)
            fds.push_back(transport->sock);
    return fds;
}

bool Snmp::Impl::ownsSocket(int fd) const
{
    for (const auto& s : sessions)
        if (const netsnmp_transport* transport = snmp_sess_transport(s->handle); transport && transport->sock == fd)
            return true;
    return false;
}

// The bit is set only when fd is in range and some live session owns it. Otherwise the set stays
// empty, and time-outs and completions are still handled.
void SNMPProcessSocketEvents(int fd)
{
    fd_set fds;
    FD_ZERO(&fds);
    if (fd >= 0 && fd < FD_SETSIZE &&
        std::any_of(liveSessions().begin(), liveSessions().end(), [fd](const Snmp::Impl* impl) { return impl->ownsSocket(fd); }))
        FD_SET(fd, &fds);
    Snmp::Impl::serviceAll(fds);
}

// Each pass waits zero time. The loop stops when no socket is readable, or select fails and
// returns -1, or after 64 passes, which bounds the work under a steady stream of datagrams.
void SNMPProcessPendingEvents()
{
    // A read takes one datagram a session: go on while any socket has more.
    constexpr int MaxPasses = 64;
    for (int pass = 0; pass < MaxPasses && Snmp::Impl::pumpAll(0) > 0; ++pass) {
    }
}
