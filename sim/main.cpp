// kvxsim: a simulated KVX switch stack on loopback, for tests and the demo.
//
//   kvxsim --port N [--set NAME] [--data-dir DIR] [--data FILE ...]
//          [--config FILE] [--flap] [--drop N] [--delay MS] [--silent] [--log FILE [--log-values]]
//
// --set NAME loads, from the data folder (DIR, else "data" next to the
// program): generated.snmprec, then NAME.snmprec, then every *-NAME.snmprec
// in name order; --data files follow in the order given. --log-values adds
// each set's values to its log line.
// Prints "kvxsim ready on 127.0.0.1:PORT" once it answers; stops on SIGTERM.

#include "Agent.h"
#include "MibStore.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/agent/net-snmp-agent-includes.h>

#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Test equipment only: these accounts exist so that tests and the demo can
// log in; the agent listens on 127.0.0.1 alone. --config replaces them.
const char* const kDefaultConfig =
    "rocommunity public\n"
    "rwcommunity private\n"
    "createUser md5user MD5 md5password\n"
    "createUser shauser SHA shapassword\n"
    "createUser md5des MD5 md5despass DES md5desprivpass\n"
    "createUser shades SHA shadespass DES shadesprivpass\n"
    "rouser md5user\n"
    "rouser shauser\n"
    "rwuser md5des\n"
    "rwuser shades\n";

struct Options {
  int port = -1;
  std::string set;
  std::string dataDir;
  std::vector<std::string> data;
  std::string config;
  std::string log;
  bool flap = false;
  kvxsim::FaultModes faults;
  kvxsim::LogOptions logOptions;
};

int usage(const char* why) {
  std::fprintf(stderr,
               "kvxsim: %s\nusage: kvxsim --port N [--set NAME] [--data-dir DIR] [--data FILE ...] "
               "[--config FILE] [--flap] [--drop N] [--delay MS] [--silent] [--log FILE [--log-values]]\n",
               why);
  return 2;
}

bool toInt(const char* text, int& out) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  if (!*text || *end || n < 0 || n > 65535 * 1000L) return false;
  out = static_cast<int>(n);
  return true;
}

bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (arg == "--flap") {
      o.flap = true;
    } else if (arg == "--silent") {
      o.faults.silent = true;
    } else if (arg == "--log-values") {
      o.logOptions.values = true;
    } else if (arg == "--port" || arg == "--drop" || arg == "--delay") {
      int n = 0;
      if (!(v = value()) || !toInt(v, n)) return error = arg + " needs a number", false;
      (arg == "--port" ? o.port : arg == "--drop" ? o.faults.dropEvery : o.faults.delayMs) = n;
    } else if (arg == "--data" || arg == "--config" || arg == "--log") {
      if (!(v = value())) return error = arg + " needs a file", false;
      if (arg == "--data")
        o.data.push_back(v);
      else
        (arg == "--config" ? o.config : o.log) = v;
    } else if (arg == "--set" || arg == "--data-dir") {
      if (!(v = value())) return error = arg + (arg == "--set" ? " needs a name" : " needs a folder"), false;
      (arg == "--set" ? o.set : o.dataDir) = v;
    } else {
      return error = "unknown argument " + arg, false;
    }
  }
  if (o.port < 0 || o.port > 65535) return error = "--port is required", false;
  if (o.data.empty() && o.set.empty()) return error = "a --set or at least one --data file is required", false;
  return true;
}

// The files of a set, in load order (see the top of this file).
bool setFiles(const Options& o, std::vector<std::string>& files, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path dir = o.dataDir;
  if (dir.empty()) dir = fs::read_symlink("/proc/self/exe", ec).parent_path() / "data";
  const fs::path base = dir / (o.set + ".snmprec");
  if (!fs::is_regular_file(base, ec))
    return error = "no set " + o.set + " (" + base.string() + "); give the data folder with --data-dir", false;
  files = {(dir / "generated.snmprec").string(), base.string()};
  const std::string suffix = "-" + o.set + ".snmprec";
  std::vector<std::string> pairs;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      pairs.push_back(name);
  }
  std::sort(pairs.begin(), pairs.end());
  for (const std::string& name : pairs) files.push_back((dir / name).string());
  return true;
}

