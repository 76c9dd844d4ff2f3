/*
 * Starts a program in a desktop session, waits until its window is up, framed, drawn and still,
 * then lets tests read that window's X properties, geometry and pixels and fake pointer and key
 * input through XTEST. The constructor keeps a strict order: it installs the error handler, checks
 * for XTEST, starts watching the root for new windows, and only then starts the program, so the
 * program's window is never made unseen. `window_` is found by matching `_NET_WM_PID` against the
 * program's process id, and most queries read that one window. On destruction `program_` is reset,
 * its log is scanned, and each line in the untranslated category becomes a test failure.
 */
#include "x_session.h"

// Before X's headers, whose macros (None, Bool) would stand in its way.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/desktop_session/read_file.h"
#include "tools/desktop_session/x_property.h"

namespace velmora::real_window {

namespace {

// Throws rather than aborting, so a setup failure in a constructor surfaces as a test error with
// its message.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// A window can vanish between two requests (the program may just have ended); the tests judge by
// what they read, so an X error is no reason to end the test process as Xlib's default would.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

using desktop_session::property_longs;

// The value of one colour channel of an X pixel, scaled to 8 bits.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    // A zero mask means the visual has no such channel; it also keeps `countr_zero` from returning
    // the full word width, which would make the shift undefined.
    if (!mask) return 0;
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const int bits = std::popcount(mask);
    // Channels narrower than 8 bits are stretched to 0..255 and wider ones keep their top 8 bits:
    // with a 5-bit mask, 31 gives 31*255/31 = 255 and 16 gives 131; with a 10-bit mask, 1023 >> 2
    // gives 255.
    return static_cast<std::uint8_t>(bits >= 8 ? value >> (bits - 8) : value * 255 / ((1ul << bits) - 1));
}

// Which windows made on the screen have been drawn over whole, as the X server's DAMAGE extension
// reports the drawing into each from its making. A window is mapped before its first paint, and on
// a busy machine that paint may come long after; only the server can tell that it has come.
class DrawnWindows {
public:
    // Selecting SubstructureNotify on the root delivers CreateNotify for each top-level window
    // made later, and the DAMAGE event base is kept to recognise that extension's events among
    // them.
    explicit DrawnWindows(Display* display) : display_(display) {
        int error_base = 0;
        if (!XDamageQueryExtension(display, &damage_event_base_, &error_base))
            fail("the X server has no DAMAGE extension");
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        // The sync makes the selection take effect at the server before the caller goes on to
        // start the program.
        XSync(display, False);
    }
    DrawnWindows(const DrawnWindows&) = delete;
    DrawnWindows& operator=(const DrawnWindows&) = delete;
    // XSync with discard set to True drops events still queued, so later readers of this
    // connection do not see leftover creation or damage events.
    ~DrawnWindows() {
        XSelectInput(display_, DefaultRootWindow(display_), NoEventMask);
        for (auto& [window, watched] : watched_) {
            XDamageDestroy(display_, watched.damage);
            XDestroyRegion(watched.drawn);
        }
        XSync(display_, True);  // and forget the events still queued
    }

    // Drawn over whole where it shows: the server draws nothing of a window beyond the screen's edge.
    bool drawn_whole(Window window) {
        read_events();
        const auto found = watched_.find(window);
        XWindowAttributes attributes{};
        if (found == watched_.end() || !XGetWindowAttributes(display_, window, &attributes)) return false;
        int x = 0, y = 0;
        Window child = 0;
        // The attributes give a place relative to the parent, which is the frame once reparented,
        // so the root position comes from translating the origin.
        XTranslateCoordinates(display_, window, attributes.root, 0, 0, &x, &y, &child);
        const int left = std::max(0, -x), top = std::max(0, -y);
        const int right = std::min(attributes.width, WidthOfScreen(attributes.screen) - x);
        const int bottom = std::min(attributes.height, HeightOfScreen(attributes.screen) - y);
        if (right <= left || bottom <= top) return false;
        return XRectInRegion(found->second.drawn, left, top, static_cast<unsigned>(right - left),
                             static_cast<unsigned>(bottom - top)) == RectangleIn;
    }

private:
    // One DAMAGE object per watched window, and the union of every rectangle it has reported, in
    // the window's coordinates.
    struct Watched {
        Damage damage;
        Region drawn;
    };

