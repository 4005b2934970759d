#pragma once
// What an interrupted run must not leave behind. SIGINT, SIGTERM and SIGHUP remove
// the registered folders and stop the registered child processes, then end
// the program as the signal would have. Signals that come during the
// clean-up, in any thread, wait for it.
#include <string>
#include <sys/types.h>

namespace snmplib {

// Installs the handlers of SIGINT, SIGTERM and SIGHUP (once; later calls do nothing).
void InstallSignalCleanup();
// A folder removed with everything in it; up to 8 folders.
void RemoveOnSignal(const std::string& folder);
void ForgetOnSignal(const std::string& folder);
// A child process sent SIGTERM; up to 8 children.
void StopOnSignal(pid_t child);
void ForgetChildOnSignal(pid_t child);

}  // namespace snmplib
