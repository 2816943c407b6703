// The graphic calculator on the running calculator: a digit typed into a
// function (the key's pen-up with its redraw, the diagram included) and a
// whole composition of the full-screen view with ten functions.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "graph/graph_model.h"
#include "keypad/keypad.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/shell.h"
#include "shell/shell_report.h"
#include "tests/support/tap_driver.h"
#include "ui/shell_state.h"

namespace zx {
namespace {

struct Graphic {
    Graphic() : folder(make_folder()), shell(host, utf16_from_utf8(folder)) {
        shell.paint();
        test::advance(shell, host, 3000);
        tap(210, 7);  // the status line's graph item
    }
    static std::string make_folder() {
        auto dir = std::filesystem::temp_directory_path() / "zx_bench_graph_screen";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Quick start, the scientific calculator.
        write_text_file((dir / "groupnr.dat").string(), u";1;0;5;0;0;0;0;0;0;1;1;1;1;1;0;0;0;0;32;0;0;1;1;0;");
        return dir.string();
    }
    void tap(int x, int y) {
        shell.pen_down(x, y);
        shell.pen_up(x, y);
    }
    Point key(const char16_t* label) {
        PadView view = pad_view(shell.state(), shell_core(shell));
        return key_centre(view.pad, find_key(view, label));
    }
    void press(const char16_t* label) {
        const Point p = key(label);
        tap(p.x, p.y);
    }
    // "func", "new function", x·sin(x)+x²+n, enter.
    void add_function(int n) {
        tap(60, 102);
        tap(60, 136);
        for (const char16_t* k : {u"E", u"*", u"sin", u"E", u")", u"+", u"E", u"*", u"E", u"+"}) press(k);
        press(decimal(n).c_str());
        tap(180, 102);
    }
    static std::u16string decimal(int n) { return std::u16string(1, static_cast<char16_t>(u'0' + n)); }

    std::string folder;
    test::FakeHost host;
    Shell shell;
};

void BM_GraphDigitKeyPenUp(benchmark::State& state) {
    Graphic g;
    for (int n = 0; n < 3; ++n) g.add_function(n);
    g.tap(180, 102);  // "view", "print all function"
    g.tap(60, 190);
    g.tap(60, 102);   // a fourth function being typed
    g.tap(60, 136);
    const Point seven = g.key(u"7");
    const Point del = g.key(u"C");
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.shell.pen_down(seven.x, seven.y);
        state.ResumeTiming();
        g.shell.pen_up(seven.x, seven.y);
        if (++n % 40 == 0) {
            state.PauseTiming();
            g.tap(del.x, del.y);
            state.ResumeTiming();
        }
    }
    state.SetLabel(std::to_string(g.shell.graph().state.count) + " functions");
}
BENCHMARK(BM_GraphDigitKeyPenUp)->Unit(benchmark::kMicrosecond);

void BM_GraphComposeFullScreenTenFunctions(benchmark::State& state) {
    Graphic g;
    for (int n = 0; n < 10; ++n) g.add_function(n);
    g.tap(180, 102);  // "view", "print all function"
    g.tap(60, 190);
    g.tap(180, 102);  // "view", "full screen"
    g.tap(60, 136);
    for (auto _ : state) g.shell.show_screen();
    state.SetLabel(std::to_string(g.shell.graph().state.count) + " functions, full " +
                   std::to_string(g.shell.graph().full_screen));
}
BENCHMARK(BM_GraphComposeFullScreenTenFunctions)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zx
