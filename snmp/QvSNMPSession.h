#pragma once
// The one SNMP session of the program, the defaults every new request copies,
// the event pump that delivers asynchronous replies in the GUI thread, and
// three small helpers of the start-up (profile reader, path joiner, buffer).
#include <cstdint>
#include <memory>
#include <string>

class Snmp;
class Pdu;
class SnmpTarget;
class TObject;
class TTimer;
class QvSNMPRequest;
class QvSNMPVarList;
struct QvSNMPError;

// Agent address that new requests copy.
struct QvSNMPDevice {
    std::string host;
    std::uint16_t port = 0;
};

// SNMPv3 context that new requests copy.
struct QvSNMPScope {
    std::string contextEngineID;
    std::string contextName;
};

// Version and credentials that new requests copy.
struct QvSNMPSecurity {
    std::uint8_t version = 0;     // 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3
    std::string readCommunity;
    std::string writeCommunity;
    int securityModel = 0;
    int securityLevel = 0;        // 1 none, 2 authentication, 3 authentication and privacy
    std::string securityName;
    std::string authPassword;
    std::string privPassword;
    int authProtocol = 0;         // 1 none, 2 HMAC-MD5, 3 HMAC-SHA
    int privProtocol = 0;         // 1 none, 2 DES
};

// Engine-boots file and local engine ID of SNMPv3 message processing.
extern const char* const BootCounterFileName;  // "QvSNMP_PP_BootCounter"
extern const char* const SessionEngineID;      // "QvSNMP_PP_Application"

// The defaults of the build for SNMPv1/v2c.
extern const char* const DefaultReadCommunity;
extern const char* const DefaultWriteCommunity;

extern Snmp* GlobalSession;  // null until CreateGlobalSession; never deleted
extern QvSNMPDevice DefaultDevice;
extern QvSNMPScope DefaultScope;
extern QvSNMPSecurity DefaultSecurity;
extern int DefaultTimeout;   // units of 10 ms

// Creates the session, advances the boots file in `dir` ("" the current
// folder), starts SNMPv3 message processing, sets the defaults and starts the
// pump. Raises Exception -506, -507 or -508; the defaults and the pump are
// then left as they were.
void CreateGlobalSession(const std::string& dir);

// Runs the library's pending events every 20 ms while the session waits for
// anything (time-outs and retries fall due only then), and at once when a
// datagram arrives on one of the session's sockets. Never runs inside itself: it is
// switched off while the completions it delivers run.
class SnmpEventProcessor {
public:
    SnmpEventProcessor();
    ~SnmpEventProcessor();
    SnmpEventProcessor(const SnmpEventProcessor&) = delete;
    SnmpEventProcessor& operator=(const SnmpEventProcessor&) = delete;

    void Start();
    void Stop();
    bool Started() const { return FStarted; }
    // The 20 ms timer runs (something is outstanding).
    bool Ticking() const;
    void Tick(TObject* Sender);
    // Watches the sockets the session has open now (it opens one per target
    // configuration); called after every asynchronous send.
    void WatchSockets();

private:
    struct SocketWatch;
    // readableFd: the socket that woke the pump, -1 for a tick.
    void RunPending(bool fromTimer, int readableFd);
    void SocketReady(int fd);
    void EnsureTimer();
    // The timer runs only while started with something outstanding: an idle
    // program is not woken. Called during a run it changes nothing.
    void UpdateTimer();

    TTimer* FTimer = nullptr;  // made at the first Start: timers need the application
    std::unique_ptr<SocketWatch> FWatch;
    bool FStarted = false;
    bool FRunning = false;
};

extern SnmpEventProcessor EventPump;

// Completion of an asynchronous request: the completion data (the binder),
// the report and the variable list.
using QvSNMPCompletion = void (*)(void* data, QvSNMPError* report, QvSNMPVarList* list);
// The reply handler of a request.
using QvSNMPReplyHandler = void (QvSNMPRequest::*)(int reason, Pdu& pdu, SnmpTarget& target, std::uint8_t readBack,
                                                   QvSNMPCompletion completion, void* completionData);

// The callback data of one asynchronous send; freed by the trampoline.
struct AsyncCallbackRecord {
    QvSNMPReplyHandler handler = nullptr;
    QvSNMPRequest* request = nullptr;
    std::uint8_t flag = 0;               // 1 get (store the reply), 0 set
    QvSNMPCompletion completion = nullptr;
    void* completionData = nullptr;
    // Expires with the request: a reply that comes after the request was
    // deleted is dropped without touching it.
    std::weak_ptr<void> requestAlive;
};

// The callback handed to the library's asynchronous get, get-next and set;
// `data` is an AsyncCallbackRecord.
void SnmpCallbackTrampoline(int reason, Snmp* session, Pdu& pdu, SnmpTarget& target, void* data);

// Reads keys of one profile (INI) file.
class QvIni {
public:
    explicit QvIni(const std::string& fileName);
    ~QvIni();
    // The key's value trimmed of blanks and control characters; the default
    // unchanged when the value (or a missing key's default) is empty.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue);

    std::string fileName;
};

// dir and fileName joined by exactly one backslash; fileName alone for "".
std::string JoinPath(const std::string& dir, const std::string& fileName);

// A byte buffer that its owners fill directly.
struct QvBinaryString {
    QvBinaryString() = default;
    ~QvBinaryString();
    QvBinaryString(const QvBinaryString&) = delete;
    QvBinaryString& operator=(const QvBinaryString&) = delete;

    int length = 0;
    unsigned char* data = nullptr;  // owned (new[]), null when empty
};
