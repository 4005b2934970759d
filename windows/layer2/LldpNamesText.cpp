/*
 * Converts an LLDP bit octet to and from its names text, using the four {bit, name} tables below.
 */
#include "windows/layer2/LldpNamesText.h"

#include <cstdio>

#include "shell/TextChecks.h"

namespace {

// Bits above the low octet are masked off, so 0x1A0 is read as 0xA0.
constexpr std::uint32_t kLowOctet = 0xFF;

constexpr LldpBitName kBasicTlvs[] = {
    {0x80, "Port Description"},
    {0x40, "System Name"},
    {0x20, "System Description"},
    {0x10, "System Capabilities"},
};

constexpr LldpBitName kDot3Tlvs[] = {
    {0x80, "macPhyConfigStatus"},
    {0x40, "powerViaMDI"},
    {0x20, "linkAggregation"},
    {0x10, "maxFrameSize"},
};

constexpr LldpBitName kLocalCapabilities[] = {
    {0x80, "other"},     {0x40, "repeater"},  {0x20, "bridge"},            {0x10, "wlanAccessPoint"},
    {0x08, "router"},    {0x04, "telephone"}, {0x02, "docsisCableDevice"}, {0x01, "stationOnly"},
};

// A neighbour's field as the switch passes it on: bit 0x01 is "other".
constexpr LldpBitName kRemoteCapabilities[] = {
    {0x01, "other"},     {0x02, "repeater"},  {0x04, "bridge"},            {0x08, "wlanAccessPoint"},
    {0x10, "router"},    {0x20, "telephone"}, {0x40, "docsisCableDevice"}, {0x80, "stationOnly"},
};

}  // namespace

const LldpNameTable BasicTlvNames = kBasicTlvs;
const LldpNameTable Dot3TlvNames = kDot3Tlvs;
const LldpNameTable LocalCapabilityNames = kLocalCapabilities;
const LldpNameTable RemoteCapabilityNames = kRemoteCapabilities;

std::string NamesText(std::uint32_t value, LldpNameTable names)
{
    // For example, 0xA0 with the basic TLV table gives " Port Description,System Description". A
    // value with no named bits set gives the lone blank.
    std::string text = " ";
    for (const LldpBitName& entry : names) {
        if (!(value & kLowOctet & entry.bit)) continue;
        if (text != " ") text += ",";
        text += entry.name;
    }
    return text;
}

std::string NamesTextOfHex(const std::string& hex, LldpNameTable names)
{
    return NamesText(HexTextToInt(hex), names);
}

std::string HexOfNames(const std::string& text, LldpNameTable names)
{
    std::uint32_t mask = 0;
    // A name counts if it occurs anywhere in the text, so order and separators do not matter: "
    // System Name,System Capabilities" gives 0x50.
    for (const LldpBitName& entry : names)
        if (text.find(entry.name) != std::string::npos) mask |= entry.bit;
    // Nine characters hold any 32-bit value in hexadecimal plus the terminator. An empty mask
    // prints "0".
    char hex[9];
    std::snprintf(hex, sizeof hex, "%X", unsigned(mask));
    return hex;
}
