#include "runtime/qt/start/display_handshake.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace velmora::runtime {

namespace {

using Clock = std::chrono::steady_clock;

class Socket {
public:
    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// A socket address of the file system, or of Linux's abstract names where the path begins with
// a zero byte; none where the path is too long for an address.
std::optional<std::pair<sockaddr_un, socklen_t>> address_of(std::string_view path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, path.data(), path.size());
    const bool abstract = path.front() == '\0';
    const auto length = offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 0 : 1);
    return std::pair{address, static_cast<socklen_t>(length)};
}

// Connects without waiting: a server that does not even take the connection into its queue is
// as silent as one that takes it and never answers.
std::optional<Handshake> connect_to(const Socket& socket, std::string_view path) {
    const auto address = address_of(path);
    if (!address) return Handshake::unreachable;
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address->first), address->second) == 0)
        return std::nullopt;
    return errno == EAGAIN ? Handshake::silent : Handshake::unreachable;
}

// Waits for the socket to be ready for `events` until the time is up; says whether it came ready.
bool ready_within(const Socket& socket, short events, Clock::time_point until) {
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd watched{.fd = socket.get(), .events = events, .revents = 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
    }
}

// Reads until `wanted` bytes have come, the server closes, or the time is up; gives what came.
std::optional<std::size_t> read_within(const Socket& socket, std::span<std::byte> into, Clock::time_point until) {
    std::size_t got = 0;
    while (got < into.size()) {
        if (!ready_within(socket, POLLIN, until)) return std::nullopt;
        const ssize_t count = ::recv(socket.get(), into.data() + got, into.size() - got, MSG_DONTWAIT);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count <= 0) return got;
        got += static_cast<std::size_t>(count);
    }
    return got;
}

// Sends the opening words on a connected socket and reads the answer's first bytes: the answer, or
// how it failed.
std::variant<Handshake, std::size_t> exchange(const Socket& socket, std::span<const std::byte> words,
                                              std::span<std::byte> answer, Clock::time_point until) {
    // A server that has answered and hung up already refuses the words; its answer is still there.
    ::send(socket.get(), words.data(), words.size(), MSG_NOSIGNAL);
    const auto got = read_within(socket, answer, until);
    if (!got) return Handshake::silent;
    return *got;
}

std::variant<Handshake, std::size_t> exchange(std::string_view path, std::span<const std::byte> words,
                                              std::span<std::byte> answer, std::chrono::milliseconds limit) {
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) return Handshake::unreachable;
    if (const auto failed = connect_to(socket, path)) return *failed;
    return exchange(socket, words, answer, Clock::now() + limit);
}

// A host's address that takes no connection answers no SYN either, and a connect of the kernel's own
// would wait minutes for it: the connection is made without waiting, and waited for no longer
// than the handshake may take.
std::optional<Handshake> connect_within(const Socket& socket, const addrinfo& address, Clock::time_point until) {
    if (::connect(socket.get(), address.ai_addr, address.ai_addrlen) == 0) return std::nullopt;
    if (errno != EINPROGRESS) return Handshake::unreachable;
    if (!ready_within(socket, POLLOUT, until)) return Handshake::silent;
    int failure = 0;
    socklen_t size = sizeof failure;
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &failure, &size) != 0 || failure != 0)
        return Handshake::unreachable;
    return std::nullopt;
}

// Tries the host's addresses in turn, as Xlib does, within one time limit for all of them.
std::variant<Handshake, std::size_t> exchange_over_tcp(const std::string& host, int port,
                                                       std::span<const std::byte> words, std::span<std::byte> answer,
                                                       std::chrono::milliseconds limit) {
    const auto until = Clock::now() + limit;
    addrinfo wanted{};
    wanted.ai_family = AF_UNSPEC;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return Handshake::unreachable;
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    Handshake outcome = Handshake::unreachable;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        const Socket socket(::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (socket.get() < 0) continue;
        const auto failed = connect_within(socket, *address, until);
        if (!failed) return exchange(socket, words, answer, until);
        if (*failed == Handshake::silent) outcome = Handshake::silent;
    }
    return outcome;
}

