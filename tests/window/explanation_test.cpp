// The answer's explanation in the window: asked for by the pointer, a click and the help key; kept
// open while the user picks another time and calculates; closed again each way; beside the window,
// in the theme's colours, at the answer's size; and the dial drawn at every one of the 720 times,
// read back from its pixels.
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPalette>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "main_window_fixture.h"
#include "runtime/qt/label/figure_view.h"
#include "tests/support/contrast.h"
#include "tests/support/pictures.h"

namespace {

using Explanation = MainWindow;

// The explanation's window, if one has been made at all.
QWidget* explanation_made() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("explanation")) return widget;
    return nullptr;
}

bool explanation_shown() {
    const QWidget* shown = explanation_made();
    return shown && shown->isVisible();
}

// The working's steps as shown, one after the other.
QString shown_steps() {
    QStringList steps;
    for (const QLabel* step : explanation_made()->findChildren<QLabel*>(QStringLiteral("step")))
        if (step->isVisibleTo(explanation_made())) steps.append(step->text());
    return steps.join(QLatin1Char(' '));
}

QString shown_text(const char* part) { return explanation_made()->findChild<QLabel*>(part)->text(); }

void choose(QComboBox* list, int position) { list->setCurrentIndex(position); }

void rest_pointer_on(QWidget* widget) {
    QHelpEvent resting(QEvent::ToolTip, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &resting);
}

TEST_F(Explanation, NothingOpensBeforeTheFirstCalculationAndNothingIsMadeUntilAsked) {
    QTest::keyClick(list(names::CHour), Qt::Key_F1);
    QTest::mouseClick(label(names::Answer), Qt::LeftButton);
    rest_pointer_on(label(names::Answer));
    EXPECT_EQ(explanation_made(), nullptr);
    click(names::Command1);
    EXPECT_EQ(explanation_made(), nullptr) << "made before it was asked for";
}

// Opened by the key or a click, it stays open while the user picks another time, with the keys and
// with the mouse in the open list, and explains each new calculation; it stands beside the window.
TEST_F(Explanation, StaysOpenWhileTheTimeChangesAndFollowsEachCalculation) {
    click(names::Command1);
    QComboBox* const hours = list(names::CHour);
    QComboBox* const minutes = list(names::CMinutes);
    const std::function<void()> ways_in[] = {[&] { QTest::keyClick(hours, Qt::Key_F1); },
                                             [&] { QTest::mouseClick(label(names::Answer), Qt::LeftButton); }};
    for (const auto& way_in : ways_in) {
        way_in();
        ASSERT_TRUE(explanation_shown());
        EXPECT_FALSE(explanation_made()->frameGeometry().intersects(window()->frameGeometry())) << "over the window";
        QTest::keyClick(hours, Qt::Key_Down);  // 11
        EXPECT_TRUE(explanation_shown()) << "closed by a pick with the keys";
        // The mouse's wheel turned over the minute list, ten notches down; the open list's items,
        // which take a pick only once the pointer has moved, are picked on the real desktop's test.
        const QPoint over = minutes->rect().center();
        for (int notch = 0; notch < 10; ++notch) {
            QWheelEvent down(over, minutes->mapToGlobal(over), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(minutes, &down);
        }
        ASSERT_EQ(minutes->currentIndex(), 20);
        EXPECT_TRUE(explanation_shown()) << "closed by a pick with the mouse";
        EXPECT_TRUE(shown_steps().contains(QStringLiteral("at 10:10 it stands"))) << "it explains the time picked, "
                                                                                     "not the one calculated";
        click(names::Command1);
        EXPECT_TRUE(explanation_shown());
        EXPECT_TRUE(shown_steps().contains(QStringLiteral("at 11:20 it stands"))) << shown_steps().toStdString();
        QTest::keyClick(hours, Qt::Key_Escape);
        ASSERT_FALSE(explanation_shown());
        choose(hours, 9);
        choose(minutes, 10);
        click(names::Command1);
    }
    EXPECT_TRUE(errors.empty());
}

// At its own size its texts are no smaller than the answer's, so that it reads from as far.
TEST_F(Explanation, ItsTextIsNoSmallerThanTheAnswers) {
    window()->move(window()->screen()->availableGeometry().topLeft());
    click(names::Command1);
    QTest::keyClick(list(names::CHour), Qt::Key_F1);
    ASSERT_TRUE(explanation_shown());
    const QFontInfo answer_font(label(names::Answer)->font());
    for (const QLabel* text : explanation_made()->findChildren<QLabel*>()) {
        if (!text->isVisibleTo(explanation_made())) continue;
        EXPECT_GE(QFontInfo(text->font()).pixelSize(), answer_font.pixelSize()) << text->objectName().toStdString();
    }
}

// It explains the answer on show, not what the lists hold since, and the answer's description for
// a screen reader is the same working.
TEST_F(Explanation, ExplainsTheTimeCalculatedNotTheTimeNowChosen) {
    choose(list(names::CHour), 8);
    choose(list(names::CMinutes), 15);
    click(names::Command1);
    choose(list(names::CHour), 2);
    choose(list(names::CMinutes), 0);
    QTest::keyClick(list(names::CHour), Qt::Key_F1);
    ASSERT_TRUE(explanation_shown());
    QString steps = shown_steps();
    EXPECT_TRUE(steps.contains(QStringLiteral("at 9:15 it stands"))) << steps.toStdString();
    EXPECT_EQ(shown_text("also").toStdString(), "The hands make the same angle at 2:45.");
    steps.replace(QChar(0x00a0), QLatin1Char(' '));
    const QString description =
        QAccessible::queryAccessibleInterface(label(names::Answer))->text(QAccessible::Description);
    EXPECT_EQ(description, steps);
    EXPECT_TRUE(description.contains(QStringLiteral("360° − 187.5° = 172.5°"))) << description.toStdString();
}

double contrast_between(QRgb one, QRgb other) { return velmora::contrast::ratio(luminance(one), luminance(other)); }

// The strongest contrast any pixel of the image makes with the one in its corner, what it stands on:
// the core of a text's strokes.
double strongest_contrast(const QImage& image) {
    double strongest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, contrast_between(image.pixel(x, y), image.pixel(0, 0)));
    return strongest;
}

