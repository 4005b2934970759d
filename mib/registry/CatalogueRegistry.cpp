#include "mib/registry/CatalogueRegistry.h"

#include <stdexcept>
#include <utility>

#include "mib/registry/Registration.h"

void CatalogueRegistry::Add(const std::string& name, const std::string& definitionFile,
                            MibDefinitionTable table, std::vector<CatalogueOpening> openings)
{
    // Plain names identify tables: a second table of the same name is a
    // transcription fault, not something to shadow silently.
    if (Find(name) != nullptr)
        throw std::logic_error("table registered twice: " + name);
    tables.push_back(CatalogueTable{name, definitionFile, table, std::move(openings)});
}

const CatalogueTable* CatalogueRegistry::Find(const std::string& name) const
{
    for (const CatalogueTable& entry : tables)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

const CatalogueRegistry& WholeCatalogue()
{
    static const CatalogueRegistry registry = [] {
        CatalogueRegistry filled;
        RegisterCatalogue(filled);
        return filled;
    }();
    return registry;
}