    // Drains only what is already queued and never blocks; it is run on each `drawn_whole` call,
    // so regions grow as the caller polls.
    void read_events() {
        XEvent event;
        while (XPending(display_)) {
            XNextEvent(display_, &event);
            // Override-redirect windows such as menus and tooltips are skipped. Raw-rectangle
            // reports send each drawing as its own event with no need to subtract damage, and
            // `try_emplace` ignores a window already watched.
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                const Window made = event.xcreatewindow.window;
                watched_.try_emplace(
                    made, Watched{XDamageCreate(display_, made, XDamageReportRawRectangles), XCreateRegion()});
            } else if (event.type == damage_event_base_ + XDamageNotify) {
                // DAMAGE events arrive as generic XEvents, so the damage fields are read by
                // reinterpreting the same storage.
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                const auto found = watched_.find(damage.drawable);
                if (found == watched_.end()) continue;
                XRectangle area = damage.area;
                // Source and destination are the same region, so the rectangle is added in place.
                XUnionRectWithRegion(&area, found->second.drawn, found->second.drawn);
            }
        }
    }

    // Not owned; the display must outlive this object.
    Display* display_;
    int damage_event_base_ = 0;
    std::map<Window, Watched> watched_;
};

}  // namespace

XSession::XSession(const std::string& program, const std::vector<std::string>& extra_environment, ScreenSize screen)
    : XSession(std::vector<std::string>{program}, extra_environment, screen) {}

XSession::XSession(const std::vector<std::string>& command, const std::vector<std::string>& extra_environment,
                   ScreenSize screen)
    : XSession(command, extra_environment, {.screen = screen}, {}) {}

// `drawn` lives only through this constructor, so its damage objects and root selection end once
// the window has settled.
XSession::XSession(const std::vector<std::string>& command, const std::vector<std::string>& extra_environment,
                   const desktop_session::Session::Options& options, const BeforeProgram& before_program)
    : session_(options) {
    // Xlib keeps one error handler for the whole process, so this also holds for every other
    // connection in the test.
    XSetErrorHandler(ignore_x_error);
    int event_base = 0, error_base = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(connection(), &event_base, &error_base, &major, &minor))
        fail("the X server has no XTEST extension");
    DrawnWindows drawn(connection());
    // Runs against the session before the program exists, so anything it sets up is in place when
    // the program starts.
    if (before_program) before_program(session_);
    start_program(command, extra_environment);
    wait_for_settled_window([&](XId window) { return drawn.drawn_whole(window); });
}

// The log is read only after `program_` is reset, so any untranslated line the program writes
// before it ends is still counted.
XSession::~XSession() {
    // Whatever the program shows up to its end counts, so it ends before its words are read.
    program_.reset();
    const std::vector<std::string> untranslated = untranslated_texts();
    if (untranslated.empty()) return;
    std::string lines;
    for (const std::string& line : untranslated) lines += "\n  " + line;
    ADD_FAILURE() << "the program showed a text untranslated:" << lines;
}

// Qt's messages name their category first ("velmora.untranslated: no de translation of ..."), as its
// default pattern writes them; the pattern is given to the program so that no pattern set for the
// tests themselves can hide it.
constexpr std::string_view message_pattern = "QT_MESSAGE_PATTERN=%{if-category}%{category}: %{endif}%{message}";
// The prefix carries the ": " of the pattern, so cutting its length off a line leaves just the
// message text.
constexpr std::string_view untranslated_category = "velmora.untranslated: ";

