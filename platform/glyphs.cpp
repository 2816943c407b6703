#include "platform/glyphs.h"

#include <algorithm>

namespace zx {

namespace {

// Symbol of each glyph number; 0 where the picture is drawn by hand or built
// from a letter and a mark.
constexpr char32_t kSymbols[kGlyphCount + 1] = {
    0,
    U'\u03B1', U'\u03B2', U'\u03C7', U'\u03B4', U'\u03B5', U'\u03C6', U'\u03B7', U'\u03B9',  // 1..8
    U'\u03D5', U'\u03B3', U'\u03BA', U'\u03BB', U'\u03BC', U'\u03BD', U'\u03BF', U'\u03C0',  // 9..16
    U'\u03B8', U'\u03C1', U'\u03C3', U'\u03C4', U'\u03C5', U'\u03D6', U'\u03C9', U'\u03BE',  // 17..24
    U'\u03C8', U'\u03B6', U'\u0394', U'\u03A6', U'\u0393', U'\u03D1', U'\u039B', U'\u03A0',  // 25..32
    U'\u03A3', U'\u03C2', U'\u03A9', U'\u03A8', U'\u2118', U'\u221E', U'\u2207', U'\u2220',  // 33..40
    U'\u222B', U'\u00B1', U'\u2265', U'\u2264', U'\u220B', U'\u2283', U'\u2287', U'\u2284',  // 41..48
    U'\u2282', U'\u2286', U'\u2208', U'\u2209', U'\u2229', U'\u222A', U'\u2297', U'\u2295',  // 49..56
    U'\u2022', U'\u00D7', U'\u2016', U'\u25B2', U'\u25BC', U'\u25B6', U'\u25C0', 0,          // 57..64
    U'x',      U'x',      U'y',      U'y',      0,         U'\u00B1', 0,         0,          // 65..72
};

enum class Mark { None, Bar, Hat };

constexpr Mark mark_of(int n) {
    return (n == 65 || n == 67) ? Mark::Bar : (n == 66 || n == 68) ? Mark::Hat : Mark::None;
}

struct StripLook {
    int height;    // cell height
    int px;        // symbol size in pixels
    int baseline;  // from the cell top
    int arrow;     // height of the power arrow
    int arrow_bottom;  // its last row: the baseline of the raised text
};

// Large, medium, small. A glyph cell is centred in its line like the text
// around it, so the baseline inside the cell is chosen to meet the text's
// baseline for the fonts that use the strip (12..20, 9..11 and 8 pixels),
// and the symbol size to match their letters.
constexpr StripLook kLooks[3] = {{16, 14, 13, 8, 11}, {16, 10, 11, 5, 10}, {13, 8, 9, 4, 8}};

void pixel(Bitmap& b, int x, int y) { b.set_pixel(x, y, kBlack); }

// The table icon: a small grid with a dark title row.
void draw_table_icon(Bitmap& b, int x0, int w, int h) {
    const int top = h / 5, bottom = h - h / 5;  // bottom exclusive
    const int left = x0 + 1, right = x0 + w - 1;
    frame_rect(b, Rect{left, top, right, bottom}, kBlack);
    fill_rect(b, Rect{left, top, right, top + std::max(2, h / 6)}, kBlack);
    const int mid_x = left + (right - left) / 2;
    fill_rect(b, Rect{mid_x, top, mid_x + 1, bottom}, kBlack);
    const int body_top = top + std::max(2, h / 6);
    const int rows = h >= 16 ? 3 : 2;
    for (int r = 1; r < rows; ++r) {
        const int y = body_top + (bottom - body_top) * r / rows;
        fill_rect(b, Rect{left, y, right, y + 1}, kBlack);
    }
}

// The power arrow, only ever drawn raised in front of an exponent: a short
// arrow standing on the baseline of the raised text that follows it, low
// in its cell, so that its head stays inside the line where the raise lifts
// the cell's top out of it.
void draw_power_arrow(Bitmap& b, int x0, int w, const StripLook& look) {
    const int bottom = look.arrow_bottom;  // inclusive
    const int top = bottom - look.arrow + 1;
    const int mid = x0 + w / 2;
    const int head = look.arrow >= 6 ? 3 : 2;
    for (int r = 0; r < head; ++r)
        fill_rect(b, Rect{mid - r, top + r, mid + r + 1, top + r + 1}, kBlack);
    fill_rect(b, Rect{mid, top + 1, mid + 1, bottom + 1}, kBlack);
}

// The pen icon: a slanted pencil, tip at the lower left.
void draw_pen_icon(Bitmap& b, int x0, int w, int h) {
    const int len = std::min(w, h) - 3;
    const int bx = x0 + 2, by = h - 3;  // tip
    for (int i = 0; i <= len; ++i) {
        const int x = bx + i, y = by - i;
        pixel(b, x, y);
        if (i >= 2) { pixel(b, x + 1, y); pixel(b, x, y - 1); pixel(b, x + 1, y - 1); }
        if (i >= 3 && i < len) { pixel(b, x + 2, y); pixel(b, x, y - 2); }
    }
}

// The delete-left icon: a key shape pointing left with a cross inside.
void draw_delete_icon(Bitmap& b, int x0, int w, int h) {
    const int top = h / 4, bottom = h - h / 4 - 1;  // inclusive rows
    const int mid = (top + bottom) / 2;
    const int point = x0 + 1, body = x0 + 1 + (bottom - top) / 2, right = x0 + w - 2;
    draw_line(b, Point{point, mid}, Point{body, top}, kBlack);
    draw_line(b, Point{point, mid}, Point{body, bottom}, kBlack);
    draw_line(b, Point{body, top}, Point{right, top}, kBlack);
    draw_line(b, Point{body, bottom}, Point{right, bottom}, kBlack);
    draw_line(b, Point{right, top}, Point{right, bottom + 1}, kBlack);
    const int cx = (body + right + 1) / 2, r = std::max(1, (bottom - top) / 2 - 1);
    draw_line(b, Point{cx - r, mid - r}, Point{cx + r + 1, mid + r + 1}, kBlack);
    draw_line(b, Point{cx - r, mid + r}, Point{cx + r + 1, mid - r - 1}, kBlack);
}

}  // namespace

GlyphAlphabet::GlyphAlphabet(FontSystem& fonts) {
    for (int s = 0; s < 3; ++s) {
        const StripLook look = kLooks[s];
        Strip& strip = strips_[static_cast<std::size_t>(s)];
        strip.height = look.height;

        // Cell widths first: the symbol's ink centred with a pixel of air on
        // each side, at least its advance.
        std::array<int, kGlyphCount + 1> widths{};
        std::array<Rect, kGlyphCount + 1> inks{};
        for (int n = 1; n <= kGlyphCount; ++n) {
            const char32_t code = kSymbols[n];
            const int px = n == 70 ? look.px * 3 / 4 : look.px;
            int w = 0;
            if (code != 0) {
                inks[n] = fonts.symbol_ink(code, px, 400);
                w = inks[n].width() + 2;
            }
            if (n == 64 || n == 71 || n == 72 || w <= 2) w = std::max(w, look.height - 2);
            if (n == 59) w = std::max(w, 6);
            if (n == 69) w = (look.arrow >= 6 ? 5 : 3) + 2;
            widths[n] = w;
        }
        int total = 0;
        for (int n = 1; n <= kGlyphCount; ++n) total += widths[n];
        strip.bitmap.resize(total, look.height);
        fill_rect(strip.bitmap, strip.bitmap.bounds(), kWhite);

        int x = 0;
        for (int n = 1; n <= kGlyphCount; ++n) {
            const int w = widths[n];
            strip.cells[static_cast<std::size_t>(n)] = Rect{x, 0, x + w, look.height};
            const char32_t code = kSymbols[n];
            if (n == 64) {
                draw_table_icon(strip.bitmap, x, w, look.height);
            } else if (n == 71) {
                draw_pen_icon(strip.bitmap, x, w, look.height);
            } else if (n == 72) {
                draw_delete_icon(strip.bitmap, x, w, look.height);
            } else if (n == 69) {
                draw_power_arrow(strip.bitmap, x, w, look);
            } else if (n == 59) {
                // The double bar: two one-pixel strokes with a clear gap, at
                // every size.
                const int l = x + (w - 4) / 2;
                const int t = look.baseline - look.px * 3 / 4, btm = look.baseline + look.px / 6;
                fill_rect(strip.bitmap, Rect{l, t, l + 1, btm}, kBlack);
                fill_rect(strip.bitmap, Rect{l + 3, t, l + 4, btm}, kBlack);
            } else if (code != 0 && !inks[n].empty()) {
                const int px = n == 70 ? look.px * 3 / 4 : look.px;
                const Rect ink = inks[n];
                const int pen_x = x + (w - ink.width()) / 2 - ink.left;
                // Tall symbols (the integral) are moved down so they fit the cell.
                int baseline = look.baseline;
                if (baseline + ink.top < 0) baseline = -ink.top;
                if (baseline + ink.bottom > look.height) baseline = std::max(-ink.top, look.height - ink.bottom);
                fonts.draw_symbol(strip.bitmap, code, px, 400, pen_x, baseline);
                const Mark mark = mark_of(n);
                if (mark != Mark::None) {
                    const int top = baseline + ink.top - 2;  // a clear row above the letter
                    if (mark == Mark::Bar) {
                        fill_rect(strip.bitmap, Rect{x + 2, top, x + w - 2, top + 1}, kBlack);
                    } else {
                        // A caret three pixels high over the letter's middle,
                        // with two clear rows so it does not run into the
                        // arms of the x or the y.
                        const int mid = x + w / 2;
                        for (int d = -2; d <= 2; ++d) pixel(strip.bitmap, mid + d, top - 3 + (d < 0 ? -d : d));
                    }
                }
            }
            x += w;
        }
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

void GlyphAlphabet::draw(Bitmap& dst, GlyphStrip strip, int n, int x, int y, Rgb ink) const {
    const Rect c = cell(strip, n);
    if (c.empty()) return;
    ink &= 0x00FFFFFFu;  // a colour value may carry bits above blue
    const Bitmap& src = strip_bitmap(strip);
    const int x0 = std::max(x, 0), x1 = std::min(x + c.width(), dst.width());
    const int y0 = std::max(y, 0), y1 = std::min(y + c.height(), dst.height());
    for (int yy = y0; yy < y1; ++yy) {
        const Rgb* s = src.row(c.top + yy - y) + c.left - x;
        Rgb* d = dst.row(yy);
        for (int xx = x0; xx < x1; ++xx)
            if (s[xx] != kWhite) d[xx] = ink;
    }
}

}  // namespace zx
