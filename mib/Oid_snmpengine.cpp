// SNMP engine.
#include "mib/Oid_snmpengine.h"

#include "mib/CatalogueRecords.h"

// Describes four read-only SNMP engine scalars, none with an option list. Time is declared
// SYN_INTEGER, not SYN_TIMETICKS.
constexpr DescriptorRecord SnmpEngine[] = {
    Var("1.3.6.1.6.3.10.2.1.1", "ID", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.6.3.10.2.1.2", "Boot Numbers", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.6.3.10.2.1.3", "Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.6.3.10.2.1.4", "Max Message Size", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(SnmpEngine));
