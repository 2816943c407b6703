/*
 * Runs the scientific calculator's screen: its status line, the popups behind it, changes of data
 * type and angle unit, and a scrolling grid for matrix results. A status tap goes through
 * scientific_status_item, which may toggle a popup; open_popup supplies the rows and popup_choice
 * applies the chosen one. A chosen data type is first checked by choose_data_type and then applied
 * by set_data_type, which may also start the blinking that timer ends. The grid is rebuilt from
 * the engine's last result at each use, and only its first row is kept in the shell state.
 */
#include "screens/scientific/scientific_screen.h"

#include <algorithm>
#include <cstdio>

#include "core/calculator.h"
#include "core/data_type.h"
#include "numeric/operators.h"
#include "platform/text.h"
#include "screens/common/calc_bridge.h"
#include "screens/common/popup_items.h"
#include "screens/list_window/list_window.h"
#include "screens/table/table_draw.h"
#include "screens/table/table_record.h"
#include "table/table_print.h"
#include "ui/timer_ids.h"

namespace zx {
namespace {

// The position in this array plus one is the item number handled in scientific_status_item, and
// scientific_status_items changes labels by index. The order is not left to right: "norm" is item
// 8 although it stands second on the line.
const StatusItem kItems[] = {{u"Unit", {0, 0, 30, 14}},   {u"Dec", {60, 0, 85, 14}},
                             {u"Deg", {85, 0, 110, 14}},  {u"Const", {110, 0, 140, 14}},
                             {u"Func", {140, 0, 170, 14}}, {u"Table", {170, 0, 200, 14}},
                             {u":G64", {200, 0, 220, 14}}, {u"norm", {30, 0, 60, 14}},
                             {u"Exit", {220, 0, 240, 14}}};
const StatusItem kStatisticItems[] = {{u"input statistic data", {0, 0, 240, 14}}};

// The rows follow the operator codes starting at Op::SiTera, because popup_choice adds the row
// index to that code. "kilo k" is row 3 and becomes SiTera + 3, so a row moved or inserted here
// would select another operator.
const std::vector<std::u16string> kPrefixes = {
    u"tera T", u"giga G", u"mega M",  u"kilo k",     u"hecto h", u"deca da", u"deci d",
    u"centi c", u"mili m", u"micro :G13", u"nano n", u"pico p",  u"femto f", u"atto a"};
// The row index is cast to DataTypeChoice, and the code tests rows by number: 1 and 2 are matrix
// and vector, 3 is a+jb.
const std::vector<std::u16string> kDataTypes = {u"decimal", u"matrix", u"vector", u"complex a+jb",
                                                u"complex (r,angle)"};
// The row index is cast to AngleUnit; set_data_type relies on "rad" being 2.
const std::vector<std::u16string> kAngleUnits = {u"degree", u"gradient", u"rad"};
const std::vector<std::u16string> kVariables = {u"x", u"y", u"z", u"l", u"m", u"n"};

// Complex numbers shown as a+jb: computed in radians, whatever unit is chosen.
bool complex_rectangular(const CoreState& core) {
    return core.data_mode() == DataMode::Cpl && core.settings[kSetComplexDisplay] == 0;
}

const char16_t* const kGraphicRefused = u"Graphic is just for Dez und Cpl!";
const char16_t* const kTableRefused = u"Table is just for Dez";

// The mode row: keys 41..48.
constexpr int kModeRowFirst = 41;
constexpr int kModeRowLast = 48;

// Checks a choice from the popup before set_data_type applies it. Simple and Base mode ignore the
// choice altogether. While a graphic function owns the input, matrix and vector are refused with a
// notice; decimal and both complex forms go on.
void choose_data_type(ScreenContext& s, int k) {
    if (s.st.calc_mode == CalcMode::Simple || s.st.calc_mode == CalcMode::Base) return;
    CoreState& core = s.calc->core;
    if (core.data_mode() == DataMode::Mtx) apply_block(s.display, s.st.display_region, RasterOp::Whiteness);
    if (s.calc->input_owner == InputOwner::GraphicFunction && (k == 1 || k == 2)) {
        s.notify_user(u"Info", kGraphicRefused);
        return;
    }
    // A table cell in this view keeps its data type: no choice gets past this block, and only one
    // other than decimal brings up the notice.
    if (s.calc->input_owner == InputOwner::TableCell && core.settings[kSetView] == 2) {
        if (k != 0) s.notify_user(u"Info", kTableRefused);
        return;
    }
    set_data_type(s, k);
}

// The matrix result in the table grid, with the row arrows at its right edge:
// ":G60" back towards the first row, ":G61" on towards the last.
constexpr Rect kResultArea{10, 14, 225, 68};
constexpr Rect kMatrixGrid{10, 14, 210, 67};
constexpr Rect kRowBack{210, 14, 225, 41};
constexpr Rect kRowOn{210, 41, 225, 68};

// Shown while the data mode is matrix and its grid view is on, once the
// first row of the result is complete.
bool matrix_grid_shown(const ScreenContext& s) {
    // The index is compared with the column count: with 3 columns, an index of 2 shows nothing yet
    // and 3 is one full row. The test for a positive column count also protects the division in
    // matrix_grid.
    const CoreState& core = s.calc->core;
    const Value& m = s.calc->engine.last_result;
    return s.st.calc_mode == CalcMode::Scientific && !s.st.statistic_input &&
           core.data_mode() == DataMode::Mtx && core.settings[kSetView] == 1 &&
           m.value_type() == ValueType::Matrix && m.cols > 0 && m.index >= m.cols;
}

// The table of the result, rebuilt on every use: element k in row k div cols
// and column k mod cols, for the completed rows only.
bool matrix_grid(ScreenContext& s, TableState& t) {
    if (!matrix_grid_shown(s)) return false;
    // A copy, so that cutting the row count to the completed rows leaves the engine's result
    // alone.
    Value m = s.calc->engine.last_result;
    // Integer division drops an unfinished row: index 7 with 3 columns gives 2 rows.
    m.rows = std::clamp(m.index, 0, kValueElements) / m.cols;
    if (!fill_from_matrix(*s.calc, t, m)) return false;
    // A result cannot grow: no "new" row or column to tap.
    for (int k = 0; k <= t.cols + 1; ++k) t.set_cell(t.rows + 1, k, u"");
    for (int i = 0; i <= t.rows + 1; ++i) t.set_cell(i, t.cols + 1, u"");
    // The stored row may come from a longer result. A stored 4 with only 2 rows now shows row 1,
    // the last one.
    t.first_visible_row = std::clamp(s.st.matrix_first_row, 0, t.rows - 1);
    return true;
}

// White top and left edges with dark bottom and right edges make the button look raised. The dark
// edges are drawn later and so own the corners they share with the white ones.
void draw_row_arrow(ScreenContext& s, const Rect& r, std::u16string_view glyph) {
    fill_rect(s.display, r, rgb(212, 208, 200));
    fill_rect(s.display, Rect{r.left, r.top, r.right, r.top + 1}, kWhite);
    fill_rect(s.display, Rect{r.left, r.top, r.left + 1, r.bottom}, kWhite);
    fill_rect(s.display, Rect{r.left, r.bottom - 1, r.right, r.bottom}, rgb(128, 128, 128));
    fill_rect(s.display, Rect{r.right - 1, r.top, r.right, r.bottom}, rgb(128, 128, 128));
    s.draw_label(s.display, glyph, r, 5, 10, 700, kTextCentre | kTextVCentre, kBlack);
}

void draw_matrix_grid(ScreenContext& s) {
    TableRecord shown;
    if (!matrix_grid(s, shown.table)) return;
    // The ordinary display lines are already drawn when this runs from draw_display, so their part
    // under the grid is wiped first.
    apply_block(s.display, kResultArea, RasterOp::Whiteness);
    draw_grid_in(s, shown, s.display, kMatrixGrid);
    draw_row_arrow(s, kRowBack, u":G60");
    draw_row_arrow(s, kRowOn, u":G61");
}

// Sets the calculator's unit and the status line's copy together. A number outside 0..2 changes
// neither.
void set_shown_angle_unit(ScreenContext& s, int u) {
    if (u < 0 || u > 2) return;
    set_angle_unit(*s.calc, static_cast<AngleUnit>(u));
    s.st.shown_angle_unit = u;
}

class ScientificScreen final : public Screen {
public:
    // The run mode and data mode are written straight into the settings, not through
    // set_data_type, so entering the screen does not start the blinking. A kept data type comes
    // back through restore.
    void enter(ScreenContext& s) override {
        s.st.record_panel_shown = true;
        s.st.matrix_row_arrows = true;
        set_pad_layout(s.calc->core, PadLayout::Scientific);
        s.st.calc_mode = CalcMode::Scientific;
        CoreState& core = s.calc->core;
        core.settings[kSetRunMode] = 0;
        core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Dec);
    }
    void restore(ScreenContext& s) override {
        if (s.st.calc_mode == CalcMode::Scientific) set_data_type(s, s.calc->data_type_choice);
    }
    StatusSet status_items(const ScreenContext& s) const override {
        return scientific_status_items(s.st, s.calc->core);
    }
    void status_item(ScreenContext& s, int item) override { scientific_status_item(s, item); }
    void draw_display(ScreenContext& s) override {
        draw_display_lines(s.display, s.renderer, *s.calc, s.st, s.pad);
        draw_matrix_grid(s);
    }
    bool pen_down(ScreenContext& s, int x, int y) override {
        // Only the arrow strip from x = 210 on takes the pen; a tap on the numbers returns false.
        if (!matrix_grid_shown(s) || !kResultArea.contains(x, y) || x < kRowBack.left) return false;
        // The two arrows meet at y = 41 and together fill the strip, so a point not on the upper
        // one belongs to the lower.
        s.st.hit_rect = kRowBack.contains(x, y) ? kRowBack : kRowOn;
        s.st.panel_id = PanelId::MatrixGrid;
        // The composed picture is copied back before inverting. Inverting twice restores the
        // original, so a button still inverted from an earlier press would otherwise look
        // released.
        copy_block(s.window, s.st.hit_rect.left, s.st.hit_rect.top, s.st.hit_rect.width(),
                   s.st.hit_rect.height(), s.screen, s.st.hit_rect.left, s.st.hit_rect.top);
        invert_rect(s.window, s.st.hit_rect);
        s.host.invalidate(s.st.hit_rect);
        return true;
    }
    bool pen_up(ScreenContext& s, int x, int y) override {
        TableRecord shown;
        if (!matrix_grid(s, shown.table)) return false;
        const int last = shown.table.rows - 1;
        int& first = s.st.matrix_first_row;
        // Clamped before the step, so that the arrows move from the row really shown. With a
        // stored 6 and 3 rows, row 2 is on view and "back" leads to 1; without the clamp it would
        // store 5 and the grid would stay still.
        first = std::clamp(first, 0, last);
        if (kRowBack.contains(x, y)) first = std::max(first - 1, 0);
        else if (kRowOn.contains(x, y)) first = std::min(first + 1, last);
        return false;
    }
    // Answers text queries about the grid: the whole table, the view state, or one cell. False
    // means the query is none of these, the grid is not shown, or a cell query lacks its two
    // numbers.
    bool report(ScreenContext& s, const std::string& what, std::string& line) override {
        TableRecord shown;
        if ((what != "table" && what != "view" && what.rfind("cell ", 0) != 0) || !matrix_grid(s, shown.table))
            return false;
        const TableState& t = shown.table;
        if (what == "table") {
            line = print_table(t);
        } else if (what == "view") {
            line = "view: row=" + std::to_string(t.first_visible_row) + " col=0 input=" +
                   std::to_string(static_cast<int>(t.input_mode)) + " shown=1";
        } else {
            int row = 0, col = 0;
            // The offset 5 skips "cell ", which the test above has already matched.
            if (std::sscanf(what.c_str() + 5, "%d %d", &row, &col) != 2) return false;
            line = print_cell(t, row, col);
        }
        return true;
    }
    bool open_popup(ScreenContext& s, int id) override {
        switch (id) {
            case kPopupUnit: open_plain_popup(s, kPrefixes, 25, 40, 29, 0, 100); return true;
            case kPopupDataType: open_plain_popup(s, kDataTypes, 20, 40, 29, 0, 100); return true;
            case kPopupAngle: open_plain_popup(s, kAngleUnits, 20, 40, 29, 0, 100); return true;
            case kPopupVariable: open_plain_popup(s, kVariables, 2, 170, 124, 0, 10); return true;
            default: return false;
        }
    }
    bool popup_choice(ScreenContext& s, int id, int i) override {
        switch (id) {
            case kPopupUnit:
                // Marked text is deleted before the insertion, so the new token takes its place.
                calc_delete_marked(*s.calc, s.pad);
                calc_insert_token(*s.calc, u":O" + decimal_text(+Op::SiTera + i));
                return true;
            case kPopupDataType: choose_data_type(s, i); return true;
            case kPopupAngle: set_shown_angle_unit(s, i); return true;
            case kPopupVariable:
                calc_delete_marked(*s.calc, s.pad);
                calc_insert_token(*s.calc, u":" + kVariables[i]);
                return true;
            default: return false;
        }
    }
    bool timer(ScreenContext& s, int id) override {
        if (id != kTimerTypeBlink) return false;
        // Each tick inverts the eight mode keys on the window only. Five ticks are an odd number,
        // so the last one leaves them inverted until present draws the composed picture over them.
        for (int k = kModeRowFirst; k <= kModeRowLast; ++k)
            invert_rect(s.window, key_rect(pad_layout_of(s.calc->core), k));
        s.host.invalidate(s.screen_rect);
        if (++s.st.blink_ticks >= 5) {
            s.host.stop_timer(kTimerTypeBlink);
            s.st.blink_ticks = 0;
            s.present(s.screen_rect);  // leave the keys as composed
        }
        return true;
    }
};

}  // namespace

