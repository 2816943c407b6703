/*
 * Paints the list window into s.screen from the window state and the shown list: first the panel
 * and the empty cell boxes, then labels and field texts, then the scroll arrows and the input
 * line, and last the inverted selection. The order matters, since each step paints over the one
 * before. Drawing also writes state: it records whether cell 5's formula overflows, and the pen
 * handling relies on that to know if the arrows can be hit.
 */
#include "screens/list_window/list_window_draw.h"

#include "core/calculator.h"
#include "keypad/keypad.h"
#include "lists/list_editing.h"
#include "screens/list_window/list_window_cells.h"
#include "screens/screen.h"

namespace zx {

namespace {

constexpr Rgb kWindowFill = rgb(226, 230, 236);
constexpr Rgb kWindowFrame = rgb(70, 78, 92);
constexpr Rgb kButtonFill = rgb(200, 200, 200);
constexpr Rgb kEdgeLight = rgb(230, 230, 230);
constexpr Rgb kEdgeDark = rgb(100, 100, 100);

// Input is a white, sunken box, Button a grey, raised one, and Flat plain grey without edges for a
// cell that is out of use.
enum class CellLook { Input, Button, Flat };

// The rectangle's right and bottom lie one past its last pixel, hence the - 1. Dark above and
// light below looks sunken, the reverse raised.
void edges(Bitmap& dst, const Rect& r, Rgb top_left, Rgb bottom_right) {
    draw_line(dst, {r.left, r.top}, {r.right - 1, r.top}, top_left);
    draw_line(dst, {r.left, r.top}, {r.left, r.bottom - 1}, top_left);
    draw_line(dst, {r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, bottom_right);
    draw_line(dst, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, bottom_right);
}

void cell_box(Bitmap& dst, const Rect& r, CellLook look) {
    switch (look) {
        case CellLook::Input:
            fill_rect(dst, r, kWhite);
            edges(dst, r, kEdgeDark, kEdgeLight);
            break;
        case CellLook::Button:
            fill_rect(dst, r, kButtonFill);
            edges(dst, r, kEdgeLight, kEdgeDark);
            break;
        case CellLook::Flat: fill_rect(dst, r, kButtonFill); break;
    }
}

// Leaves the edge lines free, both for text and for the inverted selection: {3, 1, 77, 13} becomes
// {5, 2, 75, 12}.
Rect inner(const Rect& r) { return Rect{r.left + 2, r.top + 1, r.right - 2, r.bottom - 1}; }

// A plain text in the small bold font (never read as markup).
void plain(ScreenContext& s, const Rect& r, std::u16string_view text, unsigned flags) {
    Font bold = s.fonts.font(FontRequest{5, 10, 700});
    s.fonts.draw_text(s.screen, bold, text, inner(r), flags | kTextVCentre, kBlack);
}

// A button label (markup, so ":G61" is the chooser glyph).
void label(ScreenContext& s, const Rect& r, std::u16string_view markup) {
    s.draw_label(s.screen, markup, r, 5, 10, 700, kTextCentre | kTextVCentre, kBlack);
}

// The calculator's input line inside the input cell: the code input for a
// code field, the text line for a plain one (ending at the right edge,
// where the caret stands).
void draw_input_cell(ScreenContext& s, const Rect& cell) {
    Calculator& calc = *s.calc;
    Rect area = list_input_area();
    // The same flag that start_collecting sets for plain fields, so the cell shows the text the
    // keys are changing.
    if (calc.core.text_input) {
        Font f = s.fonts.font(FontRequest{7, 14, 400});
        s.fonts.draw_text(s.screen, f, calc.engine.text_line, area, kTextRight | kTextVCentre, kBlack);
        return;
    }
    FormulaLine& line = formula_renderer(s.pad, s.renderer).line();
    line.area = area;
    // The marks fill the strips beside the area: with the cell at 3..237 and the area at 10..225
    // they span 4..10 and 225..236.
    line.left_mark = Rect{cell.left + 1, area.top, area.left, area.bottom};
    line.right_mark = Rect{area.right, area.top, cell.right - 1, area.bottom};
    // An anchor of -1 stands for no marking.
    line.anchor = s.pad.mark == MarkState::None ? -1 : s.pad.mark_anchor;
    Rect unused;
    formula_renderer(s.pad, s.renderer).draw_formula_line(0, s.screen, calc.code.text, unused, kWhite, &calc.code.cursor);
    // Taken after the draw call, so that the pad gets the anchor position belonging to the line as
    // just drawn.
    s.pad.mark_anchor_x = line.anchor_x;
}

}  // namespace

void draw_list_window(ScreenContext& s) {
    ListWindowState& w = s.st.list_window;
    const DefinitionList& list = s.calc->list(static_cast<ListKind>(w.kind));
    const bool edit = w.edit;
    const bool table = list.kind == ListKind::Table;
    const bool formula = !table;  // cell 5 holds code text
    Rect win = list_window_rect(edit);
    fill_rect(s.screen, win, kWindowFill);
    frame_rect(s.screen, win, kWindowFrame);

    // Stays null when the current number is out of range, as with a list that has no sub lists;
    // the name cell is then left blank and level 0 inverts nothing.
    const SubList* sub = nullptr;
    if (list.current_sub_list >= 0 && list.current_sub_list < static_cast<int>(list.sub_lists.size()))
        sub = &list.sub_lists[static_cast<std::size_t>(list.current_sub_list)];
    const int item = current_item_number(list);

    for (int c = 0; c < kListCells; ++c) {
        Rect r = list_cell_rect(edit, c);
        // Use mode has no cells 8 and 10; their rectangles are empty.
        if (r.empty()) continue;
        bool input = c == 0 || c == 2 || c == 5 || c == 6 || c == 7 || c == kListInputCell;
        // A table item has only fields 0 and 1, so the cells of fields 2 and 3 stay grey, get no
        // text and are never inverted.
        bool flat = table && (c == 6 || c == 7);
        cell_box(s.screen, r, flat ? CellLook::Flat : input ? CellLook::Input : CellLook::Button);
    }
    auto cell = [&](int c) { return list_cell_rect(edit, c); };
    if (sub) plain(s, cell(0), sub->name, kTextLeft);
    label(s, cell(1), u":G61");
    label(s, cell(3), u":G61");
    // The labels of cells 4 and 9 must agree with what pen_up does for them in each mode.
    label(s, cell(4), edit ? u"Add" : u"close");
    if (edit) label(s, cell(8), u"set");
    label(s, cell(9), edit ? u"close" : table ? u"open" : u"set");
    if (item >= 0) {
        plain(s, cell(2), item_field(list, 0, item), kTextLeft);
        if (!table) {
            plain(s, cell(6), item_field(list, 2, item), kTextLeft);
            plain(s, cell(7), item_field(list, 3, item), kTextLeft);
        }
    }

    // Cell 5: a formula for the code lists (with its own scroll), else text.
    w.formula_arrows = false;
    Rect c5 = cell(5);
    if (item >= 0) {
        std::u16string text = item_field(list, 1, item);
        if (formula) {
            Rect r = inner(c5);
            // No cursor is passed, and the offset is the window's own, so scrolling this formula
            // leaves the input line where it is.
            FormulaLineResult res =
                formula_renderer(s.pad, s.renderer).draw_formula_line(6, s.screen, text, r, kWhite, nullptr, w.formula_offset);
            w.formula_arrows = res.overflow;
        } else {
            plain(s, c5, text, kTextLeft);
        }
    }
    // The shell's copy is refreshed at each drawing, also when there is no item, so no arrows
    // linger from an earlier one.
    s.st.list_window_arrows = w.formula_arrows;
    if (w.formula_arrows) {
        // Drawn after the formula because they lie on top of cell 5; pen_down likewise tests them
        // before the cells.
        for (bool forward : {false, true}) {
            Rect a = list_formula_arrow(edit, forward);
            cell_box(s.screen, a, CellLook::Button);
            label(s, a, forward ? u":G62" : u":G63");
        }
    }

    if (edit) draw_input_cell(s, cell(kListInputCell));

    // The selected element.
    if (list.level == 0 && sub) {
        invert_rect(s.screen, inner(cell(0)));
    } else if (list.level == 1 && item >= 0 && list.field >= 0 && list.field < 4) {
        // Indexed by field: level 1 with field 2 inverts cell 6. The table must match the field
        // order used for the texts above.
        static constexpr int kFieldCells[4] = {2, 5, 6, 7};
        if (!(table && list.field >= 2)) invert_rect(s.screen, inner(cell(kFieldCells[list.field])));
    }
}

}  // namespace zx
