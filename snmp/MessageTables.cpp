/*
 * Holds the built-in message texts as constant arrays, wraps each array in a MessageTable, and
 * exposes one pointer per table that starts at its built-in table. LoadMessageTable reads the
 * non-blank lines of a file and keeps them, with their C-string views, in a LoadedTable stored in
 * a deque. It then repoints the caller's pointer at a new table whose fallback is the table it
 * replaced. Text looks an index up in a table and falls back along that chain, ending at "" when
 * no table covers it. Nothing loaded is freed, so the texts handed out stay valid for the whole
 * run.
 */
#include "snmp/MessageTables.h"

#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

#include "platform/Paths.h"

// A negative or too-large index goes to the fallback; the built-in tables have none, so they
// return "" there.
const char* MessageTable::Text(int i) const {
    if (i >= 0 && i < count_) return texts_[i];
    return fallback_ ? fallback_->Text(i) : "";
}

namespace {

// The built-in texts are the system's own, blanks and spelling included.
const char* const commonTexts[] = {
    " Ok!",
    " Bad logic operand!",
    " Bad format specifier of edit's constraint!",
    " Empty value is not allowed!",
    " Please enter a string whose length is less than [MAXLEN]!",
    " Please enter a string whose length is [LEN]!",
    " Please enter a hex string whose length is less than [MAXLEN]!",
    " Please enter a hex string whose length is [LEN]!",
    " Please enter a number between [MIN] and [MAX]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is less than [MAXCOUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is equal to [COUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,each number is between [MIN] and [MAX]!",
    " Out of range at index of array or list!",
    " Destination buffer is undersize!",
    " The source to dncrypt is not encrypted!",
    " Fail to read data from file([FILENAME])!",
    " Fail to write data to file([FILENAME])!",
    " Fail to write value in ini file([FILENAME])!",
    " Fail to read option data from file([FILENAME])!",
    " Please enter a valid IP address!",
    " Please enter a valid multicast IP address!",
    " Please enter a valid IPV6 address!",
    " Please enter a valid multicast IPV6 address!",
    " Please enter a valid MAC address!",
    " Please enter a valid multicast MAC address!",
    " Please enter a valid unicast MAC address!",
};

// Lookups use array positions as keys, so moving or removing an entry shifts every later index;
// this holds for each table here.
const char* const snmpTexts[] = {
    "(SNMP) Response PDU Too Big!",
    "(SNMP) Variable does not exist!",
    "(SNMP) Cannot modify variable: Bad Value!",
    "(SNMP) Cannot modify object, Read Only!",
    "(SNMP) Cannot perform operation, General Error!",
    "(SNMP) Cannot access variable, No Access!",
    "(SNMP) Cannot create/modify variable, Wrong Type!",
    "(SNMP) Cannot create/set variable, Wrong Length!",
    "(SNMP) Cannot create/set variable, Wrong Encoding!",
    "(SNMP) Cannot create/set variable, Wrong Value!",
    "(SNMP) Cannot create variable, Creation Not Allowed!",
    "(SNMP) Cannot create/set variable, Inconsistent Value!",
    "(SNMP) Cannot create/set variable, Resource Unavailable!",
    "(SNMP) Cannot create/set variable, Commit Failed!",
    "(SNMP) Cannot create/set variable, Undo Failed!",
    "(SNMP) Cannot perform operation, Authorization Error!",
    "(SNMP) Cannot create/set variable, Not Writable!",
    "(SNMP) Cannot create variable, Inconsistent Name!",
};

// Positions are lookup keys here as well; keep the order.
const char* const snmpV3Texts[] = {
    "(SNMPv3) Unsupported Security Model!",
    "(SNMPv3) Message not in Time Window!",
    "(SNMPv3) Received same Message twice!",
    "(SNMPv3) Invalid Message!",
    "(SNMPv3) Invalid EngineID!",
    "(SNMPv3) v3MP not initialized!",
    "(SNMPv3) Parse Error!",
    "(SNMPv3) Received Message with unknown MsgID!",
    "(SNMPv3) Message does not match known message!",
    "(SNMPv3) Community format error!",
    "(SNMPv3) Unknown UserName!",
    "(SNMPv3) Build error!",
    "(SNMPv3) USM: error!",
    "(SNMPv3) Unknown pdu handlers!",
    "(SNMPv3) Unavailable Context!",
    "(SNMPv3) Unknown Context!",
    "(SNMPv3) Report sent!",
};

// Positions are lookup keys here as well; keep the order.
const char* const snmpUsmTexts[] = {
    "(SNMPv3USM) error!",
    "(SNMPv3USM) Configfile write error!",
    "(SNMPv3USM) Unsupported SecurityLevel!",
    "(SNMPv3USM) Unknown SecurityName!",
    "(SNMPv3USM) Encryption error!",
    "(SNMPv3USM) Decryption error!",
    "(SNMPv3USM) Authentication error!",
    "(SNMPv3USM) Authentication failure!",
    "(SNMPv3USM) Parse error!",
    "(SNMPv3USM) Unknown EngineID!",
    "(SNMPv3USM) Message not in TimeWindow!",
    "(SNMPv3USM) Unsupported AuthProtocol!",
    "(SNMPv3USM) Unsupported PrivProtocol!",
    "(SNMPv3USM) Address error!",
};

// Positions are lookup keys here as well; keep the order.
const char* const snmpClassTexts[] = {
    "(SNMPClass) Operation failed!",
    "(SNMPClass) Resource unavailable!",
    "(SNMPClass) Internal error!",
    "(SNMPClass) Unsupported function!",
    "(SNMPClass) SNMP request timed out!",
    "(SNMPClass) Received SNMP Response!",
    "(SNMPClass) Received SNMP Notification (trap or inform)!",
    "(SNMPClass) Closing session with outstanding requests!",
    "(SNMPClass)Unknown error code!",
    "(SNMPClass) Class not valid!",
    "(SNMPClass) Invalid Pdu!",
    "(SNMPClass) Invalid Target!",
    "(SNMPClass) Invalid (null) Callback Function!",
    "(SNMPClass) Invalid Request Id!",
    "(SNMPClass) Invalid Notification Id!",
    "(SNMPClass) SNMP Operation not supported on specified Target!",
    "(SNMPClass) Invalid Object Identifier!",
    "(SNMPClass) Invalid Address!",
    "(SNMPClass) Agent indicates error in SNMP request!",
    "(SNMP Class) Transport is not supported!",
    "(SNMPClass) Transport is in use!",
    "(SNMPClass) Transport operation failed!",
    "(SNMPClass) Blocked Mode Shutdown!",
};

// By the header's mapping of -500 - code, code -512 reads entry 12, "Null value in the
// expression!".
const char* const qvSnmpTexts[] = {
    "Ok!",
    "Fail to read SNMP variables from file([FILENAME])!",
    "Bad format at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad item type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad access type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Cannot create the global QvSNMP++ session!",
    "Error when loading SNMP engine boots counter!",
    "Error when saving SNMP engine boots counter!",
    "Invalid IP Address or DNS name!",
    "Can't send get-next command for a SNMP variable list with single value!",
    "Bad SNMP syntax!",
    "Null value in the expression!",
    "Bad SNMP syntax in the expression!",
    "Bad key count of SNMP variable list!",
    "Bad item type of SNMP variable list!",
    "Bad item type of associated SNMP variable list!",
    "Bad syntax of the associated SNMP variable's (partial) data!",
    "Bad value of the associated SNMP variable's (partial) data!",
    "Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!",
    "No reference option list for a SNMP variable's (partial) data associating with a optional visual control!",
    "Bad type of the associated visual control!",
    "Count of the associated visual controls is not enough!",
    "No system start time for the time whose data source is the SNMP variable's (partial) data with syntax timeticks!",
    "Count of the value items for the chart's history data is not enough!",
    "Log database is not connected!",
    "Log database field not found!",
    "Bad syntax for the history chart of log!",
    "Unknown error code!",
};

// Entry 0 is the get template and entry 1 the set template; the bracketed names are kept literally
// in the text.
const char* const statusTexts[] = {
    "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
    "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
};

// The count comes from the array's type, so it follows any edit to the initialiser list.
template <std::size_t N>
constexpr int CountOf(const char* const (&)[N]) {
    return static_cast<int>(N);
}

}  // namespace

