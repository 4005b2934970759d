#pragma once
// The run-time copy of a descriptor table that a request works on: each
// variable with its current value text and the OID of its last reply.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "snmp/MibTypes.h"

class QvOptionList;

// One variable of a list. Windows read and write `value` and `access`.
struct QvSNMPVar {
    QvSNMPVar() = default;
    explicit QvSNMPVar(const DescriptorRecord& record);

    std::string oid;                       // dotted decimal; " " for a pseudo key column
    std::string label;
    int syntax = 0;                        // a QvSNMPSyntax code
    int access = 0;                        // QvSNMPAccess flags
    QvOptionList* options = nullptr;       // shared, never owned
    std::optional<std::string> getExpr;    // empty when the record has none
    std::optional<std::string> setExpr;
    std::optional<std::string> extraExpr;
    std::string value;                     // display text; "(NULL)", "(NOTDONE)"
    std::string currentOid;                // full OID of the last reply
};

class QvSNMPVarList {
public:
    QvSNMPVarList();
    QvSNMPVarList(MibDefinitionTable table, std::uint8_t itemType, int keyCount);
    QvSNMPVarList(const QvSNMPVarList& other);
    ~QvSNMPVarList();
    // Takes the other's variables, item type, key count and name; keeps
    // this list's own instance and optionLists.
    QvSNMPVarList& operator=(const QvSNMPVarList& other);
    void Assign(const QvSNMPVarList& other);

    void Append(MibDefinitionTable table);
    void Clear();
    int GetCount() const { return static_cast<int>(vars.size()); }
    // No range test: callers keep to 0 .. GetCount() - 1.
    QvSNMPVar* GetVar(int index) const { return vars[static_cast<std::size_t>(index)].get(); }
    // Every variable's oid becomes oid + "." + text.
    void AppendToOids(const std::string& text);

    bool IsImplied(int index) const;
    bool IsReadable(int index) const;
    bool IsWritable(int index) const;
    bool IsShownColumn(int index) const;
    int ShownColumnCount() const;
    bool IsHiddenColumn(int index) const;
    int HiddenColumnCount() const;

    std::string instance;        // row instance suffix; "" none
    int keyCount = 0;
    std::uint8_t itemType = 0;   // a QvSNMPItemType
    std::string name;            // the [VARLIST] text of status lines
    // Option lists the caller hands over; freed with the list.
    std::vector<std::unique_ptr<QvOptionList>> optionLists;

private:
    int AccessByte(int index) const { return GetVar(index)->access & 0xFF; }

    std::vector<std::unique_ptr<QvSNMPVar>> vars;
};

// Records before the end record (null oid); 0 for a null table.
int CountDescriptorRecords(MibDefinitionTable table);
