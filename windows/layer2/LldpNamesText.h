#pragma once
// The names text of an LLDP bit octet (TLVs transmitted, system
// capabilities): one blank, then the names of the set bits in the order of
// the window's {bit, name} table, "," before every name after the first.
// Only the low eight bits of a value are looked at; bits without a name are
// neither shown nor written.
#include <cstdint>
#include <span>
#include <string>

struct LldpBitName {
    std::uint32_t bit;
    const char* name;
};
using LldpNameTable = std::span<const LldpBitName>;

// The names text of `value`.
std::string NamesText(std::uint32_t value, LldpNameTable names);
// The names text of a value given as hexadecimal text ("F0", "0014", "").
std::string NamesTextOfHex(const std::string& hex, LldpNameTable names);
// The bits whose names occur in `text` (case-sensitive substrings; any other
// text is ignored), as upper-case hexadecimal without leading zeros ("0", "10", "F0").
std::string HexOfNames(const std::string& text, LldpNameTable names);

// The basic TLVs of the port configuration, the IEEE 802.3 TLVs of the dot3
// port configuration, and the system capabilities as the local switch and
// as a neighbour report them (opposite bit orders).
extern const LldpNameTable BasicTlvNames;
extern const LldpNameTable Dot3TlvNames;
extern const LldpNameTable LocalCapabilityNames;
extern const LldpNameTable RemoteCapabilityNames;
