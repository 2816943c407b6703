// The table calculator's model: a grid of text cells with a title row and a
// title column, the table functions and where they are placed.
//
// Key ideas:
//  - Cell (row i, column k) is slot k + i * (cols + 2) of 200 slots. Rows run
//    0..rows+1 and columns 0..cols+1: row 0 and column 0 are the titles, the
//    last row and column are the "new" cells that add a row or a column. The
//    grid must stay below 200 slots; a change that would break that is
//    refused with "Stack overflow" in the hint text.
//  - Every structural edit rebuilds the grid: the default labels of the new
//    size first, then the kept cells copied over.
//  - Cells hold plain text; a number is the text the result formatter made.
//    Texts are cut to 49 characters, function texts to 199.
//  - Functions are numbered from 1. A placement names a cell and a function
//    number; deleting a function does not renumber the placements.
//  - Nothing here draws: the screen reads the state and calls these
//    operations. Operations that touch the calculator's text line or code
//    input take the Calculator.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zx {

class Calculator;
struct Value;

constexpr int kTableCellSlots = 200;
constexpr int kCellTextLimit = 49;
constexpr int kTableFunctionSlots = 20;
constexpr int kFunctionTextLimit = 199;
constexpr int kPlacementSlots = 100;
constexpr int kTableFileNameLimit = 39;

enum class TableKind : int { Plain = 0, Statistic = 4, BuyList = 5 };

// The screen's table modes (they decide which cells take typed input).
enum class TableMode : int { CalculData = 0, CalculDesign = 1, TitleDesign = 2, Statistic = 3, BuyList = 4 };
enum class InputMode : int { None = 0, Direct = 1, Calcul = 2 };

struct Placement {
    int row = 0;
    int col = 0;
    int function = 0;  // 1-based
    int spare = 0;     // always 0
};

struct CellPos {
    int row = 0;
    int col = 0;
};

struct TableState {
    int rows = 0;
    int cols = 0;
    int current_row = 0;
    int current_col = 0;
    std::u16string file_name;  // with extension, at most 39 characters
    TableKind kind = TableKind::Plain;

    // Screen state the model needs to decide what a tap or a key does.
    TableMode mode = TableMode::CalculData;
    InputMode input_mode = InputMode::Direct;
    bool title_design = false;
    InputMode saved_input_mode = InputMode::Direct;  // while the buy list edits its titles
    int first_visible_row = 0;
    int first_visible_col = 0;
    bool show_positions = false;

    std::array<std::u16string, kTableFunctionSlots> functions;
    int function_count = 0;
    int selected_function = 0;  // 1-based, 0 for none
    bool function_editing = false;
    std::array<bool, kTableFunctionSlots> placed_here_marks{};

    std::array<Placement, kPlacementSlots> placements{};
    int placement_count = 0;

    std::array<std::u16string, kTableCellSlots> cells;

    CellPos copy_mark{};
    // Set by every edit of cells, structure, functions or placements, and by
    // calculations; cleared when the table is loaded or saved.
    bool modified = false;

    // The cell's slot, or -1 outside the grid (rows 0..rows+1, columns 0..cols+1).
    int slot(int row, int col) const;
    // Empty outside the grid.
    std::u16string_view cell(int row, int col) const;
    // Stores text cut to 49 characters; nothing outside the grid.
    void set_cell(int row, int col, std::u16string_view text);

    bool is_data_cell(int row, int col) const { return row >= 1 && row <= rows && col >= 1 && col <= cols; }
    bool in_grid(int row, int col) const { return row >= 0 && row <= rows && col >= 0 && col <= cols; }
};

// (rows + 2) x (cols + 2) below the 200 slots.
bool grid_fits(int rows, int cols);

// Empties everything: a 0 x 0 table with no functions and no placements;
// file name, kind and screen state stay.
void clear_table(TableState& t);

// Sets the size and fills every cell with the default labels ("Table",
// "col0".., "row0".., "new"). Returns false (nothing changed) when the size
// does not fit or is negative.
bool set_default_grid(TableState& t, int rows, int cols);

// An empty table is shown as one row and one column: a zero dimension is
// raised to 1 with default labels, the other kept. The screen calls it before
// drawing.
void normalize_empty_table(TableState& t);

// The mode popup: "Title design" also sets the title-design flag, ends
// function editing and leaves the input mode; the other modes clear the flag.
void set_table_mode(TableState& t, TableMode mode);
// The buy list's "title" button: on, it keeps the input mode, sets the
// title-design flag and "Direct input data"; off, it brings the kept input
// mode back. Returns whether title editing is on.
bool toggle_buy_list_titles(TableState& t);

// Structural edits. They return 1 when the grid changed, 0 when nothing
// happened; a refused size sets the hint text "Stack overflow".
int grow_table(Calculator& calc, TableState& t, int new_rows, int new_cols);
int delete_line(Calculator& calc, TableState& t);
int insert_line(Calculator& calc, TableState& t);
void copy_mark(TableState& t);
int paste_mark(TableState& t);
int add_new_line(Calculator& calc, TableState& t);

// Typing into the selected cell.
bool cell_accepts_input(const TableState& t);
void clear_cell(Calculator& calc, TableState& t);
void delete_last_char(Calculator& calc, TableState& t);
void append_to_cell(TableState& t, std::u16string_view text);
void store_text_line(Calculator& calc, TableState& t);
// Selecting a cell that takes input loads the text line: the cell's text
// with "Calcul input data" (in every mode, so the stale line never
// overwrites the cell), empty with "Direct input data" in modes 0 and 3.
void load_text_line_for_selection(Calculator& calc, const TableState& t);

// Selects the cell under the pen: a row beyond the grid becomes the last
// data row, a column beyond it the last data column; then the text line is
// loaded as above.
void select_cell(Calculator& calc, TableState& t, int row, int col);
// Moves the first visible row and column by the deltas, within 0..rows and
// 0..cols.
void scroll_table(TableState& t, int rows_delta, int cols_delta);

// A matrix result shown as a table: the matrix's size, every element
// formatted in decimal, (0,0) selected.
int fill_from_matrix(Calculator& calc, TableState& t, const Value& matrix);

// The function store.
int add_function(Calculator& calc, TableState& t);
int edit_function(Calculator& calc, TableState& t, int n);
int fix_function(Calculator& calc, TableState& t);
int free_function(TableState& t);
int change_function(Calculator& calc, TableState& t);
int delete_function(TableState& t);
bool placed_here(const TableState& t, int n);
void mark_placed_here(TableState& t);  // fills placed_here_marks
void show_positions(TableState& t);
// Whether a placement sits on the cell (for the placement colour).
bool has_placement(const TableState& t, int row, int col);

}  // namespace zx
