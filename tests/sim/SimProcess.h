#pragma once
// A simulated switch (kvxsim) for tests: started on a free loopback port,
// stopped by its process id.
//
//   kvxtest::SimProcess sim(kvxtest::SimProcess::setArgs("stack2"));
//   ASSERT_TRUE(sim.ready()) << sim.error();
//   ... talk SNMP to sim.address() ("127.0.0.1:PORT") ...

#include <string>
#include <sys/types.h>
#include <vector>

namespace kvxtest {

class SimProcess {
 public:
  // Starts kvxsim with `args` and "--port 0", and waits (up to 10 s) for its
  // ready line. Its diagnostics go to the test's standard error.
  explicit SimProcess(const std::vector<std::string>& args);
  ~SimProcess();
  SimProcess(const SimProcess&) = delete;
  SimProcess& operator=(const SimProcess&) = delete;

  bool ready() const { return port_ > 0; }
  const std::string& error() const { return error_; }
  int port() const { return port_; }
  std::string address() const;  // "127.0.0.1:PORT"
  pid_t pid() const { return pid_; }

  // SIGTERM, then waits for the exit (SIGKILL after 5 s). Returns the exit
  // status, or -1 when it did not exit by itself. Called by the destructor.
  int stop();

  // Path of a data file of the simulator (sim/data/<name>).
  static std::string dataFile(const std::string& name);
  // The arguments that load a whole simulated switch: "stack2" or
  // "standalone" (generated data, the base file and every window's file).
  static std::vector<std::string> setArgs(const std::string& name);
  // Path of the kvxsim program.
  static std::string program();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  int exitStatus_ = -1;
  std::string error_;
};

}  // namespace kvxtest
