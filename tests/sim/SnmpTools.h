#pragma once
// net-snmp's command-line tools, run against a simulated switch.

#include <map>
#include <string>

namespace kvxtest {

// Community or v3 options of the tools.
std::string community(const std::string& name, const std::string& version = "2c");

// Runs `tool` (snmpget, snmpset, snmpwalk, snmpbulkwalk) with numeric OIDs
// and quick output; returns standard output and error together.
std::string snmpTool(const std::string& tool, const std::string& auth, const std::string& address,
                     const std::string& rest, const std::string& timing = "-t 2 -r 1");

// Value of one object ("-Oqv" form: INTEGER as a number, strings quoted),
// or the tool's message when it fails.
std::string snmpValue(const std::string& address, const std::string& oid, const std::string& auth = community("public"));

// OID (without the leading dot) -> value text, from a walk below `oid`.
std::map<std::string, std::string> snmpWalk(const std::string& address, const std::string& oid,
                                            const std::string& auth = community("public"));

}  // namespace kvxtest
