/*
 * Starts the kvxsim program as a child process, learns the port it picked from its first output
 * line, and ends it again. The constructor spawns it with "--port 0" plus the caller's arguments,
 * with the child's standard output on a pipe. readReadyLine then waits up to 10 seconds for one
 * line. A line with the ready prefix sets port_; anything else sets error_ and stops the child at
 * once. stop sends SIGTERM and polls for the exit, then uses SIGKILL; it clears pid_ and port_, so
 * later calls only return the stored exit status.
 */
#include "SimProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace kvxtest {

namespace {

// The ready line is this prefix followed by the decimal port; the constructor parses whatever
// follows it.
constexpr const char* kReady = "kvxsim ready on 127.0.0.1:";

// Reads the child's output until the ready line or the end; false on time-out.
bool readReadyLine(int fd, std::string& line) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::string text;
  // A read of 0 bytes (the child closed its output or exited) ends the loop early; the partial
  // text then becomes the line, and the caller's prefix check rejects it.
  while (text.find('\n') == std::string::npos) {
    // The time left is recomputed on each pass, so all reads together share one 10-second deadline
    // rather than 10 seconds each.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    const int n = poll(&p, 1, static_cast<int>(left.count()));
    // A poll interrupted by a signal is retried with whatever time remains.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    char buffer[256];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  line = text.substr(0, text.find('\n'));
  return true;
}

}  // namespace

std::string SimProcess::program() { return KVXSIM_PROGRAM; }

std::string SimProcess::dataFile(const std::string& name) { return std::string(KVXSIM_DATA_DIR) + "/" + name; }

std::vector<std::string> SimProcess::setArgs(const std::string& name) {
  return {"--set", name, "--data-dir", KVXSIM_DATA_DIR};
}

std::string SimProcess::address() const { return "127.0.0.1:" + std::to_string(port_); }

SimProcess::SimProcess(const std::vector<std::string>& args) {
  int out[2];
  // With no pipe no child is started; pid_ stays -1, so the destructor's stop does nothing.
  if (pipe(out) != 0) {
    error_ = "pipe failed";
    return;
  }
  std::vector<std::string> all{program(), "--port", "0"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings held by `all`, so `all` must stay alive and unchanged until
  // posix_spawn returns.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // The child closes both original pipe ends after the dup2, so its standard output is its only
  // write end.
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  // posix_spawn, unlike posix_spawnp, does not search PATH, so program() must be a usable path;
  // the test's environment is passed through.
  const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops its write end so that a read returns 0 once the child exits; otherwise
  // readReadyLine would block until the deadline.
  close(out[1]);
  if (rc != 0) {
    pid_ = -1;
    error_ = "cannot start " + program() + ": " + std::strerror(rc);
    close(out[0]);
    return;
  }
  std::string line;
  if (!readReadyLine(out[0], line) || line.rfind(kReady, 0) != 0) {
    error_ = "kvxsim did not get ready (" + line + ")";
  } else {
    port_ = std::stoi(line.substr(std::strlen(kReady)));
  }
  close(out[0]);
  // ready() means port_ > 0, so a ready line that parses to port 0 also counts as failure and
  // stops the child.
  if (!ready()) stop();
}

SimProcess::~SimProcess() { stop(); }

int SimProcess::stop() {
  if (pid_ <= 0) return exitStatus_;
  kill(pid_, SIGTERM);
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  pid_t done = 0;
  // Checks every 10 ms, without blocking, whether the child has exited, for at most 5 seconds.
  while ((done = waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (done == 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
  // Only a normal exit seen within the wait gives its code; death by a signal, including the
  // SIGKILL above, gives -1.
  exitStatus_ = done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  pid_ = -1;
  port_ = 0;
  return exitStatus_;
}

}  // namespace kvxtest
