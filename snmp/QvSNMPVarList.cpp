/*
 * Builds the variable list of a request from a descriptor table that ends with a record whose oid
 * is null, and answers access-flag questions about its variables. Record strings are copied; a
 * null text becomes "" or, for the expressions, an empty optional. Copies take a deep copy of
 * every variable but share their option lists. The access queries look only at the low byte of the
 * access flags, except IsHiddenColumn.
 */
#include "snmp/QvSNMPVarList.h"

#include "snmp/QvOptionList.h"

namespace {

std::optional<std::string> CopyOf(const char* text) {
    // A null text means the record has no expression, which stays distinct from an empty one.
    if (!text) return std::nullopt;
    return std::string(text);
}

}  // namespace

QvSNMPVar::QvSNMPVar(const DescriptorRecord& record)
    : oid(record.oid ? record.oid : ""),
      label(record.label ? record.label : ""),
      syntax(record.syntax),
      access(record.access),
      options(record.options),
      getExpr(CopyOf(record.getExpr)),
      setExpr(CopyOf(record.setExpr)),
      extraExpr(CopyOf(record.extraExpr)),
      value(record.value ? record.value : ""),
      currentOid(record.currentOid ? record.currentOid : "") {}

int CountDescriptorRecords(MibDefinitionTable table) {
    int count = 0;
    // Counts up to the first record with a null oid, so a non-null table must end with such a
    // record.
    if (table)
        while (table[count].oid) ++count;
    return count;
}

QvSNMPVarList::QvSNMPVarList() = default;

QvSNMPVarList::QvSNMPVarList(MibDefinitionTable table, std::uint8_t itemType, int keyCount)
    : keyCount(keyCount), itemType(itemType) {
    Append(table);
}

QvSNMPVarList::QvSNMPVarList(const QvSNMPVarList& other) {
    Assign(other);
}

QvSNMPVarList::~QvSNMPVarList() = default;

QvSNMPVarList& QvSNMPVarList::operator=(const QvSNMPVarList& other) {
    Assign(other);
    return *this;
}

void QvSNMPVarList::Assign(const QvSNMPVarList& other) {
    // Needed because Clear would otherwise empty the source as well.
    if (&other == this) return;
    Clear();
    itemType = other.itemType;
    keyCount = other.keyCount;
    name = other.name;
    vars.reserve(other.vars.size());
    // Each variable is copied into a new object; its options pointer still points at the same
    // list.
    for (const auto& var : other.vars) vars.push_back(std::make_unique<QvSNMPVar>(*var));
}

void QvSNMPVarList::Append(MibDefinitionTable table) {
    const int n = CountDescriptorRecords(table);
    vars.reserve(vars.size() + static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) vars.push_back(std::make_unique<QvSNMPVar>(table[i]));
}

void QvSNMPVarList::Clear() {
    vars.clear();
}

void QvSNMPVarList::AppendToOids(const std::string& text) {
    for (const auto& var : vars) var->oid += "." + text;
}

bool QvSNMPVarList::IsImplied(int index) const {
    return (AccessByte(index) & ACC_IMPLIED) != 0;
}

bool QvSNMPVarList::IsReadable(int index) const {
    const int access = AccessByte(index);
    // Readable needs the ACC_READONLY bit and no ACC_INVALID.
    return !(access & ACC_INVALID) && (access & ACC_READONLY);
}

bool QvSNMPVarList::IsWritable(int index) const {
    const int access = AccessByte(index);
    if (access & ACC_INVALID) return false;
    // In MVT_FMV and MVT_UMV lists, the first keyCount variables are writable even without
    // ACC_WRITEONLY.
    const bool tableKey = (itemType == MVT_FMV || itemType == MVT_UMV) && index < keyCount;
    return (access & ACC_WRITEONLY) || tableKey;
}

bool QvSNMPVarList::IsShownColumn(int index) const {
    const int access = AccessByte(index);
    // Shown needs one of NOTACCESS, DERIVED or READONLY, and neither INVALID nor HIDDEN.
    return !(access & (ACC_INVALID | ACC_HIDDEN)) && (access & (ACC_NOTACCESS | ACC_DERIVED | ACC_READONLY));
}

int QvSNMPVarList::ShownColumnCount() const {
    int count = 0;
    for (int i = 0; i < GetCount(); ++i) count += IsShownColumn(i);
    return count;
}

bool QvSNMPVarList::IsHiddenColumn(int index) const {
    const int access = GetVar(index)->access;
    // Tests the unmasked access, and matches ACC_WRITEONLY only when it is the sole flag, so
    // hidden is not simply the opposite of shown.
    return access == ACC_WRITEONLY || (access & ACC_INVALID) || (access & ACC_HIDDEN);
}

int QvSNMPVarList::HiddenColumnCount() const {
    int count = 0;
    for (int i = 0; i < GetCount(); ++i) count += IsHiddenColumn(i);
    return count;
}
