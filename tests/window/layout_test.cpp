// The window as it is built: what a person sees when it opens, setting by setting.
#include <QFontInfo>
#include <QTest>
#include <algorithm>

#include "main_window_fixture.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

namespace {

// The expected geometry of one control in its parent, in pixels, and whether it is visible. At 15
// twips to the pixel, Command1's 180 by 90 is 2700 by 1350 twips.
struct Placement {
    std::string_view name;
    QRect pixels;
    bool shown;
};

// Positions and sizes at 96 dots per inch, 15 twips to the pixel.
constexpr Placement placements[] = {
    {names::Label3, {8, 16, 441, 41}, true},     {names::Label1, {176, 80, 57, 25}, true},
    {names::CHour, {256, 80, 65, 21}, true},     {names::Label2, {176, 112, 73, 25}, true},
    {names::CMinutes, {256, 112, 65, 21}, true}, {names::Command1, {152, 128, 180, 90}, true},
    {names::Answer, {56, 224, 377, 33}, true},   {names::cmdExit, {352, 256, 140, 90}, true},
    {names::Normal, {-48, 80, 180, 90}, false},  {names::Image1, {-48, 152, 180, 90}, false},
    {names::Image2, {-16, 224, 140, 90}, false}, {names::Image3, {-16, 288, 140, 90}, false},
};

// The four hidden picture stores stand partly left of the window, at x −48 or −16, and are checked
// to be hidden rather than merely out of sight.
TEST_F(MainWindow, EveryControlStandsWhereItIsStored) {
    for (const auto& [name, pixels, shown] : placements) {
        EXPECT_EQ(widget(name)->geometry(), pixels) << name;
        EXPECT_EQ(widget(name)->isVisible(), shown) << name;
    }
}

// Equal minimum and maximum sizes keep the window at 489 by 343; it offers minimize and close but
// no maximize.
TEST_F(MainWindow, IsAFixedWindowWithTheStoredTitle) {
    EXPECT_EQ(window()->windowTitle().toStdString(), "Velmora - by the Velmora team - velmora.example");
    EXPECT_EQ(window()->size(), QSize(489, 343));
    EXPECT_EQ(window()->minimumSize(), window()->maximumSize()) << "the window can be resized";
    const Qt::WindowFlags flags = window()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // The title bar takes the icon once the first frame is up, drawn for each size that title bars
    // and task switchers show, so that none is scaled from another; the larger sizes are the icon
    // theme's, and would only weigh on the window system.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window()->windowIcon().isNull(); }, patience_ms));
    QList<QSize> sizes = window()->windowIcon().availableSizes();
    // Sorted by width so that the comparison does not depend on the order in which the icon lists
    // its sizes.
    std::ranges::sort(sizes, {}, &QSize::width);
    const QList<QSize> title_bar_sizes{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    EXPECT_EQ(sizes, title_bar_sizes);
}

struct LabelLook {
    std::string_view name;
    std::string_view caption;
    std::string_view face;
    int pixel_size;
    Qt::Alignment alignment;
};

// "Courier New" and "MS Sans Serif" are drawn in Debian's nearest faces of the same kind.
constexpr LabelLook label_looks[] = {
    {names::Label3, "Velmora", "Liberation Mono", 27, Qt::AlignHCenter | Qt::AlignTop},
    {names::Label1, "Hours", "Liberation Sans", 16, Qt::AlignLeft | Qt::AlignTop},
    {names::Label2, "Minutes", "Liberation Sans", 16, Qt::AlignLeft | Qt::AlignTop},
    {names::Answer, "", "Liberation Sans", 16, Qt::AlignHCenter | Qt::AlignTop},
};

// Every label is bold and nothing else, and paints no background, so its text lies straight on the
// window's face; Answer starts with an empty caption.
TEST_F(MainWindow, LabelsShowTheirTextInTheirFontsStraightOnTheBackground) {
    for (const auto& look : label_looks) {
        QLabel* shown = label(look.name);
        EXPECT_EQ(shown->text().toStdString(), look.caption) << look.name;
        const QFontInfo font(shown->font());
        EXPECT_EQ(font.family().toStdString(), look.face) << look.name;
        EXPECT_EQ(font.pixelSize(), look.pixel_size) << look.name;
        EXPECT_TRUE(font.bold()) << look.name;
        EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut()) << look.name;
        EXPECT_EQ(shown->alignment(), look.alignment) << look.name;
        EXPECT_FALSE(shown->autoFillBackground()) << look.name << " paints a box behind its text";
    }
}

TEST_F(MainWindow, ListsHoldTheirItemsInOrderAndOfferNothingToType) {
    // Each row gives a list, its first value and its length, so position p shows first + p. The
    // hours run 1 to 12, where position 8 is 9, and the minutes run 0 to 59.
    for (const auto& [name, first, count] : {std::tuple{names::CHour, 1, 12}, std::tuple{names::CMinutes, 0, 60}}) {
        QComboBox* shown = list(name);
        ASSERT_EQ(shown->count(), count) << name;
        for (int position = 0; position < count; ++position)
            EXPECT_EQ(shown->itemText(position), QString::number(first + position)) << name;
        // Not editable, so a time can only be picked, never typed.
        EXPECT_FALSE(shown->isEditable()) << name;
    }
}

TEST_F(MainWindow, ListsStandAboveTheLabelsAndImagesInTheStoredOrder) {
    QStringList from_the_bottom;
    // A widget's children run from the bottom of the stacking order to the top, so the two lists,
    // which come last, are drawn over the labels and images. Unnamed children are left out.
    for (QObject* child : window()->children())
        if (child->isWidgetType() && !child->objectName().isEmpty()) from_the_bottom << child->objectName();
    EXPECT_EQ(from_the_bottom.join(' ').toStdString(),
              "Label1 Label2 Answer Label3 Command1 Normal Image1 cmdExit Image2 Image3 CHour CMinutes");
}

// The opening time 10:10 is positions 9 and 10 of the two lists, and the answer stays empty until
// the first calculation.
TEST_F(MainWindow, OpensAtTenPastTenWithNoAnswerAndTheFocusOnTheHours) {
    EXPECT_EQ(list(names::CHour)->currentText().toStdString(), "10");
    EXPECT_EQ(list(names::CMinutes)->currentText().toStdString(), "10");
    EXPECT_EQ(answer(), "");
    EXPECT_EQ(window()->focusWidget(), list(names::CHour));
}

TEST_F(MainWindow, TabMovesBetweenTheTwoListsOnly) {
    // Keyboard focus moves only within the active window, so the test waits for activation before
    // pressing Tab.
    window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window(), patience_ms));
    // Tab from the hours goes to the minutes and back again, skipping every other control.
    for (std::string_view expected : {names::CMinutes, names::CHour, names::CMinutes}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), widget(expected));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), widget(names::CHour));
    // The two buttons take no focus, which is why Tab never lands on them.
    for (std::string_view button : {names::Command1, names::cmdExit})
        EXPECT_EQ(widget(button)->focusPolicy(), Qt::NoFocus);
}

}  // namespace
