// The real program with a driver that acts as the user once the window is up: it closes the
// window, or clicks the exit button. The test reads how the process ends.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <iostream>

#include "app/program.h"
#include "runtime/start.h"

namespace {

QWidget* shown_window() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) return window;
    return nullptr;
}

void act() {
    QWidget* window = shown_window();
    if (!window) {
        std::cerr << "no window was shown\n";
        std::_Exit(3);
    }
#if defined(DRIVE_close)
    window->close();
#else
    QTest::mouseClick(window->findChild<QWidget*>("cmdExit"), Qt::LeftButton, {}, QPoint(60, 40));
#endif
    // Whatever runs after the act is not the program's: reaching here means it did not end.
    QTimer::singleShot(2000, [] { std::_Exit(4); });
}

void schedule_act() { QTimer::singleShot(0, act); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(schedule_act)

int main() { velmora::runtime::start(velmora::app::program()); }
