/*
 * Converts value texts to and from byte images by syntax, and cuts single parts out of an image.
 * TextToOctets sends a text through TextImage, OctetsToText decodes an image case by case, and
 * ExtractPart uses PartWidth to cut one part. All three first call RequireImageSyntax, which
 * raises for any syntax outside HasImage. Numbers are written and read least significant byte
 * first through PutLittle and GetLittle, while the 16-bit kinds use PutBig and GetBig. Dates go
 * through QvDateTime with their year bytes swapped.
 */
#include "snmp/OctetImage.h"

#include <cstdint>

#include "snmp/MibTypes.h"
#include "snmp/NumberTexts.h"
#include "snmp/QvDateTime.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/ValueTexts.h"

namespace {

// Bytes of a part of an image; 0 for the kinds that run to the end.
int PartWidth(int syntax, std::size_t imageLength)
{
    switch (syntax) {
    case SYN_BOOLEAN: case SYN_INTEGER: case SYN_IPADDRESS: case SYN_NSAPADDR:
    case SYN_COUNTER: case SYN_GAUGE: case SYN_UINTEGER: case SYN_TIMETICKS:
        return 4;
    case SYN_COUNTER64: case SYN_DOUBLE: case SYN_BCDATETIME:
        return 8;
    case SYN_MACADDRESS: return 6;
    case SYN_DATETIME: return 11;
    case SYN_IPV6ADDRESS: return 16;
    // An inetaddress image longer than 15 bytes is taken as IPv6 (16 bytes), and any shorter one
    // as IPv4 (4 bytes).
    case SYN_INETADDRESS: return imageLength > 15 ? 16 : 4;
    case SYN_BOOL8: case SYN_INT8: case SYN_UINT8:
        return 1;
    case SYN_BOOL16: case SYN_INT16: case SYN_UINT16:
        return 2;
    default:
        return 0;
    }
}

bool HasImage(int syntax)
{
    // The accepted syntaxes are ranges of the syntax constants, so this test depends on their
    // numeric order.
    return (syntax >= SYN_BOOLEAN && syntax <= SYN_OBJECTID) ||
           (syntax >= SYN_IPADDRESS && syntax <= SYN_BITLIST) || syntax == SYN_INETADDRESS ||
           (syntax >= SYN_BOOL8 && syntax <= SYN_UINT16);
}

void RequireImageSyntax(int syntax)
{
    if (!HasImage(syntax))
        RaiseQvSNMPError(QVERR_BAD_SYNTAX);
}

void PutLittle(std::string& bytes, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutBig(std::string& bytes, std::uint64_t value, int width)
{
    for (int i = width - 1; i >= 0; --i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint64_t GetLittle(const std::string& bytes, std::size_t at, int width)
{
    std::uint64_t value = 0;
    // Reads width bytes starting at `at`, the last one first, so the bytes 01 02 03 04 give
    // 0x04030201. Callers check the length beforehand.
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::uint64_t GetBig(const std::string& bytes, int width)
{
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return value;
}

std::string ImageBytes(const OctetStr& image)
{
    return std::string(reinterpret_cast<const char*>(image.data()), image.len());
}

OctetStr ToOctetStr(const std::string& bytes)
{
    return OctetStr(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string TextImage(const std::string& text, int syntax)
{
    std::string bytes;
    switch (syntax) {
    case SYN_BOOLEAN:
        // Only the exact text "true" sets the flag; any other text, "TRUE" included, stores 0.
        PutLittle(bytes, text == "true" ? 1 : 0, 4);
        break;
    case SYN_INTEGER: case SYN_COUNTER: case SYN_GAUGE: case SYN_UINTEGER:
        // The integer is cut to its low four bytes, so "-1" gives FF FF FF FF and "4294967296"
        // gives 00 00 00 00.
        PutLittle(bytes, static_cast<std::uint64_t>(LeadingInteger(text)), 4);
        break;
    case SYN_BITSTR: case SYN_OCTETSTR: case SYN_OPAQUE: case SYN_BITLIST:
    case SYN_MACADDRESS: case SYN_IPV6ADDRESS:
        bytes = HexBytes(text);
        break;
    case SYN_NULL:
        break;
    case SYN_OBJECTID:
        for (std::uint32_t id : ParseDottedNumbers(text))
            PutLittle(bytes, id, 4);
        break;
    case SYN_IPADDRESS: case SYN_NSAPADDR:
        for (std::uint32_t n : ParseDottedNumbers(text))
            bytes += static_cast<char>(n & 0xFF);
        break;
    case SYN_TIMETICKS:
        PutLittle(bytes, TimeTicksHundredths(text), 4);
        break;
    case SYN_COUNTER64:
        PutLittle(bytes, LeadingCounter64(text), 8);
        break;
    case SYN_DOUBLE:
        PutLittle(bytes, DoubleBits(LeadingDouble(text)), 8);
        break;
    case SYN_DATETIME: {
        QvDateTime dateTime(text);
        // The year is swapped before Bytes so that the image carries it in network order.
        // OctetsToText swaps it back after FromBytes.
        dateTime.SwapYearBytes();
        bytes = dateTime.Bytes();
        break;
    }
    case SYN_BCDATETIME:
        PutLittle(bytes, DoubleBits(DateTimeNumberOf(text)), 8);
        break;
    case SYN_DISPLAYSTR:
        bytes = text;
        break;
    case SYN_INETADDRESS:
        // A text of at most 16 characters is read as dotted numbers; the null text, or any longer
        // text, is read as hex.
        if (text != kNullValueText && text.size() <= 16) {
            for (std::uint32_t n : ParseDottedNumbers(text))
                bytes += static_cast<char>(n & 0xFF);
        } else {
            bytes = HexBytes(text);
        }
        break;
    case SYN_BOOL8:
        bytes += static_cast<char>(text == "true" ? 1 : 0);
        break;
    case SYN_INT8: case SYN_UINT8:
        bytes += static_cast<char>(LeadingInteger(text) & 0xFF);
        break;
    case SYN_BOOL16:
        PutBig(bytes, text == "true" ? 1 : 0, 2);
        break;
    case SYN_INT16: case SYN_UINT16:
        // Stores the low two bytes, most significant first: "-2" gives FF FE.
        PutBig(bytes, static_cast<std::uint64_t>(LeadingInteger(text)), 2);
        break;
    }
    return bytes;
}

} // namespace

OctetStr TextToOctets(const char* text, int syntax)
{
    RequireImageSyntax(syntax);
    std::string value = text != nullptr ? text : "";
    // The null text gives an empty image for every accepted syntax except inetaddress, where it
    // goes on to the hex reading.
    if (value == kNullValueText && syntax != SYN_INETADDRESS)
        return OctetStr();
    return ToOctetStr(TextImage(value, syntax));
}

std::string OctetsToText(const OctetStr& image, int syntax)
{
    RequireImageSyntax(syntax);
    const std::string bytes = ImageBytes(image);
    const std::size_t n = bytes.size();
    if (n == 0)
        return syntax == SYN_DISPLAYSTR ? std::string() : std::string(kNullValueText);
    // need raises a bad-part-value error when the image is shorter than its syntax requires.
    // Longer images are read from the start and the rest is ignored.
    auto need = [n](std::size_t count) {
        if (n < count)
            RaiseQvSNMPError(QVERR_BAD_PART_VALUE);
    };
    const unsigned char* raw = reinterpret_cast<const unsigned char*>(bytes.data());

    switch (syntax) {
    case SYN_BOOLEAN:
        need(4);
        return GetLittle(bytes, 0, 4) != 0 ? "true" : "false";
    case SYN_INTEGER:
        need(4);
        // The cast to int32 gives back the sign: FF FF FF FF reads as -1, while counters and
        // gauges read the same bytes as 4294967295.
        return std::to_string(static_cast<std::int32_t>(GetLittle(bytes, 0, 4)));
    case SYN_BITSTR: case SYN_OCTETSTR: case SYN_OPAQUE: case SYN_BITLIST:
        return HexText(bytes);
    case SYN_NULL:
        return kNullValueText;
    case SYN_OBJECTID: {
        // Whole sub-identifiers only; a short tail is not read.
        std::vector<std::uint32_t> ids;
        for (std::size_t at = 0; at + 4 <= n; at += 4)
            ids.push_back(static_cast<std::uint32_t>(GetLittle(bytes, at, 4)));
        return JoinDotted(ids);
    }
    case SYN_IPADDRESS: case SYN_NSAPADDR:
        need(4);
        return DottedQuad(raw);
    case SYN_COUNTER: case SYN_GAUGE: case SYN_UINTEGER:
        need(4);
        return std::to_string(GetLittle(bytes, 0, 4));
    case SYN_TIMETICKS:
        need(4);
        return TimeTicksText(static_cast<std::uint32_t>(GetLittle(bytes, 0, 4)));
    case SYN_COUNTER64:
        need(8);
        return std::to_string(GetLittle(bytes, 0, 8));
    case SYN_DOUBLE:
        need(8);
        return GeneralNumberText(DoubleFromBits(GetLittle(bytes, 0, 8)));
    case SYN_MACADDRESS:
        need(6);
        return HexText(bytes);
    case SYN_DATETIME: {
        need(11);
        QvDateTime dateTime = QvDateTime::FromBytes(raw, n);
        dateTime.SwapYearBytes();
        return dateTime.ToText();
    }
    case SYN_BCDATETIME:
        need(8);
        return DateTimeNumberText(DoubleFromBits(GetLittle(bytes, 0, 8)));
    case SYN_DISPLAYSTR:
        // The text stops at the first NUL byte, or is the whole image when there is none.
        return bytes.substr(0, bytes.find('\0'));
    case SYN_IPV6ADDRESS:
        need(16);
        return HexText(bytes);
    case SYN_INETADDRESS:
        if (n >= 16)
            return HexText(bytes);
        // Shorter than an IPv4 address: no address (never built here).
        return n >= 4 ? DottedQuad(raw) : std::string();
    case SYN_BOOL8:
        return raw[0] != 0 ? "true" : "false";
    case SYN_INT8:
        return std::to_string(static_cast<std::int8_t>(raw[0]));
    case SYN_UINT8:
        return std::to_string(raw[0]);
    case SYN_BOOL16:
        need(2);
        return GetBig(bytes, 2) != 0 ? "true" : "false";
    default: // SYN_INT16, SYN_UINT16: both unsigned
        need(2);
        return std::to_string(GetBig(bytes, 2));
    }
}

OctetStr ExtractPart(const OctetStr& image, unsigned offset, int syntax)
{
    RequireImageSyntax(syntax);
    const std::string bytes = ImageBytes(image);
    if (bytes.empty() || syntax == SYN_NULL)
        return OctetStr();
    const int width = PartWidth(syntax, bytes.size());
    // A kind without a fixed width gives the bytes from offset to the end, or none when offset
    // lies past the end.
    if (width == 0)
        return ToOctetStr(offset < bytes.size() ? bytes.substr(offset) : std::string());
    // The sum is formed in 64 bits so that a large offset cannot wrap. With an 8-byte image, an
    // int16 part fits at offset 6 (6 + 2 = 8), but offset 7 raises.
    if (bytes.size() < static_cast<std::uint64_t>(offset) + static_cast<std::uint64_t>(width))
        RaiseQvSNMPError(QVERR_PART_INDEX_RANGE);
    return ToOctetStr(bytes.substr(offset, static_cast<std::size_t>(width)));
}
