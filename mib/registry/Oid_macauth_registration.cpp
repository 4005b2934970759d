// Tables of Oid_macauth by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_macauth.h"

// Adds compound authentication, RADIUS, MBA, PAE authenticator and MAC-based 802.1X entries to the
// registry, one Add call per table with a single window entry.
void RegisterOidMacauth(CatalogueRegistry& registry)
{
    const char* const file = "Oid_macauth";
    registry.Add("Compound Authentication Port Table", file, CompoundAuthenticationPortTable,
                 {{MVT_UMV, 1, "menu Security > Compound Authentication > Port Table"}});
    registry.Add("Compound Authentication Network Settings", file, CompoundAuthenticationNetworkSettings,
                 {{SVT_SV, 0, "menu Security > Compound Authentication > Network Settings"}});
    // Among the compound authentication entries only the guest VLAN table names a form class; the
    // port table and network settings use menu paths.
    registry.Add("Compound Authentication Guest VLAN Table", file, CompoundAuthenticationGuestVlanTable,
                 {{MVT_UMV, 1, "TMultpAuthGuestVlanForm"}});
    registry.Add("RADIUS Accounting Settings", file, RadiusAccountingSettings,
                 {{SVT_SV, 0, "menu Security > RADIUS Management > Accounting Settings"}});
    registry.Add("Authentication Mode Settings", file, AuthenticationModeSettings,
                 {{SVT_SV, 0, "menu Security > Authentication Mode Settings"}});
    registry.Add("RADIUS Server Table", file, RadiusServerTable,
                 {{MVT_UMV, 1, "menu Security > RADIUS Management > RADIUS Server Table"}});
    // The four MBA tables from the state table through session information all use MVT_FMV with 2;
    // two are reached by menu path and two by form class.
    registry.Add("MBA State Table", file, MbaStateTable,
                 {{MVT_FMV, 2, "menu Security > MBA Management > State Table"}});
    registry.Add("MBA MAC Statistics Table", file, MbaMacStatisticsTable,
                 {{MVT_FMV, 2, "TMacStatisticTableForm"}});
    registry.Add("MBA Diagnostics Table", file, MbaDiagnosticsTable,
                 {{MVT_FMV, 2, "TDiagnosticsInformationForm"}});
    registry.Add("MBA Session Information Table", file, MbaSessionInformationTable,
                 {{MVT_FMV, 2, "menu Security > MBA Management > Session Information"}});
    // Four consecutive SVT_SV entries name the same form class TMBAControlForm, so one window is
    // listed for four separate settings; each of them is a separate literal.
    registry.Add("MBA Global Settings", file, MbaGlobalSettings,
                 {{SVT_SV, 0, "TMBAControlForm"}});
    registry.Add("MBA Guest VLAN Settings", file, MbaGuestVlanSettings,
                 {{SVT_SV, 0, "TMBAControlForm"}});
    registry.Add("MBA Guest VLAN Delete", file, MbaGuestVlanDelete,
                 {{SVT_SV, 0, "TMBAControlForm"}});
    registry.Add("MBA Guest VLAN Name", file, MbaGuestVlanName,
                 {{SVT_SV, 0, "TMBAControlForm"}});
    // The authentication information table carries 2, while the port and database tables after it
    // carry 1, all three with MVT_UMV.
    registry.Add("MBA Authentication Information Table", file, MbaAuthenticationInformationTable,
                 {{MVT_UMV, 2, "menu Security > MBA Management > Authentication Information"}});
    registry.Add("MBA Port Table", file, MbaPortTable,
                 {{MVT_UMV, 1, "menu Security > MBA Management > Port Table"}});
    registry.Add("MBA Database Table", file, MbaDatabaseTable,
                 {{MVT_UMV, 1, "menu Security > MBA Management > Datebase Table"}});
    registry.Add("MBA Information", file, MbaInformation,
                 {{SVT_SV, 0, "menu Security > MBA Management > Information"}});
    registry.Add("RADIUS Command", file, RadiusCommand,
                 {{SVT_SV, 0, "menu Security > RADIUS Management > Command"}});
    // The PAE authenticator entries share the RADIUS Management > PAE Authenticator prefix and use
    // three constants in turn: SVT_SV with 0, MVT_UMV with 1, MVT_FMV with 2.
    registry.Add("PAE Authenticator Settings", file, PaeAuthenticatorSettings,
                 {{SVT_SV, 0, "menu Security > RADIUS Management > PAE Authenticator > Settings"}});
    registry.Add("PAE Authenticator Configuration Table", file, PaeAuthenticatorConfigurationTable,
                 {{MVT_UMV, 1, "menu Security > RADIUS Management > PAE Authenticator > Configuration Table"}});
    registry.Add("PAE Authenticator State Table", file, PaeAuthenticatorStateTable,
                 {{MVT_FMV, 2, "menu Security > RADIUS Management > PAE Authenticator > State Table"}});
    // These two MAC-based entries are the only ones in this function under the 802.1X menu; both
    // pass MVT_UMV with 1.
    registry.Add("MAC-based PAE Port Settings", file, MacBasedPaePortSettings,
                 {{MVT_UMV, 1, "menu Security > 802.1X > MAC-based Authentication > PAE Port Settings"}});
    registry.Add("MAC-based Authentication Port Settings", file, MacBasedAuthenticationPortSettings,
                 {{MVT_UMV, 1, "menu Security > 802.1X > MAC-based Authentication > Authentication Port Settings"}});
}
