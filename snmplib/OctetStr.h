#pragma once
#include "snmplib/SnmpSyntax.h"

#include <string>
#include <vector>

// OCTET STRING value. get_printable gives the bytes as they are, followed by
// a zero byte; get_printable_hex and from_hex_string are the hex text forms.
class OctetStr : public SnmpSyntax {
public:
    OctetStr() = default;
    // The bytes of a NUL-terminated text without the terminator; null or "" gives an empty value.
    OctetStr(const char* text);
    OctetStr(const std::string& bytes);
    OctetStr(const unsigned char* data, unsigned long length);
    OctetStr(const OctetStr& other) = default;
    ~OctetStr() override = default;

    const char* get_printable() const override;
    int get_syntax() const override { return SnmpSyntaxCode::OctetString; }
    SnmpSyntax* clone() const override { return new OctetStr(*this); }
    // Copies the bytes of an octet string or an IP address; any other kind leaves it empty and invalid.
    SnmpSyntax& operator=(const SnmpSyntax& other) override;
    bool valid() const override { return valid_; }

    void set_data(const unsigned char* data, unsigned long length);
    OctetStr& operator=(const char* text);
    // Assigning an invalid value leaves this one unchanged.
    OctetStr& operator=(const OctetStr& other);
    OctetStr& operator+=(const char* text);
    OctetStr& operator+=(const OctetStr& other);
    OctetStr& operator+=(unsigned char byte);

    unsigned long len() const { return static_cast<unsigned long>(bytes_.size()); }
    // Null when empty.
    const unsigned char* data() const { return bytes_.empty() ? nullptr : bytes_.data(); }
    // No bound check: callers keep the index below len().
    unsigned char& operator[](unsigned long i) { return bytes_[i]; }
    const unsigned char& operator[](unsigned long i) const { return bytes_[i]; }
    // Compares the first n bytes of both (fewer when one is shorter): <0, 0 or >0.
    int nCompare(unsigned long n, const OctetStr& other) const;
    // The bytes as a std::string (may hold zero bytes).
    std::string to_string() const { return std::string(bytes_.begin(), bytes_.end()); }

    // Hex text forms (two upper-case digits a byte, no separators).
    const char* get_printable_hex() const;
    static OctetStr from_hex_string(const OctetStr& hexText);

    friend int compare(const OctetStr& a, const OctetStr& b);

private:
    std::vector<unsigned char> bytes_;
    bool valid_ = true;
    // Replaced by every get_printable / get_printable_hex.
    mutable std::string print_;
};

// Byte-wise order on unsigned bytes; a proper prefix is the smaller.
int compare(const OctetStr& a, const OctetStr& b);
inline bool operator==(const OctetStr& a, const OctetStr& b) { return compare(a, b) == 0; }
inline bool operator!=(const OctetStr& a, const OctetStr& b) { return compare(a, b) != 0; }
inline bool operator<(const OctetStr& a, const OctetStr& b) { return compare(a, b) < 0; }
inline bool operator<=(const OctetStr& a, const OctetStr& b) { return compare(a, b) <= 0; }
inline bool operator>(const OctetStr& a, const OctetStr& b) { return compare(a, b) > 0; }
inline bool operator>=(const OctetStr& a, const OctetStr& b) { return compare(a, b) >= 0; }
inline bool operator==(const OctetStr& a, const char* b) { return compare(a, OctetStr(b)) == 0; }
inline bool operator!=(const OctetStr& a, const char* b) { return compare(a, OctetStr(b)) != 0; }
inline bool operator<(const OctetStr& a, const char* b) { return compare(a, OctetStr(b)) < 0; }
inline bool operator<=(const OctetStr& a, const char* b) { return compare(a, OctetStr(b)) <= 0; }
inline bool operator>(const OctetStr& a, const char* b) { return compare(a, OctetStr(b)) > 0; }
inline bool operator>=(const OctetStr& a, const char* b) { return compare(a, OctetStr(b)) >= 0; }
