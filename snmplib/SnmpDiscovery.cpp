// SNMPv3 engine discovery as an ordinary asynchronous request.
#include "snmplib/SnmpImpl.h"

#include <cstring>

using namespace snmplib_detail;

// net-snmp discovers an agent's engine ID synchronously inside a send;
// here it is an ordinary asynchronous request that the others wait for.
int Snmp::Impl::waitForDiscovery(Ticket& t)
{
    const std::string peer = peerOf(*t.target);
    auto running = discoveries.find(peer);
    if (running != discoveries.end()) {
        running->second.waiting.push_back(t.id);
        return SnmpStatus::Success;
    }
    int status = SnmpStatus::Success;
    NetSession* session = openSession(*t.target, "probe|" + peer, "", SNMP_SEC_LEVEL_NOAUTH, nullptr, true, status);
    if (!session)
        return status;
    session->retired = true;  // closed once the probe is over
    netsnmp_pdu* out = snmp_pdu_create(SNMP_MSG_GET);
    if (!out)
        return SnmpStatus::ResourceUnavailable;
    out->version = SNMP_VERSION_3;
    out->securityModel = SNMP_SEC_MODEL_USM;
    out->securityLevel = SNMP_SEC_LEVEL_NOAUTH;
    out->securityName = strdup("");
    out->securityNameLen = 0;
    Ticket& probe = newTicket(SNMP_MSG_GET, Pdu(), *t.target);
    probe.isProbe = true;
    probe.peer = peer;
    status = sendOn(probe, session, out);
    if (status != SnmpStatus::Success) {
        dropTicket(probe.id);
        return status;
    }
    discoveries[peer] = Discovery{probe.id, {t.id}};
    return SnmpStatus::Success;
}

void Snmp::Impl::discoveryEnded(Ticket& probe)
{
    const auto found = discoveries.find(probe.peer);
    if (found == discoveries.end())
        return;
    const std::vector<uint64_t> waiting = found->second.waiting;
    discoveries.erase(found);
    if (probe.status == SnmpStatus::Success)
        engineIds[probe.peer] = probe.engineId;
    for (uint64_t id : waiting) {
        const auto t = tickets.find(id);
        if (t == tickets.end() || t->second->done)
            continue;
        const int status = probe.status == SnmpStatus::Success ? send(*t->second) : probe.status;
        if (status != SnmpStatus::Success)
            finish(*t->second, status);
    }
}

// An agent that no longer knows the engine ID we hold (it was restarted):
// discover it again on the next send.
void Snmp::Impl::forgetEngine(const std::string& peer)
{
    engineIds.erase(peer);
    for (auto& s : sessions)
        if (s->peer == peer)
            s->retired = true;
}