void XSession::start_program(const std::vector<std::string>& command,
                             const std::vector<std::string>& extra_environment) {
    std::vector<std::string> environment = extra_environment;
    // A caller's own pattern is kept as it is, and then untranslated lines may not carry the
    // prefix that `untranslated_texts` looks for.
    const bool pattern_given = std::ranges::any_of(
        extra_environment, [](const std::string& setting) { return setting.starts_with("QT_MESSAGE_PATTERN="); });
    if (!pattern_given) environment.emplace_back(message_pattern);
    // Everything the program writes goes to `program_log()`, which `program_output` reads back
    // whole on each call.
    program_.emplace(desktop_session::Command(command, session_.environment(environment)),
                     ChildProcess::Descriptors{.output_file = program_log()});
}

std::string XSession::program_output() const { return desktop_session::read_file(program_log()); }

std::vector<std::string> XSession::untranslated_texts() const {
    std::vector<std::string> found;
    std::istringstream lines(program_output());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(untranslated_category)) found.push_back(line.substr(untranslated_category.size()));
    return found;
}

// Parameterised test names contain slashes, which would become directories in the path:
// "Suite/Param.Name/0" gives the file "Suite_Param.Name_0.ppm" in the current directory.
void XSession::show_failure() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::ranges::replace(name, '/', '_');
    const auto file = std::filesystem::absolute(name + ".ppm");
    save_ppm(screenshot(), file);
    std::cout << "What the screen showed at the end: " << file.string() << "\nWhat the program wrote:\n"
              << program_output() << '\n';
}

// Only windows in the window manager's client list count, so a window not yet managed is not
// found; the first one whose first `_NET_WM_PID` value matches wins.
std::optional<XId> XSession::find_program_window() const {
    Display* display = connection();
    const Atom pid = atom("_NET_WM_PID");
    for (const long window : property_longs(display, DefaultRootWindow(display), atom("_NET_CLIENT_LIST"), XA_WINDOW)) {
        const auto owner = property_longs(display, static_cast<Window>(window), pid, XA_CARDINAL);
        if (!owner.empty() && owner.front() == program_->pid()) return static_cast<XId>(window);
    }
    return std::nullopt;
}

// Up means mapped and framed by the window manager; settled means drawn over whole at least once, and
// then its place and its pixels the same over a few looks in a row, so that any move or second paint
// after the first is done too.
void XSession::wait_for_settled_window(const std::function<bool(XId)>& drawn_whole) {
    std::optional<std::pair<Rect, Image>> last;
    int unchanged_looks = 0;
    std::string stage = "no window of the program in the window manager's client list";
    const bool settled = wait_until([&] {
        // Ending the wait when the program has exited lets the check after it report the exit and
        // the program's output instead of a timeout.
        if (!program_->running()) return true;
        // Once found, `window_` is kept, and later looks reuse it.
        if (!window_) window_ = find_program_window().value_or(0);
        if (!window_) return false;
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(connection(), window_, &attributes) || attributes.map_state != IsViewable) {
            stage = "the window is not viewable";
            return false;
        }
        if (!frame_extents()) {
            stage = "the window manager has not framed the window";
            return false;
        }
        if (!drawn_whole(window_)) {
            stage = "the window has not been drawn over whole";
            return false;
        }
        // Settling needs four looks in a row past all earlier checks: the first has nothing to
        // compare with, and each of the next three must match, so at least three 75 ms pauses pass
        // after the first full drawing.
        std::this_thread::sleep_for(std::chrono::milliseconds(75));
        const Rect area = client_area();
        const Image pixels = client_screenshot();
        // Only the place is compared directly; any change in size or content shows up in the
        // captured pixels.
        const bool same = last && last->first.x == area.x && last->first.y == area.y && last->second == pixels;
        unchanged_looks = same ? unchanged_looks + 1 : 0;
        // Rewritten on each look, so a timeout reports the window's last position.
        stage = "the window kept changing, last at " + std::to_string(area.x) + "," + std::to_string(area.y);
        last.emplace(area, pixels);
        return unchanged_looks >= 3;
    });
    if (!program_->running())
        fail("the program " + describe_wait_status(program_->wait_for_exit({}).value_or(-1)) +
             " before its window settled; it wrote:\n" + program_output());
    if (!settled)
        fail("the program's window did not come up and settle on the screen: " + stage + "\n" + describe_screen());
}

