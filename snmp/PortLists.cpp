/*
 * Converts between port bitmaps carried as hex text and the list texts a user reads and types.
 * BitmapBytes turns hex into bytes, and PortSet tests one port in them, with port 1 in the top bit
 * of the first byte. PortBitmapToText walks the ports and joins runs into ranges. PortListToBitmap
 * parses items with PortNumber and sets their bits in a bitmap as wide as the current one.
 * PortCellToBitmap takes the hex back out of a cell that PortBitmapToText built with withHex.
 */
#include "snmp/PortLists.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // A character that is not a hex digit counts as 0.
    return 0;
}

std::vector<unsigned char> BitmapBytes(const std::string& hex) {
    // Two digits make one byte; an odd last digit is dropped.
    std::vector<unsigned char> bytes(hex.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(DigitValue(hex[2 * i]) * 16 + DigitValue(hex[2 * i + 1]));
    return bytes;
}

bool PortSet(const std::vector<unsigned char>& bytes, int port) {
    int bit = port - 1;
    // Port 1 is mask 0x80 of byte 0 and port 9 is mask 0x80 of byte 1. Callers keep port between 1
    // and eight times the byte count.
    return (bytes[static_cast<std::size_t>(bit / 8)] & (0x80 >> (bit % 8))) != 0;
}

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A port number: decimal digits between optional blanks, nothing else.
bool PortNumber(const std::string& text, int highest, int& port) {
    std::string digits = Trimmed(text);
    // Seven digits at most keep port * 10 within int before the range test.
    if (digits.empty() || digits.size() > 7) return false;
    port = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        port = port * 10 + (c - '0');
    }
    return port >= 1 && port <= highest;
}

}  // namespace

std::string PortBitmapToText(const char* hexText, bool withHex) {
    const std::string hex = hexText ? hexText : "";
    const auto bytes = BitmapBytes(hex);
    const int ports = 8 * static_cast<int>(bytes.size());
    std::string text;
    for (int port = 1; port <= ports; ++port) {
        if (!PortSet(bytes, port)) continue;
        int last = port;
        while (last < ports && PortSet(bytes, last + 1)) ++last;
        if (!text.empty()) text += ',';
        text += std::to_string(port);
        if (last > port) text += '-' + std::to_string(last);
        port = last;
    }
    if (text.empty()) text.push_back('0');
    if (withHex) text += '[' + hex + ']';
    return text;
}

bool PortListToBitmap(const char* listText, const char* currentHexText, std::string& out) {
    const std::string list = listText ? listText : "";
    const std::size_t byteCount = (currentHexText ? std::strlen(currentHexText) : 0) / 2;
    // Only the ports of the current bitmap are allowed. With no current bitmap, every number fails
    // and "all" gives the empty text.
    const int highest = 8 * static_cast<int>(byteCount);
    std::vector<unsigned char> bytes(byteCount, 0);

    if (list == "all") {
        bytes.assign(byteCount, 0xFF);
    } else {
        std::size_t start = 0;
        while (start <= list.size()) {
            std::size_t end = list.find(',', start);
            if (end == std::string::npos) end = list.size();
            const std::string item = list.substr(start, end - start);
            start = end + 1;
            // Empty items are passed over, so "1,,3" and a trailing comma are accepted.
            if (item.empty()) continue;
            int from = 0, to = 0;
            std::size_t dash = item.find('-');
            // A single port sets from and to alike. A range needs both ends valid and in order, so
            // "5-3" is refused; spaces around either number are allowed.
            if (dash == std::string::npos) {
                if (!PortNumber(item, highest, from)) return false;
                to = from;
            } else if (!PortNumber(item.substr(0, dash), highest, from) ||
                       !PortNumber(item.substr(dash + 1), highest, to) || from > to) {
                return false;
            }
            for (int port = from; port <= to; ++port)
                bytes[static_cast<std::size_t>((port - 1) / 8)] |= static_cast<unsigned char>(0x80 >> ((port - 1) % 8));
        }
    }

    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    // out is written only here, after every item has passed, so a failure leaves it as it was. For
    // example, "1-3,9" over "0000" gives "e080".
    out = hex;
    return true;
}

std::string PortCellToBitmap(const char* cell) {
    const std::string text = cell ? cell : "";
    std::size_t open = text.find('[');
    std::size_t from = open == std::string::npos ? 0 : open + 1;
    std::size_t close = text.find(']', from);
    // Without "[" the text is read from its start, and without "]" it is read to its end.
    return text.substr(from, close == std::string::npos ? std::string::npos : close - from);
}
