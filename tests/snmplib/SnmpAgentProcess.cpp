/*
 * Runs a real snmpd as a child process for the tests, and keeps a bound UDP port that never
 * replies. start() calls startOnce() up to three times. Each attempt picks a free loopback port,
 * writes a configuration for that port into its own folder, then forks and execs snmpd. It then
 * polls with an SNMPv2c get of sysUpTime until the agent answers or exits. stop() sends SIGTERM,
 * sends SIGKILL after StopLimit, and reaps the child; startOnce() calls it first, so each object
 * has at most one child. Port picking and SilentUdpPort both rely on bindAnyPort().
 */
#include "SnmpAgentProcess.h"

#include "snmplib/Pdu.h"
#include "snmplib/Snmp.h"
#include "snmplib/Target.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace kvxtest {
namespace {
constexpr const char* SnmpdPath = "/usr/sbin/snmpd";
// Bounds the polling loop in startOnce(); StopLimit is how long stop() waits after SIGTERM before
// sending SIGKILL.
constexpr auto StartLimit = std::chrono::seconds(10);
constexpr auto StopLimit = std::chrono::seconds(3);

// Takes the port in host order and converts it to network order; port 0 asks bind() to choose one.
sockaddr_in loopback(uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Binds a UDP socket to 127.0.0.1 and a port the system picks.
int bindAnyPort(uint16_t& port)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return -1;
    // Port 0 here lets the kernel pick; getsockname() then reads the chosen port back into
    // address.
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // On either failure the socket is closed, -1 is returned and the caller's port is left
        // untouched.
        close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Example output for the user md5des: "createUser md5des MD5 md5des-auth-phrase DES
// md5des-priv-phrase" followed by "rwuser md5des priv". Any authProtocol other than 2 becomes SHA,
// and users without DES get "auth".
std::string configText(uint16_t port)
{
    std::string text = "agentAddress udp:127.0.0.1:" + std::to_string(port) + "\n";
    text += std::string("rocommunity ") + SnmpAgentProcess::ReadCommunity + " 127.0.0.1\n";
    text += std::string("rwcommunity ") + SnmpAgentProcess::WriteCommunity + " 127.0.0.1\n";
    text += std::string("sysLocation ") + SnmpAgentProcess::ReadOnlyValue + "\n";
    for (const SnmpTestUser& user : SnmpAgentProcess::users()) {
        text += std::string("createUser ") + user.name + (user.authProtocol == 2 ? " MD5 " : " SHA ") +
                user.authPassPhrase;
        if (user.privProtocol == 2)
            text += std::string(" DES ") + user.privPassPhrase;
        // The leading newline ends the createUser line before the rwuser line starts.
        text += std::string("\nrwuser ") + user.name + (user.privProtocol == 2 ? " priv\n" : " auth\n");
    }
    return text;
}
}  // namespace

const std::vector<SnmpTestUser>& SnmpAgentProcess::users()
{
    // Built once on first call. The configuration and the tests' Credentials::user indices both
    // rely on this order.
    static const std::vector<SnmpTestUser> list = {
        {"md5user", 2, "md5-pass-phrase", 1, ""},
        {"shauser", 3, "sha-pass-phrase", 1, ""},
        {"md5des", 2, "md5des-auth-phrase", 2, "md5des-priv-phrase"},
        {"shades", 3, "shades-auth-phrase", 2, "shades-priv-phrase"},
    };
    return list;
}

// Returns 0 if no socket could be bound. The port is released on close, so another process may
// take it before snmpd binds it.
uint16_t SnmpAgentProcess::freeUdpPort()
{
    uint16_t port = 0;
    const int fd = bindAnyPort(port);
    if (fd >= 0)
        close(fd);
    return port;
}

bool SnmpAgentProcess::start(const std::string& baseDir, std::string& error)
{
    // Another program may take the free port before snmpd binds it: try again.
    for (int attempt = 0; attempt < 3; ++attempt)
        if (startOnce(baseDir, error))
            return true;
    return false;
}

bool SnmpAgentProcess::startOnce(const std::string& baseDir, std::string& error)
{
    // Reaps any earlier child so a retry never leaves two agents running.
    stop();
    port_ = freeUdpPort();
    // A result of 0 means bindAnyPort() failed; any port at or below 1024 is also refused.
    if (port_ <= 1024) {
        error = "no free UDP port";
        return false;
    }
    // One folder per port keeps each attempt's configuration, log, pid file and state apart.
    const std::string dir = baseDir + "/snmpd-" + std::to_string(port_);
    std::filesystem::create_directories(dir + "/state");
    const std::string conf = dir + "/snmpd.conf";
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before snmpd reads it.
    std::ofstream(conf) << configText(port_);

    const std::string log = dir + "/snmpd.log";
    const std::string pidFile = dir + "/snmpd.pid";
    const std::string persistent = "--persistentDir=" + dir + "/state";
    // -f keeps snmpd in the foreground, so pid_ is the agent itself and kill()/waitpid() reach it;
    // -C with -c makes it read only the generated file.
    const std::vector<std::string> args = {SnmpdPath, "-f", "-Lf", log, "-C", "-c", conf, "-I", "-smux",
                                           "-p", pidFile, persistent};
    pid_ = fork();
    if (pid_ < 0) {
        error = "fork failed";
        return false;
    }
    if (pid_ == 0) {
        // Ends with the test program, and keeps none of its descriptors (pipes of a caller).
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // From here on only the child runs. It redirects the standard streams to /dev/null before
        // exec.
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd)
            close(fd);
        setenv("MIBS", "", 1);
        setenv("SNMP_PERSISTENT_DIR", (dir + "/state").c_str(), 1);
        // The pointers refer to the strings in args, which stay alive until execv replaces the
        // process.
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(SnmpdPath, argv.data());
        // Reached only if execv fails. _exit skips the parent's atexit handlers and stdio buffers,
        // and the parent's waitpid then reports an early end.
        _exit(127);
    }