template <std::size_t words>
std::array<std::byte, 4 * words> native_words(const std::array<std::uint32_t, words>& values) {
    std::array<std::byte, 4 * words> bytes{};
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

// A display's name as X's clients read it, [tcp/]HOST:NUMBER[.SCREEN]: the host empty or "unix" for
// this machine, an IPv6 address in brackets; none for a name of another form, which Qt is left to
// read. Read by hand: a regular expression would bring the C++ library's locales into every start.
struct XDisplayName {
    std::string host;
    std::string number;
};

std::optional<XDisplayName> x_display_name(std::string_view name) {
    const auto digits = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (name.starts_with("tcp/")) name.remove_prefix(4);
    std::size_t colon = name.starts_with('[') ? name.find("]:") : name.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    if (name.starts_with('[')) ++colon;
    const std::string_view host = name.substr(0, colon);
    if (!host.starts_with('[') && host.find('/') != std::string_view::npos) return std::nullopt;
    const std::string_view place = name.substr(colon + 1);
    const std::size_t dot = place.find('.');
    const std::string_view number = place.substr(0, dot);
    if (!digits(number) || (dot != std::string_view::npos && !digits(place.substr(dot + 1)))) return std::nullopt;
    return XDisplayName{std::string(host), std::string(number)};
}

}  // namespace

// Wayland's messages begin with the object, then the size in the high half of a word and the
// opcode in the low half. The display is object 1; its sync request (opcode 0) creates the
// callback, object 2. The compositor answers with the callback's done event and the display's
// delete_id, or, displeased, with the display's error event: all Wayland.
Handshake meet_wayland_display(const std::string& socket, std::chrono::milliseconds limit) {
    constexpr std::uint32_t display = 1, callback = 2, sync_request = 0;
    const auto sync = native_words<3>({display, (12u << 16) | sync_request, callback});
    std::array<std::byte, 8> header{};
    const auto result = exchange(socket, sync, header, limit);
    if (const auto* failed = std::get_if<Handshake>(&result)) return *failed;
    if (std::get<std::size_t>(result) < header.size()) return Handshake::unreachable;
    std::array<std::uint32_t, 2> event{};
    std::memcpy(event.data(), header.data(), header.size());
    const std::uint32_t object = event[0], size = event[1] >> 16, opcode = event[1] & 0xffff;
    const bool wayland = (object == display || object == callback) && opcode <= 1 && size >= 8 && size % 4 == 0;
    return wayland ? Handshake::answered : Handshake::not_wayland;
}

// An X client opens with its byte order and the protocol's version, 11.0, and no authorisation;
// the server's reply begins with a byte that says failed, success or authenticate, any of which
// is an answer. Linux's X servers listen under an abstract name and in the file system alike, and
// a display on another host (or named by its address) at TCP port 6000 and its number.
Handshake meet_x_display(const std::string& display, std::chrono::milliseconds limit) {
    const std::optional<XDisplayName> name = x_display_name(display);
    if (!name) return Handshake::answered;
    std::string host = name->host;
    const std::string number = name->number;
    constexpr std::array<std::uint8_t, 12> opening{'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::array<std::byte, 1> reply{};
    const auto words = std::as_bytes(std::span(opening));
    // A server that hangs up at once has answered too, if not kindly: Qt says how.
    const auto met = [](const std::variant<Handshake, std::size_t>& result) {
        const auto* failed = std::get_if<Handshake>(&result);
        return failed ? *failed : Handshake::answered;
    };
    if (!host.empty() && host != "unix") {
        if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
        constexpr int first_x_port = 6000, last_port = 65535;
        int offset = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), offset);
        if (error != std::errc() || offset > last_port - first_x_port) return Handshake::unreachable;
        return met(exchange_over_tcp(host, first_x_port + offset, words, reply, limit));
    }
    const std::string path = "/tmp/.X11-unix/X" + number;
    for (const std::string& where : {std::string(1, '\0') + path, path}) {
        const Handshake answer = met(exchange(where, words, reply, limit));
        if (answer != Handshake::unreachable) return answer;
    }
    return Handshake::unreachable;
}

}  // namespace velmora::runtime
