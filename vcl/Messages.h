#pragma once
// Window messages: posted to a control and delivered later by the event
// loop (also inside a modal loop) to its Dispatch.
#include <cstdint>

class TWinControl;

using HWND = TWinControl*;
using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr UINT WM_CLOSE = 0x0010;
// wParam 0: focus to the next control in tab order; otherwise the previous.
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// Queues the message for the control's Dispatch; false when there is no
// control. A message to a control destroyed meanwhile is dropped.
bool PostMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
// Runs the control's Dispatch at once and returns its Result.
LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
