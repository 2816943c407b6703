/*
 * Computes statistics and least-squares fits from the first two data columns of a table and writes
 * the outcome as a result line or a formula. A request enters through statistics_item, which
 * gathers the pairs afresh each time, then either picks a finished value or runs a fit and turns
 * its coefficients into formula tokens. StatsState carries everything between these steps, so a
 * fit is only meaningful right after an accumulation with the transform of the same model. The
 * coefficients alone survive a new accumulation.
 */
#include "stats/statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/calculator.h"
#include "engine/code_text.h"
#include "engine/number_text.h"
#include "numeric/matrix.h"
#include "platform/text.h"
#include "table/table_eval.h"
#include "table/table_state.h"

namespace zx {

namespace {

constexpr int kSingular = 20;

// The position in this array is the item number, so the order must agree with the switch and the
// values array in statistics_item, and the entries from kFirstModelItem on must follow the model
// numbers.
constexpr std::array<std::u16string_view, kStatisticsItems> kListTexts = {
    u":N:G33:S x",
    u":N:G33:S y",
    u"n",
    u":N:G33:S x:B:H4:S2:b",
    u":N:G33:S y:B:H4:S2:b",
    u":N:G33:S xy",
    u":N:G33:S x:B:H4:S3:b",
    u":N:G33:S y:B:H4:S3:b",
    u":N:G33:S xy:B:H4:S2:b",
    u":N:G33:S x:B:H4:S4:b",
    u":N:G33:S y:B:H4:S4:b",
    u":N:G33:S x:B:H4:S2:b:N:Sy",
    u":G65",
    u"Max",
    u"Var",
    u"Plan",
    u":G67",
    u"Min",
    u"Con",
    u"r",
    u"a+blnx",
    u"ae:B:H4:SBx:b",
    u"a+bx",
    u"ax:B:H4:Sb:b",
    u"ab:B:H4:S1/x:b",
    u"a+bx+cx:B:H4:S2:b",
};

struct Pair {
    double u, v;
};

// On false, p is left untouched. Zero fails wherever a logarithm or the reciprocal is taken, but
// transform 4 accepts a negative x because only y goes through the logarithm there.
bool transform_pair(int transform, double x, double y, Pair& p) {
    switch (transform) {
        case 1:
            if (!(x > 0)) return false;
            p = {std::log(x), y};
            return true;
        case 2:
            if (!(y > 0)) return false;
            p = {x, std::log(y)};
            return true;
        case 3:
            if (!(x > 0 && y > 0)) return false;
            p = {std::log(x), std::log(y)};
            return true;
        case 4:
            if (!(y > 0 && x != 0)) return false;
            p = {1.0 / x, std::log(y)};
            return true;
        default:
            p = {x, y};
            return true;
    }
}

// The coefficients are carried across the reset because fit writes them only on success; without
// this a failed fit would lose the previous ones.
void reset_sums(StatsState& s) {
    const double a = s.a, b = s.b, c = s.c;
    s = StatsState{};
    s.a = a;
    s.b = b;
    s.c = c;
}

void add_pair(StatsState& s, const Pair& p, bool first) {
    const double u = p.u, v = p.v;
    // The first pair seeds the extremes. Starting from the zeros of a fresh state would report a
    // minimum of 0 for data that is all positive.
    if (first) {
        s.min_u = s.max_u = u;
        s.min_v = s.max_v = v;
    } else {
        if (u < s.min_u) s.min_u = u;
        if (u > s.max_u) s.max_u = u;
        if (v < s.min_v) s.min_v = v;
        if (v > s.max_v) s.max_v = v;
    }
    const double u2 = u * u, u3 = u2 * u, v2 = v * v, v3 = v2 * v;
    s.su += u;
    s.su2 += u2;
    s.su3 += u3;
    s.su4 += u3 * u;
    s.sv += v;
    s.sv2 += v2;
    s.sv3 += v3;
    s.sv4 += v3 * v;
    s.suv += u * v;
    s.suv2 += u * v2;
    s.su2v += u2 * v;
}

// Means, the centred sums, variances and covariance from the used pairs.
void finish_moments(StatsState& s, const std::vector<Pair>& pairs) {
    s.n = static_cast<int>(pairs.size());
    // With no pairs the means and variances keep the zeros from reset_sums, and the division by n
    // is avoided.
    if (s.n == 0) return;
    const double inv = 1.0 / s.n;
    s.mean_u = s.su * inv;
    s.mean_v = s.sv * inv;
    double cvv = 0;
    std::vector<double> seen;
    for (const Pair& p : pairs) {
        const double du = p.u - s.mean_u, dv = p.v - s.mean_v;
        s.cuu += du * du;
        s.cuv += du * dv;
        s.cu3 += du * du * du;
        s.cu4 += du * du * du * du;
        // This sum takes the plain v, not its deviation, because fit uses it as the right side of
        // the third normal equation, the mean of p^2 v.
        s.cu2v += du * du * p.v;
        cvv += dv * dv;
        // Three distinct values are enough for every fit, so the search stops growing there and
        // stays cheap for long tables.
        if (seen.size() < 3) {
            bool known = false;
            for (double x : seen) known = known || x == p.u;
            if (!known) seen.push_back(p.u);
        }
    }
    s.distinct_u = static_cast<int>(seen.size());
    // All values equal: exactly no spread, whatever rounding the mean had.
    s.var_u = s.min_u == s.max_u ? 0.0 : s.cuu * inv;
    s.var_v = s.min_v == s.max_v ? 0.0 : cvv * inv;
    s.cov = (s.min_u == s.max_u || s.min_v == s.max_v) ? 0.0 : s.cuv * inv;
}

std::u16string decimal(const Calculator& calc, double x) { return format_number(calc.core, x, 2); }

void show(Calculator& calc, const std::u16string& text) {
    calc.engine.text_line = text.substr(0, static_cast<size_t>(kTextLineLimit));
}

// One item of a formula template.
struct FormulaItem {
    enum Kind { A, B, C, E, X, Op } kind;
    int code = 0;
    char sign_of = 0;  // 'b' or 'c': the operator follows that coefficient's sign
};

// An operator marked with a coefficient must stand before that coefficient, since write_formula
// decides on the absolute value while passing the operator.
std::vector<FormulaItem> formula_template(int model) {
    using F = FormulaItem;
    switch (model) {
        case 0: return {{F::A}, {F::Op, 1, 'b'}, {F::B}, {F::Op, 3}, {F::Op, 17}, {F::Op, 36}, {F::X}, {F::Op, 37}};
        case 1: return {{F::A}, {F::Op, 3}, {F::E}, {F::Op, 15}, {F::Op, 36}, {F::B}, {F::Op, 3}, {F::X}, {F::Op, 37}};
        case 2: return {{F::A}, {F::Op, 1, 'b'}, {F::B}, {F::Op, 3}, {F::X}};
        case 3: return {{F::A}, {F::Op, 3}, {F::X}, {F::Op, 15}, {F::B}};
        case 4: return {{F::A}, {F::Op, 3}, {F::B}, {F::Op, 12}, {F::X}};
        default:
            return {{F::A}, {F::Op, 1, 'b'}, {F::B}, {F::Op, 3}, {F::X}, {F::Op, 1, 'c'}, {F::C}, {F::Op, 3}, {F::X}, {F::Op, 13}};
    }
}

// A coefficient as the formula's number token: the decimal text of the
// result line, unless the precision would round away its digits (0.0000012
// at five decimals is "0"); then the exponent form with as many digits. A
// coefficient whose term stays below the rounding noise of the data
// (noise: the smallest size that counts) is 0.
std::u16string coefficient(const Calculator& calc, double x, double noise) {
    if (x == 0 || std::fabs(x) <= noise) return u"0";
    std::u16string text = decimal(calc, x);
    double back = 0;
    if (cell_number(text, back) && std::fabs(back - x) <= 1e-5 * std::fabs(x)) return text;
    char buf[48];
    // At least five decimals are kept even at a low precision, so 0.0000012 becomes "1.20000e-06".
    std::snprintf(buf, sizeof buf, "%.*e", std::clamp(calc.core.precision, 5, 14), x);
    return ascii_to_u16(buf);
}

void write_formula(Calculator& calc, const StatsState& s, int model) {
    std::u16string text;
    bool abs_b = false, abs_c = false;
    // The noise floor of a term of size |coefficient| * scale next to the
    // values it adds up to; a and b that multiply (e^a, e^b) have none.
    const double v_size = std::max(std::fabs(s.min_v), std::fabs(s.max_v));
    const double u_size = std::max(std::fabs(s.min_u), std::fabs(s.max_u));
    // With v up to 1000 and u up to 10, b counts as zero at or below 1e-12 * 1000 / 10 = 1e-10. A
    // term of size 0 gives floor 0, which avoids the division and keeps every nonzero coefficient.
    const auto floor_for = [&](double term) { return term > 0 ? 1e-12 * v_size / term : 0.0; };
    const double noise_a = (model == 0 || model == 2 || model == 5) ? floor_for(1.0) : 0.0;
    const double noise_b = model == 4 ? 0.0 : floor_for(u_size);
    const double noise_c = floor_for(u_size * u_size);
    for (const FormulaItem& item : formula_template(model)) {
        switch (item.kind) {
            case FormulaItem::A: text += u":D" + coefficient(calc, s.a, noise_a); break;
            case FormulaItem::B: text += u":D" + coefficient(calc, abs_b ? std::fabs(s.b) : s.b, noise_b); break;
            case FormulaItem::C: text += u":D" + coefficient(calc, abs_c ? std::fabs(s.c) : s.c, noise_c); break;
            case FormulaItem::E: text += u":De"; break;
            case FormulaItem::X: text += u":x"; break;
            case FormulaItem::Op: {
                int code = item.code;
                // The sign moves from the coefficient into the operator: for a = 5 and b = -2 in
                // model 2, code 1 becomes 2 and the number written is 2, so no signed number
                // follows an operator.
                if (item.sign_of == 'b' && s.b < 0) code = 2, abs_b = true;
                if (item.sign_of == 'c' && s.c < 0) code = 2, abs_c = true;
                text += u":O";
                for (char ch : std::to_string(code)) text += static_cast<char16_t>(ch);
                break;
            }
        }
    }
    calc.code.text = text.substr(0, static_cast<size_t>(kCodeTextLimit));
    calc.code.cursor = 0;
    // Counting comes after the cut, so the count fits the text that is really kept.
    count_tokens(calc.code);
}

void append_double(std::string& out, const char* name, double x) {
    char buf[48];
    // Seventeen significant digits let a double be read back exactly.
    std::snprintf(buf, sizeof buf, " %s=%.17g", name, x);
    out += buf;
}

}  // namespace

int model_transform(int model) {
    static constexpr int kTransforms[6] = {1, 2, 0, 3, 4, 0};
    return model >= 0 && model < 6 ? kTransforms[model] : 0;
}

int accumulate(const TableState& t, StatsState& s, int transform) {
    reset_sums(s);
    std::vector<Pair> pairs;
    for (int i = 1; i <= t.rows; ++i) {
        double x = 0, y = 0;
        // A row without two numbers is passed over, whereas a pair outside the transform's domain
        // further down ends the whole run.
        if (!cell_number(t.cell(i, 1), x) || !cell_number(t.cell(i, 2), y)) continue;
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        Pair p{};
        if (!transform_pair(transform, x, y, p)) {
            finish_moments(s, pairs);
            return 0;
        }
        // The emptiness test must come before the push, as it tells add_pair whether this is the
        // first used pair.
        add_pair(s, p, pairs.empty());
        pairs.push_back(p);
    }
    finish_moments(s, pairs);
    return 1;
}

int fit(CoreState& core, StatsState& s, int model) {
    if (s.n == 0) return 0;
    const double inv = 1.0 / s.n;
    if (model >= 0 && model <= 4) {
        // The second test is not redundant: for distinct but tiny values such as 1e-200 and 2e-200
        // the squared deviations underflow to 0, and the slope would divide by it.
        if (s.distinct_u < 2 || s.cuu == 0) return 0;
        // For u = 1, 2, 3 and v = 3, 5, 7 the sums are cuv = 4 and cuu = 2, so b = 2 and a = 5 - 2
        // * 2 = 1.
        const double b = s.cuv / s.cuu;
        double a = s.mean_v - b * s.mean_u;
        double bb = b;
        // These models were fitted to ln y, so the intercept is the logarithm of the factor a.
        // Model 4 also needs e^b, because b is the base of a power there.
        if (model == 1 || model == 3) a = std::exp(a);
        if (model == 4) {
            a = std::exp(a);
            bb = std::exp(b);
        }
        s.a = a;
        s.b = bb;
        return 1;
    }
    // The parabola in p = u - mean: v = a' + b' p + c' p^2.
    if (s.distinct_u < 3) return core.set_error(kSingular);
    WorkMatrix m;
    work_clear(m);
    // These are last indexes, not counts: 2 means three rows and columns, and a last column of 0
    // makes r a single column.
    m.max_row = m.max_col = 2;
    const double p2 = s.cuu * inv, p3 = s.cu3 * inv, p4 = s.cu4 * inv;
    // The normal equations divided by n. The mean of p is 0 by construction, which gives the two
    // zeros.
    const double rows[3][3] = {{1, 0, p2}, {0, p2, p3}, {p2, p3, p4}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.at(i, j) = rows[i][j];
    WorkMatrix r;
    work_clear(r);
    r.max_row = 2;
    r.max_col = 0;
    r.at(0, 0) = s.mean_v;
    r.at(1, 0) = s.cuv * inv;
    r.at(2, 0) = s.cu2v * inv;
    // The inverse replaces m, and the product below relies on that.
    if (work_unary(core, +Op::Inverse, m) != 1) return core.set_error(kSingular);
    const WorkMatrix q = work_combine(core, +Op::Product, m, r);
    const double a1 = q.at(0, 0), b1 = q.at(1, 0), c1 = q.at(2, 0);
    // Checked before anything is stored, so a failed solve leaves the old coefficients whole.
    if (!std::isfinite(a1) || !std::isfinite(b1) || !std::isfinite(c1)) return core.set_error(kSingular);
    const double mu = s.mean_u;
    s.c = c1;
    // Expanding p = u - mu turns the solution back to powers of u. For v = u^2 with mu = 2 the
    // solve gives a' = 4, b' = 4, c' = 1, hence b = 4 - 4 = 0 and a = 4 - 8 + 4 = 0.
    s.b = b1 - 2 * c1 * mu;
    s.a = a1 - b1 * mu + c1 * mu * mu;
    return 1;
}

int statistics_item(Calculator& calc, const TableState& t, StatsState& s, int item) {
    if (item < 0 || item >= kStatisticsItems || item == 15) return 0;
    const auto no_data = [&] {
        notify_user(calc, u"Info", u"Please input data.");
        return 0;
    };
    if (t.kind != TableKind::Statistic) return no_data();
    if (item >= kFirstModelItem) {
        const int model = item - kFirstModelItem;
        const int accumulated = accumulate(t, s, model_transform(model));
        // No pairs together with a return of 0 means the very first pair broke the transform,
        // which is an error of the data and not a lack of it.
        if (s.n == 0 && accumulated == 1) return no_data();
        const int fitted = accumulated == 1 ? fit(calc.core, s, model) : 0;
        // Only 0 brings up this message; a singular parabola returns its error code, which fit has
        // already stored in the core.
        if (fitted == 0) notify_user(calc, u"Error", u"Error by Calculator");
        write_formula(calc, s, model);
        return fitted == 1 ? 1 : 0;
    }
    // Accumulated again without a transform, because s may still hold the logarithms or
    // reciprocals of an earlier model.
    accumulate(t, s, 0);
    if (s.n == 0) return no_data();
    const auto pattern = [&](const char16_t* x, double u, const char16_t* y, double v) {
        show(calc, std::u16string(x) + decimal(calc, u) + y + decimal(calc, v) + u";");
        return 1;
    };
    switch (item) {
        case 13: return pattern(u"MaxX=", s.max_u, u"; MaxY=", s.max_v);
        case 14: return pattern(u"VarX=", s.var_u, u"; VarY=", s.var_v);
        case 17: return pattern(u"MinX=", s.min_u, u"; MinY=", s.min_v);
        case 19:
            if (!(s.var_u > 0) || !(s.var_v > 0)) {
                notify_user(calc, u"Error", u"Error by divi 0.");
                return 0;
            }
            // Dividing by one root after the other avoids the product of the variances, which
            // would overflow for two variances of 1e200.
            show(calc, decimal(calc, (s.cov / std::sqrt(s.var_u)) / std::sqrt(s.var_v)));
            return 1;
        default: break;
    }
    // Indexed by item number. The zeros at 13, 14, 15 and 17 only hold places, as those items have
    // returned earlier, and item 19 never gets here.
    const double values[19] = {s.su,  s.sv,   static_cast<double>(s.n), s.su2,  s.sv2,  s.suv, s.su3, s.sv3, s.suv2, s.su4,
                               s.sv4, s.su2v, s.mean_u, 0.0, 0.0, 0.0, s.mean_v, 0.0, s.cov};
    show(calc, decimal(calc, values[item]));
    return 1;
}

std::u16string_view statistics_list_text(int item) {
    return item >= 0 && item < kStatisticsItems ? kListTexts[static_cast<size_t>(item)] : std::u16string_view{};
}

std::string print_stats(const StatsState& s) {
    std::string out = "stats: n=" + std::to_string(s.n);
    append_double(out, "su", s.su);
    append_double(out, "sv", s.sv);
    append_double(out, "a", s.a);
    append_double(out, "b", s.b);
    append_double(out, "c", s.c);
    return out;
}

}  // namespace zx
