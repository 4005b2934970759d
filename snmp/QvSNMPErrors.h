#pragma once
// The single code space of every SNMP-layer failure, the report record
// handed to error handlers, and the exceptions that carry a code.
#include <cstdint>
#include <string>

// Codes of the layer's own checks are -500 - i for entry i of
// QvSnmpMessages; the other ranges map the SNMP library's statuses
// (see MapSnmpStatus). Only the codes the program names are listed.
enum QvSNMPErrorCode : int {
    QVERR_OK = 0,
    // agent error status s of a reply: -100 - s
    QVERR_TOO_BIG = -101,
    QVERR_NO_SUCH_NAME = -102,  // also the end of a walk
    QVERR_BAD_VALUE = -103,
    QVERR_READ_ONLY = -104,
    QVERR_GEN_ERR = -105,
    QVERR_NOT_WRITABLE = -117,
    QVERR_INCONSISTENT_NAME = -118,
    // SNMPv3 message processing status m: m + 1201 (-201 .. -217)
    QVERR_V3_FIRST = -201,
    QVERR_V3_LAST = -217,
    // user-based security model status u: 1100 - u (-301 .. -314)
    QVERR_USM_FIRST = -301,
    QVERR_USM_AUTH_FAILURE = -308,
    QVERR_USM_LAST = -314,
    // SNMP library session status c: c - 400 (-401 .. -423)
    QVERR_CLASS_FAILED = -401,
    QVERR_TIMEOUT = -405,
    QVERR_CLASS_LAST = -423,
    // the layer's own checks
    QVERR_READ_VARS_FILE = -501,
    QVERR_CREATE_SESSION = -506,
    QVERR_LOAD_ENGINE_BOOTS = -507,
    QVERR_SAVE_ENGINE_BOOTS = -508,
    QVERR_BAD_ADDRESS = -509,
    QVERR_GETNEXT_SINGLE = -510,
    QVERR_BAD_SYNTAX = -511,
    QVERR_NULL_IN_EXPRESSION = -512,
    QVERR_BAD_SYNTAX_IN_EXPRESSION = -513,
    QVERR_BAD_KEY_COUNT = -514,
    QVERR_BAD_ITEM_TYPE = -515,
    QVERR_BAD_ASSOC_ITEM_TYPE = -516,
    QVERR_BAD_PART_SYNTAX = -517,
    QVERR_BAD_PART_VALUE = -518,
    QVERR_PART_INDEX_RANGE = -519,
    QVERR_NO_OPTION_LIST = -520,
    QVERR_BAD_CONTROL_TYPE = -521,
    QVERR_TOO_FEW_CONTROLS = -522,
    QVERR_UNKNOWN = -528,
};

// One report of the SNMP layer; owns its texts.
struct QvSNMPError {
    int code = 0;
    int errorIndex = 0;          // the variable binding the agent blames, from 1; 0 none
    std::string message;
    std::string agentHost;       // address text up to its "/"
    std::uint16_t agentPort = 0; // decimal text after the "/"
    bool finished = false;       // the reply ends the operation
    std::int64_t serial = 0;     // 1.. own reports, 0 replies, -1 stop report
};

// Converts a status of the SNMP library (send/receive result, a reply's
// error status, a callback's reason) into a code and its message, read from
// the message tables in force. Never fails; unknown statuses give -528.
void MapSnmpStatus(int status, int& code, std::string& message);

// The message of a unified code (any range above), "" for none.
std::string MessageOfCode(int code);

// Raises the class library's Exception with the message of a unified code
// and the code as help context.
[[noreturn]] void RaiseQvSNMPError(int code);
// Raises entry i of CommonMessages with help context -i; `message` is the
// entry's text after its placeholders were filled in (empty: the entry as is).
[[noreturn]] void RaiseCommonError(int entry, const std::string& message = std::string());
