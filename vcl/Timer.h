#pragma once
// A timer that runs OnTimer every Interval milliseconds while Enabled.
#include "vcl/Classes.h"

class QTimer;

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    // Changing Interval or switching Enabled on starts a fresh period.
    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned milliseconds);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

private:
    void Restart();
    QTimer* FTimer;
    unsigned FInterval = 1000;
    bool FEnabled = true;
};
