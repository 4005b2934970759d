#pragma once
// Glue between the object store and net-snmp's agent library: the handler that
// answers get, get-next and set, the per-request hook behind the request log
// and the fault modes, and the LED flapper.

#include <cstdio>

namespace kvxsim {

class MibStore;

struct FaultModes {
  int dropEvery = 0;  // ignore every n-th request (0: none)
  int delayMs = 0;    // hold every reply this long
  bool silent = false;  // answer nothing at all
};

// What the request log holds besides each request's kind and names.
struct LogOptions {
  bool values = false;  // a set's values after its names ("name=value")
};

// Registers the handler over the whole tree and the request hook. Call after
// init_agent and before init_snmp. `log` may be null; the store and log must
// outlive the agent.
void registerAgent(MibStore& store, const FaultModes& faults, std::FILE* log, LogOptions logOptions = {});

// Starts turning a random port LED on or off every second.
void startFlapping();

}  // namespace kvxsim
