// Tables of Oid_pim by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_pim.h"

// Adds ten Oid_pim tables to the caller's registry in a fixed order, one Add per table, all under
// the same file label.
void RegisterOidPim(CatalogueRegistry& registry)
{
    const char* const file = "Oid_pim";
    registry.Add("PIM Global State", file, PimGlobalState,
                 {{SVT_SV, 0, "menu Layer 3 > PIM > PIM SM > Global State"}});
    // Its neighbours name a menu path, but this entry names the form TPIMmgmtInform directly.
    registry.Add("PIM Timers", file, PimTimers,
                 {{SVT_SV, 0, "TPIMmgmtInform"}});
    registry.Add("PIM Information Table", file, PimInformationTable,
                 {{MVT_UMV, 1, "menu Layer 3 > PIM > PIM SM > PIM Information Table"}});
    registry.Add("PIM Candidate BSR Information", file, PimCandidateBsrInformation,
                 {{SVT_SV, 0, "menu Layer 3 > PIM > PIM SM > PIM C_BSR Information"}});
    registry.Add("PIM Candidate BSR Table", file, PimCandidateBsrTable,
                 {{MVT_UMV, 1, "menu Layer 3 > PIM > PIM SM > PIM C_BSR Table"}});
    registry.Add("PIM Candidate RP Management", file, PimCandidateRpManagement,
                 {{SVT_SV, 0, "menu Layer 3 > PIM > PIM SM > PIM Candidate RP Management"}});
    // Candidate RP Table carries 2, and the other MVT_UMV tables here carry 1, except Static RP
    // Table.
    registry.Add("PIM Candidate RP Table", file, PimCandidateRpTable,
                 {{MVT_UMV, 2, "menu Layer 3 > PIM > PIM SM > PIM Candidate RP Table"}});
    registry.Add("PIM SPT Management", file, PimSptManagement,
                 {{SVT_SV, 0, "menu Layer 3 > PIM > PIM SM > PIM SPT Management"}});
    // This is the only MVT_FMV entry in this function. Its registered name is shorter than its
    // menu item, which adds Including Data.
    registry.Add("PIM Register Checksum Table", file, PimRegisterChecksumTable,
                 {{MVT_FMV, 1, "menu Layer 3 > PIM > PIM SM > PIM Register Checksum Including Data Table"}});
    // It carries 3, the highest number in this function.
    registry.Add("PIM Static RP Table", file, PimStaticRpTable,
                 {{MVT_UMV, 3, "menu Layer 3 > PIM > PIM SM > PIM Static RP Table"}});
}
