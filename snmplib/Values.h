/*
 * Declares the numeric and null value kinds carried in variable bindings. Each kind overrides
 * get_syntax, clone, get_printable, valid and a polymorphic operator= that converts from other
 * kinds, and clone returns a new heap copy. Counter32 and Gauge32 reuse the storage and
 * conversions of SnmpUInt32 and change only the tag. SnmpUInt32 also exposes setNumber and print_
 * to derived kinds.
 */
#pragma once
#include "snmplib/SnmpSyntax.h"

#include <cstdint>
#include <string>

// Signed 32-bit INTEGER.
class SnmpInt32 : public SnmpSyntax {
public:
    SnmpInt32(long value = 0);
    SnmpInt32(const SnmpInt32& other) = default;

    const char* get_printable() const override;
    int get_syntax() const override { return SnmpSyntaxCode::Integer32; }
    SnmpSyntax* clone() const override { return new SnmpInt32(*this); }
    // Takes the number of any 32-bit numeric kind (integer, counter, gauge, time ticks).
    SnmpSyntax& operator=(const SnmpSyntax& other) override;
    bool valid() const override { return valid_; }

    SnmpInt32& operator=(const SnmpInt32& other) = default;
    SnmpInt32& operator=(long value);
    operator long() const { return value_; }

private:
    int32_t value_;
    // Becomes false only through the polymorphic assignment from a value it cannot take; the
    // numeric assignments set it back to true.
    bool valid_ = true;
    // Mutable so that the const get_printable can cache its text; the returned pointer lasts until
    // the next call.
    mutable std::string print_;
};
using Integer = SnmpInt32;

// Unsigned 32-bit number; the base of Counter32, Gauge32 and TimeTicks.
class SnmpUInt32 : public SnmpSyntax {
public:
    SnmpUInt32(unsigned long value = 0);
    SnmpUInt32(const SnmpUInt32& other) = default;

    const char* get_printable() const override;
    // A plain SnmpUInt32 is tagged as Gauge32, so numberOf and isNumeric32Syntax accept it.
    int get_syntax() const override { return SnmpSyntaxCode::Gauge32; }
    SnmpSyntax* clone() const override { return new SnmpUInt32(*this); }
    // Takes the number of any 32-bit numeric kind.
    SnmpSyntax& operator=(const SnmpSyntax& other) override;
    bool valid() const override { return valid_; }

    SnmpUInt32& operator=(const SnmpUInt32& other) = default;
    SnmpUInt32& operator=(unsigned long value);
    operator unsigned long() const { return value_; }

protected:
    // Stores the low 32 bits and marks the value valid; it is protected so that derived kinds such
    // as TimeTicks set numbers through it.
    void setNumber(unsigned long value);
    void setValid(bool v) { valid_ = v; }
    mutable std::string print_;

private:
    uint32_t value_;
    bool valid_ = true;
};

class Counter32 : public SnmpUInt32 {
public:
    using SnmpUInt32::SnmpUInt32;
    using SnmpUInt32::operator=;
    int get_syntax() const override { return SnmpSyntaxCode::Counter32; }
    SnmpSyntax* clone() const override { return new Counter32(*this); }
};

class Gauge32 : public SnmpUInt32 {
public:
    using SnmpUInt32::SnmpUInt32;
    using SnmpUInt32::operator=;
    int get_syntax() const override { return SnmpSyntaxCode::Gauge32; }
    SnmpSyntax* clone() const override { return new Gauge32(*this); }
};

// Unsigned 64-bit counter.
class Counter64 : public SnmpSyntax {
public:
    Counter64(uint64_t value = 0) : value_(value) {}
    Counter64(unsigned long high, unsigned long low);
    Counter64(const Counter64& other) = default;

    const char* get_printable() const override;
    int get_syntax() const override { return SnmpSyntaxCode::Counter64; }
    SnmpSyntax* clone() const override { return new Counter64(*this); }
    // Takes another Counter64 or the number of a 32-bit numeric kind.
    SnmpSyntax& operator=(const SnmpSyntax& other) override;
    bool valid() const override { return valid_; }

    Counter64& operator=(const Counter64& other) = default;
    Counter64& operator=(uint64_t value);
    // high and low split the 64 bits into two 32-bit halves, the inverse of the two-argument
    // constructor.
    unsigned long high() const { return static_cast<unsigned long>(value_ >> 32); }
    unsigned long low() const { return static_cast<unsigned long>(value_ & 0xFFFFFFFFu); }
    uint64_t value() const { return value_; }

private:
    uint64_t value_;
    bool valid_ = true;
    mutable std::string print_;
};

// The NULL value (an unset binding of a get).
class SnmpNull : public SnmpSyntax {
public:
    SnmpNull() = default;
    SnmpNull(const SnmpNull&) = default;
    const char* get_printable() const override { return ""; }
    int get_syntax() const override { return SnmpSyntaxCode::Null; }
    SnmpSyntax* clone() const override { return new SnmpNull(*this); }
    // There is nothing to take, so a null stays null and valid whatever is assigned to it.
    SnmpSyntax& operator=(const SnmpSyntax&) override { return *this; }
    bool valid() const override { return true; }
    SnmpNull& operator=(const SnmpNull&) = default;
};
