/*
 * Lays out and paints the table panel. A drawing first notes in the record's grid which rows fit,
 * then measures the columns over those rows, and only then paints the cells from that layout; the
 * order matters, since column widths depend on the rows found. The same layout later answers
 * shown_cell_rect, so it describes the last drawing rather than the current table state. The full
 * panel adds the formula strip, the scroll bar and the buttons, while draw_grid_in runs the same
 * three steps on an area given by its caller.
 */
#include "screens/table/table_draw.h"

#include <algorithm>

#include "core/calculator.h"
#include "display/markup_layout.h"
#include "engine/code_text.h"
#include "screens/common/input_line.h"
#include "screens/screen.h"
#include "screens/table/table_record.h"

namespace zx {

namespace {

constexpr Rgb kGridGrey = rgb(200, 200, 200);
constexpr Rgb kCellFill = rgb(230, 200, 200);
constexpr Rgb kHighlightText = rgb(255, 0, 0);
constexpr Rgb kPlacementText = rgb(0, 0, 255);
constexpr Rgb kFaceColour = rgb(212, 208, 200);
constexpr Rgb kShadow = rgb(128, 128, 128);
// The strip under the rows, where the code input or the text line shows.
constexpr int kStripHeight = 12;
// Text width a column gets at least, so that an empty one is easy to tap.
constexpr int kNarrowest = 22;
// Width the formula of the strip is laid out in before its view is cut.
constexpr int kWideStrip = 1600;

// One row per TableMode value and one column per button, so the order must match the enum and the
// button numbers. An empty text means that the mode has no such button, and draw_buttons paints a
// flat field there.
constexpr std::u16string_view kLabels[5][9] = {
    {u"mode", u"edit", u"inputM", u"calcul", u"", u":G63", u":G62", u":G72", u"close"},
    {u"mode", u"edit", u"elem.", u"func.", u"add", u":G63", u":G62", u":G72", u"close"},
    {u"mode", u"edit", u"", u"", u"", u":G63", u":G62", u":G72", u"close"},
    {u"mode", u"edit", u"inputM", u"", u"", u":G63", u":G62", u":G72", u"close"},
    {u"mode", u"edit", u"inputM", u"calcul", u"title", u":G63", u":G62", u":G72", u"close"},
};

// Cells typed from the glyph pages hold glyph tokens; only those go
// through the markup renderer, so any other text shows as it stands.
bool has_glyphs(std::u16string_view text) { return text.find(u":G") != std::u16string_view::npos; }

// Has to measure the way draw_cells paints: the same choice between plain font and markup, and the
// same weight for titles. If the two differ, columns come out too narrow or too wide for their
// text.
int text_width(ScreenContext& s, Font font, bool title, std::u16string_view text) {
    if (!has_glyphs(text)) return s.fonts.measure(font, text).width;
    return measure_markup(text, MarkupContext{5, 10, title ? 700 : 400, 0.8}, s.renderer);
}

// A current cell in the title column marks its whole row, and one in the title row marks its whole
// column: with row 0 and column 3 current, every shown cell of column 3 is marked. The corner
// marks nothing. In title design only the current cell itself is marked, titles and corner
// included.
bool highlighted(const TableState& t, int row, int col) {
    const int r = t.current_row;
    const int c = t.current_col;
    if (t.title_design) return row == r && col == c;
    if (r == 0 && c == 0) return false;
    if (c == 0) return row == r;
    if (r == 0) return col == c;
    return row == r && col == c;
}

void raised(Bitmap& b, const Rect& r, Rgb face) {
    fill_rect(b, r, face);
    fill_rect(b, Rect{r.left, r.top, r.right, r.top + 1}, kWhite);
    fill_rect(b, Rect{r.left, r.top, r.left + 1, r.bottom}, kWhite);
    fill_rect(b, Rect{r.left, r.bottom - 1, r.right, r.bottom}, kShadow);
    fill_rect(b, Rect{r.right - 1, r.top, r.right, r.bottom}, kShadow);
}

// A filled triangle pointing up (or down) centred in r.
void arrow(Bitmap& b, const Rect& r, bool up) {
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    // Row i is 2i + 1 pixels wide, so the four rows measure 1, 3, 5 and 7 from the tip. Both
    // directions cover cy - 2 to cy + 1; only the end they start from differs.
    for (int i = 0; i < 4; ++i) {
        const int y = up ? cy - 2 + i : cy + 1 - i;
        fill_rect(b, Rect{cx - i, y, cx + i + 1, y + 1}, kBlack);
    }
}

// A BarRect includes its right and bottom pixels, while Rect ends just before them, hence the
// added ones.
Rect bar_rect(const BarRect& r) { return Rect{r.left, r.top, r.right + 1, r.bottom + 1}; }

void draw_bar(Bitmap& b, ScrollBar& bar) {
    fill_rect(b, bar_rect(bar.bar), rgb(236, 236, 236));
    raised(b, bar_rect(bar.first_arrow), kFaceColour);
    raised(b, bar_rect(bar.second_arrow), kFaceColour);
    arrow(b, bar_rect(bar.first_arrow), true);
    arrow(b, bar_rect(bar.second_arrow), false);
    if (bar.total >= bar.visible_lines && bar.thumb_length > 0) raised(b, bar_rect(bar.thumb), kFaceColour);
}

void lay_out_rows(TableRecord& r, const Rect& area) {
    const TableState& t = r.table;
    GridLayout& g = r.grid;
    g.row_count = 0;
    const int last_row = t.rows + 1;
    const int bottom = area.bottom;
    int y = area.top;
    // Index 0 is the frozen title row, after which the loop jumps to the first visible row: with
    // first_visible_row 3 the indices run 0, 4, 5 and so on. A row is taken only if it fits whole.
    // In the panel the area is 70 pixels high, which gives five rows of 13, the title and four
    // others.
    for (int i = 0; i <= last_row && g.row_count < GridLayout::kMaxShown; i = i == 0 ? t.first_visible_row + 1 : i + 1) {
        if (y + kTableRowHeight > bottom) break;
        g.row_index[static_cast<size_t>(g.row_count++)] = i;
        y += kTableRowHeight;
    }
}

// Needs the row list from lay_out_rows, because only shown rows are measured; scrolling the rows
// can therefore change the column widths. Unlike a row, a column needs only its left edge inside
// the area and may be cut off at the right.
void lay_out_cols(ScreenContext& s, TableRecord& r, const Rect& area, Font normal, Font bold) {
    const TableState& t = r.table;
    GridLayout& g = r.grid;
    g.col_count = 0;
    int x = area.left;
    for (int k = 0; k <= t.cols + 1 && g.col_count < GridLayout::kMaxShown; k = k == 0 ? t.first_visible_col + 1 : k + 1) {
        if (x >= area.right) break;
        int widest = 0;
        for (int n = 0; n < g.row_count; ++n) {
            const int row = g.row_index[static_cast<size_t>(n)];
            const std::u16string_view text = t.cell(row, k);
            if (text.empty()) continue;
            const bool title = row == 0 || k == 0;
            widest = std::max(widest, text_width(s, title ? bold : normal, title, text));
        }
        g.col_index[static_cast<size_t>(g.col_count)] = k;
        g.col_x[static_cast<size_t>(g.col_count)] = x;
        ++g.col_count;
        // The added 10 leaves room around the text. An empty column thus takes 22 + 10 = 32
        // pixels.
        x += std::max(widest, kNarrowest) + 10;
    }
    // One edge more than there are columns closes the last one, since column m is read as col_x[m]
    // to col_x[m + 1]. The array must hold kMaxShown + 1 entries for a full layout.
    g.col_x[static_cast<size_t>(g.col_count)] = std::min(x, area.right);
}

void draw_cells(ScreenContext& s, TableRecord& r, Bitmap& b, const Rect& area, Font normal, Font bold) {
    const TableState& t = r.table;
    const GridLayout& g = r.grid;
    for (int n = 0; n < g.row_count; ++n) {
        const int row = g.row_index[static_cast<size_t>(n)];
        const int top = area.top + n * kTableRowHeight;
        for (int m = 0; m < g.col_count; ++m) {
            const int col = g.col_index[static_cast<size_t>(m)];
            const Rect cell{g.col_x[static_cast<size_t>(m)], top,
                            std::min(g.col_x[static_cast<size_t>(m) + 1], area.right), top + kTableRowHeight};
            Rgb fill = kCellFill;
            Rgb ink = kBlack;
            if (t.show_positions && has_placement(t, row, col)) {
                fill = kBlack;
                ink = kPlacementText;
            }
            // Tested after the placement, so the highlight colour wins where a cell is both.
            if (highlighted(t, row, col)) {
                fill = kBlack;
                ink = kHighlightText;
            }
            fill_rect(b, cell, fill);
            const std::u16string_view text = t.cell(row, col);
            if (!text.empty()) {
                const Rect inner{cell.left + 4, cell.top + 1, cell.right - 2, cell.bottom - 1};
                const bool title = row == 0 || col == 0;
                if (has_glyphs(text))
                    s.draw_label(b, text, inner, 5, 10, title ? 700 : 400, kTextVCentre, ink);
                else
                    s.fonts.draw_text(b, title ? bold : normal, text, inner, kTextVCentre, ink);
            }
            fill_rect(b, Rect{cell.left, cell.top, cell.right, cell.top + 1}, kWhite);
            fill_rect(b, Rect{cell.left, cell.top, cell.left + 1, cell.bottom}, kWhite);
            fill_rect(b, Rect{cell.left, cell.bottom - 1, cell.right, cell.bottom}, kBlack);
            fill_rect(b, Rect{cell.right - 1, cell.top, cell.right, cell.bottom}, kBlack);
        }
    }
}

// The strip under the rows: the code input while there is one (a function
// being written, or the calculation typed with "Calcul input data"), else the
// text line.
void draw_strip(ScreenContext& s, TableRecord& r, Bitmap& b) {
    const Rect strip{kTableGrid.left, kTableGrid.bottom - kStripHeight, kTableGrid.right, kTableGrid.bottom};
    fill_rect(b, strip, kWhite);
    fill_rect(b, Rect{strip.left, strip.top, strip.right, strip.top + 1}, kShadow);
    const Calculator& calc = *s.calc;
    if (!calc.code.text.empty()) {
        // Its end shows, where the keys write; the arrow buttons scroll it
        // back towards its start by steps (strip_scroll steps from the end).
        constexpr int kStep = 40;
        Bitmap wide(kWideStrip, strip.height() - 1);
        Rect drawn{0, 0, wide.width(), wide.height()};
        formula_renderer(s.pad, s.renderer).draw_formula_line(5, wide, calc.code.text, drawn, kWhite);
        const int view = strip.width() - 4;
        // Worked example: the view is 225 - 4 = 221 pixels, so a formula 300 wide overhangs by 79.
        // That allows (79 + 39) / 40 = 2 steps, and the copy starts at 79, 39 or 0 for scroll 0, 1
        // or 2.
        const int overhang = std::max(std::min(drawn.width(), kWideStrip) - view, 0);
        // The clamped value goes back into the record, so presses past either end do not pile up,
        // and a formula that has become short enough to fit returns to scroll 0.
        r.strip_scroll = std::clamp(r.strip_scroll, 0, (overhang + kStep - 1) / kStep);
        const int from = std::max(overhang - r.strip_scroll * kStep, 0);
        copy_block(b, strip.left + 2, strip.top + 1, view, wide.height(), wide, from, 0);
    } else if (!calc.engine.text_line.empty()) {
        s.draw_label(b, calc.engine.text_line, Rect{strip.left + 3, strip.top + 1, strip.right - 2, strip.bottom}, 5, 10,
                     400, kTextVCentre, kBlack);
    }
}

void draw_buttons(ScreenContext& s, const TableRecord& r, Bitmap& b) {
    fill_rect(b, Rect{0, kTableButtonTop, 240, kTableButtonBottom}, kWhite);
    for (int i = 1; i <= 9; ++i) {
        const Rect rect = table_button_rect(i);
        const std::u16string label = table_button_label(r, i);
        if (label.empty()) {
            fill_rect(b, rect, rgb(236, 236, 236));
            continue;
        }
        // Button 5 is painted darker while title design is on in the buy list, which shows it as a
        // switch that is held down.
        const bool on = (i == 5 && r.table.mode == TableMode::BuyList && r.table.title_design);
        raised(b, rect, on ? rgb(160, 160, 160) : kFaceColour);
        s.draw_label(b, label, Rect{rect.left + 1, rect.top, rect.right - 1, rect.bottom}, 5, 10, 700,
                     kTextCentre | kTextVCentre, kBlack);
    }
}

}  // namespace

// Neighbouring buttons share an edge of kTableButtonX: button 3 runs from 60 to 100. A number
// outside 1 to 9 gives an empty rectangle.
Rect table_button_rect(int b) {
    if (b < 1 || b > 9) return Rect{};
    return Rect{kTableButtonX[b - 1], kTableButtonTop, kTableButtonX[b], kTableButtonBottom};
}

std::u16string table_button_label(const TableRecord& r, int b) {
    const int mode = static_cast<int>(r.table.mode);
    if (b < 1 || b > 9 || mode < 0 || mode > 4) return {};
    return std::u16string(kLabels[mode][b - 1]);
}

// Looks the cell up by its table indices in the kept layout. The top is counted from kTableGrid,
// so the answer belongs to a layout made by draw_table_panel: the third shown row starts at 14 + 2
// * 13 = 40.
Rect shown_cell_rect(const TableRecord& r, int row, int col) {
    const GridLayout& g = r.grid;
    for (int n = 0; n < g.row_count; ++n) {
        if (g.row_index[static_cast<size_t>(n)] != row) continue;
        for (int m = 0; m < g.col_count; ++m) {
            if (g.col_index[static_cast<size_t>(m)] != col) continue;
            const int top = kTableGrid.top + n * kTableRowHeight;
            return Rect{g.col_x[static_cast<size_t>(m)], top,
                        std::min(g.col_x[static_cast<size_t>(m) + 1], kTableGrid.right), top + kTableRowHeight};
        }
    }
    return Rect{};
}

void draw_table_panel(ScreenContext& s, TableRecord& r, Bitmap& b) {
    TableState& t = r.table;
    normalize_empty_table(t);
    // Done before the layout, so that a text line stored into the table is already measured and
    // painted in this drawing.
    if (t.input_mode == InputMode::Calcul) store_text_line(*s.calc, t);
    fill_rect(b, kTableGrid, kGridGrey);
    const Font normal = s.fonts.font(FontRequest{5, 10, 400});
    const Font bold = s.fonts.font(FontRequest{5, 10, 700});
    const Rect rows_area{kTableGrid.left, kTableGrid.top, kTableGrid.right, kTableGrid.bottom - kStripHeight};
    lay_out_rows(r, rows_area);
    lay_out_cols(s, r, rows_area, normal, bold);
    draw_cells(s, r, b, rows_area, normal, bold);
    draw_strip(s, r, b);
    // While the thumb is dragged it stays where the pen put it; otherwise
    // the bar follows the first visible row, keeping the part the pen holds.
    if (r.bar.pressed != BarPart::Thumb) {
        const BarPart pressed = r.bar.pressed;
        layout_table_bar(r.bar, t);
        r.bar.pressed = pressed;
    }
    draw_bar(b, r.bar);
    draw_buttons(s, r, b);
}

// Replaces the layout kept in the record, so column positions refer to this area until the panel
// is drawn again. Unlike draw_table_panel it neither normalizes the table nor stores the text
// line.
void draw_grid_in(ScreenContext& s, TableRecord& r, Bitmap& b, const Rect& area) {
    fill_rect(b, area, kGridGrey);
    const Font normal = s.fonts.font(FontRequest{5, 10, 400});
    const Font bold = s.fonts.font(FontRequest{5, 10, 700});
    lay_out_rows(r, area);
    lay_out_cols(s, r, area, normal, bold);
    draw_cells(s, r, b, area, normal, bold);
}

}  // namespace zx
