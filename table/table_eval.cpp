/*
 * Runs the functions placed on table cells and writes their results back as cell texts. A run
 * walks the placements, splits each function into tokens, and captures its target, ranges and
 * expression. For each cell in the ranges it puts numbers in place of the cell references and lets
 * the calculator's engine work out the expression. Functions that begin with a row or column
 * operator instead run another function along a line. All this borrows the calculator's own core,
 * so the data mode is saved and put back around the walk, and the code input ends up empty.
 */
#include "table/table_eval.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "engine/code_text.h"
#include "engine/engine.h"
#include "engine/number_text.h"
#include "engine/pipeline.h"
#include "table/table_state.h"

namespace zx {

namespace {

constexpr int kSumOperator = +Op::Sum;
constexpr int kInputTooLong = 21;

struct Tok {
    TokenKind kind = TokenKind::None;
    int code = 0;  // operator code
    std::u16string_view payload;
    int pos = 0;
    int len = 0;
    bool is_op(int c) const { return kind == TokenKind::Operator && code == c; }
};

// Gives 0 for a payload that is not all digits or is above 100000. The limit is tested after each
// digit, so n cannot overflow however long the payload is.
int op_code(std::u16string_view payload) {
    int n = 0;
    for (char16_t ch : payload) {
        if (ch < u'0' || ch > u'9') return 0;
        n = n * 10 + (ch - u'0');
        if (n > 100000) return 0;
    }
    return n;
}

// The payloads are views into the text, so the text must outlive the tokens and stay unchanged
// while they are in use.
std::vector<Tok> split(std::u16string_view text) {
    std::vector<Tok> out;
    int pos = 0;
    TokenView v;
    while (next_token(text, pos, v)) {
        if (v.kind == TokenKind::None) break;
        Tok t{v.kind, v.kind == TokenKind::Operator ? op_code(v.payload) : 0, v.payload, v.position, v.length};
        out.push_back(t);
    }
    return out;
}

// A range test: it relies on the table operators having consecutive codes from TableD to TableCC.
bool is_table_operator(const Tok& t) {
    return t.kind == TokenKind::Operator && t.code >= +Op::TableD && t.code <= +Op::TableCC;
}
bool is_cell_operator(const Tok& t) { return t.is_op(+Op::TableD) || t.is_op(+Op::TableB); }

// The bracket group that opens at index open: returns the index of its
// closing bracket (or the end when it never closes).
size_t matching_close(const std::vector<Tok>& toks, size_t open) {
    // The count starts at the opening bracket itself. In "((a)b)" it goes 1, 2, 1, 0, and the
    // index of the last bracket is returned.
    int depth = 0;
    for (size_t i = open; i < toks.size(); ++i) {
        if (toks[i].is_op(+Op::Open)) ++depth;
        else if (toks[i].is_op(+Op::Close) && --depth == 0) return i;
    }
    return toks.size();
}

struct Span {
    size_t begin = 0, end = 0;  // token indexes, end exclusive
    bool present = false;
};

// The captured arguments of one function.
struct Captures {
    int first = 0;  // code of the first table operator
    Span target, row_range, col_range, expr, row_function, col_function;
};

// Looks only at the outer level. In "D(r,c)=(,F(D(r,0)*D(r,1)))" the first D gives the target
// "r,c" and F gives the expression "D(r,0)*D(r,1)"; the two inner D are jumped over with F's
// bracket and so are not taken for targets.
Captures capture(const std::vector<Tok>& toks) {
    Captures c;
    for (size_t i = 0; i < toks.size(); ++i) {
        if (!is_table_operator(toks[i])) continue;
        const int code = toks[i].code;
        // Set before the bracket is looked for, so the kind of function is known even when its
        // bracket is absent.
        if (c.first == 0) c.first = code;
        size_t open = i + 1;
        while (open < toks.size() && !toks[open].is_op(+Op::Open)) ++open;
        if (open >= toks.size()) break;
        const size_t close = matching_close(toks, open);
        Span s{open + 1, close, true};
        Span* slot = nullptr;
        switch (code) {
            case +Op::TableD:
            case +Op::TableB: slot = &c.target; break;
            case +Op::TableR: slot = &c.row_range; break;
            case +Op::TableC: slot = &c.col_range; break;
            case +Op::TableF: slot = &c.expr; break;
            case +Op::TableRR: slot = &c.row_function; break;
            case +Op::TableCC: slot = &c.col_function; break;
            default: break;
        }
        // The first target counts; later captures of a kind replace earlier ones.
        if (slot && !(slot == &c.target && c.target.present)) *slot = s;
        i = close;
    }
    return c;
}

// Values of a bracket argument, as table indexes.
struct Values {
    // Parts that are absent or empty read as 0. count is the number of parts found, which can be
    // above four, while only the first four get a value. The two flags tell whether r or c began
    // any of them.
    int v[4] = {0, 0, 0, 0};
    int count = 0;
    bool has_r = false, has_c = false;
};

// What r, c, rMax and cMax stand for. For targets and ranges, r and c are the placement's cell;
// inside the expression they are the cell the loops have reached.
struct Frame {
    int row = 0, col = 0;  // "r" and "c"
    int rows = 0, cols = 0;
};

// The letters r and c travel as number tokens too, so the token kind alone does not prove that a
// payload holds digits.
bool is_number_text(std::u16string_view p) {
    if (p.empty()) return false;
    for (char16_t ch : p)
        if (!((ch >= u'0' && ch <= u'9') || ch == u'.')) return false;
    return true;
}

// NaN becomes 0, and the clamp keeps the conversion to int defined for huge or infinite input.
// Fractions are cut off towards zero.
int to_index(double d) {
    if (!(d == d)) return 0;
    return static_cast<int>(std::clamp(d, -100000.0, 100000.0));
}

// Reads digits from consecutive number tokens starting at i.
double read_number(const std::vector<Tok>& toks, size_t& i, size_t end) {
    // Digits may arrive as one token each, so "1" and "2" join to 12. i is left on the first token
    // that does not belong to the number. A text that is no number, such as "1.2.3", gives 0.
    std::u16string digits;
    while (i < end && toks[i].kind == TokenKind::Number && is_number_text(toks[i].payload)) {
        digits += toks[i].payload;
        ++i;
    }
    double value = 0.0;
    cell_number(digits, value);
    return value;
}

// The notation counts lines from 0, while table index 0 is the title line, so a plain number is
// raised by 1 when index is set. r, c, rMax and cMax are table indexes already and stay as they
// are. "0" gives 1, "0+2" gives 3, and "r-1" in row 4 gives 3.
int parse_value(const std::vector<Tok>& toks, size_t b, size_t e, const Frame& f, bool index, Values& out) {
    int value = 0;
    size_t i = b;
    if (i < e) {
        const Tok& t = toks[i];
        if (t.kind == TokenKind::Number && t.payload == u"r") {
            value = f.row;
            out.has_r = true;
            ++i;
        } else if (t.kind == TokenKind::Number && t.payload == u"c") {
            value = f.col;
            out.has_c = true;
            ++i;
        } else if (t.is_op(+Op::TableRMax)) {
            value = f.rows;
            ++i;
        } else if (t.is_op(+Op::TableCMax)) {
            value = f.cols;
            ++i;
        } else if (t.kind == TokenKind::Number && is_number_text(t.payload)) {
            value = to_index(read_number(toks, i, e)) + (index ? 1 : 0);
        }
    }
    for (; i < e; ++i) {
        if (toks[i].is_op(+Op::Plus) || toks[i].is_op(+Op::Minus)) {
            const bool minus = toks[i].is_op(+Op::Minus);
            size_t j = i + 1;
            // What follows the sign is a distance and gets no shift. Without a number after it, it
            // counts as 0 and j stays put, so the loop still moves on by one token.
            const int m = to_index(read_number(toks, j, e));
            value = minus ? value - m : value + m;
            i = j - 1;
        }
    }
    return value;
}

// Cuts the bracket at its outer commas; commas inside inner brackets do not count. An empty
// bracket still counts as one part with value 0, but an absent one has count 0.
Values parse_values(const std::vector<Tok>& toks, const Span& s, const Frame& f, bool last_raw = false) {
    Values out;
    if (!s.present) return out;
    size_t start = s.begin;
    int depth = 0;
    std::vector<std::pair<size_t, size_t>> parts;
    for (size_t i = s.begin; i < s.end; ++i) {
        if (toks[i].is_op(+Op::Open)) ++depth;
        else if (toks[i].is_op(+Op::Close)) --depth;
        else if (depth == 0 && toks[i].is_op(+Op::Comma)) {
            parts.emplace_back(start, i);
            start = i + 1;
        }
    }
    parts.emplace_back(start, s.end);
    out.count = static_cast<int>(parts.size());
    for (size_t k = 0; k < parts.size() && k < 4; ++k) {
        const bool raw = last_raw && k == 2;
        out.v[k] = parse_value(toks, parts[k].first, parts[k].second, f, !raw, out);
    }
    return out;
}

// NaN is written as 0 and an infinity as a number too large for a double, because the names that
// to_chars gives them are not digits.
std::u16string number_payload(double x) {
    if (std::isnan(x)) return u"0";
    if (std::isinf(x)) return x > 0 ? u"1e999" : u"-1e999";
    // The shortest text that reads back as the same double.
    char buf[40];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    std::u16string s;
    if (ec != std::errc()) return u"0";
    for (const char* p = buf; p != end; ++p) s += static_cast<char16_t>(*p);
    return s;
}

// Done also covers a function with nothing to do, and the walk goes on to the next placement. Stop
// ends the whole walk.
enum class Outcome { Done, Stop };

class Evaluator {
public:
    Evaluator(Calculator& calc, TableState& t) : calc_(calc), t_(t) {}

