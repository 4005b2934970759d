#pragma once
// The LED binder of a front panel: LEDs (small shapes) bound to bytes of one
// octet-string object, read every period, decoded through colour maps and
// blinking on a 60 ms timer.
//
// Layout modes: 1, one byte per LED; 2, system bytes up to firstPortByte,
// then a byte pair per port (first byte: 1 for an absent port, blink bits;
// second byte: the value). A byte beyond the data shows the map's missing
// colour.
#include <string>
#include <vector>

#include "snmp/QvSNMPRequest2Controls.h"
#include "vcl/ExtCtrls.h"

class QvSNMPLedColorMapList;
class TTimer;

struct LedEntry {
    int varIndex = 0;
    int byteIndex = 0;
    QvSNMPLedColorMapList* colorMap = nullptr;  // not owned
    TShape* shape = nullptr;                    // owned by the panel; null once destroyed
    bool blinking = false;
    int color = 0;
    int destroyTicket = 0;
};

class QvSNMPRequest2Leds : public QvSNMPRequest2Controls {
public:
    explicit QvSNMPRequest2Leds(TWinControl* owner);
    // Stops polling; the shapes and timers are the owner's.
    ~QvSNMPRequest2Leds() override;

    void RowReceived() override;
    void OnGetError(QvSNMPError* report) override;
    virtual void ComputeLed(LedEntry* led);

    // One LED per byte index of byteList ("3,5,7"), shapes made in host at
    // left + i * (width + spacing), top 0; the host loses its bevels.
    void CreateLedRow(int varIndex, const char* byteList, QvSNMPLedColorMapList* map, TCustomPanel* host, int left,
                      int spacing, TShapeType shapeType, int width, int height);
    void AddLed(int varIndex, int byteIndex, QvSNMPLedColorMapList* map, TShape* shape);
    // A mode below 1 becomes 1, a first port byte below 1 becomes 4.
    void SetLedMode(int mode, int firstPortByte);
    // Period in units of 10 ms; reads once at once, raising its failure.
    void StartPolling(int period);
    void StopPolling();
    void ShowDefaultColors();
    void ComputeLeds();
    void PaintLeds();

    std::vector<LedEntry*> leds;
    TTimer* pollTimer = nullptr;
    TTimer* blinkTimer = nullptr;
    int blinkLimit = 6;
    int blinkTicks = 0;
    int ledMode = 1;
    int firstPortByte = 4;

private:
    void PollTimerTick(TObject* sender);
    // Runs only while an LED has blinks left to paint: an idle panel is not woken.
    void BlinkTimerTick(TObject* sender);
    bool BlinkPending() const;
    void ReadOnce();
    TTimer* MakeTimer(unsigned interval, bool enabled, void (QvSNMPRequest2Leds::*tick)(TObject*));
    void ForgetTimer(TTimer* timer);
    static void Paint(TShape* shape, int color);

    int pollTicket = 0;
    int blinkTicket = 0;
    bool blinkStopped = false;  // by StopPolling, until StartPolling
};
