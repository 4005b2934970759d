// User-based security model.
#include "mib/Oid_usm.h"

#include "mib/CatalogueRecords.h"

namespace {

// These records are keyed by OID strings, not integers, to match the object-identifier syntax of
// the protocol columns; their QvOptionList passes 2 where the integer lists pass 1.
const OptionListRecord UsmUserTableAuthenticationProtocolRecords[] = {
    {"1.3.6.1.6.3.10.1.1.1", "None"}, {"1.3.6.1.6.3.10.1.1.2", "MD5"},
    {"1.3.6.1.6.3.10.1.1.3", "SHA"}, {},
};
QvOptionList UsmUserTableAuthenticationProtocolOptions(UsmUserTableAuthenticationProtocolRecords, 2, false);

// Only two privacy choices, None and DES.
const OptionListRecord UsmUserTablePrivacyProtocolRecords[] = {
    {"1.3.6.1.6.3.10.1.2.1", "None"}, {"1.3.6.1.6.3.10.1.2.2", "DES"}, {},
};
QvOptionList UsmUserTablePrivacyProtocolOptions(UsmUserTablePrivacyProtocolRecords, 2, false);

// Storage type and status each get their own QvOptionList over the shared catalogue records.
QvOptionList UsmUserTableStorageTypeOptions(StorageTypeRecords, 1, false);
QvOptionList UsmUserTableStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// The six counters are numbered 1 to 6 without gaps, so record i holds sub-identifier i + 1.
constexpr DescriptorRecord UsmStatistics[] = {
    Var("1.3.6.1.6.3.15.1.1.1", "Unsupported Security Level Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.6.3.15.1.1.2", "Not InTime Window Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.6.3.15.1.1.3", "Unknown User Name Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.6.3.15.1.1.4", "Unknown EngineID Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.6.3.15.1.1.5", "Wrong Digest Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.6.3.15.1.1.6", "Decryption Error Packets", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(UsmStatistics));

// Engine ID and User Name are the not-accessible columns. Clone From is an object identifier with
// no option list, while the two protocol columns carry the OID-keyed lists above. The key-change
// columns are declared display strings.
constexpr DescriptorRecord UsmUserTable[] = {
    Var("1.3.6.1.6.3.15.1.2.2.1.1", "Engine ID", SYN_OCTETSTR, ACC_NOTACCESS),
    Var("1.3.6.1.6.3.15.1.2.2.1.2", "User Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.6.3.15.1.2.2.1.3", "Security Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.6.3.15.1.2.2.1.4", "Clone From", SYN_OBJECTID, ACC_READWRITE),
    Var("1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol", SYN_OBJECTID, ACC_READWRITE, &UsmUserTableAuthenticationProtocolOptions),
    Var("1.3.6.1.6.3.15.1.2.2.1.6", "Authentication Key Change", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.15.1.2.2.1.7", "Own Authentication Key Change", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol", SYN_OBJECTID, ACC_READWRITE, &UsmUserTablePrivacyProtocolOptions),
    Var("1.3.6.1.6.3.15.1.2.2.1.9", "Privacy Key Change", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.15.1.2.2.1.10", "Own Privacy Key Change", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.15.1.2.2.1.11", "Public", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.15.1.2.2.1.12", "Storage Type", SYN_INTEGER, ACC_READWRITE, &UsmUserTableStorageTypeOptions),
    Var("1.3.6.1.6.3.15.1.2.2.1.13", "Status", SYN_INTEGER, ACC_READWRITE, &UsmUserTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(UsmUserTable));
