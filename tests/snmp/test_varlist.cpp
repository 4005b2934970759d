/*
 * Checks QvSNMPVarList, the list of variables built from a table of DescriptorRecord entries that
 * ends at an all-null record. The tests cover copying records, appending and clearing, assignment
 * and copy construction, and extending OIDs. They also cover the predicates that decide, from
 * access bits, item type and key count, whether a variable is read, written, shown or hidden.
 */
#include <gtest/gtest.h>

#include "snmp/QvOptionList.h"
#include "snmp/QvSNMPVarList.h"

namespace {

// The State column points to this option list, so tests can check that copies share it.
const OptionListRecord enableRecords[] = {{1, "enabled"}, {2, "disabled"}, {}};
QvOptionList enableOptions(enableRecords, OPT_INTEGER, false);

// A table with two keys (one a pseudo key column), a read-write column
// with options, a write-only column and a read-only column.
constexpr DescriptorRecord Record(const char* oid, const char* label, int syntax, int access,
                                  QvOptionList* options = nullptr, const char* getExpr = nullptr) {
    // The four trailing pointers are left null in every record.
    return {oid, label, syntax, access, options, getExpr, nullptr, nullptr, nullptr, nullptr};
}

// The terminating record: the list and CountDescriptorRecords stop before it.
const DescriptorRecord endRecord = Record(nullptr, nullptr, 0, 0);

// A table with two keys (one a pseudo key column), a read-write column
// with options, a write-only column and a read-only column.
const DescriptorRecord rowTable[] = {
    Record("1.3.6.1.4.1.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Record(" ", "Port", SYN_INTEGER, ACC_NOTACCESS_IMPLIED),
    Record("1.3.6.1.4.1.1.1.3", "State", SYN_INTEGER, ACC_READWRITE, &enableOptions),
    Record("1.3.6.1.4.1.1.1.4", "Secret", SYN_DISPLAYSTR, ACC_WRITEONLY),
    Record("1.3.6.1.4.1.1.1.5", "Counter", SYN_COUNTER, ACC_READONLY, nullptr, "[2]+1"),
    endRecord,
};

// A table holding only the terminator, and so no variables.
const DescriptorRecord endOnly[] = {endRecord};

}  // namespace

TEST(QvSNMPVarList, CopiesEveryRecordOfTheTable) {
    // Item type MVT_UMV with two keys, so Index and Port are the keys.
    QvSNMPVarList list(rowTable, MVT_UMV, 2);
    EXPECT_EQ(CountDescriptorRecords(rowTable), 5);
    ASSERT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.itemType, MVT_UMV);
    EXPECT_EQ(list.keyCount, 2);
    EXPECT_EQ(list.instance, "");
    EXPECT_EQ(list.name, "");
    const QvSNMPVar* state = list.GetVar(2);
    EXPECT_EQ(state->oid, "1.3.6.1.4.1.1.1.3");
    EXPECT_EQ(state->label, "State");
    EXPECT_EQ(state->syntax, SYN_INTEGER);
    EXPECT_EQ(state->access, ACC_READWRITE);
    EXPECT_EQ(state->options, &enableOptions);
    // A null get expression becomes an empty optional, and a text one becomes a set optional.
    EXPECT_FALSE(state->getExpr.has_value());
    EXPECT_EQ(state->value, "");
    EXPECT_EQ(state->currentOid, "");
    EXPECT_EQ(list.GetVar(4)->getExpr, std::optional<std::string>("[2]+1"));
}

