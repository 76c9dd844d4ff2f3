// A bare list as a screen reader meets it: the reader's press and show-menu actions do what a press
// of the pointer on the list does.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessibleActionInterface>
#include <QTest>

#include "runtime/qt/list/drop_down.h"
#include "runtime/qt/list/list_accessible.h"
#include "tests/support/patience.h"

namespace velmora::runtime {
namespace {

// Both actions go through one open-then-close round each; a round leaves the list closed, so the
// next action again starts from a closed list.
TEST(BareListToAScreenReader, EachActionOpensAClosedListAndClosesAnOpenOneWithoutAPick) {
    QWidget window;
    auto* list = new DropDown(&window);
    for (const char* item : {"1", "2", "3"}) list->addItem(QString::fromLatin1(item));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, patience_ms));
    // The accessible wrapper is made only once the window is exposed, and it reads the list's
    // state live, so expanded and collapsed follow the popup.
    ListAccessible accessible(list);
    for (const QString& action :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction()}) {
        SCOPED_TRACE(action.toStdString());
        ASSERT_TRUE(accessible.actionNames().contains(action));
        accessible.doAction(action);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }, patience_ms)) << "the list did not open";
        EXPECT_TRUE(accessible.state().expanded);
        // Down moves the highlight from "1" to "2", so the later check that "1" is still current
        // shows that closing through the reader's action picks nothing.
        QTest::keyClick(list->view(), Qt::Key_Down);
        accessible.doAction(action);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list->view()->isVisible(); }, patience_ms))
            << "the open list stayed open";
        EXPECT_TRUE(accessible.state().collapsed);
        EXPECT_EQ(list->currentText(), QStringLiteral("1")) << "the highlighted item was picked";
    }
}

}  // namespace
}  // namespace velmora::runtime
