#include <gtest/gtest.h>

#include "table/scroll_bar.h"
#include "table/table_state.h"

namespace zx {
namespace {

// The table's bar: (225, 14) to (240, 96), edges included up to 239 and 95.
const BarRect kTableBar{225, 14, 239, 95};

TEST(ScrollBar, GeometryFollowsTheVisibleShare) {
    ScrollBar b;
    layout(b, BarRect{225, 14, 260, 95}, 12, 4);
    EXPECT_EQ(b.bar.right, 239);  // at most 15 pixels thick
    EXPECT_EQ(b.first_arrow.top, 14);
    EXPECT_EQ(b.first_arrow.bottom, 33);
    EXPECT_EQ(b.second_arrow.top, 76);
    // A track of 82 - 40 = 42 pixels; the thumb shows 4 of 12 lines.
    EXPECT_EQ(b.free_track, 42 * 8 / 12);
    EXPECT_EQ(b.thumb_length, 42 - 28);
    EXPECT_EQ(b.thumb.top, 34);
    EXPECT_EQ(b.position, 0);
}

TEST(ScrollBar, NothingToScrollNeverDividesByZero) {
    for (int total : {0, 3, 4}) {
        ScrollBar b;
        layout(b, kTableBar, total, 4);
        EXPECT_EQ(b.free_track, 0) << total;
        EXPECT_EQ(b.thumb_length, 42) << total;  // the thumb fills the track
        set_position(b, 5);
        EXPECT_EQ(b.position, 0);
        EXPECT_EQ(bar_pen_down(b, 230, 50), BarPart::Thumb);
        bar_drag(b, 230, 80);
        EXPECT_EQ(b.offset, 0);
        bar_pen_up(b, 230, 80);
        EXPECT_EQ(b.position, 0);
        EXPECT_FALSE(bar_step(b, BarPart::SecondArrow));
    }
    ScrollBar tiny;  // shorter than its two arrows
    layout(tiny, BarRect{0, 0, 14, 30}, 10, 2);
    EXPECT_EQ(tiny.free_track, 0);
    EXPECT_EQ(tiny.thumb_length, 0);
}

TEST(ScrollBar, PartsArrowsAndPages) {
    ScrollBar b;
    layout(b, kTableBar, 20, 4);
    set_position(b, 8);
    struct Case {
        int y;
        BarPart part;
    };
    const int thumb_mid = (b.thumb.top + b.thumb.bottom) / 2;
    for (const Case& c : {Case{14, BarPart::FirstArrow}, Case{95, BarPart::SecondArrow}, Case{thumb_mid, BarPart::Thumb},
                          Case{b.thumb.top - 1, BarPart::TrackBefore}, Case{b.thumb.bottom + 1, BarPart::TrackAfter},
                          Case{13, BarPart::None}, Case{96, BarPart::None}})
        EXPECT_EQ(part_at(b, 230, c.y), c.part) << c.y;
    EXPECT_EQ(part_at(b, 224, 50), BarPart::None);

    // A tap moves at pen-up: a line on an arrow, a page on the track.
    bar_pen_down(b, 230, 20);
    EXPECT_EQ(b.position, 8);
    EXPECT_TRUE(bar_pen_up(b, 230, 20));
    EXPECT_EQ(b.position, 7);
    bar_pen_down(b, 230, 90);
    EXPECT_TRUE(bar_step(b, b.pressed));  // the repeat timer's step
    bar_pen_up(b, 230, 90);
    EXPECT_EQ(b.position, 9);
    bar_pen_down(b, 230, b.thumb.bottom + 1);
    bar_pen_up(b, 230, b.thumb.bottom + 1);
    EXPECT_EQ(b.position, 13);
    for (int k = 0; k < 5; ++k) bar_step(b, BarPart::TrackAfter);
    EXPECT_EQ(b.position, 16);  // total - visible
    bar_pen_down(b, 230, 20);
    bar_pen_up(b, 100, 20);  // let go off the bar: no step
    EXPECT_EQ(b.position, 16);
}

TEST(ScrollBar, DraggingTheThumbStopsAtBothEnds) {
    ScrollBar b;
    layout(b, kTableBar, 16, 4);
    ASSERT_EQ(bar_pen_down(b, 230, b.thumb.top + 1), BarPart::Thumb);
    EXPECT_TRUE(bar_drag(b, 230, b.thumb.top + 1 + b.free_track / 2));
    EXPECT_EQ(b.position, 12 * 15 / 31);
    bar_drag(b, 230, 500);
    EXPECT_EQ(b.offset, b.free_track);
    EXPECT_EQ(b.position, 12);
    bar_drag(b, 230, -500);
    EXPECT_EQ(b.offset, 0);
    EXPECT_EQ(b.position, 0);
    bar_drag(b, 230, 40);
    bar_pen_up(b, 230, 40);
    EXPECT_EQ(b.pressed, BarPart::None);
    EXPECT_FALSE(bar_drag(b, 230, 60));  // no thumb held any more
}

TEST(ScrollBar, TheTableBarScrollsItsRows) {
    TableState t;
    ASSERT_TRUE(set_default_grid(t, 10, 2));
    t.first_visible_row = 3;
    ScrollBar b;
    layout_table_bar(b, t);
    EXPECT_TRUE(b.visible);
    EXPECT_EQ(b.total, 14);
    EXPECT_EQ(b.position, 3);
    for (int k = 0; k < 5; ++k) bar_step(b, BarPart::TrackAfter);
    follow_table_bar(b, t);
    EXPECT_EQ(t.first_visible_row, 10);  // the last data row at the top, no further
    bar_step(b, BarPart::FirstArrow);
    follow_table_bar(b, t);
    EXPECT_EQ(t.first_visible_row, 9);
}

}  // namespace
}  // namespace zx
