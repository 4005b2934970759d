/*
 * A binding owns its value through a unique pointer and copies it with clone, so copies never
 * share a value. The syntax tag is kept apart from the value and may differ from the value's own
 * kind. set_syntax drops a value whose kind no longer matches.
 */
#include "snmplib/Vb.h"

Vb::Vb(const Vb& other)
    : oid_(other.oid_), syntax_(other.syntax_), value_(other.value_ ? other.value_->clone() : nullptr)
{
}

Vb& Vb::operator=(const Vb& other)
{
    if (this != &other) {
        oid_ = other.oid_;
        syntax_ = other.syntax_;
        value_.reset(other.value_ ? other.value_->clone() : nullptr);
    }
    return *this;
}

Vb::~Vb() = default;

void Vb::set_syntax(int syntax)
{
    if (value_ && value_->get_syntax() != syntax)
        value_.reset();
    syntax_ = syntax;
}

void Vb::set_value(const SnmpSyntax& value)
{
    value_.reset(value.clone());
    syntax_ = value.get_syntax();
}

void Vb::set_value(const SnmpSyntax& value, int syntax)
{
    value_.reset(value.clone());
    syntax_ = syntax;
}

void Vb::set_null()
{
    value_.reset();
    syntax_ = SnmpSyntaxCode::Null;
}

int Vb::get_value(SnmpSyntax& out) const
{
    if (!has_value())
        return -1;
    // Polymorphic assignment: out converts the value where it can and marks itself invalid
    // otherwise.
    out = *value_;
    return out.valid() ? 0 : -1;
}

bool Vb::has_value() const
{
    // A stored SnmpNull counts as no value.
    return value_ && value_->get_syntax() != SnmpSyntaxCode::Null;
}

bool Vb::is_exception() const
{
    return syntax_ == SnmpSyntaxCode::NoSuchObject || syntax_ == SnmpSyntaxCode::NoSuchInstance ||
           syntax_ == SnmpSyntaxCode::EndOfMibView;
}

const char* Vb::get_printable_value() const
{
    return value_ ? value_->get_printable() : "";
}
