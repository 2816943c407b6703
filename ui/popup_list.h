// The popup list: the one custom-drawn choice list, identified by its popup id.
//
// Key ideas:
//  - One list at a time; its state is ShellState::popup. Up to ten rows of 18
//    pixels are visible; a longer list gets a scroll column with two arrows,
//    a track and a thumb, and scrolls by arrows (one item), track (ten items,
//    a page) or by dragging the thumb.
//  - All items are drawn once, at opening, into a tall item strip; scrolling
//    and dragging only change which rows of the strip are copied, so the list
//    slides smoothly while the thumb is dragged.
//  - The logic (geometry, parts, scrolling, the thumb) is pure and works on
//    the PopupList record; drawing is separate. Timers 12 (start delay) and 13
//    (repeat) drive holding an arrow or the track.
//  - Callers toggle: they set the popup id to their id, or to 0 when their id
//    was open already, then call open_popup, which closes the list for id 0.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "ui/shell_state.h"

namespace zx {

class Host;
class FontSystem;

inline constexpr int kPopupRowHeight = 18;
inline constexpr int kPopupMaxRows = 10;
inline constexpr int kPopupStripWidth = 240;
inline constexpr int kPopupStripHeight = 2000;

enum PopupPart : int {
    kPartNone = 0,
    kPartUpArrow = 1,
    kPartDownArrow = 2,
    kPartPageUp = 3,
    kPartThumb = 4,
    kPartPageDown = 5,
    kPartRow = 6,
    kPartOutside = 7,
};

// Geometry in screen pixels.
Rect popup_frame(const PopupList& p);      // (x, y) .. (x + w + 38, y + H + 8)
Rect popup_close_tab(const PopupList& p);  // the "close" tab above the frame
Rect popup_up_arrow(const PopupList& p);
Rect popup_down_arrow(const PopupList& p);
Rect popup_track(const PopupList& p);
Rect popup_thumb(const PopupList& p);
Rect popup_row(const PopupList& p, int row);  // visible row 0..rows-1

// Fills the record for a list (no drawing, no timers).
void setup_popup(PopupList& p, std::vector<std::u16string> items, std::vector<uint8_t> marks,
                 int stride, int x, int y, int kind, int w);

// The part under (x, y) and, for a row, the item it shows (-1 for a row
// without an item). Pure.
struct PopupHit {
    int part = kPartNone;
    int item = -1;
};
PopupHit popup_part_at(const PopupList& p, int x, int y);

// One scroll step of a held part (1, 2, 3, 5); the strip offset and the
// thumb follow.
void popup_scroll(PopupList& p, int part);
// Places the list at item `first` (clamped to 0 .. n - 10).
void popup_set_first(PopupList& p, int first);
// Thumb drag to pen y; true when the thumb moved.
bool popup_drag(PopupList& p, int y);
// The thumb was released: the first item follows the thumb.
void popup_release_thumb(PopupList& p);

// Pen handling on an open list, for the pen chain. pen-down sets the
// pen-down part, the hit rectangle and starts timer 12 for held parts.
void popup_pen_down(ShellState& s, Host& host, int x, int y);
// pen-up: stops timers 12 and 13, acts by the pen-down part; returns true
// when an item was chosen (ShellState::popup.chosen).
bool popup_pen_up(ShellState& s, Host& host, int x, int y);

// Opens the list for the popup id in s.popup_id, or closes it when that is 0.
void open_popup(ShellState& s, Host& host, std::vector<std::u16string> items,
                std::vector<uint8_t> marks, int stride, int x, int y, int kind, int w);
void close_popup(ShellState& s, Host& host);

// Draws a label into a row rectangle of the item strip (formula labels need
// the formula renderer, plain ones only a font).
using PopupLabelPainter = std::function<void(Bitmap& strip, const std::u16string& label,
                                             const Rect& row, bool inverted)>;

// Bitmaps of the list, made at the first opening and kept until shutdown.
struct PopupBitmaps {
    Bitmap strip;
};

// Draws every item into the strip (after open_popup).
void render_popup_items(PopupBitmaps& b, const PopupList& p, const PopupLabelPainter& paint);
// Draws the open list (frame, scroll column, visible rows, "close" tab).
void draw_popup(Bitmap& screen, const PopupBitmaps& b, const PopupList& p, FontSystem& fonts);

}  // namespace zx
