// The program on hostile desktops: display servers that take the connection and never answer, hang
// up or answer in another protocol, a compositor that breaks off as the window opens, a remote X
// display that never answers, a compositor stopped in its tracks, too few threads, too little
// address space, no session bus. Each start ends within its limit, with a line that says
// why and status 1, or opens the window where the desktop offers another way; none hangs, none
// ends in silence, none leaves a process or a file behind.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "real_window_fixture.h"
#include "tools/desktop_session/environment.h"
#include "tools/desktop_session/read_file.h"
#include "tools/desktop_session/scratch_folder.h"

// Last: its macros (None, Bool, ...) clash with the test framework's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace velmora::real_window {
namespace {

using desktop_session::Session;
using Clock = std::chrono::steady_clock;

// The program's own limit on a display's first answer is ten seconds; a start that waits for a
// silent display takes that and its own start, which a loaded machine under the address sanitizer
// stretches to some seconds more. A hang runs past this far longer limit, and ends the case there.
constexpr auto longest_start = std::chrono::minutes(2);

// A display server of the test's own on a Unix socket: one that takes connections into its queue
// and never answers, one that hangs up on each, or one that answers with a web server's words; or a
// compositor that speaks Wayland, step by step, until the program asks for its window's surface, and
// there hangs up or answers with a web server's words and hangs up, while the program opens its
// window.
enum class Server { silent, hangs_up, garbage, compositor_hangs_up, compositor_speaks_garbage };

constexpr std::string_view web_server_words = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n";

// Just enough of a Wayland compositor for Qt to start on it: what each object is, the globals it
// offers, and the events that answer each request, in Wayland's words (object, size and opcode,
// arguments), in this machine's byte order.
class WaylandConversation {
public:
    // The events that answer the message, or none when the client asks for the window's surface.
    std::optional<std::string> answer(std::string_view message) {
        const std::uint32_t object = word(message, 0), opcode = word(message, 1) & 0xffff;
        const std::string& kind = objects_[object];
        std::string events;
        if (kind == "wl_display" && opcode == sync_request) {
            events += event(word(message, 2), callback_done, uint_argument(++serial_));
            events += event(display, delete_id, uint_argument(word(message, 2)));
        } else if (kind == "wl_display" && opcode == get_registry) {
            objects_[word(message, 2)] = "wl_registry";
            for (std::uint32_t name = 1; const auto& [interface, version] : globals)
                events += event(word(message, 2), global,
                                uint_argument(name++) + string_argument(interface) + uint_argument(version));
        } else if (kind == "wl_registry" && opcode == bind) {
            // The name, the interface as a string, its version, then the new object.
            const std::uint32_t length = word(message, 3);
            const std::string interface(message.substr(16, length - 1));
            const std::uint32_t created = word(message, 4 + (length + 3) / 4 + 1);
            objects_[created] = interface;
            events += introduce(interface, created);
        } else if (kind == "wl_compositor" && opcode == create_surface) {
            return std::nullopt;
        }
        return events;
    }

private:
    static constexpr std::uint32_t display = 1;
    static constexpr std::uint32_t sync_request = 0, get_registry = 1, bind = 0, create_surface = 0;
    static constexpr std::uint32_t callback_done = 0, delete_id = 1, global = 0, shm_format = 0;
    static constexpr std::uint32_t output_geometry = 0, output_mode = 1, output_done = 2, output_scale = 3;
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 4> globals{
        {{"wl_compositor", 4}, {"wl_shm", 1}, {"wl_output", 2}, {"xdg_wm_base", 1}}};

    static std::uint32_t word(std::string_view message, std::size_t index) {
        std::uint32_t value = 0;
        if (message.size() >= 4 * (index + 1)) std::memcpy(&value, message.data() + 4 * index, 4);
        return value;
    }
    static std::string uint_argument(std::uint32_t value) { return {reinterpret_cast<const char*>(&value), 4}; }
    static std::string int_argument(std::int32_t value) { return {reinterpret_cast<const char*>(&value), 4}; }
    static std::string string_argument(std::string_view text) {
        std::string argument = uint_argument(static_cast<std::uint32_t>(text.size() + 1)).append(text);
        argument.append(4 - text.size() % 4, '\0');
        return argument;
    }
    static std::string event(std::uint32_t object, std::uint32_t opcode, const std::string& arguments = {}) {
        return uint_argument(object) +
               uint_argument(static_cast<std::uint32_t>((8 + arguments.size()) << 16) | opcode) + arguments;
    }

