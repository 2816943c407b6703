// Block operations on screen-size bitmaps and text drawing with and without
// the glyph cache.
#include <benchmark/benchmark.h>

#include "platform/bitmap.h"
#include "platform/font.h"

namespace zx {
namespace {

// The three colour parts change at different rates over x and y, so neighbouring pixels differ.
void fill_pattern(Bitmap& b) {
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) b.set_pixel(x, y, rgb(x * 7, y * 3, x ^ y));
}

void BM_AndCopyScreen(benchmark::State& state) {
    Bitmap src(240, 320), dst(240, 320);
    fill_pattern(src);
    // White has all colour bits set, so the first And leaves exactly the source in dst. Later
    // passes And the source with itself, which changes nothing, so the work stays the same in each
    // pass.
    fill_rect(dst, dst.bounds(), kWhite);
    for (auto _ : state) {
        copy_block(dst, 0, 0, 240, 320, src, 0, 0, RasterOp::And);
        benchmark::DoNotOptimize(dst.row(0));
    }
}
BENCHMARK(BM_AndCopyScreen);

void BM_CopyScreen(benchmark::State& state) {
    Bitmap src(240, 320), dst(240, 320);
    fill_pattern(src);
    for (auto _ : state) {
        copy_block(dst, 0, 0, src);
        benchmark::DoNotOptimize(dst.row(0));
    }
}
BENCHMARK(BM_CopyScreen);

void BM_StretchScreenTwice(benchmark::State& state) {
    Bitmap src(240, 320), dst(480, 640);
    fill_pattern(src);
    for (auto _ : state) {
        // Doubles both sides, so each source pixel covers four in dst: 76,800 pixels become
        // 307,200.
        stretch_block(dst, 0, 0, 480, 640, src, 0, 0, 240, 320);
        benchmark::DoNotOptimize(dst.row(0));
    }
}
BENCHMARK(BM_StretchScreenTwice);

constexpr char16_t kLabel[] = u"sin(30)+cos(45)*2.5=";  // 20 characters

void BM_TextCached(benchmark::State& state) {
    FontSystem fonts;
    const Font f = fonts.font({6, 12, 700});
    Bitmap b(240, 20);
    fonts.draw_text(b, f, kLabel, b.bounds(), kTextVCentre, kBlack);  // warm the cache
    for (auto _ : state) {
        // Each pass draws the same text over itself, with no erasing in between.
        fonts.draw_text(b, f, kLabel, b.bounds(), kTextVCentre, kBlack);
        benchmark::DoNotOptimize(b.row(0));
    }
}
BENCHMARK(BM_TextCached);

void BM_TextUncached(benchmark::State& state) {
    FontSystem fonts;
    const Font f = fonts.font({6, 12, 700});
    Bitmap b(240, 20);
    for (auto _ : state) {
        // The drop is inside the timed part, so its own cost counts too, and each pass has to make
        // its glyphs again. The font handle f stays in use across the drop.
        fonts.drop_glyph_cache();
        fonts.draw_text(b, f, kLabel, b.bounds(), kTextVCentre, kBlack);
        benchmark::DoNotOptimize(b.row(0));
    }
}
BENCHMARK(BM_TextUncached);

void BM_MeasureCached(benchmark::State& state) {
    FontSystem fonts;
    // A smaller font than in the two drawing benches, so the times do not compare directly.
    const Font f = fonts.font({5, 10, 700});
    // The first measurement is thrown away; it fills the cache before the clock starts.
    fonts.measure(f, kLabel);
    for (auto _ : state) benchmark::DoNotOptimize(fonts.measure(f, kLabel));
}
BENCHMARK(BM_MeasureCached);

}  // namespace
}  // namespace zx
