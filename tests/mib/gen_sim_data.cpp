// gen-sim-data: the simulated switch's generated data (sim/data/generated.snmprec)
// from every table of the catalogue.
//
//   gen-sim-data               writes the data to standard output
//   gen-sim-data FILE          writes it to FILE
//   gen-sim-data --check FILE  exit status 1 when FILE is not what it would write
//
// The rules (also in the file's header):
// - Keys: the first N records of a table, N the larger of the key count a
//   window walks the table with and the number of leading not-accessible
//   records.
// - Instances: two rows per table, built from the keys' values: a number as
//   itself; an IP address (or IPv4 InetAddress) as 4 sub-identifiers, a MAC
//   as 6, an IPv6 address as 16; octet and display strings and OIDs as their
//   length and elements, without the length when the record is IMPLIED. A
//   table without keys that a window reads by rows has rows 1 and 2; a table
//   only ever read as scalars sits at .0.
// - Values: an option list's first entry (row 1) and second (row 2), "active"
//   for a RowStatus column; otherwise a value of the syntax that differs by
//   row. Pseudo keys (no OID) and not-accessible records are not served;
//   readable keys hold their key value.
// - Directives: #!writable per writable record, #!rowstatus per RowStatus
//   column (the RowStatus list or its active/createAndGo/destroy part), and
//   one #!placeholder line per table of rows (tables that share a column or
//   an entry share one), so that the rows a later file gives a table replace
//   the generated ones.
// An object several tables hold is written once, as the first table has it.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "mib/registry/CatalogueRegistry.h"
#include "snmp/QvOptionList.h"

namespace {

using Arcs = std::vector<unsigned long>;

const char* const RegenerateCommand = "cmake --build <build folder> --target regenerate-sim-data";

// Rows of every table with keys or rows; scalars have the one instance 0.
constexpr int RowCount = 2;

Arcs ParseArcs(const std::string& text)
{
    Arcs arcs;
    std::istringstream in(text);
    for (std::string arc; std::getline(in, arc, '.');)
        arcs.push_back(std::stoul(arc));
    return arcs;
}

std::string ArcsText(const Arcs& arcs)
{
    std::string text;
    for (unsigned long arc : arcs)
        text += (text.empty() ? "" : ".") + std::to_string(arc);
    return text;
}

bool IsPseudoKey(const DescriptorRecord& record)
{
    return std::string(record.oid).find_first_not_of(' ') == std::string::npos;
}

bool IsServed(const DescriptorRecord& record)
{
    return !IsPseudoKey(record) && (record.access & (ACC_READONLY | ACC_WRITEONLY)) != 0 &&
           (record.access & (ACC_INVALID | ACC_DERIVED)) == 0;
}

bool IsWritable(const DescriptorRecord& record)
{
    return (record.access & ACC_WRITEONLY) != 0;
}

bool IsRowStatus(const DescriptorRecord& record)
{
    const QvOptionList* list = record.options;
    if (record.syntax != SYN_INTEGER || list == nullptr || list->kind != OPT_INTEGER)
        return false;
    bool createAndGo = false, destroy = false;
    for (int i = 0; i < list->GetCount(); ++i) {
        const QvOption* option = list->GetOption(i);
        createAndGo |= option->value == 4 && option->text == "createAndGo";
        destroy |= option->value == 6 && option->text == "destroy";
    }
    return createAndGo && destroy;
}

// One value in snmprec form: the type tag and the value text.
struct Cell {
    std::string tag;
    std::string text;
};

std::string Hex(const std::vector<unsigned>& bytes)
{
    std::string text;
    char digits[3];
    for (unsigned b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", b & 0xff);
        text += digits;
    }
    return text;
}

// A short text from the label: its letters and digits in lower case.
std::string LabelText(const DescriptorRecord& record, int row)
{
    std::string word;
    for (const char* c = record.label; *c != '\0' && word.size() < 10; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    return (word.empty() ? std::string("text") : word) + std::to_string(row);
}

bool IsMask(const DescriptorRecord& record)
{
    std::string label = record.label;
    std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::tolower(c); });
    return label.find("mask") != std::string::npos;
}

