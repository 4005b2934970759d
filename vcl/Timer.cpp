/*
 * Wraps a QTimer: its timeouts run OnTimer through TControl::RunHandler unless destruction has
 * begun, and each Interval or Enabled change restarts it from a full period.
 */
#include "vcl/Timer.h"

#include <QTimer>

#include "vcl/Controls.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), FTimer(new QTimer) {
    QObject::connect(FTimer, &QTimer::timeout, [this] {
        if (!IsDestroying() && OnTimer) TControl::RunHandler([this] { OnTimer(this); });
    });
    Restart();
}

TTimer::~TTimer() {
    BeginDestroy();
    delete FTimer;
}

void TTimer::SetInterval(unsigned milliseconds) {
    if (milliseconds == FInterval) return;
    FInterval = milliseconds;
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    Restart();
}

void TTimer::Restart() {
    FTimer->stop();
    // An interval of 0 keeps the timer stopped even while Enabled is true.
    if (FEnabled && FInterval > 0) FTimer->start(int(FInterval));
}
