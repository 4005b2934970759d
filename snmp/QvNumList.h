#pragma once
// Lists of numbers written with one delimiter ("1.3.6", "0,1,9"), and an
// integer power, shared by the requests, the binders and the edit checks.
#include <cstdint>
#include <string>
#include <vector>

template <class Number>
class QvNumList {
public:
    int count = 0;
    std::vector<Number> values;
    char delimiter = '.';

    // 0 for an empty text, else 1 + the number of delimiters.
    int CountItems(const std::string& text) const {
        if (text.empty()) return 0;
        int n = 1;
        for (char c : text)
            if (c == delimiter) ++n;
        return n;
    }

    // Digits after a "." are a fraction and leave the number as it is; any
    // other character counts as a digit, in 32-bit arithmetic.
    void Parse(const std::string& text) {
        count = CountItems(text);
        values.assign(static_cast<std::size_t>(count), Number(0));
        if (count == 0) return;
        std::size_t k = 0;
        std::uint32_t number = 0;
        bool fraction = false;
        for (char c : text) {
            if (c == delimiter) {
                values[k++] = static_cast<Number>(number);
                number = 0;
                fraction = false;
            } else if (c == '.') {
                fraction = true;
            } else if (!fraction) {
                number = number * 10u + static_cast<std::uint32_t>(c - '0');
            }
        }
        values[k] = static_cast<Number>(number);
    }

    bool InRange(Number min, Number max) const {
        for (Number v : values)
            if (v < min || v > max) return false;
        return true;
    }
};

// 1 multiplied by base exponent times, in 32-bit arithmetic.
inline int IntPower(int base, unsigned exponent) {
    std::uint32_t result = 1;
    for (unsigned i = 0; i < exponent; ++i) result *= static_cast<std::uint32_t>(base);
    return static_cast<int>(result);
}