TEST(QvSNMPVarList, NullOrEmptyTablesGiveNoVariables) {
    // A null table and a table holding only the terminator both give an empty list.
    EXPECT_EQ(QvSNMPVarList(nullptr, SVT_SV, 0).GetCount(), 0);
    EXPECT_EQ(QvSNMPVarList(endOnly, SVT_SV, 0).GetCount(), 0);
    EXPECT_EQ(CountDescriptorRecords(nullptr), 0);
    QvSNMPVarList list;
    // Append adds the records after those already held, so the second copy starts at index 5.
    list.Append(rowTable);
    list.Append(rowTable);
    EXPECT_EQ(list.GetCount(), 10);
    EXPECT_EQ(list.GetVar(5)->label, "Index");
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(QvSNMPVarList, AssignmentCopiesDeeplyAndKeepsTheTargetsInstance) {
    QvSNMPVarList source(rowTable, MVT_FMV, 2);
    source.name = "rows";
    source.instance = "7";
    source.GetVar(2)->value = "enabled";

    QvSNMPVarList target(endOnly, SVT_SV, 0);
    target.instance = "3";
    target.optionLists.push_back(std::make_unique<QvOptionList>(enableRecords, OPT_INTEGER, false));
    // Assignment copies the variables, item type, key count and name, but the target keeps its own
    // instance and its owned option lists.
    target = source;
    EXPECT_EQ(target.GetCount(), 5);
    EXPECT_EQ(target.itemType, MVT_FMV);
    EXPECT_EQ(target.keyCount, 2);
    EXPECT_EQ(target.name, "rows");
    EXPECT_EQ(target.instance, "3");
    EXPECT_EQ(target.optionLists.size(), 1u);
    EXPECT_EQ(target.GetVar(2)->value, "enabled");

    // The variables are separate copies, yet their option pointers still point to the same list.
    target.GetVar(2)->value = "disabled";
    target.GetVar(0)->oid = "9";
    EXPECT_EQ(source.GetVar(2)->value, "enabled");
    EXPECT_EQ(source.GetVar(0)->oid, "1.3.6.1.4.1.1.1.1");
    EXPECT_EQ(target.GetVar(2)->options, source.GetVar(2)->options);

    // A copy made by construction starts with an empty instance instead of the source's.
    const QvSNMPVarList copy(source);
    EXPECT_EQ(copy.GetCount(), 5);
    EXPECT_EQ(copy.instance, "");
    EXPECT_EQ(copy.name, "rows");

    target = target;  // self-assignment keeps the variables
    EXPECT_EQ(target.GetCount(), 5);
}

TEST(QvSNMPVarList, AppendToOidsExtendsEveryOid) {
    QvSNMPVarList list(rowTable, MVT_SV, 0);
    // AppendToOids adds a dot and the suffix to every OID, even the blank one of the pseudo key
    // column.
    list.AppendToOids("1.2");
    EXPECT_EQ(list.GetVar(0)->oid, "1.3.6.1.4.1.1.1.1.1.2");
    EXPECT_EQ(list.GetVar(1)->oid, " .1.2");
}

namespace {

struct PredicateCase {
    int access;
    std::uint8_t itemType;
    int index;  // within a list whose key count is 2
    bool readable, writable, shown, hidden, implied;
};

// Non-accessible keys are never readable, and they are writable only in MVT_UMV and MVT_FMV lists
// at a key index. Write-only columns are hidden unless ACC_IMPLIED is set. ACC_HIDDEN hides a
// column that stays readable and writable, while ACC_INVALID hides it and removes both read and
// write.
const PredicateCase predicateCases[] = {
    // access                         item     idx  read   write  shown  hidden impl
    {ACC_NOTACCESS, MVT_UMV, 0, false, true, true, false, false},
    {ACC_NOTACCESS, MVT_FMV, 1, false, true, true, false, false},
    {ACC_NOTACCESS, SVT_SV, 0, false, false, true, false, false},
    {ACC_NOTACCESS, MVT_SV, 1, false, false, true, false, false},
    {ACC_NOTACCESS, MVT_UMV, 2, false, false, true, false, false},
    {ACC_NOTACCESS_IMPLIED, MVT_UMV, 1, false, true, true, false, true},
    {ACC_READONLY, SVT_SV, 2, true, false, true, false, false},
    {ACC_READWRITE, SVT_SV, 2, true, true, true, false, false},
    {ACC_WRITEONLY, SVT_SV, 2, false, true, false, true, false},
    {ACC_WRITEONLY | ACC_IMPLIED, SVT_SV, 2, false, true, false, false, true},
    {ACC_DERIVED, SVT_SV, 2, false, false, true, false, false},
    {ACC_READWRITE | ACC_HIDDEN, SVT_SV, 2, true, true, false, true, false},
    {ACC_READWRITE | ACC_INVALID, SVT_SV, 2, false, false, false, true, false},
    {ACC_NOTACCESS | ACC_INVALID, MVT_UMV, 0, false, false, false, true, false},
    // bits above the low byte are ignored by all but the hidden-column test
    {ACC_READONLY | 0x100, SVT_SV, 2, true, false, true, false, false},
    {ACC_WRITEONLY | 0x100, SVT_SV, 2, false, true, false, false, false},
};

}  // namespace

TEST(QvSNMPVarList, PredicatesFollowTheAccessBits) {
    for (const PredicateCase& c : predicateCases) {
        SCOPED_TRACE(testing::Message() << "access " << c.access << " item type " << int(c.itemType) << " index "
                                        << c.index);
        // Each case sets the access of one variable in a fresh list whose key count is 2.
        QvSNMPVarList list(rowTable, c.itemType, 2);
        list.GetVar(c.index)->access = c.access;
        EXPECT_EQ(list.IsReadable(c.index), c.readable);
        EXPECT_EQ(list.IsWritable(c.index), c.writable);
        EXPECT_EQ(list.IsShownColumn(c.index), c.shown);
        EXPECT_EQ(list.IsHiddenColumn(c.index), c.hidden);
        EXPECT_EQ(list.IsImplied(c.index), c.implied);
    }
}

TEST(QvSNMPVarList, CountsShownAndHiddenColumns) {
    QvSNMPVarList list(rowTable, MVT_UMV, 2);
    EXPECT_EQ(list.ShownColumnCount(), 4);   // both keys, State, Counter
    EXPECT_EQ(list.HiddenColumnCount(), 1);  // Secret
    // Hiding State moves it from the shown count to the hidden count.
    list.GetVar(2)->access |= ACC_HIDDEN;
    EXPECT_EQ(list.ShownColumnCount(), 3);
    EXPECT_EQ(list.HiddenColumnCount(), 2);
}
