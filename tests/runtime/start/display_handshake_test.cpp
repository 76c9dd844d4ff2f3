// How the program reads the name of an X display before it meets it: the forms X's clients read
// are met (here, where nothing listens, they are unreachable; a listener that stays silent is
// silent; one that answers has answered), and any other form is left to Qt, as answered.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "runtime/qt/start/display_handshake.h"

namespace {

using velmora::runtime::Handshake;
using velmora::runtime::meet_x_display;
using namespace std::chrono_literals;

constexpr int first_x_port = 6000;

// A TCP listener on the loopback address that takes connections and never answers them.
class SilentListener {
public:
    SilentListener() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(socket_, 4) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("cannot listen on the loopback address");
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(socket_); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    // The display number that names the port, as X numbers displays from port 6000.
    std::string display_number() const { return std::to_string(port_ - first_x_port); }

private:
    int socket_;
    int port_ = 0;
};

struct NameCase {
    std::string name;
    Handshake met;
};

TEST(XDisplayName, TheFormsXReadsAreMetAndAnyOtherIsLeftToQt) {
    const SilentListener silent;
    ASSERT_GT(std::stoi(silent.display_number()), 0) << "the system gave a port below X's";
    // Display numbers no X server on a machine takes: nothing listens there.
    const NameCase cases[] = {
        {":987654", Handshake::unreachable},
        {"unix:987654.0", Handshake::unreachable},
        {"127.0.0.1:" + silent.display_number(), Handshake::silent},
        {"tcp/127.0.0.1:" + silent.display_number() + ".1", Handshake::silent},
        {"[127.0.0.1]:" + silent.display_number(), Handshake::silent},
        {"", Handshake::answered},
        {"wayland-0", Handshake::answered},
        {":x", Handshake::answered},
        {":0.x", Handshake::answered},
        {"a/b:0", Handshake::answered},
        {"[::1:0", Handshake::answered},
        {"::1:0", Handshake::answered},
    };
    for (const auto& [name, met] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(meet_x_display(name, 300ms), met);
    }
}

}  // namespace
