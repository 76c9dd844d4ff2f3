// Failing control calls, made to fail through the runtime's test seam: the handler stops, lets go of
// everything it holds, and the window keeps what its controls hold.
#include <QTest>

#include "main_window_fixture.h"
#include "runtime/tagged_number.h"
#include "runtime/test_seam.h"

namespace {

using velmora::runtime::Number;
using velmora::runtime::Operation;
using velmora::runtime::Picture;
using velmora::runtime::Text;
namespace test_seam = velmora::runtime::test_seam;

class FailingCall : public MainWindow {
protected:
    long control_references() const {
        long count = 0;
        for (const char* name : {"CHour", "CMinutes", "Answer", "Command1", "Normal", "Image1", "cmdExit"})
            count += form->control(name).use_count() - 1;
        return count;
    }
};

struct CalculationFailure {
    const char* control;
    Operation operation;
    const char* named;
};

TEST_F(FailingCall, LeavesTheAnswerAsItWasAndReleasesEverything) {
    const CalculationFailure failures[] = {
        {"CHour", Operation::get_list_index, "CHour (drop-down list): ListIndex read"},
        {"CMinutes", Operation::get_list_index, "CMinutes (drop-down list): ListIndex read"},
        {"Answer", Operation::set_caption, "Answer (label): Caption write"},
    };
    click("Command1");
    const long references = control_references();
    const long texts = Text::live();
    const long numbers = Number::live();
    for (const auto& [control, operation, named] : failures) {
        errors.clear();
        list("CHour")->setCurrentIndex(8);
        test_seam::make_fail(control, operation);
        click("Command1");
        test_seam::clear_failures();
        EXPECT_EQ(answer(), "115 Degrees") << control;
        ASSERT_EQ(errors.size(), 1u) << control;
        EXPECT_NE(errors[0].find(named), std::string::npos) << errors[0];
        EXPECT_EQ(control_references(), references) << control;
        EXPECT_EQ(Text::live(), texts) << control;
        EXPECT_EQ(Number::live(), numbers) << control;
        list("CHour")->setCurrentIndex(9);
    }
}

TEST_F(FailingCall, AFailedPictureReadLeavesTheButtonAsItWas) {
    const auto shown = *form->image("Command1")->picture();
    const long pictures = Picture::live();
    test_seam::make_fail("Image1", Operation::get_picture);
    QTest::mousePress(widget("Command1"), Qt::LeftButton, {}, QPoint(70, 40));
    EXPECT_EQ(*form->image("Command1")->picture(), shown);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Image1 (image): Picture read failed"), std::string::npos) << errors[0];
    QTest::mouseRelease(widget("Command1"), Qt::LeftButton, {}, QPoint(70, 40));
    EXPECT_EQ(Picture::live(), pictures);
}

TEST_F(FailingCall, AFailedPictureWriteIsNamedAndTheStoreKeepsItsPicture) {
    const auto store = *form->image("Image3")->picture();
    test_seam::make_fail("cmdExit", Operation::set_picture);
    QTest::mousePress(widget("cmdExit"), Qt::RightButton, {}, QPoint(70, 40));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cmdExit (image): Picture write failed"), std::string::npos) << errors[0];
    EXPECT_EQ(*form->image("Image3")->picture(), store);
    EXPECT_EQ(store.use_count(), 2) << "the failed handler still holds the picture";
}

}  // namespace
