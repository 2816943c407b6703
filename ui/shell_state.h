// The user-interface state that the shell, the key pads and the panels share.
//
// Key ideas:
//  - One plain record, owned by the Shell next to the Calculator, handed by
//    reference to every pad, panel and popup routine. No globals.
//  - It is reset to zeros at the first composition and the persisted options
//    are then read back from "groupnr.dat"; everything here therefore has a
//    meaningful all-zero state.
//  - Layers below the shell (the key pads) never call up into the shell. They
//    ask for shell work through the request fields at the bottom (open a
//    popup, show the menu screen, recompose the whole screen); the pen-up
//    chain carries the requests out after the key has acted.
//  - Screen rectangles are (left, top, right, bottom) in screen pixels, right
//    and bottom exclusive; hit tests that count the edges say so.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace zx {

// Hit tests of the status line, the panels and the popups count the edges.
inline bool contains_incl(const Rect& r, int x, int y) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// Calculator modes as the menu screen offers them.
enum class ModeChoice : int32_t {
    Simple = 0,
    Scientific = 1,
    Table = 2,
    Statistic = 3,
    BaseConverse = 4,
    Graphic = 5,
    Buylist = 6,
};

// What the key pads and the status line follow.
enum class CalcMode : int32_t { Simple = 0, Scientific = 1, Table = 2, Statistic = 3, Base = 4 };
enum class PadLayout : int32_t { Simple = 0, Scientific = 1, Base = 2 };

// Which panel took the last pen-down (acted on at pen-up).
enum class PanelId : int32_t {
    None = 0, StatusLine = 1, RecordPanel = 2, BasePanel = 3, MemoryPanel = 4, ListWindow = 5, Plot = 6, Table = 7,
    MatrixGrid = 8
};

// Popup ids: what a choice in the popup list does. 0 means no popup.
enum PopupIdCode : int32_t {
    kPopupNone = 0,
    kPopupOpenFile = 99,
    kPopupSaveFile = 100,
    kPopupUnit = 106,
    kPopupDataType = 107,
    kPopupAngle = 108,
    kPopupSubLists = 113,  // the list window's sub-list chooser
    kPopupItems = 114,     // ... its item chooser
    kPopupAddToList = 115, // ... "Add List" / "Add Item"
    kPopupVariable = 138,
    kPopupHistory = 139,
    kPopupUpperBase = 140,
    kPopupLowerBase = 141,
};

// A custom-drawn scroll bar. Only the table calculator configures one; the
// shell only needs to know whether it is shown and where.
struct ScrollBarState {
    bool visible = false;
    bool vertical = true;
    Rect bar;
};

// The one popup list (only one can be open at a time).
struct PopupList {
    int x = 0, y = 0;                 // origin: top-left of the frame; the "close" tab sits above
    int n = 0;                        // item count
    int stride = 0;                   // characters per label slot (labels are cut to stride - 1)
    std::vector<std::u16string> items;
    std::vector<uint8_t> marks;       // one per item, non-zero draws a "*" before the label
    int kind = 0;                     // 0 plain, 1/4 formula labels, 2/3 labels from the list window
    int w = 0;                        // width of the label column
    int rows = 0;                     // visible rows, min(n, 10)
    int height = 0;                   // H = 18 * rows
    int first = 0;                    // first visible item, 0 .. n - 10
    int strip_offset = 0;             // pixel offset into the item strip (18 * first, or dragged)
    int thumb_pos = 0;                // thumb position in pixels from the top of the track
    int thumb_len = 0;
    int track_len = 0;
    int down_part = 0;                // 1 up arrow, 2 down arrow, 3 page up, 4 thumb, 5 page down, 6 row, 7 none
    bool dragging = false;
    int last_y = 0;
    int chosen = 0;
    bool item_hit = false;
};

// The list window over the top of the screen (one at a time).
struct ListWindowState {
    int kind = 0;                 // the ListKind shown
    bool edit = false;            // edit mode; else use mode
    bool collecting = false;      // edit mode: the input line collects a field's new text
    int cell = -1;                // the cell the last pen-down hit
    int formula_offset = 0;       // cell 5's formula: tokens scrolled out at its end
    bool formula_arrows = false;  // cell 5's formula was wider than the cell at the last drawing
};

// The caret of the input line, blinked on the window only.
struct CaretState {
    Rect drawn;          // the caret rectangle drawn last
    Rect rect;           // where the caret is now
    bool phase = false;  // on when the caret is shown inverted
};

struct ShellState {
    // Pen and playback.
    bool key_held = false;        // a hardware key is down; the pen is ignored
    bool playback = false;        // a work flow plays back
    bool recording = false;
    bool status_hit = false;      // the last pen-down hit a labelled status item
    Rect hit_rect;                // what the last pen-down hit; inverted on the window while down

    // Popup list, menu screen, panels.
    bool popup_open = false;
    int32_t popup_id = kPopupNone;
    PopupList popup;
    bool menu_shown = false;
    bool list_window_open = false;
    ListWindowState list_window;
    // The table list's "open": the table file the table calculator opens
    // when it is entered next (the calculator clears it).
    std::u16string table_file_request;
    bool statistic_input = false;   // statistic data input on the scientific pad
    bool record_panel_shown = false;
    bool memory_panel_shown = false;
    PanelId panel_id = PanelId::None;
    int status_item = 0;            // 1-based item of the current status set
    int record_button = 0;          // record-panel button remembered at pen-down (1..5)
    std::array<ScrollBarState, 3> scroll_bars{};

    // The five scroll-arrow pairs, tested in this order at pen-down.
    bool matrix_row_arrows = false;
    int matrix_first_row = 0;       // first visible row of the matrix result's grid
    bool toggle_pair_arrows = false;
    bool table_arrows = false;
    bool input_line_arrows = false;
    bool list_window_arrows = false;

    // Modes.
    ModeChoice mode_choice = ModeChoice::Simple;
    CalcMode calc_mode = CalcMode::Simple;
    int function_page = 0;          // selected function-row key / page of the scientific pad
    int shown_angle_unit = 0;       // the unit the labels name (complex a+jb computes in rad)

    // Screen geometry and animation.
    Rect display_region{10, 14, 225, 96};
    Rect status_rect{0, 0, 240, 14};
    Rect help_box{15, 14, 200, 44};
    CaretState caret;
    int splash_count = 0;
    int blink_ticks = 0;            // data-type blink (timer 14)
    bool blink_started = false;     // the caret blink timer was started once

    // Persisted options and skin-group bookkeeping ("groupnr.dat").
    int group_count = 1;
    int current_group = 0;
    bool popup_help = true;
    bool quick_start = false;
    bool blink_on_type_change = false;
    int reserved_flag = 0;          // field 8, written back as read

    // Requests from the layers below the shell, carried out after a key acted.
    bool popup_requested = false;   // popup_id was toggled: open it (or close when 0)
    bool full_redraw = false;       // the key changed more than the lines: recompose
    bool menu_toggle_requested = false;
    // A message for the user (shown through notify_user with an OK button,
    // silent during playback); an empty text asks for nothing.
    std::u16string notify_text;
    std::u16string notify_caption;
};

}  // namespace zx
