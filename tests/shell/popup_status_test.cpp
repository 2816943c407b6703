// The popup list's geometry and scrolling, the status line's item sets and
// the timer clock, without a screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric/core_state.h"
#include "tests/support/fake_host.h"
#include "ui/popup_list.h"
#include "ui/shell_state.h"
#include "screens/base_converse/base_converse_screen.h"
#include "screens/scientific/scientific_screen.h"
#include "screens/simple/simple_screen.h"
#include "ui/status_items.h"
#include "shell/timer_clock.h"
#include "ui/timer_ids.h"

namespace zx {
namespace {

// Letters start again at A after 26 items, so longer lists hold duplicate labels; the tests tell
// rows apart by index, not by text.
std::vector<std::u16string> items(int n) {
    std::vector<std::u16string> v;
    for (int i = 0; i < n; ++i) v.push_back(u"item" + std::u16string(1, char16_t(u'A' + i % 26)));
    return v;
}

// The unit prefix popup: 14 items at (40, 29), label column 100 wide.
struct PrefixPopup : ::testing::Test {
    // The id must be set before open_popup, which reads it to decide between opening and closing.
    // With 14 items the list is longer than its 10 visible rows, so every test on this fixture
    // starts with a scroll column and the first item on top.
    void SetUp() override {
        s.popup_id = kPopupUnit;
        open_popup(s, host, items(14), {}, 25, 40, 29, 0, 100);
    }
    const PopupList& p() const { return s.popup; }
    PopupList& p_mut() { return s.popup; }
    // Down and up land on the same point and no clock time passes between them, so a tap gives a
    // single step and no timed repeat.
    void tap(int x, int y) {
        popup_pen_down(s, host, x, y);
        popup_pen_up(s, host, x, y);
    }
    ShellState s;
    test::FakeHost host;
};

// Ten of the 14 rows show, at 18 pixels each, which makes the height 180. The thumb takes the same
// share of the 140 pixels left after the fixed 40: 140 * 10 / 14 = 100. That leaves 180 - 100 - 40
// = 40 pixels of travel. The frame adds 8 pixels to the rows, so its bottom is 29 + 188 = 217.
TEST_F(PrefixPopup, GeometryFollowsTheRowCount) {
    EXPECT_TRUE(s.popup_open);
    EXPECT_EQ(p().rows, 10);
    EXPECT_EQ(p().height, 180);
    EXPECT_EQ(p().thumb_len, 180 * 140 / (18 * 14));
    EXPECT_EQ(p().track_len, 180 - p().thumb_len - 40);
    EXPECT_EQ(popup_frame(p()), (Rect{40, 29, 178, 217}));
    EXPECT_EQ(popup_close_tab(p()), (Rect{40, 15, 178, 30}));
    EXPECT_FALSE(host.clock.running(kTimerCaret));  // an open popup stops the caret
}

TEST_F(PrefixPopup, PageDownFromTheTopShowsItemsFourToThirteen) {
    Rect track = popup_track(p());
    // The thumb covers the upper 100 pixels, so a point near the track's bottom is below it and
    // pages down. A full page would start at item 10, but the last page starts at 14 - 10 = 4,
    // hence an offset of 4 * 18 = 72.
    tap(track.left + 3, track.bottom - 2);
    EXPECT_EQ(p().first, 4);
    EXPECT_EQ(p().strip_offset, 72);
    EXPECT_EQ(p().thumb_pos, p().track_len);
    // Rows now show items 4..13; row 9 is the last prefix.
    EXPECT_EQ(popup_part_at(p(), 60, 29 + 3 + 18 * 9 + 5).item, 13);
    tap(track.left + 3, track.top + 1);  // page up
    EXPECT_EQ(p().first, 0);
}

// Pen down arms the delay timer and records the arrow as the hit rectangle; lifting must stop the
// timer, or the list would go on scrolling with no pen on it.
TEST_F(PrefixPopup, ArrowsStepAndHoldingRepeatsOnTimers12And13) {
    Rect down = popup_down_arrow(p());
    popup_pen_down(s, host, down.left + 2, down.top + 2);
    EXPECT_TRUE(host.clock.running(kTimerPopupDelay));
    EXPECT_EQ(s.hit_rect, down);
    popup_pen_up(s, host, down.left + 2, down.top + 2);
    EXPECT_EQ(p().first, 1);
    EXPECT_FALSE(host.clock.running(kTimerPopupDelay));
    Rect up = popup_up_arrow(p());
    tap(up.left + 2, up.top + 2);
    tap(up.left + 2, up.top + 2);  // clamped at the top
    EXPECT_EQ(p().first, 0);
}

// A short drag has its own rule on release. The formula for longer drags would give 4 * 10 / 40 +
// 1 = 2 here, but the list returns to item 0 and the thumb to the top.
TEST_F(PrefixPopup, ThumbReleaseNearTheTopScrollsBackToTheFirstItem) {
    Rect thumb = popup_thumb(p());
    int x = thumb.left + 3;
    popup_pen_down(s, host, x, thumb.top + 5);
    ASSERT_TRUE(p().dragging);
    EXPECT_TRUE(popup_drag(p_mut(), thumb.top + 15));  // 10 pixels down
    EXPECT_EQ(p().thumb_pos, 10);
    EXPECT_GT(p().strip_offset, 0);  // the list slides with the thumb
    popup_pen_up(s, host, x, thumb.top + 15);
    EXPECT_EQ(p().first, 0);
    EXPECT_EQ(p().thumb_pos, 0);
    // Dragged past 18 pixels, the release lands on a later page.
    thumb = popup_thumb(p());
    popup_pen_down(s, host, x, thumb.top + 5);
    popup_drag(p_mut(), thumb.top + 25);
    // Positions count from the point where the thumb was grabbed: 36 - 5 = 31.
    popup_drag(p_mut(), thumb.top + 36);
    EXPECT_EQ(p().thumb_pos, 31);
    popup_pen_up(s, host, x, thumb.top + 36);
    // Integer division comes first: 4 * 31 / 40 = 3, plus 1 gives 4, the start of the last page.
    EXPECT_EQ(p().first, 4 * 31 / p().track_len + 1);
}

// A move that would leave the track is refused whole, not clamped to the nearer end: after the
// pull far down the thumb is still at 0, not at 40. The false result tells the caller that nothing
// moved.
TEST_F(PrefixPopup, TheThumbStaysInsideTheTrack) {
    Rect thumb = popup_thumb(p());
    popup_pen_down(s, host, thumb.left + 3, thumb.top + 5);
    EXPECT_FALSE(popup_drag(p_mut(), thumb.top - 50));
    EXPECT_EQ(p().thumb_pos, 0);
    EXPECT_FALSE(popup_drag(p_mut(), thumb.top + 500));
    EXPECT_EQ(p().thumb_pos, 0);
}

TEST(PopupList, ShortListsHaveNoScrollColumnAndChooseOnlyRowsWithItems) {
    ShellState s;
    test::FakeHost host;
    s.popup_id = kPopupDataType;
    open_popup(s, host, items(5), {}, 20, 40, 29, 0, 100);
    const PopupList& p = s.popup;
    EXPECT_EQ(p.height, 90);
    // The scroll column's place is just more row.
    int x = 40 + 100 + 25;
    EXPECT_EQ(popup_part_at(p, x, 29 + 3 + 18 * 2 + 4).part, kPartRow);
    // Rows begin 3 pixels below the popup's top, at y 32. Five rows of 18 cover y 32 to 121, so
    // the cases take the first and last pixel of that range and then points just outside it.
    struct Case {
        int y;
        int part;
        int item;
    } cases[] = {
        {29 + 3, kPartRow, 0},
        {29 + 3 + 18 * 4 + 17, kPartRow, 4},
        {29 + 3 + 90 + 1, kPartOutside, -1},  // the bottom strip below the last row
        {29 + 2, kPartOutside, -1},
    };
    for (const auto& c : cases) {
        PopupHit h = popup_part_at(p, 60, c.y);
        EXPECT_EQ(h.part, c.part) << c.y;
        EXPECT_EQ(h.item, c.item) << c.y;
    }
    popup_pen_down(s, host, 60, 29 + 3 + 18 * 3 + 2);
    EXPECT_FALSE(host.clock.running(kTimerPopupDelay));
    // The pen may move within the row between down and up. The true result means an item was
    // chosen, and its index is left in chosen.
    EXPECT_TRUE(popup_pen_up(s, host, 60, 29 + 3 + 18 * 3 + 9));
    EXPECT_EQ(s.popup.chosen, 3);
    popup_pen_down(s, host, 60, 29 + 3 + 18 * 3 + 2);
    EXPECT_FALSE(popup_pen_up(s, host, 60, 29 + 3 + 90 + 2));  // lifted below the rows
}

// The same call both opens and closes, depending on the id alone; the items passed the second time
// make no difference.
TEST(PopupList, OpeningWithIdZeroClosesAndRestartsTheCaret) {
    ShellState s;
    test::FakeHost host;
    s.popup_id = kPopupAngle;
    open_popup(s, host, items(3), {}, 20, 40, 29, 0, 100);
    ASSERT_TRUE(s.popup_open);
    s.popup_id = kPopupNone;  // the opener's second tap
    open_popup(s, host, items(3), {}, 20, 40, 29, 0, 100);
    EXPECT_FALSE(s.popup_open);
    EXPECT_TRUE(host.clock.running(kTimerCaret));
}

// A slot of 255 keeps 254 characters, one fewer than its size. The strip holds at most 111 items,
// and marks is filled to the same count although none were passed, so both can be indexed alike.
TEST(PopupList, LabelsAreCutToTheirSlotsAndTheStripToItsRows) {
    PopupList p;
    setup_popup(p, {std::u16string(300, u'x')}, {}, 255, 0, 125, 4, 200);
    EXPECT_EQ(p.items[0].size(), 254u);
    setup_popup(p, items(500), {}, 10, 0, 0, 0, 70);
    EXPECT_EQ(p.n, 111);
    EXPECT_EQ(p.marks.size(), 111u);
}

// Settings not named here keep their defaults; a test that needs the complex display or the word
// size sets it afterwards.
CoreState core_with(DataMode m, int run, int unit) {
    CoreState c;
    c.settings[kSetDataMode] = static_cast<int32_t>(m);
    c.settings[kSetRunMode] = run;
    c.settings[kSetAngleUnit] = unit;
    return c;
}

// Two units are in play: the core's is 2 (radians) and the shell's shown one is 1 (grad). The
// complex display setting decides which of them the label names, so they must differ for the test
// to tell them apart.
TEST(StatusLine, SetsFollowTheModeAndLiveLabelsTheState) {
    ShellState s;
    s.calc_mode = CalcMode::Scientific;
    s.shown_angle_unit = 1;
    CoreState core = core_with(DataMode::Cpl, 0, 2);
    core.settings[kSetComplexDisplay] = 1;
    StatusSet set = scientific_status_items(s, core);
    EXPECT_EQ(set.id, 1);
    EXPECT_EQ(set.count, 9);
    EXPECT_EQ(set.items[1].label, u"r:G40:G17");
    EXPECT_EQ(set.items[2].label, u"rad");  // the unit the engine computes in
    EXPECT_EQ(set.items[7].label, u"norm");
    // A result of 0 means that no item was hit.
    EXPECT_EQ(status_item_at(set, 15, 7), 1);
    EXPECT_EQ(status_item_at(set, 210, 13), 7);
    EXPECT_EQ(status_item_at(set, 60, 0), 2);  // edges count; the first item wins
    EXPECT_EQ(status_item_at(set, 100, 15), 0);
    // a+jb computes in radians and names the unit chosen for the others.
    core.settings[kSetComplexDisplay] = 0;
    EXPECT_EQ(scientific_status_items(s, core).items[2].label, u"grad");

    StatusSet step = scientific_status_items(s, core_with(DataMode::Dec, 1, 0));
    EXPECT_EQ(step.id, 2);
    EXPECT_EQ(step.items[7].label, u"step");
    // In step mode these places no longer answer, though the item at x 70 still does.
    for (int x : {10, 120, 150, 180, 210, 230}) EXPECT_EQ(status_item_at(step, x, 7), 0) << x;
    EXPECT_EQ(status_item_at(step, 70, 7), 2);

    EXPECT_EQ(simple_status_items().items[1].label, u"Base ");
    core.settings[kSetWordSize] = 16;
    StatusSet base = base_converse_status_items(core);
    EXPECT_EQ(base.id, 3);
    EXPECT_EQ(status_item_at(base, 130, 5), 3);
    // The item naming the word size in use is the marked one.
    EXPECT_FALSE(base.items[0].marked);
    EXPECT_TRUE(base.items[1].marked);
    s.statistic_input = true;
    // Statistic input takes precedence: the same core gave set 1 before the flag was set.
    EXPECT_EQ(scientific_status_items(s, core).id, 4);
}

// Timers repeat until stopped, and handlers may start or stop them, their own included, while
// advance is running. Inside a handler now() is the time that firing was due, not the end of the
// advance.
TEST(TimerClock, FiresDueTimersInOrderAtTheirOwnTimes) {
    TimerClock c;
    std::vector<std::pair<int, int64_t>> fired;
    c.start(23, 100);
    c.start(5, 250);
    c.advance(500, [&](int id) {
        fired.push_back({id, c.now()});
        if (id == 23 && c.now() == 300) c.stop(23);
        if (id == 5) c.start(12, 30);  // a handler's timer starts from its own time
        if (id == 12) c.stop(12);
    });
    // Timer 12, started at 250 with a period of 30, fires at 280, between two ticks of 23. Timer
    // 23 stops itself at 300, so only 5 is left to fire at 500, the end point being included.
    std::vector<std::pair<int, int64_t>> want = {
        {23, 100}, {23, 200}, {5, 250}, {12, 280}, {23, 300}, {5, 500}};
    EXPECT_EQ(fired, want);
    EXPECT_EQ(c.now(), 500);
    EXPECT_TRUE(c.running(12));  // started at 500 by the last tick of 5
    // A zero period acts as one millisecond, so advancing by 10 gives 10 firings. Timer 12 is
    // stopped first to keep it out of the count.
    c.start(5, 0);               // no zero-length loop
    int n = 0;
    c.stop(12);
    c.advance(10, [&](int) { ++n; });
    EXPECT_EQ(n, 10);
}

}  // namespace
}  // namespace zx
