/*
 * Starts a test's helper program with fork and execve, reading /dev/null and writing output and
 * errors to one file, and ties its life to the test process. All preparation happens before the
 * fork; reap caches the wait status, which wait_for_exit, running and stop consult.
 */
#include "child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace velmora::real_window {

namespace {

// Builds the null-terminated array execve wants; the pointers point into the strings, so texts
// must outlive it unchanged.
std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The program's file, looked up on PATH the way a shell would, since after the fork nothing may search.
std::string program_file(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string directories = path ? path : "/usr/bin:/bin";
    // start <= size lets an empty last entry through. For /usr/bin:/bin the entries tried are
    // /usr/bin and /bin, and the loop ends when start reaches 14.
    for (std::size_t start = 0; start <= directories.size();) {
        const std::size_t end = std::min(directories.find(':', start), directories.size());
        const std::filesystem::path candidate = std::filesystem::path(directories.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    throw std::runtime_error(name + " is not installed (not found on PATH)");
}

}  // namespace

ChildProcess::ChildProcess(const Options& options) {
    // Everything the child needs is prepared before the fork: after it, only system calls.
    auto arguments = options.arguments;
    arguments.front() = program_file(arguments.front());
    auto environment = options.environment;
    const auto argv = pointers_to(arguments);
    const auto envp = pointers_to(environment);
    // Opened close-on-exec; the dup2 copies at 0, 1 and 2 lack that flag and survive execve while
    // the originals close.
    const int output = ::open(options.output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (output < 0 || input < 0) throw std::runtime_error("cannot open the output of " + arguments.front());
    const pid_t parent = ::getpid();

    pid_ = ::fork();
    if (pid_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
        ::dup2(input, STDIN_FILENO);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        if (options.inherited_fd >= 0) ::fcntl(options.inherited_fd, F_SETFD, 0);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(output);
    ::close(input);
    // The descriptors are already closed when fork fails, so the throw leaves none open.
    if (pid_ < 0) throw std::runtime_error("cannot start " + arguments.front() + ": " + std::strerror(errno));
}

ChildProcess::~ChildProcess() { stop(); }

bool ChildProcess::reap(int flags) {
    if (status_) return true;
    int status = 0;
    const pid_t reaped = ::waitpid(pid_, &status, flags);
    // Once kept, the status makes later calls return without waiting; it is stored as -1 when
    // waitpid fails other than by interruption.
    if (reaped == pid_) status_ = status;
    // A process that cannot be waited for any more is as good as gone.
    if (reaped < 0 && errno != EINTR) status_ = -1;
    return status_.has_value();
}

std::optional<int> ChildProcess::wait_for_exit(std::chrono::milliseconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    // Polls every 20 ms without blocking; an unended child yields an empty optional at the
    // deadline.
    while (!reap(WNOHANG) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return status_;
}

bool ChildProcess::running() { return !reap(WNOHANG); }

void ChildProcess::stop() {
    // Does nothing for a child never started or already reaped; SIGTERM gets five seconds before
    // SIGKILL and a blocking reap.
    if (pid_ <= 0 || status_) return;
    ::kill(pid_, SIGTERM);
    if (wait_for_exit(std::chrono::seconds(5))) return;
    ::kill(pid_, SIGKILL);
    reap(0);
}

std::string describe_wait_status(int status) {
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("was killed by signal ") + ::strsignal(WTERMSIG(status));
    return "ended in an unknown way (" + std::to_string(status) + ")";
}

std::vector<std::string> environment_without(const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // The name is the text before the first '='; an entry without one is compared whole.
        const std::string name = variable.substr(0, variable.find('='));
        if (std::find(names.begin(), names.end(), name) == names.end()) kept.push_back(variable);
    }
    return kept;
}

}  // namespace velmora::real_window
