// The hex text forms of OctetStr.
#include "snmplib/OctetStr.h"

#include <string>

namespace {

// '0'-'9', 'A'-'F', 'a'-'f'; any other character stands for 0.
int NibbleOf(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Pairs of characters as bytes; an odd count gives the first character a
// byte of its own.
void AppendHexBytes(const std::string& text, std::size_t from, OctetStr& out)
{
    std::size_t i = from;
    if ((text.size() - from) % 2 == 1)
        out += static_cast<unsigned char>(NibbleOf(text[i++]));
    for (; i + 1 < text.size(); i += 2)
        out += static_cast<unsigned char>(NibbleOf(text[i]) * 16 + NibbleOf(text[i + 1]));
}

} // namespace

const char* OctetStr::get_printable_hex() const
{
    static const char kDigits[] = "0123456789ABCDEF";
    print_.clear();
    print_.reserve(bytes_.size() * 2);
    for (unsigned char b : bytes_) {
        print_ += kDigits[b >> 4];
        print_ += kDigits[b & 0x0F];
    }
    return print_.c_str();
}

OctetStr OctetStr::from_hex_string(const OctetStr& hexText)
{
    std::string text;
    for (unsigned char c : hexText.bytes_)
        if (c != ' ')
            text += static_cast<char>(c);

    OctetStr bytes;
    // An IPv6 address with a zone: 32 hex digits, a separator such as '%',
    // then the zone. A 33rd character that is a hex digit is no separator
    // (a 17- or 18-byte string), so nothing is skipped then.
    const std::size_t m = text.size();
    if (m >= 33 && m <= 37 && !IsHexDigit(text[32])) {
        AppendHexBytes(text.substr(0, 32), 0, bytes);
        AppendHexBytes(text, 33, bytes);
        return bytes;
    }
    AppendHexBytes(text, 0, bytes);
    return bytes;
}
