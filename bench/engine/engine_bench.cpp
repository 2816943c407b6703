// Feeding the engine entry by entry, as the step run and the token walker do.
#include <benchmark/benchmark.h>

#include <utility>

#include "engine/code_text.h"
#include "engine/engine.h"
#include "engine/number_text.h"

namespace zx {
namespace {

void feed(CoreState& core, Engine& engine, std::u16string_view text, int op) {
    set_operator(engine, op);
    set_entry_state(engine, text.empty() ? 1 : 2);
    enter_text(core, engine, text);
}

// 2 + 3 * 4 = from a fresh engine.
void BM_FeedTwoPlusThreeTimesFour(benchmark::State& state) {
    CoreState core;
    Engine engine;
    for (auto _ : state) {
        reset_engine(core, engine);
        feed(core, engine, u"2", +Op::Plus);
        feed(core, engine, u"3", +Op::Times);
        feed(core, engine, u"4", +Op::Equals);
        benchmark::DoNotOptimize(std::as_const(engine.display.data[0]));
    }
}
BENCHMARK(BM_FeedTwoPlusThreeTimesFour);

// The same in the step run, which formats the display after every entry.
void BM_FeedTwoPlusThreeTimesFourStepRun(benchmark::State& state) {
    CoreState core;
    core.settings[kSetRunMode] = 1;
    Engine engine;
    for (auto _ : state) {
        reset_engine(core, engine);
        feed(core, engine, u"2", +Op::Plus);
        feed(core, engine, u"3", +Op::Times);
        feed(core, engine, u"4", +Op::Equals);
        benchmark::DoNotOptimize(engine.text_line.data());
    }
}
BENCHMARK(BM_FeedTwoPlusThreeTimesFourStepRun);

// reset_engine alone, after a calculation that used only the first level
// (the common case) and after one that opened every level.
void BM_ResetEngineAfterOneLevel(benchmark::State& state) {
    CoreState core;
    Engine engine;
    for (auto _ : state) {
        feed(core, engine, u"2", +Op::Plus);
        reset_engine(core, engine);
        benchmark::DoNotOptimize(std::as_const(engine.levels[0].count));
    }
}
BENCHMARK(BM_ResetEngineAfterOneLevel);

void BM_ResetEngineAfterAllLevels(benchmark::State& state) {
    CoreState core;
    Engine engine;
    for (auto _ : state) {
        for (int i = 1; i < kEngineLevels; ++i) feed(core, engine, u"", +Op::Open);
        reset_engine(core, engine);
        benchmark::DoNotOptimize(std::as_const(engine.levels[0].count));
    }
}
BENCHMARK(BM_ResetEngineAfterAllLevels);

void BM_MergeNumberTokens(benchmark::State& state) {
    const std::u16string digits = u":D1:D2:D3:D.:D4:D5:O1:D6:D7:D8:O3:DG16:D9:D0";
    for (auto _ : state) {
        std::u16string t = digits;
        merge_number_tokens(t);
        benchmark::DoNotOptimize(t.data());
    }
}
BENCHMARK(BM_MergeNumberTokens);

}  // namespace
}  // namespace zx