QImage drawn(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_RGB32);
    widget->render(&image);
    return image;
}

QPalette window_palette(QColor face, QColor text, QColor highlight) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Highlight, highlight);
    return palette;
}

// Whatever window colours the desktop's theme gives, the dial's ink and the text stand at least
// 4.5 to 1 against the face, and the sector at least 3 to 1, read from the pixels drawn.
TEST_F(Explanation, HoldsItsContrastInLightDarkAndHighContrastThemes) {
    const struct {
        const char* theme;
        QPalette palette;
    } themes[] = {
        {"light", window_palette(QColor(0xff, 0xff, 0xdc), Qt::black, QColor(0x30, 0x8c, 0xc6))},
        {"dark", window_palette(QColor(0x2b, 0x2b, 0x2b), QColor(0xe0, 0xe0, 0xe0), QColor(0x2a, 0x82, 0xda))},
        {"high contrast", window_palette(Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff))},
        {"dark, with a highlight close to the face",
         window_palette(QColor(0x2b, 0x2b, 0x2b), QColor(0x90, 0x90, 0x90), QColor(0x3a, 0x3a, 0x3a))},
    };
    const QPalette before = QApplication::palette();
    choose(list(names::CHour), 8);
    choose(list(names::CMinutes), 15);
    click(names::Command1);
    for (const auto& [theme, palette] : themes) {
        SCOPED_TRACE(theme);
        QApplication::setPalette(palette);
        QTest::keyClick(list(names::CHour), Qt::Key_F1);
        ASSERT_TRUE(explanation_shown());
        const auto* figure = explanation_made()->findChild<velmora::runtime::FigureView*>(QStringLiteral("figure"));
        const QImage dial = drawn(const_cast<velmora::runtime::FigureView*>(figure));
        const QPoint centre = figure->origin().toPoint();
        const QRgb face = dial.pixel(2, dial.height() - 3);
        const QRgb ink = dial.pixel(centre);
        const QRgb sector = dial.pixel(centre - QPoint(0, 20));  // straight up, within the sector at 9:15
        EXPECT_EQ(face, palette.color(QPalette::Window).rgb()) << "the face keeps the theme's colour";
        EXPECT_GE(contrast_between(ink, face), 4.5);
        EXPECT_GE(contrast_between(sector, face), 3.0);
        for (const char* text : {"closing", "step", "also"})
            EXPECT_GE(strongest_contrast(drawn(explanation_made()->findChild<QLabel*>(text))), 4.5) << text;
        QTest::keyClick(list(names::CHour), Qt::Key_Escape);
    }
    QApplication::setPalette(before);
}

