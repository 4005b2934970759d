/*
 * Loads SNMP object values from text files into an ordered store and answers look-ups and set
 * requests against it. load reads each file line by line: data lines "OID|type|value" become
 * values, and "#!" directives declare writable subtrees, row status columns, placeholder groups,
 * LED strings and column defaults. check judges a whole set request without changing anything and
 * names the first bad binding; apply then writes it, removing and creating rows through their
 * status bindings, and returns the old values that undo restores. Files are counted so that a
 * later file can replace a placeholder group that an earlier one filled.
 */
#include "MibStore.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace kvxsim {

namespace {

// The ASN.1 and SMI type tags, as they appear in the type field of a data line and in Value::type.
constexpr int kInteger = 2, kOctets = 4, kObjectId = 6, kIpAddress = 64, kCounter32 = 65,
              kGauge32 = 66, kTimeTicks = 67, kCounter64 = 70;

// RowStatus values of SNMPv2-TC, used when a status column has no create or remove options.
constexpr long kActive = 1, kNotInService = 2, kCreateAndGo = 4, kCreateAndWait = 5;

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

template <typename T>
bool toNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  // The whole text must be one number in the range of T: "12x", "" and, for an unsigned T, "-1"
  // all fail.
  return ec == std::errc() && p == end && !text.empty();
}

bool hexToOctets(const std::string& hex, std::string& out) {
  std::string digits;
  for (char c : hex)
    if (!isspace(static_cast<unsigned char>(c))) digits += c;
  // Blanks anywhere are ignored, so "0a 1B" gives the two bytes 0x0A and 0x1B; an odd digit count
  // fails.
  if (digits.size() % 2) return false;
  out.clear();
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    unsigned byte = 0;
    auto [p, ec] = std::from_chars(digits.data() + i, digits.data() + i + 2, byte, 16);
    if (ec != std::errc() || p != digits.data() + i + 2) return false;
    out += static_cast<char>(byte);
  }
  return true;
}

// Parses the value field of a data line for the given type tag.
bool parseValue(const std::string& tag, const std::string& text, Value& v) {
  // "4x" is an octet string written in hexadecimal; plain "4" takes the text itself as the bytes.
  if (tag == "4x") {
    v.type = kOctets;
    return hexToOctets(text, v.octets);
  }
  int type = 0;
  if (!toNumber(tag, type)) return false;
  v.type = type;
  switch (type) {
    case kInteger: {
      // INTEGER is 32-bit signed, so 2147483648 is refused.
      std::int32_t n = 0;
      if (!toNumber(text, n)) return false;
      v.number = n;
      return true;
    }
    case kOctets:
      v.octets = text;
      return true;
    case kObjectId: {
      auto oid = parseOid(text);
      if (!oid) return false;
      v.oid = *oid;
      return true;
    }
    case kIpAddress: {
      auto parts = parseOid(text);
      if (!parts || parts->size() != 4 || std::any_of(parts->begin(), parts->end(), [](auto b) { return b > 255; }))
        return false;
      v.octets.clear();
      for (auto b : *parts) v.octets += static_cast<char>(b);
      return true;
    }
    case kCounter32:
    case kGauge32:
    case kTimeTicks: {
      std::uint32_t n = 0;
      if (!toNumber(text, n)) return false;
      v.number = n;
      return true;
    }
    case kCounter64: {
      std::uint64_t n = 0;
      if (!toNumber(text, n)) return false;
      // Kept as the same 64 bits, so values from 2^63 up read as negative in the signed field.
      v.number = static_cast<std::int64_t>(n);
      return true;
    }
    default:
      return false;
  }
}

bool typeAccepted(int stored, int sent) {
  // A Gauge32 may be written into a Counter32 cell, and apply then keeps Counter32; any other
  // mismatch is refused.
  return stored == sent || ((stored == kCounter32 || stored == kGauge32) && sent == kGauge32);
}

// Splits a data line (or the value part of a #!default directive) into OID, type tag and
// value text. An octet string keeps its blanks; other values are trimmed.
bool splitRecord(const std::string& line, std::string& oid, std::string& tag, std::string& text) {
  const auto bar1 = line.find('|');
  // Only the first two bars split the line; any later bar belongs to the value.
  const auto bar2 = bar1 == std::string::npos ? bar1 : line.find('|', bar1 + 1);
  if (bar2 == std::string::npos) return false;
  oid = line.substr(0, bar1);
  tag = trim(line.substr(bar1 + 1, bar2 - bar1 - 1));
  text = line.substr(bar2 + 1);
  // Tag "4" keeps the value's leading and trailing blanks; the OID field is left untrimmed, since
  // parseOid trims it.
  if (tag != "4") text = trim(text);
  return true;
}

