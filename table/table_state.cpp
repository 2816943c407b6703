/*
 * Edits the table model: its size, cell texts, functions and placements. The cells lie in one flat
 * array with cols + 2 slots per row, so a new column count moves nearly every cell; inserting,
 * deleting and growing therefore go through rebuild(), which copies into a fresh array. Most
 * commands act on the current row and column and return 1 when done and 0 when refused. Typed text
 * passes cell_accepts_input and then set_cell, which cuts it and marks the table modified.
 * Function texts travel between the calculator's code input and the function slots.
 */
#include "table/table_state.h"

#include <algorithm>
#include <string>

#include "core/calculator.h"
#include "engine/code_text.h"
#include "engine/number_text.h"
#include "numeric/value.h"

namespace zx {

namespace {

const std::u16string kStackOverflow = u"Stack overflow";

std::u16string cut(std::u16string_view text, int limit) {
    return std::u16string(text.substr(0, std::min<size_t>(text.size(), static_cast<size_t>(limit))));
}

std::u16string numbered(std::u16string_view prefix, int n) {
    std::u16string s(prefix);
    for (char c : std::to_string(n)) s += static_cast<char16_t>(c);
    return s;
}

// The default labels of a rows x cols grid.
void fill_defaults(std::array<std::u16string, kTableCellSlots>& cells, int rows, int cols) {
    for (auto& c : cells) c.clear();
    const int stride = cols + 2;
    cells[0] = u"Table";
    for (int k = 1; k <= cols; ++k) cells[k] = numbered(u"col", k - 1);
    cells[cols + 1] = u"new";
    for (int i = 1; i <= rows; ++i) cells[i * stride] = numbered(u"row", i - 1);
    cells[(rows + 1) * stride] = u"new";
}

// Rebuilds the grid at a new size: default labels, then for every kept cell
// of the new grid the old cell that source() names (a row or column below 0
// keeps the default).
template <typename Source>
void rebuild(TableState& t, int new_rows, int new_cols, Source source) {
    std::array<std::u16string, kTableCellSlots> scratch;
    fill_defaults(scratch, new_rows, new_cols);
    // The loops stop short of the "new" row and column, whose labels come from fill_defaults.
    // Going from 2 x 1 to 2 x 2 raises the stride from 3 to 4, so cell (1,1) moves from slot 4 to
    // slot 5.
    for (int i = 0; i <= new_rows; ++i) {
        for (int k = 0; k <= new_cols; ++k) {
            const CellPos from = source(i, k);
            if (from.row < 0 || from.col < 0 || !t.in_grid(from.row, from.col)) continue;
            scratch[static_cast<size_t>(k + i * (new_cols + 2))] = t.cells[static_cast<size_t>(t.slot(from.row, from.col))];
        }
    }
    // Cells and size change only after the loop, because slot() and the source functions read the
    // old grid through t.rows and t.cols.
    t.cells = std::move(scratch);
    t.rows = new_rows;
    t.cols = new_cols;
    t.modified = true;
}

// The upper bounds include the "new" row and column, which may be selected.
void clamp_selection(TableState& t) {
    t.current_row = std::clamp(t.current_row, 0, t.rows + 1);
    t.current_col = std::clamp(t.current_col, 0, t.cols + 1);
}

// Returns true when the size is refused; the caller must then leave the table alone.
bool refuse_size(Calculator& calc, int rows, int cols) {
    if (grid_fits(rows, cols)) return false;
    calc.core.hint_text = kStackOverflow;
    return true;
}

// The buy list keeps its total row last and its total placement on it.
void follow_total_row(TableState& t) {
    // The total placement is known only by its index 1, so the order of placements matters. Call
    // this after the resize, when t.rows is already the new last row.
    if (t.kind == TableKind::BuyList && t.placement_count >= 2) t.placements[1].row = t.rows;
}

// Deleting, inserting, copying and pasting all stop here, which keeps the statistic table's title
// row fixed.
bool templated_title_row(const TableState& t) { return t.kind == TableKind::Statistic && t.current_row == 0; }

void clear_code_input(Calculator& calc) {
    calc.code.text.clear();
    calc.code.cursor = 0;
    count_tokens(calc.code);
}

void load_code_input(Calculator& calc, std::u16string_view text) {
    calc.code.text = cut(text, kCodeTextLimit);
    calc.code.cursor = 0;
    count_tokens(calc.code);
}

}  // namespace

int TableState::slot(int row, int col) const {
    // Both limits are needed: a column past cols + 1 would otherwise land in the next row's slots.
    // The "new" row and column count as inside.
    if (row < 0 || col < 0 || row > rows + 1 || col > cols + 1) return -1;
    const int s = col + row * (cols + 2);
    return s < kTableCellSlots ? s : -1;
}

// The view points into the cells array, so it holds only until that cell is written or the grid is
// rebuilt.
std::u16string_view TableState::cell(int row, int col) const {
    const int s = slot(row, col);
    return s < 0 ? std::u16string_view{} : std::u16string_view(cells[static_cast<size_t>(s)]);
}

void TableState::set_cell(int row, int col, std::u16string_view text) {
    const int s = slot(row, col);
    if (s < 0) return;
    cells[static_cast<size_t>(s)] = cut(text, kCellTextLimit);
    modified = true;
}

bool grid_fits(int rows, int cols) {
    // Each dimension is limited before the product is formed, so a huge count from a file cannot
    // overflow it. The 2 added to each covers the title line and the "new" line.
    return rows >= 0 && cols >= 0 && rows < kTableCellSlots && cols < kTableCellSlots &&
           (rows + 2) * (cols + 2) < kTableCellSlots;
}

// Kind, mode, file name, scroll position and the modified flag stay; parse_table_text relies on
// this to keep the file's identity.
void clear_table(TableState& t) {
    for (auto& c : t.cells) c.clear();
    t.rows = t.cols = 0;
    for (auto& f : t.functions) f.clear();
    t.function_count = 0;
    t.selected_function = 0;
    t.function_editing = false;
    t.placed_here_marks = {};
    t.placements = {};
    t.placement_count = 0;
    t.current_row = t.current_col = 0;
    t.copy_mark = {};
}

bool set_default_grid(TableState& t, int rows, int cols) {
    if (!grid_fits(rows, cols)) return false;
    fill_defaults(t.cells, rows, cols);
    t.rows = rows;
    t.cols = cols;
    return true;
}

void normalize_empty_table(TableState& t) {
    if (t.rows > 0 && t.cols > 0) return;
    const int old_rows = t.rows;
    const int old_cols = t.cols;
    // rebuild() sets the modified flag, but filling up an empty table is no edit by the user, so
    // the old value is put back below.
    const bool modified = t.modified;
    // The dimension that is there keeps its titles and cells; so does the
    // corner, which holds the file's name after loading.
    rebuild(t, std::max(t.rows, 1), std::max(t.cols, 1), [&](int i, int k) {
        // The bounds leave out the old "new" labels, which would otherwise turn into titles. A 0 x
        // 3 table becomes 1 x 3 with its column titles kept and "row0" added; an empty old cell
        // takes the default label.
        const bool kept = i <= old_rows && k <= old_cols && !t.cell(i, k).empty();
        return kept ? CellPos{i, k} : CellPos{-1, -1};
    });
    if (old_rows == 0 && old_cols == 0) t.first_visible_row = t.first_visible_col = 0;
    t.modified = modified;
    clamp_selection(t);
}

// Entering title design ends function editing and switches input off. The other modes leave both
// as they are, so input_mode is not restored here.
void set_table_mode(TableState& t, TableMode mode) {
    t.mode = mode;
    t.title_design = mode == TableMode::TitleDesign;
    if (t.title_design) {
        t.function_editing = false;
        t.input_mode = InputMode::None;
    }
}

// Only the title_design flag and the input mode change, not t.mode. An input mode of Calcul
// becomes Direct while titles are edited and Calcul again afterwards.
bool toggle_buy_list_titles(TableState& t) {
    if (!t.title_design) {
        t.saved_input_mode = t.input_mode;
        t.title_design = true;
        t.input_mode = InputMode::Direct;
    } else {
        t.title_design = false;
        t.input_mode = t.saved_input_mode;
    }
    return t.title_design;
}

// Never shrinks, since each size is raised to at least the present one. 0 means either that
// nothing had to grow or that growth was refused; the hint is set only in the second case.
int grow_table(Calculator& calc, TableState& t, int new_rows, int new_cols) {
    new_rows = std::max(new_rows, t.rows);
    new_cols = std::max(new_cols, t.cols);
    if (new_rows == t.rows && new_cols == t.cols) return 0;
    if (new_cols > t.cols && t.kind != TableKind::Plain) {
        calc.core.hint_text = kStackOverflow;
        return 0;
    }
    if (refuse_size(calc, new_rows, new_cols)) return 0;
    const int old_rows = t.rows;
    const bool move_total = t.kind == TableKind::BuyList && old_rows >= 1 && new_rows > old_rows;
    rebuild(t, new_rows, new_cols, [&](int i, int k) {
        // Growing a buy list from 3 to 5 rows moves old row 3, the total, to row 5, and rows 3 and
        // 4 start with default titles and empty cells.
        if (move_total && i >= old_rows) return i == new_rows ? CellPos{old_rows, k} : CellPos{-1, -1};
        return i <= old_rows ? CellPos{i, k} : CellPos{-1, -1};
    });
    follow_total_row(t);
    return 1;
}

// The selection decides what goes: a column title deletes its column, a row title its row, and a
// data cell loses its last character. The corner and the "new" cells do nothing.
int delete_line(Calculator& calc, TableState& t) {
    if (templated_title_row(t)) return 0;
    const int r = t.current_row;
    const int c = t.current_col;
    if (r == 0 && c >= 1 && c <= t.cols) {
        // At least one column remains: deleting the last one only empties it and resets its title.
        // Otherwise, deleting column 2 of 4 makes new columns 1, 2, 3 take old columns 1, 3, 4,
        // titles included.
        const int new_cols = std::max(t.cols - 1, 1);
        const bool last = t.cols == 1;
        rebuild(t, t.rows, new_cols, [&](int i, int k) {
            if (last) return k == 0 ? CellPos{i, 0} : CellPos{-1, -1};
            return CellPos{i, k < c ? k : k + 1};
        });
        clamp_selection(t);
        return 1;
    }
    if (c == 0 && r >= 1 && r <= t.rows) {
        const int new_rows = std::max(t.rows - 1, 1);
        const bool last = t.rows == 1;
        rebuild(t, new_rows, t.cols, [&](int i, int k) {
            if (last) return i == 0 ? CellPos{0, k} : CellPos{-1, -1};
            return CellPos{i < r ? i : i + 1, k};
        });
        follow_total_row(t);
        clamp_selection(t);
        return 1;
    }
    if (t.is_data_cell(r, c)) {
        delete_last_char(calc, t);
        return 1;
    }
    return 0;
}

int insert_line(Calculator& calc, TableState& t) {
    if (templated_title_row(t)) return 0;
    const int r = t.current_row;
    const int c = t.current_col;
    // An insertion sets every title and the corner back to the defaults, so the numbering has no
    // gap; own titles are not carried over, unlike in grow_table.
    const auto titles_reset = [](int i, int k, CellPos from) { return (i == 0 || k == 0) ? CellPos{-1, -1} : from; };
    if (r == 0 && c >= 1 && c <= t.cols) {
        if (t.kind != TableKind::Plain) return 0;  // these kinds take no new column
        if (refuse_size(calc, t.rows, t.cols + 1)) return 0;
        rebuild(t, t.rows, t.cols + 1, [&](int i, int k) {
            // The new column is a copy of the selected one, placed after it: with c = 2 of 3, new
            // columns 1, 2, 3, 4 take old columns 1, 2, 2, 3.
            return titles_reset(i, k, CellPos{i, k <= c ? k : k - 1});
        });
        return 1;
    }
    if (c == 0 && r >= 1 && r <= t.rows) {
        if (refuse_size(calc, t.rows + 1, t.cols)) return 0;
        // The buy list's total row stays last: a row asked for after it goes
        // before it, and starts empty.
        const bool before_total = t.kind == TableKind::BuyList && r == t.rows;
        const int after = before_total ? r - 1 : r;
        rebuild(t, t.rows + 1, t.cols, [&](int i, int k) {
            if (before_total && i == after + 1) return CellPos{-1, -1};
            // A plain insertion after row r gives rows r and r + 1 the old row r. With the buy
            // list's total in row 4, row 4 is left empty by the line above and row 5 takes old row
            // 4.
            return titles_reset(i, k, CellPos{i <= after + 1 ? std::min(i, r) : i - 1, k});
        });
        follow_total_row(t);
        return 1;
    }
    return 0;
}

void copy_mark(TableState& t) {
    if (templated_title_row(t)) return;
    // The position is kept, not the text, so a paste takes what the cell holds at that time.
    t.copy_mark = CellPos{t.current_row, t.current_col};
}

// Pastes cell to cell, row title to row title or column title to column title, each with its whole
// line in the last two cases. The mark is checked against the present grid, which may have shrunk
// since it was set.
int paste_mark(TableState& t) {
    if (templated_title_row(t)) return 0;
    const CellPos from = t.copy_mark;
    const int r = t.current_row;
    const int c = t.current_col;
    if (t.is_data_cell(from.row, from.col) && t.is_data_cell(r, c)) {
        t.set_cell(r, c, std::u16string(t.cell(from.row, from.col)));
        return 1;
    }
    if (from.col == 0 && c == 0 && from.row >= 0 && from.row <= t.rows && r >= 0 && r <= t.rows) {
        for (int k = 0; k <= t.cols; ++k) t.set_cell(r, k, std::u16string(t.cell(from.row, k)));
        return 1;
    }
    if (from.row == 0 && r == 0 && from.col >= 0 && from.col <= t.cols && c >= 0 && c <= t.cols) {
        for (int i = 0; i <= t.rows; ++i) t.set_cell(i, c, std::u16string(t.cell(i, from.col)));
        return 1;
    }
    return 0;
}

int add_new_line(Calculator& calc, TableState& t) {
    if (t.current_row == 0 && t.current_col == t.cols + 1) {
        if (t.kind != TableKind::Plain) return 0;
        if (grow_table(calc, t, t.rows, t.cols + 1) != 1) return 0;
        t.current_row = 1;
        // t.cols already counts the new column, so the selection lands on its first data cell:
        // with 2 columns, (0,3) leads to (1,3).
        t.current_col = t.cols;
        return 1;
    }
    if (t.current_col == 0 && t.current_row == t.rows + 1) {
        if (grow_table(calc, t, t.rows + 1, t.cols) != 1) return 0;
        // In the buy list the new row is the one before the total row.
        t.current_row = t.kind == TableKind::BuyList && t.rows >= 2 ? t.rows - 1 : t.rows;
        t.current_col = 1;
        return 1;
    }
    return 0;
}

bool cell_accepts_input(const TableState& t) {
    const int r = t.current_row;
    const int c = t.current_col;
    if (r < 0 || c < 0 || r > t.rows || c > t.cols) return false;  // never the "new" cells
    switch (t.mode) {
        case TableMode::CalculData:
        case TableMode::Statistic:
            // In these modes titles are closed to typing, except in the buy list, where every cell
            // up to the last row and column is open.
            return t.kind == TableKind::BuyList || t.is_data_cell(r, c);
        case TableMode::BuyList: return true;
        case TableMode::CalculDesign: return false;
        case TableMode::TitleDesign: return r == 0 || c == 0;
    }
    return false;
}

// The text line and the code input are emptied even when the cell itself takes no input.
void clear_cell(Calculator& calc, TableState& t) {
    if (cell_accepts_input(t)) t.set_cell(t.current_row, t.current_col, u"");
    calc.engine.text_line.clear();
    clear_code_input(calc);
}

void delete_last_char(Calculator& calc, TableState& t) {
    if (!calc.engine.text_line.empty()) calc.engine.text_line.pop_back();
    if (!cell_accepts_input(t)) return;
    std::u16string text(t.cell(t.current_row, t.current_col));
    if (text.empty()) return;
    text.pop_back();
    t.set_cell(t.current_row, t.current_col, text);
}

void append_to_cell(TableState& t, std::u16string_view text) {
    if (!cell_accepts_input(t)) return;
    std::u16string s(t.cell(t.current_row, t.current_col));
    s += text;
    t.set_cell(t.current_row, t.current_col, s);
}

void store_text_line(Calculator& calc, TableState& t) {
    if (!cell_accepts_input(t)) return;
    const std::u16string_view old = t.cell(t.current_row, t.current_col);
    // Cut to the same limit as set_cell uses; otherwise an overlong line would differ from the
    // stored text each time and mark the table modified.
    const std::u16string line = cut(calc.engine.text_line, kCellTextLimit);
    if (old == line) return;  // drawing the grid again changes nothing
    t.set_cell(t.current_row, t.current_col, line);
}

void load_text_line_for_selection(Calculator& calc, const TableState& t) {
    if (!cell_accepts_input(t)) return;
    const bool data_modes = t.mode == TableMode::CalculData || t.mode == TableMode::Statistic;
    // Calcul input continues with the cell's text, while direct input in the data modes starts
    // from an empty line. Other combinations leave the line alone.
    if (t.input_mode == InputMode::Calcul) calc.engine.text_line = std::u16string(t.cell(t.current_row, t.current_col));
    else if (t.input_mode == InputMode::Direct && data_modes) calc.engine.text_line.clear();
}

void select_cell(Calculator& calc, TableState& t, int row, int col) {
    // A row past the "new" one falls back to the last data row: with 3 rows, 4 stays 4 but 5
    // becomes 3. Columns work alike.
    t.current_row = row < 0 ? 0 : row >= t.rows + 2 ? t.rows : row;
    t.current_col = col < 0 ? 0 : col >= t.cols + 2 ? t.cols : col;
    load_text_line_for_selection(calc, t);
}

void scroll_table(TableState& t, int rows_delta, int cols_delta) {
    t.first_visible_row = std::clamp(t.first_visible_row + rows_delta, 0, std::max(t.rows, 0));
    t.first_visible_col = std::clamp(t.first_visible_col + cols_delta, 0, std::max(t.cols, 0));
}

int fill_from_matrix(Calculator& calc, TableState& t, const Value& matrix) {
    const int rows = std::max(0, static_cast<int>(matrix.rows));
    const int cols = std::max(0, static_cast<int>(matrix.cols));
    // Both checks come before the grid is replaced, so a refused matrix leaves the table as it
    // was.
    if (rows * cols > kValueElements || refuse_size(calc, rows, cols)) return 0;
    set_default_grid(t, rows, cols);
    // The matrix is stored row by row from 0, while data cells start at (1,1): with 2 columns,
    // data[2] goes to cell (2,1).
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            t.set_cell(i + 1, j + 1, format_number(calc.core, matrix.data[j + i * cols], 2));
    t.current_row = t.current_col = 0;
    t.first_visible_row = t.first_visible_col = 0;
    return 1;
}

int add_function(Calculator& calc, TableState& t) {
    if (t.function_count >= kTableFunctionSlots) {
        calc.core.hint_text = u"No room for another function";
        return 0;
    }
    t.functions[static_cast<size_t>(t.function_count++)] = cut(calc.code.text, kFunctionTextLimit);
    clear_code_input(calc);
    t.function_editing = false;
    t.modified = true;
    return 1;
}

// Function numbers start at 1, and 0 means none is selected. The text is loaded into the code
// input, from which fix_function or change_function writes it back.
int edit_function(Calculator& calc, TableState& t, int n) {
    if (n < 1 || n > t.function_count) return 0;
    t.selected_function = n;
    load_code_input(calc, t.functions[static_cast<size_t>(n - 1)]);
    t.function_editing = true;
    return 1;
}

int fix_function(Calculator& calc, TableState& t) {
    if (t.selected_function < 1 || t.selected_function > t.function_count) return 0;
    // Room is checked before the text is stored, so a refusal changes neither the function nor its
    // placements.
    if (t.placement_count >= kPlacementSlots) {
        calc.core.hint_text = u"No room for another placement";
        return 0;
    }
    t.functions[static_cast<size_t>(t.selected_function - 1)] = cut(calc.code.text, kFunctionTextLimit);
    t.placements[static_cast<size_t>(t.placement_count++)] =
        Placement{t.current_row, t.current_col, t.selected_function, 0};
    t.function_editing = false;
    t.modified = true;
    return 1;
}

int free_function(TableState& t) {
    // True when exactly one coordinate is 0, which rules out both the corner and the data cells.
    const bool title_cell = (t.current_row == 0) != (t.current_col == 0);
    if (!title_cell) return 0;
    for (int p = 0; p < t.placement_count; ++p) {
        const Placement& pl = t.placements[static_cast<size_t>(p)];
        if (pl.row == t.current_row && pl.col == t.current_col && pl.function == t.selected_function) {
            // Later placements move down one slot and keep their order. Only the first match goes,
            // so a function placed twice at this title needs two calls.
            std::move(t.placements.begin() + p + 1, t.placements.begin() + t.placement_count, t.placements.begin() + p);
            t.placements[static_cast<size_t>(--t.placement_count)] = Placement{};
            t.modified = true;
            return 1;
        }
    }
    return 0;
}

int change_function(Calculator& calc, TableState& t) {
    if (t.selected_function < 1 || t.selected_function > t.function_count) return 0;
    // Placements refer to a function by number, so each place that uses it gets the new text.
    t.functions[static_cast<size_t>(t.selected_function - 1)] = cut(calc.code.text, kFunctionTextLimit);
    clear_code_input(calc);
    t.function_editing = false;
    t.modified = true;
    return 1;
}

int delete_function(TableState& t) {
    const int n = t.selected_function;
    if (n < 1 || n > t.function_count) return 0;
    // Deleting function 2 of 4 moves texts 3 and 4 to numbers 2 and 3, so the numbers in use run
    // on without a gap.
    std::move(t.functions.begin() + n, t.functions.begin() + t.function_count, t.functions.begin() + n - 1);
    t.functions[static_cast<size_t>(--t.function_count)].clear();
    t.selected_function = 0;
    t.function_editing = false;
    t.current_row = t.rows;
    t.current_col = t.cols;
    t.modified = true;
    return 1;
}

bool placed_here(const TableState& t, int n) {
    for (int p = 0; p < t.placement_count; ++p) {
        const Placement& pl = t.placements[static_cast<size_t>(p)];
        if (pl.function == n && pl.row == t.current_row && pl.col == t.current_col) return true;
    }
    return false;
}

void mark_placed_here(TableState& t) {
    // Covers every slot, so marks of numbers no longer placed here are reset too. The marks are a
    // snapshot and must be taken again after the selection or the placements change.
    for (int n = 1; n <= kTableFunctionSlots; ++n) t.placed_here_marks[static_cast<size_t>(n - 1)] = placed_here(t, n);
}

void show_positions(TableState& t) { t.show_positions = true; }

bool has_placement(const TableState& t, int row, int col) {
    for (int p = 0; p < t.placement_count; ++p) {
        const Placement& pl = t.placements[static_cast<size_t>(p)];
        if (pl.row == row && pl.col == col) return true;
    }
    return false;
}

}  // namespace zx
