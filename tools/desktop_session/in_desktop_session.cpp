// Runs a command in a desktop session of its own and ends the session when the command ends, with
// the command's exit status. For scripts and tests that need a display: the command finds the
// session's DISPLAY and XDG_RUNTIME_DIR (and DBUS_SESSION_BUS_ADDRESS with --session-bus) in its
// environment, and none of what would lead a program to another display, platform or scale.

#include <sys/wait.h>

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"
#include "session.h"

namespace {

using namespace velmora::desktop_session;

volatile std::sig_atomic_t stop_requested = 0;

void request_stop(int) { stop_requested = 1; }

constexpr const char* usage =
    "usage: in_desktop_session [--screen WIDTHxHEIGHT] [--session-bus] COMMAND [ARGUMENT...]\n"
    "  --screen WIDTHxHEIGHT  the size of the screen in pixels (1024x768)\n"
    "  --session-bus          start a session bus too\n";

struct Request {
    Session::Options session;
    std::vector<std::string> command;
};

int whole_number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0)
        throw std::invalid_argument("not a size: " + std::string(text));
    return value;
}

ScreenSize screen_size(std::string_view text) {
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos) throw std::invalid_argument("not WIDTHxHEIGHT: " + std::string(text));
    return {whole_number(text.substr(0, by)), whole_number(text.substr(by + 1))};
}

Request parse(int argc, char** argv) {
    Request request;
    int i = 1;
    for (; i < argc && std::string_view(argv[i]).starts_with("--"); ++i) {
        const std::string_view option = argv[i];
        if (option == "--help") {
            std::cout << usage;
            std::exit(EXIT_SUCCESS);
        }
        if (option == "--session-bus")
            request.session.session_bus = true;
        else if (option == "--screen" && i + 1 < argc)
            request.session.screen = screen_size(argv[++i]);
        else
            throw std::invalid_argument("unknown option " + std::string(option));
    }
    request.command.assign(argv + i, argv + argc);
    if (request.command.empty()) throw std::invalid_argument("no command given");
    return request;
}

// The command's status as a shell gives it: its exit status, or 128 and the signal that ended it.
int exit_status(int wait_status) {
    if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
    if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
    return EXIT_FAILURE;
}

// Stopping this program stops the command and ends the session in order, rather than leaving the
// runtime directory behind.
void stop_on_signals() {
    struct sigaction action{};
    action.sa_handler = request_stop;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int run(const Request& request) {
    stop_on_signals();
    const Session session(request.session);
    ChildProcess command(Command(request.command, session.environment()), {.output_file = std::nullopt});
    std::optional<int> status;
    while (!(status = command.wait_for_exit(std::chrono::milliseconds(100))) && !stop_requested) {}
    if (!status) {
        command.stop();
        return EXIT_FAILURE;
    }
    return exit_status(*status);
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    try {
        request = parse(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << "in_desktop_session: " << error.what() << '\n' << usage;
        return 2;
    }
    try {
        return run(request);
    } catch (const std::exception& error) {
        std::cerr << "in_desktop_session: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
