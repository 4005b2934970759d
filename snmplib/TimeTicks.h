#pragma once
#include "snmplib/Values.h"

#include <string>

// TimeTicks value: hundredths of a second, unsigned 32 bits. Its text form
// ("1 day 0:00:05.00") is both printed and parsed.
class TimeTicks : public SnmpUInt32 {
public:
    int get_syntax() const override;
    TimeTicks(unsigned long hundredths = 0) : SnmpUInt32(hundredths) {}
    explicit TimeTicks(const std::string& text);
    TimeTicks(const TimeTicks& other) = default;

    const char* get_printable() const override;
    SnmpSyntax* clone() const override { return new TimeTicks(*this); }
    using SnmpUInt32::operator=;
    TimeTicks& operator=(const TimeTicks& other) = default;
    TimeTicks& operator=(unsigned long hundredths);
    TimeTicks& operator=(const std::string& text);
};