bool isNumberType(int type) {
  return type == kInteger || type == kCounter32 || type == kGauge32 || type == kTimeTicks;
}

}  // namespace


std::optional<Oid> parseOid(const std::string& text) {
  std::string t = trim(text);
  // The leading dot is optional: ".1.3.6" and "1.3.6" both give 1.3.6.
  if (!t.empty() && t.front() == '.') t.erase(0, 1);
  if (t.empty() || t.back() == '.') return std::nullopt;
  Oid oid;
  const char* p = t.data();
  const char* end = p + t.size();
  while (p < end) {
    std::uint32_t n = 0;
    auto [after, ec] = std::from_chars(p, end, n);
    // Refuses empty arcs ("1..3"), anything but digits, and arcs too large for 32 bits.
    if (ec != std::errc() || after == p || (after < end && *after != '.')) return std::nullopt;
    oid.push_back(n);
    p = after + (after < end ? 1 : 0);
  }
  return oid;
}

std::string oidText(const Oid& oid) {
  std::string s;
  for (auto arc : oid) {
    if (!s.empty()) s += '.';
    s += std::to_string(arc);
  }
  return s;
}

bool hasPrefix(const Oid& oid, const Oid& prefix) {
  // An empty prefix matches every OID.
  return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

Oid MibStore::RowRef::cell(std::uint32_t column) const {
  Oid o = entry;
  // Example: entry 1.3.9, column 2 and instance 7 give 1.3.9.2.7.
  o.push_back(column);
  o.insert(o.end(), instance.begin(), instance.end());
  return o;
}

bool MibStore::load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open";
    return false;
  }
  // Counts the files so that store and the placeholder groups can tell values of this file from
  // those of earlier ones.
  ++fileNumber_;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string what;
    if (!parseLine(line, what)) {
      error = path + ":" + std::to_string(number) + ": " + what;
      // Stops at the first bad line; the values stored from earlier lines stay in the store.
      return false;
    }
  }
  return true;
}

bool MibStore::parseLine(const std::string& raw, std::string& what) {
  std::string line = raw;
  // Drops a trailing CR, so files with CRLF line ends parse the same.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::string t = trim(line);
  // Directives are tested before comments because "#!" also starts with '#'; both may follow
  // blanks.
  if (t.rfind("#!", 0) == 0) return parseDirective(t.substr(2), what);
  if (t.empty() || t.front() == '#') return true;
  std::string oidField, tag, text;
  // The untrimmed line goes on, so a type-4 value keeps its blanks.
  if (!splitRecord(line, oidField, tag, text)) {
    what = "expected OID|type|value";
    return false;
  }
  auto oid = parseOid(oidField);
  if (!oid) {
    what = "bad OID";
    return false;
  }
  Value v;
  if (!parseValue(tag, text, v)) {
    what = "bad value for type " + tag;
    return false;
  }
  store(*oid, v);
  return true;
}

// Stores a value of the file being read. The first value a later file gives
// a placeholder group's columns drops what earlier files put there.
void MibStore::store(const Oid& oid, const Value& value) {
  if (!placeholderOf_.empty()) {
    // The longest prefix of the OID that is a declared placeholder column decides, and only that
    // one.
    for (std::size_t length = oid.size(); length > 0; --length) {
      auto it = placeholderOf_.find(Oid(oid.begin(), oid.begin() + static_cast<long>(length)));
      if (it == placeholderOf_.end()) continue;
      PlaceholderGroup& group = placeholders_[it->second];
      // Only a group declared in an earlier file, and only once, so the later values of this file
      // then build up normally. Example: file 1 declares and fills the group; the first value file
      // 2 gives under any of its columns erases file 1's values under all of them.
      if (group.file < fileNumber_ && !group.dropped) {
        group.dropped = true;
        for (const Oid& column : group.columns) {
          auto first = values_.lower_bound(column);
          auto last = first;
          while (last != values_.end() && hasPrefix(last->first, column)) ++last;
          values_.erase(first, last);
        }
      }
      break;
    }
  }
  values_[oid] = value;
}

