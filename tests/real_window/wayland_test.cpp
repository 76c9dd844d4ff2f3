// The program in a Wayland session, on a headless Weston of its own: natively, also where the session
// offers XWayland beside it, and drawn for the screen's density; silent either way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "tools/desktop_session/child_process.h"
#include "tools/desktop_session/environment.h"
#include "tools/desktop_session/read_file.h"
#include "tools/desktop_session/scratch_folder.h"
#include "x_session.h"

// Last: its macros (None, Bool, ...) clash with the test framework's names.
#include <X11/Xlib.h>

namespace velmora::real_window {
namespace {

// Weston on no screen at all, drawing in memory; with XWayland it also offers an X display.
class Weston {
public:
    static constexpr const char* socket = "velmora-weston";

    // At a scale of 2 the screen has twice the pixels each way, as a dense screen scaled 2x does. The
    // debug protocol lets a client take a picture of the screen.
    explicit Weston(bool with_xwayland, int scale = 1) {
        std::vector<std::string> arguments{"weston",
                                           "--backend=headless-backend.so",
                                           "--use-pixman",
                                           std::string("--socket=") + socket,
                                           "--width=1024",
                                           "--height=768",
                                           "--scale=" + std::to_string(scale),
                                           "--debug",
                                           "--log=" + log().string()};
        if (with_xwayland) arguments.emplace_back("--xwayland");
        compositor_.emplace(desktop_session::Command(arguments, environment()));
        if (!wait_until([&] { return std::filesystem::exists(folder_.path() / socket) || !compositor_->running(); }) ||
            !compositor_->running())
            throw std::runtime_error("weston did not start:\n" + desktop_session::read_file(log()));
        if (with_xwayland && !wait_until([&] { return !(x_display_ = x_display_in_log()).empty(); }))
            throw std::runtime_error("weston offered no X display:\n" + desktop_session::read_file(log()));
    }

    // What a program of the session is given, without the display variables.
    std::vector<std::string> environment(std::vector<std::string> settings = {}) const {
        settings.push_back("XDG_RUNTIME_DIR=" + folder_.path().string());
        return desktop_session::clean_environment(settings);
    }
    const std::string& x_display() const { return x_display_; }
    std::filesystem::path file(const char* name) const { return folder_.path() / name; }

    // The screen in its own pixels, as Weston's screenshot client saves it in the folder it is run in.
    Image screenshot() const {
        const auto folder = folder_.path() / "screenshot";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        ChildProcess shooter(
            desktop_session::Command({"sh", "-c", "cd \"$1\" && exec weston-screenshooter", "sh", folder.string()},
                                     environment({std::string("WAYLAND_DISPLAY=") + socket})),
            {.output_file = file("screenshooter.log")});
        const auto status = shooter.wait_for_exit(desktop_session::default_deadline);
        if (!status || *status != 0)
            throw std::runtime_error("weston-screenshooter failed:\n" +
                                     desktop_session::read_file(file("screenshooter.log")));
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".png") return load_png(entry.path().string());
        throw std::runtime_error("weston-screenshooter saved no picture:\n" +
                                 desktop_session::read_file(file("screenshooter.log")));
    }

private:
    std::filesystem::path log() const { return folder_.path() / "weston.log"; }

    std::string x_display_in_log() const {
        std::smatch found;
        const std::string text = desktop_session::read_file(log());
        static const std::regex listening("xserver listening on display (:[0-9]+)");
        return std::regex_search(text, found, listening) ? found[1].str() : std::string();
    }

    desktop_session::ScratchFolder folder_{"velmora-wayland"};
    std::optional<ChildProcess> compositor_;
    std::string x_display_;
};

// Whether a window of that title is shown on the X display, however deep its frame puts it.
bool shows_window_titled(Display* display, Window window, const std::string& title, int depth = 0) {
    char* name = nullptr;
    const bool named = XFetchName(display, window, &name) && name && std::string(name).starts_with(title);
    if (name) XFree(name);
    if (named) return true;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (depth > 3 || !XQueryTree(display, window, &root, &parent, &children, &count)) return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i) found = shows_window_titled(display, children[i], title, depth + 1);
    if (children) XFree(children);
    return found;
}

// Where the part of the picture lies on the screen, unscaled: each of its pixels within a step of
// the screen's, as another decoding of the same file gives.
std::optional<Point> find_unscaled(const Image& screen, const Image& part) {
    const auto matches_at = [&](int left, int top, int rows) {
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < part.width(); ++x)
                if (colour_distance(screen.at(left + x, top + y), part.at(x, y)) > 1) return false;
        return true;
    };
    for (int top = 0; top + part.height() <= screen.height(); ++top)
        for (int left = 0; left + part.width() <= screen.width(); ++left)
            if (matches_at(left, top, 1) && matches_at(left, top, part.height())) return Point{left, top};
    return std::nullopt;
}

