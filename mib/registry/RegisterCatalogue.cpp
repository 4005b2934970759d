// Every definition file's tables, in link order.
#include "mib/registry/Registration.h"

// Fills the registry by calling every definition file's registration function in turn. The order
// of these calls is the order in which the registry receives the entries, and it matches the
// declaration order in Registration.h.
void RegisterCatalogue(CatalogueRegistry& registry)
{
    RegisterOidFilesystem(registry);
    RegisterOidAcl(registry);
    RegisterOidDhcpserver(registry);
    RegisterOidDhcpv6server(registry);
    RegisterOidMacauth(registry);
    RegisterOidStacking(registry);
    // Time comes early here, out of alphabetical order, because it follows the link order and not
    // the names.
    RegisterOidTime(registry);
    RegisterOidDnsresolver(registry);
    RegisterOidDoublevlan(registry);
    RegisterOidSnmpengine(registry);
    RegisterOidPae(registry);
    RegisterOidIgmp(registry);
    RegisterOidLacp(registry);
    RegisterOidLayer3(registry);
    RegisterOidLldp(registry);
    RegisterOidMldsnooping(registry);
    RegisterOidMpd(registry);
    RegisterOidOspfv3(registry);
    RegisterOidPim(registry);
    RegisterOidPingtrace(registry);
    RegisterOidPolicyroute(registry);
    RegisterOidProtocolvlan(registry);
    RegisterOidRadiusacc(registry);
    RegisterOidRadiusauth(registry);
    RegisterOidProbe(registry);
    RegisterOidVrrp(registry);
    RegisterOidMgmtsecurity(registry);
    RegisterOidSflow(registry);
    RegisterOidSingleip(registry);
    RegisterOidSubnetvlan(registry);
    RegisterOidSupervlan(registry);
    RegisterOidSnmptarget(registry);
    RegisterOidTimerange(registry);
    RegisterOidUsm(registry);
    RegisterOidVacm(registry);
    RegisterOidWebauth(registry);
    RegisterOidModel(registry);
    RegisterOidOspf(registry);
    // The bridge MIB definitions come last, after every Oid_ file, and their function name follows
    // a different pattern.
    RegisterBridgeMibDefinitions(registry);
}
