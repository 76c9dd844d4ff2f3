// A bare label that explains its caption, in a plain window of the test's own: where its explanation
// stands on small, large and scaled screens with the window anywhere on them, in a language written
// from left to right and one written from right to left; and how each way of asking opens it and
// each way out closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/interface/language.h"
#include "runtime/qt/label/form_label.h"
#include "runtime/qt/label/make_label.h"
#include "tools/desktop_session/wait_until.h"

namespace velmora::runtime {
namespace {

constexpr int patience_ms = static_cast<int>(desktop_session::default_deadline.count());

constexpr Font caption_font{.face = "MS Sans Serif", .size_points = 12, .weight = 700, .charset = 0};

// A label as wide as most of its window, near its foot, as an answer stands.
constexpr ControlDescription answer{.name = "Answer",
                                    .kind = ControlKind::label,
                                    .left = 840,
                                    .top = 3360,
                                    .width = 5655,
                                    .height = 495,
                                    .font = &caption_font,
                                    .alignment = Alignment::centre,
                                    .explains = true};

constexpr FormDescription form{.name = "Form",
                               .caption = "Form",
                               .client_width = 7335,
                               .client_height = 5145,
                               .border = Border::fixed_single,
                               .maximise_button = false,
                               .minimise_button = false,
                               .start_position = StartPosition::centre_screen,
                               .back_colour = {255, 255, 255},
                               .picture = {},
                               .icon = {},
                               .controls = {}};

// An explanation as long as the longest one the program gives: a round figure, four steps with a sum
// kept whole in each, and a line that follows.
Explanation long_explanation(const Language& language) {
    Figure figure;
    figure.shapes = {Circle{{0, 0}, 0.97, 0.03, Ink::line}, Caption{{0, -1}, 0, Text("172.5°"), Ink::line}};
    const auto step = [&](const std::string& words, const std::string& sum) {
        return Text(words + " " + language.kept_whole(sum) + ".");
    };
    return {figure,
            {step("The hour hand moves 30° an hour and 0.5° a minute from twelve, so at 9:15 it stands at",
                  "9 × 30° + 15 × 0.5° = 277.5°"),
             step("The minute hand moves 6° a minute, so it stands at", "15 × 6° = 90°"),
             step("The hands are apart by", "277.5° − 90° = 187.5°"),
             step("That is more than half a turn, so the smaller angle is", "360° − 187.5° = 172.5°")},
            Text("The hands make the same angle at 2:45.")};
}

class BareLabel : public testing::Test {
protected:
    void open_in(const Language& language, QScreen* screen = QGuiApplication::primaryScreen()) {
        window_ = std::make_unique<QWidget>();
        window_->setFixedSize(489, 343);
        window_->setScreen(screen);
        wording_.emplace(Wording{language, form});
        label_ = make_label(answer, *window_, *wording_, QRect(56, 224, 377, 33));
        label_->set_caption(QStringLiteral("172.5 Degrees"), [&language] { return long_explanation(language); });
        window_->move(screen->availableGeometry().center() - window_->rect().center());
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get(), patience_ms));
    }

    QWidget* explanation() const {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("explanation")) return widget;
        return nullptr;
    }
    bool shown() const { return explanation() && explanation()->isVisible(); }
    bool closes() const {
        return QTest::qWaitFor([this] { return !shown(); }, patience_ms);
    }

    void rest_pointer_on_label() const {
        const QPoint centre = label_->rect().center();
        QCursor::setPos(label_->mapToGlobal(centre));
        QHelpEvent resting(QEvent::ToolTip, centre, label_->mapToGlobal(centre));
        QApplication::sendEvent(label_, &resting);
    }

    std::unique_ptr<QWidget> window_;
    std::optional<Wording> wording_;
    FormLabel* label_ = nullptr;
};

std::optional<Language> hebrew() { return Language::named("he"); }

// The screens users project from, at the scales their desktops are set to, as the platform's
// configuration (screens.json) sets them out, each under its name.
struct Screen {
    const char* name;
    double scale;
    // Where the explanation finds room beside the window: there is none where the window takes nearly
    // the whole screen, or more, and none for a legible text where it stands in the middle of the
    // smallest screen.
    enum class Room { anywhere, at_the_corners, nowhere } room;
};