// What is on the screen, for a failure message: the windows on the root and who manages them.
std::string XSession::describe_screen() {
    Display* display = connection();
    std::ostringstream text;
    text << "window manager " << (session_.window_manager_running() ? "running" : "gone") << ", program "
         << (program_->running() ? "running" : "gone") << " as process " << program_->pid() << "; client list:";
    for (const long window : property_longs(display, DefaultRootWindow(display), atom("_NET_CLIENT_LIST"), XA_WINDOW))
        text << ' ' << std::hex << window << std::dec;
    text << "\nwindows on the root:";
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            // The attributes start zeroed, so a window that vanished between the tree query and
            // this call prints as 0x0+0+0.
            XGetWindowAttributes(display, children[i], &attributes);
            char* name = nullptr;
            XFetchName(display, children[i], &name);
            const auto pid = property_longs(display, children[i], atom("_NET_WM_PID"), XA_CARDINAL);
            text << "\n  " << std::hex << children[i] << std::dec << ' ' << attributes.width << 'x' << attributes.height
                 << '+' << attributes.x << '+' << attributes.y
                 << (attributes.map_state == IsViewable ? " viewable" : "") << " \"" << (name ? name : "") << "\" pid "
                 << (pid.empty() ? -1 : pid.front());
            if (name) XFree(name);
        }
        if (children) XFree(children);
    }
    text << "\nthe program wrote:\n" << program_output();
    return text.str();
}

// XSync waits until the server has handled every request sent so far, so faked input has reached
// the server when a caller returns.
void XSession::sync() const { XSync(connection(), False); }

// With only_if_exists False, an unknown name creates the atom instead of giving zero.
XId XSession::atom(const char* name) const { return XInternAtom(connection(), name, False); }

Rect XSession::screen() const {
    Display* display = connection();
    return {0, 0, DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
}

// Width and height are the client's own; the place is translated to the root, because the frame's
// reparenting makes the attributes' place relative to the frame.
Rect XSession::client_area() const {
    Display* display = connection();
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window_, &attributes)) throw std::runtime_error("the window is gone");
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window_, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::optional<FrameExtents> XSession::frame_extents() const {
    const auto values = property_longs(connection(), window_, atom("_NET_FRAME_EXTENTS"), XA_CARDINAL);
    // The window manager sets four values (left, right, top, bottom) once it frames the window;
    // until then this is empty, which the settling wait treats as not framed.
    if (values.size() != 4) return std::nullopt;
    return FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                        static_cast<int>(values[3])};
}

std::string XSession::property_text(const char* name) const {
    const auto value = desktop_session::read_property(connection(), window_, atom(name), AnyPropertyType);
    // Only 8-bit data is text; a missing property, another format or an empty value all give an
    // empty string.
    if (value.format != 8) return {};
    return {value.bytes.begin(), value.bytes.end()};
}

bool XSession::has_property(const char* name) const {
    return !desktop_session::read_property(connection(), window_, atom(name), AnyPropertyType).bytes.empty();
}

std::vector<std::string> XSession::property_atoms(const char* name) const {
    std::vector<std::string> names;
    // Atoms the server cannot name are skipped rather than listed empty.
    for (const long value : property_longs(connection(), window_, atom(name), XA_ATOM)) {
        char* text = XGetAtomName(connection(), static_cast<Atom>(value));
        if (!text) continue;
        names.emplace_back(text);
        XFree(text);
    }
    return names;
}

SizeHints XSession::normal_hints() const {
    XSizeHints hints{};
    long supplied = 0;
    SizeHints result;
    // Without hints the result stays default, and each of minimum and maximum is set only when its
    // flag says the program supplied it.
    if (!XGetWMNormalHints(connection(), window_, &hints, &supplied)) return result;
    if (hints.flags & PMinSize) result.minimum = std::array{hints.min_width, hints.min_height};
    if (hints.flags & PMaxSize) result.maximum = std::array{hints.max_width, hints.max_height};
    return result;
}

