/*
 * Drives a row of on-screen LEDs from the bytes of one SNMP variable. A read starts from
 * StartPolling or the poll timer and goes through Get; RowReceived then decodes every LED from its
 * variable's value text (ComputeLeds) and paints it (PaintLeds). The 60 ms blink timer repaints
 * blinking LEDs until blinkLimit is passed and then switches itself off. Failed reads, StopPolling
 * and the destructor put every LED back to its map's default colour. Shapes and timers belong to
 * Owner; destroy subscriptions null the pointers kept here, so the binder never touches a
 * component that is already gone.
 */
#include "snmp/QvSNMPRequest2Leds.h"

#include "snmp/OctetImage.h"
#include "snmp/QvNumList.h"
#include "snmp/QvOptionList.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPLedColorMapList.h"
#include "vcl/Timer.h"

QvSNMPRequest2Leds::QvSNMPRequest2Leds(TWinControl* owner) : QvSNMPRequest2Controls(owner) {
    // The poll timer is made switched off with a placeholder interval; StartPolling sets the real
    // interval and enables it.
    pollTimer = MakeTimer(1000, false, &QvSNMPRequest2Leds::PollTimerTick);
    // The pointer is nulled when the owner destroys the timer, so the destructor and StartPolling
    // skip it; the ticket is kept to unsubscribe in the destructor.
    pollTicket = pollTimer->SubscribeDestroy([this](TComponent*) { pollTimer = nullptr; });
    // Made enabled, but its first tick finds no blinking LED and BlinkTimerTick switches it off
    // again.
    blinkTimer = MakeTimer(60, true, &QvSNMPRequest2Leds::BlinkTimerTick);
    blinkTicket = blinkTimer->SubscribeDestroy([this](TComponent*) { blinkTimer = nullptr; });
}

TTimer* QvSNMPRequest2Leds::MakeTimer(unsigned interval, bool enabled, void (QvSNMPRequest2Leds::*tick)(TObject*)) {
    auto* timer = new TTimer(Owner);
    // The timer stays off while interval and handler are set, so it cannot fire half set up.
    timer->SetEnabled(false);
    timer->SetInterval(interval);
    // The handler calls the given member function on this object.
    timer->OnTimer = [this, tick](TObject* sender) { (this->*tick)(sender); };
    timer->SetEnabled(enabled);
    return timer;
}

// Switching the timer off and dropping its handler keeps a timer that outlives this object from
// calling into it.
void QvSNMPRequest2Leds::ForgetTimer(TTimer* timer) {
    if (!timer) return;
    timer->SetEnabled(false);
    timer->OnTimer = nullptr;
    // Without an owner nobody else frees it.
    if (!Owner) delete timer;
}

QvSNMPRequest2Leds::~QvSNMPRequest2Leds() {
    // StopPolling runs first so the timers are off and the shapes, which may still exist, show
    // their default colours.
    StopPolling();
    for (LedEntry* led : leds) {
        // Unsubscribing keeps a later destruction of the shape from writing into the freed entry.
        if (led->shape) led->shape->UnsubscribeDestroy(led->destroyTicket);
        delete led;
    }
    leds.clear();
    // These lambdas capture this, so they are removed before the timers can be freed or outlive
    // the object.
    if (pollTimer) pollTimer->UnsubscribeDestroy(pollTicket);
    if (blinkTimer) blinkTimer->UnsubscribeDestroy(blinkTicket);
    ForgetTimer(pollTimer);
    ForgetTimer(blinkTimer);
}

