// Tables of Oid_lldp by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_lldp.h"

// Adds the LLDP Dot1, Dot3 and base LLDP tables to the registry, one Add call per table, every
// call carrying a one-entry window list.
void RegisterOidLldp(CatalogueRegistry& registry)
{
    // Shared by every call below, so the file tag for all of this function's entries is set in
    // this one place.
    const char* const file = "Oid_lldp";
    // The Dot1 configuration entries start here; this one uses a menu path, while the VLAN name,
    // protocol VLAN and protocol configuration tables after it name form classes, all four with
    // MVT_UMV.
    registry.Add("LLDP Dot1 Port VLAN Configuration Table", file, LldpDot1PortVlanConfigurationTable,
                 {{MVT_UMV, 1, "menu Layer 2 > LLDP > LLDP Dot1 > Configuration > Port VLAN"}});
    registry.Add("LLDP Dot1 VLAN Name Configuration Table", file, LldpDot1VlanNameConfigurationTable,
                 {{MVT_UMV, 2, "TLLDPConfigVLANNameForm"}});
    registry.Add("LLDP Dot1 Protocol VLAN Configuration Table", file, LldpDot1ProtocolVlanConfigurationTable,
                 {{MVT_UMV, 2, "TLLDPConfigProtocolVLANForm"}});
    registry.Add("LLDP Dot1 Protocol Configuration Table", file, LldpDot1ProtocolConfigurationTable,
                 {{MVT_UMV, 2, "TLLDPConfigProtocolForm"}});
    // The Dot1 local data entries all use MVT_FMV; the local data table carries 1 and the three
    // per-item tables after it carry 2.
    registry.Add("LLDP Dot1 Local Data Table", file, LldpDot1LocalDataTable,
                 {{MVT_FMV, 1, "menu Layer 2 > LLDP > LLDP Dot1 > Local Data > Local Data Table"}});
    registry.Add("LLDP Dot1 Local Protocol VLAN Table", file, LldpDot1LocalProtocolVlanTable,
                 {{MVT_FMV, 2, "menu Layer 2 > LLDP > LLDP Dot1 > Local Data > Protocol VLAN"}});
    registry.Add("LLDP Dot1 Local VLAN Name Table", file, LldpDot1LocalVlanNameTable,
                 {{MVT_FMV, 2, "menu Layer 2 > LLDP > LLDP Dot1 > Local Data > VLAN Name"}});
    registry.Add("LLDP Dot1 Local Protocol Table", file, LldpDot1LocalProtocolTable,
                 {{MVT_FMV, 2, "menu Layer 2 > LLDP > LLDP Dot1 > Local Data > Protocol"}});
    // Remote data follows the local layout with each number two higher: the remote data table
    // carries 3 against the local 1, and the three per-item remote tables carry 4 against the
    // local 2.
    registry.Add("LLDP Dot1 Remote Data Table", file, LldpDot1RemoteDataTable,
                 {{MVT_FMV, 3, "menu Layer 2 > LLDP > LLDP Dot1 > Remote Data > Remote Data Table"}});
    registry.Add("LLDP Dot1 Remote Protocol VLAN Table", file, LldpDot1RemoteProtocolVlanTable,
                 {{MVT_FMV, 4, "menu Layer 2 > LLDP > LLDP Dot1 > Remote Data > Protocol VLAN"}});
    registry.Add("LLDP Dot1 Remote VLAN Name Table", file, LldpDot1RemoteVlanNameTable,
                 {{MVT_FMV, 4, "menu Layer 2 > LLDP > LLDP Dot1 > Remote Data > VLAN Name"}});
    registry.Add("LLDP Dot1 Remote Protocol Table", file, LldpDot1RemoteProtocolTable,
                 {{MVT_FMV, 4, "menu Layer 2 > LLDP > LLDP Dot1 > Remote Data > Protocol"}});
    // Dot3 port configuration names a form class and uses MVT_UMV; the Dot3 local and remote data
    // tables below all use MVT_FMV, with 1 for local and 3 for remote, the same gap of two seen in
    // Dot1.
    registry.Add("LLDP Dot3 Port Configuration Table", file, LldpDot3PortConfigurationTable,
                 {{MVT_UMV, 1, "TLLDPDot3PortConfigForm"}});
    registry.Add("LLDP Dot3 Local Port Table", file, LldpDot3LocalPortTable,
                 {{MVT_FMV, 1, "menu Layer 2 > LLDP > LLDP Dot3 > Local Data > Port Table"}});
    registry.Add("LLDP Dot3 Local Power Table", file, LldpDot3LocalPowerTable,
                 {{MVT_FMV, 1, "menu Layer 2 > LLDP > LLDP Dot3 > Local Data > Power Table"}});
    registry.Add("LLDP Dot3 Local Link Aggregation Table", file, LldpDot3LocalLinkAggregationTable,
                 {{MVT_FMV, 1, "menu Layer 2 > LLDP > LLDP Dot3 > Local Data > Link Aggregation Table"}});
    registry.Add("LLDP Dot3 Local Max Frame Size Table", file, LldpDot3LocalMaxFrameSizeTable,
                 {{MVT_FMV, 1, "menu Layer 2 > LLDP > LLDP Dot3 > Local Data > Max Frame Size Table"}});
    registry.Add("LLDP Dot3 Remote Port Table", file, LldpDot3RemotePortTable,
                 {{MVT_FMV, 3, "menu Layer 2 > LLDP > LLDP Dot3 > Remote Data > Port Table"}});
    registry.Add("LLDP Dot3 Remote Power Table", file, LldpDot3RemotePowerTable,
                 {{MVT_FMV, 3, "menu Layer 2 > LLDP > LLDP Dot3 > Remote Data > Power Table"}});
    registry.Add("LLDP Dot3 Remote Link Aggregation Table", file, LldpDot3RemoteLinkAggregationTable,
                 {{MVT_FMV, 3, "menu Layer 2 > LLDP > LLDP Dot3 > Remote Data > Link Aggregation Table"}});
    registry.Add("LLDP Dot3 Remote Max Frame Size Table", file, LldpDot3RemoteMaxFrameSizeTable,
                 {{MVT_FMV, 3, "menu Layer 2 > LLDP > LLDP Dot3 > Remote Data > Max Frame Size Table"}});
    // The SVT_SV entries in this function, here and for statistics information and local system
    // data, all carry 0.
    registry.Add("LLDP Configuration Information", file, LldpConfigurationInformation,
                 {{SVT_SV, 0, "menu Layer 2 > LLDP > Configuration > Configuration Information"}});
    registry.Add("LLDP Port Configuration Table", file, LldpPortConfigurationTable,
                 {{MVT_UMV, 1, "TLLDPPortConfigForm"}});
    // The management address configuration table carries 2, while the port configuration table
    // above carries 1; both use MVT_UMV.
    registry.Add("LLDP Management Address Configuration Table", file, LldpManagementAddressConfigurationTable,
                 {{MVT_UMV, 2, "menu Layer 2 > LLDP > Configuration > Management Address"}});
    registry.Add("LLDP Statistics Information", file, LldpStatisticsInformation,
                 {{SVT_SV, 0, "menu Layer 2 > LLDP > Statistics > Statistics Information"}});
    registry.Add("LLDP TX Port Statistics Table", file, LldpTxPortStatisticsTable,
                 {{MVT_FMV, 1, "menu Layer 2 > LLDP > Statistics > TX Port Table"}});
    registry.Add("LLDP RX Port Statistics Table", file, LldpRxPortStatisticsTable,
                 {{MVT_FMV, 1, "menu Layer 2 > LLDP > Statistics > RX Port Table"}});
    // Local system data is reached through a form class, while its port table and management
    // address table below use Local System Data menu paths with 1 and 2.
    registry.Add("LLDP Local System Data", file, LldpLocalSystemData,
                 {{SVT_SV, 0, "TLLDPLocSysDataForm"}});
    registry.Add("LLDP Local Port Table", file, LldpLocalPortTable,
                 {{MVT_FMV, 1, "menu Layer 2 > LLDP > Local System Data > Port Table"}});
    registry.Add("LLDP Local Management Address Table", file, LldpLocalManagementAddressTable,
                 {{MVT_FMV, 2, "menu Layer 2 > LLDP > Local System Data > Management Address Table"}});
    // The remote system table carries 3 and is reached through a form class; the remote management
    // address, unknown TLV and organizational information tables below carry 5, 4 and 5.
    registry.Add("LLDP Remote System Table", file, LldpRemoteSystemTable,
                 {{MVT_FMV, 3, "TLLDPRemoteForm"}});
    registry.Add("LLDP Remote Management Address Table", file, LldpRemoteManagementAddressTable,
                 {{MVT_FMV, 5, "menu Layer 2 > LLDP > Remote System Data > Management Address Table"}});
    registry.Add("LLDP Remote Unknown TLV Table", file, LldpRemoteUnknownTlvTable,
                 {{MVT_FMV, 4, "menu Layer 2 > LLDP > Remote System Data > Unknown TLV Table"}});
    registry.Add("LLDP Remote Organizational Information Table", file, LldpRemoteOrganizationalInformationTable,
                 {{MVT_FMV, 5, "menu Layer 2 > LLDP > Remote System Data > Remote Information"}});
}
