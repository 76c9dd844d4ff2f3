// The pictures a dense screen's first frame shows are packed as the program is built and drawn
// from their rows band by band. Each must still be its art file, pixel for pixel, as Qt's own
// reader decodes it; drawn over part of the window, the bands must give what the whole picture
// gives there; and a screen of one and a half must show what the painter gives scaling the 2x file
// down smoothly as it draws it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "runtime/qt/pictures/embedded_pictures.h"
#include "runtime/qt/pictures/picture.h"
#include "tests/support/pictures.h"

namespace {

using velmora::runtime::EmbeddedPictures;
using velmora::runtime::PictureFiles;

struct FirstFramePicture {
    PictureFiles files;
    const char* art_2x;  // the files in window/art it is made from
    const char* art_3x;
};

const FirstFramePicture first_frame_pictures[] = {
    {{":/art/background.jpg", ":/art/background@2x.jpg", ":/art/background@3x.jpg"},
     "background@2x.jpg",
     "background@3x.jpg"},
    {{":/art/calculate-up.gif", ":/art/calculate-up@2x.png", ":/art/calculate-up@3x.png"},
     "calculate-up@2x.png",
     "calculate-up@3x.png"},
    {{":/art/exit-up.gif", ":/art/exit-up@2x.png", ":/art/exit-up@3x.png"}, "exit-up@2x.png", "exit-up@3x.png"},
};

// A window's worth of screen at a ratio, over a colour no picture has, with what `draw` paints
// inside the logical area `clip`, as a paint event clips it.
template <class Draw>
QImage screen(QSize logical, double ratio, QRect clip, Draw draw) {
    QImage canvas((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
    canvas.fill(QColor(0, 200, 0));
    canvas.setDevicePixelRatio(ratio);
    QPainter painter(&canvas);
    painter.setClipRect(clip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter);
    return canvas;
}

TEST(DensePicture, EachFirstFramePictureIsItsArtFileExactlyAtTwiceAndThreeTimesTheDensity) {
    for (const auto& [files, art_2x, art_3x] : first_frame_pictures) {
        EmbeddedPictures pictures;
        const auto picture = pictures.picture(files);
        for (const auto& [density, file] : {std::pair{2.0, art_2x}, std::pair{3.0, art_3x}}) {
            SCOPED_TRACE(file);
            const QImage expected = art(file, density);
            EXPECT_EQ(differing_pixels(picture->image(density), expected), 0);
        }
    }
}

// The whole window, then an area that starts inside one band and ends inside another, as a repaint
// of the answer or a button asks for.
TEST(DensePicture, DrawnBandByBandOverAnyAreaItGivesWhatTheWholeArtFileGives) {
    const QRect areas[] = {{0, 0, 500, 350}, {40, 23, 77, 41}};
    for (const auto& [files, art_2x, art_3x] : first_frame_pictures) {
        for (const auto& [density, file] : {std::pair{2.0, art_2x}, std::pair{3.0, art_3x}}) {
            const QImage expected_picture = art(file, density);
            const QSize logical = expected_picture.deviceIndependentSize().toSize();
            for (const QRect& area : areas) {
                SCOPED_TRACE(std::string(file) + " over " + std::to_string(area.top()) + " to " +
                             std::to_string(area.bottom()));
                EmbeddedPictures pictures;
                const auto picture = pictures.picture(files);
                const QImage shown =
                    screen(logical, density, area, [&](QPainter& painter) { picture->draw(painter, area, density); });
                const QImage expected = screen(logical, density, area, [&](QPainter& painter) {
                    painter.drawImage(QPoint(0, 0), expected_picture);
                });
                EXPECT_EQ(differing_pixels(shown, expected), 0);
            }
        }
    }
}

// Drawn over the window's colour, so that a button's soft edges are blended as on the screen.
TEST(DensePicture, AtOneAndAHalfItIsTheTwiceDensePictureScaledDownSmoothlyByThePainter) {
    for (const auto& [files, art_2x, art_3x] : first_frame_pictures) {
        SCOPED_TRACE(art_2x);
        EmbeddedPictures pictures;
        const auto picture = pictures.picture(files);
        EXPECT_EQ(picture->image(1.5).devicePixelRatio(), 1.5) << "no version made for a ratio of 1.5";
        const QImage at_2x = art(art_2x, 2.0);
        const QSize logical = at_2x.deviceIndependentSize().toSize();
        const QRect whole(QPoint(0, 0), logical);
        EmbeddedPictures fresh;
        const auto drawn = fresh.picture(files);
        const QImage shown = screen(logical, 1.5, whole, [&](QPainter& painter) { drawn->draw(painter, whole, 1.5); });
        const QImage expected =
            screen(logical, 1.5, whole, [&](QPainter& painter) { painter.drawImage(QPoint(0, 0), at_2x); });
        EXPECT_EQ(differing_pixels(shown, expected), 0);
    }
}

}  // namespace