    Outcome run(int number, int row, int col, bool nested);
    int first_error() const { return first_error_; }

private:
    Outcome run_cells(const std::u16string& text, const std::vector<Tok>& toks, const Captures& cap, int row,
                      int col);
    // The F expression with every cell reference replaced by its number, or
    // false when it would not fit the code input.
    bool substitute(const std::u16string& text, const std::vector<Tok>& toks, const Span& expr, int row, int col,
                    std::u16string& out);
    double evaluate(std::u16string& text);
    Outcome title_line_error();
    Outcome write(int row, int col, double value);

    Calculator& calc_;
    TableState& t_;
    // Lasts for all placements of one walk and keeps the earliest error, while the running totals
    // are cleared for each function evaluated.
    int first_error_ = 0;
    std::map<int, double> sums_;  // running totals by cell slot, for one evaluation
};

Outcome Evaluator::title_line_error() {
    notify_user(calc_, u"Error", u"Overwrite on title line.");
    return Outcome::Stop;
}

// Index 0 is the title line and brings up a message; a cell beyond the table stops the walk
// without one. Growing is the caller's task and has to come before.
Outcome Evaluator::write(int row, int col, double value) {
    if (row < 1 || col < 1) return title_line_error();
    if (row > t_.rows || col > t_.cols) return Outcome::Stop;
    t_.set_cell(row, col, format_number(calc_.core, value, 2));
    return Outcome::Done;
}

bool Evaluator::substitute(const std::u16string& text, const std::vector<Tok>& toks, const Span& expr, int row,
                           int col, std::u16string& out) {
    out.clear();
    const Frame frame{row, col, t_.rows, t_.cols};
    for (size_t i = expr.begin; i < expr.end; ++i) {
        const Tok& tk = toks[i];
        if (is_cell_operator(tk)) {
            Span arg;
            size_t next = i;
            if (i + 1 < expr.end && toks[i + 1].is_op(+Op::Open)) {
                const size_t close = std::min(matching_close(toks, i + 1), expr.end);
                // The argument starts after the opening bracket and is cut at the expression's
                // end, so an unclosed bracket cannot reach into the rest of the function.
                arg = Span{i + 2, close, true};
                next = close;
            }
            const Values v = parse_values(toks, arg, frame);
            // A cell whose text is no number counts as 0. With "12.5" in row 2, first column,
            // "D(r,0)" in that row becomes ":D12.5".
            double x = 0.0;
            cell_number(t_.cell(v.v[0], v.v[1]), x);
            out += u":D";
            out += number_payload(x);
            i = next;
        } else if (tk.is_op(+Op::TableRMax) || tk.is_op(+Op::TableCMax)) {
            out += u":D";
            out += number_payload(tk.is_op(+Op::TableRMax) ? t_.rows : t_.cols);
        } else {
            out.append(text, static_cast<size_t>(tk.pos), static_cast<size_t>(tk.len));
        }
        // Checked after each token, because a short reference can turn into a long number.
        if (out.size() > static_cast<size_t>(kCodeTextLimit)) return false;
    }
    return true;
}

// The engine is reset before and after, so no expression sees what another left behind. The error
// code and the display value are read before the second reset, which works on the same core and
// engine. An error does not end the walk: the displayed value is still used, and the first code
// above 2 is kept for the end.
double Evaluator::evaluate(std::u16string& text) {
    PipelineContext ctx = calc_.pipeline();
    reset_engine(calc_.core, calc_.engine);
    const int rc = calculate(ctx, text);
    const int err = rc != 1 ? rc : calc_.core.error_code;
    if (err > 2 && first_error_ == 0) first_error_ = err;
    const double value = calc_.engine.display.data[0];
    reset_engine(calc_.core, calc_.engine);
    return value;
}

Outcome Evaluator::run(int number, int row, int col, bool nested) {
    // A placement whose function number does not exist is passed over without an error.
    if (number < 1 || number > t_.function_count) return Outcome::Done;
    // Typed digits are tokens of their own until they are joined, as the
    // equals key joins them; the cell numbers substituted later never are.
    std::u16string text = t_.functions[static_cast<size_t>(number - 1)];
    merge_number_tokens(text);
    apply_si_prefixes(text);
    const std::vector<Tok> toks = split(text);
    const Captures cap = capture(toks);

    const bool row_fn = cap.first == +Op::TableRR;
    if (row_fn || cap.first == +Op::TableCC) {
        // A function run by a row or column function may not be one of these itself. This keeps
        // the depth at two, so functions that name each other or themselves cannot recurse without
        // end.
        if (nested) return Outcome::Done;
        const Values v = parse_values(toks, row_fn ? cap.row_function : cap.col_function,
                                      Frame{row, col, t_.rows, t_.cols}, true);
        // Read once before the loop, so rows or columns added by the inner function do not
        // lengthen it. For a row function with "0,2,3", function 3 runs in rows 1, 2 and 3 of the
        // placement's column, or fewer when the table is shorter.
        const int last = row_fn ? t_.rows : t_.cols;
        const int lower = std::max(v.v[0], 1);
        const int upper = std::min(v.v[1], last);
        for (int j = lower; j <= upper; ++j) {
            if (run(v.v[2], row_fn ? j : row, row_fn ? col : j, true) == Outcome::Stop) return Outcome::Stop;
        }
        return Outcome::Done;
    }
    return run_cells(text, toks, cap, row, col);
}

Outcome Evaluator::run_cells(const std::u16string& text, const std::vector<Tok>& toks, const Captures& cap, int row,
                             int col) {
    sums_.clear();  // every sum starts afresh in each evaluation
    // Taken before the table grows: rMax in a target or range means the old row count. Inside the
    // expression a new frame is built for each cell, and there it means the grown one.
    const Frame frame{row, col, t_.rows, t_.cols};
    const Values target = parse_values(toks, cap.target, frame);
    Values rr = parse_values(toks, cap.row_range, frame);
    Values cr = parse_values(toks, cap.col_range, frame);
    if (target.count != 2) return Outcome::Done;
    int trow = target.v[0];
    int tcol = target.v[1];

    // Grow until the target lies inside, rows first; a refused growth stops.
    if (trow > t_.rows && grow_table(calc_, t_, trow, t_.cols) != 1) return Outcome::Stop;
    if (tcol > t_.cols && grow_table(calc_, t_, t_.rows, tcol) != 1) return Outcome::Stop;

    int rf = rr.v[0], rt = rr.v[1], cf = cr.v[0], ct = cr.v[1];
    if (rf > rt || cf > ct) return Outcome::Done;
    // An absent or empty range reads as 0 to 0. It counts as not given, and so does one that
    // covers just the placement's own line; both then shrink to that single line.
    const bool rows_given = !((rf == 0 && rt == 0) || (rf == row && rt == row));
    const bool cols_given = !((cf == 0 && ct == 0) || (cf == col && ct == col));
    if (!rows_given) rf = rt = row;
    if (!cols_given) cf = ct = col;
    // The lower bounds may go down to the title line, since cells there can be read, and the upper
    // ones end at the table's edge. A range wholly outside leaves the loops without a step.
    rf = std::max(rf, 0);
    cf = std::max(cf, 0);
    rt = std::min(rt, t_.rows);
    ct = std::min(ct, t_.cols);

    // Tells whether the target moves with the row, with the column or not at all. A target naming
    // both letters makes all three false.
    const bool row_rel = target.has_r && !target.has_c;
    const bool col_rel = target.has_c && !target.has_r;
    const bool fixed = !target.has_r && !target.has_c;

    std::u16string expr;
    bool first_step = true;
    // Columns are the outer loop and rows the inner one. The restart tests below depend on this
    // order, and each step reads its cells anew, so it sees what earlier steps wrote.
    for (int i = cf; i <= ct; ++i) {
        for (int j = rf; j <= rt; ++j) {
            if (!substitute(text, toks, cap.expr, j, i, expr)) {
                calc_.core.set_error(kInputTooLong);
                return Outcome::Stop;
            }
            bool sum = false;
            {
                // These tokens are views into expr, which the erase changes, so the block ends
                // their life right after it. The sum sign counts only as the first token.
                std::vector<Tok> et = split(expr);
                if (!et.empty() && et.front().is_op(kSumOperator)) {
                    sum = true;
                    expr.erase(0, static_cast<size_t>(et.front().len));
                }
            }
            // Tested inside the loops, so an empty range brings up no message, and before the
            // calculation, so nothing is calculated for a target that cannot be written.
            if (first_step && (trow < 1 || tcol < 1)) return title_line_error();
            first_step = false;
            const double value = evaluate(expr);
            // Without a sum sign each step writes the same target cell, so the value of the last
            // step is the one that stays.
            if (!sum) {
                if (write(trow, tcol, value) == Outcome::Stop) return Outcome::Stop;
                if (row_rel && !rows_given && cols_given) calc_.core.hint_text = u"error by input";
                continue;
            }
            int drow = trow, dcol = tcol;
            bool restart = true;  // the first step of this sum
            bool running = true;
            if (fixed && rows_given && cols_given) {
                // One total for the whole block: with rows 1 to 3 and columns 1 to 2, all six
                // values add up in the one target cell.
                restart = i == cf && j == rf;
            } else if (row_rel && rows_given && cols_given) {
                // Each row has its own total, and all of them restart in the first column. With 5
                // and 7 in row 2, the target column gets 5 and then 12 in that row.
                drow = j;
                restart = i == cf;
            } else if (col_rel && rows_given && cols_given) {
                // The same turned round: each column has its own total, which restarts at the
                // first row.
                dcol = i;
                restart = j == rf;
            } else if (row_rel && !rows_given && cols_given) {
                restart = i == cf;
            } else if (col_rel && rows_given && !cols_given) {
                restart = j == rf;
            } else {
                // No total is kept here, so each step writes its plain value. The hint appears
                // when the only range given runs along the letter that the target itself uses.
                running = false;
                if ((col_rel && !rows_given && cols_given) || (row_rel && rows_given && !cols_given))
                    calc_.core.hint_text = u"error by input";
            }
            double total = value;
            const int s = t_.slot(drow, dcol);
            // Values 2, 3 and 4 write 2, 5 and 9 in turn. The totals are carried on as doubles, so
            // the formatting of the cell text does not enter the sum.
            if (running && !restart) {
                auto it = sums_.find(s);
                double before = 0.0;
                if (it != sums_.end()) before = it->second;
                else cell_number(t_.cell(drow, dcol), before);
                total = before + value;
            }
            if (running) sums_[s] = total;
            if (write(drow, dcol, total) == Outcome::Stop) return Outcome::Stop;
        }
    }
    return Outcome::Done;
}

// Only the first table operator decides, so row and column functions fail the test even though
// they lead to target functions.
bool is_target_function(const TableState& t, int n) {
    if (n < 1 || n > t.function_count) return false;
    const std::vector<Tok> toks = split(t.functions[static_cast<size_t>(n - 1)]);
    const Captures cap = capture(toks);
    return cap.first == +Op::TableD || cap.first == +Op::TableB;
}

void finish(Calculator& calc, Evaluator& ev) {
    // The code input is emptied after a stopped walk as well. The remembered error is put back
    // because the engine was reset after each expression, but an error already standing in the
    // core takes precedence.
    calc.code.text.clear();
    calc.code.cursor = 0;
    count_tokens(calc.code);
    if (ev.first_error() != 0 && calc.core.error_code == 0) calc.core.error_code = ev.first_error();
}

// Every placement at (row, col), or every placement when all is set.
int run_placements(Calculator& calc, TableState& t, bool targets_only, bool all) {
    const int row = t.current_row;
    const int col = t.current_col;
    // Cells hold decimal texts: they are calculated in decimal whatever data
    // mode the calculator is in, so a hexadecimal mode never reads "12.5".
    const int32_t data_mode = calc.core.settings[kSetDataMode];
    calc.core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Dec);
    Evaluator ev(calc, t);
    int result = 1;
    // Set before the walk, so the table counts as modified even when no placement matches.
    t.modified = true;
    // A copy: the placements do not change while they run, but the count is
    // read once so that nothing a function does can extend the walk.
    const int count = t.placement_count;
    for (int p = 0; p < count; ++p) {
        const Placement pl = t.placements[static_cast<size_t>(p)];
        if (!all && (pl.row != row || pl.col != col)) continue;
        if (targets_only && !is_target_function(t, pl.function)) continue;
        if (ev.run(pl.function, pl.row, pl.col, false) == Outcome::Stop) {
            // Leaves the loop instead of returning, because the current cell, the data mode and
            // the code input still have to be put in order below.
            result = 0;
            break;
        }
    }
    t.current_row = row;
    t.current_col = col;
    calc.core.settings[kSetDataMode] = data_mode;
    finish(calc, ev);
    return result;
}

}  // namespace

