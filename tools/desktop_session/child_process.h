#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::desktop_session {

// A program with its arguments and environment ("NAME=value"), made ready to start: the program is
// looked up on PATH and the arrays a new process takes are built here, so that starting it does
// nothing but spawn.
class Command {
public:
    Command(std::vector<std::string> arguments, std::vector<std::string> environment);
    // The arrays point into the texts, which a copy would not carry along.
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    Command(Command&&) = default;
    Command& operator=(Command&&) = default;
    ~Command() = default;

    const std::string& program() const { return arguments_.front(); }
    char* const* argv() const { return argv_.data(); }
    char* const* envp() const { return envp_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<std::string> environment_;
    std::vector<char*> argv_;
    std::vector<char*> envp_;
};

// A command started as a process of its own. It dies with this process, and its destructor stops
// and reaps it, so nothing is left behind, whether the caller ends well or not.
class ChildProcess {
public:
    struct Descriptors {
        // Takes both standard output and standard error; without one, the child shares this
        // process's standard input, output and error.
        std::optional<std::filesystem::path> output_file = "/dev/null";
        int inherited_fd = -1;  // handed down under its own number
    };

    ChildProcess(const Command& command, const Descriptors& descriptors);
    explicit ChildProcess(const Command& command);  // its streams on /dev/null
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const noexcept { return pid_; }

    // The status as waitpid reports it, once the process has ended within the deadline.
    std::optional<int> wait_for_exit(std::chrono::milliseconds deadline);
    bool running();

    // Asks politely, then insists, and reaps.
    void stop();

private:
    bool reap(int flags);

    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Text that says how a process ended, for failure messages.
std::string describe_wait_status(int status);

}  // namespace velmora::desktop_session
