#pragma once
// Colour maps of front-panel LEDs: which colour an LED byte stands for,
// which of its bits mean blinking, and the colours of an LED that is off and
// of one without data. Colours are 0x00BBGGRR.
#include <cstdint>
#include <vector>

// A static table entry; a table ends at the first record whose colour is -1.
struct LedColorRecord {
    int value;
    int color;
};

struct LedColorEntry {
    std::uint8_t value;
    int color;
};

class QvSNMPLedColorMapList {
public:
    QvSNMPLedColorMapList(const LedColorRecord* table, std::uint8_t valueMask, std::uint8_t blinkMask,
                          int defaultColor, int missingColor);
    ~QvSNMPLedColorMapList();
    QvSNMPLedColorMapList(const QvSNMPLedColorMapList&) = delete;
    QvSNMPLedColorMapList& operator=(const QvSNMPLedColorMapList&) = delete;

    static int CountTableEntries(const LedColorRecord* table);
    void AppendTable(const LedColorRecord* table);
    void Clear();
    // First entry with the value, -1 if none.
    int IndexOfValue(std::uint8_t value) const;
    // Colour of the first entry with the value; 0 (black) when none has it.
    int ColorOfValue(std::uint8_t value) const;
    int GetCount() const { return static_cast<int>(entries.size()); }

    std::uint8_t valueMask;
    std::uint8_t blinkMask;
    int defaultColor;
    int missingColor;  // -1: none, a missing byte is an error
    std::vector<LedColorEntry> entries;
};
