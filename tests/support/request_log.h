#pragma once
// A simulated switch's request log: one line a request it took ("GET oid",
// "GETNEXT oid oid ...", "SET oid ..."), written as it takes the request and
// before it answers. A request whose reply has not come, a stopped read's,
// a silent switch's or one queued behind a slow answer, may not be there
// yet: a test that needs it there waits for it.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kvxtest {

// Waits for `done` without an event loop, for a test that only watches other
// processes: true once it holds, false after `ms` milliseconds.
inline bool SleepUntil(const std::function<bool()>& done, std::uint32_t ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class RequestLog {
public:
    // Handles what the test must while it waits, until `done` holds or `ms`
    // passed: a test with an event loop hands PumpUntil, so that replies
    // come in and what they set off goes out; one without, SleepUntil.
    using Wait = std::function<bool(const std::function<bool()>& done, std::uint32_t ms)>;
    static constexpr std::uint32_t WaitMs = 5000;

    RequestLog(std::string path, Wait wait) : path_(std::move(path)), wait_(std::move(wait)) {}

    // Every whole line: a long line may reach the file in pieces, and the
    // piece written so far is no request yet.
    std::vector<std::string> Lines() const {
        std::ifstream in(path_, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> lines;
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    // The reads below look only at the lines written from now on.
    void Mark() { mark_ = Lines().size(); }
    std::vector<std::string> LinesSince() const { return After(mark_, Lines()); }
    // The lines since the mark, the mark then put after them.
    std::vector<std::string> Take() {
        std::vector<std::string> lines = Lines();
        const std::size_t mark = std::exchange(mark_, lines.size());
        return After(mark, std::move(lines));
    }
    // The lines of one kind ("GET", "GETNEXT", "SET"), whole.
    std::vector<std::string> LinesOf(const std::string& kind) const {
        std::vector<std::string> found;
        for (const std::string& line : LinesSince())
            if (KindOf(line) == kind) found.push_back(line);
        return found;
    }
    // The same without the kind, leaving out a bare kind.
    std::vector<std::string> Since(const std::string& kind) const {
        std::vector<std::string> found;
        for (const std::string& line : LinesOf(kind))
            if (line.size() > kind.size()) found.push_back(line.substr(kind.size() + 1));
        return found;
    }
    // The kinds of the lines, in order.
    std::vector<std::string> KindsSince() const {
        std::vector<std::string> kinds;
        for (const std::string& line : LinesSince()) kinds.push_back(KindOf(line));
        return kinds;
    }

    // The waiting forms: once `read` gives `expected`, or after `ms`, what
    // it gives then, so that a failed check shows the log as it is.
    template <class Read, class T>
    auto Await(const Read& read, const T& expected, std::uint32_t ms = WaitMs) const {
        wait_([&] { return read() == expected; }, ms);
        return read();
    }
    std::vector<std::string> AwaitLinesSince(const std::vector<std::string>& expected,
                                             std::uint32_t ms = WaitMs) const {
        return Await([&] { return LinesSince(); }, expected, ms);
    }
    std::vector<std::string> AwaitSince(const std::string& kind, const std::vector<std::string>& expected,
                                        std::uint32_t ms = WaitMs) const {
        return Await([&] { return Since(kind); }, expected, ms);
    }
    // Once `count` lines of the kind are there.
    std::vector<std::string> AwaitSince(const std::string& kind, std::size_t count, std::uint32_t ms = WaitMs) const {
        wait_([&] { return Since(kind).size() == count; }, ms);
        return Since(kind);
    }
    std::vector<std::string> AwaitKindsSince(const std::vector<std::string>& expected,
                                             std::uint32_t ms = WaitMs) const {
        return Await([&] { return KindsSince(); }, expected, ms);
    }

private:
    static std::vector<std::string> After(std::size_t mark, std::vector<std::string> lines) {
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(mark, lines.size())));
        return lines;
    }
    static std::string KindOf(const std::string& line) { return line.substr(0, line.find(' ')); }

    std::string path_;
    Wait wait_;
    std::size_t mark_ = 0;
};

}  // namespace kvxtest
