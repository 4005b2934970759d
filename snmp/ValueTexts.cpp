/*
 * Converts between SNMP variable bindings and the texts held in the request's variable list, and
 * provides the shared text helpers for hex, time ticks, date-time numbers and dotted IPv4
 * addresses. StoreReply reads a reply binding through ReplyText, which picks the value's type by
 * the variable's syntax. It then maps a missing value to the empty or null text and passes the
 * result through the variable's option list when there is one. BuildVb runs the other way: option
 * list first, then the null text, then a per-syntax encoding. Doubles and date-time numbers travel
 * as eight little-endian bytes in an octet string, written by LittleEndianOctets and read by
 * LittleEndian64.
 */
#include "snmp/ValueTexts.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include <optional>

#include "snmp/NumberTexts.h"
#include "snmp/QvDateTime.h"
#include "snmp/QvOptionList.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest.h"
#include "snmplib/Address.h"
#include "snmplib/OctetStr.h"
#include "snmplib/TimeTicks.h"
#include "snmplib/Values.h"
#include "snmplib/Vb.h"
#include "vcl/SysUtils.h"

std::string HexText(const std::string& bytes)
{
    return OctetStr(bytes).get_printable_hex();
}

std::string HexBytes(const std::string& hexText)
{
    return OctetStr::from_hex_string(OctetStr(hexText)).to_string();
}

std::string TimeTicksText(std::uint32_t hundredths)
{
    return TimeTicks(hundredths).get_printable();
}

std::uint32_t TimeTicksHundredths(const std::string& text)
{
    // TimeTicks' unsigned long value is narrowed to 32 bits for the caller.
    return static_cast<std::uint32_t>(static_cast<unsigned long>(TimeTicks(text)));
}

std::string GeneralNumberText(double value)
{
    return FloatToStr(value);
}

std::string DateTimeNumberText(double days)
{
    // 0001-01-01 and 9999-12-31 as days since 1899-12-30.
    constexpr double kFirstDay = -693593.0;
    constexpr double kLastDay = 2958466.0;
    // NaN compares false both ways and would otherwise reach FormatDateTime. kLastDay is excluded
    // because it is the first day after 9999-12-31, and 0.5 gives "1899/12/30 12:00:00".
    if (!std::isfinite(days) || days < kFirstDay || days >= kLastDay)
        return FloatToStr(days);
    return FormatDateTime("yyyy/mm/dd hh:nn:ss", days);
}

double DateTimeNumberOf(const std::string& text)
{
    return StrToDateTime(text);
}

std::string DottedQuad(const unsigned char* bytes)
{
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
    return buffer;
}

bool ParseDottedQuad(const std::string& text, unsigned char bytes[4])
{
    unsigned char parsed[4];
    std::size_t i = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (i >= text.size() || text[i] != '.')
                return false;
            ++i;
        }
        unsigned value = 0;
        std::size_t digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 3) {
            value = value * 10 + static_cast<unsigned>(text[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0 || value > 255)
            return false;
        parsed[part] = static_cast<unsigned char>(value);
    }
    if (i != text.size())
        return false;
    // Parsing into a local array first leaves the caller's bytes untouched on every failing path,
    // and BuildVb's 0xFF preset relies on that.
    std::memcpy(bytes, parsed, sizeof parsed);
    return true;
}

namespace {

// Octet-string syntaxes that show the empty text for a binding without value.
bool IsPlainOctetSyntax(int syntax)
{
    switch (syntax) {
    case SYN_BITSTR: case SYN_OCTETSTR: case SYN_OPAQUE: case SYN_BITLIST:
    case SYN_MACADDRESS: case SYN_IPV6ADDRESS: case SYN_INETADDRESS:
        return true;
    default:
        return false;
    }
}

bool IsReplySyntax(int syntax)
{
    // Only syntaxes in these ranges, plus SYN_INETADDRESS, are converted by StoreReply and
    // BuildVb; any other raises QVERR_BAD_SYNTAX there.
    return (syntax >= SYN_BOOLEAN && syntax <= SYN_OBJECTID) ||
           (syntax >= SYN_IPADDRESS && syntax <= SYN_BITLIST) || syntax == SYN_INETADDRESS;
}

// The value of a binding as `T`; none when it carries no value of a kind
// that converts.
template <typename T>
std::optional<T> ValueAs(const Vb& vb)
{
    T value;
    // A non-zero result from get_value means the binding holds no value convertible to T.
    if (vb.get_value(value) != 0)
        return std::nullopt;
    return value;
}

// At least `count` bytes: the octets, missing ones as zero.
std::string PaddedBytes(const OctetStr& octets, std::size_t count)
{
    // Short strings are zero-filled at the end, so 01 02 03 becomes 01 02 03 00 00 00 00 00.
    // Longer strings keep their extra bytes, which LittleEndian64 ignores.
    std::string bytes = octets.to_string();
    if (bytes.size() < count)
        bytes.resize(count, '\0');
    return bytes;
}

std::uint64_t LittleEndian64(const std::string& bytes)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return value;
}

