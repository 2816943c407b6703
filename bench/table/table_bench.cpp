// Calculating a full 12 x 12 table: a row function over every row runs a
// sum over eleven cells of that row, so "All Calculate" evaluates 132
// expressions through the pipeline.
#include <benchmark/benchmark.h>

#include <string>

#include "core/calculator.h"
#include "table/function_notation.h"
#include "table/table_eval.h"
#include "table/table_state.h"

namespace {

zx::TableState full_table() {
    zx::TableState t;
    zx::set_default_grid(t, 12, 12);
    for (int i = 1; i <= 12; ++i)
        for (int k = 1; k <= 11; ++k) {
            const std::string v = std::to_string(i * 0.25 + k);
            t.set_cell(i, k, std::u16string(v.begin(), v.end()));
        }
    t.functions[0] = zx::table_code("D(r,11)=(c(0,10),F(SD(r,c)*2-D(r,0)/4))");
    t.functions[1] = zx::table_code("R(0,rMax,1)");
    t.function_count = 2;
    t.placements[0] = zx::Placement{0, 12, 2, 0};
    t.placement_count = 1;
    return t;
}

void BM_CalculateAllRowFunction(benchmark::State& state) {
    zx::Calculator calc;
    const zx::TableState start = full_table();
    zx::TableState t = start;
    for (auto _ : state) {
        zx::calculate_all(calc, t);
        benchmark::DoNotOptimize(t.cells[0].size());
    }
    const std::u16string last(t.cell(12, 12));
    state.SetLabel(std::string(last.begin(), last.end()));
}

}  // namespace

BENCHMARK(BM_CalculateAllRowFunction)->Unit(benchmark::kMicrosecond);