    // What a compositor says of a global as soon as it is bound: the pixel formats of its shared
    // memory, and its screen, so that Qt need not make one up.
    static std::string introduce(std::string_view interface, std::uint32_t object) {
        if (interface == "wl_shm") {
            constexpr std::uint32_t argb8888 = 0, xrgb8888 = 1;
            return event(object, shm_format, uint_argument(argb8888)) +
                   event(object, shm_format, uint_argument(xrgb8888));
        }
        if (interface != "wl_output") return {};
        constexpr std::uint32_t current_and_preferred = 3;
        std::string geometry = int_argument(0) + int_argument(0) + int_argument(300) + int_argument(200);
        geometry += int_argument(0) + string_argument("velmora") + string_argument("fake") + int_argument(0);
        return event(object, output_geometry, geometry) +
               event(object, output_mode,
                     uint_argument(current_and_preferred) + int_argument(1024) + int_argument(768) +
                         int_argument(60'000)) +
               event(object, output_scale, int_argument(1)) + event(object, output_done);
    }

    std::map<std::uint32_t, std::string> objects_{{display, "wl_display"}};
    std::uint32_t serial_ = 0;
};

class FakeServer {
public:
    FakeServer(std::filesystem::path socket, Server behaviour) : socket_(std::move(socket)) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket_.c_str(), sizeof(address.sun_path) - 1);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 16) != 0)
            throw std::runtime_error("cannot listen on " + socket_.string());
        if (::pipe2(stop_, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        if (behaviour != Server::silent) serving_ = std::thread([this, behaviour] { serve(behaviour); });
    }
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;
    ~FakeServer() {
        (void)!::write(stop_[1], "x", 1);
        if (serving_.joinable()) serving_.join();
        for (int descriptor : {listener_, stop_[0], stop_[1]}) ::close(descriptor);
        std::filesystem::remove(socket_);
    }

private:
    void serve(Server behaviour) const {
        while (true) {
            std::array<pollfd, 2> watched{pollfd{listener_, POLLIN, 0}, pollfd{stop_[0], POLLIN, 0}};
            if (::poll(watched.data(), watched.size(), -1) < 0 || watched[1].revents) return;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            if (behaviour == Server::compositor_hangs_up || behaviour == Server::compositor_speaks_garbage) {
                converse(client, behaviour);
            } else if (behaviour == Server::garbage) {
                // As a server of another protocol does: it reads the client's words, then answers.
                std::array<char, 64> words_read{};
                pollfd client_words{client, POLLIN, 0};
                if (::poll(&client_words, 1, 10'000) > 0)
                    (void)!::recv(client, words_read.data(), words_read.size(), 0);
                (void)::send(client, web_server_words.data(), web_server_words.size(), MSG_NOSIGNAL);
            }
            ::close(client);
        }
    }

    // Answers one client message by message until it asks for its window's surface, or goes, or the
    // test ends. The program's own first words, on a connection of their own, are answered as Qt's are.
    void converse(int client, Server behaviour) const {
        WaylandConversation conversation;
        std::string received;
        while (true) {
            std::array<pollfd, 2> watched{pollfd{client, POLLIN, 0}, pollfd{stop_[0], POLLIN, 0}};
            if (::poll(watched.data(), watched.size(), -1) < 0 || watched[1].revents) return;
            std::array<char, 4096> bytes{};
            // Descriptors that come with a message (a pool of shared memory) are not taken.
            const ssize_t count = ::recv(client, bytes.data(), bytes.size(), 0);
            if (count <= 0) return;
            received.append(bytes.data(), static_cast<std::size_t>(count));
            while (received.size() >= 8) {
                std::uint32_t size_and_opcode = 0;
                std::memcpy(&size_and_opcode, received.data() + 4, 4);
                const std::size_t size = size_and_opcode >> 16;
                if (size < 8 || received.size() < size) break;
                const auto answer = conversation.answer(std::string_view(received).substr(0, size));
                received.erase(0, size);
                if (!answer) {
                    if (behaviour == Server::compositor_speaks_garbage)
                        (void)::send(client, web_server_words.data(), web_server_words.size(), MSG_NOSIGNAL);
                    return;
                }
                (void)::send(client, answer->data(), answer->size(), MSG_NOSIGNAL);
            }
        }
    }

    std::filesystem::path socket_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    std::thread serving_;
};

// An X display number that no server uses, and its socket's place.
int free_x_display() {
    for (int number = 7300;; ++number)
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) return number;
}

// Weston on no screen, stopped as a debugger or a frozen session stops it: it holds its socket,
// takes connections into the queue and answers none.
class StoppedCompositor {
public:
    explicit StoppedCompositor(const std::filesystem::path& folder) {
        compositor_.emplace(
            desktop_session::Command({"weston", "--backend=headless-backend.so", "--use-pixman",
                                      "--socket=velmora-stopped", "--log=" + (folder / "weston.log").string()},
                                     desktop_session::clean_environment({"XDG_RUNTIME_DIR=" + folder.string()})));
        if (!wait_until(
                [&] { return std::filesystem::exists(folder / "velmora-stopped") || !compositor_->running(); }) ||
            !compositor_->running())
            throw std::runtime_error("weston did not start:\n" + desktop_session::read_file(folder / "weston.log"));
        ::kill(compositor_->pid(), SIGSTOP);
    }
    StoppedCompositor(const StoppedCompositor&) = delete;
    StoppedCompositor& operator=(const StoppedCompositor&) = delete;
    ~StoppedCompositor() { ::kill(compositor_->pid(), SIGCONT); }

private:
    std::optional<ChildProcess> compositor_;
};

// A listener on TCP at the port of an X display on 127.0.0.1, as a remote host's display is
// reached: one that takes connections into its queue and never answers, or one whose queue is full,
// so that the connection is never taken, as from a host that never answers at all.
class TcpListener {
public:
    enum Kind { silent, full };
    static constexpr int first_x_port = 6000;  // display 0's

    explicit TcpListener(Kind kind) {
        for (display_ = 7300; display_ < 7400; ++display_) {
            listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (listener_ < 0) break;
            const sockaddr_in address = to(first_x_port + display_);
            if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) break;
            ::close(listener_);
            listener_ = -1;
        }
        if (listener_ < 0 || ::listen(listener_, kind == full ? 0 : 16) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1 at an X display's port");
        if (kind == full) fill_queue();
    }
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;
    ~TcpListener() {
        if (queued_ >= 0) ::close(queued_);
        ::close(listener_);
    }

    std::string display() const { return "127.0.0.1:" + std::to_string(display_); }

private:
    static sockaddr_in to(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    // A queue of length nought is full with one connection that is never taken: the kernel drops
    // every later connection's first packet, as a host that never answers does.
    void fill_queue() {
        const sockaddr_in address = to(first_x_port + display_);
        queued_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (queued_ < 0 || ::connect(queued_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot fill the queue of the test's own listener");
    }

    int display_ = 0;
    int listener_ = -1;
    int queued_ = -1;
};

enum class Wayland { none, silent, hangs_up, garbage, stopped, hangs_up_as_window_opens, garbage_as_window_opens };
// An X server whose resource database, which Qt reads whole as it starts, is far larger than
// what the program's start needs besides: a desktop that gives it more than its memory allows.
enum class X { none, silent, working, silent_over_tcp, unanswered_over_tcp, working_over_tcp, huge_resources };

// Resources of that many mebibytes on the screen of the display, as xrdb loads them, in parts as
// large as a request may be: the server copies what it holds at each part. Fails where the server
// does not keep them all.
void load_resources(Display* display, std::size_t mebibytes) {
    constexpr std::size_t part_size = std::size_t{8} << 20;
    const std::string line = "velmora.padding:\t" + std::string(46, 'x') + "\n";
    std::string part;
    while (part.size() + line.size() <= part_size) part += line;
    part.resize(part_size, '\n');
    const std::size_t size = mebibytes << 20;
    for (std::size_t loaded = 0; loaded < size; loaded += part_size)
        XChangeProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, XA_STRING, 8,
                        loaded == 0 ? PropModeReplace : PropModeAppend,
                        reinterpret_cast<const unsigned char*>(part.data()), static_cast<int>(part.size()));
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, bytes_after = 0;
    unsigned char* none = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, 0, 0, False, XA_STRING, &type,
                           &format, &items, &bytes_after, &none) != Success ||
        bytes_after != size)
        throw std::runtime_error("the X server did not keep the resources");
    XFree(none);
}

struct HostileStart {
    const char* name;
    Wayland wayland;
    X x;
    std::vector<std::string> limits;  // prlimit's options, set on the program alone
    bool ordinary_user;               // run as a user other than the superuser, whom some limits do not bind
    std::vector<std::string> said;    // the line holds each of these; none: the window opens on X
};

void PrintTo(const HostileStart& start, std::ostream* out) { *out << start.name; }

const HostileStart hostile_starts[] = {
    // Without a session bus, the desktop's accessibility is all there is: the program starts no bus
    // of its own, which would outlive it and write into the home folder.
    {"NoSessionBus", Wayland::none, X::working, {}, false, {}},
    {"SilentWaylandSocket", Wayland::silent, X::none, {}, false, {"Wayland display \"", "does not answer", "10 s"}},
    {"SilentWaylandSocketWithX", Wayland::silent, X::working, {}, false, {}},
    {"SilentXSocket", Wayland::none, X::silent, {}, false, {"X display \":", "does not answer", "10 s"}},
    {"StoppedCompositor", Wayland::stopped, X::none, {}, false, {"\"velmora-stopped\"", "does not answer"}},
    {"StoppedCompositorWithX", Wayland::stopped, X::working, {}, false, {}},
    {"WaylandSocketThatHangsUp", Wayland::hangs_up, X::none, {}, false, {"Wayland display \"", "cannot be opened"}},
    {"WaylandSocketThatHangsUpWithX", Wayland::hangs_up, X::working, {}, false, {}},
    {"WaylandSocketSpeakingGarbage", Wayland::garbage, X::none, {}, false, {"not as Wayland does"}},
    {"WaylandSocketSpeakingGarbageWithX", Wayland::garbage, X::working, {}, false, {}},
    // The compositor answers the program's first words and Qt's start, then breaks off as the window
    // opens, once Qt has chosen it over X: Qt ends the program, which says why.
    {"CompositorThatHangsUpAsTheWindowOpens",
     Wayland::hangs_up_as_window_opens,
     X::none,
     {},
     false,
     {"Qt reports: The Wayland connection broke"}},
    {"CompositorThatHangsUpAsTheWindowOpensWithX",
     Wayland::hangs_up_as_window_opens,
     X::working,
     {},
     false,
     {"Qt reports: The Wayland connection broke"}},
    {"CompositorSpeakingGarbageAsTheWindowOpens",
     Wayland::garbage_as_window_opens,
     X::none,
     {},
     false,
     {"Qt reports: The Wayland connection broke"}},
    // A display on another host, reached over TCP as its address names it.
    {"SilentXOverTcp",
     Wayland::none,
     X::silent_over_tcp,
     {},
     false,
     {"X display \"127.0.0.1:", "does not answer", "10 s"}},
    {"XOverTcpThatNeverTakesTheConnection",
     Wayland::none,
     X::unanswered_over_tcp,
     {},
     false,
     {"X display \"127.0.0.1:", "does not answer", "10 s"}},
    {"WorkingXOverTcp", Wayland::none, X::working_over_tcp, {}, false, {}},
    {"OneThread", Wayland::none, X::working, {"--nproc=1"}, true, {"processes and threads is 1", "ulimit -u"}},
    {"TwoThreads", Wayland::none, X::working, {"--nproc=2"}, true, {"processes and threads is 2", "ulimit -u"}},
    {"ThreeThreads", Wayland::none, X::working, {"--nproc=3"}, true, {"processes and threads is 3", "ulimit -u"}},
    {"FourThreads", Wayland::none, X::working, {"--nproc=4"}, true, {"processes and threads is 4", "ulimit -u"}},
    // One thread short of what the program says it needs, and exactly that.
    {"EightThreads", Wayland::none, X::working, {"--nproc=8"}, true, {"processes and threads is 8", "needs 9"}},
    {"NineThreads", Wayland::none, X::working, {"--nproc=9"}, true, {}},
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's shadow takes far more address space than these limits leave.
    // Below about 90 MiB the dynamic linker cannot map Qt's libraries, before any code of the program
    // runs; from there up, the program refuses below what it needs.
    {"AddressSpace96MiB",
     Wayland::none,
     X::working,
     {"--as=100663296"},
     false,
     {"limit of memory is 96 MiB", "ulimit -v"}},
    {"AddressSpace128MiB", Wayland::none, X::working, {"--as=134217728"}, false, {"limit of memory is 128 MiB"}},
    {"AddressSpace160MiB", Wayland::none, X::working, {"--as=167772160"}, false, {"limit of memory is 160 MiB"}},
    {"AddressSpace255MiB", Wayland::none, X::working, {"--as=267386880"}, false, {"limit of memory is 255 MiB"}},
    {"AddressSpace256MiB", Wayland::none, X::working, {"--as=268435456"}, false, {}},
    {"AddressSpace320MiB", Wayland::none, X::working, {"--as=335544320"}, false, {}},
    // As much address space as the program asks for, on a desktop that makes Qt need more: an
    // allocation fails while Qt starts.
    {"MemoryRunsOutAtStart",
     Wayland::none,
     X::huge_resources,
     {"--as=268435456"},
     false,
     {"memory ran out", "ulimit -v"}},
#endif
};

// Where the suite runs as the superuser, a user id that no account and no process has: the kernel
// counts a user's processes and threads together, so only a user of its own shows the program's own.
constexpr uid_t ordinary_user = 64999;

std::vector<std::string> as_ordinary_user() {
    if (::getuid() != 0) return {};
    const std::string user = std::to_string(ordinary_user);
    return {"setpriv", "--reuid=" + user, "--regid=" + user, "--clear-groups", "--"};
}

// The session bus's address of the desktop the suite runs in, taken away while a case runs, so that
// the program is started as on a desktop without one.
class NoSessionBusAddress {
public:
    NoSessionBusAddress() {
        if (const char* address = std::getenv(name)) address_ = address;
        ::unsetenv(name);
    }
    NoSessionBusAddress(const NoSessionBusAddress&) = delete;
    NoSessionBusAddress& operator=(const NoSessionBusAddress&) = delete;
    ~NoSessionBusAddress() {
        if (address_) ::setenv(name, address_->c_str(), 1);
    }

private:
    static constexpr const char* name = "DBUS_SESSION_BUS_ADDRESS";
    std::optional<std::string> address_;
};

class HostileStarts : public testing::TestWithParam<HostileStart> {
protected:
    std::filesystem::path folder() const { return scratch_.path(); }
    std::filesystem::path home() const { return home_.path(); }

    // What the program and whatever it started left in its home folder.
    std::vector<std::string> files_at_home() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home()))
            names.push_back(std::filesystem::relative(entry.path(), home()).string());
        return names;
    }

    // The processes that run with the case's home folder, the program's own or any that it started
    // and that live on, each as its number and name.
    std::vector<std::string> processes_at_home() const {
        const std::string mark = "HOME=" + home().string();
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string number = entry.path().filename().string();
            if (!std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) continue;
            std::ifstream environment(entry.path() / "environ", std::ios::binary);
            for (std::string setting; std::getline(environment, setting, '\0');)
                if (setting == mark) {
                    std::string name;
                    std::getline(std::ifstream(entry.path() / "comm"), name);
                    std::string process = number;
                    found.push_back(process.append(" ").append(name));
                    break;
                }
        }
        return found;
    }

    // Once the program has ended: nothing of it is left, in the home folder or among the processes.
    void expect_nothing_left_behind() const {
        const auto files = files_at_home();
        EXPECT_TRUE(files.empty()) << "written under the home folder: " << testing::PrintToString(files);
        const auto processes = processes_at_home();
        EXPECT_TRUE(processes.empty()) << "still running: " << testing::PrintToString(processes);
    }

    // The display variables the case gives the program, with the servers that answer (or not) there.
    std::vector<std::string> displays() {
        std::vector<std::string> settings{"XDG_RUNTIME_DIR=" + folder().string(), "HOME=" + home().string()};
        const auto wayland_socket = folder() / "velmora-wayland";
        switch (GetParam().wayland) {
            case Wayland::none: break;
            case Wayland::silent: server_.emplace(wayland_socket, Server::silent); break;
            case Wayland::hangs_up: server_.emplace(wayland_socket, Server::hangs_up); break;
            case Wayland::garbage: server_.emplace(wayland_socket, Server::garbage); break;
            case Wayland::stopped: compositor_.emplace(folder()); break;
            case Wayland::hangs_up_as_window_opens: server_.emplace(wayland_socket, Server::compositor_hangs_up); break;
            case Wayland::garbage_as_window_opens:
                server_.emplace(wayland_socket, Server::compositor_speaks_garbage);
                break;
        }
        if (GetParam().wayland == Wayland::stopped)
            settings.emplace_back("WAYLAND_DISPLAY=velmora-stopped");
        else if (GetParam().wayland != Wayland::none)
            settings.emplace_back("WAYLAND_DISPLAY=velmora-wayland");
        if (GetParam().x == X::silent) {
            const int number = free_x_display();
            std::filesystem::create_directories("/tmp/.X11-unix");
            x_server_.emplace("/tmp/.X11-unix/X" + std::to_string(number), Server::silent);
            settings.push_back(":" + std::to_string(number));
            settings.back().insert(0, "DISPLAY=");
        }
        if (GetParam().x == X::silent_over_tcp || GetParam().x == X::unanswered_over_tcp) {
            tcp_listener_.emplace(GetParam().x == X::silent_over_tcp ? TcpListener::silent : TcpListener::full);
            settings.push_back(tcp_listener_->display());
            settings.back().insert(0, "DISPLAY=");
        }
        return settings;
    }

    std::vector<std::string> command() const {
        std::vector<std::string> words = GetParam().ordinary_user ? as_ordinary_user() : std::vector<std::string>{};
        if (!GetParam().limits.empty()) {
            words.emplace_back("prlimit");
            words.insert(words.end(), GetParam().limits.begin(), GetParam().limits.end());
            words.emplace_back("--");
        }
        words.push_back(program());
        return words;
    }

    // The program itself, or for a user other than the superuser a copy of it where any user may run
    // it: the checkout may stand in a folder that only its owner can enter, as a fresh clone in a
    // folder from mktemp -d does. That user's runtime folder, where the copy stands, and home are
    // its own, as a desktop gives them.
    std::string program() const {
        if (!GetParam().ordinary_user || ::getuid() != 0) return VELMORA_PROGRAM;
        using std::filesystem::perms;
        const auto copy = scratch_.path() / "velmora";
        std::filesystem::copy_file(VELMORA_PROGRAM, copy, std::filesystem::copy_options::overwrite_existing);
        const perms anyone_may_run =
            perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
        std::filesystem::permissions(copy, anyone_may_run);
        for (const auto& folder : {scratch_.path(), home_.path()})
            if (::chown(folder.c_str(), ordinary_user, ordinary_user) != 0)
                throw std::runtime_error("cannot give " + folder.string() + " to the ordinary user");
        return copy.string();
    }