// SIGTERM wakes the agent's select through a pipe, so no signal is lost
// between two checks of the flag.
volatile std::sig_atomic_t stopRequested = 0;
int wakePipe[2] = {-1, -1};

void onSignal(int) {
  stopRequested = 1;
  const char c = 0;
  [[maybe_unused]] auto n = write(wakePipe[1], &c, 1);
}

void onWake(int fd, void*) {
  char buffer[16];
  [[maybe_unused]] auto n = read(fd, buffer, sizeof buffer);
}

void installSignals() {
  if (pipe(wakePipe) != 0) std::perror("kvxsim: pipe");
  register_readfd(wakePipe[0], onWake, nullptr);
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

std::string makePrivateDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/kvxsim.XXXXXX";
  if (!mkdtemp(pattern.data())) return {};
  // Made here so that the library does not announce making it.
  std::filesystem::create_directory(pattern + "/cert_indexes");
  return pattern;
}

void configureLibrary(const std::string& privateDir, const std::string& configFile) {
  setenv("MIBS", "", 1);
  netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, 0);  // master
  netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_DONT_LOG_TCPWRAPPERS_CONNECTS, 1);
  netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
  netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
  netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
  netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
  netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, privateDir.c_str());
  netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_OPTIONALCONFIG, configFile.c_str());
}

// Opens the UDP listener on loopback; returns the bound port or -1.
int listenOnLoopback(int port) {
  const std::string address = "udp:127.0.0.1:" + std::to_string(port);
  netsnmp_transport* transport = netsnmp_transport_open_server("snmp", address.c_str());
  if (!transport || netsnmp_register_agent_nsap(transport) < 0) return -1;
  sockaddr_in bound{};
  socklen_t length = sizeof bound;
  if (getsockname(transport->sock, reinterpret_cast<sockaddr*>(&bound), &length) != 0) return -1;
  return ntohs(bound.sin_port);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!parseOptions(argc, argv, options, error)) return usage(error.c_str());

  std::vector<std::string> files;
  if (!options.set.empty() && !setFiles(options, files, error)) {
    std::fprintf(stderr, "kvxsim: %s\n", error.c_str());
    return 1;
  }
  files.insert(files.end(), options.data.begin(), options.data.end());
  kvxsim::MibStore store;
  for (const std::string& file : files) {
    if (!store.load(file, error)) {
      std::fprintf(stderr, "kvxsim: %s\n", error.c_str());
      return 1;
    }
  }
  std::FILE* log = nullptr;
  if (!options.log.empty() && !(log = std::fopen(options.log.c_str(), "a"))) {
    std::fprintf(stderr, "kvxsim: cannot open log %s\n", options.log.c_str());
    return 1;
  }

  const std::string privateDir = makePrivateDir();
  if (privateDir.empty()) {
    std::perror("kvxsim: private folder");
    return 1;
  }
  std::string configFile = options.config;
  if (configFile.empty()) {
    configFile = privateDir + "/kvxsim.conf";
    std::ofstream(configFile) << kDefaultConfig;
  }

  snmp_enable_stderrlog();
  configureLibrary(privateDir, configFile);
  init_agent("kvxsim");
  kvxsim::registerAgent(store, options.faults, log, options.logOptions);
  init_snmp("kvxsim");
  const int port = listenOnLoopback(options.port);
  int status = 0;
  if (port < 0) {
    std::fprintf(stderr, "kvxsim: cannot listen on 127.0.0.1:%d\n", options.port);
    status = 1;
  } else {
    installSignals();
    if (options.flap) kvxsim::startFlapping();
    std::printf("kvxsim ready on 127.0.0.1:%d\n", port);
    std::fflush(stdout);
    while (!stopRequested) agent_check_and_process(1);
  }
  shutdown_master_agent();
  snmp_shutdown("kvxsim");
  std::error_code ignored;
  std::filesystem::remove_all(privateDir, ignored);
  if (log) std::fclose(log);
  return status;
}