StatusSet scientific_status_items(const ShellState& st, const CoreState& core) {
    StatusSet set;
    // Statistic input replaces the whole line with a single wide item and its own set id;
    // otherwise the id tells the step run, 2, from the normal run, 1.
    if (st.statistic_input && st.calc_mode == CalcMode::Scientific) {
        set.id = 4;
        set.fill(kStatisticItems);
        return set;
    }
    bool step = core.settings[kSetRunMode] == 1;
    set.fill(kItems);
    set.id = step ? 2 : 1;
    // The unit shown is the one the engine computes in (an integral or a
    // derivative switches it to radians); only complex rectangular display,
    // which always computes in radians, names the unit chosen for the others.
    set.items[1].label = data_mode_label(core);
    set.items[2].label = angle_unit_label(complex_rectangular(core) ? st.shown_angle_unit
                                                                    : core.settings[kSetAngleUnit]);
    set.items[7].label = step ? u"step" : u"norm";
    // In the step run only the data type, the angle unit and the run mode, indexes 1, 2 and 7,
    // keep their text.
    if (step)
        for (int i : {0, 3, 4, 5, 6, 8}) set.items[i].label.clear();
    return set;
}

// Applies data type 0..4 to the calculator, then clears the pad's entry flags and mark; any other
// number is ignored.
void set_data_type(ScreenContext& s, int k) {
    if (k < 0 || k > 4) return;
    Calculator& calc = *s.calc;
    CoreState& core = calc.core;
    // Has to be read before the calculator changes type, since it depends on the current data
    // mode. It matters when a+jb is left: with shown unit 0 and the engine at 2, the engine is
    // then set to 0.
    const bool was_rectangular = complex_rectangular(core);
    set_data_type(calc, static_cast<DataTypeChoice>(k));
    s.pad.new_number = false;
    s.pad.equals = false;
    s.pad.execute = false;
    s.pad.mark = MarkState::None;
    if (k == 3) {
        s.st.shown_angle_unit = 2;  // a+jb works in radians
    } else if (was_rectangular && core.settings[kSetAngleUnit] != s.st.shown_angle_unit) {
        // A unit chosen while a+jb was shown only named itself there; every
        // other data type computes in the unit the status line names.
        set_angle_unit(calc, static_cast<AngleUnit>(s.st.shown_angle_unit));
    }
    if (s.st.blink_on_type_change && s.st.calc_mode != CalcMode::Simple &&
        s.st.calc_mode != CalcMode::Base) {
        // Counting starts again at zero, so a second type change during the blinking still gets
        // its five ticks.
        s.st.blink_ticks = 0;
        s.host.start_timer(kTimerTypeBlink, 500);
    }
    s.st.full_redraw = true;  // the mode row of the pad changes
}

