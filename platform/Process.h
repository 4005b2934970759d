#pragma once
// Starting another program (in place of WinExec): never through a shell.
#include <string>
#include <vector>

namespace platform {

// Looks `program` up in the executable's own folder, then along PATH (never
// the current folder, never a name with a slash), and starts it with `args`
// as its argument vector. No descriptor of ours is inherited and the child is
// reaped when it ends. Returns the child's process id, or -1 when it could not
// be started. Arguments are never logged: they can carry passwords.
long StartProgram(const std::string& program, const std::vector<std::string>& args);

// Where StartProgram would find `program`; empty when it finds nothing.
std::string FindProgram(const std::string& program);

}  // namespace platform
