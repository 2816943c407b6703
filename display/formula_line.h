// The formula line: a code text drawn token by token from right to left.
//
// Key ideas:
//  - The input line (kind 0) shows the code input ending at the right edge
//    of its area. The walk starts at the end of the text, skips the tokens
//    scrolled out of view (the scroll offset counts them from the end), and
//    gives every token a cell as wide as its markup but at least 6 pixels,
//    the next cell ending where the previous one began. Cells left of the
//    area are laid out (they count for the scroll marks) but clipped.
//  - Everything is composed on the formula strip and then copied to the
//    screen, so a redraw never shows half a line.
//  - The same walk answers a tap: the nearest token boundary becomes the
//    cursor (a tap on the right half of a cell, its middle included, puts it
//    after the token). The cursor's boundary gives the caret, the anchor's
//    boundary the start of the marking highlight.
//  - The bracket counters and the hint are rebuilt from the whole text on
//    every drawing, scrolled-out tokens included, with count_brackets.
//  - Kind 5 draws any code text on a background and reports its width;
//    kind 6 draws a list cell's text with the list's own scroll offset.
//  - All of this state lives in FormulaLine and the FormulaRenderer that
//    owns it; the code text and its cursor belong to the caller.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "display/bracket_count.h"
#include "display/markup_renderer.h"
#include "display/token_markup.h"
#include "platform/bitmap.h"

namespace zx {

inline constexpr int kMinTokenCell = 6;       // narrowest cell of a token
inline constexpr int kCaretWidth = 2;
inline constexpr int kTapLimit = 240;         // taps up to the screen width count
inline constexpr int kFormulaStripWidth = 300;
inline constexpr int kFormulaStripHeight = 50;

// Font of the input line: pad layout 0 uses 10 x 20, the other pads 8 x 16,
// the table calculator's input 7 x 14.
struct FormulaFont {
    int width = 8;
    int height = 16;
};
FormulaFont input_line_font(int pad_layout, bool table_input);

// One token cell of the last walk, in screen coordinates.
struct TokenCell {
    int token = 0;   // number from the end of the rightmost token it shows
    int covers = 1;  // tokens it stands for (towards the start)
    int left = 0;
    int right = 0;
};

// The input line's state (kind 0). The pads and panels that draw it set the
// area, the font and the mark rectangles; the renderer keeps the rest.
struct FormulaLine {
    Rect area{10, 68, 225, 96};
    FormulaFont font;
    Rect left_mark{0, 68, 10, 96};     // where ◀ is drawn while the line scrolls
    Rect right_mark{225, 68, 240, 96}; // where ▶ is drawn
    bool marks_allowed = true;         // calculator modes 0, 1 and 2 show marks

    int scroll_offset = 0;             // tokens at the end scrolled out of view
    std::optional<int> tap_x;          // a pen position waiting for the hit test
    int anchor = -1;                   // cursor value of the marking anchor, -1 none
    int anchor_x = 0;                  // its boundary x after the last drawing
    Rect caret{223, 68, 225, 96};      // 2 pixels wide, ending at the cursor's x
    bool scroll_marks = false;
    int drawn_left = 225;              // left edge of the leftmost drawn cell
    BracketCounters brackets;
    std::u16string bracket_hint;
    std::vector<TokenCell> cells;      // the cells of the last walk, right to left

    // The caret back at the right edge of the area.
    void reset_caret();
    // One scroll step towards the end of the text (not below 0) and one
    // towards its start (only while the line continues left of the area).
    bool scroll_back();
    bool scroll_forward();
    bool continues_left() const { return drawn_left < area.left; }
};

// What kinds 5 and 6 report.
struct FormulaLineResult {
    int width = 0;          // kind 5: the width used
    bool overflow = false;  // kind 6: wider than rect, or scrolled
};

class FormulaRenderer {
public:
    explicit FormulaRenderer(MarkupRenderer& markup) : markup_(markup) {}

    FormulaLine& line() { return line_; }
    const FormulaLine& line() const { return line_; }
    void set_names(const MarkupNames& names) { names_ = names; }
    // The colour the lines are drawn in. It belongs to the formula strip, so
    // a line never inherits the colour of whatever label was drawn last.
    void set_ink(Rgb ink) { ink_ = ink; }
    Rgb ink() const { return ink_; }

    // Kind 0: draws the code input into the line's area of screen with its
    // cursor, hit test, scroll marks, caret and bracket hint; rect is not
    // used. Kind 5: draws code into rect on colour and reports the width
    // (rect becomes 0 .. width). Kind 6: draws code into rect with the
    // list's scroll offset and reports overflow. cursor (kind 0) is the
    // code input's cursor; the hit test may move it.
    FormulaLineResult draw_formula_line(int kind, Bitmap& screen, std::u16string_view code,
                                        Rect& rect, Rgb colour, int* cursor = nullptr,
                                        int list_scroll_offset = 0);

    // The boundary x of a cursor value after the last kind 0 drawing.
    int boundary_x(int cursor) const;

    const Bitmap& strip() const { return strip_; }

private:
    struct Walk {
        int right = 0;      // screen x where the first cell ends
        int origin = 0;     // screen x of strip column 0
        int height = 0;
        int first = 1;      // first token drawn, from the end
        int cursor = 0;     // for the binomial coefficient
        int leftmost = 0;
    };
    void walk(std::u16string_view code, Walk& w, const FormulaFont& font, Rgb background,
              std::vector<TokenCell>& cells);

    MarkupRenderer& markup_;
    MarkupNames names_;
    Rgb ink_ = kBlack;
    FormulaLine line_;
    Bitmap strip_;
    std::vector<TokenCell> cells_;  // scratch cells for kinds 5 and 6
};

}  // namespace zx
