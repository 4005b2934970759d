/*
 * Implements OctetStr's byte storage: constructors and assignments fill bytes_, appends grow it,
 * and comparisons go through the shared compareFirstN. set_data and text assignment mark the value
 * valid even when empty; only assignment from an SnmpSyntax of another kind marks it invalid.
 */
#include "snmplib/OctetStr.h"

#include "snmplib/Address.h"

#include "snmplib/SequenceCompare.h"

#include <algorithm>
#include <cstring>

OctetStr::OctetStr(const char* text)
{
    if (text)
        bytes_.assign(text, text + std::strlen(text));
}

OctetStr::OctetStr(const std::string& bytes) : bytes_(bytes.begin(), bytes.end()) {}

OctetStr::OctetStr(const unsigned char* data, unsigned long length)
{
    set_data(data, length);
}

const char* OctetStr::get_printable() const
{
    // The text is rebuilt into print_ on each call, so a pointer from an earlier get_printable or
    // get_printable_hex call goes stale; a zero byte inside the value ends the C string early for
    // anyone reading it as text.
    print_.assign(bytes_.begin(), bytes_.end());
    return print_.c_str();
}

SnmpSyntax& OctetStr::operator=(const SnmpSyntax& other)
{
    if (this == &other)
        return *this;
    const int syntax = other.get_syntax();
    // Opaque values are accepted as well as octet strings, since only the bytes are kept.
    if (other.valid() && (syntax == SnmpSyntaxCode::OctetString || syntax == SnmpSyntaxCode::Opaque)) {
        if (auto* octets = dynamic_cast<const OctetStr*>(&other)) {
            bytes_ = octets->bytes_;
            valid_ = true;
            return *this;
        }
    }
    if (other.valid() && syntax == SnmpSyntaxCode::IpAddress) {
        if (auto* ip = dynamic_cast<const IpAddress*>(&other)) {
            bytes_.assign(ip->bytes(), ip->bytes() + 4);
            valid_ = true;
            return *this;
        }
    }
    bytes_.clear();
    valid_ = false;
    return *this;
}

void OctetStr::set_data(const unsigned char* data, unsigned long length)
{
    // A null pointer or a zero length gives an empty value that still counts as valid.
    if (data && length)
        bytes_.assign(data, data + length);
    else
        bytes_.clear();
    valid_ = true;
}

OctetStr& OctetStr::operator=(const char* text)
{
    bytes_.clear();
    if (text)
        bytes_.assign(text, text + std::strlen(text));
    valid_ = true;
    return *this;
}

OctetStr& OctetStr::operator=(const OctetStr& other)
{
    if (this != &other && other.valid_) {
        bytes_ = other.bytes_;
        valid_ = true;
    }
    return *this;
}

OctetStr& OctetStr::operator+=(const char* text)
{
    if (text)
        bytes_.insert(bytes_.end(), text, text + std::strlen(text));
    return *this;
}

OctetStr& OctetStr::operator+=(const OctetStr& other)
{
    const std::vector<unsigned char> tail = other.bytes_;  // other may be *this
    bytes_.insert(bytes_.end(), tail.begin(), tail.end());
    return *this;
}

OctetStr& OctetStr::operator+=(unsigned char byte)
{
    bytes_.push_back(byte);
    return *this;
}

int OctetStr::nCompare(unsigned long n, const OctetStr& other) const
{
    return snmplib_detail::compareFirstN(bytes_, other.bytes_, n);
}

int compare(const OctetStr& a, const OctetStr& b)
{
    // Comparing over the longer length lets compareFirstN see both values whole, so "ab" against
    // "abc" compares two bytes against three and gives -1.
    return a.nCompare(std::max(a.len(), b.len()), b);
}
