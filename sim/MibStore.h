#pragma once
// The simulated switch's object store: values read from snmprec data files,
// the writable subtrees and RowStatus columns their directives declare, and the
// set rules (type check, row creation and destruction, all-or-nothing).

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
  bool parseLine(const std::string& line, std::string& what);
  bool parseDirective(const std::string& line, std::string& what);
  bool writable(const Oid& oid) const;
  // The RowStatus column whose table `oid` is a cell of, with the instance.
  struct RowRef {
    Oid statusColumn;
    Oid instance;
    Oid statusOid() const;
  };
  std::optional<RowRef> rowOf(const Oid& oid) const;
  bool rowExists(const RowRef& row) const;
  std::optional<int> columnType(const Oid& cell, const RowRef& row) const;
  static std::optional<long> statusValue(const Value& v);

  std::map<Oid, Value> values_;
  std::vector<Oid> writable_;
  std::vector<Oid> rowStatusColumns_;
  std::vector<LedString> leds_;
};

}  // namespace kvxsim
