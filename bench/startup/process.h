#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace velmora::bench {

// A command made ready to start, so that starting it does nothing but spawn: its argument and
// environment arrays are built beforehand, out of the time measured.
class Command {
public:
    // The environment is this process's own, with the given NAME=VALUE entries replacing or adding
    // to it and the names in `unset` removed.
    Command(std::vector<std::string> arguments, const std::vector<std::string>& environment_changes,
            const std::vector<std::string>& unset = {});

    // Spawns the command with its standard input, output and error on /dev/null. Descriptors
    // without close-on-exec are inherited as they are.
    pid_t start() const;

    const std::string& program() const { return arguments_.front(); }

private:
    std::vector<std::string> arguments_;
    std::vector<std::string> environment_;
    std::vector<char*> argv_;
    std::vector<char*> envp_;
};

// Asks the process to end with SIGTERM, then kills it if it has not ended within `grace`, and
// reaps it. Returns its wait status.
int end_process(pid_t pid, std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

// Whether the process has ended; reaps it if so.
bool has_ended(pid_t pid);

// The processor time that the process's threads have run so far, in milliseconds, from the
// scheduler's nanosecond account (/proc/<pid>/task/*/schedstat), or -1 if it cannot be read.
double processor_milliseconds(pid_t pid);

// The process's resident memory in KiB (VmRSS in /proc/<pid>/status), or -1 if it cannot be read.
long resident_kib(pid_t pid);

}  // namespace velmora::bench
