// A figure given as data, drawn by the runtime and read back from its pixels against the test's own
// geometry: each part where its numbers put it, in its ink, and the view as large as what it draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <cmath>
#include <numbers>

#include "runtime/qt/label/figure_view.h"

namespace velmora::runtime {
namespace {

// The unit round of the figure, drawn at 60 pixels a unit: a ring out to the reach, a quarter shaded
// from three o'clock to six, a line straight up, an arc at the lower left and a caption above.
Figure test_figure() {
    Figure figure;
    figure.reach = 1;
    figure.shapes = {
        Sector{{0, 0}, 0.9, 90, 90, Ink::shade},      Circle{{0, 0}, 0.95, 0.1, Ink::line},
        Line{{0, 0}, {0, -0.7}, 0.1, Ink::line},      Arc{{0, 0}, 0.7, 200, 50, 0.08, Ink::line},
        Caption{{0, -1}, 0, Text("XXXX"), Ink::line},
    };
    return figure;
}

constexpr double scale = 60;

struct Colours {
    QRgb face, line, shade;
};

TEST(FigureView, DrawsEachPartWhereItsNumbersPutItAndTakesTheSizeOfWhatItDraws) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x60, 0xc0));
    FigureView view(nullptr);
    view.setPalette(palette);
    view.set_figure(test_figure());
    view.set_scale(scale);
    view.resize(FigureView::extent(view.figure(), scale, view.font()).size().toSize());
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    const Colours colours{qRgb(255, 255, 255), qRgb(0, 0, 0), QColor(0x30, 0x60, 0xc0).rgb()};

    // The ring's outer edge is the figure's reach: found from the pixels below the caption.
    int left = image.width(), right = -1, bottom = -1, top = image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colours.face) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
                top = std::min(top, y);
            }
    const double reach = (right - left + 1) / 2.0;
    EXPECT_NEAR(reach, scale, 1.5) << "the ring does not end at the reach";
    const QPointF centre(left + reach, bottom + 1 - reach);
    // Nothing but the face beyond what is drawn: no empty band on any side.
    EXPECT_LE(left, 2);
    EXPECT_GE(right, image.width() - 3);
    EXPECT_GE(bottom, image.height() - 3);
    EXPECT_LE(top, 8) << "an empty band above the caption";  // a line's own room above its capitals at most
    EXPECT_LT(top, centre.y() - reach - 4) << "no caption above the ring";

    const auto at = [&](double degrees, double units) {
        const double radians = degrees * std::numbers::pi / 180;
        return image.pixel((centre + QPointF(std::sin(radians), -std::cos(radians)) * units * scale).toPoint());
    };
    const struct {
        const char* where;
        double degrees, units;
        QRgb expected;
    } samples[] = {
        {"the sector", 135, 0.5, colours.shade},      {"before the sector", 60, 0.5, colours.face},
        {"after the sector", 200, 0.5, colours.face}, {"the line", 0, 0.5, colours.line},
        {"beyond the line", 0, 0.8, colours.face},    {"the ring", 300, 0.95, colours.line},
        {"the arc", 225, 0.7, colours.line},          {"beyond the arc", 260, 0.7, colours.face},
        {"before the arc", 190, 0.7, colours.face},
    };
    for (const auto& sample : samples) EXPECT_EQ(at(sample.degrees, sample.units), sample.expected) << sample.where;
}

}  // namespace
}  // namespace velmora::runtime
