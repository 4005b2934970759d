// bench-poll: what the program costs while it only polls its front panels.
// Starts kvxsim with a stack of 12 units and the program against it, waits
// until every unit's panel has read its LEDs, then measures the program for
// a while and prints its CPU time per second of wall time and its wake-ups
// per second. See README.md.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SimProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Units = 12;
// The unit table (one row a unit) and its LED column.
const char* const UnitEntry = "1.3.6.1.4.1.32473.12.11.1.9.4.1.";
const char* const LedColumn = "1.3.6.1.4.1.32473.12.11.1.9.4.1.5.";

// Units 3 to 12 as copies of unit 2 of the two-unit stack, each with its own
// start port and MAC address.
bool WriteStackData(const std::string& path)
{
    std::ifstream base(kvxtest::SimProcess::dataFile("stack2.snmprec"));
    std::vector<std::pair<std::string, std::string>> unit2;  // column, "|type|value"
    for (std::string line; std::getline(base, line);) {
        if (line.rfind(UnitEntry, 0) != 0)
            continue;
        const std::string rest = line.substr(std::strlen(UnitEntry));
        const size_t bar = rest.find('|');
        const std::string oid = rest.substr(0, bar);
        if (oid.size() > 2 && oid.compare(oid.size() - 2, 2, ".2") == 0)
            unit2.emplace_back(oid.substr(0, oid.size() - 2), rest.substr(bar));
    }
    if (unit2.empty())
        return false;
    std::ofstream out(path);
    out << "# bench-poll: units 3 to " << Units << " copy unit 2\n";
    for (int unit = 3; unit <= Units; ++unit)
        for (const auto& [column, value] : unit2) {
            out << UnitEntry << column << '.' << unit;
            if (column == "2") {
                char mac[32];
                std::snprintf(mac, sizeof mac, "|4x|001122a0%04x", unit * 64);
                out << mac << '\n';
            } else if (column == "3") {
                out << "|2|" << (unit - 1) * 64 + 1 << '\n';
            } else {
                out << value << '\n';
            }
        }
    return static_cast<bool>(out);
}

// Follows the switch's request log while the program starts, noting when
// each line was first seen (the switch answers a request as it logs it).
class RequestWatch {
public:
    explicit RequestWatch(std::string log) : Log(std::move(log)) {}

    // Reads the lines written since the last call.
    void Poll()
    {
        std::ifstream in(Log);
        in.seekg(static_cast<std::streamoff>(Offset));
        std::string line;
        while (std::getline(in, line)) {
            if (in.eof())
                break;  // a line still being written
            Offset += line.size() + 1;
            const auto now = Clock::now();
            if (Requests++ == 0)
                FirstRequest = now;
            for (int unit = 1; unit <= Units; ++unit)
                if (line == "GET " + std::string(LedColumn) + std::to_string(unit))
                    LedReads[unit].push_back(now);
        }
    }

    int Reads(int unit) const
    {
        const auto found = LedReads.find(unit);
        return found == LedReads.end() ? 0 : static_cast<int>(found->second.size());
    }
    int AllReads() const
    {
        int reads = 0;
        for (const auto& [unit, times] : LedReads)
            reads += static_cast<int>(times.size());
        return reads;
    }
    // When every unit had had `count` LED reads answered.
    Clock::time_point EveryUnitRead(int count) const
    {
        Clock::time_point last{};
        for (const auto& [unit, times] : LedReads)
            last = std::max(last, times[static_cast<std::size_t>(count - 1)]);
        return last;
    }
    // Requests the switch had before the first LED read of any unit.
    int RequestsBeforeFirstLedRead() const { return BeforeLeds; }
    void NoteFirstLedRead()
    {
        if (BeforeLeds < 0 && AllReads() > 0)
            BeforeLeds = Requests - 1;
    }

