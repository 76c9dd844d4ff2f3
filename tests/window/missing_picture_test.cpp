// A picture that the form names but the program lacks, or holds damaged, fails when the form is
// built (or, where the build compressed it, names itself and why when first drawn), at every density it names, as a
// binding to a control the form lacks does, instead of leaving a hole in the window on the screens of that density.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/qt/form/qt_form.h"
#include "window/main_form.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

namespace {

using velmora::runtime::ControlDescription;
using velmora::runtime::ControlKind;
using velmora::runtime::FormDescription;
using velmora::runtime::Language;
using velmora::runtime::PictureFiles;
using velmora::runtime::QtForm;

struct MissingCase {
    std::string_view density;
    PictureFiles files;
    std::string_view missing;
};

// The calculate button's own files, with one of them named wrong.
const MissingCase missing_cases[] = {
    {"1x",
     {":/art/calculate-upp.gif", ":/art/calculate-up@2x.png", ":/art/calculate-up@3x.png"},
     ":/art/calculate-upp.gif"},
    {"2x",
     {":/art/calculate-up.gif", ":/art/calculate-upp@2x.png", ":/art/calculate-up@3x.png"},
     ":/art/calculate-upp@2x.png"},
    {"3x",
     {":/art/calculate-up.gif", ":/art/calculate-up@2x.png", ":/art/calculate-down@4x.png"},
     ":/art/calculate-down@4x.png"},
};

// Main as it stands, with the calculate button showing these files.
struct MainShowing {
    explicit MainShowing(const PictureFiles& files) : description(velmora::window::main_form) {
        controls.assign(description.controls.begin(), description.controls.end());
        const auto button = std::ranges::find(controls, names::Command1, &ControlDescription::name);
        button->picture = files;
        description.controls = controls;
    }
    FormDescription description;
    std::vector<ControlDescription> controls;
};

// Why building Main with the calculate button showing these files fails; nothing if it builds.
std::optional<std::string> refusal(const PictureFiles& files) {
    const MainShowing main(files);
    try {
        const QtForm form(main.description, {}, Language::english());
        return std::nullopt;
    } catch (const std::logic_error& error) {
        return error.what();
    }
}

TEST(MissingPicture, AFormNamingAPictureTheProgramLacksFailsAtEachDensity) {
    for (const auto& [density, files, missing] : missing_cases) {
        SCOPED_TRACE(density);
        const auto why = refusal(files);
        ASSERT_TRUE(why) << "the form was built without " << missing;
        EXPECT_NE(why->find(missing), std::string::npos) << *why;
    }
    // The same form with every file present builds: the failures above are the missing files'.
    const MainShowing whole({":/art/calculate-up.gif", ":/art/calculate-up@2x.png", ":/art/calculate-up@3x.png"});
    EXPECT_NO_THROW(QtForm(whole.description, {}, Language::english()));
}

struct DamagedCase {
    PictureFiles files;
    std::string_view reason;
};

// Each file is damaged as its name says (tests/window/damaged_art): the reasons are the readers'.
const DamagedCase damaged_cases[] = {
    {{":/damaged/ready-cut-short.gif"}, "its pixels are not as many as its size says"},
    {{":/damaged/ready-too-large.gif"}, "larger than a picture can be"},
    {{":/damaged/ready-header-cut.gif"}, "shorter than a ready picture's header"},
    {{":/art/calculate-up.gif", ":/damaged/packed-bands.png"}, "its bands do not cover its height"},
    {{":/art/calculate-up.gif", ":/art/calculate-up@2x.png", ":/damaged/packed-table-cut.png"},
     "cut short in its band table"},
    {{":/art/calculate-up.gif", ":/damaged/not-a-picture.png"}, "not a picture in the format its name gives (png)"},
    {{":/damaged/gif-named-png.png"}, "not a picture in the format its name gives (png)"},
};

TEST(DamagedPicture, AFormNamingAPictureTheProgramCannotReadFailsWithItsNameAndWhy) {
    for (const auto& [files, reason] : damaged_cases) {
        const std::string_view damaged = !files.at_3x.empty()   ? files.at_3x
                                         : !files.at_2x.empty() ? files.at_2x
                                                                : files.at_1x;
        SCOPED_TRACE(damaged);
        EXPECT_EQ(refusal(files), "the form names a picture the program cannot read: " + std::string(damaged) + " (" +
                                      std::string(reason) + ")");
    }
}

// The warnings written while it stands.
class CaughtWarnings {
public:
    CaughtWarnings() : previous_(qInstallMessageHandler(&CaughtWarnings::catch_one)) { caught().clear(); }
    ~CaughtWarnings() { qInstallMessageHandler(previous_); }
    CaughtWarnings(const CaughtWarnings&) = delete;
    CaughtWarnings& operator=(const CaughtWarnings&) = delete;
    const std::vector<std::string>& messages() const { return caught(); }

private:
    static std::vector<std::string>& caught() {
        static std::vector<std::string> messages;
        return messages;
    }
    static void catch_one(QtMsgType, const QMessageLogContext&, const QString& message) {
        caught().push_back(message.toStdString());
    }
    QtMessageHandler previous_;
};

// Unpacked only to be checked, another language's pressed and dense pictures would cost each start
// in it their unpacking: a file the build compressed is checked as it is unpacked to be drawn.
TEST(DamagedPicture, OneTheBuildCompressedNamesItselfAndWhyWhenFirstDrawn) {
    const MainShowing main({":/damaged/compressed-ready-cut-short.gif"});
    const QtForm form(main.description, {}, Language::english());
    auto* const button = form.window()->findChild<QWidget*>(QString::fromUtf8(names::Command1));
    ASSERT_NE(button, nullptr);
    const CaughtWarnings warnings;
    const QImage drawn = button->grab().toImage();
    EXPECT_THAT(
        warnings.messages(),
        testing::Contains("the picture :/damaged/compressed-ready-cut-short.gif cannot be drawn: its pixels are "
                          "not as many as its size says"));
    // No pixel drawn from the damaged bytes: the button's face is one colour throughout.
    ASSERT_FALSE(drawn.isNull());
    bool one_colour = true;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) one_colour = one_colour && drawn.pixel(x, y) == drawn.pixel(0, 0);
    EXPECT_TRUE(one_colour);
}

}  // namespace