// GNOME and KDE sessions offer X beside Wayland. Qt's Wayland client reports what it says to the
// compositor when asked; nothing else may show.
TEST(WaylandSession, WithXWaylandOfferedTooTheWindowIsNativeAndDrawnForTheScreensDensity) {
    const Weston weston(true, 2);
    ChildProcess program(
        desktop_session::Command({VELMORA_PROGRAM},
                                 weston.environment({std::string("WAYLAND_DISPLAY=") + Weston::socket,
                                                     "DISPLAY=" + weston.x_display(), "WAYLAND_DEBUG=client"})),
        {.output_file = weston.file("program.log")});
    const auto said = [&](const char* pattern) {
        return std::regex_search(desktop_session::read_file(weston.file("program.log")), std::regex(pattern));
    };
    ASSERT_TRUE(wait_until([&] { return !program.running() || said(R"(wl_surface@\d+\.attach\(wl_buffer)"); }))
        << "the window was never drawn on Wayland";
    ASSERT_TRUE(program.running()) << "the program ended:\n" << desktop_session::read_file(weston.file("program.log"));

    // The glow of the background drawn for twice the density, clear of every control, shows on the
    // screen pixel for pixel; the standard picture enlarged would show none of it.
    const Image glow = load_jpeg(VELMORA_BACKGROUND_2X).region({560, 470, 100, 100});
    std::optional<Point> found;
    Image screen;
    EXPECT_TRUE(wait_until([&] { return (found = find_unscaled(screen = weston.screenshot(), glow)).has_value(); }))
        << "the background drawn for twice the density does not show on the screen";
    if (!found) save_ppm(screen, std::filesystem::absolute("WaylandSession.scaled.ppm").string());

    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(weston.x_display().c_str()), XCloseDisplay);
    ASSERT_TRUE(display) << "cannot open XWayland's display " << weston.x_display();
    EXPECT_FALSE(shows_window_titled(display.get(), DefaultRootWindow(display.get()), "Velmora"))
        << "a window of the program shows on X";
    program.stop();

    EXPECT_TRUE(said(R"(xdg_toplevel@\d+\.set_title\("Velmora)")) << "the title bar does not name the program";
    EXPECT_TRUE(said(R"(xdg_toplevel@\d+\.set_app_id\("example\.velmora\.velmora"\))"))
        << "the window is not known by the desktop entry's name";
    EXPECT_TRUE(said(R"(wl_surface@\d+\.set_buffer_scale\(2\))")) << "the window is not drawn at twice the density";
    std::istringstream lines(desktop_session::read_file(weston.file("program.log")));
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.starts_with("[")) << "the program wrote: " << line;
}

TEST(WaylandSession, WithoutXTheWindowOpensNativelyAtItsFixedSize) {
    const Weston weston(false);
    ChildProcess program(desktop_session::Command({VELMORA_PROGRAM},
                                                  weston.environment({std::string("WAYLAND_DISPLAY=") + Weston::socket,
                                                                      "WAYLAND_DEBUG=client"})),
                         {.output_file = weston.file("program.log")});
    const auto said = [&](const char* pattern) {
        return std::regex_search(desktop_session::read_file(weston.file("program.log")), std::regex(pattern));
    };
    EXPECT_TRUE(wait_until([&] { return !program.running() || said(R"(wl_surface@\d+\.attach\(wl_buffer)"); }))
        << "the window was never drawn";
    ASSERT_TRUE(program.running()) << "the program ended:\n" << desktop_session::read_file(weston.file("program.log"));
    program.stop();

    EXPECT_TRUE(said(R"(xdg_toplevel@\d+\.set_title\("Velmora)"));
    EXPECT_TRUE(said(R"(xdg_toplevel@\d+\.set_min_size\(489, 343\))"));
    EXPECT_TRUE(said(R"(xdg_toplevel@\d+\.set_max_size\(489, 343\))"));
    std::istringstream lines(desktop_session::read_file(weston.file("program.log")));
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.starts_with("[")) << "the program wrote: " << line;
}

struct NamedPlatform {
    const char* name;
    bool on_x;  // where the window opens when the user names this platform
};

void PrintTo(const NamedPlatform& platform, std::ostream* out) { *out << platform.name; }

const NamedPlatform named_platforms[] = {{"xcb", true}, {"wayland", false}};

class PlatformNamedByTheUser : public testing::TestWithParam<NamedPlatform> {};

// The session offers both X and Wayland, so each name asks for what the program would not choose in
// one of the two cases: the window goes where the user says, whatever the program would choose.
TEST_P(PlatformNamedByTheUser, WinsOverTheProgramsOwnChoice) {
    const Weston weston(true);
    ChildProcess program(
        desktop_session::Command(
            {VELMORA_PROGRAM},
            weston.environment({std::string("WAYLAND_DISPLAY=") + Weston::socket, "DISPLAY=" + weston.x_display(),
                                "WAYLAND_DEBUG=client", std::string("QT_QPA_PLATFORM=") + GetParam().name})),
        {.output_file = weston.file("program.log")});
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(weston.x_display().c_str()), XCloseDisplay);
    ASSERT_TRUE(display) << "cannot open XWayland's display " << weston.x_display();
    const auto on_x = [&] { return shows_window_titled(display.get(), DefaultRootWindow(display.get()), "Velmora"); };
    const auto natively = [&] {
        return std::regex_search(desktop_session::read_file(weston.file("program.log")),
                                 std::regex(R"(xdg_toplevel@\d+\.set_title\("Velmora)"));
    };
    ASSERT_TRUE(wait_until([&] { return !program.running() || on_x() || natively(); })) << "no window came";
    ASSERT_TRUE(program.running()) << "the program ended:\n" << desktop_session::read_file(weston.file("program.log"));
    EXPECT_EQ(on_x(), GetParam().on_x) << "the window on X";
    EXPECT_EQ(natively(), !GetParam().on_x) << "the window on Wayland";
    program.stop();
}

INSTANTIATE_TEST_SUITE_P(, PlatformNamedByTheUser, testing::ValuesIn(named_platforms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::real_window
