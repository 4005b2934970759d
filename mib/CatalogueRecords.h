#pragma once
// What the definition files need to write their tables: the option-list
// class, the shared enumerations and a short form of a static record.
#include <cstddef>

#include "snmp/MibTypes.h"
#include "snmp/QvOptionList.h"
#include "mib/SharedOptionRecords.h"

// A static record: the expressions, the value and the current OID stay empty
// in every table of the catalogue. The tables are constant-initialised, so they
// exist before any option list is built.
constexpr DescriptorRecord Var(const char* oid, const char* label, int syntax, int access,
                               QvOptionList* options = nullptr)
{
    return DescriptorRecord{oid, label, syntax, access, options, nullptr, nullptr, nullptr, nullptr,
                            nullptr};
}

// The end record ({}): no syntax and no access, which every other record has.
// Told by its integers, not by its null oid: with the null-pointer sanitizer
// GCC no longer folds an object's address compared with null, and the check
// would stop being a constant expression.
constexpr bool IsEndRecord(const DescriptorRecord& record)
{
    return record.syntax == 0 && record.access == 0;
}

// True when the table's last record, and only that one, is the end record: a
// lost end record would let a walk run on into whatever follows the table.
template <std::size_t N>
constexpr bool EndsAtItsNullRecord(const DescriptorRecord (&table)[N])
{
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (IsEndRecord(table[i]))
            return false;
    return IsEndRecord(table[N - 1]);
}

// True when the names a window binds a table's records by (an enumeration
// whose last entry is their count) cover the table exactly, so that a record
// added or removed cannot shift a binding silently.
template <std::size_t N>
constexpr bool HasRecordCount(const DescriptorRecord (&)[N], int count)
{
    return N == std::size_t(count) + 1;
}
