// Ten thousand rounds of use: every press, release and click on both buttons and a change of both
// lists. Whatever the handlers take they give back, so nothing grows, and the picture stores keep
// the very pictures they started with.
#include <QTest>

#include "main_window_fixture.h"
#include "window/main_names.h"

namespace names = velmora::window::names;

namespace {

using velmora::runtime::Picture;

constexpr std::string_view control_names[] = {names::Label1,   names::Label2, names::Answer, names::Label3,
                                              names::Command1, names::Normal, names::Image1, names::cmdExit,
                                              names::Image2,   names::Image3, names::CHour,  names::CMinutes};
constexpr std::string_view image_names[] = {names::Command1, names::Normal, names::Image1,
                                            names::cmdExit,  names::Image2, names::Image3};

struct Counts {
    std::vector<long> control_references;
    std::vector<long> picture_references;

    bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& counts, std::ostream* out) {
    *out << "control references";
    for (const long count : counts.control_references) *out << ' ' << count;
    *out << "; picture references";
    for (const long count : counts.picture_references) *out << ' ' << count;
}

class Soak : public MainWindow {
protected:
    Counts counts() const {
        Counts now;
        for (std::string_view name : control_names) now.control_references.push_back(form->control(name).use_count());
        for (std::string_view name : image_names) now.picture_references.push_back(picture_of(name).use_count());
        return now;
    }
};

TEST_F(Soak, TenThousandRoundsLeaveEveryCountWhereItStarted) {
    // The first press lets go of each button's own copy of its released picture for the store's,
    // so the counts are taken after one round.
    click(names::Command1);
    click(names::cmdExit);
    const Counts at_start = counts();
    constexpr std::string_view stores[] = {names::Normal, names::Image1, names::Image2, names::Image3};
    std::vector<velmora::runtime::Ref<Picture>> stored;
    for (std::string_view store : stores) stored.push_back(picture_of(store));
    constexpr int rounds = 10'000;
    for (int round = 0; round < rounds; ++round) {
        list(names::CHour)->setCurrentIndex(round % 12);
        list(names::CMinutes)->setCurrentIndex(round % 60);
        click(names::Command1);
        click(names::cmdExit);
    }
    EXPECT_EQ(ends_asked, rounds + 1);
    ends_expected = rounds + 1;
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(answer(), "94.5 Degrees") << "the last round chose 4:39";
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(picture_of(stores[i]), stored[i]) << stores[i] << " holds another picture";
    stored.clear();
    EXPECT_EQ(counts(), at_start);
    // Each released store's picture is held by the store and the button showing it, and nothing else.
    EXPECT_EQ(form->image(names::Normal)->picture()->use_count(), 3) << "store, button and this look";
    EXPECT_EQ(form->image(names::Image2)->picture()->use_count(), 3) << "store, button and this look";
    EXPECT_EQ(form->image(names::Image1)->picture()->use_count(), 2) << "store and this look";
}

}  // namespace