// The bytes of an octet-string kind of value.
std::vector<unsigned> OctetsOf(const DescriptorRecord& record, int row)
{
    const unsigned r = static_cast<unsigned>(row);
    switch (record.syntax) {
    case SYN_MACADDRESS:
        return {0x00, 0x11, 0x22, 0x33, 0x44, r};
    case SYN_IPV6ADDRESS:
        return {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, r};
    case SYN_INETADDRESS:
        return {10, 0, 0, r};
    case SYN_BITSTR:
    case SYN_BITLIST:  // ports r and r + 2
        return {row == 1 ? 0xa0u : 0x50u, 0, 0, 0, 0, 0, 0, 0};
    case SYN_DATETIME:  // 2024-01-0r 12:00:00.0
        return {0x07, 0xe8, 1, r, 12, 0, 0, 0};
    default:  // a TPID, an Ethernet type, a mask
        return row == 1 ? std::vector<unsigned>{0x81, 0x00} : std::vector<unsigned>{0x88, 0xa8};
    }
}

Cell ValueOf(const DescriptorRecord& record, int row)
{
    // A number: an option list's entry, else the row number (times a scale).
    long number = row;
    const QvOptionList* list = record.options;
    if (list != nullptr && list->GetCount() > 0) {
        const QvOption* option = list->GetOption(IsRowStatus(record) ? 0 : (row - 1) % list->GetCount());
        if (list->kind == OPT_INTEGER)
            number = option->value;
        else if (record.syntax == SYN_OBJECTID)
            return {"6", option->valueText};
        else if (record.syntax == SYN_DISPLAYSTR)
            return {"4", option->valueText};
    }
    const bool fromList = list != nullptr && list->kind == OPT_INTEGER && list->GetCount() > 0;
    switch (record.syntax) {
    case SYN_OBJECTID:
        return {"6", "1.3.6.1.4.1.32473." + std::to_string(row)};
    case SYN_IPADDRESS:
        return {"64", IsMask(record) ? "255.255.255.0" : "10.0.0." + std::to_string(row)};
    case SYN_COUNTER:
        return {"65", std::to_string(fromList ? number : 100 * number)};
    case SYN_GAUGE:
    case SYN_UINTEGER:
        return {"66", std::to_string(number)};
    case SYN_TIMETICKS:
        return {"67", std::to_string(fromList ? number : 100 * number)};
    case SYN_COUNTER64:
        return {"70", std::to_string(fromList ? number : 1000 * number)};
    case SYN_DISPLAYSTR:
        return {"4", LabelText(record, row)};
    case SYN_OCTETSTR:
    case SYN_OPAQUE:
    case SYN_BITSTR:
    case SYN_BITLIST:
    case SYN_MACADDRESS:
    case SYN_IPV6ADDRESS:
    case SYN_INETADDRESS:
    case SYN_DATETIME:
        return {"4x", Hex(OctetsOf(record, row))};
    default:  // INTEGER and the system's small integer kinds
        return {"2", std::to_string(number)};
    }
}

