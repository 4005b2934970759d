/*
 * Builds an LED colour map from a static table and answers which colour a byte stands for. Lookups
 * scan entries in order, so the first entry with a value wins. The masks and the off and missing
 * colours are only stored here for callers.
 */
#include "snmp/QvSNMPLedColorMapList.h"

QvSNMPLedColorMapList::QvSNMPLedColorMapList(const LedColorRecord* table, std::uint8_t valueMask,
                                             std::uint8_t blinkMask, int defaultColor, int missingColor)
    : valueMask(valueMask), blinkMask(blinkMask), defaultColor(defaultColor), missingColor(missingColor) {
    AppendTable(table);
}

QvSNMPLedColorMapList::~QvSNMPLedColorMapList() { Clear(); }

int QvSNMPLedColorMapList::CountTableEntries(const LedColorRecord* table) {
    int count = 0;
    if (table)
        while (table[count].color != -1) ++count;
    return count;
}

void QvSNMPLedColorMapList::AppendTable(const LedColorRecord* table) {
    const int count = CountTableEntries(table);
    for (int i = 0; i < count; ++i)
        entries.push_back({static_cast<std::uint8_t>(table[i].value & 0xFF), table[i].color});
}

void QvSNMPLedColorMapList::Clear() { entries.clear(); }

int QvSNMPLedColorMapList::IndexOfValue(std::uint8_t value) const {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].value == value) return static_cast<int>(i);
    return -1;
}

int QvSNMPLedColorMapList::ColorOfValue(std::uint8_t value) const {
    int index = IndexOfValue(value);
    // An unknown byte gives 0, not defaultColor or missingColor.
    return index < 0 ? 0 : entries[static_cast<std::size_t>(index)].color;
}
