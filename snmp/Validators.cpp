/*
 * Checks a control's text against address, mask and hex forms, with each public check reading
 * Text() and answering 1 or 0. The IPv4 and mask checks share DottedQuadParts, which splits on
 * dots and lets DottedPart accept only plain decimal parts up to 255. The IPv6 checks share
 * IsIPv6Hex, and the two MAC classifiers share SecondDigitOdd. Only IsHex4 writes back to the
 * control, and only when its text passes.
 */
#include "snmp/Validators.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "vcl/Controls.h"

namespace {

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Empty pieces are kept, so "1..2" gives three parts and the empty text gives one empty part;
// DottedPart then rejects the empty ones, which catches doubled or trailing dots.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// A dotted part as a number: plain decimal digits only, so neither a sign
// nor a hex form slips a negative or odd part past the range test.
bool DottedPart(const std::string& part, int& value) {
    if (part.empty()) return false;
    value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Testing inside the loop stops a long digit run before it can overflow int. Leading zeros
        // pass, so "010" reads as 10.
        if (value > 255) return false;
    }
    return true;
}

// The four parts of a dotted quad, or false.
bool DottedQuadParts(const std::string& text, std::array<int, 4>& parts) {
    if (text.size() > 16) return false;
    auto pieces = Split(text, '.');
    if (pieces.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (!DottedPart(pieces[i], parts[i])) return false;
    return true;
}

bool IsIPv6Hex(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), IsHexDigit);
}

int HexValue(char c) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Callers check that the character is a hex digit first; 'f' and 'F' both give 15.
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

// The low digit of the first byte: the group bit of a MAC address.
bool SecondDigitOdd(const std::string& text) {
    return text.size() >= 2 && IsHexDigit(text[1]) && (HexValue(text[1]) & 1) != 0;
}

}  // namespace

int IsIPv4Address(TControl* control) {
    std::array<int, 4> parts{};
    return DottedQuadParts(control->Text(), parts) ? 1 : 0;
}

int IsMulticastIPv4Address(TControl* control) {
    std::array<int, 4> parts{};
    return DottedQuadParts(control->Text(), parts) && parts[0] >= 224 && parts[0] <= 239 ? 1 : 0;
}

int IsIPv6HexAddress(TControl* control) { return IsIPv6Hex(control->Text()) ? 1 : 0; }

int IsMulticastIPv6Address(TControl* control) {
    const std::string text = control->Text();
    return IsIPv6Hex(text) && HexValue(text[0]) == 15 && HexValue(text[1]) == 15 ? 1 : 0;
}

int IsMACAddress(TControl* control) {
    const std::string text = control->Text();
    char separator = 0;
    if (text.find('-') != std::string::npos) separator = '-';
    else if (text.find('.') != std::string::npos) separator = '.';
    // Without '-' or '.', only the bare twelve-digit form is accepted. A '-' anywhere wins over
    // '.' as the separator.
    if (!separator) return text.size() == 12 && std::all_of(text.begin(), text.end(), IsHexDigit) ? 1 : 0;
    auto groups = Split(text, separator);
    if (groups.size() != 6) return 0;
    for (const auto& group : groups)
        if (group.size() < 2 || !IsHexDigit(group[0]) || !IsHexDigit(group[1])) return 0;
    return 1;
}

int IsMulticastMACAddress(TControl* control) {
    const std::string text = control->Text();
    auto letterFs = std::count_if(text.begin(), text.end(), [](char c) { return c == 'F' || c == 'f'; });
    // Twelve F's in either case mark the broadcast address, bare or separated, and it is not
    // counted as multicast.
    if (letterFs == 12) return 0;
    // "010000000000" has ten zeros after its first two digits and is rejected, while
    // "01005E000001" has seven and goes on to the group-bit test.
    if (text.size() > 2 && std::count(text.begin() + 2, text.end(), '0') > 9) return 0;
    return SecondDigitOdd(text) ? 1 : 0;
}

int IsUnicastMACAddress(TControl* control) {
    const std::string text = control->Text();
    // Twelve '0' characters mark the all-zero address whatever the separators.
    if (std::count(text.begin(), text.end(), '0') == 12) return 0;
    return SecondDigitOdd(text) ? 0 : 1;
}

int IsSubnetMask(TControl* control) {
    std::array<int, 4> parts{};
    if (!DottedQuadParts(control->Text(), parts)) return 0;
    if (parts == std::array<int, 4>{0, 0, 0, 0}) return 0;
    static constexpr std::array<int, 9> maskBytes{0, 128, 192, 224, 240, 248, 252, 254, 255};
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::find(maskBytes.begin(), maskBytes.end(), parts[i]) == maskBytes.end()) return 0;
        if (i > 0 && parts[i] > parts[i - 1]) return 0;
        if (i > 0 && parts[i - 1] != 255 && parts[i] != 0) return 0;
    }
    return 1;
}

int IsHex4(TControl* control) {
    std::string text = control->Text();
    for (char& c : text) {
        if (!IsHexDigit(c)) return 0;
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (text.size() > 4) return 0;
    // "7a" becomes "007A" and the empty text becomes "0000". A rejected text leaves the control
    // unchanged, because only the local copy was upper-cased.
    control->SetText(std::string(4 - text.size(), '0') + text);
    return 1;
}
