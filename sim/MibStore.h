#pragma once
// The simulated switch's object store: values read from snmprec data files,
// what their directives declare (writable subtrees, status columns and the
// values that create and remove rows, default cells of created rows,
// generated rows that give way to hand-made ones), and the set rules (type
// check, row creation and removal, all-or-nothing).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kvxsim {

using Oid = std::vector<std::uint32_t>;

std::optional<Oid> parseOid(const std::string& text);
std::string oidText(const Oid& oid);
bool hasPrefix(const Oid& oid, const Oid& prefix);

// One value as it goes on the wire. `type` is the BER tag (2 INTEGER,
// 4 OCTET STRING, 6 OBJECT IDENTIFIER, 64 IpAddress, 65 Counter32,
// 66 Gauge32, 67 TimeTicks, 70 Counter64).
struct Value {
  int type = 0;
  std::int64_t number = 0;    // INTEGER and the unsigned kinds
  std::string octets;         // OCTET STRING, IpAddress (4 octets)
  Oid oid;                    // OBJECT IDENTIFIER
  bool operator==(const Value&) const = default;
};

// Objects that hold front-panel LED strings (for --flap).
struct LedString {
  Oid prefix;         // every object under it is an LED status string
  int firstPortByte;  // first byte of the port pairs
};

// One binding of a set request, as the agent hands it over.
struct SetBinding {
  Oid oid;
  Value value;
};

// SNMPv2 error statuses the store answers with (RFC 3416 numbering).
enum class SetError {
  NoError = 0,
  WrongType = 7,
  WrongValue = 10,
  NoCreation = 11,
  InconsistentValue = 12,
  NotWritable = 17,
};

struct SetCheck {
  SetError error = SetError::NoError;
  std::size_t index = 0;  // the binding the error belongs to
};

class MibStore {
 public:
  // Reads one data file; later lines (and files) replace earlier ones.
  // Returns false and sets `error` ("file:line: what") on a bad line.
  bool load(const std::string& path, std::string& error);

  const Value* find(const Oid& oid) const;
  // The first object after `oid`, or none at the end of the data.
  std::optional<std::pair<Oid, Value>> next(const Oid& oid) const;
  // True when some object lies under `prefix`.
  bool anyUnder(const Oid& prefix) const;

  // Checks a whole set request without changing anything.
  SetCheck check(const std::vector<SetBinding>& bindings) const;
  // Applies a checked set request; returns what undoes it.
  using Undo = std::vector<std::pair<Oid, std::optional<Value>>>;
  Undo apply(const std::vector<SetBinding>& bindings);
  void undo(const Undo& undo);

  void put(const Oid& oid, const Value& value) { values_[oid] = value; }
  const std::vector<LedString>& ledStrings() const { return leds_; }
  std::vector<Oid> objectsUnder(const Oid& prefix) const;

 private:
  // A table's status column (#!rowstatus). Without options it follows the
  // RowStatus rules; with them, `create` values make a missing row (and stay
  // in its status cell), `remove` removes one, and an existing row takes any
  // other value as it is.
  struct StatusColumn {
    std::uint32_t column = 0;  // arc under the table's entry
    std::vector<long> create{4};
    long remove = 6;
    bool plainRowStatus = true;
  };
  // A default cell of a created row (#!default): a fixed value, or one taken
  // from the row's instance.
  struct DefaultCell {
    Value value;
    bool fromInstance = false;
    std::size_t arc = 0;  // 1-based sub-identifier of the instance; 0 for the last
  };
  // Columns whose rows in one file give way to the rows a later file gives
  // any of them (#!placeholder).
  struct PlaceholderGroup {
    int file = 0;
    bool dropped = false;
    std::vector<Oid> columns;
  };
  // A cell of a table with a status column: entry.column.instance.
  struct RowRef {
    Oid entry;
    Oid instance;
    const StatusColumn* status = nullptr;
    Oid cell(std::uint32_t column) const;
    Oid statusOid() const { return cell(status->column); }
  };

  bool parseLine(const std::string& line, std::string& what);
  bool parseDirective(const std::string& line, std::string& what);
  bool parseRowStatus(const Oid& column, const std::string& options, std::string& what);
  bool parseDefault(const std::string& spec, std::string& what);
  void store(const Oid& oid, const Value& value);
  bool writable(const Oid& oid) const;
  std::optional<RowRef> rowOf(const Oid& oid) const;
  // True when a column of `entry` other than `except` has a cell at `instance`.
  bool anyColumnHas(const Oid& entry, const Oid& instance, std::optional<std::uint32_t> except = {}) const;
  bool rowExists(const RowRef& row) const { return anyColumnHas(row.entry, row.instance); }
  // For a cell of a plain writable subtree: its column, when a sibling
  // column has a cell at the same instance.
  std::optional<Oid> columnWithSiblingRow(const Oid& oid) const;
  std::optional<int> columnType(const Oid& column) const;
  std::optional<Value> defaultFor(const DefaultCell& d, const Oid& instance) const;

  std::map<Oid, Value> values_;
  std::vector<Oid> writable_;
  std::map<Oid, StatusColumn> statusColumns_;   // by the table's entry
  std::map<Oid, DefaultCell> defaults_;         // by column
  std::map<Oid, std::size_t> placeholderOf_;    // column -> group
  std::vector<PlaceholderGroup> placeholders_;
  std::vector<LedString> leds_;
  int fileNumber_ = 0;
};

}  // namespace kvxsim
