// A picture button as a person sees it on their own screen, whatever its density: pressed, it shows
// its pressed picture, and pressed again after it came up, the same picture pixel for pixel, in
// every language the program has pictures for. The tests run once for each density a screen may
// have: the build gives the screen its density (QT_SCALE_FACTOR) and names it on the command line
// (--screen-density), so that a run whose screen did not take it fails rather than tests the
// standard density again.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/qt/image/make_image.h"
#include "runtime/qt/pictures/embedded_pictures.h"
#include "tests/support/languages.h"
#include "tests/support/pictures.h"

namespace velmora::runtime {
namespace {

// The density this run's screen is to have; 1 where none is named.
double screen_density() {
    constexpr std::string_view named = "--screen-density=";
    for (const std::string& argument : testing::internal::GetArgvs())
        if (argument.starts_with(named)) return std::strtod(argument.c_str() + named.size(), nullptr);
    return 1.0;
}

PictureFiles files_of(const std::string& stem, std::vector<std::string>& held) {
    held = {":/art/" + stem + ".gif", ":/art/" + stem + "@2x.png", ":/art/" + stem + "@3x.png"};
    return {held[0], held[1], held[2]};
}

// A bare picture button on a window of its own, which takes its pressed picture while the left
// button is held on it and its raised one when it comes up, as the program's handlers have it.
class BareButton {
public:
    explicit BareButton(const std::string& language) : pictures_(language) {
        raised_ = pictures_.picture(files_of("exit-up", raised_files_));
        pressed_ = pictures_.picture(files_of("exit-down", pressed_files_));
        const Wording wording{*language_, form_};
        view_ = make_image(
            {.name = "Button", .kind = ControlKind::image, .left = 0, .top = 0, .width = 0, .height = 0}, window_,
            wording, raised_,
            [this](Event event, const EventArgs&) {
                if (event == Event::mouse_down) view_->set_picture(pressed_);
                if (event == Event::mouse_up) view_->set_picture(raised_);
            },
            QRect(QPoint(0, 0), raised_->size(1).toSize()));
        window_.resize(view_->size());
        window_.show();
    }

    PictureView& view() { return *view_; }

    // What the button shows, drawn over a colour no picture has, as the screen holds it.
    QImage shown() const {
        const double density = view_->devicePixelRatioF();
        QImage canvas((QSizeF(view_->size()) * density).toSize(), QImage::Format_RGB32);
        canvas.fill(QColor(0, 200, 0));
        canvas.setDevicePixelRatio(density);
        // The button alone, as it paints itself over what lies below it.
        view_->render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
        return canvas;
    }

private:
    const Language* language_ = &Language::english();
    FormDescription form_{.name = "Form",
                          .caption = "",
                          .client_width = 0,
                          .client_height = 0,
                          .border = Border::fixed_single,
                          .maximise_button = false,
                          .minimise_button = false,
                          .start_position = StartPosition::centre_screen,
                          .back_colour = {0, 0, 0},
                          .picture = {},
                          .icon = {},
                          .controls = {}};
    std::vector<std::string> raised_files_, pressed_files_;
    EmbeddedPictures pictures_;
    Ref<Picture> raised_, pressed_;
    QWidget window_;
    PictureView* view_ = nullptr;
};

// The art file laid over the same colour, as a screen of the density shows it: unscaled at the
// density it was drawn for, and otherwise the next larger one scaled down smoothly, as a painter
// does when asked to.
QImage expected_on_screen(const std::string& folder, double density, bool smooth = true) {
    const double drawn_for = density <= 1 ? 1 : density <= 2 ? 2 : 3;
    std::string file = folder + "exit-down";
    file += drawn_for == 1 ? ".gif" : drawn_for == 2 ? "@2x.png" : "@3x.png";
    const QImage picture = art(file, drawn_for);
    const QSizeF logical = picture.deviceIndependentSize();
    QImage canvas((logical * density).toSize(), QImage::Format_RGB32);
    canvas.fill(QColor(0, 200, 0));
    canvas.setDevicePixelRatio(density);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(QPoint(0, 0), picture);
    return canvas;
}

std::vector<std::string> every_language() {
    std::vector<std::string> languages{""};
    for (const std::string& language : test_support::translated_languages()) languages.push_back(language);
    return languages;
}

class PressedButton : public testing::TestWithParam<std::string> {};

TEST_P(PressedButton, ShowsItsPressedArtEveryTimeItIsPressed) {
    const std::string& language = GetParam();
    BareButton button(language);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(button.view().window()));
    // A run whose screen did not take the density asked for would test the standard one again.
    ASSERT_EQ(button.view().devicePixelRatioF(), screen_density());
    const QImage expected = expected_on_screen(language.empty() ? "" : language + "/", screen_density());
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(testing::Message() << "press " << press);
        QTest::mousePress(&button.view(), Qt::LeftButton);
        EXPECT_EQ(differing_pixels(button.shown(), expected), 0);
        QTest::mouseRelease(&button.view(), Qt::LeftButton);
        EXPECT_NE(differing_pixels(button.shown(), expected), 0) << "the raised picture is the pressed one";
    }
}

// Between the densities drawn for, the next larger picture is scaled down smoothly, not by
// dropping whole rows and columns of pixels, which would break the bevel's lines.
// The build runs it on a screen of one and a half.
TEST_P(PressedButton, BetweenTheDensitiesDrawnForIsScaledDownSmoothly) {
    ASSERT_NE(screen_density(), std::round(screen_density())) << "a screen of a density the pictures were drawn for";
    const std::string& language = GetParam();
    BareButton button(language);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(button.view().window()));
    ASSERT_EQ(button.view().devicePixelRatioF(), screen_density());
    const std::string folder = language.empty() ? "" : language + "/";
    QTest::mousePress(&button.view(), Qt::LeftButton);
    const QImage shown = button.shown();
    EXPECT_EQ(differing_pixels(shown, expected_on_screen(folder, screen_density())), 0);
    EXPECT_GT(differing_pixels(shown, expected_on_screen(folder, screen_density(), false)), 0)
        << "no different from pixels dropped";
    QTest::mouseRelease(&button.view(), Qt::LeftButton);
}

INSTANTIATE_TEST_SUITE_P(Languages, PressedButton, testing::ValuesIn(every_language()), [](const auto& info) {
    std::string name = info.param.empty() ? std::string("en") : info.param;
    std::erase(name, '_');
    return name;
});

}  // namespace
}  // namespace velmora::runtime
