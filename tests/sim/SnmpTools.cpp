/*
 * Builds net-snmp command lines as strings and runs them through the shell, returning standard
 * output and error as one text. snmpValue trims that text. snmpWalk parses the "-Oq" lines into a
 * map keyed by OID. Before any tool runs, the environment the tools read is set up once per
 * process, and every later child inherits it.
 */
#include "SnmpTools.h"

#include "test_support.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace kvxtest {

namespace {

// The tools keep their state in the test's own folder and load no MIB files.
void prepareEnvironment() {
  // A function-local static is initialised only once, even under concurrent calls, so the folder
  // and variables are set before the first tool starts.
  static const bool done = [] {
    const std::string dir = tempDir() + "/snmp";
    std::filesystem::create_directories(dir + "/cert_indexes");
    setenv("SNMP_PERSISTENT_DIR", dir.c_str(), 1);
    setenv("MIBS", "", 1);
    return true;
  }();
  (void)done;
}

std::string run(const std::string& command) {
  prepareEnvironment();
  std::string out;
  // The command goes to the shell unquoted, so callers must quote values with spaces themselves
  // (as in s "west ring"). If popen fails, the result is empty.
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    // The tool's exit status is dropped; failures show only in the returned text.
    pclose(pipe);
  }
  return out;
}

// Strips only trailing newlines and spaces; quotes and leading blanks stay.
std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace

std::string community(const std::string& name, const std::string& version) {
  return "-v" + version + " -c " + name;
}

std::string snmpTool(const std::string& tool, const std::string& auth, const std::string& address,
                     const std::string& rest, const std::string& timing) {
  return run(tool + " " + auth + " " + timing + " -On " + address + " " + rest);
}

std::string snmpValue(const std::string& address, const std::string& oid, const std::string& auth) {
  return trimmed(snmpTool("snmpget", auth, address, "-Oqv " + oid));
}

std::map<std::string, std::string> snmpWalk(const std::string& address, const std::string& oid,
                                            const std::string& auth) {
  std::map<std::string, std::string> rows;
  std::istringstream lines(snmpTool("snmpbulkwalk", auth, address, "-Oq " + oid));
  std::string line, last;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    if (line.front() != '.') {  // a long hex string goes on over several lines
      // Continuation lines are joined with one space to the value of the last OID; any that come
      // before the first OID line are dropped.
      if (!last.empty()) rows[last] += " " + trimmed(line);
      continue;
    }
    const auto blank = line.find(' ');
    // The key drops the leading dot: for ".1.2.3 5", blank is 6, so the key is "1.2.3" and the
    // value "5". A line with no blank keeps the whole OID and gets an empty value.
    last = line.substr(1, blank - 1);
    rows[last] = blank == std::string::npos ? "" : trimmed(line.substr(blank + 1));
  }
  return rows;
}

}  // namespace kvxtest
