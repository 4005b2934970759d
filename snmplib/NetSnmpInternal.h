#pragma once
// Private to the library: the only header that sees net-snmp.
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <string>
#include <vector>

class Pdu;

namespace snmplib_detail {

// net-snmp's global set-up, done once: no MIBs, no configuration read, nothing
// printed, state only in a private folder.
void ensureNetSnmp();

// Status of a net-snmp error (SNMPERR_*).
int statusOfNetSnmpError(int snmpErr);
// Status of an SNMPv3 report PDU, from the counter it names.
int statusOfReport(const netsnmp_pdu* report);

// Builds a net-snmp PDU of `command` from the bindings and scope of `pdu`.
// Null with `status` set when a binding cannot be encoded.
netsnmp_pdu* toNetSnmpPdu(const Pdu& pdu, int command, bool v3, int& status);
// Replaces the bindings and error fields of `pdu` by those of a reply.
void copyReply(const netsnmp_pdu* reply, Pdu& pdu);

// A user of the user-based security model as usmAddUserName entered it.
struct UsmUserKeys {
    int authProtocol = 1;
    int privProtocol = 1;
    std::string authPassPhrase;
    std::string privPassPhrase;
    std::vector<u_char> authKu;
    std::vector<u_char> privKu;
    unsigned generation = 0;  // grows whenever the keys change
};
// The entered user, or null.
const UsmUserKeys* findUsmUser(const std::string& name);

}  // namespace snmplib_detail
