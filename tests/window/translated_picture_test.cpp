// The buttons' pictures in another language are embedded beside the English ones and chosen by the
// language's name. Each must be its language's art file, pixel for pixel, at every density, as Qt's own
// readers decode that file; a picture without words, and every picture of a language the program
// has no pictures for, must be the English one.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QResource>
#include <optional>
#include <string>

#include "runtime/qt/pictures/embedded_pictures.h"
#include "runtime/qt/pictures/picture.h"
#include "tests/support/languages.h"
#include "tests/support/pictures.h"

namespace {

using velmora::runtime::EmbeddedPictures;
using velmora::runtime::PictureFiles;

const char* const button_pictures[] = {"calculate-up", "calculate-down", "exit-up", "exit-down"};

// The files the form names for a picture, by the stem of their names, held for the form's
// description to point into.
struct NamedFiles {
    std::string at_1x, at_2x, at_3x;

    explicit NamedFiles(const std::string& stem)
        : at_1x(":/art/" + stem + ".gif"), at_2x(":/art/" + stem + "@2x.png"), at_3x(":/art/" + stem + "@3x.png") {}
    PictureFiles files() const { return {at_1x, at_2x, at_3x}; }
};

// The picture at each density against the art files in `folder` ("" for the English ones).
void expect_art_files(const velmora::runtime::Picture& picture, const std::string& folder, const std::string& stem) {
    const struct {
        double density;
        std::string file;
    } versions[] = {{1.0, folder + stem + ".gif"}, {2.0, folder + stem + "@2x.png"}, {3.0, folder + stem + "@3x.png"}};
    for (const auto& [density, file] : versions) {
        SCOPED_TRACE(file);
        EXPECT_EQ(differing_pixels(picture.image(density), art(file, density)), 0);
    }
}

// The raised pictures come made for a screen of one and a half too: what the painter gives scaling
// the language's 2x file down smoothly, over the window's colour.
QImage at_one_and_a_half(const QImage& at_2x, auto draw) {
    const QSize logical = at_2x.deviceIndependentSize().toSize();
    QImage canvas((QSizeF(logical) * 1.5).toSize(), QImage::Format_RGB32);
    canvas.fill(QColor(0, 200, 0));
    canvas.setDevicePixelRatio(1.5);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter, QRect(QPoint(0, 0), logical));
    return canvas;
}

class TranslatedPicture : public testing::TestWithParam<std::string> {};

TEST_P(TranslatedPicture, EachButtonPictureIsItsLanguagesArtFileAtEveryDensity) {
    const std::string& language = GetParam();
    for (const std::string stem : button_pictures) {
        EmbeddedPictures pictures(language);
        const auto picture = pictures.picture(NamedFiles(stem).files());
        ASSERT_NE(picture, nullptr);
        expect_art_files(*picture, language + "/", stem);
        if (!stem.ends_with("-up")) continue;
        SCOPED_TRACE(stem + " at 1.5");
        EXPECT_EQ(picture->image(1.5).devicePixelRatio(), 1.5) << "no version made for a ratio of 1.5";
        std::string file_at_2x = language;
        file_at_2x.append("/").append(stem).append("@2x.png");
        const QImage at_2x = art(file_at_2x, 2.0);
        const QImage shown =
            at_one_and_a_half(at_2x, [&](QPainter& painter, QRect whole) { picture->draw(painter, whole, 1.5); });
        const QImage expected =
            at_one_and_a_half(at_2x, [&](QPainter& painter, QRect) { painter.drawImage(QPoint(0, 0), at_2x); });
        EXPECT_EQ(differing_pixels(shown, expected), 0);
    }
}

