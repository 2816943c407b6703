#include "platform/glyphs.h"

namespace zx {

GlyphAlphabet::GlyphAlphabet(FontSystem&) {
    const int heights[3] = {16, 16, 13};
    for (int s = 0; s < 3; ++s) {
        Strip& strip = strips_[static_cast<std::size_t>(s)];
        strip.height = heights[s];
        const int w = heights[s] - 4;
        strip.bitmap.resize(w * kGlyphCount, heights[s]);
        fill_rect(strip.bitmap, strip.bitmap.bounds(), kWhite);
        for (int n = 1; n <= kGlyphCount; ++n)
            strip.cells[static_cast<std::size_t>(n)] = Rect{(n - 1) * w, 0, n * w, heights[s]};
    }
}

Rect GlyphAlphabet::cell(GlyphStrip strip, int n) const {
    if (n < 1 || n > kGlyphCount) return {};
    return strips_[static_cast<std::size_t>(strip)].cells[static_cast<std::size_t>(n)];
}

int GlyphAlphabet::cell_height(GlyphStrip strip) const {
    return strips_[static_cast<std::size_t>(strip)].height;
}

const Bitmap& GlyphAlphabet::strip_bitmap(GlyphStrip strip) const {
    return strips_[static_cast<std::size_t>(strip)].bitmap;
}

void GlyphAlphabet::draw(Bitmap& dst, GlyphStrip strip, int n, int x, int y) const {
    const Rect c = cell(strip, n);
    if (c.empty()) return;
    transparent_block(dst, x, y, c.width(), c.height(), strip_bitmap(strip), c.left, c.top,
                      c.width(), c.height(), kWhite);
}

}  // namespace zx
