// One net-snmp session per target configuration.
#include "snmplib/SnmpImpl.h"

#include <sys/socket.h>

#include <algorithm>
#include <cstring>

using namespace snmplib_detail;

namespace {
// Each configuration holds a socket: beyond this many, idle ones go.
constexpr size_t MaxOpenSessions = 32;

// The request id of the SNMPv1 or SNMPv2c message waiting on a socket,
// without taking it; 0 for anything else.
long requestIdOfDatagram(int socket)
{
    static u_char datagram[65536];
    const ssize_t got = recv(socket, datagram, sizeof datagram, MSG_PEEK | MSG_DONTWAIT);
    if (got <= 0)
        return 0;
    size_t left = static_cast<size_t>(got);
    u_char type = 0;
    u_char* at = asn_parse_sequence(datagram, &left, &type, ASN_SEQUENCE | ASN_CONSTRUCTOR, "message");
    long version = -1;
    if (at)
        at = asn_parse_int(at, &left, &type, &version, sizeof version);
    if (!at || (version != SNMP_VERSION_1 && version != SNMP_VERSION_2c))
        return 0;
    static u_char community[65536];
    size_t communityLength = sizeof community;
    at = asn_parse_string(at, &left, &type, community, &communityLength);
    if (at)
        at = asn_parse_header(at, &left, &type);
    long requestId = 0;
    if (at)
        at = asn_parse_int(at, &left, &type, &requestId, sizeof requestId);
    return at ? requestId : 0;
}
}  // namespace

Snmp::Impl::NetSession* Snmp::Impl::sessionFor(const SnmpTarget& target, int securityLevel, int command, int& status)
{
    const std::string peer = peerOf(target);
    std::string key = std::to_string(target.get_version()) + "|" + peer + "|" +
                      std::to_string(target.get_timeout()) + "|" + std::to_string(target.get_retry()) + "|";
    std::string user, community;
    const UsmUserKeys* keys = nullptr;
    if (const UTarget* u = userTarget(target)) {
        user = u->get_security_name().to_string();
        keys = findUsmUser(user);
        if (securityLevel > SNMP_SEC_LEVEL_NOAUTH && (!keys || keys->authKu.empty()))
            return status = SnmpStatus::UsmUnknownSecurityName, nullptr;
        if (securityLevel == SNMP_SEC_LEVEL_AUTHPRIV && keys->privKu.empty())
            return status = SnmpStatus::UsmUnsupportedSecurityLevel, nullptr;
        key += user + "|" + std::to_string(securityLevel) + "|" + std::to_string(keys ? keys->generation : 0);
    } else {
        const auto& c = static_cast<const CTarget&>(target);
        community = (command == SNMP_MSG_SET ? c.get_writecommunity() : c.get_readcommunity()).to_string();
        key += community;
    }
    for (auto& s : sessions)
        if (!s->retired && s->key == key)
            return s.get();
    // Each configuration holds a socket: let idle ones go when there are many.
    if (sessions.size() >= MaxOpenSessions)
        for (auto& s : sessions)
            if (s->inFlight == 0)
                s->retired = true;
    // Keys changed since: the user's older sessions finish what they carry and go.
    for (auto& s : sessions)
        if (!user.empty() && s->user == user && s->peer == peer && s->generation != (keys ? keys->generation : 0))
            s->retired = true;
    NetSession* session = openSession(target, key, community, securityLevel, keys, false, status);
    if (session) {
        session->user = user;
        session->generation = keys ? keys->generation : 0;
    }
    return session;
}

