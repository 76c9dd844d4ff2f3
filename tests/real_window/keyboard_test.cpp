// The keyboard as a person uses it: it starts on the hour list, and Tab moves between the two lists.
#include <X11/keysym.h>

#include <chrono>
#include <thread>
#include <vector>

#include "real_window_fixture.h"
#include "window/main_names.h"

namespace velmora::real_window {
namespace {

enum class List { hours, minutes };

std::string_view name_of(List list) { return list == List::hours ? window::names::CHour : window::names::CMinutes; }

// The list's text, inside its frame and left of its arrow.
Rect text_of(List list) {
    const Rect field = list == List::hours ? layout::hour_list : layout::minute_list;
    return {field.x + 3, field.y + 3, field.width - 24, field.height - 6};
}

struct Key {
    XId symbol;
    bool with_shift = false;
};

constexpr Key tab{XK_Tab};
constexpr Key shift_tab{XK_Tab, true};

struct Step {
    std::vector<Key> moves;
    XId arrow;
    List changes;
};

// One session, in this order: each arrow changes the selection of whichever list has the focus.
// Hours start at 10 and minutes at 10, so no arrow here runs into the end of a list.
const Step steps[] = {
    {{}, XK_Down, List::hours},          {{tab}, XK_Down, List::minutes},      {{tab}, XK_Up, List::hours},
    {{shift_tab}, XK_Up, List::minutes}, {{tab, tab}, XK_Down, List::minutes}, {{tab, tab, tab}, XK_Down, List::hours},
};

class Keyboard : public RealWindow {};

TEST_F(Keyboard, StartsOnTheHourListAndTabMovesBetweenTheTwoListsOnly) {
    for (std::size_t index = 0; index < std::size(steps); ++index) {
        const Step& step = steps[index];
        SCOPED_TRACE(testing::Message() << "step " << index + 1 << ": the arrow should change "
                                        << name_of(step.changes));
        const Image hours_before = client_region(text_of(List::hours));
        const Image minutes_before = client_region(text_of(List::minutes));
        for (const Key& key : step.moves)
            key.with_shift ? x().tap_key(key.symbol, {XK_Shift_L}) : x().tap_key(key.symbol);
        x().tap_key(step.arrow);

        const auto changed = [&](List list) {
            return client_region(text_of(list)) != (list == List::hours ? hours_before : minutes_before);
        };
        ASSERT_TRUE(wait_until([&] { return changed(List::hours) || changed(List::minutes); }))
            << "neither list changed";
        const List unchanged = step.changes == List::hours ? List::minutes : List::hours;
        EXPECT_TRUE(changed(step.changes));
        EXPECT_FALSE(changed(unchanged)) << name_of(unchanged) << " changed as well";
    }
}

TEST_F(Keyboard, AnotherTimeChangesTheAnswerAtTheNextCalculationOnly) {
    x().click(calculate_button.face.centre());
    ASSERT_TRUE(wait_until([&] { return ink_in(client_region(layout::answer)).pixels > 0; }));
    const Image ten_past_ten = client_region(layout::answer);

    // Eleven: the answer for ten past eleven, 85 Degrees, is a digit shorter than 115 Degrees.
    const Image hour_before = client_region(text_of(List::hours));
    x().tap_key(XK_Down);
    ASSERT_TRUE(wait_until([&] { return client_region(text_of(List::hours)) != hour_before; }))
        << "the hour list did not change";
    EXPECT_EQ(client_region(layout::answer), ten_past_ten) << "the answer changed before the calculation";

    x().click(calculate_button.face.centre());
    ASSERT_TRUE(wait_until([&] { return client_region(layout::answer) != ten_past_ten; }))
        << "the answer did not change";
    const Ink before = ink_in(ten_past_ten);
    const Ink after = ink_in(client_region(layout::answer));
    EXPECT_LT(after.width() + 4, before.width()) << "85 Degrees should be a digit narrower than 115 Degrees";
}

// The top edge of a list's frame, where the focus mark shows.
Rect frame_top_of(List list) {
    const Rect field = list == List::hours ? layout::hour_list : layout::minute_list;
    return {field.x + 2, field.y, field.width - 4, 1};
}

TEST_F(Keyboard, TheFocusedListIsMarkedFromTheStartAndTheMarkFollowsTab) {
    const Image hours_at_start = client_region(frame_top_of(List::hours));
    const Image minutes_at_start = client_region(frame_top_of(List::minutes));
    EXPECT_GT(count_differing(hours_at_start, minutes_at_start, 24), hours_at_start.width() / 2)
        << "the hour list, which has the focus, looks like the minute list";
    x().tap_key(XK_Tab);
    EXPECT_TRUE(wait_until([&] {
        return count_differing(client_region(frame_top_of(List::hours)), minutes_at_start, 24) == 0 &&
               count_differing(client_region(frame_top_of(List::minutes)), hours_at_start, 24) == 0;
    })) << "the focus mark did not move to the minute list";
}

// In an open list Return picks the highlighted item and closes the list, and calculates nothing; on
// the closed list the next Return calculates.
TEST_F(Keyboard, ReturnInAnOpenListPicksTheItemAndTheNextReturnCalculates) {
    const Image hour_before = client_region(text_of(List::hours));
    const Image closed = client_region(layout::below_hour_list);
    x().click(layout::hour_list.centre());
    ASSERT_TRUE(wait_until([&] { return client_region(layout::below_hour_list) != closed; }))
        << "the list did not open";
    x().tap_key(XK_Down);
    x().tap_key(XK_Return);
    ASSERT_TRUE(wait_until([&] { return client_region(layout::below_hour_list) == closed; }))
        << "the list did not close";
    EXPECT_NE(client_region(text_of(List::hours)), hour_before) << "Return did not pick the item";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(ink_in(client_region(layout::answer)).pixels, 0) << "Return in the open list calculated";

    x().tap_key(XK_Return);
    EXPECT_TRUE(wait_until([&] { return ink_in(client_region(layout::answer)).pixels > 0; }))
        << "the next Return did not calculate";
}

}  // namespace
}  // namespace velmora::real_window
