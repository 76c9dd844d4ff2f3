#include <gtest/gtest.h>

#include <QApplication>

// Widget tests run on Qt's offscreen platform unless the caller chose another, and read the
// window's English texts whatever language the machine that runs them speaks: a test of another
// language builds its form in that language.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "C.UTF-8");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
