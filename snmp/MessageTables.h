#pragma once
// The seven message tables. Each is reached through a pointer variable that
// starts at its built-in table and may be replaced once at start-up by the
// messages of its file (LoadMessageTable); the texts are the system's own.
#include <string>

class MessageTable {
public:
    constexpr MessageTable(const char* const* texts, int count,
                           const MessageTable* fallback = nullptr)
        : texts_(texts), count_(count), fallback_(fallback) {}

    int Count() const { return count_; }
    // Entry i; beyond a shorter loaded table the entry of the table it
    // replaced (the built-in text); "" outside every table.
    const char* Text(int i) const;
    const char* operator[](int i) const { return Text(i); }

private:
    const char* const* texts_;
    int count_;
    const MessageTable* fallback_;
};

extern const MessageTable* CommonMessages;     // "errmsg\common.err", by message number
extern const MessageTable* SnmpMessages;       // "errmsg\snmp.err", agent error status - 1
extern const MessageTable* SnmpV3Messages;     // "errmsg\snmpv3.err", -1402 - status
extern const MessageTable* SnmpUsmMessages;    // "errmsg\snmpusm.err", status - 1401
extern const MessageTable* SnmpClassMessages;  // "errmsg\snmpclass.err", -1 - status
extern const MessageTable* QvSnmpMessages;     // "errmsg\qvsnmp.err", -500 - code
extern const MessageTable* StatusTemplates;    // "errmsg\snmp.msg", 0 get, 1 set

// The built-in tables themselves (what the pointers start at).
extern const MessageTable BuiltInCommonMessages;
extern const MessageTable BuiltInSnmpMessages;
extern const MessageTable BuiltInSnmpV3Messages;
extern const MessageTable BuiltInSnmpUsmMessages;
extern const MessageTable BuiltInSnmpClassMessages;
extern const MessageTable BuiltInQvSnmpMessages;
extern const MessageTable BuiltInStatusTemplates;

// Replaces `table` by the non-blank lines of the file (a Windows-style path,
// mapped to the host) when the file can be read and holds at least one
// message; otherwise leaves it. Lines are read in pieces of at most 1023
// characters. Never fails; a loaded table is kept for the rest of the run.
void LoadMessageTable(const MessageTable*& table, const std::string& fileName);