    Clock::time_point FirstRequest{};

private:
    std::string Log;
    std::size_t Offset = 0;
    int Requests = 0;
    int BeforeLeds = -1;
    std::map<int, std::vector<Clock::time_point>> LedReads;
};

int CountLedReads(const std::string& log)
{
    RequestWatch watch(log);
    watch.Poll();
    return watch.AllReads();
}

// CPU time (user and system, all threads) in seconds, and each thread's
// voluntary context switches (its wake-ups) and all its context switches.
struct Usage {
    double cpuSeconds = 0;                                 // in clock ticks of 10 ms
    std::map<std::string, std::pair<long, long>> threads;  // id: wake-ups, switches
    std::map<std::string, unsigned long long> runNs;       // id: time on a CPU, in nanoseconds
};

// CPU time between the samples: to the nanosecond from the threads' scheduler
// figures where the kernel has them (a thread that ended between the samples
// is missing there), else from the process's clock ticks.
double CpuSecondsBetween(const Usage& before, const Usage& after)
{
    if (after.runNs.empty())
        return after.cpuSeconds - before.cpuSeconds;
    unsigned long long ns = 0;
    for (const auto& [id, now] : after.runNs) {
        const auto earlier = before.runNs.find(id);
        ns += now - (earlier == before.runNs.end() ? 0 : earlier->second);
    }
    return static_cast<double>(ns) / 1e9;
}

// Wake-ups and switches of the threads alive at both samples.
std::pair<long, long> Switches(const Usage& before, const Usage& after)
{
    long wakeUps = 0, switches = 0;
    for (const auto& [id, counts] : after.threads) {
        const auto earlier = before.threads.find(id);
        if (earlier == before.threads.end())
            continue;
        wakeUps += counts.first - earlier->second.first;
        switches += counts.second - earlier->second.second;
    }
    return {wakeUps, switches};
}

bool Sample(pid_t pid, Usage& usage)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return false;
    // Fields after the command's closing parenthesis; utime and stime are the 14th and 15th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    usage.cpuSeconds = static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
    usage.threads.clear();
    usage.runNs.clear();
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long runNs = 0;
        if (schedstat >> runNs)
            usage.runNs[task.path().filename().string()] = runNs;
        std::ifstream status(task.path() / "status");
        auto& [wakeUps, switches] = usage.threads[task.path().filename().string()];
        for (std::string line; std::getline(status, line);) {
            long n = 0;
            if (std::sscanf(line.c_str(), "voluntary_ctxt_switches: %ld", &n) == 1) {
                wakeUps += n;
                switches += n;
            } else if (std::sscanf(line.c_str(), "nonvoluntary_ctxt_switches: %ld", &n) == 1) {
                switches += n;
            }
        }
    }
    return true;
}

