#pragma once
// Private to the library: ordering of byte strings and sub-identifier lists.
#include <algorithm>
#include <vector>

namespace snmplib_detail {

// Compares the first n elements of both (fewer when one is shorter),
// lexicographically: <0, 0 or >0.
template <class T>
int compareFirstN(const std::vector<T>& a, const std::vector<T>& b, unsigned long n)
{
    const auto aEnd = a.begin() + static_cast<long>(std::min<unsigned long>(n, a.size()));
    const auto bEnd = b.begin() + static_cast<long>(std::min<unsigned long>(n, b.size()));
    if (std::lexicographical_compare(a.begin(), aEnd, b.begin(), bEnd))
        return -1;
    if (std::lexicographical_compare(b.begin(), bEnd, a.begin(), aEnd))
        return 1;
    return 0;
}

}  // namespace snmplib_detail
