/*
 * Checks typed texts and, when one fails, shows a message through Refuse, which always returns
 * false so that a check can end in "ok || Refuse(...)". The address check walks the text once with
 * FirstAddressFault, which reports the first problem it meets so that the caller can choose
 * between two messages. The number check fills the range markers of a shared message before
 * showing it.
 */
#include "shell/TextChecks.h"

#include <cctype>
#include <utility>

#include "snmp/MessageTables.h"
#include "vcl/Dialogs.h"

namespace {

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    // Reached only for a letter digit, so 'B' or 'b' gives 11.
    return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// One part of an address: 1 to 3 digits, 1 to 255, or a zero without "00".
bool IsAddressPart(const std::string& part) {
    if (part.empty() || part.size() > 3) return false;
    // The part holds one to three digits only, so stoi always succeeds here.
    const int value = std::stoi(part);
    if (value >= 1 && value <= 255) return true;
    // A three-digit zero fails too, since "000" contains "00".
    return value == 0 && part.find("00") == std::string::npos;
}

// What the walk over an address text meets first.
enum class AddressFault { None, DotWithoutDigit, Other };

AddressFault FirstAddressFault(const std::string& text) {
    if (text.empty()) return AddressFault::Other;
    std::string part;
    int dots = 0;
    // Every character is examined: a valid address followed by more text fails.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            part += c;
        } else if (c == '.') {
            // Both "1..2" and "1.2.3." end here with the dot message.
            if (i + 1 >= text.size() || !IsDigit(text[i + 1])) return AddressFault::DotWithoutDigit;
            // A leading dot ends an empty part.
            if (!IsAddressPart(part)) return AddressFault::Other;
            ++dots;
            part.clear();
        } else {
            return AddressFault::Other;
        }
    }
    // The last part has no dot after it and is checked only here; "1.2.3" fails on dots being 2.
    return IsAddressPart(part) && dots == 3 ? AddressFault::None : AddressFault::Other;
}

bool IsHexText(const std::string& text, std::size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (!IsHexDigit(c)) return false;
    return true;
}

bool Refuse(const std::string& message) {
    ShowMessage(message);
    return false;
}

}  // namespace

bool CheckIPv4Text(const std::string& text, const std::string& message) {
    return CheckIPv4Text(text, message, message);
}

bool CheckIPv4Text(const std::string& text, const std::string& message, const std::string& dotMessage) {
    switch (FirstAddressFault(text)) {
    case AddressFault::None:
        return true;
    case AddressFault::DotWithoutDigit:
        return Refuse(dotMessage);
    case AddressFault::Other:
        break;
    }
    return Refuse(message);
}

bool CheckMacText(const std::string& text) {
    return IsHexText(text, 12) || Refuse("Invalid MAC address");
}

bool CheckHexText(const std::string& text, int length, const std::string& message) {
    // A negative length refuses every text.
    return (length >= 0 && IsHexText(text, static_cast<std::size_t>(length))) || Refuse(message);
}

bool CheckHexTextUpTo(const std::string& text, int length) {
    if (length < 0 || text.size() > static_cast<std::size_t>(length)) return false;
    for (char c : text)
        if (!IsHexDigit(c)) return false;
    return true;
}

bool CheckNumberText(const std::string& text, long long min, long long max) {
    // At most 18 digits keep stoll inside the range of long long, so the conversion below cannot
    // throw.
    bool whole = !text.empty() && text.size() <= 18;
    for (char c : text) whole = whole && IsDigit(c);
    if (whole) {
        const long long value = std::stoll(text);
        if (value >= min && value <= max) return true;
    }
    std::string message = CommonMessages->Text(8);
    // Only the first [MIN] and the first [MAX] are replaced; a message without them is shown
    // unchanged.
    for (const auto& [mark, bound] : {std::pair<std::string, long long>{"[MIN]", min}, {"[MAX]", max}}) {
        const std::size_t at = message.find(mark);
        if (at != std::string::npos) message.replace(at, mark.size(), std::to_string(bound));
    }
    return Refuse(message);
}

std::uint32_t HexTextToInt(const std::string& text) {
    std::uint32_t value = 0;
    for (char c : text) {
        // Stops at the first character that is not a hex digit: "1AZ3" gives 26.
        if (!IsHexDigit(c)) break;
        // Unsigned arithmetic wraps: "123456789" keeps only the low 32 bits, 0x23456789.
        value = value * 16u + static_cast<std::uint32_t>(HexValue(c));
    }
    return value;
}