OctetStr LittleEndianOctets(std::uint64_t value)
{
    std::string bytes;
    for (int i = 0; i < 8; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return OctetStr(bytes);
}

// The text of a reply value by syntax; none for a binding without a usable value.
std::optional<std::string> ReplyText(const Vb& vb, int syntax)
{
    switch (syntax) {
    case SYN_BOOLEAN:
        if (auto v = ValueAs<SnmpInt32>(vb))
            return static_cast<long>(*v) != 0 ? "true" : "false";
        return std::nullopt;
    case SYN_INTEGER:
        if (auto v = ValueAs<SnmpInt32>(vb))
            return std::to_string(static_cast<long>(*v));
        return std::nullopt;
    case SYN_NULL:
        return std::string(kNullValueText);
    case SYN_OBJECTID:
        if (auto v = ValueAs<Oid>(vb))
            return std::string(v->get_printable());
        return std::nullopt;
    case SYN_IPADDRESS:
    case SYN_NSAPADDR:
        if (auto v = ValueAs<IpAddress>(vb))
            return std::string(v->get_printable());
        return std::nullopt;
    case SYN_COUNTER:
    case SYN_GAUGE:
    case SYN_UINTEGER:
        if (auto v = ValueAs<SnmpUInt32>(vb))
            return std::to_string(static_cast<unsigned long>(*v));
        return std::nullopt;
    case SYN_TIMETICKS:
        if (auto v = ValueAs<TimeTicks>(vb))
            return std::string(v->get_printable());
        return std::nullopt;
    case SYN_COUNTER64:
        if (auto v = ValueAs<Counter64>(vb))
            return std::to_string(v->value());
        return std::nullopt;
    default:
        break;
    }

    // The rest are octet strings.
    std::optional<OctetStr> octets = ValueAs<OctetStr>(vb);
    // A binding whose value is not an octet string gives none, and StoreReply turns that into the
    // empty or null text.
    if (!octets)
        return std::nullopt;
    switch (syntax) {
    case SYN_DOUBLE:
        return GeneralNumberText(DoubleFromBits(LittleEndian64(PaddedBytes(*octets, 8))));
    case SYN_DATETIME: {
        std::string bytes = PaddedBytes(*octets, sizeof(QvDateTime));
        QvDateTime dateTime = QvDateTime::FromBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        // The swap is applied after reading here and before writing in BuildVb, so the two
        // conversions mirror each other.
        dateTime.SwapYearBytes();
        return dateTime.ToText();
    }
    case SYN_BCDATETIME:
        return DateTimeNumberText(DoubleFromBits(LittleEndian64(PaddedBytes(*octets, 8))));
    case SYN_DISPLAYSTR: {
        std::string bytes = octets->to_string();
        // Text after the first NUL is dropped; with no NUL, find gives npos and the whole string
        // is kept.
        return bytes.substr(0, bytes.find('\0'));
    }
    case SYN_INETADDRESS:
        // More than 15 bytes show as hex, exactly 4 bytes as dotted decimal, and any other length
        // as the empty text, which BuildVb writes back as an empty octet string.
        if (octets->len() > 15)
            return HexText(octets->to_string());
        if (octets->len() == 4)
            return DottedQuad(octets->data());
        return std::string();
    default: // bitstr, octetstr, opaque, bitlist, macaddress, ipv6address
        return HexText(octets->to_string());
    }
}

} // namespace

