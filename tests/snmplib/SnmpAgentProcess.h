#pragma once
// A real SNMP agent for tests: Debian's snmpd on 127.0.0.1 and a free port,
// with a generated configuration, stopped by its process id.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kvxtest {

struct SnmpTestUser {
    const char* name;
    int authProtocol;  // 2 HMAC-MD5, 3 HMAC-SHA (usmAddUserName's codes)
    const char* authPassPhrase;
    int privProtocol;  // 1 none, 2 DES
    const char* privPassPhrase;
};

class SnmpAgentProcess {
public:
    static constexpr const char* ReadCommunity = "public";
    static constexpr const char* WriteCommunity = "private";
    // Writable: not given a value in the configuration.
    static constexpr const char* WritableOid = "1.3.6.1.2.1.1.4.0";  // sysContact
    // Given a value in the configuration, so read-only.
    static constexpr const char* ReadOnlyOid = "1.3.6.1.2.1.1.6.0";  // sysLocation
    static constexpr const char* ReadOnlyValue = "KVX test rack";
    static constexpr const char* SysUpTimeOid = "1.3.6.1.2.1.1.3.0";
    static constexpr const char* SysDescrOid = "1.3.6.1.2.1.1.1.0";

    // The SNMPv3 users of the agent: MD5, SHA, MD5+DES, SHA+DES.
    static const std::vector<SnmpTestUser>& users();

    SnmpAgentProcess() = default;
    ~SnmpAgentProcess() { stop(); }
    SnmpAgentProcess(const SnmpAgentProcess&) = delete;
    SnmpAgentProcess& operator=(const SnmpAgentProcess&) = delete;

    // Starts the agent in a folder of its own under `baseDir` and waits until it
    // answers (at most a few seconds). False with `error` set on failure.
    bool start(const std::string& baseDir, std::string& error);
    void stop();
    bool running() const { return pid_ > 0; }
    uint16_t port() const { return port_; }
    pid_t pid() const { return pid_; }

    // A UDP port on 127.0.0.1 that nothing is bound to at the moment.
    static uint16_t freeUdpPort();

private:
    bool startOnce(const std::string& baseDir, std::string& error);
    bool answers();
    pid_t pid_ = -1;
    uint16_t port_ = 0;
};

// A bound UDP port that never answers: the silent agent.
class SilentUdpPort {
public:
    SilentUdpPort();
    ~SilentUdpPort();
    SilentUdpPort(const SilentUdpPort&) = delete;
    SilentUdpPort& operator=(const SilentUdpPort&) = delete;
    uint16_t port() const { return port_; }
    // Datagrams received so far (read without blocking).
    int drain();

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

}  // namespace kvxtest
