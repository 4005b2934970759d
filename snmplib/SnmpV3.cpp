/*
 * Keeps this program's user-based security users in a process-wide map by name and hands their
 * pass phrases and derived Ku keys to the SNMP library. usmAddUserName first checks the protocol
 * codes and returns early when the stored entry already matches. Otherwise it derives the keys,
 * stamps the entry with a new generation number, removes the library's localized keys for that
 * name and replaces the map entry. findUsmUser reads the same map, and mpInit sets the local
 * engine ID and boots count. mpInit and usmAddUserName each call ensureNetSnmp first.
 */
#include "snmplib/SnmpV3.h"

#include "snmplib/NetSnmpInternal.h"
#include "snmplib/SnmpStatus.h"

#include <map>

using namespace snmplib_detail;

namespace {
// A function-local static, so the map is built on first use and does not depend on the order in
// which namespace-scope objects of different files are initialized.
std::map<std::string, UsmUserKeys>& usmUsers()
{
    static std::map<std::string, UsmUserKeys> users;
    return users;
}

// Generation counter shared by all users; each changed entry takes the next value, so the first
// stored entry gets 1.
unsigned lastGeneration = 0;

// net-snmp keeps localized keys per (engine, user) once a session has used
// them; after a pass phrase changed they must go, or the old keys stay in use.
void dropCachedKeys(const std::string& name)
{
    // Matches are collected first and removed afterwards, because freeing a user inside the walk
    // would leave the loop reading next from freed memory.
    std::vector<usmUser*> stale;
    for (usmUser* user = usm_get_userList(); user; user = user->next)
        if (user->name && name == user->name)
            stale.push_back(user);
    for (usmUser* user : stale) {
        usm_remove_user(user);
        usm_free_user(user);
    }
}

bool makeKu(const oid* hash, u_int hashLength, const std::string& passPhrase, std::vector<u_char>& ku)
{
    // generate_Ku writes the key here; length goes in as the buffer size and comes back as the key
    // length, 16 bytes for MD5 and 20 for SHA-1.
    u_char buffer[64];
    size_t length = sizeof buffer;
    if (generate_Ku(hash, hashLength, reinterpret_cast<const u_char*>(passPhrase.data()), passPhrase.size(),
                    buffer, &length) != SNMPERR_SUCCESS)
        return false;
    ku.assign(buffer, buffer + length);
    return true;
}
}  // namespace

namespace snmplib_detail {
const UsmUserKeys* findUsmUser(const std::string& name)
{
    const auto found = usmUsers().find(name);
    return found == usmUsers().end() ? nullptr : &found->second;
}
}  // namespace snmplib_detail

int mpInit(Snmp*, const OctetStr& engineId, unsigned int engineBoots)
{
    ensureNetSnmp();
    // An empty engine ID leaves the library's own engine ID in place.
    if (engineId.len())
        set_exact_engineID(engineId.data(), engineId.len());
    // The library takes the local boots count through its configuration handler.
    std::string count = std::to_string(engineBoots);
    engineBoots_conf("engineBoots", count.data());
    return 0;
}

int usmAddUserName(const OctetStr& name, int authProtocol, int privProtocol, const OctetStr& authPassPhrase,
                   const OctetStr& privPassPhrase)
{
    ensureNetSnmp();
    if (authProtocol < SnmpAuthProtocol::None || authProtocol > SnmpAuthProtocol::HmacSha)
        return SnmpStatus::UsmUnsupportedAuthProtocol;
    if (privProtocol != SnmpPrivProtocol::None && privProtocol != SnmpPrivProtocol::Des)
        return SnmpStatus::UsmUnsupportedPrivProtocol;

    const std::string userName = name.to_string();
    UsmUserKeys wanted;
    wanted.authProtocol = authProtocol;
    wanted.privProtocol = privProtocol;
    wanted.authPassPhrase = authPassPhrase.to_string();
    wanted.privPassPhrase = privPassPhrase.to_string();

    auto& users = usmUsers();
    const auto known = users.find(userName);
    if (known != users.end() && known->second.authProtocol == wanted.authProtocol &&
        known->second.privProtocol == wanted.privProtocol &&
        known->second.authPassPhrase == wanted.authPassPhrase &&
        known->second.privPassPhrase == wanted.privPassPhrase)
        return 0;  // unchanged: nothing to derive

    int result = 0;
    if (authProtocol != SnmpAuthProtocol::None) {
        const oid* hash = authProtocol == SnmpAuthProtocol::HmacMd5 ? usmHMACMD5AuthProtocol
                                                                    : usmHMACSHA1AuthProtocol;
        const u_int hashLength = USM_AUTH_PROTO_MD5_LEN;  // both OIDs have the same length
        if (!makeKu(hash, hashLength, wanted.authPassPhrase, wanted.authKu))
            result = SnmpStatus::UsmError;
        // The privacy key is derived with the authentication hash.
        if (privProtocol == SnmpPrivProtocol::Des &&
            !makeKu(hash, hashLength, wanted.privPassPhrase, wanted.privKu))
            result = SnmpStatus::UsmError;
    }
    wanted.generation = ++lastGeneration;
    dropCachedKeys(userName);
    users[userName] = std::move(wanted);
    return result;
}
