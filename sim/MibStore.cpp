#include "MibStore.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace kvxsim {

namespace {

constexpr int kInteger = 2, kOctets = 4, kObjectId = 6, kIpAddress = 64, kCounter32 = 65,
              kGauge32 = 66, kTimeTicks = 67, kCounter64 = 70;

constexpr long kActive = 1, kNotInService = 2, kCreateAndGo = 4, kCreateAndWait = 5, kDestroy = 6;

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

template <typename T>
bool toNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end && !text.empty();
}

bool hexToOctets(const std::string& hex, std::string& out) {
  std::string digits;
  for (char c : hex)
    if (!isspace(static_cast<unsigned char>(c))) digits += c;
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
  if (tag == "4x") {
    v.type = kOctets;
    return hexToOctets(text, v.octets);
  }
  int type = 0;
  if (!toNumber(tag, type)) return false;
  v.type = type;
  switch (type) {
    case kInteger: {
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
      v.number = static_cast<std::int64_t>(n);
      return true;
    }
    default:
      return false;
  }
}

bool typeAccepted(int stored, int sent) {
  return stored == sent || ((stored == kCounter32 || stored == kGauge32) && sent == kGauge32);
}

}  // namespace

std::optional<Oid> parseOid(const std::string& text) {
  std::string t = trim(text);
  if (!t.empty() && t.front() == '.') t.erase(0, 1);
  if (t.empty()) return std::nullopt;
  Oid oid;
  std::stringstream in(t);
  std::string arc;
  while (std::getline(in, arc, '.')) {
    std::uint32_t n = 0;
    if (!toNumber(arc, n)) return std::nullopt;
    oid.push_back(n);
  }
  if (t.back() == '.') return std::nullopt;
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
  return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

bool MibStore::load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open";
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string what;
    if (!parseLine(line, what)) {
      error = path + ":" + std::to_string(number) + ": " + what;
      return false;
    }
  }
  return true;
}

bool MibStore::parseLine(const std::string& raw, std::string& what) {
  std::string line = raw;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::string t = trim(line);
  if (t.rfind("#!", 0) == 0) return parseDirective(t.substr(2), what);
  if (t.empty() || t.front() == '#') return true;
  const auto bar1 = line.find('|');
  const auto bar2 = bar1 == std::string::npos ? bar1 : line.find('|', bar1 + 1);
  if (bar2 == std::string::npos) {
    what = "expected OID|type|value";
    return false;
  }
  auto oid = parseOid(line.substr(0, bar1));
  if (!oid) {
    what = "bad OID";
    return false;
  }
  Value v;
  // An octet string keeps its blanks; other values are trimmed.
  const std::string tag = trim(line.substr(bar1 + 1, bar2 - bar1 - 1));
  std::string text = line.substr(bar2 + 1);
  if (tag != "4") text = trim(text);
  if (!parseValue(tag, text, v)) {
    what = "bad value for type " + tag;
    return false;
  }
  values_[*oid] = v;
  return true;
}

bool MibStore::parseDirective(const std::string& text, std::string& what) {
  std::istringstream in(text);
  std::string name, oidArg, extra;
  in >> name >> oidArg;
  auto oid = parseOid(oidArg);
  if (!oid) {
    what = "directive needs an OID";
    return false;
  }
  if (name == "writable") {
    writable_.push_back(*oid);
  } else if (name == "rowstatus") {
    rowStatusColumns_.push_back(*oid);
  } else if (name == "leds") {
    int first = 0;
    in >> extra;
    if (!toNumber(extra, first) || first < 0) {
      what = "leds needs the first port byte";
      return false;
    }
    leds_.push_back({*oid, first});
  } else {
    what = "unknown directive " + name;
    return false;
  }
  return true;
}

const Value* MibStore::find(const Oid& oid) const {
  auto it = values_.find(oid);
  return it == values_.end() ? nullptr : &it->second;
}

std::optional<std::pair<Oid, Value>> MibStore::next(const Oid& oid) const {
  auto it = values_.upper_bound(oid);
  if (it == values_.end()) return std::nullopt;
  return *it;
}

