#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace velmora::real_window {

// A program started for a test. It dies with the test process, and its destructor stops and reaps
// it, so no test leaves a process behind, whether it passes or fails.
class ChildProcess {
public:
    struct Options {
        std::vector<std::string> arguments;  // the program first
        std::vector<std::string> environment;
        std::string output_file = "/dev/null";  // takes both standard output and standard error
        int inherited_fd = -1;                  // handed down under its own number
    };

    explicit ChildProcess(const Options& options);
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

// This process's environment without the listed variables.
std::vector<std::string> environment_without(const std::vector<std::string>& names);

}  // namespace velmora::real_window