pid_t StartProgram(const std::string& program, const std::string& runDir)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(runDir.c_str()) != 0)
            _exit(127);
        execl(program.c_str(), program.c_str(), "/I127.0.0.1", "/Rpublic", "/Wprivate", static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

void StopProgram(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int UsageError(const char* message)
{
    std::fprintf(stderr, "bench-poll: %s\nusage: bench-poll [--seconds N] [--program PATH]\n", message);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int seconds = 30;
#ifdef KVX_PROGRAM
    std::string program = KVX_PROGRAM;
#else
    std::string program;
#endif
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc)
            seconds = std::atoi(argv[++i]);
        else if (arg == "--program" && i + 1 < argc)
            program = argv[++i];
        else
            return UsageError(("unknown argument " + arg).c_str());
    }
    if (seconds <= 0)
        return UsageError("--seconds needs a positive number");
    if (program.empty())
        return UsageError("the program was not built here: give it with --program");

    char pattern[] = "/tmp/kvx-bench-poll.XXXXXX";
    if (!mkdtemp(pattern))
        return UsageError("no temporary folder");
    const std::string work = pattern;
    const std::string log = work + "/requests.log";
    int result = 1;
    pid_t pid = -1;
    {
        if (!WriteStackData(work + "/units.snmprec")) {
            std::fprintf(stderr, "bench-poll: no unit table in stack2.snmprec\n");
            std::filesystem::remove_all(work);
            return 1;
        }
        std::vector<std::string> args = kvxtest::SimProcess::setArgs("stack2");
        for (const std::string& extra : {std::string("--data"), work + "/units.snmprec", std::string("--log"), log})
            args.push_back(extra);
        kvxtest::SimProcess sim(args);
        if (!sim.ready()) {
            std::fprintf(stderr, "bench-poll: kvxsim did not start: %s\n", sim.error().c_str());
        } else {
            // The suite's registry names the folder of the per-device file, which gives the port.
            std::filesystem::create_directories(work + "/devices");
            std::filesystem::create_directories(work + "/run");
            std::filesystem::create_directories(work + "/xdg");
            std::filesystem::permissions(work + "/xdg", std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace);
            std::ofstream(work + "/registry") << "[\\SOFTWARE\\Torvale\\Meridash5.1\\MibFile]\nPath=" << work
                                              << "/devices/\n";
            std::ofstream(work + "/devices/127.0.0.1.cfg")
                << "[Program Information]\nAgentPort=" << sim.port()
                << "\nVersion=0\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
            setenv("KVX_REGISTRY", (work + "/registry").c_str(), 1);
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            setenv("XDG_RUNTIME_DIR", (work + "/xdg").c_str(), 1);
            const auto started = Clock::now();
            pid = StartProgram(program, work + "/run");

            // Every unit's panel reads its LEDs twice while it is built, then once a poll.
            RequestWatch watch(log);
            bool ready = false;
            while (!ready && Clock::now() - started < std::chrono::seconds(180) && waitpid(pid, nullptr, WNOHANG) == 0) {
                watch.Poll();
                watch.NoteFirstLedRead();
                ready = true;
                for (int unit = 1; unit <= Units && ready; ++unit)
                    ready = watch.Reads(unit) >= 3;
                if (!ready)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (!ready) {
                std::fprintf(stderr, "bench-poll: the panels of %d units did not all read their LEDs\n", Units);
            } else {
                const auto since = [&](Clock::time_point t) { return std::chrono::duration<double>(t - started).count(); };
                std::printf("start-up: first request to the switch after %.3f s\n", since(watch.FirstRequest));
                std::printf("start-up: %d requests before the first LED read\n", watch.RequestsBeforeFirstLedRead());
                std::printf("start-up until every panel first showed its LEDs: %.3f s\n", since(watch.EveryUnitRead(1)));
                std::printf("start-up until every panel polled: %.1f s\n", since(Clock::now()));
                Usage before, after;
                const int readsBefore = CountLedReads(log);
                const auto start = Clock::now();
                Sample(pid, before);
                std::this_thread::sleep_for(std::chrono::seconds(seconds));
                const bool alive = Sample(pid, after);
                const double wall = std::chrono::duration<double>(Clock::now() - start).count();
                const int reads = CountLedReads(log) - readsBefore;
                if (!alive) {
                    std::fprintf(stderr, "bench-poll: the program ended while measured\n");
                } else {
                    const double cpu = CpuSecondsBetween(before, after) / wall;
                    std::printf("units: %d, measured: %.1f s\n", Units, wall);
                    std::printf("CPU: %.2f ms per second of wall time (%.3f %% of a core)\n", cpu * 1000.0,
                                cpu * 100.0);
                    const auto [wakeUps, switches] = Switches(before, after);
                    std::printf("wake-ups: %.1f per second (all context switches: %.1f per second, %zu threads)\n",
                                static_cast<double>(wakeUps) / wall, static_cast<double>(switches) / wall,
                                after.threads.size());
                    std::printf("LED reads: %.2f per second\n", reads / wall);
                    result = 0;
                }
            }
            StopProgram(pid);
        }
    }
    std::filesystem::remove_all(work);
    return result;
}
