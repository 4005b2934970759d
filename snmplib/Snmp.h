#pragma once
#include "snmplib/SnmpStatus.h"

#include <cstdint>
#include <memory>
#include <vector>

class Pdu;
class SnmpTarget;
class Snmp;

// Completion of an asynchronous request. reason: SnmpStatus::Timeout once the
// retries are spent, SnmpStatus::SessionDestroyed when the session went away,
// else SnmpStatus::AsyncResponse with the outcome as the PDU's error status
// (the agent's 1..18, or a library/SNMPv3 status). pdu and target live only
// for the call.
using SnmpCallback = void (*)(int reason, Snmp* session, Pdu& pdu, SnmpTarget& target, void* data);

// The SNMP session: sends gets, get-nexts and sets to any target, blocking or
// with a callback. Callbacks run only from SNMPProcessPendingEvents or from
// inside another blocking call's wait, never from inside a send.
class Snmp {
public:
    // status: 0, or the failure's status. localPort 0 lets the system choose.
    explicit Snmp(int& status, uint16_t localPort = 0);
    ~Snmp();
    Snmp(const Snmp&) = delete;
    Snmp& operator=(const Snmp&) = delete;

    // Blocking: 0, the agent's error status, or the failure's status. The reply
    // stays in pdu; without a reply pdu keeps its own bindings.
    int get(Pdu& pdu, const SnmpTarget& target);
    int get_next(Pdu& pdu, const SnmpTarget& target);
    int set(Pdu& pdu, const SnmpTarget& target);

    // With a callback: the status of the send. On 0 the callback comes exactly once.
    int get(Pdu& pdu, const SnmpTarget& target, SnmpCallback callback, void* data);
    int get_next(Pdu& pdu, const SnmpTarget& target, SnmpCallback callback, void* data);
    int set(Pdu& pdu, const SnmpTarget& target, SnmpCallback callback, void* data);

    // Requests taken and not yet completed.
    int pending_count() const;
    // Anything the session still waits for: requests and engine discovery.
    // While it has none, no time-out or retry can fall due.
    bool outstanding() const;

    // The descriptors of the sockets the session has open now (one per
    // target configuration in use), for an event loop to watch. Sockets
    // come and go as requests go to new targets and idle ones are closed.
    std::vector<int> socket_descriptors() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Never blocks: reads every datagram that has arrived, handles due time-outs
// and retries of every session, and runs the completed callbacks.
void SNMPProcessPendingEvents();

// While set, a blocking get, get-next or set calls it before it sends and
// then about every 20 ms while it waits, so that the caller's own events can
// run. When it returns true the request ends at once as a time-out (unsent
// when it has not been sent yet). Null for none; returns the previous one.
using BlockingWaitHook = bool (*)();
BlockingWaitHook SetBlockingWaitHook(BlockingWaitHook hook);

// Never blocks: for an event loop that saw descriptor `fd` (one of
// socket_descriptors()) become readable. Reads one datagram from it, handles
// due time-outs and retries, and runs the completed callbacks; a further
// datagram keeps the descriptor readable. Nothing is read from a descriptor
// that is not the library's.
void SNMPProcessSocketEvents(int fd);