// Item numbers count from 1. In the step run, the unit popup, the lists and the graphic mode do
// not respond.
void scientific_status_item(ScreenContext& s, int item) {
    CoreState& core = s.calc->core;
    bool step = core.settings[kSetRunMode] == 1;
    switch (item) {
        case 1: if (!step) s.toggle_popup(kPopupUnit); break;
        case 2: s.toggle_popup(kPopupDataType); break;
        case 3: s.toggle_popup(kPopupAngle); break;
        case 7:
            if (step) break;
            if (core.data_mode() == DataMode::Mtx || core.data_mode() == DataMode::Vct)
                s.notify_user(u"Info", kGraphicRefused);
            else
                s.enter_mode(ModeChoice::Graphic);
            break;
        case 8:
            // The run mode is switched before the reset, so reset_calculator already finds the new
            // mode in the settings.
            core.settings[kSetRunMode] = step ? 0 : 1;
            reset_calculator(*s.calc, s.pad);
            break;
        case 4:
        case 5:
        case 6:
            // Items 4, 5 and 6 become list kinds 0, 1 and 2.
            if (!step) open_list_window(s, static_cast<ListKind>(item - 4), false);
            break;
        case 9: s.confirm_exit(); break;
        default: break;
    }
}

std::unique_ptr<Screen> make_scientific_screen() { return std::make_unique<ScientificScreen>(); }

}  // namespace zx
