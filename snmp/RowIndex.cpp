// Row instances of table walks: the key variables' value texts decoded from
// the OID suffix of a row, and encoded back into it.
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "snmp/NumberTexts.h"
#include "snmp/QvDateTime.h"
#include "snmp/QvOptionList.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest.h"
#include "snmp/ValueTexts.h"

namespace {

// The longest OID. A length sub-identifier of the agent's instance never
// makes a key take more than this (length and padding included).
constexpr std::size_t kMaxSubIds = 128;

// The sub-identifiers of what is left of a row instance.
class Instance {
public:
    // The maximum count makes the parse take every sub-identifier of the text.
    explicit Instance(const std::string& text)
        : text_(text), sub_(ParseDottedNumbers(text, std::numeric_limits<std::size_t>::max()))
    {
    }

    std::size_t size() const { return sub_.size(); }
    const std::string& text() const { return text_; }
    // Missing sub-identifiers count as 0.
    std::uint32_t operator[](std::size_t k) const { return k < sub_.size() ? sub_[k] : 0; }

    // Sub-identifier 0 as a length: the number of elements after it.
    std::size_t CountedLength() const { return std::min<std::size_t>((*this)[0], kMaxSubIds - 1); }

    // The low 8 bits of sub[from] to sub[to - 1].
    std::string Bytes(std::size_t from, std::size_t to) const
    {
        std::string bytes;
        // Sub-identifiers past the end give zero bytes, so the result always has to - from bytes.
        for (std::size_t k = from; k < to; ++k)
            bytes += static_cast<char>((*this)[k] & 0xFF);
        return bytes;
    }

    std::string Dotted(std::size_t from, std::size_t to) const
    {
        std::vector<std::uint32_t> part;
        for (std::size_t k = from; k < to; ++k)
            part.push_back((*this)[k]);
        return JoinDotted(part);
    }

    std::string DottedQuadAt(std::size_t from) const
    {
        unsigned char bytes[4];
        for (std::size_t k = 0; k < 4; ++k)
            bytes[k] = static_cast<unsigned char>((*this)[from + k] & 0xFF);
        return DottedQuad(bytes);
    }

    // What is left after the first n sub-identifiers; "" when none is.
    std::string Rest(std::size_t n) const { return n >= sub_.size() ? std::string() : Dotted(n, sub_.size()); }

private:
    std::string text_;
    std::vector<std::uint32_t> sub_;
};

// Display-string texts end at their first zero byte, as everywhere else.
std::string UpToZero(const std::string& bytes)
{
    return bytes.substr(0, bytes.find('\0'));
}

std::uint64_t TwoHalves(const Instance& in)
{
    // The high half comes first. Example: 1.2 gives 4294967298.
    return (static_cast<std::uint64_t>(in[0]) << 32) | in[1];
}

// Double keys carry their low 32 bits first.
double DoubleOfHalves(const Instance& in)
{
    // The order is the reverse of TwoHalves; AppendDoubleHalves writes in the same order.
    return DoubleFromBits((static_cast<std::uint64_t>(in[1]) << 32) | in[0]);
}

void AppendBytes(std::vector<std::uint32_t>& ids, const std::string& bytes)
{
    for (unsigned char b : bytes)
        ids.push_back(b);
}

void AppendDoubleHalves(std::vector<std::uint32_t>& ids, double value)
{
    std::uint64_t bits = DoubleBits(value);
    ids.push_back(static_cast<std::uint32_t>(bits));
    ids.push_back(static_cast<std::uint32_t>(bits >> 32));
}

// Inetaddress key texts: a dotted IPv4 text, or 32 hex digits with an
// optional "%" and zone.
std::string EncodeInetAddressKey(const std::string& text)
{
    std::vector<std::uint32_t> ids;
    if (text.size() <= 15)
        return JoinDotted(ParseDottedNumbers(text));
    if (text.size() >= 33 && text.size() <= 39) {
        std::string address = HexBytes(text.substr(0, 32));
        if (address.size() >= 16)
            AppendBytes(ids, address.substr(0, 16));
        // With a "%", the zone starts after it; at most 4 zone characters follow the 16 byte
        // sub-identifiers.
        std::size_t zoneStart = text.find('%') != std::string::npos ? 33 : 32;
        return JoinDotted(ids) + "." + text.substr(zoneStart, 4);
    }
    // Any other length is read as hex, and only the first 16 bytes are used.
    std::string address = HexBytes(text);
    if (address.size() >= 16)
        AppendBytes(ids, address.substr(0, 16));
    return JoinDotted(ids);
}

} // namespace

