// bench-walk: walks a generated table of the simulated switch through the
// Get driver (Mode 1 and Mode 0, into a list view) and with net-snmp's
// snmptable, and prints rows per second for each. See README.md.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SimProcess.h"
#include "snmp/QvSNMPRequest2Controls.h"
#include "snmp/QvSNMPSession.h"
#include "snmplib/SignalCleanup.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

namespace {

using Clock = std::chrono::steady_clock;
const char* const TableOid = "1.3.6.1.4.1.32473.97.1.1";  // benchEntry of KVX-BENCH-MIB
constexpr int ColumnCount = 6;

// Index, name, state, packets (Counter32), speed (Gauge32), VLAN.
void WriteTable(const std::string& path, int rows)
{
    // Lines take the form "<oid>|<type>|<value>" and run column by column: every row of column 1,
    // then every row of column 2. With rows = 2 the file starts TableOid.1.1, then TableOid.1.2.
    std::ofstream out(path);
    out << "# bench-walk table: " << rows << " rows, " << ColumnCount << " columns\n";
    // There is one type code per column, indexed by c - 1, so column 4 uses types[3].
    const int types[ColumnCount] = {2, 4, 2, 65, 66, 2};
    for (int c = 1; c <= ColumnCount; ++c)
        for (int r = 1; r <= rows; ++r) {
            out << TableOid << '.' << c << '.' << r << '|' << types[c - 1] << '|';
            switch (c) {
            case 1: out << r; break;
            case 2: out << "port-" << r; break;
            // Odd rows get 2 and even rows 1: r = 1 gives 1 + 1 % 2 = 2.
            case 3: out << 1 + r % 2; break;
            // The L suffix makes the multiplication happen in long rather than in int.
            case 4: out << r * 1000L; break;
            case 5: out << 1000000000; break;
            // This keeps the value in 1..4094: r = 4093 gives 4094 and r = 4094 gives 1.
            default: out << 1 + r % 4094; break;
            }
            out << '\n';
        }
}

// A binder that puts every row into a list view, as the table windows do.
class ListBinder : public QvSNMPRequest2Controls {
public:
    explicit ListBinder(TListView* view) : QvSNMPRequest2Controls(nullptr), view_(view)
    {
        // Each OID is TableOid plus a column number, matching what WriteTable writes. The all-null
        // record ends the list.
        static const DescriptorRecord columns[] = {
            {"1.3.6.1.4.1.32473.97.1.1.1", "Index", SYN_INTEGER, ACC_READONLY, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
            {"1.3.6.1.4.1.32473.97.1.1.2", "Name", SYN_DISPLAYSTR, ACC_READONLY, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
            {"1.3.6.1.4.1.32473.97.1.1.3", "State", SYN_INTEGER, ACC_READONLY, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
            {"1.3.6.1.4.1.32473.97.1.1.4", "Packets", SYN_COUNTER, ACC_READONLY, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
            {"1.3.6.1.4.1.32473.97.1.1.5", "Speed", SYN_GAUGE, ACC_READONLY, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
            {"1.3.6.1.4.1.32473.97.1.1.6", "VLAN", SYN_INTEGER, ACC_READONLY, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
            {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        };
        Request.VarList = QvSNMPVarList(columns, MVT_FMV, 1);
    }

    // Emptying the view before each Get makes every round count only the rows of its own walk.
    void BeforeGet() override { view_->Items()->Clear(); }
    // Column 0 becomes the caption and each later column a subitem, so the view's item count
    // equals the number of rows received.
    void RowReceived() override
    {
        TListItem* item = view_->Items()->Add();
        item->SetCaption(Request.VarList.GetVar(0)->value);
        for (int i = 1; i < Request.VarList.GetCount(); ++i)
            item->SubItems()->Add(Request.VarList.GetVar(i)->value);
    }

private:
    TListView* view_;
};

double Seconds(Clock::time_point since)
{
    // The steady clock is used so that a change to the system time cannot stretch or shrink a
    // measurement.
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// User and system time of this process (or of its waited-for children).
struct Cpu {
    double user = 0;
    double system = 0;
};
// RUSAGE_CHILDREN covers only children already reaped by waitpid. A reading of 1 s and 500000 µs
// gives 1.5.
Cpu CpuSeconds(int who = RUSAGE_SELF)
{
    rusage usage{};
    getrusage(who, &usage);
    return {usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6, usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6};
}
Cpu operator-(const Cpu& a, const Cpu& b)
{
    return {a.user - b.user, a.system - b.system};
}

// The fastest of the rounds of one way to walk.
struct Walk {
    explicit Walk(const char* n) : name(n) {}
    const char* name;
    int rows = 0;
    double seconds = 0;
    Cpu cpu;

    // A seconds value of 0 means nothing has been kept yet, so the first round is always kept.
    // After that only a faster round replaces it, bringing its rows and CPU along: rounds of 2.1,
    // 1.8 and 1.9 s keep 1.8.
    void Keep(int r, double s, Cpu used)
    {
        if (seconds == 0 || s < seconds) {
            rows = r;
            seconds = s;
            cpu = used;
        }
    }
    template <class Run>
    void Measure(Run run)
    {
        const auto start = Clock::now();
        // The reading covers all of this process's CPU, not the walk alone. run must return the
        // number of rows it saw.
        const Cpu before = CpuSeconds();
        const int r = run();
        Keep(r, Seconds(start), CpuSeconds() - before);
    }
    // For example, 10000 rows in 0.5 s gives 20000. The result is 0 when no round was kept.
    double Rate() const { return seconds > 0 ? rows / seconds : 0; }
    void Print() const
    {
        std::printf("%-24s %6d rows in %7.3f s: %9.0f rows/s (cpu %.3f s, of it system %.3f s)\n", name, rows,
                    seconds, Rate(), cpu.user + cpu.system, cpu.system);
    }
};

// Runs snmptable over the table; the number of rows it printed, -1 on failure.
int RunSnmptable(const std::string& dir, int port, double& seconds, Cpu& cpu)
{
    const std::string output = dir + "/snmptable.out";
    const std::string agent = "127.0.0.1:" + std::to_string(port);
    const auto start = Clock::now();
    // Children's CPU is read before the fork, so the difference taken after waitpid covers this
    // one child.
    const Cpu childCpu = CpuSeconds(RUSAGE_CHILDREN);
    // Flushing before fork keeps text buffered in the parent from being written a second time by
    // the child.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        // The tool's own notes ("Created directory: ...") are not figures.
        if (!std::freopen(output.c_str(), "w", stdout) || !std::freopen((dir + "/snmptable.err").c_str(), "w", stderr))
            _exit(127);
        // The default MIB list is emptied so that only the module named with -m is loaded. The
        // tool's persistent state goes into the benchmark folder and is removed with it.
        setenv("MIBS", "", 1);
        setenv("SNMP_PERSISTENT_DIR", dir.c_str(), 1);
        execlp("snmptable", "snmptable", "-v1", "-c", "public", "-Cb", "-Cf", ",", "-t", "5", "-M", KVX_BENCH_MIB_DIR,
               "-m", "KVX-BENCH-MIB", agent.c_str(), "KVX-BENCH-MIB::benchTable", static_cast<char*>(nullptr));
        // This is reached only when exec fails.
        _exit(127);
    }
    int status = 0;
    // The child's exit status is not examined; a tool that ran and failed shows up through the row
    // count instead.
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    seconds = Seconds(start);
    cpu = CpuSeconds(RUSAGE_CHILDREN) - childCpu;
    int rows = 0;
    std::ifstream in(output);
    for (std::string line; std::getline(in, line);)
        rows += !line.empty() && line[0] >= '0' && line[0] <= '9';
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    int rows = 10000;
    int rounds = 3;
    std::string only;  // one walk alone, for profiling
    bool hidden = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rows" && i + 1 < argc) {
            // A non-numeric argument gives atoi 0, which is raised to 1.
            rows = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--hidden") {
            hidden = true;
        } else if (arg == "--only" && i + 1 < argc &&
                   (std::string(argv[i + 1]) == "mode1" || std::string(argv[i + 1]) == "mode0" ||
                    std::string(argv[i + 1]) == "snmptable")) {
            // --only is accepted only before one of the three walk names; anything else prints the
            // usage and exits with 2.
            only = argv[++i];
        } else {
            std::fprintf(stderr, "usage: bench-walk [--rows N] [--rounds N] [--only mode1|mode0|snmptable] [--hidden]\n");
            return 2;
        }
    }
    // Without a platform the caller chose, Qt runs offscreen, so the benchmark needs no display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application->Initialize(&argc, argv);

    // An interrupted run leaves neither its folders nor its agent behind.
    snmplib::InstallSignalCleanup();
    // mkdtemp rewrites the XXXXXX in place, so the name must be a writable array.
    char folder[] = "/tmp/bench-walk-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("bench-walk: temporary folder");
        return 1;
    }
    const std::string dir = folder;
    snmplib::RemoveOnSignal(dir);
    int result = 0;
    {
        const std::string data = dir + "/bench-walk.snmprec";
        // The table must exist before the agent starts, since the agent is given it through
        // --data.
        WriteTable(data, rows);
        kvxtest::SimProcess agent({"--data", data});
        snmplib::StopOnSignal(agent.pid());
        if (!agent.ready()) {
            std::fprintf(stderr, "bench-walk: kvxsim did not start: %s\n", agent.error().c_str());
            std::filesystem::remove_all(dir);
            return 1;
        }
        try {
            CreateGlobalSession(dir);
        } catch (const Exception& e) {
            std::fprintf(stderr, "bench-walk: %s\n", e.Message.c_str());
            return 1;
        }
        // The global session's default device is pointed at the port the agent actually took.
        DefaultDevice.port = static_cast<std::uint16_t>(agent.port());
        std::printf("table: %d rows x %d columns, kvxsim on %s\n", rows, ColumnCount, agent.address().c_str());

        // Shown in a window, as in the table windows: a shown list view
        // lays its rows out again as they come.
        TForm form(nullptr);
        form.SetBounds(0, 0, 640, 480);
        TListView view(&form);
        view.SetParent(&form);
        view.SetBounds(0, 0, 620, 460);
        view.SetViewStyle(vsReport);
        for (const char* caption : {"Index", "Name", "State", "Packets", "Speed", "VLAN"})
            view.Columns()->Add()->SetCaption(caption);
        // --hidden leaves the form unshown, so the view does no on-screen layout as rows arrive.
        if (!hidden)
            form.Show();
        ListBinder binder(&view);
        // The rounds alternate the three walks; each keeps its fastest round,
        // so that a busy machine or a cold start weighs on none of them alone.
        Walk async("Mode 1 (asynchronous):"), sync("Mode 0 (synchronous):"), tool("snmptable -v1 -Cb:");
        // Without --only, every walk runs.
        const auto runs = [&only](const char* walk) { return only.empty() || only == walk; };
        for (int round = 0; round < rounds && result == 0; ++round) {
            // In Mode 1, Get returns before the walk ends; the loop pumps events until Busy
            // clears, then counts the rows that reached the view.
            binder.Mode = 1;
            if (runs("mode1"))
                async.Measure([&] {
                    binder.Get();
                    while (binder.Busy)
                        Application->HandleMessage();
                    return view.Items()->Count();
                });
            // In Mode 0, Get returns only after all rows are in the view.
            binder.Mode = 0;
            if (runs("mode0"))
                sync.Measure([&] {
                    binder.Get();
                    return view.Items()->Count();
                });
            if (!runs("snmptable"))
                continue;
            double toolSeconds = 0;
            Cpu toolCpu;
            const int toolRows = RunSnmptable(dir, agent.port(), toolSeconds, toolCpu);
            // Setting result ends the rounds and skips the final removal, so the tool's output
            // stays in the folder for inspection.
            if (toolRows <= 0) {
                std::fprintf(stderr, "bench-walk: snmptable failed (see %s/snmptable.out)\n", dir.c_str());
                result = 1;
            }
            tool.Keep(toolRows, toolSeconds, toolCpu);
        }
        // With --only, seconds > 0 marks the walks that actually ran, and only those are printed.
        if (result == 0 && !only.empty()) {
            for (const Walk* walk : {&async, &sync, &tool})
                if (walk->seconds > 0)
                    walk->Print();
        } else if (result == 0) {
            for (const Walk* walk : {&async, &sync, &tool})
                walk->Print();
            if (async.rows != rows || tool.rows != rows)
                std::printf("warning: rows read differ from the table's %d\n", rows);
            // A value above 1 means Mode 1 walked faster than snmptable: 40000 against 20000
            // rows/s prints 2.00.
            std::printf("walk ratio (ours/snmptable): %.2f\n", async.Rate() / tool.Rate());
        }
    }
    if (result == 0)
        std::filesystem::remove_all(dir);
    return result;
}
