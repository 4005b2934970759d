// Tables of BridgeMibDefinitions by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/BridgeMibDefinitions.h"

// Each table is added under a plain name together with the openings that show it. Add throws
// std::logic_error when the name is already registered, so every name here must differ from all
// names registered before it.
void RegisterBridgeMibDefinitions(CatalogueRegistry& registry)
{
    // Add stores this string as each entry's definitionFile, naming the header whose arrays are
    // passed.
    const char* const file = "BridgeMibDefinitions";
    // Each opening is {item type, key count, opener}. Both high-capacity tables are opened with
    // MVT_FMV and a key count of 0.
    registry.Add("Bridge High Capacity Port Table", file, BridgeHighCapacityPortTable,
                 {{MVT_FMV, 0, "menu VLAN > 802.1p > High Capacity > Port Table"}});
    registry.Add("Bridge Port Overflow Table", file, BridgePortOverflowTable,
                 {{MVT_FMV, 0, "menu VLAN > 802.1p > High Capacity > Port Overflow"}});
    registry.Add("Bridge Port Capability Table", file, BridgePortCapabilityTable,
                 {{MVT_FMV, 1, "menu VLAN > 802.1p > Port Capability"}});
    // Two tables may share an opener: TPBridgeConfigForm opens this scalar and the one below, each
    // with SVT_SV and no keys. Add checks only names for duplicates, not openers.
    registry.Add("802.1p Device Capabilities", file, Dot1pDeviceCapabilities,
                 {{SVT_SV, 0, "TPBridgeConfigForm"}});
    registry.Add("802.1p Traffic Classes Enabled", file, Dot1pTrafficClassesEnabled,
                 {{SVT_SV, 0, "TPBridgeConfigForm"}});
    registry.Add("Default User Priority Table", file, DefaultUserPriorityTable,
                 {{MVT_FMV, 1, "menu VLAN > 802.1p > Priority Information > Default User Priorities Of Each Port"}});
    registry.Add("Regenerated User Priority Table", file, RegeneratedUserPriorityTable,
                 {{MVT_FMV, 2, "menu VLAN > 802.1p > Priority Information > Regenerated User Priorities"}});
    registry.Add("User Priority Table", file, UserPriorityTable,
                 {{MVT_FMV, 2, "TUserPrioritiesForm"}});
    registry.Add("Port Outbound Access Priority Table", file, PortOutboundAccessPriorityTable,
                 {{MVT_FMV, 2, "menu VLAN > 802.1p > Priority Information > Port Outbound Access Priorities"}});
    registry.Add("GARP Port Table", file, GarpPortTable,
                 {{MVT_FMV, 1, "menu VLAN > 802.1p > GARP"}});
    registry.Add("802.1Q Basic Information", file, Dot1qBasicInformation,
                 {{SVT_SV, 0, "TVLanGeneralInfoForm"}});
    registry.Add("Filtering Database Table", file, FilteringDatabaseTable,
                 {{MVT_FMV, 1, "menu VLAN > 802.1Q > Forwarding/Filtering > Filtering Database"}});
    // A table can list several openings, here one MVT_FMV and one MVT_UMV, both with two keys.
    registry.Add("Multicast Filtering Information Table", file, MulticastFilteringInformationTable,
                 {{MVT_FMV, 2, "menu VLAN > 802.1Q > Forwarding/Filtering > Filtering Information"}, {MVT_UMV, 2, "TTpGroupDestinationForwardedForm"}});
    registry.Add("Multicast Forwarding Table", file, MulticastForwardingTable,
                 {{MVT_FMV, 1, "TMulticastForwardingInformationForm"}});
    // TVLanCurrentTableForm also opens VLAN Number Deletes below as an SVT_SV scalar with no keys.
    // TVlanStaticForm likewise opens both the static table and Next Free Local VLAN Index.
    registry.Add("VLAN Current Table", file, VlanCurrentTable,
                 {{MVT_UMV, 2, "TVLanCurrentTableForm"}});
    registry.Add("VLAN Static Table", file, VlanStaticTable,
                 {{MVT_UMV, 1, "TVlanStaticForm"}});
    registry.Add("VLAN Port Table", file, VlanPortTable,
                 {{MVT_FMV, 1, "TVLanPortInfomationForm"}});
    registry.Add("VLAN Number Deletes", file, VlanNumberDeletes,
                 {{SVT_SV, 0, "TVLanCurrentTableForm"}});
    registry.Add("Next Free Local VLAN Index", file, NextFreeLocalVlanIndex,
                 {{SVT_SV, 0, "TVlanStaticForm"}});
    // The two static filter tables are opened with three keys, the most of any table in this file.
    registry.Add("Multicast Static Table", file, MulticastStaticTable,
                 {{MVT_UMV, 3, "TMulticastFilterInformationForm"}});
    registry.Add("Unicast Static Table", file, UnicastStaticTable,
                 {{MVT_UMV, 3, "TUnicastFilterInformationForm"}});
}