// Accepts a text only as a whole: blanks, a sign, digits with at most one point, an exponent,
// blanks. " +1.5e3 " gives 1500, while "12a" is refused. On refusal value is 0, and callers in
// this file that ignore the result rely on that.
bool cell_number(std::u16string_view text, double& value) {
    value = 0.0;
    size_t i = 0;
    const auto blank = [&](size_t k) { return k < text.size() && (text[k] == u' ' || text[k] == u'\t'); };
    while (blank(i)) ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    size_t digits = 0;
    const auto digit = [&](size_t k) { return k < text.size() && text[k] >= u'0' && text[k] <= u'9'; };
    while (digit(i)) ++i, ++digits;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (digit(i)) ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass and "." alone
    // does not.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) ++j;
        // An exponent sign needs at least one digit after it, so "1e" and "1e+" are refused as a
        // whole, not read as 1.
        if (!digit(j)) return false;
        while (digit(j)) ++j;
        i = j;
    }
    const size_t end = i;
    while (blank(i)) ++i;
    if (i != text.size()) return false;
    std::string ascii;
    // from_chars takes no leading plus, so plus signs are left out; dropping the one in "1e+5"
    // does not change the number.
    for (size_t k = start; k < end; ++k)
        if (text[k] != u'+') ascii += static_cast<char>(text[k]);
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    (void)ptr;
    // from_chars leaves value untouched when the number does not fit, so the exponent's sign
    // decides: "1e999" becomes infinity, "-1e999" minus infinity and "1e-999" zero.
    if (ec == std::errc::result_out_of_range) {
        const size_t e = ascii.find_first_of("eE");
        const bool huge = e != std::string::npos && ascii[e + 1] != '-';
        const bool negative = ascii[0] == '-';
        value = huge ? (negative ? -HUGE_VAL : HUGE_VAL) : (negative ? -0.0 : 0.0);
    }
    return true;
}