bool MibStore::parseDirective(const std::string& text, std::string& what) {
  std::istringstream in(text);
  std::string name;
  in >> name;
  std::string rest;
  std::getline(in, rest);
  rest = trim(rest);
  // The argument of a default is a whole record with bars, so it skips the OID-and-options split
  // below.
  if (name == "default") return parseDefault(rest, what);

  std::istringstream args(rest);
  std::string oidArg;
  args >> oidArg;
  auto oid = parseOid(oidArg);
  if (!oid) {
    what = "directive needs an OID";
    return false;
  }
  std::string options;
  std::getline(args, options);
  if (name == "writable") {
    // Stored as a prefix: every OID under it counts as writable.
    writable_.push_back(*oid);
  } else if (name == "rowstatus") {
    return parseRowStatus(*oid, options, what);
  } else if (name == "placeholder") {
    // The directive's own OID is the group's first column.
    PlaceholderGroup group{fileNumber_, false, {*oid}};
    std::istringstream more(options);
    for (std::string column; more >> column;) {
      auto c = parseOid(column);
      if (!c) {
        what = "placeholder needs OIDs";
        return false;
      }
      group.columns.push_back(*c);
    }
    // A column named again in a later group is remapped to that group.
    for (const Oid& column : group.columns) placeholderOf_[column] = placeholders_.size();
    placeholders_.push_back(std::move(group));
  } else if (name == "leds") {
    int first = 0;
    if (!toNumber(trim(options), first) || first < 0) {
      what = "leds needs the first port byte";
      return false;
    }
    // The byte offset, in each string under the OID, where the port byte pairs begin; the agent's
    // flapper reads it.
    leds_.push_back({*oid, first});
  } else {
    what = "unknown directive " + name;
    return false;
  }
  return true;
}

// "#!rowstatus OID [create=V,...] [remove=V]"
bool MibStore::parseRowStatus(const Oid& column, const std::string& options, std::string& what) {
  if (column.size() < 2) {
    what = "rowstatus needs a column OID";
    return false;
  }
  StatusColumn status;
  // Only the last arc is kept, and the rest of the OID is the entry that keys the map, so a second
  // directive for the same entry replaces the first.
  status.column = column.back();
  std::istringstream in(options);
  for (std::string option; in >> option;) {
    const auto equals = option.find('=');
    const std::string key = option.substr(0, equals);
    std::vector<long> numbers;
    if (equals != std::string::npos) {
      std::istringstream list(option.substr(equals + 1));
      for (std::string item; std::getline(list, item, ',');) {
        long n = 0;
        if (!toNumber(item, n)) {
          // One bad number empties the list, which then fails as a bad option below.
          numbers.clear();
          break;
        }
        numbers.push_back(n);
      }
    }
    if (key == "create" && !numbers.empty()) {
      status.create = numbers;
    } else if (key == "remove" && numbers.size() == 1) {
      status.remove = numbers.front();
    } else {
      what = "rowstatus takes create=V,... and remove=V";
      return false;
    }
    // Any option turns off the plain RowStatus rules of check and apply for this column.
    status.plainRowStatus = false;
  }
  statusColumns_[Oid(column.begin(), column.end() - 1)] = status;
  return true;
}

// "#!default COLUMN|type|value", the value "$instance" or "$instance.N" for
// one taken from the row's instance.
bool MibStore::parseDefault(const std::string& spec, std::string& what) {
  std::string oidField, tag, text;
  auto column = splitRecord(spec, oidField, tag, text) ? parseOid(oidField) : std::nullopt;
  if (!column || column->size() < 2) {
    what = "default needs COLUMN|type|value";
    return false;
  }
  DefaultCell cell;
  if (trim(text).rfind("$instance", 0) == 0) {
    // What follows "$instance": empty, or ".N" for the N-th instance arc.
    const std::string arc = trim(text).substr(9);
    cell.fromInstance = true;
    cell.value.type = tag == "4x" ? kOctets : 0;
    // An unreadable tag leaves type 0, which the next test refuses.
    if (tag != "4x" && !toNumber(tag, cell.value.type)) cell.value.type = 0;
    const bool octets = cell.value.type == kOctets || cell.value.type == kIpAddress;
    if (!isNumberType(cell.value.type) && !octets) {
      what = "$instance is for integer, octet string and IP address columns";
      return false;
    }
    // ".N" is only for number columns, and N starts at 1: "$instance.0" fails, "$instance.2" gives
    // arc 2.
    if (!arc.empty() && (octets || arc.front() != '.' || !toNumber(arc.substr(1), cell.arc) || cell.arc == 0)) {
      what = "$instance.N needs an integer column and N from 1";
      return false;
    }
  } else if (!parseValue(tag, text, cell.value)) {
    what = "bad value for type " + tag;
    return false;
  }
  defaults_[*column] = cell;
  return true;
}