bool MibStore::anyUnder(const Oid& prefix) const {
  auto it = values_.lower_bound(prefix);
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

Oid MibStore::RowRef::statusOid() const {
  Oid o = statusColumn;
  o.insert(o.end(), instance.begin(), instance.end());
  return o;
}

std::optional<MibStore::RowRef> MibStore::rowOf(const Oid& oid) const {
  for (const Oid& column : rowStatusColumns_) {
    const Oid entry(column.begin(), column.end() - 1);
    // A cell is entry.column.instance; the instance is not empty.
    if (oid.size() > entry.size() + 1 && hasPrefix(oid, entry))
      return RowRef{column, Oid(oid.begin() + static_cast<long>(entry.size()) + 1, oid.end())};
  }
  return std::nullopt;
}

bool MibStore::rowExists(const RowRef& row) const { return find(row.statusOid()) != nullptr; }

// The type the other rows give a column, if any row has it.
std::optional<int> MibStore::columnType(const Oid& cell, const RowRef& row) const {
  const Oid column(cell.begin(), cell.end() - static_cast<long>(row.instance.size()));
  auto it = values_.lower_bound(column);
  if (it != values_.end() && hasPrefix(it->first, column)) return it->second.type;
  return std::nullopt;
}

std::optional<long> MibStore::statusValue(const Value& v) {
  if (v.type != kInteger) return std::nullopt;
  return static_cast<long>(v.number);
}

SetCheck MibStore::check(const std::vector<SetBinding>& bindings) const {
  auto creates = [&](const RowRef& row) {
    return !rowExists(row) && std::any_of(bindings.begin(), bindings.end(), [&](const SetBinding& b) {
             return b.oid == row.statusOid() && statusValue(b.value) == kCreateAndGo;
           });
  };
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const SetBinding& b = bindings[i];
    const auto row = rowOf(b.oid);
    const bool isStatus = row && b.oid == row->statusOid();
    auto fail = [&](SetError e) { return SetCheck{e, i}; };
    if (isStatus && b.value.type != kInteger) return fail(SetError::WrongType);
    if (const Value* current = find(b.oid)) {
      if (!writable(b.oid)) return fail(SetError::NotWritable);
      if (!typeAccepted(current->type, b.value.type)) return fail(SetError::WrongType);
      if (isStatus) {
        const long s = b.value.number;
        if (s == kCreateAndGo || s == kCreateAndWait) return fail(SetError::InconsistentValue);
        if (s != kActive && s != kNotInService && s != kDestroy) return fail(SetError::WrongValue);
      }
      continue;
    }
    if (isStatus) {
      const long s = b.value.number;
      if (s == kDestroy) continue;  // destroying a missing row is no error
      if (s == kActive || s == kNotInService) return fail(SetError::InconsistentValue);
      if (s != kCreateAndGo) return fail(SetError::WrongValue);  // no createAndWait here
      if (!writable(b.oid)) return fail(SetError::NoCreation);
      continue;
    }
    if (!row || !creates(*row) || !writable(b.oid)) return fail(SetError::NoCreation);
    if (auto type = columnType(b.oid, *row); type && !typeAccepted(*type, b.value.type))
      return fail(SetError::WrongType);
  }
  return {};
}

MibStore::Undo MibStore::apply(const std::vector<SetBinding>& bindings) {
  Undo undo;
  auto store = [&](const Oid& oid, Value v) {
    auto it = values_.find(oid);
    undo.emplace_back(oid, it == values_.end() ? std::nullopt : std::optional<Value>(it->second));
    if (it != values_.end()) v.type = it->second.type;  // a counter set as a gauge stays a counter
    values_[oid] = v;
  };
  for (const SetBinding& b : bindings) {
    const auto row = rowOf(b.oid);
    const bool isStatus = row && b.oid == row->statusOid();
    if (isStatus && b.value.number == kDestroy) {
      const Oid entry(row->statusColumn.begin(), row->statusColumn.end() - 1);
      for (auto it = values_.lower_bound(entry); it != values_.end() && hasPrefix(it->first, entry);) {
        const bool cellOfRow = it->first.size() == entry.size() + 1 + row->instance.size() &&
                               std::equal(row->instance.begin(), row->instance.end(),
                                          it->first.begin() + static_cast<long>(entry.size()) + 1);
        if (cellOfRow) {
          undo.emplace_back(it->first, it->second);
          it = values_.erase(it);
        } else {
          ++it;
        }
      }
    } else if (isStatus && b.value.number == kCreateAndGo) {
      Value active = b.value;
      active.number = kActive;
      store(b.oid, active);
    } else {
      store(b.oid, b.value);
    }
  }
  return undo;
}

void MibStore::undo(const Undo& undo) {
  for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
    if (it->second)
      values_[it->first] = *it->second;
    else
      values_.erase(it->first);
  }
}

}  // namespace kvxsim
