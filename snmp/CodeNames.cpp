/*
 * Builds three name lists that map item-type, syntax and access codes to their names, each from a
 * constant record table ended by an empty record. A namespace-scope object calls CodeNameListsInit
 * during static start-up and CodeNameListsExit at exit. Init creates only the lists whose pointer
 * is still null. Exit deletes each list and nulls its pointer. Because of this, repeated or early
 * calls neither leak nor double-free.
 */
#include "snmp/CodeNames.h"

#include "snmp/QvOptionList.h"

// Null until CodeNameListsInit builds the list, and null again after CodeNameListsExit.
QvOptionList* ItemTypeNames = nullptr;
QvOptionList* SyntaxNames = nullptr;
QvOptionList* AccessNames = nullptr;

namespace {

// The trailing empty record has a null text and ends the table for QvOptionList.
const OptionListRecord itemTypeRecords[] = {
    {SVT_SV, "SVT_SV"},
    {MVT_SV, "MVT_SV"},
    {MVT_FMV, "MVT_FMV"},
    {MVT_UMV, "MVT_UMV"},
    {},
};

// In the order of the system's own name list.
const OptionListRecord syntaxRecords[] = {
    {SYN_INTEGER, "integer"},         {SYN_BITSTR, "bitstr"},
    {SYN_OCTETSTR, "octetstr"},       {SYN_NULL, "null"},
    {SYN_OBJECTID, "objectid"},       {SYN_IPADDRESS, "ipaddress"},
    {SYN_COUNTER, "counter"},         {SYN_GAUGE, "guage"},
    {SYN_TIMETICKS, "timeticks"},     {SYN_OPAQUE, "opaque"},
    {SYN_COUNTER64, "counter64"},     {SYN_BOOLEAN, "boolean"},
    {SYN_NSAPADDR, "nsapaddr"},       {SYN_UINTEGER, "uinteger"},
    {SYN_DOUBLE, "double"},           {SYN_MACADDRESS, "macaddress"},
    {SYN_DATETIME, "datetime"},       {SYN_BCDATETIME, "bcdatetime"},
    {SYN_DISPLAYSTR, "displaystr"},   {SYN_BOOL8, "bool8"},
    {SYN_INT8, "int8"},               {SYN_UINT8, "uint8"},
    {SYN_BOOL16, "bool16"},           {SYN_INT16, "int16"},
    {SYN_UINT16, "uint16"},           {SYN_IPV6ADDRESS, "ipv6address"},
    {SYN_BITLIST, "bitlist"},         {SYN_INETADDRESS, "inetaddress"},
    {},
};

const OptionListRecord accessRecords[] = {
    {ACC_NOTACCESS, "notaccess"},
    {ACC_READONLY, "readonly"},
    {ACC_WRITEONLY, "writeonly"},
    {ACC_READWRITE, "readwrite"},
    {ACC_DERIVED, "derived"},
    {ACC_HIDDEN, "hidden"},
    {ACC_INVALID, "invalid"},
    {},
};

// Built with the other static lists, freed at exit in reverse order.
struct CodeNameListsLifetime {
    // Runs during this file's static initialisation; the destructor runs at exit, after objects
    // constructed later are gone.
    CodeNameListsLifetime() { CodeNameListsInit(); }
    ~CodeNameListsLifetime() { CodeNameListsExit(); }
} codeNameListsLifetime;

}  // namespace

void CodeNameListsInit() {
    // A list is created only while its pointer is null, so a second Init call, such as one made
    // earlier from another file's start-up, keeps the existing list.
    if (!ItemTypeNames) ItemTypeNames = new QvOptionList(itemTypeRecords, OPT_INTEGER, false);
    if (!SyntaxNames) SyntaxNames = new QvOptionList(syntaxRecords, OPT_INTEGER, false);
    if (!AccessNames) AccessNames = new QvOptionList(accessRecords, OPT_INTEGER, false);
}

void CodeNameListsExit() {
    // Freed in reverse of creation; each pointer is reset so a second Exit call deletes nothing.
    delete AccessNames;
    AccessNames = nullptr;
    delete SyntaxNames;
    SyntaxNames = nullptr;
    delete ItemTypeNames;
    ItemTypeNames = nullptr;
}
