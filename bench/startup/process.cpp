/*
 * Readies a command's argument and environment arrays once, in the constructor, so that `start`
 * does nothing but spawn. Free functions end and reap the child, and read its processor time and
 * memory from /proc.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>

extern char** environ;

namespace velmora::bench {

namespace {

// The text before the first '='; the whole entry when there is none.
std::string_view variable_name(std::string_view entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

Command::Command(std::vector<std::string> arguments, const std::vector<std::string>& environment_changes,
                 const std::vector<std::string>& unset)
    : arguments_(std::move(arguments)) {
    if (arguments_.empty()) throw std::invalid_argument("a command needs a program");
    // An inherited variable is kept only if it is neither unset nor changed. With a change
    // "LANG=de_DE.UTF-8", the inherited LANG is dropped and the new entry is appended below.
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view name = variable_name(*entry);
        const bool removed = std::ranges::find(unset, name) != unset.end();
        const bool replaced = std::ranges::any_of(
            environment_changes, [&](const std::string& change) { return variable_name(change) == name; });
        if (!removed && !replaced) environment_.emplace_back(*entry);
    }
    environment_.insert(environment_.end(), environment_changes.begin(), environment_changes.end());

    // `argv_` and `envp_` point into the strings owned by this command, each array ending in a
    // null pointer as `posix_spawn` needs.
    for (auto& argument : arguments_) argv_.push_back(argument.data());
    argv_.push_back(nullptr);
    for (auto& entry : environment_) envp_.push_back(entry.data());
    envp_.push_back(nullptr);
}

pid_t Command::start() const {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // `argv_[0]` is used as a path with no PATH search; the error comes back as the return value,
    // not in errno.
    const int error = posix_spawn(&pid, argv_[0], &actions, nullptr, argv_.data(), envp_.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + program());
    return pid;
}

bool has_ended(pid_t pid) {
    int status = 0;
    // With WNOHANG, `waitpid` returns 0 while the process runs and its pid once it has ended and
    // been reaped.
    return waitpid(pid, &status, WNOHANG) == pid;
}

int end_process(pid_t pid, std::chrono::milliseconds grace) {
    kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    int status = 0;
    // Checks every millisecond. Past the grace period it sends SIGKILL and waits, blocking, for
    // the process to end.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return status;
}

double processor_milliseconds(pid_t pid) {
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    if (error) return -1;
    long long nanoseconds = 0;
    for (const auto& task : tasks) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long running = 0;
        // A task whose schedstat cannot be read adds nothing; the first field is its running time
        // in nanoseconds.
        if (schedstat >> running) nanoseconds += running;
    }
    return static_cast<double>(nanoseconds) / 1e6;
}

long resident_kib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        // The rest of each line that is not VmRSS: is skipped, up to 4096 characters.
        status.ignore(4096, '\n');
    }
    return -1;
}

}  // namespace velmora::bench
