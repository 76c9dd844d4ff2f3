// The icon theme's clock: a PNG drawn for each size and a scalable SVG, read back with Qt's PNG
// reader and rendered by librsvg, neither of which drew them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "art_files.h"
#include "tools/desktop_session/child_process.h"
#include "tools/desktop_session/environment.h"
#include "tools/desktop_session/scratch_folder.h"

namespace velmora::art_test {
namespace {

QImage committed_icon(int size) {
    const auto path = committed_art("icons/velmora-" + std::to_string(size) + ".png");
    return QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct DrawnSize {
    int size;
    int line;  // the width of the clock's black lines, in pixels

    friend void PrintTo(const DrawnSize& drawn, std::ostream* out) { *out << drawn.size << " px"; }
};

// Thin lines stay one pixel wide on small icons, where a thinner line would only blur, and grow
// with the size on large ones.
const DrawnSize drawn_sizes[] = {{16, 1}, {22, 1}, {24, 1}, {32, 1}, {48, 2}, {64, 2}, {128, 4}, {256, 8}};

class EachSize : public testing::TestWithParam<DrawnSize> {};

bool is_pure_black(QRgb pixel) { return pixel == qRgba(0, 0, 0, 255); }

// Across the middle row from the left: the transparent margin, the black outline `line` pixels
// wide with no grey from a smoothed edge, then the red band.
TEST_P(EachSize, IsASquareWhoseOutlineIsWholePixels) {
    const auto [size, line] = GetParam();
    const QImage icon = committed_icon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    const int row = size / 2;
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corner is not transparent";
    int x = 0;
    while (x < size && qAlpha(icon.pixel(x, row)) == 0) ++x;
    EXPECT_EQ(x, line) << "the margin before the outline";
    const int outline_start = x;
    while (x < size && is_pure_black(icon.pixel(x, row))) ++x;
    EXPECT_EQ(x - outline_start, line) << "the outline's width";
    ASSERT_LT(x, size);
    const QColor band(icon.pixel(x, row));
    EXPECT_EQ(band, QColor(255, 0, 0)) << "after the outline comes " << band.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(IconSet, EachSize, testing::ValuesIn(drawn_sizes),
                         [](const auto& info) { return std::to_string(info.param.size); });

// The scalable icon as librsvg renders it at the given size, or nothing if it could not.
QImage render_scalable_icon(int size) {
    const desktop_session::ScratchFolder scratch("velmora-icon");
    const std::filesystem::path rendered = scratch.path() / "icon.png";
    const std::string side = std::to_string(size);
    desktop_session::ChildProcess rsvg(
        desktop_session::Command({"rsvg-convert", "-w", side, "-h", side, "-o", rendered.string(),
                                  committed_art("icons/velmora.svg").string()},
                                 desktop_session::clean_environment()),
        {.output_file = scratch.path() / "errors"});
    const std::optional<int> status = rsvg.wait_for_exit(std::chrono::seconds(30));
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) return {};
    return QImage(QString::fromStdString(rendered.string())).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int largest_channel_difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

class ScalableAt : public testing::TestWithParam<int> {};

// Where the drawn sizes keep the clock's true proportions, the scalable icon rendered at the same
// size is the same picture: the two differ only in how the slanted and rounded edges are smoothed.
TEST_P(ScalableAt, MatchesThePngOfTheSameSize) {
    const int size = GetParam();
    const QImage scalable = render_scalable_icon(size);
    ASSERT_EQ(scalable.size(), QSize(size, size)) << "rsvg-convert could not render the scalable icon";
    const QImage drawn = committed_icon(size);
    ASSERT_EQ(drawn.size(), QSize(size, size));
    int worst = 0;
    QPoint where;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int difference = largest_channel_difference(scalable.pixel(x, y), drawn.pixel(x, y));
            if (difference > worst) worst = difference, where = {x, y};
        }
    }
    EXPECT_LE(worst, 32) << "at (" << where.x() << ", " << where.y() << ")";
}

INSTANTIATE_TEST_SUITE_P(IconSet, ScalableAt, testing::Values(64, 128, 256));

}  // namespace
}  // namespace velmora::art_test
