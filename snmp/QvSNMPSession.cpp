#include "snmp/QvSNMPSession.h"

#include <QSocketNotifier>

#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/System.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest.h"
#include "snmplib/Snmp.h"
#include "snmplib/SnmpV3.h"
#include "vcl/Timer.h"

// The default communities are settings of the build (snmp/CMakeLists.txt).
#if !defined(KVX_DEFAULT_READ_COMMUNITY) || !defined(KVX_DEFAULT_WRITE_COMMUNITY)
#error "KVX_DEFAULT_READ_COMMUNITY and KVX_DEFAULT_WRITE_COMMUNITY come from the build"
#endif

const char* const BootCounterFileName = "QvSNMP_PP_BootCounter";
const char* const SessionEngineID = "QvSNMP_PP_Application";
const char* const DefaultReadCommunity = KVX_DEFAULT_READ_COMMUNITY;
const char* const DefaultWriteCommunity = KVX_DEFAULT_WRITE_COMMUNITY;

// The pump is made first and destroyed last of the session's statics.
SnmpEventProcessor EventPump;
Snmp* GlobalSession = nullptr;
QvSNMPDevice DefaultDevice;
QvSNMPScope DefaultScope;
QvSNMPSecurity DefaultSecurity;
int DefaultTimeout = 0;

void CreateGlobalSession(const std::string& dir)
{
    int status = 0;
    GlobalSession = new Snmp(status, 0);
    if (status != 0)
        RaiseQvSNMPError(QVERR_CREATE_SESSION);

    const std::string path = platform::HostPath(JoinPath(dir, BootCounterFileName));
    unsigned int boots = 0;
    if (getBootCounter(path, OctetStr(SessionEngineID), boots) < BootCounterResult::FileOpenError)
        RaiseQvSNMPError(QVERR_LOAD_ENGINE_BOOTS);
    ++boots;
    if (saveBootCounter(path, OctetStr(SessionEngineID), boots) != 0)
        RaiseQvSNMPError(QVERR_SAVE_ENGINE_BOOTS);
    mpInit(GlobalSession, OctetStr(SessionEngineID), boots);

    DefaultDevice = {"127.0.0.1", 161};
    DefaultScope = {"", ""};
    DefaultSecurity.version = 0;
    DefaultSecurity.readCommunity = DefaultReadCommunity;
    DefaultSecurity.writeCommunity = DefaultWriteCommunity;
    DefaultSecurity.securityModel = 1;
    DefaultSecurity.securityLevel = 1;
    DefaultSecurity.securityName.clear();
    DefaultSecurity.authPassword.clear();
    DefaultSecurity.privPassword.clear();
    DefaultSecurity.authProtocol = 1;
    DefaultSecurity.privProtocol = 1;
    DefaultTimeout = 100;

    EventPump.Start();
}

// ---- the event pump ----

namespace {
constexpr unsigned PumpInterval = 20;
// Runs of the library for one wake-up of a socket.
constexpr int SocketPasses = 3;
// Looks for new sockets at most this often from the sends.
constexpr std::uint32_t RescanMilliseconds = 5;

bool HasPendingDatagram(int fd)
{
    char byte;
    return recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) >= 0;
}

// The UDP sockets of this process, by descriptor, with their inode (a
// descriptor number may be reused by another socket).
std::map<int, ino_t> UdpSockets()
{
    std::map<int, ino_t> found;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir)
        return found;
    const int own = dirfd(dir);
    while (dirent* entry = readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end || fd == own)
            continue;
        struct stat info;
        int type = 0;
        socklen_t typeLength = sizeof type;
        sockaddr_storage address;
        socklen_t addressLength = sizeof address;
        if (fstat(static_cast<int>(fd), &info) != 0 || !S_ISSOCK(info.st_mode))
            continue;
        if (getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0 || type != SOCK_DGRAM)
            continue;
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&address), &addressLength) != 0 ||
            (address.ss_family != AF_INET && address.ss_family != AF_INET6))
            continue;
        found[static_cast<int>(fd)] = info.st_ino;
    }
    closedir(dir);
    return found;
}
}  // namespace

// The library gives no access to its sockets, so they are found among the
// process's UDP sockets; the session is the only part of the program that
// opens any.
struct SnmpEventProcessor::SocketWatch {
    struct Watched {
        ino_t inode = 0;
        std::unique_ptr<QSocketNotifier> notifier;
    };
    std::map<int, Watched> watched;
    std::uint32_t lastScan = 0;
    bool scanned = false;