double between(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// A run of samples of one kind round a circle, from `from` clockwise through `span` degrees.
struct Arc {
    double from, span;
    double middle() const { return std::fmod(from + span / 2, 360.0); }
    double to() const { return std::fmod(from + span, 360.0); }
    bool holds(double angle) const { return std::fmod(angle - from + 720, 360.0) <= span; }
};

constexpr int steps = 3600;

// The arcs of the circle of `radius` round the centre whose pixels are nearest to `wanted` among
// the colours given.
template <class Kinds>
std::vector<Arc> arcs_of(const QImage& image, QPointF centre, double radius, const Kinds& colours, QRgb wanted) {
    const auto kind_at = [&](int step) {
        const double radians = step * 2 * std::numbers::pi / steps;
        const QPoint at = (centre + QPointF(radius * std::sin(radians), -radius * std::cos(radians))).toPoint();
        const QRgb pixel = image.pixel(at);
        const auto distance = [&](QRgb c) {
            return std::abs(qRed(c) - qRed(pixel)) + std::abs(qGreen(c) - qGreen(pixel)) +
                   std::abs(qBlue(c) - qBlue(pixel));
        };
        return *std::ranges::min_element(colours, {}, distance) == wanted;
    };
    std::vector<bool> is(steps);
    for (int step = 0; step < steps; ++step) is[step] = kind_at(step);
    if (std::ranges::all_of(is, [](bool b) { return b; })) return {{0, 360}};
    int start = 0;
    while (is[start]) ++start;  // begin where the kind is absent, so that no arc is cut in two
    std::vector<Arc> arcs;
    for (int i = 0; i < steps; ++i) {
        const int step = (start + i) % steps;
        if (!is[step]) continue;
        int length = 0;
        while (is[(step + length) % steps]) ++length;
        arcs.push_back({step * 360.0 / steps, (length - 1) * 360.0 / steps});
        i += length;
    }
    return arcs;
}

struct Dial {
    QImage image;
    QPointF centre;
    double radius;  // out to the rim's outer edge
    QString written;
};

// The rim's outer edge: the farthest pixel off the face along each of the four axes, the nearest
// of the four, since the written angle stands beyond the rim in one direction only.
double rim_radius(const QImage& image, QPointF centre, QRgb face) {
    double nearest = image.width() + image.height();
    for (const QPointF axis : {QPointF(0, -1), QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0)}) {
        double farthest = 0;
        for (int r = 1; image.rect().contains((centre + axis * r).toPoint()); ++r)
            if (image.pixel((centre + axis * r).toPoint()) != face) farthest = r;
        nearest = std::min(nearest, farthest);
    }
    return nearest;
}

