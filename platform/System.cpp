#include "platform/System.h"

#include <ctime>
#include <unistd.h>

namespace platform {

void Beep(unsigned /*frequency*/, unsigned /*durationMs*/) {
    // No tone generator here: ring the terminal's bell when there is one.
    if (isatty(STDERR_FILENO)) {
        ssize_t n = write(STDERR_FILENO, "\a", 1);
        (void)n;
    }
}

std::uint32_t GetTickCount() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint32_t>(static_cast<unsigned long long>(ts.tv_sec) * 1000u +
                                      static_cast<unsigned long long>(ts.tv_nsec) / 1000000u);
}

void Sleep(unsigned milliseconds) {
    timespec ts{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0) {}
}

}  // namespace platform
