#pragma once
// Small services of the original platform.
#include <cstdint>

namespace platform {

// A tone of the given frequency (Hz) and length (ms): the terminal bell here.
void Beep(unsigned frequency, unsigned durationMs);

// Milliseconds since an arbitrary start, monotonic, wrapping at 2^32.
std::uint32_t GetTickCount();

// Pauses the calling thread.
void Sleep(unsigned milliseconds);

}  // namespace platform
