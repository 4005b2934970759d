// catalogue-dump: every record of every registered table, one line each,
// tab-separated: table name, OID, label, syntax, access, options
// (value=text pairs joined by "|", empty when none).
#include <cstdio>
#include <string>

#include "mib/registry/CatalogueRegistry.h"
#include "snmp/QvOptionList.h"

namespace {

std::string OptionsText(const QvOptionList* list)
{
    std::string text;
    if (list == nullptr)
        return text;
    for (int i = 0; i < list->GetCount(); ++i) {
        const QvOption* option = list->GetOption(i);
        if (i > 0)
            text += '|';
        text += (list->kind == OPT_INTEGER ? std::to_string(option->value) : option->valueText);
        text += '=';
        text += option->text;
    }
    return text;
}

}  // namespace

int main()
{
    for (const CatalogueTable& entry : WholeCatalogue().Tables()) {
        for (MibDefinitionTable record = entry.table; record->oid != nullptr; ++record) {
            std::printf("%s\t%s\t%s\t%d\t%d\t%s\n", entry.name.c_str(), record->oid, record->label,
                        record->syntax, record->access, OptionsText(record->options).c_str());
        }
    }
    return 0;
}
