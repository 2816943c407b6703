// Drawing the table panel: a 12 x 12 table of numbers, the grid laid out
// from its shown cells, the formula strip, the scroll bar and the buttons.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/bitmap.h"
#include "platform/host.h"
#include "screens/screen.h"
#include "screens/table/table_draw.h"
#include "screens/table/table_record.h"

namespace {

// A host with no window or timers behind it. Its calls return at once, so nothing in the drawing
// can wait for a user or bring in an event.
class QuietHost final : public zx::Host {
public:
    zx::BoxAnswer message_box(const std::u16string&, const std::u16string&, zx::BoxButtons) override {
        return zx::BoxAnswer::Ok;
    }
    void start_timer(int, int) override {}
    void stop_timer(int) override {}
    void invalidate(const zx::ScreenRect&) override {}
    void request_close() override {}
};

// A screen context with no shell behind it: only what drawing needs.
struct DrawingContext final : zx::ScreenContext {
    // The base gets the screen size, and both bitmaps are given the same size here before anything
    // draws into them.
    explicit DrawingContext(zx::Host& h) : zx::ScreenContext(h, 240, 320) {
        screen.resize(240, 320);
        display.resize(240, 320);
    }
    void enter_mode(zx::ModeChoice) override {}
    void toggle_popup(int) override {}
    void confirm_exit() override {}
    void show_screen() override {}
    void show_caret() override {}
    void draw_display_band() override {}
    void scroll_input(int) override {}
    // Returns 0 without opening the dialog.
    int run_dialog(zx::Dialog&) override { return 0; }
    void step_skin(bool) override {}
    void command(int, std::u16string_view) override {}
    void file_command(bool, int) override {}
};

void BM_DrawTablePanel(benchmark::State& state) {
    QuietHost host;
    DrawingContext s(host);
    // r refers to the record that belongs to s, so s must outlive it.
    zx::TableRecord& r = zx::table_record(s);
    zx::set_default_grid(r.table, 12, 12);
    for (int i = 1; i <= 12; ++i)
        for (int k = 1; k <= 12; ++k) {
            // to_string writes six decimals, so cell (1, 1) holds 1001.250000 and cell (12, 12)
            // holds 12015.000000. The text is plain ASCII, so it can be widened character by
            // character.
            const std::string v = std::to_string(i * 1000.25 + k);
            r.table.set_cell(i, k, std::u16string(v.begin(), v.end()));
        }
    r.table.current_row = 2;
    r.table.current_col = 0;
    // The view starts below the top of the table, as after scrolling.
    r.table.first_visible_row = 3;
    r.view = true;
    for (auto _ : state) {
        zx::draw_table_panel(s, r, s.display);
        // Reading one pixel back keeps the drawing from being optimised away.
        benchmark::DoNotOptimize(s.display.pixel(100, 40));
    }
}

}  // namespace

BENCHMARK(BM_DrawTablePanel)->Unit(benchmark::kMicrosecond);
