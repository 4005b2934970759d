#include "snmp/QvSNMPSession.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/Paths.h"
#include "platform/Profile.h"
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
// Wake-ups of one socket between two ticks beyond which it waits for the
// next tick: a walk wakes a socket some hundreds of times in that time, a
// datagram that the library cannot take would wake it without end.
constexpr int MaxWakeUpsPerTick = 5000;

// Hands a notifier that may be delivering its own signal to the event loop to delete.
struct LaterDelete {
    void operator()(QSocketNotifier* notifier) const
    {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
};
}  // namespace

// The session's sockets, as the library lists them, each with a notifier.
struct SnmpEventProcessor::SocketWatch {
    struct Watched {
        std::unique_ptr<QSocketNotifier, LaterDelete> notifier;
        int wakeUps = 0;
    };
    std::map<int, Watched> watched;

    void Rescan(SnmpEventProcessor& pump)
    {
        std::vector<int> now = GlobalSession ? GlobalSession->socket_descriptors() : std::vector<int>();
        if (now.size() == watched.size() &&
            std::all_of(now.begin(), now.end(), [this](int fd) { return watched.count(fd) != 0; }))
            return;
        std::sort(now.begin(), now.end());
        for (auto it = watched.begin(); it != watched.end();)
            it = std::binary_search(now.begin(), now.end(), it->first) ? std::next(it) : watched.erase(it);
        for (const int fd : now) {
            if (watched.count(fd))
                continue;
            Watched& w = watched[fd];
            w.notifier.reset(new QSocketNotifier(fd, QSocketNotifier::Read));
            w.notifier->setEnabled(pump.FStarted);
            QObject::connect(w.notifier.get(), &QSocketNotifier::activated, [&pump, fd] { pump.SocketReady(fd); });
        }
    }

    void Enable(bool on)
    {
        for (auto& [fd, w] : watched) {
            w.wakeUps = 0;
            w.notifier->setEnabled(on);
        }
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
    FWatch->Rescan(*this);
    FWatch->Enable(true);
    UpdateTimer();
}

bool SnmpEventProcessor::Ticking() const
{
    return FTimer && FTimer->Enabled();
}

// While the completions run, the timer is left as it is (a tick finds
// FRunning set, a run from a tick has switched it off); the run's end sets
// it. A walk's completion sends the next row's request, so switching it off
// there would only switch it on again for every row.
void SnmpEventProcessor::UpdateTimer()
{
    if (FTimer && !FRunning)
        FTimer->SetEnabled(FStarted && GlobalSession && GlobalSession->outstanding());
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
    RunPending(true, -1);
    if (FStarted) {
        FWatch->Rescan(*this);
        FWatch->Enable(true);  // also those switched off for waking too often
    }
    UpdateTimer();
}

void SnmpEventProcessor::WatchSockets()
{
    if (FStarted && !FRunning)
        FWatch->Rescan(*this);
    UpdateTimer();
}

// The library reads the datagram that woke the socket; one more keeps the
// socket readable and wakes it again. Sends made by the completions may have
// opened sockets, and closing idle sessions may have closed some.
void SnmpEventProcessor::SocketReady(int fd)
{
    if (FRunning || !FStarted)
        return;
    const auto it = FWatch->watched.find(fd);
    if (it != FWatch->watched.end() && ++it->second.wakeUps > MaxWakeUpsPerTick) {
        it->second.notifier->setEnabled(false);
        return;
    }
    RunPending(false, fd);
    if (FStarted)
        FWatch->Rescan(*this);
    UpdateTimer();
}

// Nothing runs the library again while the completions run, so that a
// completion that processes messages does not come back in here: the tick
// switches the timer off, and a wake-up by a socket finds FRunning set (the
// sockets are woken once per datagram, so they stay on rather than pay for
// being switched off and on for every reply of a walk).
void SnmpEventProcessor::RunPending(bool fromTimer, int readableFd)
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
            if (timerOff)
                pump.UpdateTimer();
        }
    } resume{*this, timerOff};
    if (!GlobalSession)
        return;
    if (readableFd >= 0)
        SNMPProcessSocketEvents(readableFd);
    else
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
