#pragma once
// Colour maps of the front-panel LEDs (value mask 7, blink mask 0x80),
// built at static construction; the panels only point at them.
class QvSNMPLedColorMapList;

extern QvSNMPLedColorMapList SystemLedColors;
extern QvSNMPLedColorMapList PortLedColors;
extern QvSNMPLedColorMapList ExtraPortLedColors;
extern QvSNMPLedColorMapList ExtraPortLedColorsGrey;
