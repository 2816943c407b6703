/*
 * Draws a code text right to left onto an off-screen strip, then copies the wanted part to the
 * screen. The drawing call describes the job in a Walk, the walk fills the strip and records one
 * cell per drawn token or merged group, and the input line then turns those cells into cursor,
 * caret, anchor and scroll marks. Scrolling and boundary lookups read what the last input line
 * drawing left behind, so they lag behind a changed text or offset until the line is drawn again.
 */
#include "display/formula_line.h"

#include <algorithm>

namespace zx {

FormulaFont input_line_font(int pad_layout, bool table_input) {
    if (table_input) return {7, 14};
    if (pad_layout == 0) return {10, 20};
    return {8, 16};
}

void FormulaLine::reset_caret() {
    caret = Rect{area.right - kCaretWidth, area.top, area.right, area.bottom};
}

bool FormulaLine::scroll_back() {
    if (scroll_offset <= 0) return false;
    --scroll_offset;
    return true;
}

// The test uses drawn_left from the last drawing, so the line must be redrawn between two steps
// for the limit to hold.
bool FormulaLine::scroll_forward() {
    if (!continues_left()) return false;
    ++scroll_offset;
    return true;
}

void FormulaRenderer::walk(std::u16string_view code, Walk& w, const FormulaFont& font,
                           Rgb background, std::vector<TokenCell>& cells) {
    cells.clear();
    // 300 x 50 serves every line of the screen; a larger rectangle grows it.
    const int need_w = std::max(kFormulaStripWidth, w.right - w.origin);
    const int need_h = std::max(kFormulaStripHeight, w.height);
    // The strip only grows, and keeps the larger of old and new in each direction, because lines
    // of all kinds share it.
    if (strip_.width() < need_w || strip_.height() < need_h)
        strip_.resize(std::max(strip_.width(), need_w), std::max(strip_.height(), need_h));
    // Clears the whole strip, since it still holds the pixels of the previous line.
    fill_rect(strip_, strip_.bounds(), background);

    markup_.set_markup_context(font.width, font.height, 400, 0.75);
    const MarkupContext& context = markup_.markup_context();
    const std::vector<CodeToken> tokens = split_code_tokens(code);
    const int n = static_cast<int>(tokens.size());
    BracketCounters counted;  // the walk's own count; the hint uses the whole text
    int x = w.right;
    // k counts tokens from the end, 1 being the last one, while the split is in text order; hence
    // the index n - k.
    for (int k = w.first; k <= n;) {
        if (tokens[static_cast<std::size_t>(n - k)].kind == TokenKind::None) break;
        TokenMarkup m = token_markup(tokens, k, font.height, w.cursor, names_, counted);
        // Laid out once at x = 0 and vertically centred in the line; centring
        // in the cell is then a shift, as drawing it there would place it.
        MarkupLayout layout = layout_markup(m.markup, Rect{0, 0, 0, w.height}, kTextVCentre,
                                            context, markup_);
        const int cell = std::max(layout.total_width, kMinTokenCell);
        const int left = x - cell;
        // Moves the layout from x = 0 to the cell's centre in strip columns. With origin 10, a
        // cell from 219 to 225 and markup 4 wide, shift is (209 + 215 - 4) / 2 = 210, one pixel
        // inside the cell on either side.
        const int shift = ((left - w.origin) + (x - w.origin) - layout.total_width) / 2;
        for (MarkupItem& item : layout.items) {
            item.box.left += shift;
            item.box.right += shift;
        }
        layout.left += shift;
        layout.right += shift;
        markup_.draw_layout(strip_, layout);
        cells.push_back(TokenCell{k, m.covers, left, x});
        x = left;
        // A merged cell skips all the tokens it stands for; the lower bound of 1 keeps the loop
        // moving.
        k += std::max(m.covers, 1);
    }
    w.leftmost = x;
}

int FormulaRenderer::boundary_x(int cursor) const {
    const std::vector<TokenCell>& cells = line_.cells;
    // A cursor among the tokens scrolled out on the right has no cell, so it is shown at the right
    // edge of the area.
    if (cells.empty() || cursor < cells.front().token - 1) return line_.area.right;
    for (const TokenCell& c : cells) {
        // For a cell with token 3 that covers 2, cursor 2 gives its right edge and cursor 3,
        // inside the pair, its left edge. Cursor 4 is left to the next cell, or to the fallback
        // below when there is none.
        if (cursor + 1 == c.token) return c.right;
        if (cursor + 1 < c.token + c.covers) return c.left;  // inside a merged cell
    }
    return cells.back().left;
}

namespace {

// Draws in one colour for a while and gives the renderer its own back.
class InkScope {
public:
    InkScope(MarkupRenderer& markup, Rgb ink) : markup_(markup), saved_(markup.text_colour()) {
        markup_.set_text_colour(ink);
    }
    ~InkScope() { markup_.set_text_colour(saved_); }
    InkScope(const InkScope&) = delete;
    InkScope& operator=(const InkScope&) = delete;

private:
    MarkupRenderer& markup_;
    Rgb saved_;
};

}  // namespace

FormulaLineResult FormulaRenderer::draw_formula_line(int kind, Bitmap& screen,
                                                     std::u16string_view code, Rect& rect,
                                                     Rgb colour, int* cursor,
                                                     int list_scroll_offset) {
    // Restores the renderer's own text colour on every return path below.
    const InkScope ink(markup_, ink_);
    FormulaLineResult result;
    Walk w;
    if (kind == 0) {
        FormulaLine& line = line_;
        line.scroll_offset = std::max(line.scroll_offset, 0);
        w.right = line.area.right;
        w.origin = line.area.left;
        w.height = line.area.height();
        w.first = line.scroll_offset + 1;
        w.cursor = cursor ? *cursor : 0;
        walk(code, w, line.font, colour, line.cells);
        line.drawn_left = w.leftmost;

        const std::vector<TokenCell>& cells = line.cells;
        // The hit test needs the cells of this very drawing, so it runs after the walk.
        if (line.tap_x && cursor && *line.tap_x <= kTapLimit) {
            const int tap = *line.tap_x;
            int hit = 0;
            if (cells.empty()) {
                hit = 0;
            } else if (tap >= cells.front().right) {
                hit = cells.front().token - 1;
            } else if (tap < cells.back().left) {
                hit = cells.back().token + cells.back().covers - 1;
            } else {
                for (const TokenCell& c : cells) {
                    if (tap < c.left || tap >= c.right) continue;
                    // For token 3 in a cell from 100 to 110, a tap at 105 gives cursor 2 and a tap
                    // at 104 gives cursor 3.
                    const int middle = (c.left + c.right) / 2;
                    hit = tap >= middle ? c.token - 1 : c.token + c.covers - 1;
                    break;
                }
            }
            *cursor = hit;
        }
        // A tap is used up by one drawing, even when it was beyond the limit or there was no
        // cursor to move.
        line.tap_x.reset();

        // Read after the hit test, so the caret already stands where the tap put the cursor.
        const int caret_x = boundary_x(cursor ? *cursor : 0);
        line.caret = Rect{caret_x - kCaretWidth, line.area.top, caret_x, line.area.bottom};
        if (line.anchor >= 0) line.anchor_x = boundary_x(line.anchor);

        if (code.find(u':') == std::u16string_view::npos) line.scroll_marks = false;
        else if (line.marks_allowed)
            line.scroll_marks = w.leftmost < line.area.left || line.scroll_offset > 0;

        // Strip column 0 is the area's left edge, so this copy cuts off whatever was laid out
        // further left.
        copy_block(screen, line.area.left, line.area.top, line.area.width(), line.area.height(),
                   strip_, 0, 0);
        if (line.scroll_marks) {
            markup_.set_markup_context(6, 12, 400, 0.75);
            markup_.draw_markup(screen, u":G63", line.left_mark, kTextCentre | kTextVCentre);
            markup_.draw_markup(screen, u":G62", line.right_mark, kTextCentre | kTextVCentre);
        }
        line.brackets = count_brackets(code);
        line.bracket_hint = bracket_hint_text(line.brackets);
        return result;
    }

    const FormulaFont font = kind == 5 ? FormulaFont{5, 10} : FormulaFont{8, 16};
    w.height = rect.height();
    w.cursor = 0;
    if (kind == 5) {
        // Laid out against the strip's right end so that a text wider than
        // rect still reports its whole width.
        w.origin = 0;
        w.right = kFormulaStripWidth;
        w.first = 1;
        walk(code, w, font, colour, cells_);
        // With leftmost at 260 the width is 40 and the copy starts at strip column 260. The clamp
        // limits the reported width to 300.
        const int leftmost = std::max(w.leftmost, 0);
        result.width = kFormulaStripWidth - leftmost;
        fill_rect(screen, rect, colour);
        copy_block(screen, rect.left, rect.top, std::min(result.width, rect.width()), rect.height(),
                   strip_, leftmost, 0);
        // Rewritten only after the fill and the copy, which still need the caller's position.
        rect.left = 0;
        rect.right = result.width;
        return result;
    }
    // Every kind other than 0 and 5 ends up here. The cells go to the scratch list, so the input
    // line's own cells stay valid for its caret.
    w.origin = rect.left;
    w.right = rect.right;
    w.first = std::max(list_scroll_offset, 0) + 1;
    walk(code, w, font, colour, cells_);
    copy_block(screen, rect.left, rect.top, rect.width(), rect.height(), strip_, 0, 0);
    result.overflow = w.leftmost < rect.left || list_scroll_offset > 0;
    return result;
}

}  // namespace zx
