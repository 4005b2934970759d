#pragma once
// The catalogue's tables by their plain names, each with the ways the windows
// open it. For tests and tools only: the program names its tables directly.
#include <cstdint>
#include <string>
#include <vector>

#include "snmp/MibTypes.h"

// One way a window opens a table: the variable list's item type and key count.
struct CatalogueOpening {
    std::uint8_t itemType;  // a QvSNMPItemType
    int keyCount;
    std::string opener;     // the window or menu command that opens it
};

struct CatalogueTable {
    std::string name;            // plain name, e.g. "Double VLAN Table"
    std::string definitionFile;  // e.g. "Oid_doublevlan"
    MibDefinitionTable table;
    std::vector<CatalogueOpening> openings;
};

class CatalogueRegistry {
public:
    void Add(const std::string& name, const std::string& definitionFile, MibDefinitionTable table,
             std::vector<CatalogueOpening> openings);
    const std::vector<CatalogueTable>& Tables() const { return tables; }
    // Null when no table of that name is registered.
    const CatalogueTable* Find(const std::string& name) const;

private:
    std::vector<CatalogueTable> tables;
};

// A registry filled with every definition file's tables, built on first use.
const CatalogueRegistry& WholeCatalogue();