const Screen screens[] = {
    {"640x480@1", 1, Screen::Room::at_the_corners}, {"640x480@1.5", 1.5, Screen::Room::nowhere},
    {"640x480@2", 2, Screen::Room::nowhere},        {"640x480@3", 3, Screen::Room::nowhere},
    {"800x600@1", 1, Screen::Room::anywhere},       {"800x600@1.5", 1.5, Screen::Room::nowhere},
    {"800x600@2", 2, Screen::Room::nowhere},        {"800x600@3", 3, Screen::Room::nowhere},
    {"1280x800@1", 1, Screen::Room::anywhere},      {"1280x800@1.5", 1.5, Screen::Room::anywhere},
    {"1280x800@2", 2, Screen::Room::anywhere},      {"1280x800@3", 3, Screen::Room::nowhere},
    {"1920x1080@1", 1, Screen::Room::anywhere},     {"1920x1080@1.5", 1.5, Screen::Room::anywhere},
    {"1920x1080@2", 2, Screen::Room::anywhere},     {"1920x1080@3", 3, Screen::Room::anywhere},
};

// The window's frame at the middle of the screen and at each corner.
std::vector<std::pair<const char*, QPoint>> frame_places(QRect screen, QSize frame) {
    return {{"centre", screen.center() - QPoint(frame.width(), frame.height()) / 2},
            {"top left", screen.topLeft()},
            {"top right", {screen.right() + 1 - frame.width(), screen.top()}},
            {"bottom left", {screen.left(), screen.bottom() + 1 - frame.height()}},
            {"bottom right", {screen.right() + 1 - frame.width(), screen.bottom() + 1 - frame.height()}}};
}

// On every screen, wherever the window stands, the explanation is wholly on the screen, and where the
// screen has room beside the window it stands there, over no part of the window, its title bar
// included; it stands on the side where the language's text ends unless that side has no room.
TEST_F(BareLabel, StandsBesideTheWindowOnEveryScreenAndScaleWhereverTheWindowIs) {
    const std::optional<Language> right_to_left = hebrew();
    ASSERT_TRUE(right_to_left.has_value());
    for (const Language* language : {&Language::english(), &*right_to_left})
        for (const Screen& screen_asked : screens) {
            QScreen* screen = nullptr;
            for (QScreen* each : QGuiApplication::screens())
                if (each->name() == QLatin1String(screen_asked.name)) screen = each;
            ASSERT_NE(screen, nullptr) << "the platform has no screen " << screen_asked.name;
            ASSERT_DOUBLE_EQ(screen->devicePixelRatio(), screen_asked.scale);
            open_in(*language, screen);
            const QRect room = screen->availableGeometry();
            for (const auto& [place, frame_at] : frame_places(room, window_->frameGeometry().size())) {
                SCOPED_TRACE(testing::Message()
                             << (language->right_to_left() ? "he " : "en ") << screen_asked.name << ", " << place);
                window_->move(frame_at);
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return window_->frameGeometry().topLeft() == frame_at; }, patience_ms));
                label_->explain(Asked::by_key);
                ASSERT_TRUE(shown());
                const QRect shown_at = explanation()->frameGeometry();
                const QRect window = window_->frameGeometry();
                const auto described = [](QRect r) {
                    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " +
                           std::to_string(r.x()) + "," + std::to_string(r.y());
                };
                EXPECT_TRUE(room.contains(shown_at)) << described(shown_at) << " is off the screen, " << described(room)
                                                     << ", beside the window, " << described(window_->frameGeometry());
                const bool has_room =
                    screen_asked.room == Screen::Room::anywhere ||
                    (screen_asked.room == Screen::Room::at_the_corners && place != std::string("centre"));
                EXPECT_FALSE(has_room && shown_at.intersects(window)) << "over the window";
                const bool ends_right = !language->right_to_left();
                // Room enough at the end for the explanation at its own size, whatever it holds.
                const bool room_at_end =
                    ends_right ? room.right() - window.right() > 600 : window.left() - room.left() > 600;
                const bool at_end = ends_right ? shown_at.left() > window.right() : shown_at.right() < window.left();
                EXPECT_TRUE(at_end || !has_room || !room_at_end) << "not on the side where the text ends";
                label_->explain(Asked::by_key);
                ASSERT_FALSE(shown());
            }
        }
}