// The constructor is constexpr and every argument is a constant, so these tables are
// constant-initialised. They are ready before any dynamic initialisation, including that in other
// files.
const MessageTable BuiltInCommonMessages(commonTexts, CountOf(commonTexts));
const MessageTable BuiltInSnmpMessages(snmpTexts, CountOf(snmpTexts));
const MessageTable BuiltInSnmpV3Messages(snmpV3Texts, CountOf(snmpV3Texts));
const MessageTable BuiltInSnmpUsmMessages(snmpUsmTexts, CountOf(snmpUsmTexts));
const MessageTable BuiltInSnmpClassMessages(snmpClassTexts, CountOf(snmpClassTexts));
const MessageTable BuiltInQvSnmpMessages(qvSnmpTexts, CountOf(qvSnmpTexts));
const MessageTable BuiltInStatusTemplates(statusTexts, CountOf(statusTexts));

// These pointers are also constant-initialised, so even code running during another file's
// start-up sees the built-in tables.
const MessageTable* CommonMessages = &BuiltInCommonMessages;
const MessageTable* SnmpMessages = &BuiltInSnmpMessages;
const MessageTable* SnmpV3Messages = &BuiltInSnmpV3Messages;
const MessageTable* SnmpUsmMessages = &BuiltInSnmpUsmMessages;
const MessageTable* SnmpClassMessages = &BuiltInSnmpClassMessages;
const MessageTable* QvSnmpMessages = &BuiltInQvSnmpMessages;
const MessageTable* StatusTemplates = &BuiltInStatusTemplates;

