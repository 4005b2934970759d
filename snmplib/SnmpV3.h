#pragma once
#include "snmplib/OctetStr.h"

#include <string>

class Snmp;

// Authentication protocol codes of usmAddUserName.
namespace SnmpAuthProtocol {
constexpr int None = 1;
constexpr int HmacMd5 = 2;
constexpr int HmacSha = 3;
}  // namespace SnmpAuthProtocol

// Privacy protocol codes of usmAddUserName.
namespace SnmpPrivProtocol {
constexpr int None = 1;
constexpr int Des = 2;
}  // namespace SnmpPrivProtocol

// Starts SNMPv3 message processing with this run's local engine ID and boots. 0 on success.
int mpInit(Snmp* session, const OctetStr& engineId, unsigned int engineBoots);

// Enters or updates a user of the user-based security model. Call it before every
// SNMPv3 send: it derives keys only when something changed, and then drops every
// key cached for the user's old pass phrases. 0 on success; 1412 / 1413 for an
// unknown authentication / privacy protocol; 1401 when keys cannot be made
// (for example a pass phrase shorter than 8 characters).
int usmAddUserName(const OctetStr& name, int authProtocol, int privProtocol,
                   const OctetStr& authPassPhrase, const OctetStr& privPassPhrase);

// Results of getBootCounter / saveBootCounter.
namespace BootCounterResult {
constexpr int Ok = 0;
constexpr int NoLineForEngine = -1;   // get: file read, engine ID not in it
constexpr int FileOpenError = -2;     // get: no file; save: temporary file not created
constexpr int EngineIdTooLong = -3;   // more than 32 bytes
constexpr int ReplaceError = -4;      // save: temporary file not written or not renamed
}  // namespace BootCounterResult

// Reads the boots count of engineId from the file; sets boots to 0 first.
int getBootCounter(const std::string& fileName, const OctetStr& engineId, unsigned int& boots);
// Writes boots for engineId, keeping the file's other lines, through "<file>.tmp".
int saveBootCounter(const std::string& fileName, const OctetStr& engineId, unsigned int boots);
