// A run-time error as the user meets it with the reporter the program runs with: a line on standard
// error and a message box, both naming the control, its interface and the failed operation, after
// which the window goes on.
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "app/program.h"
#include "main_window_fixture.h"
#include "tests/support/test_seam.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

namespace {

// The process's standard error, its file descriptor sent to a file for as long as this lives, so
// that whatever writes to it, C or C++ streams, is caught.
class CaughtStandardError {
public:
    CaughtStandardError() {
        std::fflush(stderr);
        EXPECT_GE(previous_, 0) << "standard error cannot be kept";
        const int sent = caught_ ? dup2(fileno(caught_.get()), STDERR_FILENO) : -1;
        EXPECT_GE(sent, 0) << "standard error cannot be caught";
    }
    ~CaughtStandardError() {
        std::fflush(stderr);
        dup2(previous_, STDERR_FILENO);
        close(previous_);
    }
    CaughtStandardError(const CaughtStandardError&) = delete;
    CaughtStandardError& operator=(const CaughtStandardError&) = delete;

    std::string text() const {
        std::fflush(stderr);
        struct stat status{};
        if (!caught_ || fstat(fileno(caught_.get()), &status) != 0) return {};
        std::string text(static_cast<std::size_t>(status.st_size), '\0');
        const ssize_t read = pread(fileno(caught_.get()), text.data(), text.size(), 0);
        text.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
        return text;
    }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    int previous_ = dup(STDERR_FILENO);
    std::unique_ptr<std::FILE, Closer> caught_{std::tmpfile()};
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
    velmora::test_seam::make_fail(names::CHour, velmora::runtime::Operation::get_list_index);
    const MessageBoxCloser box;
    {
        const CaughtStandardError standard_error;
        click(names::Command1);
        const std::string named = "CHour (drop-down list): ListIndex read failed";
        EXPECT_NE(standard_error.text().find(named), std::string::npos) << standard_error.text();
        EXPECT_TRUE(standard_error.text().starts_with("velmora: ")) << standard_error.text();
        ASSERT_TRUE(box.closed_one()) << "no message box showed";
        EXPECT_EQ(box.title(), "Velmora");
        EXPECT_NE(box.text().find(named), std::string::npos) << box.text();
    }
    EXPECT_EQ(answer(), "") << "the failed calculation wrote an answer";

    velmora::test_seam::clear_failures();
    click(names::Command1);
    EXPECT_EQ(answer(), "115 Degrees");
}

// The error box speaks the language of the form whose handler failed, though the program's user
// is taken to speak another: a German window reports in German, on standard error and in its box.
TEST(FormsReporter, SpeaksTheLanguageOfTheFormWhoseHandlerFailed) {
    const auto german = velmora::runtime::Language::named("de");
    ASSERT_TRUE(german) << "no German translation";
    ASSERT_NE(velmora::runtime::Language::user().name(), "de") << "the user's language is the form's: nothing to tell";
    const auto previous =
        velmora::runtime::set_error_reporter(velmora::runtime::tell_the_user(velmora::app::program()));
    const auto form = velmora::runtime::open(velmora::test_seam::through_seam(velmora::app::program()), *german);
    velmora::test_seam::make_fail(names::CHour, velmora::runtime::Operation::get_list_index);
    const MessageBoxCloser box;
    const CaughtStandardError standard_error;
    QTest::mouseClick(
        form->window()->findChild<QWidget*>(QString::fromUtf8(names::Command1.data(), names::Command1.size())),
        Qt::LeftButton, {}, QPoint(80, 45));
    velmora::test_seam::clear_failures();
    velmora::runtime::set_error_reporter(previous);
    const std::string said =
        "Laufzeitfehler: CHour (Aufklappliste): Lesen von ListIndex fehlgeschlagen: ungültiger Eigenschaftswert";
    ASSERT_TRUE(box.closed_one()) << "no message box showed";
    EXPECT_EQ(box.text(), said);
    EXPECT_TRUE(standard_error.text().starts_with("velmora: " + said + "\n")) << standard_error.text();
}

}  // namespace
