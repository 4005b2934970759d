// RMON probe configuration.
#include "mib/Oid_probe.h"

#include "mib/CatalogueRecords.h"

namespace {

// Declares three RMON probe groups: basic scalars, a network configuration table, and a lone
// default gateway scalar. Reset Control and Status point at QvOptionList objects. One wraps a
// local record array and the other wraps RowStatusRecords, and each array ends in an empty record.
// Each table ends in an empty record that is checked at compile time.
const OptionListRecord ProbeBasicInformationResetControlRecords[] = {
    {1, "running"}, {2, "warmBoot"}, {3, "coldBoot"}, {},
};
QvOptionList ProbeBasicInformationResetControlOptions(ProbeBasicInformationResetControlRecords, 1, false);

QvOptionList ProbeNetConfigurationTableStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// Sub-identifier .4 is skipped here. The entries at .11 and .12 are described by the two tables
// below, not this one.
constexpr DescriptorRecord ProbeBasicInformation[] = {
    Var("1.3.6.1.2.1.16.19.1", "Capabilities", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.16.19.2", "Software revision", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.16.19.3", "Hardware revision", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.16.19.5", "Reset Control", SYN_INTEGER, ACC_READWRITE, &ProbeBasicInformationResetControlOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ProbeBasicInformation));

constexpr DescriptorRecord ProbeNetConfigurationTable[] = {
    Var("1.3.6.1.2.1.16.19.11.1.1", "IP Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.2.1.16.19.11.1.2", "Subnet Mask", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.2.1.16.19.11.1.3", "Status", SYN_INTEGER, ACC_READONLY, &ProbeNetConfigurationTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ProbeNetConfigurationTable));

constexpr DescriptorRecord ProbeDefaultGateway[] = {
    Var("1.3.6.1.2.1.16.19.12", "Default Gateway", SYN_IPADDRESS, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(ProbeDefaultGateway));