void QvSNMPRequest2Leds::CreateLedRow(int varIndex, const char* byteList, QvSNMPLedColorMapList* map,
                                      TCustomPanel* host, int left, int spacing, TShapeType shapeType, int width,
                                      int height) {
    QvNumList<int> bytes;
    bytes.delimiter = ',';
    // A null list parses as empty: no LEDs are made, but the host still loses its bevels.
    bytes.Parse(byteList ? byteList : "");
    for (int i = 0; i < bytes.count; ++i) {
        auto* shape = new TShape(Owner);
        shape->SetParent(host);
        shape->SetShape(shapeType);
        // Example: left 10, width 8, spacing 4 puts the LEDs at x = 10, 22, 34, all at top 0.
        shape->SetBounds(left + i * (width + spacing), 0, width, height);
        shape->SetVisible(true);
        AddLed(varIndex, bytes.values[static_cast<std::size_t>(i)], map, shape);
    }
    host->SetBevelInner(bvNone);
    host->SetBevelOuter(bvNone);
}

void QvSNMPRequest2Leds::AddLed(int varIndex, int byteIndex, QvSNMPLedColorMapList* map, TShape* shape) {
    // A new LED is steady and shows its map's default colour until the first row is decoded.
    auto* led = new LedEntry{varIndex, byteIndex, map, shape, false, map->defaultColor, 0};
    // The owner may destroy the shape first; the entry then keeps a null shape, which Paint skips.
    led->destroyTicket = shape->SubscribeDestroy([led](TComponent*) { led->shape = nullptr; });
    leds.push_back(led);
    Paint(shape, led->color);
}

void QvSNMPRequest2Leds::SetLedMode(int mode, int firstPort) {
    // Example: SetLedMode(0, 0) gives mode 1 and first port byte 4.
    ledMode = mode < 1 ? 1 : mode;
    firstPortByte = firstPort < 1 ? 4 : firstPort;
}

void QvSNMPRequest2Leds::Paint(TShape* shape, int color) {
    if (!shape) return;
    shape->Brush()->SetColor(static_cast<TColor>(color));
    shape->Pen()->SetColor(static_cast<TColor>(color));
    shape->SetVisible(true);
}

void QvSNMPRequest2Leds::ShowDefaultColors() {
    for (LedEntry* led : leds) {
        led->blinking = false;
        led->color = led->colorMap->defaultColor;
        Paint(led->shape, led->color);
    }
}

void QvSNMPRequest2Leds::ComputeLeds() {
    for (LedEntry* led : leds) ComputeLed(led);
}

void QvSNMPRequest2Leds::ComputeLed(LedEntry* led) {
    // Any mode other than 1 or 2 leaves the LED's colour and blink state as they were.
    if (ledMode != 1 && ledMode != 2) return;
    const QvSNMPVar* var = Request.VarList.GetVar(led->varIndex);
    std::string text = var->value;
    // The option list turns a display text back into its value text before the bytes are taken.
    if (var->options) text = var->options->TextToValue(text);
    // A display string ends at its first zero byte.
    if (var->syntax == SYN_DISPLAYSTR) text = text.substr(0, text.find('\0'));
    const std::string octets = TextToOctets(text.c_str(), var->syntax).to_string();
    const QvSNMPLedColorMapList& map = *led->colorMap;
    auto at = [&octets](int i) { return static_cast<unsigned char>(octets[static_cast<std::size_t>(i)]); };
    // With no missing colour (-1) an out-of-range byte raises QVERR_PART_INDEX_RANGE, which leaves
    // ComputeLeds and RowReceived. Otherwise the LED shows the missing colour, steady.
    auto missing = [&] {
        if (map.missingColor == -1) RaiseQvSNMPError(QVERR_PART_INDEX_RANGE);
        led->color = map.missingColor;
        led->blinking = false;
    };
    const int n = static_cast<int>(octets.size());
    const int i = led->byteIndex;
    if (i < 0 || i >= n) return missing();
    const unsigned char b = at(i);
    // Mode 1, and the system bytes of mode 2, take colour and blink from one byte. Example: byte
    // 0x85 with valueMask 0x0F and blinkMask 0x80 shows the colour of 5, blinking.
    if (ledMode == 1 || i < firstPortByte) {
        led->color = map.ColorOfValue(static_cast<std::uint8_t>(b & map.valueMask));
        led->blinking = (b & map.blinkMask) != 0;
        return;
    }
    // An absent port never raises: without a missing colour it shows the default colour.
    if (b == 1) {  // the port is absent
        led->blinking = false;
        led->color = map.missingColor == -1 ? map.defaultColor : map.missingColor;
        return;
    }
    // The blink bits come from the pair's first byte; if the second byte is missing, missing()
    // clears blinking again.
    led->blinking = (b & map.blinkMask) != 0;
    if (i + 1 >= n) return missing();
    led->color = map.ColorOfValue(static_cast<std::uint8_t>(at(i + 1) & map.valueMask));
}

