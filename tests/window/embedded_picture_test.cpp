// The pictures a standard screen shows are made ready to draw as the program is built. Each must
// still be its art file, pixel for pixel, as Qt's own readers decode that file, and be drawn from
// the program's embedded bytes rather than a copy of them.
#include <QImage>
#include <QResource>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "main_window_fixture.h"
#include "tests/support/pictures.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

namespace {

struct StoredPicture {
    std::string_view image;     // the hidden image control that holds it
    std::string_view art_file;  // the file in window/art it is made from
};

const StoredPicture stored_pictures[] = {{names::Normal, "calculate-up.gif"},
                                         {names::Image1, "calculate-down.gif"},
                                         {names::Image2, "exit-up.gif"},
                                         {names::Image3, "exit-down.gif"}};

class EmbeddedPicture : public MainWindow {};

TEST_F(EmbeddedPicture, EachButtonPictureIsItsGifFileExactlyAndDrawnFromTheProgramsOwnBytes) {
    for (const auto& [image, art_file] : stored_pictures) {
        SCOPED_TRACE(art_file);
        const auto picture = picture_of(image);
        ASSERT_NE(picture, nullptr);
        const QImage& shown = picture->image(1.0);
        const QImage expected = art(art_file);
        ASSERT_EQ(shown.size(), expected.size());
        EXPECT_EQ(differing_pixels(shown, expected), 0);

        const QResource embedded(QStringLiteral(":/art/") + QString::fromUtf8(art_file));
        ASSERT_TRUE(embedded.isValid());
        const auto* first = reinterpret_cast<const uchar*>(embedded.data());
        EXPECT_TRUE(shown.constBits() >= first && shown.constBits() < first + embedded.size())
            << "the picture was copied out of the program";
    }
}

// With every control hidden, the client area is the background picture alone, from its top-left
// corner; the picture is a little larger than the area. Qt's JPEG reader and the build's may round
// a colour differently, but by no more than a step or two.
TEST_F(EmbeddedPicture, TheBackgroundIsItsJpegFileOverTheWholeClientArea) {
    const auto children = window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(children.isEmpty());
    for (QWidget* child : children) child->hide();
    const QImage shown = window()->grab().toImage();
    const QImage background = art("background.jpg");
    ASSERT_TRUE(background.rect().contains(shown.rect()));
    EXPECT_EQ(differing_pixels(shown, background.copy(shown.rect()), 2), 0);
}

}  // namespace
