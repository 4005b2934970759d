/*
 * Maps SNMP library statuses into the unified code ranges and gives back their messages.
 * MapSnmpStatus and MessageOfCode use matching offsets, so the message of a mapped code is the one
 * MapSnmpStatus returned. The raising helpers put the code, or minus the CommonMessages entry,
 * into the exception's help context.
 */
#include "snmp/QvSNMPErrors.h"

#include "snmp/MessageTables.h"
#include "vcl/SysUtils.h"

namespace {

// Statuses of the SNMP library that mean success.
constexpr int usmSuccess = 1400;
constexpr int v3mpSuccess = -1401;

}  // namespace

void MapSnmpStatus(int status, int& code, std::string& message) {
    if (status == 0 || status == usmSuccess || status == v3mpSuccess) {
        code = QVERR_OK;
        message = QvSnmpMessages->Text(0);
    } else if (status >= 1401 && status <= 1414) {
        // Status 1408 gives code -308 and entry 7; MessageOfCode(-308) reads the same entry.
        code = 1100 - status;
        message = SnmpUsmMessages->Text(status - 1401);
    } else if (status >= -1418 && status <= -1402) {
        // Status -1402 gives -201 and entry 0; -1418 gives -217 and entry 16.
        code = status + 1201;
        message = SnmpV3Messages->Text(-1402 - status);
    } else if (status >= 1 && status <= 18) {
        // Status 1 gives -101 and entry 0; 18 gives -118 and entry 17.
        code = -100 - status;
        message = SnmpMessages->Text(status - 1);
    } else if (status >= -23 && status <= -1) {
        // Status -1 gives -401 and entry 0; -23 gives -423 and entry 22.
        code = status - 400;
        message = SnmpClassMessages->Text(-1 - status);
    } else {
        code = QVERR_UNKNOWN;
        // -500 - (-528) is entry 28 of QvSnmpMessages.
        message = QvSnmpMessages->Text(-500 - QVERR_UNKNOWN);
    }
}

std::string MessageOfCode(int code) {
    if (code == QVERR_OK) return QvSnmpMessages->Text(0);
    if (code <= -101 && code >= -118) return SnmpMessages->Text(-101 - code);
    if (code <= -201 && code >= -217) return SnmpV3Messages->Text(-201 - code);
    if (code <= -301 && code >= -314) return SnmpUsmMessages->Text(-301 - code);
    if (code <= -401 && code >= -423) return SnmpClassMessages->Text(-401 - code);
    // Entries 1 to 28; entry 0 is the success message.
    if (code <= -501 && code >= -528) return QvSnmpMessages->Text(-500 - code);
    // Codes between the ranges, such as -100 or -119, have no message.
    return "";
}

void RaiseQvSNMPError(int code) {
    throw Exception(MessageOfCode(code), code);
}

void RaiseCommonError(int entry, const std::string& message) {
    throw Exception(message.empty() ? std::string(CommonMessages->Text(entry)) : message, -entry);
}
