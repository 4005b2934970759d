/*
 * Implements the numeric value kinds. Polymorphic assignment from any SnmpSyntax goes through
 * numberOf, which reduces every 32-bit numeric kind to its raw bits, and the target then
 * reinterprets them: an Integer32 of -1 assigned to an SnmpUInt32 gives 4294967295. A source that
 * is invalid or not numeric leaves the target invalid and zero. Counter64 also takes another
 * Counter64 at full width, and printing caches the decimal text in the mutable print_.
 */
#include "snmplib/Values.h"

bool isNumeric32Syntax(int syntax)
{
    return syntax == SnmpSyntaxCode::Integer32 || syntax == SnmpSyntaxCode::Counter32 ||
           syntax == SnmpSyntaxCode::Gauge32 || syntax == SnmpSyntaxCode::TimeTicks;
}

namespace {
// The 32 bits of a numeric value of any kind, or false when it is not one.
bool numberOf(const SnmpSyntax& value, uint32_t& bits)
{
    if (!value.valid())
        return false;
    // Integer32 is tested first because the cast must match the real class. SnmpInt32 is not an
    // SnmpUInt32, while Counter32, Gauge32, TimeTicks and a plain SnmpUInt32 all derive from
    // SnmpUInt32.
    if (value.get_syntax() == SnmpSyntaxCode::Integer32) {
        bits = static_cast<uint32_t>(static_cast<long>(static_cast<const SnmpInt32&>(value)));
        return true;
    }
    if (isNumeric32Syntax(value.get_syntax())) {
        bits = static_cast<uint32_t>(static_cast<unsigned long>(static_cast<const SnmpUInt32&>(value)));
        return true;
    }
    return false;
}
}  // namespace

SnmpInt32::SnmpInt32(long value) : value_(static_cast<int32_t>(value)) {}

const char* SnmpInt32::get_printable() const
{
    print_ = std::to_string(value_);
    return print_.c_str();
}

SnmpSyntax& SnmpInt32::operator=(const SnmpSyntax& other)
{
    if (this == &other)
        return *this;
    uint32_t bits = 0;
    valid_ = numberOf(other, bits);
    value_ = valid_ ? static_cast<int32_t>(bits) : 0;
    return *this;
}

SnmpInt32& SnmpInt32::operator=(long value)
{
    value_ = static_cast<int32_t>(value);
    valid_ = true;
    return *this;
}

SnmpUInt32::SnmpUInt32(unsigned long value) : value_(static_cast<uint32_t>(value)) {}

const char* SnmpUInt32::get_printable() const
{
    print_ = std::to_string(value_);
    return print_.c_str();
}

SnmpSyntax& SnmpUInt32::operator=(const SnmpSyntax& other)
{
    if (this == &other)
        return *this;
    uint32_t bits = 0;
    valid_ = numberOf(other, bits);
    value_ = valid_ ? bits : 0;
    return *this;
}

SnmpUInt32& SnmpUInt32::operator=(unsigned long value)
{
    setNumber(value);
    return *this;
}

void SnmpUInt32::setNumber(unsigned long value)
{
    value_ = static_cast<uint32_t>(value);
    valid_ = true;
}

// Each half is masked to 32 bits first, so high 1 and low 2 give 4294967298.
Counter64::Counter64(unsigned long high, unsigned long low)
    : value_((static_cast<uint64_t>(high & 0xFFFFFFFFu) << 32) | (low & 0xFFFFFFFFu))
{
}

const char* Counter64::get_printable() const
{
    print_ = std::to_string(value_);
    return print_.c_str();
}

SnmpSyntax& Counter64::operator=(const SnmpSyntax& other)
{
    if (this == &other)
        return *this;
    uint32_t bits = 0;
    // Checked before numberOf, which knows only the 32-bit kinds and would refuse a Counter64.
    if (other.valid() && other.get_syntax() == SnmpSyntaxCode::Counter64) {
        value_ = static_cast<const Counter64&>(other).value_;
        valid_ = true;
    } else if (numberOf(other, bits)) {
        value_ = bits;
        valid_ = true;
    } else {
        value_ = 0;
        valid_ = false;
    }
    return *this;
}

Counter64& Counter64::operator=(uint64_t value)
{
    value_ = value;
    valid_ = true;
    return *this;
}
