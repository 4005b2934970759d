#pragma once
// Port bitmaps and their list texts. Bit k of a bitmap (mask 0x80 >> k % 8
// of byte k / 8) is port k + 1; the bitmap travels as hex text. A list text
// is ascending ports and ranges, "1-3,5,7-9"; "0" is shown for no port.
#include <string>

// The list text of a hex bitmap; withHex appends "[hex]" as list-view cells
// show it.
std::string PortBitmapToText(const char* hexText, bool withHex);
// The hex bitmap (lower-case digits) of a typed list, as wide as `current`.
// "all" sets every port, the empty text none. False, with `out` unchanged,
// for an item that is not a port or range of ports within the bitmap.
bool PortListToBitmap(const char* listText, const char* currentHexText, std::string& out);
// The hex text inside a list-view cell: after the first "[" up to the "]".
std::string PortCellToBitmap(const char* cell);
