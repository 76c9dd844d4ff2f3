// The window's pictures as they reach the screen: the background through the buttons' transparent
// margins, and the bevel turning from raised to sunken with nothing else moving.
#include <QImage>
#include <QTest>

#include "main_window_fixture.h"
#include "tests/support/button_design.h"

namespace {

struct LookOfAButton {
    const char* name;
    QPoint at;                       // the control's place in the client area
    QRect rectangle;                 // the opaque button inside its picture
    QRect word_shadow;               // where the pressed picture may differ beyond the bevel, if anywhere
    QRgb released_top, pressed_top;  // the top bevel's outermost row, at its middle
};

LookOfAButton look_of(const velmora::button_design::Button& button, QRect word_shadow) {
    const auto& r = button.rectangle;
    return {button.control, {button.x, button.y},    QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)),
            word_shadow,    button.raised.top.outer, button.sunken.top.outer};
}

// The shadow of "Exit" moves from below right to above left when the button is pressed.
const LookOfAButton buttons[] = {
    look_of(velmora::button_design::calculate, {}),
    look_of(velmora::button_design::exit, QRect(QPoint(59, 31), QPoint(109, 59))),
};

bool near(QRgb a, QRgb b, int tolerance = 3) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool in_bevel(const QRect& rectangle, QPoint p) {
    return rectangle.contains(p) && !rectangle.adjusted(5, 5, -5, -5).contains(p);
}

class WindowLook : public MainWindow {
protected:
    QImage screen() const { return window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The background's art file decoded by Qt's own reader, apart from the picture the build made
    // ready to draw from it.
    const QImage background{QStringLiteral(ART_DIR "/background.jpg")};
};

TEST_F(WindowLook, TheBackgroundCoversTheClientAreaAtItsOwnSize) {
    ASSERT_EQ(background.size(), QSize(500, 350));
    const QImage shown = screen();
    for (const QPoint p : {QPoint(0, 0), QPoint(488, 0), QPoint(0, 342), QPoint(100, 300), QPoint(470, 200)})
        EXPECT_TRUE(near(shown.pixel(p), background.pixel(p))) << p.x() << "," << p.y();
}

// Points all round each button rectangle, a few pixels out, where no other control lies.
std::vector<QPoint> margin_points(const LookOfAButton& button) {
    const QRect r = button.rectangle;
    std::vector<QPoint> points;
    for (int y = r.top(); y <= r.bottom(); y += 5)
        for (const int x : {0, r.left() - 1, r.right() + 1}) points.emplace_back(x, y);
    for (int x = 0; x < r.right() + 1; x += 9)
        for (const int y : {r.top() - 4, r.bottom() + 2}) points.emplace_back(x, y);
    return points;
}

TEST_F(WindowLook, TheBackgroundShowsThroughTheButtonsMargins) {
    const QImage shown = screen();
    for (const auto& button : buttons) {
        for (const QPoint p : margin_points(button)) {
            const QPoint on_screen = button.at + p;
            if (!shown.rect().contains(on_screen)) continue;
            EXPECT_TRUE(near(shown.pixel(on_screen), background.pixel(on_screen)))
                << button.name << " at " << p.x() << "," << p.y();
        }
    }
}

TEST_F(WindowLook, APressTurnsOnlyTheBevelFromRaisedToSunken) {
    for (const auto& button : buttons) {
        const QPoint top_middle = button.at + QPoint(button.rectangle.center().x(), button.rectangle.top());
        const QImage released = screen();
        QTest::mousePress(widget(button.name), Qt::LeftButton, {}, QPoint(70, 40));
        const QImage pressed = screen();
        QTest::mouseRelease(widget(button.name), Qt::RightButton, {}, QPoint(70, 40));
        QTest::mouseRelease(widget(button.name), Qt::LeftButton, {}, QPoint(200, 200));  // away: no click

        EXPECT_TRUE(near(released.pixel(top_middle), button.released_top)) << button.name;
        EXPECT_TRUE(near(pressed.pixel(top_middle), button.pressed_top)) << button.name;
        int changed_elsewhere = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < button.rectangle.right() + 1; ++x) {
                const QPoint p(x, y);
                const QPoint on_screen = button.at + p;
                if (on_screen.x() >= released.width() || on_screen.y() >= released.height()) continue;
                if (in_bevel(button.rectangle, p) || button.word_shadow.contains(p)) continue;
                if (released.pixel(on_screen) != pressed.pixel(on_screen)) ++changed_elsewhere;
            }
        EXPECT_EQ(changed_elsewhere, 0) << button.name << " changes beyond its bevel when pressed";
        EXPECT_EQ(screen(), released) << button.name << " does not look as before after its release";
    }
}

}  // namespace
