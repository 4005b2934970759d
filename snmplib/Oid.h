#pragma once
#include "snmplib/SnmpSyntax.h"

#include <cstdint>
#include <string>
#include <vector>

// OBJECT IDENTIFIER value.
class Oid : public SnmpSyntax {
public:
    Oid() = default;
    // Dotted decimal text, a leading dot allowed; anything else gives an invalid Oid.
    Oid(const char* dotted);
    Oid(const std::string& dotted) : Oid(dotted.c_str()) {}
    Oid(const uint32_t* ids, unsigned long count);
    // Copies the value; the printable text is made afresh when asked for.
    Oid(const Oid& other) : SnmpSyntax(other), ids_(other.ids_), valid_(other.valid_) {}
    Oid(Oid&& other) noexcept = default;

    const char* get_printable() const override;
    int get_syntax() const override { return SnmpSyntaxCode::ObjectId; }
    SnmpSyntax* clone() const override { return new Oid(*this); }
    SnmpSyntax& operator=(const SnmpSyntax& other) override;
    bool valid() const override { return valid_; }

    Oid& operator=(const Oid& other)
    {
        ids_ = other.ids_;
        valid_ = other.valid_;
        return *this;
    }
    Oid& operator=(Oid&& other) noexcept = default;
    Oid& operator=(const char* dotted);
    Oid& operator+=(uint32_t id);
    Oid& operator+=(const char* dotted);
    Oid& operator+=(const Oid& other);

    unsigned long len() const { return static_cast<unsigned long>(ids_.size()); }
    uint32_t operator[](unsigned long i) const { return ids_[i]; }
    const std::vector<uint32_t>& ids() const { return ids_; }
    // Compares the first n sub-identifiers: <0, 0 or >0.
    int nCompare(unsigned long n, const Oid& other) const;
    bool operator==(const Oid& other) const { return valid_ == other.valid_ && ids_ == other.ids_; }
    bool operator<(const Oid& other) const { return ids_ < other.ids_; }

private:
    static bool parse(const char* dotted, std::vector<uint32_t>& ids);
    std::vector<uint32_t> ids_;
    bool valid_ = true;
    mutable std::string print_;
};