// A language's pressed and dense pictures are unpacked into memory as they are first drawn, its
// raised ones at the standard density drawn in place; drawn again and again (the
// button pressed and released many times, the window covered in part and shown again) they must
// still show their art file, at every density the program draws for.
TEST_P(TranslatedPicture, DrawnAgainShowsTheSamePixelsAsAtFirst) {
    const std::string& language = GetParam();
    EmbeddedPictures pictures(language);
    const auto raised = pictures.picture(NamedFiles("exit-up").files());
    const auto pressed = pictures.picture(NamedFiles("exit-down").files());
    ASSERT_NE(raised, nullptr);
    ASSERT_NE(pressed, nullptr);
    for (const double density : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(density);
        const QImage at_2x = art(language + "/exit-up@2x.png", 2.0);
        const QSize logical = at_2x.deviceIndependentSize().toSize();
        // The picture drawn whole over the window's colour, or only the band of rows given.
        const auto shown = [&](const velmora::runtime::Picture& picture, std::optional<QRect> band = {}) {
            QImage canvas((QSizeF(logical) * density).toSize(), QImage::Format_RGB32);
            canvas.fill(QColor(0, 200, 0));
            canvas.setDevicePixelRatio(density);
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            picture.draw(painter, band.value_or(QRect(QPoint(0, 0), logical)), density);
            return canvas;
        };
        const QImage first = shown(*raised);
        for (int press = 0; press < 40; ++press) {
            shown(*pressed);
            shown(*raised, QRect(0, press % logical.height(), logical.width(), 7));
            shown(*raised);
        }
        EXPECT_EQ(differing_pixels(shown(*raised), first), 0);
        if (density == 1.5) continue;  // the smooth scaling is held against the painter's above
        // Unscaled, the picture is its art file pixel for pixel, laid over the same colour.
        // Appended in place: g++ 12 at -O3 warns falsely of copies out of bounds for strings joined with +.
        std::string file = language;
        file.append("/exit-up");
        if (density == 1.0)
            file.append(".gif");
        else
            file.append("@").append(std::to_string(int(density))).append("x.png");
        QImage expected((QSizeF(logical) * density).toSize(), QImage::Format_RGB32);
        expected.fill(QColor(0, 200, 0));
        expected.setDevicePixelRatio(density);
        QPainter painter(&expected);
        painter.drawImage(QPoint(0, 0), art(file, density));
        painter.end();
        EXPECT_EQ(differing_pixels(first, expected), 0) << file;
    }
}

// The raised buttons of a standard screen's first frame are drawn straight from the program's own
// pages, as the English ones are, so that the first frame unpacks nothing; the rest stays
// compressed, and only the language in use is unpacked, as it is drawn.
TEST_P(TranslatedPicture, IsEmbeddedAsItsFirstDrawingNeedsIt) {
    const struct {
        const char* file;
        QResource::Compression compression;
    } cases[] = {
        {"calculate-up.gif", QResource::NoCompression},      {"exit-up.gif", QResource::NoCompression},
        {"calculate-down.gif", QResource::ZstdCompression},  {"exit-down.gif", QResource::ZstdCompression},
        {"calculate-up@2x.png", QResource::ZstdCompression}, {"exit-up@3x.png", QResource::ZstdCompression},
    };
    for (const auto& [file, compression] : cases) {
        const QResource resource(QString::fromStdString(":/art/" + GetParam() + "/" + file));
        ASSERT_TRUE(resource.isValid()) << file;
        EXPECT_EQ(resource.compressionAlgorithm(), compression) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedPicture, testing::ValuesIn(velmora::test_support::translated_languages()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '_');
                             return name;
                         });

// English, a language with no pictures of its own, and the background in a language that has
// button pictures: each is the English art file.
TEST(TranslatedPictureFallback, PicturesALanguageLacksAreTheEnglishOnes) {
    const struct {
        const char* language;
        const char* stem;
    } cases[] = {{"", "calculate-up"}, {"", "exit-down"}, {"eo", "calculate-up"}, {"eo", "exit-up"}};
    for (const auto& [language, stem] : cases) {
        SCOPED_TRACE(std::string("\"") + language + "\" " + stem);
        EmbeddedPictures pictures(language);
        expect_art_files(*pictures.picture(NamedFiles(stem).files()), "", stem);
    }
    EmbeddedPictures german("de");
    const auto background =
        german.picture({":/art/background.jpg", ":/art/background@2x.jpg", ":/art/background@3x.jpg"});
    EXPECT_EQ(differing_pixels(background->image(2.0), art("background@2x.jpg", 2.0)), 0);
}

}  // namespace
