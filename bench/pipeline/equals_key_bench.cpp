// The equals key on texts as the keys insert them: a fresh code input is
// evaluated each iteration on one long-lived calculator.
#include <benchmark/benchmark.h>

#include <string>

#include "core/calculator.h"
#include "core/equals_key.h"

namespace {

void run_equals(benchmark::State& state, const char16_t* code) {
    zx::Calculator calc;
    const std::u16string text(code);
    for (auto _ : state) {
        calc.core.clear_error();
        calc.code.text = text;
        zx::equals_key(calc);
        benchmark::DoNotOptimize(calc.engine.display.data[0]);
    }
    state.SetLabel(std::string(calc.engine.text_line.begin(), calc.engine.text_line.end()));
}

void BM_EqualsArithmetic(benchmark::State& s) { run_equals(s, u":D2:O1:D3:O3:D4"); }
void BM_EqualsTrigSquares(benchmark::State& s) {
    run_equals(s, u":O24:O36:D30:O37:O13:O1:O25:O36:D30:O37:O13");
}
void BM_EqualsInverseNormal(benchmark::State& s) {
    run_equals(s, u":O51:O36:D0.975:O41:O52:O36:D0:O41:D1:O37:O37");
}
void BM_EqualsTripleIntegral(benchmark::State& s) {
    run_equals(s,
               u":O146:x:O36:D0:O41:D1:O41:O146:y:O36:D0:O41:D1:O41:O146:z:O36:D0:O41:D1:O41:"
               u"x:O3:y:O3:z:O37:O37:O37");
}

BENCHMARK(BM_EqualsArithmetic);
BENCHMARK(BM_EqualsTrigSquares);
BENCHMARK(BM_EqualsInverseNormal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EqualsTripleIntegral)->Unit(benchmark::kMillisecond);

}  // namespace