// Decodes the key at keyPosition from the front of instance into that variable's value text and
// returns the sub-identifiers it did not use. n counts the sub-identifiers the key takes.
std::string QvSNMPRequest::DecodeIndex(int keyPosition, const std::string& instance)
{
    QvSNMPVar* var = VarList.GetVar(keyPosition);
    const bool last = keyPosition == VarList.keyCount - 1;
    const bool implied = VarList.IsImplied(keyPosition);
    const Instance in(instance);
    const std::size_t L = in.size();
    std::size_t n = 0;
    std::string text;

    switch (var->syntax) {
    case SYN_BOOLEAN:
        n = 1;
        // Any nonzero sub-identifier reads as true.
        text = in[0] != 0 ? "true" : "false";
        break;
    case SYN_BITSTR:
    case SYN_OCTETSTR:
    case SYN_OPAQUE:
    case SYN_BITLIST:
        // Implied strings have no length prefix and take everything left. The last key skips
        // sub-identifier 0 and takes the rest. Others are counted: "3.65.66.67.9" takes 4
        // sub-identifiers and leaves "9".
        if (implied) {
            n = L;
            text = HexText(in.Bytes(0, L));
        } else if (last) {
            n = L;
            text = HexText(in.Bytes(1, L));
        } else {
            n = 1 + in.CountedLength();
            text = HexText(in.Bytes(1, n));
        }
        break;
    case SYN_NULL:
        n = 0;
        text = kNullValueText;
        break;
    case SYN_OBJECTID:
        // Only an implied last OID takes the whole rest as it stands; all other OIDs carry a
        // length first.
        if (last && implied) {
            n = L;
            text = in.text();
        } else {
            n = 1 + in.CountedLength();
            text = in.Dotted(1, n);
        }
        break;
    case SYN_IPADDRESS:
    case SYN_NSAPADDR:
        n = 4;
        text = in.DottedQuadAt(0);
        break;
    // A sub-identifier is unsigned: an index never holds a negative
    // integer, and a key beyond 2147483647 keeps its value.
    case SYN_INTEGER:
    case SYN_COUNTER:
    case SYN_GAUGE:
    case SYN_UINTEGER:
        n = 1;
        text = std::to_string(in[0]);
        break;
    case SYN_TIMETICKS:
        n = 1;
        text = TimeTicksText(in[0]);
        break;
    case SYN_COUNTER64:
        n = 2;
        text = std::to_string(TwoHalves(in));
        break;
    case SYN_DOUBLE:
        n = 2;
        text = GeneralNumberText(DoubleOfHalves(in));
        break;
    case SYN_MACADDRESS:
        n = 6;
        text = HexText(in.Bytes(0, 6));
        break;
    case SYN_DATETIME: {
        // Eleven sub-identifiers are read as bytes; the year's two bytes come in the other order
        // than QvDateTime expects, hence the swap.
        n = 11;
        std::string bytes = in.Bytes(0, 11);
        QvDateTime dateTime = QvDateTime::FromBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        dateTime.SwapYearBytes();
        text = dateTime.ToText();
        break;
    }
    case SYN_BCDATETIME:
        n = 2;
        text = DateTimeNumberText(DoubleOfHalves(in));
        break;
    case SYN_DISPLAYSTR:
        if (last && implied) {
            n = L;
            text = UpToZero(in.Bytes(0, L));
        } else {
            n = 1 + in.CountedLength();
            text = UpToZero(in.Bytes(1, n));
        }
        break;
    case SYN_IPV6ADDRESS:
        // A fixed 16 bytes unless the key is last and implied.
        n = last && implied ? L : 16;
        text = HexText(in.Bytes(0, n));
        break;
    case SYN_INETADDRESS:
        // For a last or implied key the length decides: up to 4 is IPv4, 5 skips sub-identifier 0,
        // up to 16 is hex. Longer gives 16 hex bytes, "%" and the last 4 characters of the
        // instance text.
        if (last || implied) {
            if (L <= 4) {
                n = 4;
                text = in.DottedQuadAt(0);
            } else if (L == 5) {
                n = 4;
                text = in.DottedQuadAt(1);
            } else if (L <= 16) {
                n = L;
                text = HexText(in.Bytes(0, L));
            } else {
                n = L;
                const std::string& rest = in.text();
                text = HexText(in.Bytes(0, 16)) + "%" + rest.substr(rest.size() - std::min<std::size_t>(4, rest.size()));
            }
        } else if (L > 16) {
            n = 16;
            text = HexText(in.Bytes(0, 16));
        } else {
            n = 4;
            text = in.DottedQuadAt(0);
        }
        break;
    default:
        // An unknown syntax raises QVERR_BAD_SYNTAX.
        RaiseQvSNMPError(QVERR_BAD_SYNTAX);
    }

    // The option list turns the raw value into its display text.
    if (var->options != nullptr)
        text = var->options->ValueToText(text);
    var->value = text;
    // A key that used everything leaves "".
    return in.Rest(n);
}