// The dial as drawn for a screen four times as dense, the better to read its angles. The dial is
// smaller where its explanation had to shrink to stand beside the window, so each is measured.
Dial drawn_dial() {
    auto* dial = explanation_made()->findChild<velmora::runtime::FigureView*>(QStringLiteral("figure"));
    constexpr int density = 4;
    QImage image(dial->size() * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    dial->render(&image);
    image.setDevicePixelRatio(1);
    const QPointF centre = dial->origin() * density;
    const QRgb face = dial->palette().color(QPalette::Window).rgb();
    return {image, centre, rim_radius(image, centre, face), dial->accessibleName()};
}

// Whether every point along a ray from the centre, from `from` to `to` of the radius, is ink.
bool ink_all_along(const Dial& dial, double degrees, double from, double to, double radius, QRgb ink,
                   const std::vector<QRgb>& colours) {
    const double radians = degrees * std::numbers::pi / 180;
    // NOLINTNEXTLINE(bugprone-float-loop-counter): fractions of a measured radius
    for (double r = from * radius; r <= to * radius; r += 1) {
        const QPoint at = (dial.centre + QPointF(r * std::sin(radians), -r * std::cos(radians))).toPoint();
        const QRgb pixel = dial.image.pixel(at);
        const auto distance = [&](QRgb c) {
            return std::abs(qRed(c) - qRed(pixel)) + std::abs(qGreen(c) - qGreen(pixel)) +
                   std::abs(qBlue(c) - qBlue(pixel));
        };
        if (*std::ranges::min_element(colours, {}, distance) != ink) return false;
    }
    return true;
}

// The dial at every time, held against a clock's own arithmetic: the hour hand 30 degrees an hour
// and half a degree a minute past twelve, the minute hand 6 degrees a minute, both whole where they
// lie over each other, the shaded sector the shorter way between them with an arrow on either side
// where it is narrow, and the angle written across from its middle.
TEST_F(Explanation, TheDialAtEveryTimeShowsTheHandsAndTheSmallerAngle) {
    const auto open_at = [&](int hour, int minute) {
        choose(list(names::CHour), hour - 1);
        choose(list(names::CMinutes), minute);
        click(names::Command1);
        // Open, it follows each calculation.
        if (!explanation_shown()) QTest::keyClick(list(names::CHour), Qt::Key_F1);
        return drawn_dial();
    };
    // Its colours, read at 9:15: the face below the dial, the ink where the hands meet, the sector
    // straight up.
    const Dial quarter_past_nine = open_at(9, 15);
    ASSERT_GT(quarter_past_nine.radius, quarter_past_nine.image.width() / 4.0);
    const QRgb face = quarter_past_nine.image.pixel(2, quarter_past_nine.image.height() - 3);
    const QRgb ink = quarter_past_nine.image.pixel(quarter_past_nine.centre.toPoint());
    const QRgb sector = quarter_past_nine.image.pixel(
        (quarter_past_nine.centre - QPointF(0, 0.75 * quarter_past_nine.radius)).toPoint());
    ASSERT_NE(sector, face);
    ASSERT_NE(sector, ink);
    const std::vector<QRgb> colours{face, ink, sector};
    for (int hour = 1; hour <= 12; ++hour)
        for (int minute = 0; minute < 60; ++minute) {
            const double hour_hand = 30 * (hour % 12) + 0.5 * minute;
            const double minute_hand = 6 * minute;
            const double clockwise = std::fmod(minute_hand - hour_hand + 360, 360);
            const double smaller = std::min(clockwise, 360 - clockwise);
            const Dial dial = open_at(hour, minute);
            SCOPED_TRACE(testing::Message() << hour << ":" << minute);
            const double radius = dial.radius;

            // Beyond the hour hand's reach only the minute hand stands.
            const auto long_hand = arcs_of(dial.image, dial.centre, 0.6 * radius, colours, ink);
            ASSERT_EQ(long_hand.size(), 1U);
            EXPECT_LE(between(long_hand[0].middle(), minute_hand), 1.0);

            // Nearer the centre the hour hand stands too, wider than the minute hand where the two stand
            // apart; hands close together show as one.
            const auto hands = arcs_of(dial.image, dial.centre, 0.42 * radius, colours, ink);
            ASSERT_FALSE(hands.empty());
            EXPECT_TRUE(std::ranges::any_of(hands, [&](const Arc& arc) { return arc.holds(hour_hand); }));
            if (between(hour_hand, minute_hand) > 15) {
                const double seen_hour = std::ranges::max_element(hands, {}, &Arc::span)->middle();
                EXPECT_LE(between(seen_hour, hour_hand), 1.0) << "hour hand seen at " << seen_hour;
            }

            // Each hand is whole from the hub to its tip, also where the other lies over it.
            EXPECT_TRUE(ink_all_along(dial, minute_hand, 0.1, 0.66, radius, ink, colours)) << "the minute hand is cut";
            EXPECT_TRUE(ink_all_along(dial, hour_hand, 0.1, 0.43, radius, ink, colours)) << "the hour hand is cut";

            // Beyond both hands, short of the hour marks, only the sector is shaded.
            const auto shaded = arcs_of(dial.image, dial.centre, 0.75 * radius, colours, sector);
            if (smaller <= 1.0) {
                EXPECT_LE(shaded.empty() ? 0.0 : shaded[0].span, 2.0);
            } else {
                ASSERT_EQ(shaded.size(), 1U);
                const double from = clockwise <= 180 ? hour_hand : minute_hand;
                const double other_from = clockwise >= 180 ? hour_hand : minute_hand;  // half a turn: either side
                EXPECT_LE(std::min(between(shaded[0].from, from), between(shaded[0].from, other_from)), 1.0);
                EXPECT_LE(std::abs(shaded[0].span - smaller), 1.0);
            }

            // A narrow angle has an arrow on either side pointing at it, beyond the hands' tips.
            if (smaller > 0 && smaller <= 10) {
                const double from = clockwise <= 180 ? hour_hand : minute_hand;
                const auto arrows = arcs_of(dial.image, dial.centre, 0.81 * radius, colours, ink);
                const auto arrow_at = [&](double degrees) {
                    return std::ranges::any_of(arrows, [&](const Arc& arc) { return arc.holds(degrees); });
                };
                EXPECT_TRUE(arrow_at(from - 7) && arrow_at(from + smaller + 7)) << "no arrows by a narrow angle";
                EXPECT_FALSE(arrow_at(from + smaller / 2)) << "an arrow over the angle itself";
            }

            // The angle is written across from the sector's middle, beyond the rim, and says the answer.
            const double middle = clockwise <= 180 ? hour_hand + clockwise / 2 : minute_hand + (360 - clockwise) / 2;
            bool written = false;
            for (int off = -4; off <= 4 && !written; ++off)
                // NOLINTNEXTLINE(bugprone-float-loop-counter): whole steps out from a measured radius
                for (double r = radius + 6; r < 2 * radius && !written; r += 1) {
                    const double radians = (middle + off) * std::numbers::pi / 180;
                    const QPoint at = (dial.centre + QPointF(r * std::sin(radians), -r * std::cos(radians))).toPoint();
                    written = dial.image.rect().contains(at) && dial.image.pixel(at) != face;
                }
            EXPECT_TRUE(written);
            const std::string shown = answer();
            EXPECT_EQ(dial.written.toStdString(), shown.substr(0, shown.find(' ')) + "°");
            EXPECT_EQ(dial.written, QString::number(smaller) + QStringLiteral("°"));
        }
}

}  // namespace