    // The loop has no sleep; the pause between tries comes from answers() waiting for a reply.
    const auto limit = std::chrono::steady_clock::now() + StartLimit;
    while (std::chrono::steady_clock::now() < limit) {
        int status = 0;
        // With WNOHANG, waitpid returns pid_ only once the child has ended. pid_ is cleared so
        // stop() never signals a reaped process id.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error = "snmpd ended at start; see " + log;
            return false;
        }
        if (answers())
            return true;
    }
    // Kills an agent that is running but never answered, so the next attempt starts without it.
    stop();
    error = "snmpd did not answer; see " + log;
    return false;
}

// Uses a fresh session for each probe, with retry 0, so each call sends one get. It is true only
// if the session was created and the get returned 0.
bool SnmpAgentProcess::answers()
{
    int status = 0;
    Snmp session(status);
    CTarget target(UdpAddress(IpAddress("127.0.0.1"), port_), ReadCommunity, WriteCommunity);
    target.set_version(1);
    target.set_retry(0);
    target.set_timeout(20);
    Pdu pdu;
    pdu += Vb(Oid(SysUpTimeOid));
    return status == 0 && session.get(pdu, target) == 0;
}

void SnmpAgentProcess::stop()
{
    // Does nothing when no child was started or it was already reaped.
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    const auto limit = std::chrono::steady_clock::now() + StopLimit;
    int status = 0;
    // waitpid returns 0 while the child still runs. It is polled every 10 ms until the child ends
    // or the limit passes, then a blocking waitpid reaps the child after SIGKILL.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > limit) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
}

SilentUdpPort::SilentUdpPort()
{
    // On failure fd_ stays -1 and port_ stays 0, because bindAnyPort only writes the port on
    // success.
    fd_ = bindAnyPort(port_);
}

SilentUdpPort::~SilentUdpPort()
{
    if (fd_ >= 0)
        close(fd_);
}

// Each recv takes one queued datagram, cut to 2048 bytes. The loop stops with -1 once the queue is
// empty, so each call counts only datagrams that arrived since the previous drain.
int SilentUdpPort::drain()
{
    int count = 0;
    char buffer[2048];
    while (fd_ >= 0 && recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT) >= 0)
        ++count;
    return count;
}

}  // namespace kvxtest