std::optional<Value> MibStore::defaultFor(const DefaultCell& d, const Oid& instance) const {
  if (!d.fromInstance) return d.value;
  Value v;
  v.type = d.value.type;
  if (isNumberType(v.type)) {
    // With no N the last arc is used: for instance 3.7, "$instance" gives 7 and "$instance.1"
    // gives 3; an N past the end of the instance gives no default.
    if (instance.empty() || d.arc > instance.size()) return std::nullopt;
    v.number = instance[d.arc ? d.arc - 1 : instance.size() - 1];
  } else if (v.type == kIpAddress) {
    if (instance.size() < 4) return std::nullopt;
    // The last four arcs become the bytes: instance 5.10.0.0.1 gives 10.0.0.1.
    for (auto it = instance.end() - 4; it != instance.end(); ++it) v.octets += static_cast<char>(*it & 0xff);
  } else {
    // A string key: its bytes, without the length that leads them.
    auto first = instance.begin();
    if (!instance.empty() && instance.front() == instance.size() - 1) ++first;
    for (auto it = first; it != instance.end(); ++it) v.octets += static_cast<char>(*it & 0xff);
  }
  return v;
}

const Value* MibStore::find(const Oid& oid) const {
  auto it = values_.find(oid);
  return it == values_.end() ? nullptr : &it->second;
}

std::optional<std::pair<Oid, Value>> MibStore::next(const Oid& oid) const {
  // The first stored OID strictly after the given one, as get-next needs; the given OID itself
  // need not exist.
  auto it = values_.upper_bound(oid);
  if (it == values_.end()) return std::nullopt;
  return *it;
}

bool MibStore::anyUnder(const Oid& prefix) const {
  auto it = values_.lower_bound(prefix);
  // Only the first key at or after the prefix needs testing, because everything under a prefix
  // sorts together after it.
  return it != values_.end() && hasPrefix(it->first, prefix);
}

std::vector<Oid> MibStore::objectsUnder(const Oid& prefix) const {
  std::vector<Oid> out;
  for (auto it = values_.lower_bound(prefix); it != values_.end() && hasPrefix(it->first, prefix); ++it)
    out.push_back(it->first);
  return out;
}

bool MibStore::writable(const Oid& oid) const {
  return std::any_of(writable_.begin(), writable_.end(), [&](const Oid& p) { return hasPrefix(oid, p); });
}

// Entry lengths run from oid.size() - 2 down, so at least a column arc and one instance arc
// remain, and the longest entry with a status column wins. Example: with a status column under
// entry 1.3.9, the cell 1.3.9.2.7 gives instance 7.
std::optional<MibStore::RowRef> MibStore::rowOf(const Oid& oid) const {
  // A cell is entry.column.instance; the instance is not empty.
  for (std::size_t length = oid.size() < 2 ? 0 : oid.size() - 2; length > 0; --length) {
    Oid entry(oid.begin(), oid.begin() + static_cast<long>(length));
    auto it = statusColumns_.find(entry);
    if (it != statusColumns_.end())
      return RowRef{std::move(entry), Oid(oid.begin() + static_cast<long>(length) + 1, oid.end()), &it->second};
  }
  return std::nullopt;
}

bool MibStore::anyColumnHas(const Oid& entry, const Oid& instance, std::optional<std::uint32_t> except) const {
  Oid probe = entry;
  // Arc 0 sorts first, so the look-up finds the first cell of the entry's lowest column.
  probe.push_back(0);
  auto it = values_.lower_bound(probe);
  // One look-up per column: from each column to the next.
  while (it != values_.end() && it->first.size() > entry.size() && hasPrefix(it->first, entry)) {
    const std::uint32_t column = it->first[entry.size()];
    probe.resize(entry.size());
    probe.push_back(column);
    // An empty except never equals a column, so every column is tried.
    if (column != except) {
      probe.insert(probe.end(), instance.begin(), instance.end());
      if (values_.count(probe)) return true;
      probe.resize(entry.size() + 1);
    }
    // Stops before column + 1 would wrap to 0 and restart the scan.
    if (column == UINT32_MAX) break;
    // Jumps past every cell of this column, whatever its instance.
    probe.back() = column + 1;
    it = values_.lower_bound(probe);
  }
  return false;
}