namespace {

// A table read from a file, with the storage of its texts. Loaded tables
// live until the program ends.
struct LoadedTable {
    // Owns the texts; `texts` holds pointers into these strings, and `table` points at
    // texts.data(). Neither vector may change after the table is made.
    std::vector<std::string> messages;
    std::vector<const char*> texts;
    std::unique_ptr<MessageTable> table;
};

std::deque<LoadedTable>& LoadedTables() {
    // A function-local static exists from its first use, even when a load runs during another
    // file's static start-up, and lives until exit.
    static std::deque<LoadedTable> tables;
    return tables;
}

// The non-blank lines of a message file, without their line ends, read as
// a text file: CR LF counts as one line end, and a line is taken in pieces
// of at most 1023 characters, the line end counted, each piece counting as a
// line. False when the file cannot be read.
bool ReadMessageLines(const std::string& path, std::vector<std::string>& messages) {
    // Binary mode, so CR bytes reach the line-end logic below.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::string text;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    // A read error counts as an unreadable file, even when some bytes were read.
    if (readError) return false;

    constexpr std::size_t pieceLimit = 1023;
    std::string piece;
    auto flush = [&] {
        bool blank = true;
        for (char c : piece)
            if (static_cast<unsigned char>(c) > ' ') blank = false;
        if (!blank) messages.push_back(piece);
        piece.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR not followed by LF, including one at the very end, stays in the text.
        const bool lineEnd = text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
        if (lineEnd) {
            if (text[i] == '\r') ++i;
            flush();
            continue;
        }
        piece += text[i];
        // 1023 characters without their line end: the end comes as a piece of its own.
        if (piece.size() == pieceLimit) flush();
    }
    // A last line without a line end still counts.
    if (!piece.empty()) flush();
    return true;
}

}  // namespace

void LoadMessageTable(const MessageTable*& table, const std::string& fileName) {
    // The Windows-style name is mapped to the host's path form.
    const std::string path = platform::HostPath(fileName);
    // Count first, then read again; a file that
    // changed in between yields at most the counted messages.
    std::vector<std::string> first;
    // An unreadable or empty file, on either read, leaves the pointer as it was.
    if (!ReadMessageLines(path, first) || first.empty()) return;
    std::vector<std::string> second;
    if (!ReadMessageLines(path, second) || second.empty()) return;
    if (second.size() > first.size()) second.resize(first.size());

    // A deque keeps the addresses of earlier LoadedTables while it grows, and other tables point
    // into their texts.
    LoadedTable& loaded = LoadedTables().emplace_back();
    loaded.messages = std::move(second);
    // The pointers are taken after the strings have been moved into place, and the strings are
    // never changed afterwards.
    for (const std::string& message : loaded.messages) loaded.texts.push_back(message.c_str());
    // The fallback is the previous table, so a second load chains new, then old loaded, then
    // built-in. For example, with a three-line common file, Text(5) still gives the built-in "
    // Please enter a string whose length is [LEN]!".
    loaded.table = std::make_unique<MessageTable>(loaded.texts.data(), static_cast<int>(loaded.texts.size()), table);
    // The caller's pointer changes only after the new table is fully built.
    table = loaded.table.get();
}
