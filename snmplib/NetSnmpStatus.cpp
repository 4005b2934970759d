#include "snmplib/NetSnmpInternal.h"
#include "snmplib/SnmpStatus.h"

#include <cstring>

namespace snmplib_detail {
namespace {
struct ErrorStatus {
    int snmpErr;
    int status;
};

// Searched front to back and the first match wins; several net-snmp errors share one status, and
// an error not listed falls through to GeneralError.
const ErrorStatus errorStatusTable[] = {
    {SNMPERR_TIMEOUT, SnmpStatus::Timeout},
    {SNMPERR_UNSUPPORTED_SEC_LEVEL, 1403},
    {SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL, 1403},
    {SNMPERR_NOT_IN_TIME_WINDOW, 1411},
    {SNMPERR_USM_NOTINTIMEWINDOW, 1411},
    {SNMPERR_UNKNOWN_USER_NAME, 1404},
    {SNMPERR_USM_UNKNOWNSECURITYNAME, 1404},
    {SNMPERR_UNKNOWN_ENG_ID, 1410},
    {SNMPERR_USM_UNKNOWNENGINEID, 1410},
    {SNMPERR_AUTHENTICATION_FAILURE, 1408},
    {SNMPERR_USM_AUTHENTICATIONFAILURE, 1408},
    {SNMPERR_DECRYPTION_ERR, 1406},
    {SNMPERR_USM_DECRYPTIONERROR, 1406},
    {SNMPERR_USM_ENCRYPTIONERROR, 1405},
    {SNMPERR_USM_PARSEERROR, 1409},
    {SNMPERR_USM_GENERICERROR, 1401},
    {SNMPERR_UNKNOWN_SEC_MODEL, -1402},
    {SNMPERR_INVALID_MSG, -1405},
    {SNMPERR_ASN_PARSE_ERR, -1408},
    {SNMPERR_BAD_PARSE, -1408},
    {SNMPERR_BAD_ADDRESS, SnmpStatus::InvalidAddress},
    {SNMPERR_BAD_NAME, SnmpStatus::InvalidOid},
    {SNMPERR_BAD_SUBID, SnmpStatus::InvalidOid},
    {SNMPERR_LONG_OID, SnmpStatus::InvalidOid},
    {SNMPERR_MAX_SUBID, SnmpStatus::InvalidOid},
    {SNMPERR_UNKNOWN_OBJID, SnmpStatus::InvalidOid},
    {SNMPERR_BAD_SENDTO, SnmpStatus::TransportError},
    {SNMPERR_NO_SOCKET, SnmpStatus::TransportError},
    {SNMPERR_BAD_RECVFROM, SnmpStatus::TransportError},
    {SNMPERR_BAD_LOCPORT, SnmpStatus::TransportError},
    {SNMPERR_MALLOC, SnmpStatus::ResourceUnavailable},
};

// Counters that an SNMPv3 report names (the OID without its final ".0").
struct ReportStatus {
    const char* counterOid;
    int status;
};

const ReportStatus reportStatusTable[] = {
    {"1.3.6.1.6.3.15.1.1.1", 1403},   // usmStatsUnsupportedSecLevels
    {"1.3.6.1.6.3.15.1.1.2", 1411},   // usmStatsNotInTimeWindows
    {"1.3.6.1.6.3.15.1.1.3", 1404},   // usmStatsUnknownUserNames
    {"1.3.6.1.6.3.15.1.1.4", 1410},   // usmStatsUnknownEngineIDs
    {"1.3.6.1.6.3.15.1.1.5", 1408},   // usmStatsWrongDigests
    {"1.3.6.1.6.3.15.1.1.6", 1406},   // usmStatsDecryptionErrors
    {"1.3.6.1.6.3.11.2.1.1", -1402},  // snmpUnknownSecurityModels
    {"1.3.6.1.6.3.11.2.1.2", -1405},  // snmpInvalidMsgs
    {"1.3.6.1.6.3.11.2.1.3", -1415},  // snmpUnknownPDUHandlers
    {"1.3.6.1.6.3.12.1.4", -1416},    // snmpUnavailableContexts
    {"1.3.6.1.6.3.12.1.5", -1417},    // snmpUnknownContexts
};

// Dotted decimal with no leading dot; a zero length gives an empty string, which matches no entry
// of the report table.
std::string dotted(const oid* name, size_t length)
{
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += (i ? "." : "") + std::to_string(name[i]);
    return text;
}
}  // namespace

int statusOfNetSnmpError(int snmpErr)
{
    for (const ErrorStatus& entry : errorStatusTable)
        if (entry.snmpErr == snmpErr)
            return entry.status;
    return SnmpStatus::GeneralError;
}

// Only the first binding is read; a null report or a report with no bindings gives GeneralError.
int statusOfReport(const netsnmp_pdu* report)
{
    if (!report || !report->variables)
        return SnmpStatus::GeneralError;
    const std::string reported = dotted(report->variables->name, report->variables->name_length);
    for (const ReportStatus& entry : reportStatusTable) {
        const size_t n = std::strlen(entry.counterOid);
        // A match must end at the counter's last arc: 1.3.6.1.6.3.15.1.1.1.0 matches
        // 1.3.6.1.6.3.15.1.1.1 because a '.' follows, while 1.3.6.1.6.3.15.1.1.10 does not, as '0'
        // follows.
        if (reported.compare(0, n, entry.counterOid) == 0 && (reported.size() == n || reported[n] == '.'))
            return entry.status;
    }
    return SnmpStatus::GeneralError;
}

}  // namespace snmplib_detail