// Returns the first viewable child of the root whose window type includes tooltip; being a direct
// child of the root, its attributes' place is already in screen coordinates.
std::optional<Rect> XSession::tooltip() const {
    Display* display = connection();
    const Atom tooltip_type = atom("_NET_WM_WINDOW_TYPE_TOOLTIP");
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return std::nullopt;
    std::optional<Rect> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        const auto types = property_longs(display, children[i], atom("_NET_WM_WINDOW_TYPE"), XA_ATOM);
        if (std::ranges::find(types, static_cast<long>(tooltip_type)) != types.end())
            found = Rect{attributes.x, attributes.y, attributes.width, attributes.height};
    }
    if (children) XFree(children);
    return found;
}

Image XSession::screenshot() const {
    Display* display = connection();
    const Rect whole = screen();
    XImage* image = XGetImage(display, DefaultRootWindow(display), whole.x, whole.y, static_cast<unsigned>(whole.width),
                              static_cast<unsigned>(whole.height), AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the screen");
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(whole.width) * static_cast<std::size_t>(whole.height));
    // Pixels are stored row by row, top to bottom, each turned to 8-bit red, green and blue by the
    // image's channel masks.
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            pixels.push_back(
                {channel(pixel, image->red_mask), channel(pixel, image->green_mask), channel(pixel, image->blue_mask)});
        }
    XDestroyImage(image);
    return {whole.width, whole.height, std::move(pixels)};
}

Image XSession::client_screenshot() const {
    const Rect area = client_area();
    const Rect whole = screen();
    const int right = std::min(area.x + area.width, whole.width);
    const int bottom = std::min(area.y + area.height, whole.height);
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    // Clipped to the screen: a client at x = -20 that is 100 wide gives a region from 0 to 80, and
    // a client wholly off screen gives a zero-sized region.
    return screenshot().region({left, top, std::max(right - left, 0), std::max(bottom - top, 0)});
}

void XSession::move_pointer(Point in_client) const {
    const Rect area = client_area();
    // The point is given relative to the client area and moved to screen coordinates, so it
    // follows the window wherever the window manager placed it.
    XTestFakeMotionEvent(connection(), DefaultScreen(connection()), area.x + in_client.x, area.y + in_client.y,
                         CurrentTime);
    sync();
}

void XSession::press_button(unsigned button) const {
    XTestFakeButtonEvent(connection(), button, True, CurrentTime);
    sync();
}

void XSession::release_button(unsigned button) const {
    XTestFakeButtonEvent(connection(), button, False, CurrentTime);
    sync();
}

void XSession::click(Point in_client, unsigned button) const {
    move_pointer(in_client);
    press_button(button);
    release_button(button);
}

void XSession::fake_key(XId key_symbol, bool down) const {
    const KeyCode key = XKeysymToKeycode(connection(), key_symbol);
    // A key symbol with no keycode in the current keymap cannot be typed, so this throws instead
    // of sending keycode 0.
    if (!key) throw std::runtime_error("no key on the keyboard makes key symbol " + std::to_string(key_symbol));
    XTestFakeKeyEvent(connection(), key, down ? True : False, CurrentTime);
    sync();
}

void XSession::press_key(XId key_symbol) const { fake_key(key_symbol, true); }

void XSession::release_key(XId key_symbol) const { fake_key(key_symbol, false); }

void XSession::tap_key(XId key_symbol, std::initializer_list<XId> modifiers) const {
    // Modifiers go down in the given order before the key and come up in the same order after it.
    for (const XId modifier : modifiers) press_key(modifier);
    press_key(key_symbol);
    release_key(key_symbol);
    for (const XId modifier : modifiers) release_key(modifier);
}

void XSession::send_to_window_manager(const char* message, std::array<long, 4> data) const {
    Display* display = connection();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = atom(message);
    event.xclient.format = 32;
    for (std::size_t i = 0; i < data.size(); ++i) event.xclient.data.l[i] = data[i];
    // EWMH requests for a client window go to the root with these masks, which is where a window
    // manager listens; the four values fill `data.l[0..3]`, and the zeroed event leaves `l[4]` at
    // 0.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    sync();
}

}  // namespace velmora::real_window