private:
    NoSessionBusAddress no_session_bus_;
    desktop_session::ScratchFolder scratch_{"velmora-hostile"};
    desktop_session::ScratchFolder home_{"velmora-home"};
    std::optional<FakeServer> server_;
    std::optional<FakeServer> x_server_;
    std::optional<TcpListener> tcp_listener_;
    std::optional<StoppedCompositor> compositor_;
};

TEST_P(HostileStarts, EndWithinTheirLimitAndSayWhyOrOpenOnX) {
    std::vector<std::string> settings = displays();
    if (GetParam().said.empty()) {
        // The window comes on X, and nothing of the Wayland display that failed is written.
        const auto started = Clock::now();
        XSession x(command(), settings, {.over_tcp = GetParam().x == X::working_over_tcp}, {});
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
        x.click(calculate_button.face.centre());
        EXPECT_TRUE(wait_until([&] { return ink_in(x.client_screenshot().region(layout::answer)).pixels > 0; }))
            << "no answer appeared";
        EXPECT_TRUE(x.program().running());
        std::cout << GetParam().name << ": the window opened on X after " << took.count() << " ms\n";
        x.click(exit_button.face.centre());
        const auto status = x.program().wait_for_exit(default_deadline);
        ASSERT_TRUE(status) << "the program did not end on a click on Exit";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << describe_wait_status(*status);
        EXPECT_EQ(x.program_output(), "");
        expect_nothing_left_behind();
        return;
    }
    std::optional<Session> session;
    if (GetParam().x == X::working || GetParam().x == X::huge_resources) {
        session.emplace(Session::Options{.window_manager = false});
        settings = session->environment(settings);
        if (GetParam().x == X::huge_resources) load_resources(session->connection(), 128);
    } else {
        settings = desktop_session::clean_environment(settings);
    }
    const auto output_file = folder() / "output";
    std::optional<int> status;
    // The program's own time, without the server's and its resources' making.
    const auto program_started = Clock::now();
    {
        ChildProcess program(desktop_session::Command(command(), settings), {.output_file = output_file});
        status = program.wait_for_exit(longest_start);
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - program_started);
    const std::string text = desktop_session::read_file(output_file);
    std::cout << GetParam().name << ": after " << took.count() << " ms, "
              << (status ? describe_wait_status(*status) : "still running") << ": " << text;

    ASSERT_TRUE(status) << "the program is still running";
    expect_nothing_left_behind();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << describe_wait_status(*status) << ":\n" << text;
    EXPECT_EQ(std::ranges::count(text, '\n'), 1) << text;
    EXPECT_TRUE(text.starts_with("velmora: ")) << text;
    for (const std::string& words : GetParam().said) EXPECT_NE(text.find(words), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(, HostileStarts, testing::ValuesIn(hostile_starts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::real_window
