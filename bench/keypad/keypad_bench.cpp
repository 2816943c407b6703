// Painting the scientific pad, and a digit key from pen-down to the window
// being up to date (the key's action and the shell's fast redraw).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/calculator.h"
#include "display/markup_renderer.h"
#include "keypad/keypad.h"
#include "platform/font.h"
#include "platform/glyphs.h"
#include "platform/host.h"
#include "shell/shell.h"
#include "tests/support/fake_host.h"
#include "tests/support/scratch_folder.h"

namespace zx {
namespace {

void BM_PaintScientificPad(benchmark::State& state) {
    FontSystem fonts;
    GlyphAlphabet glyphs(fonts);
    MarkupRenderer renderer(fonts, glyphs);
    Bitmap screen(240, 320);
    PadView view{PadLayout::Scientific, 0, DataMode::Dec, 0};
    SkinColours colours{};
    paint_keypad(screen, renderer, view, colours, -1);  // warm the glyph cache
    for (auto _ : state) {
        paint_keypad(screen, renderer, view, colours, -1);
        // Makes the compiler treat memory as read here, so the pixel writes of the paint cannot be
        // dropped as unused.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintScientificPad)->Unit(benchmark::kMicrosecond);

void BM_DigitKeyAction(benchmark::State& state) {
    Calculator calc;
    ShellState shell;
    // The layout comes first, because the key numbers 8 and 20 below are positions on the
    // scientific pad.
    set_pad_layout(calc.core, PadLayout::Scientific);
    KeypadState pad;
    int n = 0;
    for (auto _ : state) {
        key_pressed(calc, shell, pad, 8);  // "7"
        // After 100 timed digits the C key is pressed with the clock stopped. n then restarts at
        // 0, so the next C follows 100 further digits.
        if (++n == 100) {
            state.PauseTiming();
            key_pressed(calc, shell, pad, 20);  // "C"
            n = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_DigitKeyAction)->Unit(benchmark::kMicrosecond);

void BM_DigitPenUpWithFastRedraw(benchmark::State& state) {
    // Built before the shell that works on it, and so destroyed after it.
    test::FakeHost host;
    std::filesystem::path dir = test::scratch_folder("zx_keypad_bench");
    std::string d = dir.string();
    Shell shell(host, std::u16string(d.begin(), d.end()));
    shell.paint();
    // The timer is fired by hand, so the start needs no real waiting.
    for (int i = 0; i < 30; ++i) shell.timer_fired(23);  // the splash, to the first composition
    // Both key centres are worked out once, from the layout the shell has after its start. They
    // hold only while that layout stays up, which the two keys pressed below must not change.
    Point seven = key_centre(pad_layout_of(shell.calculator().core), 8);
    Point clear = key_centre(pad_layout_of(shell.calculator().core), 20);
    int n = 0;
    for (auto _ : state) {
        // Pen-down and pen-up are both inside the timed part; only the taps on C are left out.
        shell.pen_down(seven.x, seven.y);
        shell.pen_up(seven.x, seven.y);
        if (++n == 100) {
            state.PauseTiming();
            shell.pen_down(clear.x, clear.y);
            shell.pen_up(clear.x, clear.y);
            n = 0;
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DigitPenUpWithFastRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zx
