/*
 * Turns a table into one text of fields and back, and keeps that text in a file. Saving checks the
 * name, builds the path, writes the text and only then updates the table's name and modified flag.
 * Loading resolves the name the same way and always ends in parse_table_text, which clears the
 * table, sizes the grid and then reads cells, functions and placements in stored order; where the
 * text ends early, what was read so far stays. The choose functions pick a file name and kind,
 * which open_table_file takes.
 */
#include "table/table_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"

namespace zx {

namespace {

void append_field(std::u16string& out, std::u16string_view field) {
    // A field cannot hold the separator: one typed into a text is kept as a
    // comma rather than splitting the file.
    for (char16_t ch : field) out += ch == u';' ? u',' : ch;
    out += u';';
}

void append_number(std::u16string& out, long long n) {
    for (char c : std::to_string(n)) out += static_cast<char16_t>(c);
    out += u';';
}

// A decimal integer field (blanks around it allowed); anything else is 0.
long long field_number(std::u16string_view f) {
    size_t i = 0;
    while (i < f.size() && f[i] == u' ') ++i;
    bool negative = false;
    if (i < f.size() && (f[i] == u'-' || f[i] == u'+')) negative = f[i++] == u'-';
    long long n = 0;
    size_t digits = 0;
    // The cap is applied after each digit, so n * 10 + 9 stays near 10^10 and a digit run of any
    // length cannot overflow; 99999999999 reads as 1000000000, which also fits an int.
    for (; i < f.size() && f[i] >= u'0' && f[i] <= u'9'; ++i, ++digits) n = std::min(n * 10 + (f[i] - u'0'), 1000000000LL);
    while (i < f.size() && f[i] == u' ') ++i;
    if (digits == 0 || i != f.size()) return 0;
    return negative ? -n : n;
}

// The fields of a file text: the texts between consecutive ";".
class Fields {
public:
    // Reading starts behind the first ";", so text before it is ignored; with no ";" at all the
    // position is the end and the first next() fails.
    explicit Fields(std::u16string_view text) : text_(text) {
        const size_t first = text_.find(u';');
        pos_ = first == std::u16string_view::npos ? text_.size() : first + 1;
    }
    bool next(std::u16string_view& out) {
        if (pos_ >= text_.size()) return false;
        const size_t end = text_.find(u';', pos_);
        if (end == std::u16string_view::npos) return false;  // no ";" follows: reading ends
        out = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        return true;
    }
    bool next_number(long long& n) {
        std::u16string_view f;
        if (!next(f)) return false;
        n = field_number(f);
        return true;
    }
    // Stops when the fields run out, so a huge stored count costs no more than the text is long.
    void skip(long long count) {
        std::u16string_view f;
        for (long long k = 0; k < count && next(f); ++k) {
        }
    }

private:
    std::u16string_view text_;
    size_t pos_ = 0;
};

std::u16string cut(std::u16string_view text, int limit) {
    return std::u16string(text.substr(0, std::min<size_t>(text.size(), static_cast<size_t>(limit))));
}

// A typed name that is a plain file name with something before its extension.
bool usable_name(std::u16string_view name) {
    // ".tbf" has its last dot at 0 and is refused, while a name without a dot gives npos and
    // passes this test.
    const size_t dot = name.rfind(u'.');
    return is_plain_file_name(name) && dot != 0;
}

}  // namespace

std::u16string table_file_text(const TableState& t) {
    // A 1 x 1 table holding 5, with default titles and no functions, gives
    // ";2;2;Table;col0;row0;5;0;0;".
    std::u16string out = u";";
    append_number(out, t.rows + 1);
    append_number(out, t.cols + 1);
    for (int i = 0; i <= t.rows; ++i)
        for (int k = 0; k <= t.cols; ++k) append_field(out, t.cell(i, k));
    append_number(out, t.function_count);
    for (int n = 0; n < t.function_count; ++n) append_field(out, t.functions[static_cast<size_t>(n)]);
    append_number(out, t.placement_count);
    for (int p = 0; p < t.placement_count; ++p) {
        const Placement& pl = t.placements[static_cast<size_t>(p)];
        append_number(out, pl.row);
        append_number(out, pl.col);
        append_number(out, pl.function);
    }
    return out;
}

void parse_table_text(std::u16string_view text, TableState& t) {
    clear_table(t);
    Fields fields(text);
    long long row_count = 0, col_count = 0;
    if (!fields.next_number(row_count) || !fields.next_number(col_count)) return;
    if (row_count < 1 || col_count < 1 || !grid_fits(static_cast<int>(row_count - 1), static_cast<int>(col_count - 1)))
        return;  // a damaged size: the empty table
    // The grid has to be sized before any set_cell, which drops positions outside it; cells the
    // text does not reach keep their default labels.
    set_default_grid(t, static_cast<int>(row_count - 1), static_cast<int>(col_count - 1));
    std::u16string_view f;
    for (int i = 0; i <= t.rows; ++i) {
        for (int k = 0; k <= t.cols; ++k) {
            if (!fields.next(f)) return;
            t.set_cell(i, k, f);
        }
    }
    long long n = 0;
    if (!fields.next_number(n)) return;
    n = std::max(n, 0LL);
    const long long kept = std::min<long long>(n, kTableFunctionSlots);
    for (long long k = 0; k < kept; ++k) {
        if (!fields.next(f)) return;
        t.functions[static_cast<size_t>(k)] = cut(f, kFunctionTextLimit);
        // Counted one by one, so a text that breaks off leaves only the functions that were really
        // read.
        t.function_count = static_cast<int>(k + 1);
    }
    fields.skip(n - kept);
    long long p = 0;
    if (!fields.next_number(p)) return;
    // Placements are the last fields, so surplus ones need no skipping.
    p = std::min<long long>(std::max(p, 0LL), kPlacementSlots);
    for (long long k = 0; k < p; ++k) {
        long long row = 0, col = 0, fn = 0;
        if (!fields.next_number(row) || !fields.next_number(col) || !fields.next_number(fn)) return;
        if (fn < 1 || fn > t.function_count) continue;
        // A slot is taken only for a kept placement, so dropped ones leave no gap. Row and column
        // are limited to -1000..1000 rather than to the grid.
        t.placements[static_cast<size_t>(t.placement_count++)] =
            Placement{static_cast<int>(std::clamp(row, -1000LL, 1000LL)), static_cast<int>(std::clamp(col, -1000LL, 1000LL)),
                      static_cast<int>(fn), 0};
    }
}

std::u16string with_table_extension(std::u16string_view name) {
    const size_t dot = name.rfind(u'.');
    std::u16string out(dot == std::u16string_view::npos ? name : name.substr(0, dot));
    return out + u".tbf";
}

bool save_table_file(const std::string& folder, std::u16string_view name, TableState& t) {
    const std::u16string file = with_table_extension(name);
    const std::optional<std::string> path = usable_name(name) ? path_in_folder(folder, file) : std::nullopt;
    if (!path) return false;
    // A failed write leaves the file name and the modified flag as they were.
    if (!write_text_file(*path, table_file_text(t))) return false;
    t.file_name = file;
    t.modified = false;
    return true;
}

void load_table_file(const std::string& folder, std::u16string_view name, TableState& t) {
    const std::u16string file = with_table_extension(name);
    std::u16string text;
    // A refused name leaves text empty, so the parse below yields the empty table.
    if (const std::optional<std::string> path = usable_name(name) ? path_in_folder(folder, file) : std::nullopt) {
        if (!file_exists(*path)) write_text_file(*path, u"");
        read_text_file(*path, text, kTableFileTextLimit);
    }
    parse_table_text(text, t);
    t.file_name = file;
    // These come after the parse, because clear_table moves the selection to (0,0); the modified
    // flag is cleared last, because set_cell sets it.
    t.current_row = 1;
    t.current_col = 1;
    t.first_visible_row = 0;
    t.first_visible_col = 0;
    t.set_cell(0, 0, file.substr(0, file.find(u'.')));
    t.modified = false;
}

void open_table_file(const std::string& folder, const TableChoice& choice, TableState& t) {
    t.kind = choice.kind;
    t.mode = mode_of_kind(choice.kind);
    t.input_mode = InputMode::Direct;
    t.title_design = false;
    t.function_editing = false;
    t.selected_function = 0;
    t.show_positions = false;
    load_table_file(folder, choice.file_name, t);
}

TableChoice choose_plain_table(const TableState& t) {
    if (t.kind != TableKind::Plain || t.file_name.empty()) return TableChoice{u"table.tbf", TableKind::Plain};
    return TableChoice{t.file_name, TableKind::Plain};
}

TableChoice choose_statistic_table() { return TableChoice{u"statistic.tbf", TableKind::Statistic}; }
TableChoice choose_buy_list_table() { return TableChoice{u"buylist.tbf", TableKind::BuyList}; }

TableChoice choose_opened_table(std::u16string_view name) {
    // Only the first three letters count here: "buyer.tbf" opens buylist.tbf too, whereas
    // "statistics" becomes the plain table statistics.tbf.
    if (name.substr(0, 3) == u"buy") return choose_buy_list_table();
    if (name == u"statistic" || name == u"statistic.tbf") return choose_statistic_table();
    return TableChoice{with_table_extension(name), TableKind::Plain};
}

TableMode mode_of_kind(TableKind kind) {
    switch (kind) {
        case TableKind::Statistic: return TableMode::Statistic;
        case TableKind::BuyList: return TableMode::BuyList;
        default: return TableMode::CalculData;
    }
}

}  // namespace zx