// Runs only functions that begin with a target. The next two also run row and column functions at
// the current cell; the direction comes from the function itself, so both make the same call.
int calculate_cell(Calculator& calc, TableState& t) { return run_placements(calc, t, true, false); }
int calculate_row(Calculator& calc, TableState& t) { return run_placements(calc, t, false, false); }
int calculate_col(Calculator& calc, TableState& t) { return run_placements(calc, t, false, false); }
int calculate_all(Calculator& calc, TableState& t) { return run_placements(calc, t, false, true); }

int buy_list_calculate(Calculator& calc, TableState& t) {
    // The third placement follows the last row, so that the second run below, which looks in that
    // row, finds it after lines were added or deleted.
    if (t.placement_count >= 3) t.placements[2].row = t.rows;
    const int row = t.current_row;
    const int col = t.current_col;
    // The walk picks its placements by the current cell, so the cell is moved for each run and put
    // back afterwards: first the title line at column 3, then the last row at column 0. The second
    // run takes place only when the first succeeded.
    t.current_row = 0;
    t.current_col = 3;
    int result = calculate_row(calc, t);
    if (result == 1) {
        t.current_row = t.rows;
        t.current_col = 0;
        result = calculate_row(calc, t);
    }
    t.current_row = row;
    t.current_col = col;
    return result;
}

}  // namespace zx
