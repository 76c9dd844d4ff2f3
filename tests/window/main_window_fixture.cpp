/*
 * Opens the Main window for each window test and closes it after. SetUp swaps in a reporter that
 * collects run-time errors, counts program ends through the test seam, opens the form through the
 * seam and waits until it is exposed. TearDown undoes these in reverse order, then checks the end
 * count. The helpers find controls by object name, read a store's picture and click buttons.
 */
#include "main_window_fixture.h"

#include <QTest>

#include "app/program.h"
#include "tests/support/test_seam.h"

namespace velmora::runtime {

void PrintTo(const FailedCall& call, std::ostream* out) {
    *out << call.control << " (" << to_string(call.interface_kind) << "): " << to_string(call.operation) << ", "
         << to_string(call.status);
}

}  // namespace velmora::runtime

void MainWindow::SetUp() {
    // The replaced reporter is kept so that TearDown can put it back.
    previous_reporter_ =
        velmora::runtime::set_error_reporter([this](const velmora::runtime::RunTimeError& error,
                                                    const velmora::runtime::Language&) { errors.push_back(error); });
    velmora::test_seam::on_end([this] { ++ends_asked; });
    form = velmora::runtime::open(velmora::test_seam::through_seam(velmora::app::program()),
                                  velmora::runtime::Language::user());
    // A failed ASSERT here only ends SetUp; TearDown still runs.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window(), patience_ms));
}

void MainWindow::TearDown() {
    velmora::test_seam::clear_failures();
    velmora::test_seam::on_end(nullptr);
    // The form goes before the collecting reporter is replaced.
    form.reset();
    velmora::runtime::set_error_reporter(std::move(previous_reporter_));
    EXPECT_EQ(ends_asked, ends_expected) << "the program was asked to end " << ends_asked << " times";
}

QWidget* MainWindow::widget(std::string_view name) const {
    // A string_view need not end in a null, so its size is passed explicitly.
    auto* found = window()->findChild<QWidget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
}

velmora::runtime::Ref<velmora::runtime::Picture> MainWindow::picture_of(std::string_view image) const {
    auto picture = form->image(image)->picture();
    EXPECT_TRUE(picture.has_value()) << "the picture of " << image << " cannot be read";
    // An unreadable picture fails the test and gives a null Ref.
    return picture.value_or(nullptr);
}

void MainWindow::click(std::string_view button, Qt::MouseButton mouse_button) const {
    QTest::mouseClick(widget(button), mouse_button, {}, QPoint(80, 45));
}

std::vector<velmora::runtime::FailedCall> MainWindow::failed_calls() const {
    std::vector<velmora::runtime::FailedCall> calls;
    for (const auto& error : errors) {
        // Errors that carry no failed call fail the test and are left out of the list.
        EXPECT_TRUE(error.failed_call().has_value()) << "not a failed call: " << error.what();
        if (error.failed_call()) calls.push_back(*error.failed_call());
    }
    return calls;
}
