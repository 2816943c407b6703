// Statistics and regression over the statistic table: x in data column 1,
// y in data column 2, one pair per row.
//
// Key ideas:
//  - accumulate reads the pairs through one of five transforms (plain, ln x,
//    ln y, both, 1/x with ln y) into power sums, extremes, means, variances
//    and the covariance; rows whose x or y cell is empty or holds no number
//    are skipped, so n counts the pairs actually used.
//  - Means, variances, the covariance and the fits are computed from the
//    deviations from the mean (population forms, divisor n), not from the
//    raw power sums: the raw form loses every digit for data such as
//    1e8 + 1, 1e8 + 2, ... The shown power sums stay the raw sums.
//  - The straight-line models fit v = a + b u and transform a and b back;
//    the parabola solves its normal equations (in u minus its mean) with
//    the 9 x 9 work matrices.
//  - statistics_item writes a value into the result line or a fitted
//    formula into the code input; the items 0..19 always work on the plain
//    sums of the current table.
#pragma once

#include <string>
#include <string_view>

namespace zx {

class Calculator;
struct CoreState;
struct TableState;

constexpr int kStatisticsItems = 26;
constexpr int kFirstModelItem = 20;

struct StatsState {
    double su = 0, su2 = 0, su3 = 0, su4 = 0;
    double sv = 0, sv2 = 0, sv3 = 0, sv4 = 0;
    double suv = 0, suv2 = 0, su2v = 0;
    double min_u = 0, max_u = 0, min_v = 0, max_v = 0;
    double mean_u = 0, var_u = 0, mean_v = 0, var_v = 0, cov = 0;
    int n = 0;
    // Coefficients of the last fit; kept from one fit to the next.
    double a = 0, b = 0, c = 0;
    // Centred sums of the last accumulation, for the fits.
    double cuu = 0, cuv = 0, cu3 = 0, cu4 = 0, cu2v = 0;
    int distinct_u = 0;  // distinct u values (0, 1, 2 or 3 meaning "3 or more")
};

// The transform each model uses (0 plain, 1 ln x, 2 ln y, 3 ln x and ln y,
// 4 1/x and ln y).
int model_transform(int model);

// Returns 1, or 0 at the first pair that breaks the transform's requirement
// (the sums then hold the pairs before it).
int accumulate(const TableState& t, StatsState& s, int transform);
// After accumulate with the model's transform: 1; 0 when the straight-line
// fit is impossible (fewer than two distinct u); error 20 (also stored in the
// error code) for a singular parabola. a, b and c change only on success.
int fit(CoreState& core, StatsState& s, int model);

// The statistics list's entry point. Returns 1 when a value or formula was
// written, else 0 (a message was shown or the item does nothing).
int statistics_item(Calculator& calc, const TableState& t, StatsState& s, int item);

// The list texts (markup) in item order.
std::u16string_view statistics_list_text(int item);

// "stats: n=N su=SU sv=SV a=A b=B c=C" (numbers as %.17g).
std::string print_stats(const StatsState& s);

}  // namespace zx
