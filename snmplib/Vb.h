#pragma once
#include "snmplib/Oid.h"

#include <memory>
#include <string>

// One variable binding: an OID and, optionally, a value.
class Vb {
public:
    Vb() = default;
    explicit Vb(const Oid& oid) : oid_(oid) {}
    Vb(const Vb& other);
    Vb& operator=(const Vb& other);
    Vb(Vb&&) noexcept = default;
    Vb& operator=(Vb&&) noexcept = default;
    ~Vb();

    void set_oid(const Oid& oid) { oid_ = oid; }
    const Oid& get_oid() const { return oid_; }
    void get_oid(Oid& oid) const { oid = oid_; }
    const char* get_printable_oid() const { return oid_.get_printable(); }

    // The wire kind. Setting a kind other than the current value's drops that value.
    void set_syntax(int syntax);
    int get_syntax() const { return syntax_; }

    // Copies the value; the binding takes its kind.
    void set_value(const SnmpSyntax& value);
    // Copies the value and sends it with another tag of the same family
    // (an octet string as Opaque, a number as Gauge32).
    void set_value(const SnmpSyntax& value, int syntax);
    void set_null();
    // Assigns the value into `out` (which converts where it can). 0 on success,
    // -1 when the binding carries no value or `out` cannot take it.
    int get_value(SnmpSyntax& out) const;
    // The value, or null when the binding carries none.
    const SnmpSyntax* value() const { return value_.get(); }
    // False for null and for the exceptions noSuchObject, noSuchInstance, endOfMibView.
    bool has_value() const;
    // True for noSuchObject, noSuchInstance and endOfMibView.
    bool is_exception() const;
    // The value's text; "" when there is none.
    const char* get_printable_value() const;

private:
    Oid oid_;
    int syntax_ = SnmpSyntaxCode::Null;
    std::unique_ptr<SnmpSyntax> value_;
};
