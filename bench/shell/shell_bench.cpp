// The shell's speed: a full composition, a digit key with its fast redraw,
// and a start up to the first composition with quick start.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/bitmap.h"
#include "platform/files.h"
#include "keypad/keypad.h"
#include "platform/text.h"
#include "shell/shell_report.h"
#include "ui/shell_state.h"
#include "tests/support/tap_driver.h"

namespace zx {
namespace {

std::string bench_folder(const char* name, bool quick_start) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (quick_start) {
        // groupnr.dat with quick start on, the scientific calculator.
        write_text_file((dir / "groupnr.dat").string(),
                        u";1;0;5;0;0;0;0;0;0;1;1;1;1;1;0;0;0;0;32;0;0;1;1;0;");
    }
    return dir.string();
}

Point key_at(Shell& shell, const char16_t* label) {
    PadView view = pad_view(shell.state(), shell_core(shell));
    return key_centre(view.pad, find_key(view, label));
}

struct Running {
    explicit Running(const std::string& folder)
        : shell(host, utf16_from_utf8(folder)) {
        shell.paint();
        test::advance(shell, host, 3000);
    }
    test::FakeHost host;
    Shell shell;
};

void BM_ComposeScreen(benchmark::State& state) {
    Running r(bench_folder("zx_bench_compose", true));
    // Something on every line: an expression, a result, the memory line.
    for (const char16_t* k : {u"7", u"+", u"sin", u"8", u"=", u"Ms", u"2"}) {
        Point p = key_at(r.shell, k);
        r.shell.pen_down(p.x, p.y);
        r.shell.pen_up(p.x, p.y);
    }
    for (auto _ : state) r.shell.show_screen();
}
BENCHMARK(BM_ComposeScreen)->Unit(benchmark::kMicrosecond);

// A tap on "7": pen-down (hit test, pressed face) and pen-up (the key's
// action and the fast redraw). With only_up the pen-down is not timed.
void digit_key(benchmark::State& state, bool only_up) {
    Running r(bench_folder("zx_bench_digit", true));
    Point seven = key_at(r.shell, u"7");
    Point clear = key_at(r.shell, u"C");
    int n = 0;
    for (auto _ : state) {
        if (only_up) state.PauseTiming();
        r.shell.pen_down(seven.x, seven.y);
        if (only_up) state.ResumeTiming();
        r.shell.pen_up(seven.x, seven.y);
        if (++n % 40 == 0) {
            state.PauseTiming();
            r.shell.pen_down(clear.x, clear.y);
            r.shell.pen_up(clear.x, clear.y);
            state.ResumeTiming();
        }
    }
    std::string code;
    report_line(r.shell, "code", code);
    state.SetLabel(code.substr(0, 20));
}

void BM_DigitKeyPenUp(benchmark::State& state) { digit_key(state, true); }
void BM_DigitKeyTap(benchmark::State& state) { digit_key(state, false); }
BENCHMARK(BM_DigitKeyTap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DigitKeyPenUp)->Unit(benchmark::kMicrosecond);

void BM_StartToFirstComposition(benchmark::State& state) {
    std::string folder = bench_folder("zx_bench_start", true);
    for (auto _ : state) {
        test::FakeHost host;
        Shell shell(host, utf16_from_utf8(folder));
        shell.paint();
        test::advance(shell, host, 300);
        benchmark::DoNotOptimize(shell.window());
    }
}
BENCHMARK(BM_StartToFirstComposition)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace zx
