/*
 * Holds the colour tables for the front-panel LEDs and builds four QvSNMPLedColorMapList objects
 * from them at static construction. Each object takes one table, the shared value and blink masks,
 * and its own default and missing colours. The two extra-port maps share ExtraPortLedTable and
 * differ only in those last two colours.
 */
#include "mib/Oid_model_leds.h"

#include "snmp/QvSNMPLedColorMapList.h"

namespace {

// Colours as 0x00BBGGRR.
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;
// In the 0x00BBGGRR layout, kOrange 0x4080FF has red 0xFF, green 0x80 and blue 0x40.
constexpr int kOrange = 0x4080FF;
constexpr int kGrey = 0xCAC9C1;
constexpr int kEnd = -1;

constexpr LedColorRecord SystemLedTable[] = {
    {0, kWhite}, {1, kWhite}, {2, kGreen}, {3, kGreen}, {4, kBlue}, {5, kRed}, {0, kEnd}};
constexpr LedColorRecord PortLedTable[] = {
    {0, kBlack}, {1, kOrange}, {2, kOrange}, {3, kGreen}, {4, kGreen}, {5, kRed}, {0, kEnd}};
constexpr LedColorRecord ExtraPortLedTable[] = {
    {0, kOrange}, {1, kGreen}, {2, kGreen}, {3, kGreen}, {4, kGreen}, {5, kRed}, {0, kEnd}};

constexpr unsigned char kValueMask = 7;
constexpr unsigned char kBlinkMask = 0x80;

}  // namespace

//                                           table               value mask  blink mask  default  missing
QvSNMPLedColorMapList SystemLedColors(       SystemLedTable,     kValueMask, kBlinkMask, kBlack,  kWhite);
QvSNMPLedColorMapList PortLedColors(         PortLedTable,       kValueMask, kBlinkMask, kBlack,  kBlack);
QvSNMPLedColorMapList ExtraPortLedColors(    ExtraPortLedTable,  kValueMask, kBlinkMask, kBlack,  kBlack);
QvSNMPLedColorMapList ExtraPortLedColorsGrey(ExtraPortLedTable,  kValueMask, kBlinkMask, kGrey,   kGrey);
