// One infix line read and evaluated as the terminal calculator does it, on a
// long-lived session; and the reader alone.
#include <benchmark/benchmark.h>

#include "infix/calc_line.h"
#include "infix/infix.h"

namespace {

void BM_CalcLineSinExpression(benchmark::State& state) {
    zx::CalcSession session(zx::CalcOptions{});
    for (auto _ : state) {
        zx::CalcLine line = zx::calc_line(session, "2+3*sin(30)");
        benchmark::DoNotOptimize(line.line.data());
    }
    state.SetLabel(zx::calc_line(session, "2+3*sin(30)").line);
}

void BM_ReadInfixSinExpression(benchmark::State& state) {
    for (auto _ : state) {
        zx::InfixResult r = zx::read_infix(u"2+3*sin(30)");
        benchmark::DoNotOptimize(r.code.data());
    }
}

BENCHMARK(BM_CalcLineSinExpression);
BENCHMARK(BM_ReadInfixSinExpression);

}  // namespace