// The sub-identifiers a key's value adds to the instance.
Arcs KeyArcs(const DescriptorRecord& record, int row, bool last)
{
    const Cell value = ValueOf(record, row);
    const bool implied = (record.access & ACC_IMPLIED) != 0;
    Arcs arcs;
    auto counted = [&](const Arcs& elements) {
        if (!(implied && last))
            arcs.push_back(elements.size());
        arcs.insert(arcs.end(), elements.begin(), elements.end());
    };
    switch (record.syntax) {
    case SYN_DISPLAYSTR:
        counted(Arcs(value.text.begin(), value.text.end()));
        break;
    case SYN_OBJECTID:
        counted(ParseArcs(value.text));
        break;
    case SYN_IPADDRESS:
        arcs = ParseArcs(value.text);
        break;
    case SYN_COUNTER64:
        arcs = {0, std::stoul(value.text)};
        break;
    case SYN_OCTETSTR:
    case SYN_OPAQUE:
    case SYN_BITSTR:
    case SYN_BITLIST: {
        const std::vector<unsigned> bytes = OctetsOf(record, row);
        counted(Arcs(bytes.begin(), bytes.end()));
        break;
    }
    case SYN_MACADDRESS:
    case SYN_IPV6ADDRESS:
    case SYN_INETADDRESS:
    case SYN_DATETIME: {
        const std::vector<unsigned> bytes = OctetsOf(record, row);
        arcs.assign(bytes.begin(), bytes.end());
        break;
    }
    default:
        arcs.push_back(std::stoul(value.text));
    }
    return arcs;
}

int KeyCount(const CatalogueTable& table)
{
    int walked = 0;
    for (const CatalogueOpening& opening : table.openings)
        if (opening.itemType == MVT_FMV || opening.itemType == MVT_UMV)
            walked = std::max(walked, opening.keyCount);
    int notAccessible = 0;
    while (table.table[notAccessible].oid != nullptr && (table.table[notAccessible].access & ACC_NOTACCESS) != 0)
        ++notAccessible;
    return std::max(walked, notAccessible);
}

bool ReadByRows(const CatalogueTable& table)
{
    return std::any_of(table.openings.begin(), table.openings.end(),
                       [](const CatalogueOpening& opening) { return opening.itemType != SVT_SV; });
}

// Groups of tables by index, joined when they share a column or an entry.
class TableGroups {
public:
    explicit TableGroups(std::size_t count) : parent(count) { std::iota(parent.begin(), parent.end(), 0); }
    std::size_t Root(std::size_t i) { return parent[i] == i ? i : parent[i] = Root(parent[i]); }
    void Join(std::size_t a, std::size_t b) { parent[Root(a)] = Root(b); }

private:
    std::vector<std::size_t> parent;
};

struct Data {
    std::map<Arcs, Cell> values;
    std::set<Arcs> writable;
    std::set<Arcs> rowStatus;
    std::vector<std::set<Arcs>> placeholders;
};

Data Generate()
{
    const std::vector<CatalogueTable>& tables = WholeCatalogue().Tables();
    Data data;
    TableGroups groups(tables.size());
    std::map<Arcs, std::size_t> tableOfColumn, tableOfEntry;
    std::vector<std::set<Arcs>> rowColumns(tables.size());

    for (std::size_t t = 0; t < tables.size(); ++t) {
        const CatalogueTable& table = tables[t];
        const int keys = KeyCount(table);
        std::vector<Arcs> instances;
        if (keys > 0) {
            for (int row = 1; row <= RowCount; ++row) {
                Arcs instance;
                for (int k = 0; k < keys; ++k) {
                    const Arcs arcs = KeyArcs(table.table[k], row, k == keys - 1);
                    instance.insert(instance.end(), arcs.begin(), arcs.end());
                }
                instances.push_back(instance);
            }
        } else if (ReadByRows(table)) {
            for (unsigned long row = 1; row <= RowCount; ++row)
                instances.push_back({row});
        } else {
            instances.push_back({0});
        }
        const bool rows = instances.front() != Arcs{0};

        for (MibDefinitionTable record = table.table; record->oid != nullptr; ++record) {
            if (!IsServed(*record))
                continue;
            const Arcs column = ParseArcs(record->oid);
            for (std::size_t i = 0; i < instances.size(); ++i) {
                Arcs oid = column;
                oid.insert(oid.end(), instances[i].begin(), instances[i].end());
                data.values.emplace(oid, ValueOf(*record, static_cast<int>(i) + 1));
            }
            if (IsWritable(*record))
                data.writable.insert(column);
            if (IsRowStatus(*record))
                data.rowStatus.insert(column);
            if (!rows)
                continue;
            rowColumns[t].insert(column);
            const Arcs entry(column.begin(), column.end() - 1);
            for (auto [map, key] : {std::pair{&tableOfColumn, column}, std::pair{&tableOfEntry, entry}}) {
                auto [it, added] = map->emplace(key, t);
                if (!added)
                    groups.Join(t, it->second);
            }
        }
    }

    std::map<std::size_t, std::set<Arcs>> byGroup;
    for (std::size_t t = 0; t < tables.size(); ++t)
        if (!rowColumns[t].empty())
            byGroup[groups.Root(t)].insert(rowColumns[t].begin(), rowColumns[t].end());
    for (auto& [root, columns] : byGroup)
        data.placeholders.push_back(std::move(columns));
    std::sort(data.placeholders.begin(), data.placeholders.end());
    return data;
}

