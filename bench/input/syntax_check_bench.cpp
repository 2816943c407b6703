// The syntax check alone, on code texts the caller has already split, as
// the equals key hands them over.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/pipeline_text.h"
#include "input/syntax_check.h"
#include "numeric/core_state.h"

namespace {

// Times the check on one code text. The text is split once before the loop, so the cost of
// splitting is not in the result.
void run_check(benchmark::State& state, const char16_t* code) {
    zx::CoreState core;
    zx::Engine engine;
    // The two null pointers stand where Calculator::pipeline passes its constant and function
    // lists.
    zx::PipelineContext ctx{core, engine, nullptr, nullptr, 0};
    const std::u16string text(code);
    std::vector<zx::pipe::PipeToken> split;
    zx::pipe::split_tokens(text, split);
    // The input points at split, which must stay alive and unchanged for the whole loop.
    const zx::SyntaxCheckInput input{text, 0, 0, false, &split};
    int boxes = 0;
    for (auto _ : state) {
        const zx::SyntaxCheckResult r =
            zx::syntax_check(ctx, input, [&boxes](const std::u16string&, const std::u16string&) { ++boxes; });
        benchmark::DoNotOptimize(r);
    }
    // boxes adds up over all passes, so a single message in any of them turns the label to failed.
    state.SetLabel(boxes == 0 ? "passed" : "failed");
}

void BM_CheckSineSquare(benchmark::State& s) { run_check(s, u":O24:O36:D30:O37:O13"); }
void BM_CheckArithmetic(benchmark::State& s) { run_check(s, u":D2:O1:D3:O3:D4"); }
void BM_CheckTrigSquares(benchmark::State& s) { run_check(s, u":O24:O36:D30:O37:O13:O1:O25:O36:D30:O37:O13"); }
// (1+2j)(3-4j): no operator token stands between :O37 and :O36, so the product is implied.
void BM_CheckComplexProduct(benchmark::State& s) { run_check(s, u":O36:D1:O1:D2j:O37:O36:D3:O2:D4j:O37"); }
// Four numbers in two pairs: :O41 separates the numbers of a pair, :O40 the pairs.
void BM_CheckLiteral(benchmark::State& s) { run_check(s, u":O45:O38:D1:O41:D2:O40:D3:O41:D4:O39"); }
void BM_CheckSum(benchmark::State& s) { run_check(s, u":O144:n:O36:D1:O41:D100:O41:n:O37"); }

BENCHMARK(BM_CheckSineSquare);
BENCHMARK(BM_CheckArithmetic);
BENCHMARK(BM_CheckTrigSquares);
BENCHMARK(BM_CheckComplexProduct);
BENCHMARK(BM_CheckLiteral);
BENCHMARK(BM_CheckSum);

}  // namespace
