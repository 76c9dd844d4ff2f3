#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/interface/result.h"
#include "runtime/qt/form/error_reporter.h"
#include "runtime/qt/form/qt_form.h"
#include "runtime/qt/pictures/picture.h"
#include "tests/support/button_design.h"
#include "tests/support/patience.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

class QWidget;

namespace velmora::runtime {
void PrintTo(const FailedCall& call, std::ostream* out);
}

// The picture buttons of the window, with the stores they take their pictures from and their words.
inline constexpr const auto& picture_buttons = velmora::button_design::buttons;

// The window Main as the program opens it, in the user's language, on Qt's offscreen platform, with run-time
// errors collected instead of shown, and its handlers run through the test seam: faults can be
// planted in their calls, and the end of the program is counted instead. A test that makes the program
// end says how often in ends_expected; any other end fails it, since the process goes on.
class MainWindow : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QWidget* window() const { return form->window(); }
    QWidget* widget(std::string_view name) const;
    QComboBox* list(std::string_view name) const { return static_cast<QComboBox*>(widget(name)); }
    QLabel* label(std::string_view name) const { return static_cast<QLabel*>(widget(name)); }
    std::string answer() const { return label(names::Answer)->text().toStdString(); }
    velmora::runtime::Ref<velmora::runtime::Picture> picture_of(std::string_view image) const;

    // A press and release of the mouse button in the middle of the picture button.
    void click(std::string_view button, Qt::MouseButton mouse_button = Qt::LeftButton) const;

    // The failed calls of the run-time errors reported so far; an error of another kind fails the test.
    std::vector<velmora::runtime::FailedCall> failed_calls() const;

    std::unique_ptr<velmora::runtime::QtForm> form;
    std::vector<velmora::runtime::RunTimeError> errors;
    int ends_asked = 0;
    int ends_expected = 0;

private:
    velmora::runtime::ErrorReporter previous_reporter_;
};
