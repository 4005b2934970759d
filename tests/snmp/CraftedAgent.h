/*
 * Starts the crafted-reply agent as a child process with posix_spawn, its stdout sent into a pipe,
 * and reads that pipe until the first newline, end of file or a 10-second silence, so that the
 * port can be taken from the ready line. The destructor sends SIGTERM and polls for up to about
 * five seconds before falling back to SIGKILL and a blocking wait. port() stays 0 when the pipe,
 * the spawn or the ready line fails, so a test can check it first. Copying is deleted because the
 * object owns the child's process id.
 */
#pragma once
// The crafted-reply test agent (kvx_crafted_agent) in one mode: started on a
// free loopback port, stopped by its process id. It logs each request.
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace kvxtest {

class CraftedAgent {
public:
    CraftedAgent(const std::string& mode, const std::string& logPath)
    {
        // The agent opens its log for appending, so the old file is removed first; otherwise a
        // test would also count the requests of an earlier agent.
        std::remove(logPath.c_str());
        int out[2];
        if (pipe(out) != 0)
            return;
        std::vector<std::string> all{KVX_CRAFTED_AGENT, "--mode", mode, "--log", logPath};
        // argv points into the strings of `all`, which must outlive the spawn; posix_spawn needs
        // the nullptr that ends the list.
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Only the child's stdout ends up holding the pipe's write end: it gets a copy, and both
        // original descriptors are closed in the child.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, out[1]);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's write end closed, read returns 0 once the child exits, which ends the
        // loop without waiting out the poll.
        close(out[1]);
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        while (pid_ > 0 && line.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
            char buffer[128];
            const ssize_t got = read(out[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            line.append(buffer, static_cast<std::size_t>(got));
        }
        close(out[0]);
        const std::string ready = "crafted agent ready on 127.0.0.1:";
        if (line.rfind(ready, 0) == 0)
            port_ = std::stoi(line.substr(ready.size()));
    }
    ~CraftedAgent()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        int status = 0;
        // 500 waits of 10 ms give the child about five seconds to exit after SIGTERM.
        for (int i = 0; i < 500 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // If the loop has already reaped the child, this call returns -1 rather than 0, so SIGKILL
        // reaches only a child that is still running.
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    CraftedAgent(const CraftedAgent&) = delete;
    CraftedAgent& operator=(const CraftedAgent&) = delete;

    int port() const { return port_; }

private:
    // -1 means no child was started; the destructor then does nothing.
    pid_t pid_ = -1;
    // 0 until a well-formed ready line has been read.
    int port_ = 0;
};

}  // namespace kvxtest
