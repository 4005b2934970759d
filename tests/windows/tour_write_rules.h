#pragma once
// What the write pass holds a set request to: no set without bindings, no
// row written at an instance no row had and nobody typed (instance 0, an
// empty name), no value outside the catalogue record's options or outside
// the range the window's own edit gives.
#include <map>
#include <set>
#include <string>
#include <vector>

class QvOptionList;
class TForm;

namespace tour {

// One set request of the switch's log ("SET oid=value ..."): numbers in
// decimal, octets as "x" and hexadecimal digits.
struct SentBinding {
    std::string oid;
    std::string value;
};
using SentSet = std::vector<SentBinding>;

// The set requests among log lines; dropped ones did not reach the switch.
std::vector<SentSet> SetsInLog(const std::vector<std::string>& lines);

// The range an edit of the window gives a number, by the variable's OID.
struct ValueRange {
    double min;
    double max;
};
using RangeMap = std::map<std::string, ValueRange>;
// Adds the ranges of every bound numeric edit with a range of its own.
void AddRangesOf(TForm* form, RangeMap& ranges);

class WriteRules {
public:
    // The catalogue, and the objects of the switch's data files as loaded.
    explicit WriteRules(const std::vector<std::string>& dataFiles);
    // The rules the set breaks, in words; empty when none.
    std::vector<std::string> Check(const SentSet& set, const RangeMap& ranges) const;

private:
    struct Record {
        std::string label;
        const QvOptionList* options = nullptr;
        bool scalar = false;
    };
    // The record whose OID begins the binding's, with the rest as instance.
    const Record* Find(const std::string& oid, std::string& instance) const;
    bool RowExisted(const std::string& column, const std::string& instance) const;

    std::map<std::string, Record> records;
    std::set<std::string> dataOids;
};

}  // namespace tour