    void Rescan(SnmpEventProcessor& pump)
    {
        lastScan = platform::GetTickCount();
        scanned = true;
        const std::map<int, ino_t> now = UdpSockets();
        for (auto it = watched.begin(); it != watched.end();) {
            const auto found = now.find(it->first);
            it = (found == now.end() || found->second != it->second.inode) ? watched.erase(it) : std::next(it);
        }
        for (const auto& [fd, inode] : now) {
            if (watched.count(fd))
                continue;
            Watched& w = watched[fd];
            w.inode = inode;
            w.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            w.notifier->setEnabled(pump.FStarted);
            QObject::connect(w.notifier.get(), &QSocketNotifier::activated, [&pump, fd] { pump.SocketReady(fd); });
        }
    }

    void Enable(bool on)
    {
        for (auto& [fd, w] : watched)
            w.notifier->setEnabled(on);
    }
};

SnmpEventProcessor::SnmpEventProcessor() : FWatch(std::make_unique<SocketWatch>()) {}

SnmpEventProcessor::~SnmpEventProcessor()
{
    Stop();
    FWatch.reset();
    delete FTimer;
}

void SnmpEventProcessor::EnsureTimer()
{
    if (FTimer)
        return;
    FTimer = new TTimer(nullptr);
    FTimer->SetEnabled(false);
    FTimer->SetInterval(PumpInterval);
    FTimer->OnTimer = [this](TObject* Sender) { Tick(Sender); };
}

void SnmpEventProcessor::Start()
{
    EnsureTimer();
    FStarted = true;
    FTimer->SetEnabled(true);
    FWatch->Rescan(*this);
    FWatch->Enable(true);
}

void SnmpEventProcessor::Stop()
{
    FStarted = false;
    if (FTimer)
        FTimer->SetEnabled(false);
    FWatch->Enable(false);
}

void SnmpEventProcessor::Tick(TObject*)
{
    if (FRunning)
        return;
    RunPending(true);
    if (FStarted) {
        FWatch->Rescan(*this);
        FWatch->Enable(true);  // also those a foreign datagram switched off
    }
}

void SnmpEventProcessor::WatchSockets()
{
    if (!FStarted || FRunning)
        return;
    if (!FWatch->scanned || platform::GetTickCount() - FWatch->lastScan >= RescanMilliseconds)
        FWatch->Rescan(*this);
}

// A datagram still waiting after the library ran came in meanwhile, and is
// handled at once; one that stays belongs to a socket the library does not
// read, which then waits for the next tick rather than wake the loop without end.
void SnmpEventProcessor::SocketReady(int fd)
{
    for (int pass = 0; pass < SocketPasses; ++pass) {
        if (FRunning || !FStarted)
            return;
        RunPending(false);
        if (!HasPendingDatagram(fd))
            return;
    }
    const auto it = FWatch->watched.find(fd);
    if (it != FWatch->watched.end())
        it->second.notifier->setEnabled(false);
}

// Nothing runs the library again while the completions run, so that a
// completion that processes messages does not come back in here: the tick
// switches the timer off, and a wake-up by a socket finds FRunning set (the
// sockets are woken once per datagram, so they stay on rather than pay for
// being switched off and on for every reply of a walk).
void SnmpEventProcessor::RunPending(bool fromTimer)
{
    const bool timerOff = fromTimer && FTimer;
    if (timerOff)
        FTimer->SetEnabled(false);
    FRunning = true;
    struct Resume {
        SnmpEventProcessor& pump;
        bool timerOff;
        ~Resume()
        {
            pump.FRunning = false;
            if (timerOff && pump.FStarted)
                pump.FTimer->SetEnabled(true);
        }
    } resume{*this, timerOff};
    if (GlobalSession)
        SNMPProcessPendingEvents();
}

// ---- asynchronous completions ----

void SnmpCallbackTrampoline(int reason, Snmp*, Pdu& pdu, SnmpTarget& target, void* data)
{
    std::unique_ptr<AsyncCallbackRecord> record(static_cast<AsyncCallbackRecord*>(data));
    if (!record || record->requestAlive.expired())
        return;
    (record->request->*record->handler)(reason, pdu, target, record->flag, record->completion,
                                        record->completionData);
}

// ---- helpers ----

QvIni::QvIni(const std::string& fileName) : fileName(fileName) {}

QvIni::~QvIni() = default;

std::string QvIni::ReadString(const std::string& section, const std::string& key, const std::string& defaultValue)
{
    constexpr std::size_t BufferSize = 4096;
    std::string value;
    const std::size_t stored =
        platform::GetPrivateProfileString(section, key, defaultValue, value, BufferSize, fileName);
    if (stored == 0)
        return defaultValue;
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t first = 0;
    std::size_t last = value.size();
    while (first < last && isBlank(value[first]))
        ++first;
    while (last > first && isBlank(value[last - 1]))
        --last;
    return value.substr(first, last - first);
}

std::string JoinPath(const std::string& dir, const std::string& fileName)
{
    if (dir.empty())
        return fileName;
    if (dir.back() == '\\')
        return dir + fileName;
    return dir + "\\" + fileName;
}

QvBinaryString::~QvBinaryString()
{
    delete[] data;
}