void QvSNMPRequest::StoreReply(int index, const Vb& vb)
{
    // The pointer is used without a null test, so index must name an existing variable.
    QvSNMPVar* var = VarList.GetVar(index);
    const int syntax = var->syntax;
    if (!IsReplySyntax(syntax))
        RaiseQvSNMPError(QVERR_BAD_SYNTAX);

    // A binding without a value never reaches ReplyText.
    std::optional<std::string> made = vb.has_value() ? ReplyText(vb, syntax) : std::nullopt;
    std::string text;
    // Plain octet syntaxes show an absent value as the empty text. A display string shows the
    // empty text whether its value is absent or empty, and every other syntax then shows
    // kNullValueText.
    if (IsPlainOctetSyntax(syntax))
        text = made.value_or(std::string());
    else if (!made || made->empty())
        text = syntax == SYN_DISPLAYSTR ? std::string() : std::string(kNullValueText);
    else
        text = *made;

    // The option list maps the raw text to its display text; BuildVb applies TextToValue to undo
    // this before encoding.
    if (var->options != nullptr)
        text = var->options->ValueToText(text);
    var->value = text;
}

void QvSNMPRequest::BuildVb(int index, Vb& vb)
{
    const QvSNMPVar* var = VarList.GetVar(index);
    const int syntax = var->syntax;
    if (!IsReplySyntax(syntax))
        RaiseQvSNMPError(QVERR_BAD_SYNTAX);
    const std::string text = var->options != nullptr ? var->options->TextToValue(var->value) : var->value;
    // The null text writes a null value for every syntax, so a display string whose text is
    // exactly "(NULL)" is sent as null.
    if (text == kNullValueText) {
        vb.set_null();
        return;
    }

    switch (syntax) {
    case SYN_BOOLEAN:
        // Only the exact text "true" gives 1; any other text, "True" included, gives 0.
        vb.set_value(SnmpInt32(text == "true" ? 1 : 0));
        break;
    case SYN_INTEGER:
        vb.set_value(SnmpInt32(static_cast<std::int32_t>(LeadingUint32(text))));
        break;
    case SYN_BITSTR: case SYN_OCTETSTR: case SYN_OPAQUE: case SYN_BITLIST:
    case SYN_MACADDRESS: case SYN_IPV6ADDRESS:
        vb.set_value(OctetStr(HexBytes(text)));
        break;
    case SYN_NULL:
        vb.set_null();
        break;
    case SYN_OBJECTID:
        vb.set_value(Oid(text));
        break;
    case SYN_IPADDRESS:
    case SYN_NSAPADDR:
        vb.set_value(IpAddress(text));
        break;
    case SYN_COUNTER: case SYN_GAUGE: case SYN_UINTEGER:
        // All three travel as Gauge32 (Unsigned32).
        vb.set_value(Gauge32(LeadingUint32(text)));
        break;
    case SYN_TIMETICKS:
        vb.set_value(TimeTicks(text));
        break;
    case SYN_COUNTER64:
        vb.set_value(Counter64(LeadingCounter64(text)));
        break;
    case SYN_DOUBLE:
        vb.set_value(LittleEndianOctets(DoubleBits(LeadingDouble(text))));
        break;
    case SYN_DATETIME: {
        QvDateTime dateTime(text);
        dateTime.SwapYearBytes();
        vb.set_value(OctetStr(dateTime.Bytes()));
        break;
    }
    case SYN_BCDATETIME:
        vb.set_value(LittleEndianOctets(DoubleBits(DateTimeNumberOf(text))));
        break;
    case SYN_DISPLAYSTR:
        vb.set_value(OctetStr(text));
        break;
    case SYN_INETADDRESS: {
        // The empty text (what a read of an odd length shows) writes an empty
        // address rather than 255.255.255.255.
        unsigned char bytes[4] = {0xFF, 0xFF, 0xFF, 0xFF};
        // Thirty-two or more characters are taken as hex. A shorter non-empty text that
        // ParseDottedQuad rejects keeps the preset 0xFF bytes.
        if (text.size() >= 32)
            vb.set_value(OctetStr(HexBytes(text)));
        else if (text.empty())
            vb.set_value(OctetStr());
        else {
            ParseDottedQuad(text, bytes);
            vb.set_value(OctetStr(bytes, 4));
        }
        break;
    }
    }
}