std::optional<Oid> MibStore::columnWithSiblingRow(const Oid& oid) const {
  // The split between column and instance is unknown: try every one inside
  // a writable subtree, the shortest instance first.
  for (std::size_t length = oid.size() - 1; length >= 2 && oid.size() >= 3; --length) {
    const Oid column(oid.begin(), oid.begin() + static_cast<long>(length));
    // A shorter column has only fewer prefixes, so once one is not writable, no shorter one is.
    if (!writable(column)) break;
    const Oid entry(column.begin(), column.end() - 1);
    if (anyColumnHas(entry, Oid(oid.begin() + static_cast<long>(length), oid.end()), column.back())) return column;
  }
  return std::nullopt;
}

// The type the other cells of a column have, if it has any.
std::optional<int> MibStore::columnType(const Oid& column) const {
  auto it = values_.lower_bound(column);
  // The first cell under the column stands for the type of the whole column.
  if (it != values_.end() && hasPrefix(it->first, column)) return it->second.type;
  return std::nullopt;
}

// Judges every binding in order without changing the store and returns the first failure with that
// binding's index, which the agent maps back to its request; the default SetCheck means every
// binding passed.
SetCheck MibStore::check(const std::vector<SetBinding>& bindings) const {
  // The value this request gives the row's status cell, when it sets one as an integer.
  auto statusSet = [&](const RowRef& row) -> std::optional<long> {
    const Oid status = row.statusOid();
    for (const SetBinding& b : bindings)
      if (b.oid == status && b.value.type == kInteger) return static_cast<long>(b.value.number);
    return std::nullopt;
  };
  auto removes = [&](const RowRef& row) { return statusSet(row) == row.status->remove; };
  auto creates = [&](const RowRef& row) {
    const auto s = statusSet(row);
    const auto& create = row.status->create;
    return s && std::find(create.begin(), create.end(), *s) != create.end();
  };
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const SetBinding& b = bindings[i];
    auto fail = [&](SetError e) { return SetCheck{e, i}; };
    const Value* current = find(b.oid);
    auto typeFits = [&](std::optional<int> stored) { return !stored || typeAccepted(*stored, b.value.type); };

    if (const auto row = rowOf(b.oid)) {
      const bool isStatus = b.oid == row->statusOid();
      if (isStatus && b.value.type != kInteger) return fail(SetError::WrongType);
      const bool exists = rowExists(*row);
      // A removal wins over every other binding of its row.
      if (removes(*row)) {
        // A removal needs only a writable status on an existing row; the other bindings of a
        // removed row pass unchecked.
        if (isStatus && exists && !writable(b.oid)) return fail(SetError::NotWritable);
        continue;
      }
      // A present cell, or the status of a present row, is refused as not writable; anything else
      // as no creation.
      if (!writable(b.oid)) return fail(current || (exists && isStatus) ? SetError::NotWritable : SetError::NoCreation);
      if (isStatus) {
        const long s = static_cast<long>(b.value.number);
        // With create or remove options, an existing row takes any integer, while a missing one
        // needs a create value.
        if (!row->status->plainRowStatus) {
          if (!exists && !creates(*row)) return fail(SetError::InconsistentValue);
        } else if (exists) {
          if (s == kCreateAndGo || s == kCreateAndWait) return fail(SetError::InconsistentValue);
          if (s != kActive && s != kNotInService) return fail(SetError::WrongValue);
        } else {
          // A missing row takes only createAndGo; active, notInService and other values are
          // refused.
          if (s == kActive || s == kNotInService) return fail(SetError::InconsistentValue);
          if (s != kCreateAndGo) return fail(SetError::WrongValue);  // no createAndWait here
        }
        continue;
      }
      // The other cells of a new row pass only when the same request creates that row through its
      // status.
      if (!exists && !creates(*row)) return fail(SetError::NoCreation);
      const Oid column(b.oid.begin(), b.oid.begin() + static_cast<long>(row->entry.size()) + 1);
      // A column with no cells yet accepts any type.
      if (!typeFits(current ? std::optional<int>(current->type) : columnType(column)))
        return fail(SetError::WrongType);
      continue;
    }

    if (current) {
      if (!writable(b.oid)) return fail(SetError::NotWritable);
      if (!typeFits(current->type)) return fail(SetError::WrongType);
      continue;
    }
    // A missing cell outside any row can be created only beside a sibling row in a writable
    // subtree.
    const auto column = writable(b.oid) ? columnWithSiblingRow(b.oid) : std::nullopt;
    if (!column) return fail(SetError::NoCreation);
    if (!typeFits(columnType(*column))) return fail(SetError::WrongType);
  }
  return {};
}

