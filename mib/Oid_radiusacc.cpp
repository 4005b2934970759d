// RADIUS accounting client.
#include "mib/Oid_radiusacc.h"

#include "mib/CatalogueRecords.h"

// Describes the RADIUS accounting client with two read-only scalars and a per-server statistics
// table. The table's only ACC_NOTACCESS column is Index. Every other column is read-only and
// mostly counters. Round Trip Time uses time ticks and Pending Requests uses a gauge. No column
// carries an option list, so no QvOptionList objects are defined here.
constexpr DescriptorRecord RadiusAccountingClientInformation[] = {
    Var("1.3.6.1.2.1.67.2.2.1.1.1", "Unknown Address Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.2.2.1.1.2", "Accouting Client Identifier", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(RadiusAccountingClientInformation));

// The table sits at sub-identifier .3 under the scalars' base 1.3.6.1.2.1.67.2.2.1.1, so the
// scalar list stops at .2.
constexpr DescriptorRecord RadiusAccountingServerTable[] = {
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.2", "Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.3", "Accouting Port Number", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.4", "Round Trip Time", SYN_TIMETICKS, ACC_READONLY),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.5", "Requests Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.6", "Retransmissions Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.7", "Responses Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.8", "Malformed Responses Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.9", "Bad Authenticators Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.10", "Pending Requests Packets", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.11", "Timeout Numbers", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.12", "Unknown Types Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.67.2.2.1.1.3.1.13", "Packets Dropped", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(RadiusAccountingServerTable));
