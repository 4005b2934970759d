// The catalogue as a whole: table counts per definition file, the shape of
// every table and of every way a window opens it, and the option lists.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "mib/registry/CatalogueRegistry.h"
#include "snmp/QvOptionList.h"
#include "snmp/QvSNMPVarList.h"

namespace {

// The largest table has 29 records; a table that runs past this lost its end record.
constexpr int MaxRecords = 29;

// A pseudo key is a record whose OID is exactly one or two blanks; any other all-blank string,
// such as three blanks, counts as neither a pseudo key nor a dotted OID and fails the shape test
// below.
bool IsPseudoKey(const DescriptorRecord& record)
{
    return std::strcmp(record.oid, " ") == 0 || std::strcmp(record.oid, "  ") == 0;
}

// Accepts only digits separated by single dots, with a digit on each side of every dot: "1.3.6"
// passes, while "", ".1", "1..3" and "1.3." fail.
bool IsDottedDecimal(const char* oid)
{
    // Set by each digit and cleared at each dot, so a dot with no digit since the last one, or an
    // OID ending in a dot, is rejected.
    bool digitSeen = false;
    for (const char* c = oid; *c != '\0'; ++c) {
        if (*c == '.') {
            if (!digitSeen)
                return false;
            digitSeen = false;
        } else if (*c >= '0' && *c <= '9') {
            digitSeen = true;
        } else {
            return false;
        }
    }
    return digitSeen;
}

// Counts records up to the end record whose OID is null, stopping at MaxRecords + 1, so a table
// that lost its end record yields 30 and trips the ASSERT_LE in EveryTableEndsAtItsNullRecord.
int RecordCount(MibDefinitionTable table)
{
    int count = 0;
    while (count <= MaxRecords && table[count].oid != nullptr)
        ++count;
    return count;
}

// Labels are compared exactly, blanks included; the first matching record wins, and nullptr means
// no record has that label.
const DescriptorRecord* FindLabel(const CatalogueTable& entry, const std::string& label)
{
    for (MibDefinitionTable record = entry.table; record->oid != nullptr; ++record)
        if (label == record->label)
            return record;
    return nullptr;
}

// Throws instead of returning null, so an unknown table name fails the test with its name rather
// than through a null reference.
const CatalogueTable& Table(const std::string& name)
{
    const CatalogueTable* entry = WholeCatalogue().Find(name);
    if (entry == nullptr)
        throw std::runtime_error("not registered: " + name);
    return *entry;
}

// Every definition file in link order: the tables that windows open and the
// option-list globals those tables name. The main model file keeps each MIB
// area's lists in that area's own source, so its count is not compared.
struct FileCounts {
    // Compared with CatalogueTable::definitionFile.
    const char* file;
    // How many catalogue tables name this file.
    int openedTables;
    // Distinct option-list objects, counted by pointer, that this file's tables refer to.
    int optionLists;  // -1: not compared
};
const FileCounts DefinitionFiles[] = {
    {"Oid_filesystem", 10, 15},   {"Oid_acl", 28, 111},          {"Oid_dhcpserver", 8, 13},
    {"Oid_dhcpv6server", 7, 7},   {"Oid_macauth", 24, 38},       {"Oid_stacking", 10, 10},
    {"Oid_time", 4, 4},           {"Oid_dnsresolver", 5, 6},     {"Oid_doublevlan", 2, 2},
    {"Oid_snmpengine", 1, 0},     {"Oid_pae", 9, 13},            {"Oid_igmp", 4, 4},
    {"Oid_lacp", 3, 2},           {"Oid_layer3", 50, 115},       {"Oid_lldp", 34, 30},
    {"Oid_mldsnooping", 6, 8},    {"Oid_mpd", 1, 0},             {"Oid_ospfv3", 11, 33},
    {"Oid_pim", 10, 7},           {"Oid_pingtrace", 8, 29},      {"Oid_policyroute", 1, 1},
    {"Oid_protocolvlan", 1, 4},   {"Oid_radiusacc", 2, 0},       {"Oid_radiusauth", 2, 0},
    {"Oid_probe", 3, 2},          {"Oid_vrrp", 4, 1},            {"Oid_mgmtsecurity", 35, 101},
    {"Oid_sflow", 4, 4},          {"Oid_singleip", 7, 4},        {"Oid_subnetvlan", 3, 3},
    {"Oid_supervlan", 3, 4},      {"Oid_snmptarget", 8, 15},     {"Oid_timerange", 1, 1},
    {"Oid_usm", 2, 4},            {"Oid_vacm", 3, 9},            {"Oid_webauth", 4, 10},
    {"Oid_bridge", 0, 0},         {"Oid_model", 126, -1},        {"Oid_ospf", 2, 5},
    {"BridgeMibDefinitions", 21, 10},
};

// Counts tables per definition file, and per file the set of distinct option-list pointers, so a
// list named by many records counts once.
TEST(CatalogueFiles, EveryFileHoldsItsOpenedTablesAndTheirLists)
{
    std::map<std::string, int> tables;
    std::map<std::string, std::set<const QvOptionList*>> lists;
    for (const CatalogueTable& entry : WholeCatalogue().Tables()) {
        ++tables[entry.definitionFile];
        for (MibDefinitionTable record = entry.table; record->oid != nullptr; ++record)
            if (record->options != nullptr)
                lists[entry.definitionFile].insert(record->options);
    }
    std::set<std::string> known;
    for (const FileCounts& expected : DefinitionFiles) {
        known.insert(expected.file);
        SCOPED_TRACE(expected.file);
        // operator[] yields 0 for a listed file that no table names, so a missing file shows up as
        // a count mismatch.
        EXPECT_EQ(tables[expected.file], expected.openedTables);
        // Skips Oid_model, whose lists are not compared.
        if (expected.optionLists >= 0) {
            EXPECT_EQ(static_cast<int>(lists[expected.file].size()), expected.optionLists);
        }
    }
    // The reverse check: a definition file that appears in the catalogue but is missing from
    // DefinitionFiles fails here.
    for (const auto& [file, count] : tables)
        EXPECT_TRUE(known.count(file)) << "unknown definition file " << file;
}

TEST(CatalogueFiles, TotalsOfTheWholeCatalogue)
{
    int tables = 0;
    int records = 0;
    int pseudoKeys = 0;
    int tablesWithPseudoKeys = 0;
    // Counts tables, all records, pseudo-key records, and the tables that hold at least one pseudo
    // key.
    for (const CatalogueTable& entry : WholeCatalogue().Tables()) {
        ++tables;
        int inTable = 0;
        for (MibDefinitionTable record = entry.table; record->oid != nullptr; ++record) {
            inTable += IsPseudoKey(*record) ? 1 : 0;
            ++records;
        }
        pseudoKeys += inTable;
        tablesWithPseudoKeys += inTable > 0 ? 1 : 0;
    }
    EXPECT_EQ(tables, 467);
    // A lost end record would run two tables together and change this sum.
    EXPECT_EQ(records, 2787);
    EXPECT_EQ(pseudoKeys, 67);
    EXPECT_EQ(tablesWithPseudoKeys, 37);
}

// The first table seen to use a list records its file; any later record that uses the same list
// pointer must come from that same file.
TEST(CatalogueFiles, NoOptionListServesTwoDefinitionFiles)
{
    std::map<const QvOptionList*, std::string> owner;
    for (const CatalogueTable& entry : WholeCatalogue().Tables())
        for (MibDefinitionTable record = entry.table; record->oid != nullptr; ++record)
            if (record->options != nullptr) {
                // emplace leaves an existing owner in place, so it->second is the first file that
                // used the list.
                auto [it, added] = owner.emplace(record->options, entry.definitionFile);
                EXPECT_EQ(it->second, entry.definitionFile) << entry.name << ": " << record->label;
            }
}

TEST(CatalogueTables, EveryTableEndsAtItsNullRecord)
{
    for (const CatalogueTable& entry : WholeCatalogue().Tables()) {
        SCOPED_TRACE(entry.name);
        // RecordCount is checked first, so the loop below never indexes beyond the counted
        // records.
        const int count = RecordCount(entry.table);
        // A count of MaxRecords + 1 means the scan found no end record within the limit.
        ASSERT_LE(count, MaxRecords);
        ASSERT_GT(count, 0);
        // The variable list counts the same records: pseudo keys are variables, not ends.
        EXPECT_EQ(CountDescriptorRecords(entry.table), count);
        // A list built with SVT_SV and 0 must hold the same number of entries as the table has
        // records.
        EXPECT_EQ(QvSNMPVarList(entry.table, SVT_SV, 0).GetCount(), count);
        for (int i = 0; i < count; ++i) {
            const DescriptorRecord& record = entry.table[i];
            ASSERT_NE(record.label, nullptr);
            // Every OID is either a pseudo key or plain dotted decimal; any other text is reported
            // as it stands.
            EXPECT_TRUE(IsPseudoKey(record) || IsDottedDecimal(record.oid)) << record.oid;
            // The catalogue's records must leave all five of these expression and runtime fields
            // null.
            EXPECT_EQ(record.getExpr, nullptr);
            EXPECT_EQ(record.setExpr, nullptr);
            EXPECT_EQ(record.extraExpr, nullptr);
            EXPECT_EQ(record.value, nullptr);
            EXPECT_EQ(record.currentOid, nullptr);
        }
    }
}

TEST(CatalogueTables, OnlyTheCatalogueCodesOccur)
{
    const std::set<int> syntaxes = {SYN_INTEGER,     SYN_BITSTR,    SYN_OCTETSTR,    SYN_OBJECTID,
                                    SYN_IPADDRESS,   SYN_COUNTER,   SYN_GAUGE,       SYN_TIMETICKS,
                                    SYN_COUNTER64,   SYN_MACADDRESS, SYN_DATETIME,   SYN_DISPLAYSTR,
                                    SYN_IPV6ADDRESS, SYN_BITLIST,   SYN_INETADDRESS};
    // Access codes are compared as whole values, so only these four exact combinations are
    // accepted.
    const std::set<int> accesses = {ACC_NOTACCESS, ACC_READONLY, ACC_READWRITE, ACC_NOTACCESS_IMPLIED};
    for (const CatalogueTable& entry : WholeCatalogue().Tables())
        for (MibDefinitionTable record = entry.table; record->oid != nullptr; ++record) {
            EXPECT_TRUE(syntaxes.count(record->syntax)) << entry.name << ": " << record->label;
            EXPECT_TRUE(accesses.count(record->access)) << entry.name << ": " << record->label;
            // A pseudo key must be plain not-accessible, never the IMPLIED variant.
            if (IsPseudoKey(*record)) {
                EXPECT_EQ(record->access, ACC_NOTACCESS) << entry.name << ": " << record->label;
            }
        }
}

// The first key-count records are the row's index: pseudo keys, notaccess
// columns, or an index column that the agent also publishes read-only; never a
// writable column. Pseudo keys stand first and within every key count.
TEST(CatalogueTables, EveryOpeningsKeyCountFitsItsTable)
{
    // Every table must have at least one opening; each opening's key count is then checked against
    // the table's records.
    for (const CatalogueTable& entry : WholeCatalogue().Tables()) {
        SCOPED_TRACE(entry.name);
        ASSERT_FALSE(entry.openings.empty());
        const int count = RecordCount(entry.table);
        int pseudoKeys = 0;
        // Pseudo keys must form an unbroken run at the start of the table; the next loop reports
        // any pseudo key found after that run.
        while (pseudoKeys < count && IsPseudoKey(entry.table[pseudoKeys]))
            ++pseudoKeys;
        for (int i = pseudoKeys; i < count; ++i)
            EXPECT_FALSE(IsPseudoKey(entry.table[i])) << "pseudo key after a real column";
        for (const CatalogueOpening& opening : entry.openings) {
            SCOPED_TRACE(opening.opener);
            // The key count lies between the number of leading pseudo keys and the number of
            // records.
            EXPECT_LE(opening.keyCount, count);
            EXPECT_GE(opening.keyCount, pseudoKeys);
            // The i < count bound keeps the loop inside the table even when the key count is too
            // large, which the check above already reports.
            for (int i = 0; i < opening.keyCount && i < count; ++i)
                EXPECT_NE(entry.table[i].access, ACC_READWRITE) << entry.table[i].label;
            // IMPLIED may only appear on records inside this opening's key.
            for (int i = opening.keyCount; i < count; ++i)
                EXPECT_NE(entry.table[i].access, ACC_NOTACCESS_IMPLIED) << "IMPLIED outside the key";
            // Scalar openings use no keys, and the table may hold no record with the
            // not-accessible bit set.
            if (opening.itemType == SVT_SV || opening.itemType == MVT_SV) {
                EXPECT_EQ(opening.keyCount, 0);
                for (int i = 0; i < count; ++i)
                    EXPECT_EQ(entry.table[i].access & ACC_NOTACCESS, 0) << entry.table[i].label;
            }
        }
    }
}

// Only these last indexes travel without a length prefix.
TEST(CatalogueTables, ImpliedMarksExactlyTheNamedIndexes)
{
    using TableLabel = std::pair<std::string, std::string>;
    // Labels are matched exactly, so the DHCPv6 entry's trailing blanks are part of the expected
    // value.
    const std::set<TableLabel> expected = {
        {"DHCPv6 Relay Server Address Table", "Address                           "},
        {"SNMP Target Address Table", "Name"},
        {"SNMP Target Parameters Table", "Name"},
        {"SNMP Community Table", "Index"},
        {"SNMP Community Target Address Table", "Name"},
        {"SNMP Notify Table", "Name"},
        {"SNMP Notify Filter Profile Table", "Target Params Name"},
        {"SNMP Notify Filter Table", "Subtree"},
    };
    std::set<TableLabel> found;
    for (const CatalogueTable& entry : WholeCatalogue().Tables())
        for (MibDefinitionTable record = entry.table; record->oid != nullptr; ++record)
            if (record->access == ACC_NOTACCESS_IMPLIED)
                found.emplace(entry.name, record->label);
    // Set equality reports both a missing IMPLIED index and an unexpected extra one.
    EXPECT_EQ(found, expected);
}

TEST(CatalogueTables, PseudoKeyOfTwoBlanksIsAKeyLikeTheOthers)
{
    const CatalogueTable& tunnels = Table("IP Tunnel Interface Table");
    // The first record's OID is exactly two blanks.
    EXPECT_STREQ(tunnels.table[0].oid, "  ");
    EXPECT_STREQ(tunnels.table[0].label, "IF Index");
    EXPECT_EQ(tunnels.table[0].access, ACC_NOTACCESS);
    // A non-null OID in the second record shows that the two-blank key did not end the table.
    EXPECT_NE(tunnels.table[1].oid, nullptr);
}

TEST(CatalogueTables, LabelsKeepTheirBlanksAndSpelling)
{
    // Each label must be found exactly as written: leading, trailing and doubled blanks, and
    // bracketed ranges.
    const std::pair<const char*, const char*> cases[] = {
        {"802.3ad Aggregator Port List", "Ports                "},
        {"802.1p User Priority Table", " Class"},
        {"Limited Multicast Port Table", " Head    "},
        {"Limited Multicast Port Table", " Tail    "},
        {"Spanning Tree Bridge Settings", "Max Age[600-4000]"},
        {"DHCPv6 Relay Server Address Table", "Address                           "},
        {"DHCPv6 Server Pool Table", "End  Address"},
        {"RIPng Interface Table", "State     "},
        {"OSPFv3 Virtual Interface Table", "Instance  ID"},
        {"PIM Candidate RP Management", " Wildcard Prefix-Cnt"},
        {"Guest VLAN Settings", " Port"},
        {"MBA State Table", "Backend  State"},
    };
    for (const auto& [table, label] : cases)
        EXPECT_NE(FindLabel(Table(table), label), nullptr) << table << ": '" << label << "'";
}

TEST(CatalogueTables, ErpsLogStateSitsBesideItsGroup)
{
    const DescriptorRecord* logState = FindLabel(Table("ERPS Global Settings"), "Log State");
    ASSERT_NE(logState, nullptr);
    EXPECT_STREQ(logState->oid, "1.3.6.1.4.1.32473.12.78.1.3");
    EXPECT_EQ(logState->access, ACC_READWRITE);
    ASSERT_NE(logState->options, nullptr);
    // TextToValue returns the value as text, so integer lists give "1", not 1.
    EXPECT_EQ(logState->options->TextToValue("enabled"), "1");
}

TEST(CatalogueOptions, LookupsIgnoreLetterCase)
{
    const DescriptorRecord* traps =
        FindLabel(Table("SNMP Counters"), "snmp Enable Authentication Traps");
    ASSERT_NE(traps, nullptr);
    ASSERT_NE(traps->options, nullptr);
    const QvOptionList& list = *traps->options;
    // Text lookups match whatever the letter case, while ValueToText returns the entry's own
    // spelling.
    EXPECT_EQ(list.TextToValue("ENABLED"), "1");
    EXPECT_EQ(list.TextToValue("Disabled"), "2");
    EXPECT_EQ(list.ValueToText("1"), "enabled");
    // A value with no entry comes back unchanged as its own text.
    EXPECT_EQ(list.ValueToText("7"), "7");
}

TEST(CatalogueOptions, EveryListIsBuiltCaseInsensitiveWithDistinctEntries)
{
    std::set<const QvOptionList*> seen;
    for (const CatalogueTable& entry : WholeCatalogue().Tables())
        for (MibDefinitionTable record = entry.table; record->oid != nullptr; ++record) {
            const QvOptionList* list = record->options;
            // Each shared list is checked only once, at the first record that names it.
            if (list == nullptr || !seen.insert(list).second)
                continue;
            SCOPED_TRACE(entry.name + ": " + record->label);
            EXPECT_FALSE(list->caseSensitive);
            EXPECT_GT(list->GetCount(), 0);
            std::set<std::string> texts;
            std::set<std::string> values;
            for (int i = 0; i < list->GetCount(); ++i) {
                const QvOption* option = list->GetOption(i);
                EXPECT_TRUE(texts.insert(option->text).second) << option->text;
                // Values are compared in a kind-specific form: the integer as a decimal string for
                // OPT_INTEGER lists, otherwise valueText.
                EXPECT_TRUE(values.insert(list->kind == OPT_INTEGER ? std::to_string(option->value)
                                                                   : option->valueText)
                                .second);
            }
        }
}

// The USM protocols are kind-2 lists: the window shows a name and the agent
// stores the protocol's OID.
TEST(CatalogueOptions, UsmProtocolListsMapNamesToOidTexts)
{
    const CatalogueTable& users = Table("USM User Table");
    const QvOptionList* privacy = FindLabel(users, "Privacy Protocol")->options;
    const QvOptionList* authentication = FindLabel(users, "Authentication Protocol")->options;
    ASSERT_NE(privacy, nullptr);
    ASSERT_NE(authentication, nullptr);
    EXPECT_EQ(privacy->kind, OPT_STRING);
    EXPECT_EQ(authentication->kind, OPT_STRING);
    EXPECT_EQ(privacy->TextToValue("DES"), "1.3.6.1.6.3.10.1.2.2");
    EXPECT_EQ(privacy->TextToValue("des"), "1.3.6.1.6.3.10.1.2.2");
    // ValueToText on a string list maps an OID text back to its display name.
    EXPECT_EQ(privacy->ValueToText("1.3.6.1.6.3.10.1.2.1"), "None");
    EXPECT_EQ(authentication->TextToValue("MD5"), "1.3.6.1.6.3.10.1.1.2");
    EXPECT_EQ(authentication->ValueToText("1.3.6.1.6.3.10.1.1.3"), "SHA");
    // Every other list of the catalogue holds integers.
    for (const CatalogueTable& entry : WholeCatalogue().Tables())
        for (MibDefinitionTable record = entry.table; record->oid != nullptr; ++record)
            if (record->options != nullptr && record->options != privacy &&
                record->options != authentication) {
                EXPECT_EQ(record->options->kind, OPT_INTEGER) << entry.name << ": " << record->label;
            }
}

// Records of one MIB object share their list; the exceptions are deliberate: three CPU filter rule tables share one "permit" list, and
// each table showing the STP version keeps a list of its own.
TEST(CatalogueOptions, ListsAreSharedExactlyWhereTheObjectIsShared)
{
    // Two records, each given by table name and label, and whether they must point at the same
    // option list.
    struct Case {
        const char* table1;
        const char* label1;
        const char* table2;
        const char* label2;
        bool shared;
    };
    const Case cases[] = {
        {"Unit Table", "Current Mode", "Main Window Unit Table", "Current Mode", true},
        {"Unit Table", "Exist State", "Main Window Unit Table", "Exist State", true},
        {"Equipment Basic Information", "Mode", "Stacking Mode", "Mode", true},
        {"SSH Algorithm Settings", "RSA state", "SSH Public Key Algorithm", "RSA state", true},
        {"CPU Filter Ethernet Rule Table", "Permit", "CPU Filter IP Rule Table", "Permit", true},
        {"CPU Filter Ethernet Rule Table", "Permit", "CPU Filter Packet Content Rule Table", "Permit",
         true},
        {"CPU Filter Ethernet Rule Table", "Permit", "CPU Filter IPv6 Rule Table", "Permit", false},
        {"STP Version", "STP Version", "Spanning Tree Bridge Settings", "STP Version", false},
        {"Spanning Tree Bridge Settings", "STP Version", "Spanning Tree Bridge Information", "Version",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table1) + " / " + c.table2);
        const DescriptorRecord* first = FindLabel(Table(c.table1), c.label1);
        const DescriptorRecord* second = FindLabel(Table(c.table2), c.label2);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_NE(first->options, nullptr);
        // Sharing is judged by pointer identity, not by equal contents.
        EXPECT_EQ(first->options == second->options, c.shared);
        // Shared or not, both lists must turn the value "2" into the same text.
        EXPECT_EQ(first->options->ValueToText("2"), second->options->ValueToText("2"));
    }
}

}  // namespace
