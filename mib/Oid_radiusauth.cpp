// RADIUS authentication client.
#include "mib/Oid_radiusauth.h"

#include "mib/CatalogueRecords.h"

// Describes the RADIUS authentication client in the same shape as the accounting tables, under
// 1.3.6.1.2.1.67.1 instead of 1.3.6.1.2.1.67.2. Two read-only scalars come before a per-server
// table led by its ACC_NOTACCESS Index column. Every other column is read-only, and none has an
// option list.
constexpr DescriptorRecord RadiusAuthenticationClientInformation[] = {
    Var("1.3.6.1.2.1.67.1.2.1.1.1", "Unknown Address Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.2", "Authentication Client Identifier", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(RadiusAuthenticationClientInformation));

// This table has fifteen columns against the accounting table's thirteen. Access-Accepts,
// Access-Rejects and Access-Challenges take the place of the single Responses counter at .7. As a
// result, Malformed sits at .10 and Packets Dropped at .15, each two above its accounting
// counterpart at .8 and .13.
constexpr DescriptorRecord RadiusAuthenticationServerTable[] = {
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.2", "Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.3", "Authentication Port Number", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.4", "Round Trip Time", SYN_TIMETICKS, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.5", "Access-Requests Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.6", "Access-Retransmissions Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.7", "Access-Accepts Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.8", "Access-Rejects Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.9", "Access-Challenges Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.10", "Malformed Access Responses Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.11", "Bad Authenticators Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.12", "Pending Requests Packets", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.13", "Timeout Numbers", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.14", "Unknown Types Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.1.2.1.1.3.1.15", "Packets Dropped", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(RadiusAuthenticationServerTable));
