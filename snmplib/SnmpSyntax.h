#pragma once

// Wire kinds of a variable binding (the ASN.1 tags of SNMP).
namespace SnmpSyntaxCode {
constexpr int Integer32 = 2;
constexpr int OctetString = 4;
constexpr int Null = 5;
constexpr int ObjectId = 6;
constexpr int IpAddress = 64;
constexpr int Counter32 = 65;
constexpr int Gauge32 = 66;  // also Unsigned32
constexpr int TimeTicks = 67;
constexpr int Opaque = 68;
constexpr int Counter64 = 70;
constexpr int NoSuchObject = 128;
constexpr int NoSuchInstance = 129;
constexpr int EndOfMibView = 130;
}  // namespace SnmpSyntaxCode

// Base of every value a variable binding can carry. The order of the
// virtual operations is part of the interface: keep it.
class SnmpSyntax {
public:
    // Text of the value; valid until the next call on the same value or its destruction.
    virtual const char* get_printable() const = 0;
    virtual int get_syntax() const = 0;
    virtual SnmpSyntax* clone() const = 0;
    virtual ~SnmpSyntax() = default;
    // Takes the value of another kind where it makes sense, else becomes invalid.
    virtual SnmpSyntax& operator=(const SnmpSyntax& other) = 0;
    virtual bool valid() const = 0;

protected:
    SnmpSyntax() = default;
    SnmpSyntax(const SnmpSyntax&) = default;
};

// Derived copy assignments call this; the value itself is copied by them.
inline SnmpSyntax& SnmpSyntax::operator=(const SnmpSyntax&)
{
    return *this;
}

// True for the kinds that carry one unsigned or signed 32-bit number.
bool isNumeric32Syntax(int syntax);
