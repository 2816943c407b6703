/*
 * Runs the grid, its buttons, its scroll bar and the typing into cells for the three kinds of
 * table. A pen-down notes in the shared TableRecord what it hit, and pen-up reads that note to
 * decide what to do. Many edits go as numbered codes to table_command; others call the table's
 * functions directly. The record's view flag chooses between two faces: the grid, set up by
 * show_table, and the calculator's lines with a statistics result, set up by run_statistics.
 * enter() settles which file to load before it shows the grid, and leave() writes the table before
 * it undoes the shared screen state.
 */
#include "screens/table/table_screen.h"

#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/data_type.h"
#include "engine/code_text.h"
#include "platform/text.h"
#include "screens/common/calc_bridge.h"
#include "screens/common/input_line.h"
#include "screens/list_window/list_window.h"
#include "screens/scientific/scientific_screen.h"
#include "screens/table/table_draw.h"
#include "screens/table/table_files.h"
#include "screens/table/table_record.h"
#include "stats/statistics.h"
#include "table/table_command.h"
#include "table/table_eval.h"
#include "table/table_file.h"
#include "table/table_print.h"
#include "ui/timer_ids.h"

namespace zx {

TableRecord& table_record(ScreenContext& s) {
    if (!s.table) s.table = std::make_unique<TableRecord>();
    return *s.table;
}

// Cannot create the record from a const context, so it returns null until table_record() has run
// once; find_label checks for that.
const TableRecord* find_table_record(const ScreenContext& s) { return s.table.get(); }

namespace {

const std::vector<std::u16string> kModeItems = {u"Calcul data", u"Calcul design", u"Title design"};
const std::vector<std::u16string> kEditItems = {u"Delete", u"Insert", u"Copy", u"Paste"};
const std::vector<std::u16string> kFunctionEditItems = {u"Fix Function", u"Free Function", u"Change Function",
                                                        u"Delete Function", u"Show Func. Pos."};
const std::vector<std::u16string> kInputItems = {u"Direct input data", u"Calcul input data"};
const std::vector<std::u16string> kElementItems = {u"Cell Function", u"Row Function", u"Col Function",
                                                   u"Data Variable", u"Row index",   u"Col index",
                                                   u"MaxRow index",  u"MaxCol index"};
const std::vector<std::u16string> kCalculateItems = {u"Cell Calculate", u"Row Calculate", u"Col Calculate",
                                                     u"All Calculate"};
// The code arrays run parallel to the item lists above: the chosen row is the index of the code,
// so "Change Function", row 2, sends 33. A list and its codes must keep the same order and length,
// and the counts given to pick() in popup_choice must follow.
constexpr int kEditCodes[] = {23, 24, 25, 26};
constexpr int kFunctionEditCodes[] = {28, 29, 33, 34, 53};
constexpr int kElementCodes[] = {41, 43, 44, 45, 47, 48, 49, 50};
constexpr int kCalculateCodes[] = {36, 37, 38, 39};

// Pad 1's keys whose text "Direct input data" sends into the cell.
constexpr std::u16string_view kKeyTexts[] = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8",
                                             u"9", u".", u"+", u"-", u"*", u"/", u"(", u")"};
constexpr int kClearKey = 20;
// Keys 49 to 80 are the paged function keys. On the statistics page the item number is the key
// minus 49, so it runs from 0 to 31.
constexpr int kFirstFunctionKey = 49;
constexpr int kLastFunctionKey = 80;
constexpr int kStatisticsPage = 6;
// The popup help box while the grid is shown: top right, over the titles.
constexpr Rect kTableHelpBox{135, 14, 225, 34};

const StatusItem kStatisticItems[] = {{u"input statistic data", {0, 0, 240, 14}}};

// Popups open at (30, 40), 100 pixels wide; the functions popup at (200, 5),
// moved left only as far as the screen needs.
void open_list(ScreenContext& s, const std::vector<std::u16string>& items, std::vector<uint8_t> marks) {
    // An empty marks vector opens a list without any marks. The labels are rendered right after
    // opening because they are drawn from the popup state that open_popup has just filled.
    open_popup(s.st, s.host, items, std::move(marks), 30, 30, 40, 0, 100);
    render_popup_items(s.popup_bitmaps, s.st.popup,
                       [&s](Bitmap& strip, const std::u16string& label, const Rect& row, bool) {
                           s.draw_label(strip, label, row, 5, 10, 400, kTextVCentre, kBlack);
                       });
}

// Lists the table's functions in their stored order, so that row i stands for function i + 1 when
// popup_choice passes it on.
void open_functions(ScreenContext& s, TableState& t) {
    std::vector<std::u16string> items;
    std::vector<uint8_t> marks;
    for (int i = 0; i < t.function_count; ++i) {
        items.push_back(t.functions[static_cast<size_t>(i)]);
        marks.push_back(t.placed_here_marks[static_cast<size_t>(i)] ? 1 : 0);
    }
    constexpr int kWidth = 190;
    // On a screen 240 wide this gives 240 - 228 = 12; from a width of 428 upwards the popup stays
    // at 200.
    const int x = std::min(200, s.width - (kWidth + 38));
    open_popup(s.st, s.host, items, std::move(marks), kFunctionTextLimit + 1, x, 5, 0, kWidth);
    render_popup_items(s.popup_bitmaps, s.st.popup,
                       [&s](Bitmap& strip, const std::u16string& code, const Rect& row, bool) {
                           draw_code_label(s, strip, code, row);
                       });
}

void clear_code(Calculator& calc) {
    calc.code.text.clear();
    calc.code.cursor = 0;
    // Counted again after the text is emptied, so that what is derived from the text does not
    // describe the old formula.
    count_tokens(calc.code);
}

// The feedback of a pen-down: the rectangle inverted on the window only.
void show_pressed(ScreenContext& s, const Rect& r) {
    // An empty rectangle means there is nothing to show as pressed.
    if (r.empty()) return;
    // The block is first copied fresh from the screen bitmap: inverting one that is already
    // inverted would make it look unpressed. As s.screen itself is not inverted, copying from it
    // again removes the effect.
    copy_block(s.window, r.left, r.top, r.width(), r.height(), s.screen, r.left, r.top);
    invert_rect(s.window, r);
    s.host.invalidate(r);
}

// Text appended after a glyph token gets a text token of its own, so that a
// digit typed after glyph 3 does not turn it into glyph 32.
std::u16string after(std::u16string_view existing, std::u16string_view text) {
    // With ":G3" in the cell, typing "2" yields ":S2" and the cell becomes ":G3:S2". The last
    // colon marks the start of the last token, and the length test covers a text that ends in a
    // colon. Text that brings its own colon already starts a token and is passed on unchanged.
    const size_t colon = existing.rfind(u':');
    const bool glyph_last = colon != std::u16string_view::npos && colon + 1 < existing.size() && existing[colon + 1] == u'G';
    if (glyph_last && !text.empty() && text[0] != u':') return u":S" + std::u16string(text);
    return std::u16string(text);
}

bool parse_number(const std::string& text, int& value) {
    // Six digits at most keep the value at or below 999999, so the sum below cannot overflow an
    // int. Signs and blanks are refused. After a failure value may hold the digits read so far, so
    // callers must look at the result first.
    if (text.empty() || text.size() > 6) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// The object itself holds just the kind. Everything that must outlast a change of screen lives in
// the TableRecord, which the three kinds share.
class TableScreen final : public Screen {
public:
    explicit TableScreen(TableKind kind) : kind_(kind) {}

    // Looks for a file in three places: a request from the table list wins over a choice left
    // pending, and with neither of them the kind's own default is taken.
    void enter(ScreenContext& s) override {
        TableRecord& r = table_record(s);
        s.st.record_panel_shown = false;
        s.st.matrix_row_arrows = false;
        s.st.statistic_input = false;
        set_pad_layout(s.calc->core, PadLayout::Scientific);
        CoreState& core = s.calc->core;
        core.settings[kSetRunMode] = 0;
        // The grid shows decimal numbers only (the buy list's prices too).
        core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Dec);
        // Taken even when a request follows, so that an old pending choice cannot turn up at a
        // later entry.
        TableChoice choice = take_pending_choice(r);
        if (!s.st.table_file_request.empty()) {
            // The table list's "open": the file's name decides its kind.
            choice = choose_opened_table(s.st.table_file_request);
            // Cleared before a possible change of mode, because leave() reads a filled request as
            // a sign that another file is about to replace the table, and would ask about saving.
            s.st.table_file_request.clear();
            if (choice.kind != kind_) {
                // The file belongs to another kind's screen. The choice is stored before the mode
                // changes, since that screen's enter() picks it up from there; returning here
                // keeps this screen from loading the file and showing its grid.
                r.pending = choice;
                s.enter_mode(table_mode_of(choice.kind));
                return;
            }
        }
        // An empty file name stands for no choice at all.
        if (choice.file_name.empty()) {
            choice = kind_ == TableKind::Statistic ? choose_statistic_table()
                     : kind_ == TableKind::BuyList ? choose_buy_list_table()
                                                   : choose_plain_table(r.table);
        }
        // The table is loaded before the view is switched on, so the grid is not announced with
        // the previous contents.
        open_table_file(s.folder, choice, r.table);
        show_table(s, r);
    }

    void leave(ScreenContext& s) override {
        TableRecord& r = table_record(s);
        // Another table file about to replace this one asks first; any
        // other way out keeps the edits in the file.
        if (!s.st.table_file_request.empty()) settle_changed_table(s, r, false);
        // Comes after the question above, so that a No has already given the edits up by the time
        // the table is written.
        save_if_modified(s, r);
        r.view = false;
        s.st.statistic_input = false;
        s.st.scroll_bars[0].visible = false;
        // A default-constructed ShellState supplies the normal help box, replacing the one
        // show_table moved over the titles. What show_table sets for the grid has to be taken back
        // here, or the next screen would inherit it.
        s.st.help_box = ShellState{}.help_box;
        s.calc->core.settings[kSetView] = 0;
        stop_bar_timers(s, r);
    }

    // Saves without asking and leaves the view settings alone, as the calculator is closing.
    void shutdown(ScreenContext& s) override { save_if_modified(s, table_record(s)); }

    StatusSet status_items(const ScreenContext& s) const override {
        // While a statistics result is shown, one wide item replaces the scientific set;
        // status_item knows it as item 1.
        if (s.st.statistic_input) {
            StatusSet set;
            set.id = 4;
            set.fill(kStatisticItems);
            return set;
        }
        return scientific_status_items(s.st, s.calc->core);
    }

    void status_item(ScreenContext& s, int item) override {
        TableRecord& r = table_record(s);
        if (s.st.statistic_input) {
            if (item != 1) return;
            // Back to the data: the result and the formula were for the
            // calculator's lines.
            clear_code(*s.calc);
            s.calc->engine.text_line.clear();
            s.pad.statistics_shown = false;
            // Goes last, after the formula and the text line are emptied, because it hands the
            // input back to the table cell and leftovers of the calculation could otherwise reach
            // the cell.
            show_table(s, r);
            return;
        }
        scientific_status_item(s, item);
    }

    Rect display_region() const override { return kTablePanel; }

    bool has_input_line(const ScreenContext& s) const override { return s.st.statistic_input; }

    void draw_display(ScreenContext& s) override {
        TableRecord& r = table_record(s);
        // With the view off the display band belongs to the calculator, so its ordinary lines are
        // drawn there.
        if (!r.view) {
            draw_display_lines(s.display, s.renderer, *s.calc, s.st, s.pad);
            return;
        }
        // The panel covers the face: it is drawn whole, not over the picture.
        fill_rect(s.screen, kTablePanel, kWhite);
        draw_table_panel(s, r, s.display);
    }

    bool open_popup(ScreenContext& s, int id) override {
        TableRecord& r = table_record(s);
        TableState& t = r.table;
        switch (id) {
            case kPopupTableMode: {
                std::vector<uint8_t> marks(3, 0);
                // The list has three entries for modes 0 to 2. A mode with a higher value has no
                // entry and would index past the marks, so nothing is marked for it.
                if (static_cast<int>(t.mode) <= 2) marks[static_cast<size_t>(t.mode)] = 1;
                open_list(s, kModeItems, marks);
                return true;
            }
            case kPopupTableEdit: open_list(s, kEditItems, {}); return true;
            case kPopupFunctionEdit: open_list(s, kFunctionEditItems, {}); return true;
            case kPopupTableInput:
                // The two marks are worked out separately: with InputMode::None neither entry is
                // marked.
                open_list(s, kInputItems,
                          {static_cast<uint8_t>(t.input_mode == InputMode::Direct),
                           static_cast<uint8_t>(t.input_mode == InputMode::Calcul)});
                return true;
            case kPopupTableElements: open_list(s, kElementItems, {}); return true;
            case kPopupTableCalculate: open_list(s, kCalculateItems, {}); return true;
            case kPopupTableFunctions: open_functions(s, t); return true;
            default: return false;
        }
    }

    bool popup_choice(ScreenContext& s, int id, int i) override {
        TableRecord& r = table_record(s);
        TableState& t = r.table;
        Calculator& calc = *s.calc;
        // Turns a row into its command code. A row outside the list does nothing but still counts
        // as handled, so the popup's answer is not offered elsewhere.
        auto pick = [&](const int* codes, int n) {
            if (i >= 0 && i < n) table_command(calc, t, codes[i]);
            return true;
        };
        switch (id) {
            case kPopupTableMode:
                if (i >= 0 && i <= 2) set_table_mode(t, static_cast<TableMode>(i));
                return true;
            case kPopupTableEdit: return pick(kEditCodes, 4);
            case kPopupFunctionEdit: return pick(kFunctionEditCodes, 5);
            case kPopupTableInput:
                // Row 0, direct input, sends 31; any other value sends 30. The text line is loaded
                // afterwards so that it is prepared under the new input mode.
                table_command(calc, t, i == 0 ? 31 : 30);
                load_text_line_for_selection(calc, t);
                return true;
            case kPopupTableElements: return pick(kElementCodes, 8);
            case kPopupTableCalculate: return pick(kCalculateCodes, 4);
            // Functions are numbered from 1 in this command: the first row, i = 0, sends 1.
            case kPopupTableFunctions: table_command(calc, t, 35, i + 1); return true;
            default: return false;
        }
    }

    bool pen_down(ScreenContext& s, int x, int y) override {
        TableRecord& r = table_record(s);
        // With the grid hidden, or a list window open over it, the pen is left to others.
        if (!r.view || s.st.list_window_open) return false;
        // The three notes are reset before any hit test, so that pen_up cannot act on what an
        // earlier tap left behind.
        r.button_down = 0;
        r.grid_down = false;
        r.bar_down = false;
        if (kTableBarRect.contains(x, y)) {
            const BarPart part = bar_pen_down(r.bar, x, y);
            if (part == BarPart::None) return false;
            r.bar_down = true;
            s.st.panel_id = PanelId::Table;
            // The thumb follows the pen through pen_move and needs no timer. The arrows and the
            // track repeat while held: one wait of 200, then steps at intervals of 100.
            if (part != BarPart::Thumb) {
                s.host.start_timer(kTimerBarDelay, 200);
                const BarRect& b = part == BarPart::FirstArrow ? r.bar.first_arrow : r.bar.second_arrow;
                // Just the arrows are shown pressed, not the track. The bar's rectangles include
                // their right and bottom edges while Rect excludes them, hence the + 1.
                if (part == BarPart::FirstArrow || part == BarPart::SecondArrow)
                    show_pressed(s, Rect{b.left, b.top, b.right + 1, b.bottom + 1});
            }
            return true;
        }
        if (kTableGrid.contains(x, y)) {
            // The cell is selected as soon as the pen touches it; the command that completes the
            // tap waits for pen_up.
            select_under_pen(s, r, x, y);
            r.grid_down = true;
            s.st.panel_id = PanelId::Table;
            return true;
        }
        if (y >= kTableButtonTop && y < kTableButtonBottom && x >= 0 && x < 240) {
            for (int b = 1; b <= 9; ++b) {
                const Rect rect = table_button_rect(b);
                // An empty label means that the button does not exist in the present mode, so it
                // cannot be pressed.
                if (!rect.contains(x, y) || table_button_label(r, b).empty()) continue;
                r.button_down = b;
                s.st.panel_id = PanelId::Table;
                show_pressed(s, rect);
                return true;
            }
            return true;  // the row takes the pen even between buttons
        }
        return false;
    }

    void pen_move(ScreenContext& s, int x, int y) override {
        TableRecord& r = table_record(s);
        // Dragging concerns the thumb alone; for the other parts the pen's movement is ignored and
        // the timers do the work.
        if (!r.bar_down || r.bar.pressed != BarPart::Thumb) return;
        // Redraws when the drag really moved the bar, not at every pen movement.
        if (bar_drag(r.bar, x, y)) {
            follow_table_bar(r.bar, r.table);
            s.show_screen();
        }
    }

    bool pen_up(ScreenContext& s, int x, int y) override {
        TableRecord& r = table_record(s);
        TableState& t = r.table;
        if (r.bar_down) {
            // Cleared before the timers stop, so that a tick still on its way finds the flag down
            // and does not scroll.
            r.bar_down = false;
            stop_bar_timers(s, r);
            bar_pen_up(r.bar, x, y);
            // The table takes its first visible cells from the bar, so it must follow after the
            // bar has handled the pen-up.
            follow_table_bar(r.bar, t);
            return true;
        }
        if (r.grid_down) {
            r.grid_down = false;
            table_command(*s.calc, t, 21);
            return true;
        }
        const int b = r.button_down;
        // The number is forgotten before the button acts, since that may open a popup or leave
        // this screen. Lifting the pen outside the button that was pressed cancels it.
        r.button_down = 0;
        if (b == 0 || !table_button_rect(b).contains(x, y)) return true;
        button(s, r, b);
        return true;
    }

    bool find_label(const ScreenContext& s, std::u16string_view label, Rect& where) const override {
        const TableRecord* r = find_table_record(s);
        if (!r || !r->view) return false;
        for (int b = 1; b <= 9; ++b) {
            if (table_button_label(*r, b) != label) continue;
            where = table_button_rect(b);
            return true;
        }
        return false;
    }

    bool timer(ScreenContext& s, int id) override {
        TableRecord& r = table_record(s);
        if (id == kTimerBarDelay) {
            // The delay runs once and then hands over to the repeat timer, provided the pen is
            // still on the bar.
            s.host.stop_timer(kTimerBarDelay);
            if (r.bar_down) s.host.start_timer(kTimerBarRepeat, 100);
            return true;
        }
        if (id == kTimerBarRepeat) {
            if (!r.bar_down) {
                s.host.stop_timer(kTimerBarRepeat);
                return true;
            }
            // A step that moves nothing, as at the end of the range, skips the redraw but keeps
            // the timer until the pen is lifted.
            if (bar_step(r.bar, r.bar.pressed)) {
                follow_table_bar(r.bar, r.table);
                s.show_screen();
            }
            return true;
        }
        return false;
    }

    bool key_pressed(ScreenContext& s, int key) override {
        TableRecord& r = table_record(s);
        // Any key takes the statistics display down first; run_statistics puts it up again if the
        // key asks for such a result.
        s.pad.statistics_shown = false;
        if (s.st.list_window_open) return Screen::key_pressed(s, key);
        if (!r.view) {
            // Statistics keys also work while a result is on show, so another one can be asked for
            // without returning to the grid.
            if (key >= kFirstFunctionKey && key <= kLastFunctionKey && s.st.function_page == kStatisticsPage) {
                s.pad.pressed_key = -1;
                run_statistics(s, r, key - kFirstFunctionKey);
                return true;
            }
            return Screen::key_pressed(s, key);
        }
        TableState& t = r.table;
        Calculator& calc = *s.calc;
        const int page = s.st.function_page;
        const bool function_key = key >= kFirstFunctionKey && key <= kLastFunctionKey;
        if (function_key && page == kStatisticsPage) {
            s.pad.pressed_key = -1;
            run_statistics(s, r, key - kFirstFunctionKey);
            return true;
        }
        if (key == kClearKey) {
            // The pad handles the key first, as in the other modes, and then the table gets its
            // own clear command.
            Screen::key_pressed(s, key);
            table_command(calc, t, 10);
            return true;
        }
        std::u16string text;
        // Key numbers start at 1: key 1 gives "0", key 11 gives "." and key 17, the last one,
        // gives ")".
        if (key >= 1 && key <= static_cast<int>(std::size(kKeyTexts))) text = kKeyTexts[key - 1];
        // On pages 2 to 5 the label shown on the key is itself the text to be typed.
        if (function_key && page >= 2 && page <= 5) text = key_label(pad_view(s.st, calc.core), key);
        if (text.empty()) return Screen::key_pressed(s, key);
        // "Direct input data" (and the title design, which has no input
        // mode) types into the cell; a function being written takes the keys.
        const bool direct = t.input_mode == InputMode::Direct ||
                            (t.mode == TableMode::TitleDesign && t.input_mode == InputMode::None);
        if (direct && !t.function_editing && cell_accepts_input(t)) {
            s.pad.pressed_key = -1;
            // The help box, moved to the top right over the grid, shows the
            // cell's text as it grows.
            append_to_cell(t, after(t.cell(t.current_row, t.current_col), text));
            calc.core.hint_text = std::u16string(t.cell(t.current_row, t.current_col));
            return true;
        }
        if (function_key) {
            // The letters and glyphs of pages 2..5 go into the text line.
            s.pad.pressed_key = -1;
            const std::u16string added = after(calc.engine.text_line, text);
            // A text that would pass the limit is dropped whole, because cutting it could leave
            // half a token at the end of the line.
            if (calc.engine.text_line.size() + added.size() <= static_cast<size_t>(kTextLineLimit))
                calc.engine.text_line += added;
            return true;
        }
        // Digits and operators that do not go straight into a cell reach the calculator as usual.
        return Screen::key_pressed(s, key);
    }

    bool file_command(ScreenContext& s, bool open, int item) override {
        if (item != 3) return false;
        table_file_command(s, open);
        return true;
    }

    bool report(ScreenContext& s, const std::string& what, std::string& line) override {
        const TableRecord& r = table_record(s);
        if (what == "table") {
            line = print_table(r.table);
            return true;
        }
        if (what == "view") {
            line = "view: row=" + std::to_string(r.table.first_visible_row) +
                   " col=" + std::to_string(r.table.first_visible_col) + " input=" +
                   std::to_string(static_cast<int>(r.table.input_mode)) + " shown=" + (r.view ? "1" : "0");
            return true;
        }
        if (what == "stats") {
            line = print_stats(r.stats);
            return true;
        }
        // For "cell 3 12" the rest is "3 12", which splits at the blank into row 3 and column 12.
        // A missing or second blank makes the request fail.
        if (what.rfind("cell ", 0) == 0) {
            const std::string rest = what.substr(5);
            const size_t blank = rest.find(' ');
            int row = 0, col = 0;
            if (blank == std::string::npos || !parse_number(rest.substr(0, blank), row) ||
                !parse_number(rest.substr(blank + 1), col))
                return false;
            line = print_cell(r.table, row, col);
            return true;
        }
        if (what.rfind("function ", 0) == 0) {
            int n = 0;
            if (!parse_number(what.substr(9), n)) return false;
            line = print_function(r.table, n);
            return true;
        }
        return false;
    }

private:
    // The table view of this screen: the grid, its bar, the cell input.
    void show_table(ScreenContext& s, TableRecord& r) {
        // Switches the shared state to the grid. It serves both enter() and the return from a
        // statistics result, so it sets all it needs and relies on nothing left from before.
        r.view = true;
        s.st.statistic_input = false;
        s.st.calc_mode = kind_ == TableKind::Statistic ? CalcMode::Statistic : CalcMode::Table;
        s.st.scroll_bars[0] = ScrollBarState{true, true, Rect{kTableBarRect.left, kTableBarRect.top,
                                                             kTableBarRect.right + 1, kTableBarRect.bottom + 1}};
        s.calc->core.settings[kSetView] = 2;
        // From here on the input belongs to the selected cell; run_statistics gives it to the code
        // input.
        s.calc->input_owner = InputOwner::TableCell;
        s.st.display_region = kTablePanel;
        s.st.help_box = kTableHelpBox;
        apply_block(s.display, kTablePanel, RasterOp::Whiteness);
    }

    void run_statistics(ScreenContext& s, TableRecord& r, int item) {
        Calculator& calc = *s.calc;
        // Statistics run on decimal data; with another data type the key has no effect.
        if (calc.core.data_mode() != DataMode::Dec) return;
        if (item < 0 || item >= kStatisticsItems) return;
        // Any result other than 1 leaves the view as it is, so the grid stays in front unless
        // there is something to show.
        if (statistics_item(calc, r.table, r.stats, item) != 1) return;
        s.pad.statistics_shown = item < kFirstModelItem;
        // If the calculator's lines are already in front, the switch below was made by an earlier
        // key.
        if (!r.view) return;
        // The result shows on the calculator's own lines.
        r.view = false;
        s.st.statistic_input = true;
        s.st.calc_mode = CalcMode::Scientific;
        s.st.scroll_bars[0].visible = false;
        s.st.help_box = ShellState{}.help_box;
        s.calc->core.settings[kSetView] = 0;
        s.calc->input_owner = InputOwner::CodeInput;
        s.st.full_redraw = true;
    }

    void select_under_pen(ScreenContext& s, TableRecord& r, int x, int y) {
        const TableState& t = r.table;
        const GridLayout& g = r.grid;
        // Turns the pen's height into a drawn row, counted from 0 at the top of the grid. The
        // layout of the last drawing then gives the table row, which differs once the table is
        // scrolled.
        const int display_row = (y - kTableGrid.top) / kTableRowHeight;
        int row = t.rows + 2;  // beyond the drawn rows
        if (display_row < g.row_count) row = g.row_index[static_cast<size_t>(display_row)];
        int col = t.cols + 2;
        // A column covers its left edge up to, but not including, the next one's, so a pen on a
        // border hits one column. The extra entry in col_x closes the last column.
        for (int m = 0; m < g.col_count; ++m)
            if (x >= g.col_x[static_cast<size_t>(m)] && x < g.col_x[static_cast<size_t>(m) + 1])
                col = g.col_index[static_cast<size_t>(m)];
        select_cell(*s.calc, r.table, row, col);
        // The rectangle is taken from the table's current cell after the selection, not from row
        // and col, so it shows what select_cell settled on.
        show_pressed(s, shown_cell_rect(r, r.table.current_row, r.table.current_col));
    }

    // The same button number means different things by table mode and by whether a function is
    // being written. A button without a meaning in the present mode falls through and does
    // nothing.
    void button(ScreenContext& s, TableRecord& r, int b) {
        TableState& t = r.table;
        Calculator& calc = *s.calc;
        const TableMode mode = t.mode;
        switch (b) {
            case 1:
                if (mode != TableMode::Statistic && mode != TableMode::BuyList) s.toggle_popup(kPopupTableMode);
                break;
            case 2: s.toggle_popup(mode == TableMode::CalculDesign ? kPopupFunctionEdit : kPopupTableEdit); break;
            case 3:
                if (mode == TableMode::CalculDesign) s.toggle_popup(kPopupTableElements);
                else if (mode != TableMode::TitleDesign) s.toggle_popup(kPopupTableInput);
                break;
            case 4:
                if (mode == TableMode::CalculData) {
                    // Set before the popup opens, so the calculation is chosen with direct input
                    // already in force.
                    t.input_mode = InputMode::Direct;
                    s.toggle_popup(kPopupTableCalculate);
                } else if (mode == TableMode::CalculDesign) {
                    // A table without functions has nothing to choose from.
                    if (t.function_count == 0) break;
                    // Runs before the popup opens, so that open_functions reads the function texts
                    // and marks as this command leaves them.
                    table_command(calc, t, 52);
                    s.toggle_popup(kPopupTableFunctions);
                } else if (mode == TableMode::BuyList) {
                    buy_list_calculate(calc, t);
                }
                break;
            case 5:
                if (mode == TableMode::CalculDesign) {
                    table_command(calc, t, 9);
                    clear_code(calc);
                } else if (mode == TableMode::BuyList) {
                    toggle_buy_list_titles(t);
                    // Evaluated after the toggle. Title design takes direct input, 31; otherwise
                    // calculated input is kept with 30, and any other input mode becomes direct.
                    table_command(calc, t, t.title_design ? 31 : (t.input_mode == InputMode::Calcul ? 30 : 31));
                }
                break;
            // While a function is written they scroll its formula instead.
            case 6:
                if (t.function_editing) ++r.strip_scroll;
                else table_command(calc, t, 6);
                break;
            case 7:
                // Stops at zero, where the end of the formula is in view.
                if (t.function_editing) r.strip_scroll = std::max(r.strip_scroll - 1, 0);
                else table_command(calc, t, 7);
                break;
            case 8:
                insert_token(calc.core, calc.code, u"Back", u"");
                table_command(calc, t, 54);
                break;
            case 9:
                if (t.function_editing) {
                    // While a function is being written this button ends the writing and stays in
                    // the table; pressed otherwise, it leaves for the scientific mode.
                    table_command(calc, t, 51);
                    calc.engine.text_line.clear();
                } else {
                    s.enter_mode(ModeChoice::Scientific);
                }
                break;
            default: break;
        }
    }

    void stop_bar_timers(ScreenContext& s, TableRecord&) {
        // Both are stopped because the pen may be lifted during the first wait or during the
        // repeats.
        s.host.stop_timer(kTimerBarDelay);
        s.host.stop_timer(kTimerBarRepeat);
    }

    TableKind kind_;
};

}  // namespace

std::unique_ptr<Screen> make_table_screen() { return std::make_unique<TableScreen>(TableKind::Plain); }
std::unique_ptr<Screen> make_statistic_screen() { return std::make_unique<TableScreen>(TableKind::Statistic); }
std::unique_ptr<Screen> make_buy_list_screen() { return std::make_unique<TableScreen>(TableKind::BuyList); }

}  // namespace zx
