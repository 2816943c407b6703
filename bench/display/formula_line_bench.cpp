// Drawing the input line: the whole line is redrawn on every key, so one
// drawing of a full-looking line has to stay well inside a frame.
#include <benchmark/benchmark.h>

#include <utility>

#include "display/formula_line.h"

namespace zx {
namespace {

// 40 tokens: numbers, operators, a function, a power, pi and brackets.
std::u16string forty_tokens() {
    std::u16string code;
    const char16_t* pieces[] = {u":D1", u":D2", u":O1", u":O24", u":O36", u":D3", u":DG16",
                                u":O37", u":O15", u":D2", u":O3"};
    for (int i = 0; i < 40; ++i) code += pieces[i % 11];
    return code;
}

void BM_InputLine40Tokens(benchmark::State& state) {
    FontSystem fonts;
    GlyphAlphabet glyphs(fonts);
    MarkupRenderer markup(fonts, glyphs);
    FormulaRenderer renderer(markup);
    Bitmap screen(240, 320);
    const std::u16string code = forty_tokens();
    int cursor = 5;
    Rect unused;
    renderer.draw_formula_line(0, screen, code, unused, kWhite, &cursor);  // warm the caches
    for (auto _ : state) {
        renderer.line().tap_x = 120;
        renderer.draw_formula_line(0, screen, code, unused, kWhite, &cursor);
        benchmark::DoNotOptimize(std::as_const(cursor));
    }
}
BENCHMARK(BM_InputLine40Tokens)->Unit(benchmark::kMicrosecond);

void BM_KeyLabel(benchmark::State& state) {
    FontSystem fonts;
    GlyphAlphabet glyphs(fonts);
    MarkupRenderer markup(fonts, glyphs);
    Bitmap pad(240, 40);
    markup.set_markup_context(6, 12, 700, 0.8);
    for (auto _ : state)
        markup.draw_markup(pad, u"(:B:H4:Sn:T4:Sk:b:N:S)", Rect{0, 0, 40, 20},
                           kTextCentre | kTextVCentre);
}
BENCHMARK(BM_KeyLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zx
