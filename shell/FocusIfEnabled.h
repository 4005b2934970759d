#pragma once
// A faulty input takes the focus after its message, where it can: a
// disabled or hidden control, or a window not shown yet, keeps it where it is.
#include "vcl/Controls.h"

inline void FocusIfEnabled(TWinControl* control) {
    if (control && control->CanFocus()) {
        try {
            control->SetFocus();
        } catch (const std::exception&) {
        }
    }
}