std::string Render(const Data& data)
{
    std::ostringstream out;
    out << "# kvxsim data generated from the MIB object catalogue by gen-sim-data: do not\n"
           "# edit. Every table of the catalogue with two rows, or its scalars at .0.\n"
           "# Hand-made objects go into a set's base file or a window's pair of files,\n"
           "# which are loaded after this one and win. Regenerate after a catalogue change:\n"
           "#   "
        << RegenerateCommand
        << "\n"
           "# Format and directives: see the header of stack2.snmprec.\n"
           "#\n"
           "# Keys are a table's first N records, N the larger of the key count a window\n"
           "# walks it with and the number of leading not-accessible records. Instances\n"
           "# hold the keys' values: a number as itself, an IP address as 4\n"
           "# sub-identifiers, a MAC as 6, an IPv6 address as 16, strings and OIDs as\n"
           "# length and elements (no length when IMPLIED). A table without keys that a\n"
           "# window reads by rows has rows 1 and 2. Values: an option list's first and\n"
           "# second entry, \"active\" for a RowStatus column, else a value of the syntax.\n"
           "# One #!placeholder line per table of rows (tables that share a column or an\n"
           "# entry share one): the rows a later file gives it replace the ones here.\n";
    for (const std::set<Arcs>& columns : data.placeholders) {
        out << "#!placeholder";
        for (const Arcs& column : columns)
            out << ' ' << ArcsText(column);
        out << '\n';
    }
    for (const Arcs& column : data.rowStatus)
        out << "#!rowstatus " << ArcsText(column) << '\n';
    for (const Arcs& column : data.writable)
        out << "#!writable " << ArcsText(column) << '\n';
    for (const auto& [oid, cell] : data.values)
        out << ArcsText(oid) << '|' << cell.tag << '|' << cell.text << '\n';
    return out.str();
}

// The first line where the two texts differ (1-based), or 0.
int FirstDifference(const std::string& a, const std::string& b)
{
    std::istringstream left(a), right(b);
    std::string x, y;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(left, x));
        const bool moreRight = static_cast<bool>(std::getline(right, y));
        if (!moreLeft && !moreRight)
            return 0;
        if (moreLeft != moreRight || x != y)
            return line;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string text = Render(Generate());
    if (argc == 1) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) {
        std::ifstream in(argv[2], std::ios::binary);
        std::stringstream current;
        current << in.rdbuf();
        if (const int line = FirstDifference(current.str(), text); in && line == 0)
            return 0;
        else
            std::fprintf(stderr, "%s is not what the catalogue gives today (first difference: line %d).\n"
                                 "Regenerate it: %s\n",
                         argv[2], line, RegenerateCommand);
        return 1;
    }
    if (argc == 2 && argv[1][0] != '-') {
        std::ofstream out(argv[1], std::ios::binary);
        out << text;
        return out ? 0 : 1;
    }
    std::fprintf(stderr, "usage: gen-sim-data [FILE] | gen-sim-data --check FILE\n");
    return 2;
}
