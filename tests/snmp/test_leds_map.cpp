/*
 * Tests the LED colour map: it is built from record tables that end at a colour of -1 and is
 * looked up by the low byte of a value. Tables can be appended or cleared. The tests also check
 * the four catalogue maps declared with the LED model.
 */
#include <gtest/gtest.h>

#include "mib/Oid_model_leds.h"
#include "snmp/QvSNMPLedColorMapList.h"

namespace {

TEST(LedColorMap, BuildsFromTablesAndLooksUpFirstEntry) {
    // The {9, -1} record ends the table, so {4, 0x44} is never read. 0x102 is kept as 2, and the
    // second record for value 1 is stored but never found.
    const LedColorRecord first[] = {{1, 0x11}, {0x102, 0x22}, {1, 0x33}, {9, -1}, {4, 0x44}};
    QvSNMPLedColorMapList map(first, 7, 0x80, 0x55, -1);
    EXPECT_EQ(QvSNMPLedColorMapList::CountTableEntries(first), 3);
    EXPECT_EQ(QvSNMPLedColorMapList::CountTableEntries(nullptr), 0);
    ASSERT_EQ(map.GetCount(), 3);
    EXPECT_EQ(map.IndexOfValue(1), 0);
    EXPECT_EQ(map.ColorOfValue(2), 0x22) << "only the low 8 bits of a value are kept";
    // A value with no entry gives black, not the map's default colour 0x55.
    EXPECT_EQ(map.ColorOfValue(9), 0) << "no entry: black, not the default colour";
    EXPECT_EQ(map.IndexOfValue(9), -1);

    const LedColorRecord more[] = {{9, 0x99}, {0, -1}};
    // Appending reads up to the next terminator, and a null table adds nothing.
    map.AppendTable(more);
    map.AppendTable(nullptr);
    EXPECT_EQ(map.GetCount(), 4);
    EXPECT_EQ(map.ColorOfValue(9), 0x99);
    map.Clear();
    EXPECT_EQ(map.GetCount(), 0);
}

TEST(LedColorMap, CatalogueMaps) {
    struct Row { int value; int system, port, extra, grey; };
    // Values 6 and 7 have no entry in any catalogue map, so they give black.
    const Row rows[] = {
        {0, 0xFFFFFF, 0x000000, 0x4080FF, 0x4080FF}, {1, 0xFFFFFF, 0x4080FF, 0x00FF00, 0x00FF00},
        {2, 0x00FF00, 0x4080FF, 0x00FF00, 0x00FF00}, {3, 0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00},
        {4, 0xFF0000, 0x00FF00, 0x00FF00, 0x00FF00}, {5, 0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF},
        {6, 0, 0, 0, 0},                             {7, 0, 0, 0, 0},
    };
    for (const auto& r : rows) {
        auto v = static_cast<std::uint8_t>(r.value);
        EXPECT_EQ(SystemLedColors.ColorOfValue(v), r.system) << r.value;
        EXPECT_EQ(PortLedColors.ColorOfValue(v), r.port) << r.value;
        EXPECT_EQ(ExtraPortLedColors.ColorOfValue(v), r.extra) << r.value;
        EXPECT_EQ(ExtraPortLedColorsGrey.ColorOfValue(v), r.grey) << r.value;
    }
    // All four maps share the 7 and 0x80 masks. Only the grey variant has a non-black default
    // colour, and the system map shows white for a missing byte.
    const struct { const QvSNMPLedColorMapList* map; int def, missing; } frames[] = {
        {&SystemLedColors, 0, 0xFFFFFF}, {&PortLedColors, 0, 0},
        {&ExtraPortLedColors, 0, 0},     {&ExtraPortLedColorsGrey, 0xCAC9C1, 0xCAC9C1}};
    for (const auto& f : frames) {
        EXPECT_EQ(f.map->valueMask, 7);
        EXPECT_EQ(f.map->blinkMask, 0x80);
        EXPECT_EQ(f.map->defaultColor, f.def);
        EXPECT_EQ(f.map->missingColor, f.missing);
    }
}

}  // namespace
