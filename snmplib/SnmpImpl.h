#pragma once
// Private to the library: the state behind Snmp. net-snmp keeps version,
// community and USM credentials per net-snmp session, so one Snmp holds a
// small pool of them, one per distinct target configuration. Every request is
// a ticket; net-snmp's callback only records the outcome, and completions are
// delivered after net-snmp has returned (from the pump or a blocking wait).
#include "snmplib/NetSnmpInternal.h"
#include "snmplib/Pdu.h"
#include "snmplib/Snmp.h"
#include "snmplib/Target.h"

#include <sys/select.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace snmplib_detail {
constexpr int AddressedVersion3 = 3;

// "host:port" of a target's agent.
std::string peerOf(const SnmpTarget& target);
// The user target of an SNMPv3 request, else null.
const UTarget* userTarget(const SnmpTarget& target);
// net-snmp's callback of every request: hands the event to the Snmp that owns
// the net-snmp session (its callback_magic); `magic` is the ticket's id.
int onNetSnmpEvent(int op, netsnmp_session* session, int reqid, netsnmp_pdu* pdu, void* magic);
}  // namespace snmplib_detail

struct Snmp::Impl {
    // One net-snmp session: a socket and one target configuration.
    struct NetSession {
        void* handle = nullptr;
        std::string key;
        std::string peer;
        std::string user;
        unsigned generation = 0;
        bool retired = false;  // takes no new requests; closed once idle
        int inFlight = 0;
    };

    // One request, from its send to the delivery of its completion.
    struct Ticket {
        uint64_t id = 0;
        int command = 0;
        Pdu pdu;
        std::unique_ptr<SnmpTarget> target;
        SnmpCallback callback = nullptr;
        void* data = nullptr;
        bool blocking = false;
        bool replied = false;
        bool done = false;
        int status = 0;
        int securityStatus = 0;  // from a security error seen before the end
        NetSession* session = nullptr;
        long reqid = 0;  // net-snmp's request id while in flight, else 0
        // Engine discovery of a peer.
        bool isProbe = false;
        std::string peer;
        std::vector<u_char> engineId;
    };

    // Requests waiting for the engine ID of their agent.
    struct Discovery {
        uint64_t probe = 0;
        std::vector<uint64_t> waiting;
    };

    Snmp* owner = nullptr;
    std::vector<std::unique_ptr<NetSession>> sessions;
    std::map<uint64_t, std::unique_ptr<Ticket>> tickets;
    std::map<std::string, Discovery> discoveries;
    std::map<std::string, std::vector<u_char>> engineIds;
    std::deque<uint64_t> completed;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    bool closing = false;
    uint64_t lastId = 0;

    // Requests and completions (SnmpTickets.cpp).
    // net-snmp's event for a request: records the outcome, delivers nothing.
    void onEvent(int op, netsnmp_session* session, uint64_t ticketId, netsnmp_pdu* pdu);
    void finish(Ticket& t, int status);
    Ticket& newTicket(int command, const Pdu& pdu, const SnmpTarget& target);
    void dropTicket(uint64_t id);
    // Checks the request and starts it: 0 when it is under way.
    int start(Ticket& t);
    int send(Ticket& t);
    // Sends `out` (built from t's PDU), which it takes.
    int send(Ticket& t, netsnmp_pdu* out);
    int sendOn(Ticket& t, NetSession* session, netsnmp_pdu* out);
    // Runs the completed callbacks. False when a callback destroyed the session.
    bool deliver();
    int runBlocking(int command, Pdu& pdu, const SnmpTarget& target);
    void giveUp(Ticket& t);
    void closeAll();

    // SNMPv3 engine discovery (SnmpDiscovery.cpp).
    // net-snmp discovers an agent's engine ID synchronously inside a send;
    // here it is an ordinary asynchronous request that the others wait for.
    int waitForDiscovery(Ticket& t);
    void discoveryEnded(Ticket& probe);
    // An agent that no longer knows the engine ID we hold (it was restarted):
    // discover it again on the next send.
    void forgetEngine(const std::string& peer);

    // The pool of net-snmp sessions (SnmpSessionPool.cpp).
    NetSession* sessionFor(const SnmpTarget& target, int securityLevel, int command, int& status);
    NetSession* openSession(const SnmpTarget& target, const std::string& key, std::string community,
                            int securityLevel, const snmplib_detail::UsmUserKeys* keys, bool probe, int& status);
    void addFds(int& nfds, fd_set& fds, timeval& tv, int& block);
    void readAndTimeout(fd_set& fds);
    // Reads the session's next datagram when `fds` says one is there.
    void readSession(NetSession& s, fd_set& fds);
    void closeIdleRetired();

    // Every live session: reads, time-outs and completions; waits at most the
    // given time for a datagram. Returns the number of sockets that had one.
    static int pumpAll(long waitMicroseconds);
    // Every live session: reads the sockets in `readable`, handles time-outs,
    // runs completions.
    static void serviceAll(fd_set& readable);
    bool ownsSocket(int fd) const;
};
