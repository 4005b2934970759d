#pragma once
// Static record formats of the MIB object catalogue and the codes that
// classify variables. The catalogue's tables are plain constant arrays of
// these records; the option lists they point at are built at static start-up.
#include <cstdint>

class QvOptionList;

// One MIB variable of a descriptor table. A table ends with a record whose
// oid is null; " " (and once "  ") marks a pseudo key column.
struct DescriptorRecord {
    const char* oid;
    const char* label;
    int syntax;
    int access;
    QvOptionList* options;
    const char* getExpr;
    const char* setExpr;
    const char* extraExpr;
    const char* value;
    const char* currentOid;
};

using MibDefinitionTable = const DescriptorRecord*;

// One entry of an enumeration: an integer value (kind 1) or a value text
// (kinds 2 and 3), and its display text. A table ends with a null text.
struct OptionListRecord {
    int value = 0;
    const char* valueText = nullptr;
    const char* text = nullptr;

    constexpr OptionListRecord() = default;
    constexpr OptionListRecord(int v, const char* t) : value(v), text(t) {}
    constexpr OptionListRecord(const char* v, const char* t) : valueText(v), text(t) {}
};

// Item types of a variable list.
enum QvSNMPItemType : std::uint8_t {
    SVT_SV = 0,   // scalars, read at OID + ".0"
    MVT_SV = 1,   // one row at the list's instance
    MVT_FMV = 2,  // a table walked by get-next, fixed rows
    MVT_UMV = 3,  // a table whose rows come and go through RowStatus
};

// Syntax codes: the SNMP tags plus the system's own octet-string kinds.
enum QvSNMPSyntax : int {
    SYN_BOOLEAN = 1,
    SYN_INTEGER = 2,
    SYN_BITSTR = 3,
    SYN_OCTETSTR = 4,
    SYN_NULL = 5,
    SYN_OBJECTID = 6,
    SYN_IPADDRESS = 64,
    SYN_COUNTER = 65,
    SYN_GAUGE = 66,
    SYN_TIMETICKS = 67,
    SYN_OPAQUE = 68,
    SYN_NSAPADDR = 69,
    SYN_COUNTER64 = 70,
    SYN_UINTEGER = 71,
    SYN_DOUBLE = 72,
    SYN_MACADDRESS = 73,
    SYN_DATETIME = 74,
    SYN_BCDATETIME = 75,
    SYN_DISPLAYSTR = 76,
    SYN_IPV6ADDRESS = 77,
    SYN_BITLIST = 78,
    SYN_INETADDRESS = 81,
    SYN_BOOL8 = 193,
    SYN_INT8 = 194,
    SYN_UINT8 = 195,
    SYN_BOOL16 = 196,
    SYN_INT16 = 197,
    SYN_UINT16 = 198,
};

// Access flags.
enum QvSNMPAccess : int {
    ACC_NOTACCESS = 1,
    ACC_READONLY = 2,
    ACC_WRITEONLY = 4,
    ACC_READWRITE = 6,
    ACC_DERIVED = 8,
    ACC_HIDDEN = 16,
    ACC_INVALID = 32,
    ACC_IMPLIED = 64,
    ACC_NOTACCESS_IMPLIED = ACC_NOTACCESS | ACC_IMPLIED,
};
