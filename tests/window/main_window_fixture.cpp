#include "main_window_fixture.h"

#include <QTest>

#include "runtime/start.h"
#include "runtime/test_seam.h"
#include "solver/main_handlers.h"
#include "window/main_form.h"

void MainWindow::SetUp() {
    previous_reporter_ = velmora::runtime::set_error_reporter(
        [this](const velmora::runtime::RunTimeError& error) { errors.emplace_back(error.what()); });
    form = velmora::runtime::open({velmora::window::main_form, velmora::solver::main_bindings()});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
}

void MainWindow::TearDown() {
    velmora::runtime::test_seam::clear_failures();
    form.reset();
    velmora::runtime::set_error_reporter(std::move(previous_reporter_));
}

QWidget* MainWindow::widget(const char* name) const {
    auto* found = window()->findChild<QWidget*>(name);
    EXPECT_NE(found, nullptr) << "no control named " << name;
    return found;
}

void MainWindow::click(const char* button, Qt::MouseButton mouse_button) const {
    QTest::mouseClick(widget(button), mouse_button, {}, QPoint(80, 45));
}