// Runs after check in the agent's set sequence and returns one undo record for each change,
// holding the old value or none, in the order the changes were made.
MibStore::Undo MibStore::apply(const std::vector<SetBinding>& bindings) {
  Undo undo;
  auto write = [&](const Oid& oid, Value v) {
    auto it = values_.find(oid);
    undo.emplace_back(oid, it == values_.end() ? std::nullopt : std::optional<Value>(it->second));
    if (it != values_.end()) v.type = it->second.type;  // a counter set as a gauge stays a counter
    values_[oid] = v;
  };
  // Rows are removed and created by their status bindings, judged before
  // anything changes.
  std::vector<RowRef> removed, created;
  for (const SetBinding& b : bindings) {
    auto row = rowOf(b.oid);
    if (!row || b.oid != row->statusOid() || b.value.type != kInteger) continue;
    const long s = static_cast<long>(b.value.number);
    const auto& create = row->status->create;
    // Rows are classed before any write, so a write earlier in this request cannot change whether
    // a row counts as existing.
    if (s == row->status->remove)
      removed.push_back(*row);
    else if (std::find(create.begin(), create.end(), s) != create.end() && !rowExists(*row))
      created.push_back(*row);
  }
  auto isRemoved = [&](const RowRef& row) {
    return std::any_of(removed.begin(), removed.end(),
                       [&](const RowRef& r) { return r.entry == row.entry && r.instance == row.instance; });
  };

  auto isCreated = [&](const RowRef& row) {
    return std::any_of(created.begin(), created.end(),
                       [&](const RowRef& r) { return r.entry == row.entry && r.instance == row.instance; });
  };

  for (const SetBinding& b : bindings) {
    const auto row = rowOf(b.oid);
    // No binding of a row being removed is written, its status included.
    if (row && isRemoved(*row)) continue;
    // createAndGo leaves "active"; a row made by another value keeps it.
    if (row && b.oid == row->statusOid() && b.value.number == kCreateAndGo &&
        (row->status->plainRowStatus || isCreated(*row))) {
      Value active = b.value;
      active.number = kActive;
      write(b.oid, active);
    } else {
      write(b.oid, b.value);
    }
  }
  // Removal erases the row's cell in every column of the entry, jumping from column to column as
  // anyColumnHas does.
  for (const RowRef& row : removed) {
    Oid probe = row.entry;
    probe.push_back(0);
    for (auto it = values_.lower_bound(probe);
         it != values_.end() && it->first.size() > row.entry.size() && hasPrefix(it->first, row.entry);) {
      const std::uint32_t column = it->first[row.entry.size()];
      auto cell = values_.find(row.cell(column));
      if (cell != values_.end()) {
        undo.emplace_back(cell->first, cell->second);
        values_.erase(cell);
      }
      if (column == UINT32_MAX) break;
      probe.back() = column + 1;
      it = values_.lower_bound(probe);
    }
  }
  // Each created row gets the defaults of its entry's columns that the request left unset, and
  // each default written is recorded for undo.
  for (const RowRef& row : created) {
    Oid column = row.entry;
    column.push_back(0);
    for (auto it = defaults_.lower_bound(column); it != defaults_.end() && hasPrefix(it->first, row.entry); ++it) {
      // Defaults more than one arc below the entry are not columns of it.
      if (it->first.size() != row.entry.size() + 1) continue;
      const Oid cell = row.cell(it->first.back());
      // A value the request gave wins over the default.
      if (values_.count(cell)) continue;
      // No default is written when defaultFor cannot derive one from this instance.
      if (auto v = defaultFor(it->second, row.instance)) write(cell, *v);
    }
  }
  return undo;
}

void MibStore::undo(const Undo& undo) {
  // Newest first, so a cell changed twice ends at its value from before the first change, and a
  // cell that did not exist is erased again.
  for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
    if (it->second)
      values_[it->first] = *it->second;
    else
      values_.erase(it->first);
  }
}

}  // namespace kvxsim
