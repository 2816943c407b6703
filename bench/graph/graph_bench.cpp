// Sampling and drawing the graphic calculator's diagram.
#include <benchmark/benchmark.h>

#include <utility>

#include "core/calculator.h"
#include "graph/graph_model.h"
#include "plot/plot_draw.h"

namespace {

// The square is a postfix token: :O13 comes after the :E it applies to, while the sine :O24 comes
// before its bracketed argument :O36 to :O37.
constexpr const char16_t* kXSinXPlusSquare = u":E:O3:O24:O36:E:O37:O1:E:O13";  // x·sin(x) + x²

// Ten functions x·sin(x) + x² over 0..10, all plotted.
void fill(zx::Calculator& calc, zx::GraphModel& m) {
    zx::enter_graphic_model(calc, m);
    for (int n = 0; n < zx::kMaxFunctions; ++n) {
        zx::new_function(calc, m);
        // enter_function has no text argument, so the expression goes through the calculator's
        // code input, filled anew for each of the functions.
        calc.code.text = kXSinXPlusSquare;
        zx::enter_function(calc, m);
    }
    zx::set_plot_all(m, true);
}

void BM_SampleTenFunctions(benchmark::State& state) {
    zx::Calculator calc;
    zx::GraphModel m;
    fill(calc, m);
    for (auto _ : state) {
        zx::sample_all(calc, m);
        // Index 9 is the last of the ten functions, so this read needs a model filled to at least
        // ten.
        benchmark::DoNotOptimize(std::as_const(m.state.samples[9][200][0]));  // never a non-const double&
    }
}

void BM_DrawFullScreenTenFunctions(benchmark::State& state) {
    zx::Calculator calc;
    zx::GraphModel m;
    fill(calc, m);
    zx::set_full_screen(m, true);
    zx::FontSystem fonts;
    zx::Bitmap screen(240, 320);
    const zx::PlotView view;
    for (auto _ : state) {
        // Nothing here wipes the bitmap between passes, and filling the model stays outside the
        // loop, so only draw_diagram is timed.
        const zx::DrawError e = zx::draw_diagram(screen, zx::Point{0, 0}, m, view, fonts);
        benchmark::DoNotOptimize(e);
    }
}

void BM_DrawFullScreenBodeTenFunctions(benchmark::State& state) {
    zx::Calculator calc;
    zx::GraphModel m;
    fill(calc, m);
    // draw_diagram gets both the model and the view, so the Bode type is set here and again in
    // view.type.
    zx::choose_diagram_type(calc, m, static_cast<int>(zx::DiagramType::Bode));
    zx::set_full_screen(m, true);
    zx::FontSystem fonts;
    zx::Bitmap screen(240, 320);
    zx::PlotView view;
    view.type = zx::DiagramType::Bode;
    view.mode = zx::DataMode::Cpl;
    for (auto _ : state) {
        const zx::DrawError e = zx::draw_diagram(screen, zx::Point{0, 0}, m, view, fonts);
        benchmark::DoNotOptimize(e);
    }
}

BENCHMARK(BM_SampleTenFunctions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFullScreenTenFunctions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFullScreenBodeTenFunctions)->Unit(benchmark::kMicrosecond);

}  // namespace
