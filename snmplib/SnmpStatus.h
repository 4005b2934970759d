#pragma once

// Statuses of the library's own (the agent's error statuses 1 to 18 pass unchanged;
// SNMPv3 failures use -1402..-1418 for message processing and 1401..1414 for
// the user-based security model).
namespace SnmpStatus {
constexpr int Success = 0;
constexpr int GeneralError = -1;
constexpr int ResourceUnavailable = -2;
constexpr int InternalError = -3;
constexpr int Unsupported = -4;
constexpr int Timeout = -5;
constexpr int AsyncResponse = -6;
constexpr int SessionDestroyed = -8;
constexpr int InvalidPdu = -11;
constexpr int InvalidTarget = -12;
constexpr int InvalidCallback = -13;
constexpr int InvalidOperation = -16;
constexpr int InvalidOid = -17;
constexpr int InvalidAddress = -18;
constexpr int TransportError = -22;

constexpr int MpInvalidMessage = -1405;
constexpr int MpParseError = -1408;

constexpr int UsmError = 1401;
constexpr int UsmUnsupportedSecurityLevel = 1403;
constexpr int UsmUnknownSecurityName = 1404;
constexpr int UsmEncryptionError = 1405;
constexpr int UsmDecryptionError = 1406;
constexpr int UsmAuthenticationFailure = 1408;
constexpr int UsmParseError = 1409;
constexpr int UsmUnknownEngineId = 1410;
constexpr int UsmNotInTimeWindow = 1411;
constexpr int UsmUnsupportedAuthProtocol = 1412;
constexpr int UsmUnsupportedPrivProtocol = 1413;
}  // namespace SnmpStatus
