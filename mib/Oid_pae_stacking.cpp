// Stacking, units and front-panel objects tables of Oid_pae (802.1X port access entity and
// guest VLAN).
#include "mib/Oid_pae.h"

#include "mib/CatalogueRecords.h"

namespace {

QvOptionList Dot1xGlobalStateOptions(EnabledDisabledRecords, 1, false);

}  // namespace

constexpr DescriptorRecord Dot1xGlobalState[] = {
    Var("1.0.8802.1.1.1.1.1.1", "Global State", SYN_INTEGER, ACC_READWRITE, &Dot1xGlobalStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dot1xGlobalState));
