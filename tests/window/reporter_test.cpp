// A run-time error as the user meets it with the reporter the program runs with: a line on standard
// error and a message box, both naming the control, its interface and the failed operation, after
// which the window goes on.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <iostream>
#include <sstream>

#include "app/program.h"
#include "main_window_fixture.h"
#include "runtime/test_seam.h"

namespace {

// Standard error, caught for as long as it lives.
class CaughtStandardError {
public:
    CaughtStandardError() : previous_(std::cerr.rdbuf(caught_.rdbuf())) {}
    ~CaughtStandardError() { std::cerr.rdbuf(previous_); }
    CaughtStandardError(const CaughtStandardError&) = delete;
    CaughtStandardError& operator=(const CaughtStandardError&) = delete;

    std::string text() const { return caught_.str(); }

private:
    std::ostringstream caught_;
    std::streambuf* previous_;
};

// Closes the first message box that shows, as a person would, and tells what it said.
class MessageBoxCloser {
public:
    MessageBoxCloser() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { close_a_shown_box(); });
        poll_.start(20);
    }

    bool closed_one() const { return closed_one_; }
    std::string title() const { return title_; }
    std::string text() const { return text_; }

private:
    void close_a_shown_box() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            title_ = box->windowTitle().toStdString();
            text_ = box->text().toStdString();
            closed_one_ = true;
            poll_.stop();
            box->accept();
            return;
        }
    }

    QTimer poll_;
    bool closed_one_ = false;
    std::string title_, text_;
};

using ShippedReporter = MainWindow;

TEST_F(ShippedReporter, WritesTheErrorShowsItInAMessageBoxAndTheWindowGoesOn) {
    velmora::runtime::set_error_reporter(velmora::runtime::tell_the_user(velmora::app::program()));
    velmora::runtime::test_seam::make_fail("CHour", velmora::runtime::Operation::get_list_index);
    const MessageBoxCloser box;
    {
        const CaughtStandardError standard_error;
        click("Command1");
        const std::string named = "CHour (drop-down list): ListIndex read failed";
        EXPECT_NE(standard_error.text().find(named), std::string::npos) << standard_error.text();
        EXPECT_TRUE(standard_error.text().starts_with("velmora: ")) << standard_error.text();
        ASSERT_TRUE(box.closed_one()) << "no message box showed";
        EXPECT_EQ(box.title(), "Velmora");
        EXPECT_NE(box.text().find(named), std::string::npos) << box.text();
    }
    EXPECT_EQ(answer(), "") << "the failed calculation wrote an answer";

    velmora::runtime::test_seam::clear_failures();
    click("Command1");
    EXPECT_EQ(answer(), "115 Degrees");
}

}  // namespace
