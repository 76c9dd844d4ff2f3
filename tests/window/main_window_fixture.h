#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <memory>
#include <string>
#include <vector>

#include "runtime/error_reporter.h"
#include "runtime/form.h"

class QWidget;

// The window Main as the program opens it, on Qt's offscreen platform, with run-time errors
// collected instead of shown.
class MainWindow : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QWidget* window() const { return form->window(); }
    QWidget* widget(const char* name) const;
    QComboBox* list(const char* name) const { return static_cast<QComboBox*>(widget(name)); }
    QLabel* label(const char* name) const { return static_cast<QLabel*>(widget(name)); }
    std::string answer() const { return label("Answer")->text().toStdString(); }

    void click(const char* button, Qt::MouseButton mouse_button = Qt::LeftButton) const;

    std::unique_ptr<velmora::runtime::Form> form;
    std::vector<std::string> errors;

private:
    velmora::runtime::ErrorReporter previous_reporter_;
};
