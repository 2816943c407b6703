/*
 * Keeps a scroll bar's pixel geometry and its line position in step. A layout must come first,
 * since it sets the arrows, the free track and the thumb length that the other functions read.
 * After that either side can lead: a step or a set position derives the thumb's offset, while a
 * drag moves the offset and derives the position. The pressed part and the last pen coordinate
 * link pen down, drag and pen up.
 */
#include "table/scroll_bar.h"

#include <algorithm>

#include "table/table_state.h"

namespace zx {

namespace {

// Both edges belong to the bar, hence the + 1. A bar shorter than its two arrows has a track of 0,
// not a negative one.
int track_length(const ScrollBar& b) {
    const int length = b.vertical ? b.bar.bottom - b.bar.top + 1 : b.bar.right - b.bar.left + 1;
    return std::max(0, length - 2 * kBarArrowLength);
}

int max_position(const ScrollBar& b) { return std::max(0, b.total - b.visible_lines); }

// The product is formed in 64 bits, so a large line count cannot overflow it. The free track can
// be 0 even with lines to scroll, when the bar has no room between its arrows.
int offset_of(const ScrollBar& b, int position) {
    const int range = max_position(b);
    if (range == 0 || b.free_track == 0) return 0;
    return static_cast<int>(static_cast<long long>(position) * b.free_track / range);
}

// The division rounds down. With 100 positions on 40 free pixels, offsets 1, 2 and 3 give
// positions 2, 5 and 7, so a drag skips lines that single steps can reach.
int position_of(const ScrollBar& b, int offset) {
    if (b.free_track == 0) return 0;
    return static_cast<int>(static_cast<long long>(max_position(b)) * offset / b.free_track);
}

// Must run after every change of offset, because the hit test reads the stored rectangle. The end
// edge has no + 1 since it is the thumb's last pixel.
void place_thumb(ScrollBar& b) {
    if (b.vertical) {
        b.thumb = BarRect{b.bar.left, b.first_arrow.bottom + 1 + b.offset, b.bar.right,
                          b.first_arrow.bottom + b.offset + b.thumb_length};
    } else {
        b.thumb = BarRect{b.first_arrow.right + 1 + b.offset, b.bar.top, b.first_arrow.right + b.offset + b.thumb_length,
                          b.bar.bottom};
    }
}

int pen_coordinate(const ScrollBar& b, int x, int y) { return b.vertical ? y : x; }

}  // namespace

void layout(ScrollBar& b, const BarRect& rect, int total, int visible) {
    b.bar = rect;
    if (b.vertical) b.bar.right = std::min(b.bar.right, b.bar.left + kBarThickness - 1);
    else b.bar.bottom = std::min(b.bar.bottom, b.bar.top + kBarThickness - 1);
    b.total = std::max(0, total);
    b.visible_lines = std::max(0, visible);
    const int track = track_length(b);
    // The thumb's share of the track equals the visible share of the lines. For the table bar with
    // 10 rows, the track is 82 - 40 = 42 pixels, total 14 and visible 4: the free track is 42 * 10
    // / 14 = 30 and the thumb 12.
    b.free_track = b.total > b.visible_lines
                       ? static_cast<int>(static_cast<long long>(track) * (b.total - b.visible_lines) / b.total)
                       : 0;
    b.thumb_length = track - b.free_track;
    if (b.vertical) {
        b.first_arrow = BarRect{b.bar.left, b.bar.top, b.bar.right, b.bar.top + kBarArrowLength - 1};
        b.second_arrow = BarRect{b.bar.left, b.bar.bottom - kBarArrowLength + 1, b.bar.right, b.bar.bottom};
    } else {
        b.first_arrow = BarRect{b.bar.left, b.bar.top, b.bar.left + kBarArrowLength - 1, b.bar.bottom};
        b.second_arrow = BarRect{b.bar.right - kBarArrowLength + 1, b.bar.top, b.bar.right, b.bar.bottom};
    }
    b.offset = 0;
    b.position = 0;
    // A new layout also ends any hold, so a drag in progress has no further effect until the next
    // pen down.
    b.pressed = BarPart::None;
    place_thumb(b);
}

void set_position(ScrollBar& b, int position) {
    b.position = std::clamp(position, 0, max_position(b));
    b.offset = offset_of(b, b.position);
    place_thumb(b);
}

BarPart part_at(const ScrollBar& b, int x, int y) {
    if (!b.bar.contains(x, y)) return BarPart::None;
    if (b.first_arrow.contains(x, y)) return BarPart::FirstArrow;
    if (b.second_arrow.contains(x, y)) return BarPart::SecondArrow;
    if (b.thumb_length > 0 && b.thumb.contains(x, y)) return BarPart::Thumb;
    const int p = pen_coordinate(b, x, y);
    const int thumb_start = b.vertical ? b.thumb.top : b.thumb.left;
    const int thumb_end = b.vertical ? b.thumb.bottom : b.thumb.right;
    const int track_start = (b.vertical ? b.first_arrow.bottom : b.first_arrow.right) + 1;
    const int track_end = (b.vertical ? b.second_arrow.top : b.second_arrow.left) - 1;
    if (p >= track_start && p < thumb_start) return BarPart::TrackBefore;
    if (p > thumb_end && p <= track_end) return BarPart::TrackAfter;
    return BarPart::None;
}

BarPart bar_pen_down(ScrollBar& b, int x, int y) {
    const BarPart part = part_at(b, x, y);
    b.pressed = part;
    if (part == BarPart::Thumb) b.last_drag = pen_coordinate(b, x, y);
    return part;
}

bool bar_drag(ScrollBar& b, int x, int y) {
    if (b.pressed != BarPart::Thumb) return false;
    const int p = pen_coordinate(b, x, y);
    const int before = b.position;
    // The pen's movement since the last call is added to the offset, so the thumb does not jump to
    // the pen when it is first touched away from its start.
    b.offset = std::clamp(b.offset + (p - b.last_drag), 0, b.free_track);
    b.last_drag = p;
    b.position = position_of(b, b.offset);
    place_thumb(b);
    return b.position != before;
}

bool bar_step(ScrollBar& b, BarPart part) {
    const int before = b.position;
    int position = b.position;
    switch (part) {
        case BarPart::FirstArrow: position -= 1; break;
        case BarPart::SecondArrow: position += 1; break;
        case BarPart::TrackBefore: position -= b.visible_lines; break;
        case BarPart::TrackAfter: position += b.visible_lines; break;
        default: return false;
    }
    set_position(b, position);
    return b.position != before;
}

// The held part is copied and cleared first, so each way out leaves nothing pressed. A thumb may
// be let go anywhere, since its drag has already moved it.
bool bar_pen_up(ScrollBar& b, int x, int y) {
    const BarPart part = b.pressed;
    b.pressed = BarPart::None;
    if (part == BarPart::None) return false;
    if (part != BarPart::Thumb && !b.bar.contains(x, y)) return false;  // let go off the bar
    if (part == BarPart::Thumb) {
        const int before = b.position;
        b.last_drag = pen_coordinate(b, x, y);
        b.position = position_of(b, b.offset);
        return b.position != before;
    }
    return bar_step(b, part);
}

void layout_table_bar(ScrollBar& b, const TableState& t) {
    b.visible = true;
    b.vertical = true;
    // Adding a page to the row count makes the highest position equal to the row count, so even
    // the last row can be scrolled to the top of the grid.
    layout(b, kTableBarRect, std::max(t.rows, 0) + kTablePageRows, kTablePageRows);
    // Has to follow the layout, which puts the position back to 0.
    set_position(b, t.first_visible_row);
}

void follow_table_bar(const ScrollBar& b, TableState& t) {
    t.first_visible_row = std::clamp(b.position, 0, std::max(t.rows, 0));
}

}  // namespace zx
