// A picture that the form names but the program lacks fails when the form is built, at every
// density it names, as a binding to a control the form lacks does, instead of leaving a hole in
// the window on the screens of that density.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/src/qt_form.h"
#include "window/main_form.h"

namespace {

using velmora::runtime::ControlDescription;
using velmora::runtime::ControlKind;
using velmora::runtime::FormDescription;
using velmora::runtime::Language;
using velmora::runtime::PictureFiles;
using velmora::runtime::QtForm;

struct MissingCase {
    const char* density;
    PictureFiles files;
    const char* missing;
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
        const auto button = std::ranges::find(controls, "Command1", &ControlDescription::name);
        button->picture = files;
        description.controls = controls;
    }
    FormDescription description;
    std::vector<ControlDescription> controls;
};

TEST(MissingPicture, AFormNamingAPictureTheProgramLacksFailsAtEachDensity) {
    for (const auto& [density, files, missing] : missing_cases) {
        SCOPED_TRACE(density);
        const MainShowing main(files);
        try {
            QtForm form(main.description, {}, Language::english());
            ADD_FAILURE() << "the form was built without " << missing;
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
        }
    }
    // The same form with every file present builds: the failures above are the missing files'.
    const MainShowing whole({":/art/calculate-up.gif", ":/art/calculate-up@2x.png", ":/art/calculate-up@3x.png"});
    EXPECT_NO_THROW(QtForm(whole.description, {}, Language::english()));
}

}  // namespace
