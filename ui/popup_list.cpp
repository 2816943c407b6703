/*
 * Runs a choice list from opening to choice: lays out its record, finds the part under the pen,
 * scrolls and paints. open_popup fills the record through setup_popup, and render_popup_items must
 * then fill the strip before draw_popup copies from it. Pen-down stores the part it hit in
 * down_part and pen-up acts on that stored part, so the two calls belong in pairs. Drawing and hit
 * testing take their rectangles from the same geometry functions. Arrow and page steps and a
 * released thumb end in popup_set_first, which realigns strip offset and thumb with the first
 * item.
 */
#include "ui/popup_list.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/host.h"
#include "ui/timer_ids.h"

namespace zx {

namespace {

constexpr Rgb kListBackground = rgb(200, 200, 200);
constexpr Rgb kTrackColour = rgb(220, 220, 220);
constexpr Rgb kShadow = rgb(128, 128, 128);

bool scrolls(const PopupList& p) { return p.n > kPopupMaxRows; }
int last_first(const PopupList& p) { return std::max(0, p.n - kPopupMaxRows); }

Rect at(const PopupList& p, int l, int t, int r, int b) {
    return Rect{p.x + l, p.y + t, p.x + r, p.y + b};
}

// The shadow lines come last and so own the top-right and bottom-left corners, where both colours
// meet.
void raised(Bitmap& dst, const Rect& r) {
    fill_rect(dst, Rect{r.left, r.top, r.right, r.top + 1}, kWhite);
    fill_rect(dst, Rect{r.left, r.top, r.left + 1, r.bottom}, kWhite);
    fill_rect(dst, Rect{r.left, r.bottom - 1, r.right, r.bottom}, kShadow);
    fill_rect(dst, Rect{r.right - 1, r.top, r.right, r.bottom}, kShadow);
}

void sunken(Bitmap& dst, const Rect& r) {
    fill_rect(dst, Rect{r.left, r.top, r.right, r.top + 1}, kShadow);
    fill_rect(dst, Rect{r.left, r.top, r.left + 1, r.bottom}, kShadow);
    fill_rect(dst, Rect{r.left, r.bottom - 1, r.right, r.bottom}, kWhite);
    fill_rect(dst, Rect{r.right - 1, r.top, r.right, r.bottom}, kWhite);
}

// A small filled triangle pointing up or down, centred in r.
void arrow(Bitmap& dst, const Rect& r, bool up) {
    int cx = (r.left + r.right) / 2;
    int cy = (r.top + r.bottom) / 2;
    for (int i = 0; i < 4; ++i) {
        // Line i is 2 * i + 1 pixels wide, so the tip comes first: at cy - 2 pointing up, at cy +
        // 1 pointing down.
        int y = up ? cy - 2 + i : cy + 1 - i;
        fill_rect(dst, Rect{cx - i, y, cx + i + 1, y + 1}, kBlack);
    }
}

}  // namespace

Rect popup_frame(const PopupList& p) { return at(p, 0, 0, p.w + 38, p.height + 8); }
// The bottom line lies on the frame's top line, so the tab covers the white edge there and joins
// the list; draw_popup must paint it after the frame.
Rect popup_close_tab(const PopupList& p) {
    return Rect{p.x, p.y - 14, p.x + p.w + 38, p.y + 1};
}
Rect popup_up_arrow(const PopupList& p) { return at(p, p.w + 19, 4, p.w + 34, 23); }
Rect popup_down_arrow(const PopupList& p) {
    return at(p, p.w + 19, p.height - 16, p.w + 34, p.height + 4);
}
// The track is H - 40 pixels high: 24 are left above it and 16 below, the same 40 that setup_popup
// takes off.
Rect popup_track(const PopupList& p) { return at(p, p.w + 19, 24, p.w + 34, p.height - 16); }
Rect popup_thumb(const PopupList& p) {
    Rect t = popup_track(p);
    return Rect{t.left, t.top + p.thumb_pos, t.right, t.top + p.thumb_pos + p.thumb_len};
}
Rect popup_row(const PopupList& p, int row) {
    int right = scrolls(p) ? p.w + 18 : p.w + 35;
    return at(p, 3, 3 + kPopupRowHeight * row, right, 3 + kPopupRowHeight * (row + 1));
}

void setup_popup(PopupList& p, std::vector<std::u16string> items, std::vector<uint8_t> marks,
                 int stride, int x, int y, int kind, int w) {
    p = PopupList{};
    // The item strip holds at most 111 rows; a label never exceeds its slot.
    int max_items = kPopupStripHeight / kPopupRowHeight;
    if (static_cast<int>(items.size()) > max_items) items.resize(max_items);
    if (stride > 0)
        for (auto& s : items)
            if (static_cast<int>(s.size()) > stride - 1) s.resize(stride - 1);
    // Marks follow the item count after the cut, with 0 for missing ones, so marks[i] exists for i
    // below n.
    marks.resize(items.size(), 0);
    p.items = std::move(items);
    p.marks = std::move(marks);
    p.n = static_cast<int>(p.items.size());
    p.stride = stride;
    p.x = x;
    p.y = y;
    p.kind = kind;
    p.w = w;
    p.rows = std::min(p.n, kPopupMaxRows);
    p.height = kPopupRowHeight * p.rows;
    if (p.n > 0) {
        int h = p.height;
        // The thumb takes the visible share of the track, and track_len is the travel left to it:
        // 20 items give 180 * 140 / 360 = 70 for the thumb and 180 - 70 - 40 = 70 of travel. At
        // ten items or fewer the travel comes out as 0.
        p.thumb_len = h * (h - 40) / (kPopupRowHeight * p.n);
        p.track_len = h - p.thumb_len - 40;
    }
}

PopupHit popup_part_at(const PopupList& p, int x, int y) {
    PopupHit hit;
    if (scrolls(p)) {
        Rect track = popup_track(p);
        // The bottom line is left out because the down arrow starts on it.
        if (x >= track.left && x <= track.right && y >= track.top && y < track.bottom) {
            Rect thumb = popup_thumb(p);
            if (y < thumb.top) hit.part = kPartPageUp;
            else if (y < thumb.bottom) hit.part = kPartThumb;
            else hit.part = kPartPageDown;
            return hit;
        }
        if (contains_incl(popup_down_arrow(p), x, y)) return PopupHit{kPartDownArrow, -1};
        if (contains_incl(popup_up_arrow(p), x, y)) return PopupHit{kPartUpArrow, -1};
    }
    int dy = y - p.y - 3;
    // Division rounds towards zero, so without the test a dy of -5 would count as row 0.
    int row = dy >= 0 ? dy / kPopupRowHeight : -1;
    // Only a visible row that holds an item counts; the strip below the last
    // row chooses nothing.
    if (row >= 0 && row < p.rows && p.first + row < p.n) {
        hit.part = kPartRow;
        hit.item = p.first + row;
    } else {
        hit.part = kPartOutside;
    }
    return hit;
}

void popup_set_first(PopupList& p, int first) {
    p.first = std::clamp(first, 0, last_first(p));
    p.strip_offset = kPopupRowHeight * p.first;
    int span = p.n - kPopupMaxRows;
    // With 20 items (span 10, track_len 70) item 5 puts the thumb at 35 and item 10 at 70, the end
    // of its travel.
    p.thumb_pos = span > 0 ? p.first * p.track_len / span : 0;
}

void popup_scroll(PopupList& p, int part) {
    switch (part) {
        case kPartUpArrow: popup_set_first(p, p.first - 1); break;
        case kPartDownArrow: popup_set_first(p, p.first + 1); break;
        case kPartPageUp: popup_set_first(p, p.first - kPopupMaxRows); break;
        case kPartPageDown: popup_set_first(p, p.first + kPopupMaxRows); break;
        default: break;
    }
}

bool popup_drag(PopupList& p, int y) {
    int pos = p.thumb_pos + (y - p.last_y);
    // Updated even when the move is refused, so the next call measures from the pen's latest
    // position.
    p.last_y = y;
    if (pos < 1 || pos > p.track_len - 1) return false;
    p.thumb_pos = pos;
    if (p.thumb_len > 0) {
        // With 20 items a thumb at 35 gives 35 * 180 / 70 = 90, exactly item 5; at 36 it gives 92,
        // which shows part rows. p.first stays as it was until the release.
        int offset = p.thumb_pos * p.height / p.thumb_len;
        p.strip_offset = std::clamp(offset, 0, kPopupRowHeight * last_first(p));
    }
    return true;
}

void popup_release_thumb(PopupList& p) {
    int first = 0;
    // Goes on to the item after the thumb's place, or back to the top below 18 pixels. With 20
    // items a thumb at 69, the furthest popup_drag allows, gives 10 * 69 / 70 + 1 = 10, the last
    // possible first item; without the 1 it would stop at 9.
    if (p.thumb_pos >= kPopupRowHeight && p.track_len > 0)
        first = (p.n - kPopupMaxRows) * p.thumb_pos / p.track_len + 1;
    popup_set_first(p, first);
}

void popup_pen_down(ShellState& s, Host& host, int x, int y) {
    PopupList& p = s.popup;
    PopupHit hit = popup_part_at(p, x, y);
    p.down_part = hit.part;
    p.dragging = false;
    p.item_hit = false;
    switch (hit.part) {
        case kPartUpArrow: s.hit_rect = popup_up_arrow(p); break;
        case kPartDownArrow: s.hit_rect = popup_down_arrow(p); break;
        case kPartThumb:
            p.dragging = true;
            p.last_y = y;
            break;
        case kPartRow:
            p.item_hit = true;
            p.chosen = hit.item;
            s.hit_rect = popup_row(p, hit.item - p.first);
            break;
        default: break;
    }
    // Nothing scrolls at pen-down; popup_pen_up makes a step, so a tap shorter than the 200 ms
    // still moves the list.
    if (scrolls(p) && (hit.part == kPartUpArrow || hit.part == kPartDownArrow ||
                       hit.part == kPartPageUp || hit.part == kPartPageDown))
        host.start_timer(kTimerPopupDelay, 200);
}

bool popup_pen_up(ShellState& s, Host& host, int x, int y) {
    PopupList& p = s.popup;
    host.stop_timer(kTimerPopupDelay);
    host.stop_timer(kTimerPopupRepeat);
    PopupHit hit = popup_part_at(p, x, y);
    bool chosen = false;
    switch (p.down_part) {
        case kPartUpArrow:
        case kPartDownArrow:
        case kPartPageUp:
        case kPartPageDown: popup_scroll(p, p.down_part); break;
        case kPartThumb: popup_release_thumb(p); break;
        case kPartRow:
        case kPartOutside:
            // The pen may have slid to another row; the row under the pen at
            // pen-up is the one chosen, and nothing when it is on no item.
            if (hit.part == kPartRow) {
                p.chosen = hit.item;
                // True only if the pen also went down on a row; a press that began outside and
                // slid in chooses nothing.
                chosen = p.item_hit;
            }
            break;
        default: break;
    }
    p.dragging = false;
    p.down_part = kPartNone;
    p.item_hit = false;
    return chosen;
}

void close_popup(ShellState& s, Host& host) {
    s.popup_open = false;
    // This drops p.chosen too, so read the choice before closing; popup_id keeps its value.
    s.popup = PopupList{};
    host.stop_timer(kTimerPopupDelay);
    host.stop_timer(kTimerPopupRepeat);
    host.start_timer(kTimerCaret, 500);
}

void open_popup(ShellState& s, Host& host, std::vector<std::u16string> items,
                std::vector<uint8_t> marks, int stride, int x, int y, int kind, int w) {
    if (s.popup_id == kPopupNone) {
        close_popup(s, host);
        return;
    }
    setup_popup(s.popup, std::move(items), std::move(marks), stride, x, y, kind, w);
    s.popup_open = true;
    host.stop_timer(kTimerCaret);
}

void render_popup_items(PopupBitmaps& b, const PopupList& p, const PopupLabelPainter& paint) {
    if (b.strip.width() != kPopupStripWidth || b.strip.height() != kPopupStripHeight)
        b.strip.resize(kPopupStripWidth, kPopupStripHeight);
    // One line beyond the last row is cleared because draw_popup copies height + 1 lines: 20 items
    // scrolled to the end read up to 180 + 181 = 361.
    int used = std::min(kPopupStripHeight, kPopupRowHeight * std::max(p.n, kPopupMaxRows) + 1);
    fill_rect(b.strip, Rect{0, 0, kPopupStripWidth, used}, kListBackground);
    for (int i = 0; i < p.n; ++i) {
        Rect row{0, kPopupRowHeight * i, kPopupStripWidth, kPopupRowHeight * (i + 1)};
        std::u16string label = p.marks[i] ? u"*" + p.items[i] : p.items[i];
        bool inverted = p.kind == 1 && p.marks[i];
        if (paint) paint(b.strip, label, Rect{row.left + 3, row.top, row.right, row.bottom}, inverted);
        // Inverting flips what is already there, so it must follow the painter.
        if (inverted) invert_rect(b.strip, row);
    }
}

void draw_popup(Bitmap& screen, const PopupBitmaps& b, const PopupList& p, FontSystem& fonts) {
    Rect frame = popup_frame(p);
    fill_rect(screen, frame, kListBackground);
    raised(screen, frame);
    Rect area = at(p, 3, 3, p.w + 35, p.height + 5);
    sunken(screen, Rect{area.left - 1, area.top - 1, area.right + 1, area.bottom + 1});
    Rect rows = popup_row(p, 0);
    int rows_w = rows.right - rows.left;
    // The width stops at popup_row's right edge, so the rows leave the scroll column free.
    copy_block(screen, rows.left, rows.top, rows_w, p.height + 1, b.strip, 0, p.strip_offset);
    if (scrolls(p)) {
        Rect track = popup_track(p);
        fill_rect(screen, track, kTrackColour);
        for (const Rect& a : {popup_up_arrow(p), popup_down_arrow(p)}) {
            fill_rect(screen, a, kListBackground);
            raised(screen, a);
        }
        arrow(screen, popup_up_arrow(p), true);
        arrow(screen, popup_down_arrow(p), false);
        // The thumb stands out from the track: a darker face with raised edges.
        Rect thumb = popup_thumb(p);
        fill_rect(screen, thumb, rgb(168, 168, 176));
        raised(screen, thumb);
    }
    // The "close" tab: list colour, white left and top edges, black right edge.
    Rect tab = popup_close_tab(p);
    fill_rect(screen, tab, kListBackground);
    fill_rect(screen, Rect{tab.left, tab.top, tab.right, tab.top + 1}, kWhite);
    fill_rect(screen, Rect{tab.left, tab.top, tab.left + 1, tab.bottom}, kWhite);
    fill_rect(screen, Rect{tab.right - 1, tab.top, tab.right, tab.bottom}, kBlack);
    Font bold = fonts.font(FontRequest{5, 10, 700});
    fonts.draw_text(screen, bold, u"close", Rect{tab.left, tab.top, tab.right - 4, tab.bottom - 1},
                    kTextRight | kTextBottom, kBlack);
}

}  // namespace zx
