// Costs of the numeric library: the inverse distribution search, one
// distribution value, gamma, and a few core operations.
#include <benchmark/benchmark.h>

#include <utility>

#include "numeric/arithmetic.h"
#include "numeric/distributions.h"
#include "numeric/operators.h"

namespace zx {
namespace {

// Searches for the z below which the standard normal distribution holds 0.975 of its mass, about
// 1.96. The answer comes back through z.
void BM_InverseNormal975(benchmark::State& state) {
    CoreState st;
    for (auto _ : state) {
        double z = 0;
        inverse_distribution(st, z, static_cast<int>(Distribution::Normal), 0.975, 0.0, 1.0);
        benchmark::DoNotOptimize(std::as_const(z));
    }
}
BENCHMARK(BM_InverseNormal975)->Unit(benchmark::kMicrosecond);

void BM_InverseChiSquare(benchmark::State& state) {
    CoreState st;
    for (auto _ : state) {
        double z = 0;
        // Three degrees of freedom, with an answer of about 7.81. Chi-square has no second
        // parameter, so the last argument is 0.
        inverse_distribution(st, z, static_cast<int>(Distribution::ChiSquare), 0.95, 3.0, 0.0);
        benchmark::DoNotOptimize(std::as_const(z));
    }
}
BENCHMARK(BM_InverseChiSquare)->Unit(benchmark::kMicrosecond);

// The worst case: a probability the search never reaches runs to the step
// bound and answers with error 28.
void BM_InverseUnreachableChiSquare(benchmark::State& state) {
    for (auto _ : state) {
        // The state is built inside the loop, unlike in the two benches above, because each search
        // here ends in an error that must not carry over into the next pass.
        CoreState st;
        double z = 0;
        benchmark::DoNotOptimize(
            inverse_distribution(st, z, static_cast<int>(Distribution::ChiSquare), 1.0, 3.0, 0.0));
    }
}
BENCHMARK(BM_InverseUnreachableChiSquare)->Unit(benchmark::kMicrosecond);

void BM_DistributionF(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(distribution(static_cast<int>(Distribution::Fisher), 1.5, 3.0, 4.0));
}
BENCHMARK(BM_DistributionF)->Unit(benchmark::kMicrosecond);

void BM_GammaFn(benchmark::State& state) {
    double x = 0.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gamma_fn(x));
        // Walks the argument from 0.5 in steps of 0.37. 19.74 is still below 20, so 20.11 is the
        // last value before the return to 0.5: a cycle of 54 arguments, which spreads the cost
        // over small and larger ones.
        x = x < 20.0 ? x + 0.37 : 0.5;
    }
}
BENCHMARK(BM_GammaFn);

void BM_RealPowerOperator(benchmark::State& state) {
    CoreState st;
    for (auto _ : state) {
        // Both operands are rebuilt in each pass, because apply_operator leaves its result in
        // left: 2 to the power 10 gives 1024, which would otherwise be the next base.
        Value left = zero_value();
        left.data[0] = 2.0;
        // The operator travels in the left operand, since apply_operator takes none as an
        // argument.
        left.pending_op = +Op::Power;
        Value right = zero_value();
        right.data[0] = 10.0;
        benchmark::DoNotOptimize(apply_operator(st, left, right));
        benchmark::DoNotOptimize(std::as_const(left.data[0]));
    }
}
BENCHMARK(BM_RealPowerOperator);

void BM_ComplexAsin(benchmark::State& state) {
    CoreState st;
    st.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Cpl);
    Value z = zero_value();
    // Complex numbers are stored as modulus and angle, so this is modulus 2 at angle 30, not
    // 2+30j.
    z.data[0] = 2.0;
    z.data[1] = 30.0;
    for (auto _ : state) {
        Value dest = z;
        benchmark::DoNotOptimize(apply_function(st, dest, +Op::Asin, z));
        benchmark::DoNotOptimize(std::as_const(dest.data[0]));
    }
}
BENCHMARK(BM_ComplexAsin);

void BM_MatrixInverse5x5(benchmark::State& state) {
    CoreState st;
    st.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Mtx);
    Value m = zero_value();
    m.rows = m.cols = 5;
    m.index = 25;
    m.set_type(ValueType::Matrix);
    // Elements lie row by row, so row 1, column 2 is data[7]. The diagonal of 4 outweighs the rest
    // of each row (at most 1/2+1/3+1/4+1/5, about 1.28, in row 0), so the matrix can be inverted.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) m.data[j + 5 * i] = (i == j) ? 4.0 : 1.0 / (1 + i + j);
    for (auto _ : state) {
        // The inverse is written over its own argument. Without a fresh copy, every second pass
        // would invert the inverse instead of m.
        Value v = m;
        benchmark::DoNotOptimize(apply_function(st, v, +Op::Inverse, v));
        benchmark::DoNotOptimize(std::as_const(v.data[0]));
    }
}
BENCHMARK(BM_MatrixInverse5x5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zx
