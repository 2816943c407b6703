// Number texts on their own: the payload of a number token read in the data
// mode, and a result formatted into the reused text line, as the equals key
// does once per number and once per result.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/number_text.h"

namespace zx {
namespace {

void BM_ParseInModeDecimal(benchmark::State& state) {
    CoreState core;
    const std::u16string texts[] = {u"30", u"2", u"0.975", u"10", u"1e5", u"123.25"};
    for (auto _ : state)
        for (const std::u16string& text : texts) benchmark::DoNotOptimize(parse_in_mode(core, text));
}
BENCHMARK(BM_ParseInModeDecimal);

void BM_ParseInModeEmpty(benchmark::State& state) {
    CoreState core;
    const std::u16string empty;
    for (auto _ : state) benchmark::DoNotOptimize(parse_in_mode(core, empty));
}
BENCHMARK(BM_ParseInModeEmpty);

// The results of the equals-key benches and two longer ones, at the
// default precision, fixed (range 0) or scientific (range 1).
void BM_FormatResultDecimal(benchmark::State& state) {
    CoreState core;
    core.scientific = state.range(0) != 0;
    Engine engine;
    const double values[] = {0.24999999999999994, 14.0, 1.0, 3.256351921, -1.0 / 3.0, 6.02214076e23};
    for (auto _ : state)
        for (double x : values) {
            engine.display.data[0] = x;
            format_result(core, engine);
            benchmark::DoNotOptimize(std::as_const(engine.text_line).data());
        }
}
BENCHMARK(BM_FormatResultDecimal)->Arg(0)->Arg(1);

}  // namespace
}  // namespace zx