// Asked for by the key or a click, it stays open, a click elsewhere in the window included, until
// Escape, the key again or its close button closes it; the line beside that button says how.
TEST_F(BareLabel, KeptOpenUntilEscapeTheKeyAgainOrItsCloseButton) {
    open_in(Language::english());
    const std::function<void()> ways_in[] = {[&] { label_->explain(Asked::by_key); },
                                             [&] { QTest::mouseClick(label_, Qt::LeftButton); }};
    const std::function<void()> ways_out[] = {
        [&] { QTest::keyClick(window_.get(), Qt::Key_Escape); },
        [&] { label_->explain(Asked::by_key); },
        [&] { QTest::mouseClick(explanation()->findChild<QToolButton*>(QStringLiteral("close")), Qt::LeftButton); },
    };
    for (const auto& way_in : ways_in)
        for (const auto& way_out : ways_out) {
            way_in();
            ASSERT_TRUE(shown());
            QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(20, 20));
            EXPECT_TRUE(shown()) << "a click elsewhere closed it";
            way_out();
            EXPECT_FALSE(shown());
        }
    label_->explain(Asked::by_key);
    EXPECT_EQ(explanation()->findChild<QLabel*>(QStringLiteral("closing"))->text(),
              QStringLiteral("Esc or F1 closes this explanation."));
}

// It goes with its window, and follows the caption: a new explanation in place of the one open, and
// none where the caption comes without one.
TEST_F(BareLabel, FollowsTheCaptionAndGoesWithItsWindow) {
    open_in(Language::english());
    label_->explain(Asked::by_click);
    ASSERT_TRUE(shown());
    label_->set_caption(QStringLiteral("90 Degrees"),
                        [] { return Explanation{{}, {Text("Another working.")}, Text("Another time.")}; });
    EXPECT_TRUE(shown());
    EXPECT_EQ(explanation()->findChild<QLabel*>(QStringLiteral("also"))->text(), QStringLiteral("Another time."));
    label_->set_caption(QStringLiteral("Nothing to explain"));
    EXPECT_FALSE(shown());
    label_->set_caption(QStringLiteral("172.5 Degrees"), [] { return long_explanation(Language::english()); });
    label_->explain(Asked::by_key);
    ASSERT_TRUE(shown());
    window_.reset();
    EXPECT_EQ(explanation(), nullptr);
}

// While another window is active it is out of sight, and it comes back with its own.
TEST_F(BareLabel, OutOfSightWhileAnotherWindowIsActive) {
    open_in(Language::english());
    label_->explain(Asked::by_key);
    ASSERT_TRUE(shown());
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, patience_ms));
    EXPECT_TRUE(closes()) << "it stayed over another window";
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get(), patience_ms));
    EXPECT_TRUE(QTest::qWaitFor([this] { return shown(); }, patience_ms)) << "it did not come back";
}

// The pointer moved on the screen, as the desktop moves it: the cursor, and a move delivered to the
// program's window under it, if any.
void move_pointer_to(QPoint global) {
    QCursor::setPos(global);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->frameGeometry().contains(global)) {
            QTest::mouseMove(window, window->mapFromGlobal(global));
            return;
        }
}

// Opened by the pointer resting on the label, it stays while the pointer goes the straight way to
// it and rests on it, and closes as the pointer leaves both, whichever way: onto the window, or out
// through the explanation's far edge onto the desktop, where the program hears nothing of it.
TEST_F(BareLabel, OpenedByThePointerItClosesAsThePointerLeavesBoth) {
    // A screen with room beside the window, at the explanation's own size.
    QScreen* wide = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String("1920x1080@1")) wide = screen;
    ASSERT_NE(wide, nullptr);
    open_in(Language::english(), wide);
    rest_pointer_on_label();
    ASSERT_TRUE(shown());
    move_pointer_to(window_->mapToGlobal(QPoint(20, 20)));
    EXPECT_TRUE(closes()) << "it stayed as the pointer went onto the window";

    window_->move(window_->screen()->availableGeometry().topLeft());
    rest_pointer_on_label();
    ASSERT_TRUE(shown());
    const QRect panel = explanation()->frameGeometry();
    const QPoint start = label_->mapToGlobal(label_->rect().center());
    ASSERT_GT(panel.left(), window_->frameGeometry().right()) << "expected beside the window on the right";
    ASSERT_TRUE(panel.top() <= start.y() && start.y() <= panel.bottom());
    for (int x = start.x(); x < panel.right(); x += 10) {
        move_pointer_to({x, start.y()});
        QApplication::processEvents();
        ASSERT_TRUE(shown()) << "closed on the way, at " << x;
    }
    move_pointer_to({panel.right() + 5, start.y()});
    EXPECT_TRUE(closes()) << "it stayed as the pointer left through its far edge";
}

}  // namespace
}  // namespace velmora::runtime
