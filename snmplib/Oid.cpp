/*
 * Implements Oid over a vector of 32-bit arcs. parse turns dotted text into arcs for the
 * constructors, text assignment and appends. get_printable formats the arcs back into text, and
 * nCompare defers to compareFirstN. A failed parse or an append of an invalid Oid marks the value
 * invalid until a later assignment replaces it.
 */
#include "snmplib/Oid.h"

#include "snmplib/SequenceCompare.h"

#include <algorithm>
#include <charconv>

// Accepts ".1.3.6" as {1,3,6}. Rejects empty text, a lone dot, "1..3", "1.3.", any non-digit, an
// arc above 4294967295 and more than 128 arcs. On failure ids keeps the arcs read before the
// error.
bool Oid::parse(const char* dotted, std::vector<uint32_t>& ids)
{
    ids.clear();
    if (!dotted)
        return false;
    const char* p = dotted;
    if (*p == '.')
        ++p;
    if (!*p)
        return false;
    while (*p) {
        if (*p < '0' || *p > '9')
            return false;
        uint64_t id = 0;
        for (; *p >= '0' && *p <= '9'; ++p) {
            id = id * 10 + static_cast<unsigned>(*p - '0');
            if (id > 0xFFFFFFFFull)
                return false;
        }
        ids.push_back(static_cast<uint32_t>(id));
        if (*p == '.') {
            ++p;
            if (!*p)
                return false;
        } else if (*p) {
            return false;
        }
    }
    return ids.size() <= 128;
}

Oid::Oid(const char* dotted)
{
    valid_ = parse(dotted, ids_);
}

Oid::Oid(const uint32_t* ids, unsigned long count) : ids_(ids, ids + count) {}

const char* Oid::get_printable() const
{
    print_.resize(ids_.size() * 11);  // ten digits and a dot an arc at most
    char* out = print_.data();
    char* const end = out + print_.size();
    for (size_t i = 0; i < ids_.size(); ++i) {
        if (i)
            *out++ = '.';
        out = std::to_chars(out, end, ids_[i]).ptr;
    }
    // Shrinks to the text actually written; an empty Oid gives an empty string.
    print_.resize(static_cast<size_t>(out - print_.data()));
    return print_.c_str();
}

SnmpSyntax& Oid::operator=(const SnmpSyntax& other)
{
    if (this == &other)
        return *this;
    if (auto* oid = dynamic_cast<const Oid*>(&other)) {
        ids_ = oid->ids_;
        valid_ = oid->valid_;
    } else {
        ids_.clear();
        valid_ = false;
    }
    return *this;
}

Oid& Oid::operator=(const char* dotted)
{
    valid_ = parse(dotted, ids_);
    return *this;
}

Oid& Oid::operator+=(uint32_t id)
{
    ids_.push_back(id);
    return *this;
}

Oid& Oid::operator+=(const char* dotted)
{
    std::vector<uint32_t> tail;
    if (parse(dotted, tail))
        ids_.insert(ids_.end(), tail.begin(), tail.end());
    else
        valid_ = false;
    return *this;
}

Oid& Oid::operator+=(const Oid& other)
{
    // Copied first so that appending an Oid to itself reads a stable source.
    const std::vector<uint32_t> tail = other.ids_;
    ids_.insert(ids_.end(), tail.begin(), tail.end());
    valid_ = valid_ && other.valid_;
    return *this;
}

int Oid::nCompare(unsigned long n, const Oid& other) const
{
    return snmplib_detail::compareFirstN(ids_, other.ids_, n);
}