// Builds the dotted sub-identifiers of one key from its variable's value text, the reverse of
// DecodeIndex.
std::string QvSNMPRequest::EncodeIndex(int keyPosition)
{
    const QvSNMPVar* var = VarList.GetVar(keyPosition);
    const bool lastImplied = keyPosition == VarList.keyCount - 1 && VarList.IsImplied(keyPosition);
    // A display text is turned back into its value text first.
    const std::string text = var->options != nullptr ? var->options->TextToValue(var->value) : var->value;
    std::vector<std::uint32_t> ids;

    auto appendCounted = [&](const std::vector<std::uint32_t>& elements) {
        // Every variable-length key except an implied last one gets a length prefix. Example:
        // display string "AB" gives 2.65.66.
        if (!lastImplied)
            ids.push_back(static_cast<std::uint32_t>(elements.size()));
        ids.insert(ids.end(), elements.begin(), elements.end());
    };
    auto appendFirstBytes = [&](std::size_t count) {
        std::string bytes = HexBytes(text);
        // Fewer than count bytes appends nothing, so the key encodes to "".
        if (bytes.size() >= count)
            AppendBytes(ids, bytes.substr(0, count));
    };

    switch (var->syntax) {
    case SYN_BOOLEAN:
        // Only the exact text "true" gives 1.
        ids.push_back(text == "true" ? 1 : 0);
        break;
    case SYN_INTEGER:
    case SYN_COUNTER:
    case SYN_GAUGE:
    case SYN_UINTEGER:
        ids.push_back(LeadingUint32(text));
        break;
    case SYN_BITSTR:
    case SYN_OCTETSTR:
    case SYN_OPAQUE:
    case SYN_BITLIST: {
        std::vector<std::uint32_t> bytes;
        for (unsigned char b : HexBytes(text))
            bytes.push_back(b);
        appendCounted(bytes);
        break;
    }
    case SYN_NULL:
        break;
    case SYN_OBJECTID:
        appendCounted(ParseDottedNumbers(text));
        break;
    case SYN_IPADDRESS:
    case SYN_NSAPADDR:
        // Replaces ids with the dotted numbers as they stand.
        ids = ParseDottedNumbers(text);
        break;
    case SYN_TIMETICKS:
        ids.push_back(TimeTicksHundredths(text));
        break;
    case SYN_COUNTER64: {
        std::uint64_t value = LeadingCounter64(text);
        // High half first, as TwoHalves reads it.
        ids.push_back(static_cast<std::uint32_t>(value >> 32));
        ids.push_back(static_cast<std::uint32_t>(value));
        break;
    }
    case SYN_DOUBLE:
        AppendDoubleHalves(ids, LeadingDouble(text));
        break;
    case SYN_MACADDRESS:
        appendFirstBytes(6);
        break;
    case SYN_DATETIME: {
        QvDateTime dateTime(text);
        // Undoes the swap that DecodeIndex makes.
        dateTime.SwapYearBytes();
        AppendBytes(ids, dateTime.Bytes());
        break;
    }
    case SYN_BCDATETIME:
        AppendDoubleHalves(ids, DateTimeNumberOf(text));
        break;
    case SYN_DISPLAYSTR: {
        std::vector<std::uint32_t> codes;
        for (unsigned char c : text)
            codes.push_back(c);
        appendCounted(codes);
        break;
    }
    case SYN_IPV6ADDRESS:
        appendFirstBytes(16);
        break;
    case SYN_INETADDRESS:
        // The key text is returned directly, bypassing the ids below.
        return EncodeInetAddressKey(text);
    default:
        RaiseQvSNMPError(QVERR_BAD_SYNTAX);
    }
    return JoinDotted(ids);
}

void QvSNMPRequest::NextInstance(const std::string& instance)
{
    // More keys than variables raises QVERR_BAD_KEY_COUNT before any key is read.
    if (VarList.keyCount > VarList.GetCount())
        RaiseQvSNMPError(QVERR_BAD_KEY_COUNT);
    std::string rest = instance;
    for (int i = 0; i < VarList.keyCount; ++i) {
        // An instance that ends before every key is decoded raises QVERR_BAD_KEY_COUNT.
        if (rest.empty())
            RaiseQvSNMPError(QVERR_BAD_KEY_COUNT);
        if (!VarList.IsReadable(i))
            VarList.GetVar(i)->currentOid = ColumnText(i) + "." + instance;
        rest = DecodeIndex(i, rest);
    }
}

std::string QvSNMPRequest::IndexSuffix()
{
    std::string suffix;
    // Stops at the list's end even if keyCount is larger.
    for (int i = 0; i < VarList.keyCount && i < VarList.GetCount(); ++i) {
        std::string key = EncodeIndex(i);
        // A key that encodes to nothing (a null key) adds no empty arc.
        if (key.empty())
            continue;
        if (!suffix.empty())
            suffix += '.';
        suffix += key;
    }
    return suffix;
}
