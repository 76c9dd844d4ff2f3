#include <gtest/gtest.h>

#include <QApplication>
#include <string_view>

// Widget tests run on Qt's offscreen platform unless the caller chose another, and read the
// window's English texts whatever language the machine that runs them speaks: a test of another
// language builds its form in that language.
// A text shown in English in a language that has a translation has lost its translation: the
// runtime says so under its own category, and that fails the test that showed it.
QtMessageHandler qt_handler = nullptr;

void fail_on_untranslated(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && std::string_view(context.category) == "velmora.untranslated")
        ADD_FAILURE() << "a text reached the user untranslated: " << message.toStdString();
    qt_handler(type, context, message);
}

int main(int argc, char** argv) {
    qt_handler = qInstallMessageHandler(fail_on_untranslated);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "C.UTF-8");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
