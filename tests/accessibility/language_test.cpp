// The real window in languages the program speaks, as a screen reader meets it: started on a
// desktop whose only language setting is LANG, a quarter past nine picked from the keyboard and
// calculated, then every accessible read over the accessibility bus in one pass. What the bus
// carries must be the glossary's words with no English word left, the answer as the language
// writes it, and, where the language is written from right to left, a mirrored window.

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "accessibility_bus.h"
#include "tests/language/window_words.h"
#include "tests/real_window/real_window_fixture.h"
#include "tests/real_window/x_session.h"
#include "tests/support/button_design.h"
#include "tools/desktop_session/read_file.h"
#include "tools/ready_picture/decode.h"

namespace velmora::accessibility {
namespace {

using desktop_session::ChildProcess;
using desktop_session::Command;
using desktop_session::read_file;
using desktop_session::Session;
using desktop_session::wait_until;
using real_window::Image;
using real_window::Rect;
using real_window::Rgb;
using real_window::XSession;

// Longer than the reader's own patience for the window (two minutes), so that it, not this, tells
// what never came; each wait ends as soon as what it waits for is there.
constexpr std::chrono::seconds patience{180};

struct Locale {
    const char* locale;    // as LANG takes it, before ".UTF-8"
    const char* language;  // the translation's name, as the glossary's columns are headed
};

void PrintTo(const Locale& locale, std::ostream* out) { *out << locale.locale; }

// One language of each kind the bus carries differently: written left to right in the English
// pictures' lettering, right to left with its own digits, and in characters of its own. The words,
// names, answer, mirroring and button pictures of every language are held offscreen.
const Locale locales[] = {{"de_DE", "de"}, {"ar_EG", "ar"}, {"ja_JP", "ja"}};

bool written_right_to_left(const Locale& locale) {
    return std::string_view(locale.language) == "ar" || std::string_view(locale.language) == "he";
}

// An accessible as the bus reports it; its extents are on the screen.
struct Accessible {
    std::string role;
    std::string name;
    std::string description;
    std::string text;
    Rect extents;
    std::vector<std::string> labels;
};

std::ostream& operator<<(std::ostream& out, const Accessible& accessible) {
    return out << accessible.role << " \"" << accessible.name << "\" described \"" << accessible.description
               << "\" reading \"" << accessible.text << "\" at " << accessible.extents.x << ',' << accessible.extents.y
               << ' ' << accessible.extents.width << 'x' << accessible.extents.height;
}

std::string unescaped(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        const char next = field[++i];
        text += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    }
    return text;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// The reader's lines: role, name, description, text, x, y, width, height, labels; the window first.
std::vector<Accessible> parse(const std::string& output) {
    std::vector<Accessible> accessibles;
    std::stringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const auto fields = split(line, '\t');
        if (fields.size() != 9)
            throw std::runtime_error("the reader wrote a line of " + std::to_string(fields.size()) +
                                     " fields: " + line);
        Accessible accessible{
            unescaped(fields[0]),
            unescaped(fields[1]),
            unescaped(fields[2]),
            unescaped(fields[3]),
            Rect{std::stoi(fields[4]), std::stoi(fields[5]), std::stoi(fields[6]), std::stoi(fields[7])},
            {}};
        if (!fields[8].empty()) accessible.labels = split(unescaped(fields[8]), '|');
        accessibles.push_back(std::move(accessible));
    }
    return accessibles;
}

class ReadInLanguage : public testing::TestWithParam<Locale> {
protected:
    void SetUp() override {
        ASSERT_FALSE(glossary_.empty()) << "the glossary's tables were not found in " << GLOSSARY_FILE;
        x_.emplace(std::vector<std::string>{VELMORA_PROGRAM},
                   std::vector<std::string>{"LANG=" + std::string(GetParam().locale) + ".UTF-8",
                                            // What a desktop with a screen reader running tells Qt programs.
                                            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"},
                   Session::Options{.session_bus = true},
                   [this](Session& session) { accessibility_bus_.emplace(session); });
    }

    void TearDown() override {
        if (HasFailure() && x_) x_->show_failure();
    }

    XSession& x() { return *x_; }

    // Every accessible of the program's window, read over the bus once its answer shows; the window
    // first.
    std::vector<Accessible> read_window() {
        const auto log = x().scratch_folder() / "reader.log";
        const auto output = x().scratch_folder() / "reader.out";
        std::optional<int> status;
        {
            ChildProcess reader(
                Command({SYSTEM_PYTHON3, READ_WINDOW, std::to_string(x().program().pid()), output.string()},
                        x().environment()),
                ChildProcess::Descriptors{.output_file = log});
            status = reader.wait_for_exit(patience);
        }
        if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
            throw std::runtime_error("reading the window over the accessibility bus failed: " + read_file(log));
        return parse(read_file(output));
    }

    std::string word(const std::string& term) const { return glossary_.at(term).at(GetParam().language); }

private:
    const window_words::Glossary glossary_ = window_words::window_words(GLOSSARY_FILE);
    // The bus ends before the session and the program, in the reverse of this order.
    std::optional<XSession> x_;
    std::optional<AccessibilityBus> accessibility_bus_;
};

std::vector<const Accessible*> with_role(const std::vector<Accessible>& accessibles, std::string_view role) {
    std::vector<const Accessible*> found;
    for (const Accessible& accessible : accessibles)
        if (accessible.role == role) found.push_back(&accessible);
    return found;
}

// The one accessible of the role that the predicate picks, or a failure that lists those of the role.
template <class Predicate>
const Accessible* only(const std::vector<Accessible>& accessibles, std::string_view role, Predicate picks,
                       const std::string& what) {
    const auto of_role = with_role(accessibles, role);
    std::vector<const Accessible*> picked;
    std::ranges::copy_if(of_role, std::back_inserter(picked), [&](const Accessible* a) { return picks(*a); });
    if (picked.size() == 1) return picked.front();
    std::ostringstream listed;
    for (const Accessible* accessible : of_role) listed << "\n  " << *accessible;
    ADD_FAILURE() << "wanted one " << role << ' ' << what << ", found " << picked.size() << " among:" << listed.str();
    return nullptr;
}

const Accessible* named(const std::vector<Accessible>& accessibles, std::string_view role, const std::string& name) {
    return only(accessibles, role, [&](const Accessible& a) { return a.name == name; }, "named \"" + name + "\"");
}

const Accessible* labelled(const std::vector<Accessible>& accessibles, const std::string& label) {
    return only(
        accessibles, "combo box", [&](const Accessible& a) { return a.labels == std::vector{label}; },
        "labelled by \"" + label + "\"");
}

const Accessible* label_reading(const std::vector<Accessible>& accessibles, const std::string& text) {
    return only(accessibles, "label", [&](const Accessible& a) { return a.text == text; }, "reading \"" + text + "\"");
}

// A text of an accessible that was found; one not found has failed already.
std::string field(const Accessible* accessible, std::string Accessible::* text) {
    return accessible ? accessible->*text : "(not found)";
}

// Where the picture button stands in the window, as the design sets it out, mirrored if asked.
Rect designed_place(const button_design::Button& button, bool mirrored) {
    const int x = mirrored ? real_window::layout::client_width - button.x - button.width : button.x;
    return {x, button.y, button.width, button.height};
}

// A button's released picture as the generator drew it for the language, through the project's own
// decoder; its colours, which are what shows where it is opaque.
Image released_picture(const std::string& language, const button_design::Button& button) {
    const std::string path = std::string(ART_DIR) + "/" + language + "/" + button.file_stem + "-up.gif";
    const std::string file = read_file(path);
    const auto decoded =
        ready_picture::decode_gif(std::span(reinterpret_cast<const unsigned char*>(file.data()), file.size()));
    if (!decoded) throw std::runtime_error("cannot decode " + path);
    std::vector<Rgb> pixels;
    for (const std::uint32_t argb : decoded->argb)
        pixels.push_back({static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                          static_cast<std::uint8_t>(argb)});
    return {static_cast<int>(decoded->width), static_cast<int>(decoded->height), std::move(pixels)};
}

// The opaque face of the button, where its word stands, in a picture of the button alone.
Rect face_of(const button_design::Button& button) {
    const auto& face = button.rectangle;
    return {face.left, face.top, face.width(), face.height()};
}

TEST_P(ReadInLanguage, ReadsTheGlossarysWordsAndTheAnswerAtAQuarterPastNine) {
    // A person picks the time from the keyboard: the hour list has the focus at start.
    for (const real_window::XId key : {XK_9, XK_Tab, XK_1, XK_5, XK_Return}) x().tap_key(key);
    const std::vector<Accessible> accessibles = read_window();
    ASSERT_FALSE(accessibles.empty());
    std::ostringstream all;
    for (const Accessible& accessible : accessibles)
        if (accessible.role != "list item") all << "\n  " << accessible;
    all << "\n  and " << with_role(accessibles, "list item").size() << " list items";
    SCOPED_TRACE("the bus carried:" + all.str());

    const Accessible& window = accessibles.front();
    EXPECT_EQ(window.role, "frame");
    EXPECT_NE(window.name.find(word("by the Velmora team")), std::string::npos) << "the title is " << window.name;

    const bool arabic = std::string_view(GetParam().language) == "ar";
    const Accessible* hours = labelled(accessibles, word("Hours"));
    const Accessible* minutes = labelled(accessibles, word("Minutes"));
    EXPECT_EQ(field(hours, &Accessible::name), word("Hours"));
    EXPECT_EQ(field(minutes, &Accessible::name), word("Minutes"));
    // Egypt writes its numbers in Arabic-Indic digits.
    EXPECT_EQ(field(hours, &Accessible::text), arabic ? "٩" : "9");
    EXPECT_EQ(field(minutes, &Accessible::text), arabic ? "١٥" : "15");
    const Accessible* hours_label = label_reading(accessibles, word("Hours"));
    const Accessible* minutes_label = label_reading(accessibles, word("Minutes"));

    const auto buttons = with_role(accessibles, "push button");
    EXPECT_EQ(buttons.size(), 2u) << "only the two buttons that can be seen";
    const Accessible* calculate = named(accessibles, "push button", word("Calculate"));
    const Accessible* exit = named(accessibles, "push button", word("Exit"));

    const Accessible* answer = named(accessibles, "status bar", word("Answer"));
    EXPECT_EQ(field(answer, &Accessible::text), window_words::answers_at_quarter_past_nine.at(GetParam().language));

    for (const auto& [english, term] : velmora::window_words::english_words) {
        if (*term && word(term).find(english) != std::string::npos) continue;
        for (const Accessible& accessible : accessibles)
            for (const std::string* said : {&accessible.name, &accessible.description, &accessible.text})
                EXPECT_EQ(said->find(english), std::string::npos) << "\"" << *said << "\" of " << accessible;
    }

    // Written from right to left, each label stands right of its list and the buttons change sides.
    const bool mirrored = written_right_to_left(GetParam());
    for (const auto& [label, list] : {std::pair{hours_label, hours}, std::pair{minutes_label, minutes}}) {
        if (!label || !list) continue;
        if (mirrored)
            EXPECT_GE(label->extents.x, list->extents.x + list->extents.width) << *label << " beside " << *list;
        else
            EXPECT_LE(label->extents.x + label->extents.width, list->extents.x) << *label << " beside " << *list;
    }
    const Rect client = x().client_area();
    for (const auto& [button, design] :
         {std::pair{calculate, &button_design::calculate}, std::pair{exit, &button_design::exit}}) {
        if (!button) continue;
        const Rect expected = designed_place(*design, mirrored);
        const Rect& shown = button->extents;
        EXPECT_TRUE(shown.x - client.x == expected.x && shown.y - client.y == expected.y &&
                    shown.width == expected.width && shown.height == expected.height)
            << *button << " in a client area at " << client.x << ',' << client.y << "; wanted it at " << expected.x
            << ',' << expected.y << ' ' << expected.width << 'x' << expected.height << " in the client area";
    }
    // The buttons show the generator's pictures for the language, raised again after the key, and
    // not the English ones.
    for (const button_design::Button* design : {&button_design::calculate, &button_design::exit}) {
        const Rect place = designed_place(*design, mirrored);
        const Rect face = face_of(*design);
        const Image drawn = released_picture(GetParam().language, *design).region(face);
        const auto on_screen = [&] {
            return x().client_screenshot().region({place.x + face.x, place.y + face.y, face.width, face.height});
        };
        // The same file through the same decoder as the program's build: equal but for rounding.
        EXPECT_TRUE(wait_until([&] { return real_window::count_differing(on_screen(), drawn, 6) == 0; }))
            << design->word << ": " << real_window::count_differing(on_screen(), drawn, 6) << " of "
            << face.width * face.height << " pixels of the face differ from the " << GetParam().language << " picture";
        EXPECT_GT(real_window::count_differing(drawn, released_picture("", *design).region(face), 6), 100)
            << "the " << GetParam().language << " picture of " << design->word << " is the English one";
    }
}

INSTANTIATE_TEST_SUITE_P(, ReadInLanguage, testing::ValuesIn(locales),
                         [](const auto& info) { return std::string(info.param.locale); });

}  // namespace
}  // namespace velmora::accessibility
