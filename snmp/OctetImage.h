#pragma once
// Octet images: the byte layout of a value text by syntax, so that parts of
// a value (a byte, a 16-bit number, a bit) can be shown and edited alone.
// Numbers lie in host order (least significant byte first) except the
// 16-bit parts, which are in network order. Failures raise the class
// library's Exception with a code of QvSnmpMessages: -511 for a syntax that
// has no image, -518 for an image too short for its syntax, -519 for a part
// that does not fit in its image.
#include "snmplib/OctetStr.h"

#include <string>

// The image of a value text; "(NULL)" gives an empty image (except for
// inetaddress, which reads every other text as hex).
OctetStr TextToOctets(const char* text, int syntax);
// The value text of an image or of a part; an empty image is "(NULL)"
// (the empty text for a display string).
std::string OctetsToText(const OctetStr& image, int syntax);
// The bytes of one part of an image, from `offset` on, as wide as `syntax`
// needs (strings: to the end).
OctetStr ExtractPart(const OctetStr& image, unsigned offset, int syntax);
