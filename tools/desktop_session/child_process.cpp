/*
 * Starts and supervises child processes on POSIX. Command resolves the program on PATH and builds
 * the null-terminated argv and envp arrays in advance; ChildProcess opens any redirection files,
 * forks, and in the child only rewires descriptors and execs. The parent follows the child through
 * reap, which keeps the first status waitpid gives, so wait_for_exit, running, stop and the
 * destructor never wait for the same process twice.
 */
#include "child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace velmora::desktop_session {

namespace {

// The pointers refer into the strings' own buffers, so the strings must not change while the array
// is used; the trailing null ends it as execve requires.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The program's file, looked up on PATH the way a shell would, since after the fork nothing may search.
std::string program_file(const std::string& name) {
    // A name with a slash is used as given, absolute or relative.
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    const std::string directories = path ? path : "/usr/bin:/bin";
    // Using <= lets the last directory, which has no colon after it, be tried; an empty entry
    // gives the bare name, looked up in the working directory.
    for (std::size_t start = 0; start <= directories.size();) {
        // find gives npos when no colon follows; min turns that into the string's end.
        const std::size_t end = std::min(directories.find(':', start), directories.size());
        const std::filesystem::path candidate = std::filesystem::path(directories.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    throw std::runtime_error(name + " is not installed (not found on PATH)");
}

int open_or_fail(const std::filesystem::path& file, int flags, const std::string& program) {
    // O_CLOEXEC keeps the descriptor out of other programs this process starts; dup2 copies it to
    // 0, 1 and 2 in the child without that flag. 0600 applies only when O_CREAT makes the file.
    const int descriptor = ::open(file.c_str(), flags | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::runtime_error("cannot open " + file.string() + " for " + program);
    return descriptor;
}

}  // namespace

Command::Command(std::vector<std::string> arguments, std::vector<std::string> environment)
    : arguments_(std::move(arguments)), environment_(std::move(environment)) {
    if (arguments_.empty()) throw std::invalid_argument("a command needs a program");
    // An unknown program throws here, before any process is forked.
    arguments_.front() = program_file(arguments_.front());
    argv_ = pointers_to(arguments_);
    envp_ = pointers_to(environment_);
}

ChildProcess::ChildProcess(const Command& command, const Descriptors& descriptors) {
    // Everything the child needs is prepared before the fork: after it, only system calls.
    const bool redirected = descriptors.output_file.has_value();
    const int output =
        redirected ? open_or_fail(*descriptors.output_file, O_WRONLY | O_CREAT | O_TRUNC, command.program()) : -1;
    const int input = redirected ? open_or_fail("/dev/null", O_RDONLY, command.program()) : -1;
    // Taken before the fork so the child can tell whether it has already been handed to another
    // parent.
    const pid_t parent = ::getpid();

    pid_ = ::fork();
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died between fork and prctl the death signal would never come, so the
        // child ends at once.
        if (::getppid() != parent) ::_exit(127);
        if (redirected) {
            ::dup2(input, STDIN_FILENO);
            ::dup2(output, STDOUT_FILENO);
            ::dup2(output, STDERR_FILENO);
        }
        // Clearing FD_CLOEXEC lets this one descriptor survive execve under its own number.
        if (descriptors.inherited_fd >= 0) ::fcntl(descriptors.inherited_fd, F_SETFD, 0);
        ::execve(command.argv()[0], command.argv(), command.envp());
        ::_exit(127);
    }
    // Saved at once, since the close calls below may change errno.
    const int fork_error = errno;
    if (redirected) {
        ::close(output);
        ::close(input);
    }
    if (pid_ < 0) throw std::runtime_error("cannot start " + command.program() + ": " + std::strerror(fork_error));
}

ChildProcess::ChildProcess(const Command& command) : ChildProcess(command, Descriptors{}) {}

ChildProcess::~ChildProcess() { stop(); }

bool ChildProcess::reap(int flags) {
    // Once a status is stored, no further waitpid is made for the pid.
    if (status_) return true;
    int status = 0;
    const pid_t reaped = ::waitpid(pid_, &status, flags);
    // With WNOHANG, waitpid gives 0 while the child still runs, leaving status_ empty.
    if (reaped == pid_) status_ = status;
    // A process that cannot be waited for any more is as good as gone.
    if (reaped < 0 && errno != EINTR) status_ = -1;
    return status_.has_value();
}

std::optional<int> ChildProcess::wait_for_exit(std::chrono::milliseconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    // Polls every 20 ms; a zero deadline still checks once.
    while (!reap(WNOHANG) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return status_;
}

bool ChildProcess::running() { return !reap(WNOHANG); }

void ChildProcess::stop() {
    // Nothing to do without a child or once its status is known.
    if (pid_ <= 0 || status_) return;
    ::kill(pid_, SIGTERM);
    // Up to five seconds to end after SIGTERM; then SIGKILL, which cannot be caught, and a
    // blocking wait.
    if (wait_for_exit(std::chrono::seconds(5))) return;
    ::kill(pid_, SIGKILL);
    reap(0);
}

std::string describe_wait_status(int status) {
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("was killed by signal ") + ::strsignal(WTERMSIG(status));
    return "ended in an unknown way (" + std::to_string(status) + ")";
}

}  // namespace velmora::desktop_session