Snmp::Impl::NetSession* Snmp::Impl::openSession(const SnmpTarget& target, const std::string& key, std::string community,
                            int securityLevel, const UsmUserKeys* keys, bool probe, int& status)
{
    const std::string peerName = "udp:" + peerOf(target);
    netsnmp_session config;
    snmp_sess_init(&config);
    config.peername = const_cast<char*>(peerName.c_str());
    config.timeout = static_cast<long>(target.get_timeout()) * 10000L;
    config.retries = target.get_retry();
    config.callback_magic = this;  // the requests' callback finds its Snmp here
    std::string user;
    std::vector<u_char> engineId;
    if (const UTarget* u = userTarget(target)) {
        config.version = SNMP_VERSION_3;
        config.securityModel = SNMP_SEC_MODEL_USM;
        config.securityLevel = securityLevel;
        if (!probe) {
            user = u->get_security_name().to_string();
            config.securityName = const_cast<char*>(user.c_str());
            config.securityNameLen = user.size();
            engineId = engineIds[peerOf(target)];
            config.securityEngineID = engineId.data();
            config.securityEngineIDLen = engineId.size();
        }
        if (keys && securityLevel >= SNMP_SEC_LEVEL_AUTHNOPRIV) {
            config.securityAuthProto = keys->authProtocol == 2 ? usmHMACMD5AuthProtocol : usmHMACSHA1AuthProtocol;
            config.securityAuthProtoLen = USM_AUTH_PROTO_MD5_LEN;
            config.securityAuthKeyLen = std::min(keys->authKu.size(), sizeof config.securityAuthKey);
            std::memcpy(config.securityAuthKey, keys->authKu.data(), config.securityAuthKeyLen);
        }
        if (keys && securityLevel == SNMP_SEC_LEVEL_AUTHPRIV) {
            config.securityPrivProto = usmDESPrivProtocol;
            config.securityPrivProtoLen = USM_PRIV_PROTO_DES_LEN;
            config.securityPrivKeyLen = std::min(keys->privKu.size(), sizeof config.securityPrivKey);
            std::memcpy(config.securityPrivKey, keys->privKu.data(), config.securityPrivKeyLen);
        }
    } else {
        config.version = target.get_version() == 1 ? SNMP_VERSION_2c : SNMP_VERSION_1;
        config.community = reinterpret_cast<u_char*>(community.data());
        config.community_len = community.size();
    }
    void* handle = snmp_sess_open(&config);
    if (!handle) {
        status = statusOfNetSnmpError(config.s_snmp_errno ? config.s_snmp_errno : snmp_errno);
        if (status == SnmpStatus::Success)
            status = SnmpStatus::GeneralError;
        return nullptr;
    }
    // net-snmp clears the flag while opening; without it the probe's send
    // would run a blocking discovery of its own. (A session that knows its
    // engine ID needs the opening's pass: it localizes the user's keys.)
    if (probe)
        snmp_sess_session(handle)->flags |= SNMP_FLAGS_DONT_PROBE;
    auto session = std::make_unique<NetSession>();
    session->handle = handle;
    session->key = key;
    session->peer = peerOf(target);
    sessions.push_back(std::move(session));
    return sessions.back().get();
}

void Snmp::Impl::addFds(int& nfds, fd_set& fds, timeval& tv, int& block)
{
    for (auto& s : sessions)
        snmp_sess_select_info(s->handle, &nfds, &fds, &tv, &block);
}

void Snmp::Impl::readAndTimeout(fd_set& fds)
{
    for (size_t i = 0; i < sessions.size(); ++i)
        readSession(*sessions[i], fds);
    for (size_t i = 0; i < sessions.size(); ++i)
        snmp_sess_timeout(sessions[i]->handle);
}

void Snmp::Impl::readSession(NetSession& s, fd_set& fds)
{
    netsnmp_session* session = snmp_sess_session(s.handle);
    const netsnmp_transport* transport = snmp_sess_transport(s.handle);
    long answered = 0;
    if (session && transport && transport->sock >= 0 && FD_ISSET(transport->sock, &fds))
        answered = requestIdOfDatagram(transport->sock);
    if (session)
        session->s_snmp_errno = 0;
    snmp_sess_read(s.handle, &fds);
    // net-snmp drops a reply that it cannot parse (an OID of more than 128
    // sub-identifiers, say), and its request would time out: it ends as a
    // bad reply instead, and the session goes once idle, so that the
    // request is not sent again.
    if (!answered || !session || session->s_snmp_errno != SNMPERR_BAD_PARSE)
        return;
    for (auto& [id, t] : tickets) {
        if (!t->done && t->session == &s && t->reqid == answered) {
            finish(*t, SnmpStatus::InvalidPdu);
            s.retired = true;
            return;
        }
    }
}

void Snmp::Impl::closeIdleRetired()
{
    for (size_t i = 0; i < sessions.size();) {
        if (sessions[i]->retired && sessions[i]->inFlight == 0) {
            void* handle = sessions[i]->handle;
            sessions.erase(sessions.begin() + static_cast<long>(i));
            snmp_sess_close(handle);  // leftover requests call back with unknown ids
        } else {
            ++i;
        }
    }
}
