// Failing control calls, made to fail through the test seam: the handler stops, lets go of
// everything it holds, the error names the call that failed, and the window keeps what its controls
// hold.
#include <QTest>

#include "main_window_fixture.h"
#include "tests/support/test_seam.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

namespace {

using velmora::runtime::FailedCall;
using velmora::runtime::Interface;
using velmora::runtime::Operation;
using velmora::runtime::Status;
namespace test_seam = velmora::test_seam;

// Adds a count of what else holds the window's seven named controls. The count is compared before
// and after a failing click, so a reference kept by a stopped handler shows as a larger sum.
class FailingCall : public MainWindow {
protected:
    long control_references() const {
        long count = 0;
        for (std::string_view name : {names::CHour, names::CMinutes, names::Answer, names::Command1, names::Normal,
                                      names::Image1, names::cmdExit})
            count += form->control(name).use_count() - 1;
        return count;
    }
};

TEST_F(FailingCall, LeavesTheAnswerAsItWasAndReleasesEverything) {
    const FailedCall failures[] = {
        {std::string(names::CHour), Interface::drop_down_list, Operation::get_list_index,
         Status::invalid_property_value},
        {std::string(names::CMinutes), Interface::drop_down_list, Operation::get_list_index,
         Status::invalid_property_value},
        {std::string(names::Answer), Interface::label, Operation::set_caption, Status::invalid_property_value},
    };
    // A first calculation, with nothing failing, at the opening 10:10 sets the answer that every
    // failing click must leave alone: the hour hand is at 305° and the minute hand at 60°, 245°
    // apart, so the answer is 115 the shorter way.
    click(names::Command1);
    const long references = control_references();
    for (const FailedCall& failure : failures) {
        errors.clear();
        // Index 8 is hour 9, so a calculation that went through would show 145 (275° against 60°),
        // not 115.
        list(names::CHour)->setCurrentIndex(8);
        test_seam::make_fail(failure.control, failure.operation);
        click(names::Command1);
        // Failures are cleared at once so that the checks below and the next round read the
        // controls normally.
        test_seam::clear_failures();
        EXPECT_EQ(answer(), "115 Degrees") << failure.control;
        // Exactly one failed call is recorded: the one made to fail, with its control, interface,
        // operation and status.
        EXPECT_EQ(failed_calls(), std::vector{failure});
        EXPECT_EQ(control_references(), references) << failure.control;
        list(names::CHour)->setCurrentIndex(9);
    }
}

// Pressing the picture button reads a picture from the hidden Image1 store. With that read failed,
// the button keeps the picture it showed, and after the release the count on Image1's picture is
// back to what it was before the press.
TEST_F(FailingCall, AFailedPictureReadLeavesTheButtonAsItWas) {
    const auto shown = picture_of(names::Command1);
    const long held = picture_of(names::Image1).use_count();
    test_seam::make_fail(names::Image1, Operation::get_picture);
    QTest::mousePress(widget(names::Command1), Qt::LeftButton, {}, QPoint(70, 40));
    EXPECT_EQ(picture_of(names::Command1), shown);
    EXPECT_EQ(failed_calls(), (std::vector<FailedCall>{{std::string(names::Image1), Interface::image,
                                                        Operation::get_picture, Status::invalid_property_value}}));
    QTest::mouseRelease(widget(names::Command1), Qt::LeftButton, {}, QPoint(70, 40));
    EXPECT_EQ(picture_of(names::Image1).use_count(), held) << "the failed handler still holds the pressed picture";
}

TEST_F(FailingCall, AFailedPictureWriteIsNamedAndTheStoreKeepsItsPicture) {
    const auto store = picture_of(names::Image3);
    test_seam::make_fail(names::cmdExit, Operation::set_picture);
    QTest::mousePress(widget(names::cmdExit), Qt::RightButton, {}, QPoint(70, 40));
    EXPECT_EQ(failed_calls(), (std::vector<FailedCall>{{std::string(names::cmdExit), Interface::image,
                                                        Operation::set_picture, Status::invalid_property_value}}));
    EXPECT_EQ(picture_of(names::Image3), store);
    // Two holders are expected, the store and the local copy; a third would be a reference left
    // behind by the failed handler.
    EXPECT_EQ(store.use_count(), 2) << "the failed handler still holds the picture";
}

// A position the list lacks is refused by the list itself, not by the test seam.
TEST_F(FailingCall, AListRefusesAPositionItLacks) {
    const auto hours = form->drop_down_list(names::CHour);
    // 12 is one past the last of the twelve hours' positions 0 to 11, and -2 lies below the first.
    for (const std::int16_t position : {std::int16_t{12}, std::int16_t{-2}}) {
        const auto written = hours->set_list_index(position);
        ASSERT_FALSE(written.has_value()) << position;
        EXPECT_EQ(written.error(), (FailedCall{std::string(names::CHour), Interface::drop_down_list,
                                               Operation::set_list_index, Status::invalid_property_value}));
    }
    EXPECT_EQ(list(names::CHour)->currentIndex(), 9);
}

}  // namespace
