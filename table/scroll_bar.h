// The scroll bar beside the table grid, as geometry and state only: two
// arrow buttons of 20 pixels, a track between them and a thumb whose length
// shows the visible share. Drawing and timers belong to the screen.
//
// Key ideas:
//  - Rectangles are screen pixels with their edges included (right and
//    bottom are the last pixel, as the hit test reads them).
//  - The thumb travels over the free track; offset and position map onto
//    each other linearly. When everything fits (total not above visible)
//    the free track is 0, the thumb fills the track and the position stays
//    0, so no mapping ever divides by zero.
#pragma once

namespace zx {

struct BarRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

enum class BarPart : int { None = 0, FirstArrow = 1, SecondArrow = 2, Thumb = 3, TrackBefore = 4, TrackAfter = 5 };

constexpr int kBarArrowLength = 20;
constexpr int kBarThickness = 15;

struct ScrollBar {
    bool visible = false;
    bool vertical = true;
    BarRect bar, first_arrow, second_arrow, thumb;
    int total = 0;          // lines that can be shown
    int visible_lines = 0;  // lines shown at once
    int offset = 0;         // thumb pixels from the end of the first arrow
    int free_track = 0;     // pixels the thumb can travel
    int position = 0;       // first visible line, 0 .. total - visible
    int last_drag = 0;      // pen coordinate of the last drag
    int thumb_length = 0;
    BarPart pressed = BarPart::None;  // the part the pen went down on
};

// Sets up the geometry from rect, total and visible; offset and position 0.
void layout(ScrollBar& bar, const BarRect& rect, int total, int visible);
// Stores the position (clamped to 0 .. total - visible) and derives the offset.
void set_position(ScrollBar& bar, int position);
BarPart part_at(const ScrollBar& bar, int x, int y);

// Pen down: the part under the pen (None off the bar), remembered for the
// steps and the drag. The screen starts its repeat timers on an arrow or the
// track.
BarPart bar_pen_down(ScrollBar& bar, int x, int y);
// Pen move while the thumb is held: moves the thumb within the free track
// and derives the position. Returns whether the position changed.
bool bar_drag(ScrollBar& bar, int x, int y);
// One step of the held part: arrows by a line, the track by a page.
// Returns whether the position changed.
bool bar_step(ScrollBar& bar, BarPart part);
// Pen up: the thumb settles on its position; any other part takes one more
// step when the pen is still on the bar. The held part is forgotten. Returns whether the position changed.
bool bar_pen_up(ScrollBar& bar, int x, int y);

struct TableState;

// The table's row bar beside its grid, (225, 14) to (240, 96): the row
// count plus 4 lines, 4 of them at once, at the first visible row.
constexpr BarRect kTableBarRect{225, 14, 239, 95};
constexpr int kTablePageRows = 4;
void layout_table_bar(ScrollBar& bar, const TableState& t);
// After a step or a drag: the bar's position becomes the first visible row.
void follow_table_bar(const ScrollBar& bar, TableState& t);

}  // namespace zx
