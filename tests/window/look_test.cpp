// The window's pictures as they reach the screen: the background through the buttons' transparent
// margins, and the bevel turning from raised to sunken with nothing else moving.
#include <QImage>
#include <QTest>

#include "main_window_fixture.h"
#include "tests/support/button_design.h"
#include "tests/support/pictures.h"

namespace {

using velmora::button_design::Button;

QRect qrect(const velmora::button_design::Rectangle& r) { return {QPoint(r.left, r.top), QPoint(r.right, r.bottom)}; }

// The control's place in the client area.
QPoint place_of(const Button& button) { return {button.x, button.y}; }

// Where the pressed picture may differ beyond the bevel, if anywhere.
QRect moving_shadow_of(const Button& button) { return button.moving_shadow ? qrect(*button.moving_shadow) : QRect(); }

bool near(QRgb a, QRgb b) { return channels_within(a | 0xff000000u, b | 0xff000000u, 3); }

class WindowLook : public MainWindow {
protected:
    QImage screen() const { return window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The background's art file decoded by Qt's own reader, apart from the picture the build made
    // ready to draw from it.
    const QImage background{QStringLiteral(ART_DIR "/background.jpg")};
};

// Points all round each button rectangle, a few pixels out, where no other control lies.
std::vector<QPoint> margin_points(const Button& button) {
    const QRect r = qrect(button.rectangle);
    std::vector<QPoint> points;
    for (int y = r.top(); y <= r.bottom(); y += 5)
        for (const int x : {0, r.left() - 1, r.right() + 1}) points.emplace_back(x, y);
    for (int x = 0; x < r.right() + 1; x += 9)
        for (const int y : {r.top() - 4, r.bottom() + 2}) points.emplace_back(x, y);
    return points;
}

TEST_F(WindowLook, TheBackgroundShowsThroughTheButtonsMargins) {
    const QImage shown = screen();
    for (const auto& button : picture_buttons) {
        for (const QPoint p : margin_points(button)) {
            const QPoint on_screen = place_of(button) + p;
            if (!shown.rect().contains(on_screen)) continue;
            EXPECT_TRUE(near(shown.pixel(on_screen), background.pixel(on_screen)))
                << button.control << " at " << p.x() << "," << p.y();
        }
    }
}

TEST_F(WindowLook, APressTurnsOnlyTheBevelFromRaisedToSunken) {
    for (const auto& button : picture_buttons) {
        const QRect rectangle = qrect(button.rectangle);
        const QPoint top_middle = place_of(button) + QPoint(rectangle.center().x(), rectangle.top());
        const QImage released = screen();
        QTest::mousePress(widget(button.control), Qt::LeftButton, {}, QPoint(70, 40));
        const QImage pressed = screen();
        QTest::mouseRelease(widget(button.control), Qt::RightButton, {}, QPoint(70, 40));
        QTest::mouseRelease(widget(button.control), Qt::LeftButton, {}, QPoint(200, 200));  // away: no click

        EXPECT_TRUE(near(released.pixel(top_middle), button.raised.top.outer)) << button.control;
        EXPECT_TRUE(near(pressed.pixel(top_middle), button.sunken.top.outer)) << button.control;
        int changed_elsewhere = 0;
        for (int y = 0; y < button.height; ++y)
            for (int x = 0; x < rectangle.right() + 1; ++x) {
                const QPoint p(x, y);
                const QPoint on_screen = place_of(button) + p;
                if (on_screen.x() >= released.width() || on_screen.y() >= released.height()) continue;
                if (in_bevel(button.rectangle, x, y) || moving_shadow_of(button).contains(p)) continue;
                if (released.pixel(on_screen) != pressed.pixel(on_screen)) ++changed_elsewhere;
            }
        EXPECT_EQ(changed_elsewhere, 0) << button.control << " changes beyond its bevel when pressed";
        EXPECT_EQ(screen(), released) << button.control << " does not look as before after its release";
    }
}

}  // namespace
