/*
 * Turns the simulated switch's request log into set requests and judges each one against the
 * catalogue's descriptor records, the OIDs in the switch's data files and the ranges that numeric
 * edits of the shown windows carry. WriteRules is built once and AddRangesOf fills a RangeMap per
 * window; Check then judges each set that SetsInLog parses. Records and ranges are both found by
 * longest arc prefix, and the rest of the OID becomes the instance.
 */
#include "tour_write_rules.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "mib/CatalogueRecords.h"
#include "mib/registry/CatalogueRegistry.h"
#include "snmp/QvEditConstraint.h"
#include "snmp/QvOptionList.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Forms.h"
#include "window_test_support.h"

namespace tour {

namespace {

// Octets are logged as "x" and hex digits. Other text counts only if strtod consumes all of it, so
// "12a" is no number.
bool IsNumber(const std::string& text, double& value) {
    if (text.empty() || text[0] == 'x') return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end && !*end;
}

// The key in `map` that is the OID itself or begins it at an arc, longest first.
template <class Map>
typename Map::const_iterator LongestPrefix(const Map& map, const std::string& oid, std::string& rest) {
    for (std::string prefix = oid;; prefix.erase(prefix.rfind('.'))) {
        if (auto found = map.find(prefix); found != map.end()) {
            rest = prefix.size() < oid.size() ? oid.substr(prefix.size() + 1) : std::string();
            return found;
        }
        // Returns before erase would be given npos. Only whole arcs are dropped, so "1.2" is never
        // tried for "1.23".
        if (prefix.find('.') == std::string::npos) return map.end();
    }
}

// An instance nobody typed: none at all, or a first key of 0 (an empty
// number, an empty name's length, an empty address).
bool UntypedInstance(const std::string& instance) {
    return instance.empty() || instance == "0" || instance.rfind("0.", 0) == 0;
}

// Whether a number edit's range is one of its own, not its type's whole range.
bool OwnRange(const _EditConstraint_s& c) {
    // A 'u' edit limited to 1-4094 has a range of its own; one spanning 0-4294967295 has not.
    if (c.type == 'i') return c.minValue != -2147483648.0 || c.maxValue != 2147483647.0;
    if (c.type == 'u') return c.minValue != 0 || c.maxValue != 4294967295.0;
    return false;
}

}  // namespace

// Each word after "SET" splits at its first '=', so "1.2.0=5" gives OID "1.2.0" and value "5". A
// bare "SET" line gives an empty set, which Check reports.
std::vector<SentSet> SetsInLog(const std::vector<std::string>& lines) {
    std::vector<SentSet> sets;
    for (const std::string& line : lines) {
        if (line.rfind("SET", 0) != 0 || line.find(" (dropped)") != std::string::npos) continue;
        SentSet set;
        std::istringstream words(line.substr(3));
        for (std::string word; words >> word;) {
            const auto equals = word.find('=');
            set.push_back({word.substr(0, equals), equals == std::string::npos ? "" : word.substr(equals + 1)});
        }
        sets.push_back(set);
    }
    return sets;
}

// Only a whole variable (byte offset 0) bound to exactly one control is taken. A later edit on the
// same OID overwrites the range an earlier one stored.
void AddRangesOf(TForm* form, RangeMap& ranges) {
    for (QvSNMPRequest2Controls* plain : windowtest::BindersOf(form)) {
        auto* binder = dynamic_cast<QvSNMPRequest2Edits*>(plain);
        if (!binder) continue;
        for (const ControlBinding* binding : binder->Bindings) {
            if (binding->byteOffset != 0 || binding->controls.size() != 1 || !binding->controls[0]) continue;
            const _EditConstraint_s* c = FindConstraint(binder->Constraints, binding->controls[0]);
            if (!c || !OwnRange(*c) || binding->varIndex >= binder->Request.VarList.GetCount()) continue;
            ranges[binder->Request.VarList.GetVar(binding->varIndex)->oid] = {c->minValue, c->maxValue};
        }
    }
}

// An OID met in several tables keeps the first label and option list found, and is scalar if any
// of its tables has an SVT_SV opening.
WriteRules::WriteRules(const std::vector<std::string>& dataFiles) {
    for (const CatalogueTable& table : WholeCatalogue().Tables()) {
        bool scalar = false;
        for (const CatalogueOpening& opening : table.openings) scalar = scalar || opening.itemType == SVT_SV;
        for (const DescriptorRecord* r = table.table; !IsEndRecord(*r); ++r) {
            if (!r->oid || r->oid[0] == ' ') continue;
            Record& record = records[r->oid];
            if (record.label.empty()) record.label = r->label ? r->label : "";
            if (!record.options) record.options = r->options;
            record.scalar = record.scalar || scalar;
        }
    }
    for (const std::string& file : dataFiles) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') dataOids.insert(line.substr(0, line.find('|')));
    }
}

const WriteRules::Record* WriteRules::Find(const std::string& oid, std::string& instance) const {
    const auto found = LongestPrefix(records, oid, instance);
    return found == records.end() ? nullptr : &found->second;
}

bool WriteRules::RowExisted(const std::string& column, const std::string& instance) const {
    const std::string entry = column.substr(0, column.rfind('.') + 1);
    // dataOids is sorted, so every OID with this prefix follows lower_bound in one run.
    for (auto it = dataOids.lower_bound(entry); it != dataOids.end() && it->rfind(entry, 0) == 0; ++it) {
        const auto dot = it->find('.', entry.size());
        if (dot != std::string::npos && it->compare(dot + 1, std::string::npos, instance) == 0) return true;
    }
    return false;
}

std::vector<std::string> WriteRules::Check(const SentSet& set, const RangeMap& ranges) const {
    std::vector<std::string> broken;
    if (set.empty()) broken.push_back("a SET with no bindings");
    for (const SentBinding& b : set) {
        std::string instance;
        const Record* record = Find(b.oid, instance);
        const std::string column =
            record ? b.oid.substr(0, b.oid.size() - instance.size() - (instance.empty() ? 0 : 1)) : "";
        const std::string name = record ? "\"" + record->label + "\" (" + b.oid + ")" : b.oid;
        // Scalar records are exempt; only table columns are held to this rule.
        if (record && !record->scalar && UntypedInstance(instance) && !RowExisted(column, instance))
            broken.push_back("a row written at instance \"" + instance + "\" that no row had: " + name);
        double value = 0;
        if (!IsNumber(b.value, value)) continue;
        if (record && record->options && record->options->kind == OPT_INTEGER &&
            record->options->IndexOfValue(b.value) < 0)
            broken.push_back("value " + b.value + " of " + name + " is none of its options");
        std::string rest;
        // Bounds are inclusive, so 4094 passes 1-4094 and 4095 fails. A range stored for a shorter
        // arc prefix of the OID applies too.
        if (const auto range = LongestPrefix(ranges, b.oid, rest);
            range != ranges.end() && (value < range->second.min || value > range->second.max)) {
            std::ostringstream text;
            text << "value " << b.value << " of " << name << " outside " << range->second.min << "-"
                 << range->second.max;
            broken.push_back(text.str());
        }
    }
    return broken;
}

}  // namespace tour