void QvSNMPRequest2Leds::PaintLeds() {
    bool anyBlinking = false;
    for (LedEntry* led : leds) {
        int color = led->color;
        // A blinking LED toggles: lit becomes dark while blinkTicks <= blinkLimit, and dark
        // becomes lit. An LED whose colour equals the default colour always shows that colour.
        if (led->blinking) {
            anyBlinking = true;
            const int dark = led->colorMap->defaultColor;
            const bool showsDark = led->shape && static_cast<int>(led->shape->Brush()->Color()) == dark;
            if (!showsDark && blinkTicks <= blinkLimit) color = dark;
        }
        Paint(led->shape, color);
    }
    // Ticks count only while something blinks. With blinkLimit 6, ticks 0 to 6 may darken, tick 7
    // paints it lit, and BlinkPending is false at 8.
    if (anyBlinking) ++blinkTicks;
}

void QvSNMPRequest2Leds::RowReceived() {
    // Each new row restarts the blink sequence from tick 0.
    blinkTicks = 0;
    ComputeLeds();
    PaintLeds();
    // blinkStopped keeps a reply that arrives after StopPolling from starting the blink timer
    // again.
    if (blinkTimer && !blinkStopped && BlinkPending()) blinkTimer->SetEnabled(true);
}

// A blinking LED alternates until blinkLimit, then one more paint shows it lit for good.
bool QvSNMPRequest2Leds::BlinkPending() const {
    if (blinkTicks > blinkLimit + 1) return false;
    for (const LedEntry* led : leds)
        if (led->blinking) return true;
    return false;
}

void QvSNMPRequest2Leds::OnGetError(QvSNMPError* report) {
    // A failed read leaves no stale colours; the report's message goes to the status line.
    ShowDefaultColors();
    ShowStatus(report->message);
}

void QvSNMPRequest2Leds::StartPolling(int period) {
    blinkStopped = false;
    if (pollTimer) {
        // Example: period 50 sets an interval of 500 ms.
        pollTimer->SetInterval(static_cast<unsigned>(period) * 10u);
        pollTimer->SetEnabled(true);
    }
    ReadOnce();
}

void QvSNMPRequest2Leds::StopPolling() {
    if (pollTimer) pollTimer->SetEnabled(false);
    // Set before the blink timer is stopped, so a late RowReceived cannot switch it on again.
    blinkStopped = true;
    if (blinkTimer) blinkTimer->SetEnabled(false);
    ShowDefaultColors();
}

void QvSNMPRequest2Leds::ReadOnce() {
    try {
        Get();
    } catch (const Exception& e) {
        ShowDefaultColors();
        // The failure is raised again to the caller, with the same message and help context, after
        // the LEDs are reset.
        throw Exception(e.Message, e.HelpContext);
    }
}

void QvSNMPRequest2Leds::PollTimerTick(TObject*) {
    // A tick that comes while a request is still busy is dropped, not queued.
    if (Busy) return;
    try {
        Get();
    } catch (const Exception& e) {
        // Failures from the timer are shown on the status line instead of raised, so polling keeps
        // running.
        ShowDefaultColors();
        ShowStatus(e.Message);
    }
}

void QvSNMPRequest2Leds::BlinkTimerTick(TObject*) {
    PaintLeds();
    // Once no LED has blinks left, the timer stops itself until the next row.
    if (blinkTimer && !BlinkPending()) blinkTimer->SetEnabled(false);
}
