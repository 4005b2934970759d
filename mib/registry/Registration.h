/*
 * Declares one registration function per definition file, plus RegisterCatalogue, which calls them
 * all. Each function takes the shared CatalogueRegistry by reference and adds its file's tables to
 * it. The class is only forward-declared here, so a source that calls Add must include its own
 * header. The declarations follow the same sequence as the calls in RegisterCatalogue, which the
 * comments call link order. A new definition file needs a declaration here, its own registration
 * source and a call in RegisterCatalogue, or its tables never reach the registry.
 */
#pragma once
// One registration function per definition file (link order).

class CatalogueRegistry;

void RegisterOidFilesystem(CatalogueRegistry& registry);
void RegisterOidAcl(CatalogueRegistry& registry);
void RegisterOidDhcpserver(CatalogueRegistry& registry);
void RegisterOidDhcpv6server(CatalogueRegistry& registry);
void RegisterOidMacauth(CatalogueRegistry& registry);
void RegisterOidStacking(CatalogueRegistry& registry);
void RegisterOidTime(CatalogueRegistry& registry);
void RegisterOidDnsresolver(CatalogueRegistry& registry);
void RegisterOidDoublevlan(CatalogueRegistry& registry);
void RegisterOidSnmpengine(CatalogueRegistry& registry);
void RegisterOidPae(CatalogueRegistry& registry);
void RegisterOidIgmp(CatalogueRegistry& registry);
void RegisterOidLacp(CatalogueRegistry& registry);
void RegisterOidLayer3(CatalogueRegistry& registry);
void RegisterOidLldp(CatalogueRegistry& registry);
void RegisterOidMldsnooping(CatalogueRegistry& registry);
void RegisterOidMpd(CatalogueRegistry& registry);
void RegisterOidOspfv3(CatalogueRegistry& registry);
void RegisterOidPim(CatalogueRegistry& registry);
void RegisterOidPingtrace(CatalogueRegistry& registry);
void RegisterOidPolicyroute(CatalogueRegistry& registry);
void RegisterOidProtocolvlan(CatalogueRegistry& registry);
void RegisterOidRadiusacc(CatalogueRegistry& registry);
void RegisterOidRadiusauth(CatalogueRegistry& registry);
void RegisterOidProbe(CatalogueRegistry& registry);
void RegisterOidVrrp(CatalogueRegistry& registry);
void RegisterOidMgmtsecurity(CatalogueRegistry& registry);
void RegisterOidSflow(CatalogueRegistry& registry);
void RegisterOidSingleip(CatalogueRegistry& registry);
void RegisterOidSubnetvlan(CatalogueRegistry& registry);
void RegisterOidSupervlan(CatalogueRegistry& registry);
void RegisterOidSnmptarget(CatalogueRegistry& registry);
void RegisterOidTimerange(CatalogueRegistry& registry);
void RegisterOidUsm(CatalogueRegistry& registry);
void RegisterOidVacm(CatalogueRegistry& registry);
void RegisterOidWebauth(CatalogueRegistry& registry);
void RegisterOidModel(CatalogueRegistry& registry);
void RegisterOidOspf(CatalogueRegistry& registry);
// This is the only declaration here not named RegisterOid followed by the file name.
void RegisterBridgeMibDefinitions(CatalogueRegistry& registry);

// All of the above, in link order.
void RegisterCatalogue(CatalogueRegistry& registry);
