/*
 * Paints shapes with soft edges by estimating how much of a pixel a shape covers and mixing the
 * colour in by that share. Rounded rectangles take the share from round_rect_coverage; discs,
 * rings and lines pass an inside test to coverage_paint, which samples the same 4 x 4 grid. Both
 * routes end in blend_pixel, which mixes with the pixel already there, so the order of painting
 * matters.
 */
#include "tools/paint_kit.h"

#include <algorithm>
#include <cmath>

namespace zx::paint {

// Clamping t keeps a channel between its two end values. Halves round away from zero: 0 to 255 at
// t = 0.5 gives 127.5, stored as 128.
Rgb mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return rgb(ch(red_of(a), red_of(b)), ch(green_of(a), green_of(b)), ch(blue_of(a), blue_of(b)));
}

void blend_pixel(Bitmap& b, int x, int y, Rgb colour, double alpha) {
    const Rgb old = b.pixel(x, y);
    if (old == kInvalidColour || alpha <= 0) return;
    b.set_pixel(x, y, mix(old, colour, alpha));
}

void vertical_gradient(Bitmap& b, const Rect& area, Rgb top, Rgb bottom) {
    // Dividing by height - 1 gives the last row exactly the bottom colour: 5 rows use t = 0, 0.25,
    // 0.5, 0.75, 1. A single row divides by 1 and gets the top colour.
    const int h = std::max(1, area.height() - 1);
    for (int y = area.top; y < area.bottom; ++y)
        fill_rect(b, Rect{area.left, y, area.right, y + 1}, mix(top, bottom, static_cast<double>(y - area.top) / h));
}

namespace {

// Coverage of pixel (x, y) by a rounded rectangle, sampled 4 x 4.
double round_rect_coverage(const Rect& a, double r, int x, int y) {
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
            // A sample counts when it lies within r of the rectangle shrunk by r on each side.
            // std::clamp needs ordered bounds, so r may be at most half the width and height. With
            // r = 4 the corner pixel scores 0 of 16, its diagonal neighbour 15.
            const double cx = std::clamp(px, a.left + r, a.right - r);
            const double cy = std::clamp(py, a.top + r, a.bottom - r);
            const double dx = px - cx, dy = py - cy;
            inside += dx * dx + dy * dy <= r * r;
        }
    return inside / 16.0;
}

// colour_at receives the bitmap row, not the offset within area.
template <typename ColourAt>
void round_rect_with(Bitmap& b, const Rect& area, int radius, ColourAt&& colour_at) {
    const double r = std::max(0, radius);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const double c = round_rect_coverage(area, r, x, y);
            if (c > 0) blend_pixel(b, x, y, colour_at(y), c);
        }
}

}  // namespace

void fill_round_rect(Bitmap& b, const Rect& area, int radius, Rgb colour) {
    round_rect_with(b, area, radius, [colour](int) { return colour; });
}

void fill_round_rect_gradient(Bitmap& b, const Rect& area, int radius, Rgb top, Rgb bottom) {
    const int h = std::max(1, area.height() - 1);
    round_rect_with(b, area, radius,
                    [&](int y) { return mix(top, bottom, static_cast<double>(y - area.top) / h); });
}

void frame_round_rect(Bitmap& b, const Rect& area, int radius, Rgb colour) {
    const double r = std::max(0, radius);
    const Rect inner{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            // Outer shape less the same shape inset by 1: a straight side gives 1 - 0 = 1, the
            // interior 1 - 1 = 0. An empty inner area leaves the whole shape painted.
            const double c = round_rect_coverage(area, r, x, y) -
                             (inner.empty() ? 0.0 : round_rect_coverage(inner, std::max(0.0, r - 1), x, y));
            if (c > 0) blend_pixel(b, x, y, colour, c);
        }
}

namespace {

// x1 and y1 are inclusive. With alpha 0.5, 8 hits of 16 blend at 0.25.
template <typename Inside>
void coverage_paint(Bitmap& b, int x0, int y0, int x1, int y1, Rgb colour, double alpha, Inside&& inside) {
    for (int y = std::max(0, y0); y <= std::min(b.height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(b.width() - 1, x1); ++x) {
            int n = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) n += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
            if (n) blend_pixel(b, x, y, colour, alpha * n / 16.0);
        }
}

}  // namespace

void fill_disc(Bitmap& b, double cx, double cy, double r, Rgb colour, double alpha) {
    coverage_paint(b, static_cast<int>(cx - r) - 1, static_cast<int>(cy - r) - 1, static_cast<int>(cx + r) + 1,
                   static_cast<int>(cy + r) + 1, colour, alpha, [&](double x, double y) {
                       return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
                   });
}

void ring(Bitmap& b, double cx, double cy, double r, double width, Rgb colour, double alpha) {
    // The width straddles r: r = 10, width 4 covers 8 to 12. A negative ri would square to a
    // positive limit and leave a hole, so it stops at 0.
    const double ro = r + width / 2, ri = std::max(0.0, r - width / 2);
    coverage_paint(b, static_cast<int>(cx - ro) - 1, static_cast<int>(cy - ro) - 1, static_cast<int>(cx + ro) + 1,
                   static_cast<int>(cy + ro) + 1, colour, alpha, [&](double x, double y) {
                       const double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                       return d <= ro * ro && d >= ri * ri;
                   });
}

void thick_line(Bitmap& b, double x0, double y0, double x1, double y1, double width, Rgb colour, double alpha) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    const double hw = width / 2;
    coverage_paint(b, static_cast<int>(std::min(x0, x1) - hw) - 1, static_cast<int>(std::min(y0, y1) - hw) - 1,
                   static_cast<int>(std::max(x0, x1) + hw) + 1, static_cast<int>(std::max(y0, y1) + hw) + 1, colour,
                   alpha, [&](double x, double y) {
                       // t is the nearest point along the segment; clamping it to the ends makes
                       // round caps. A line of zero length becomes a disc of diameter width.
                       double t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
                       t = std::clamp(t, 0.0, 1.0);
                       const double px = x0 + t * dx - x, py = y0 + t * dy - y;
                       return px * px + py * py <= hw * hw;
                   });
}

void text(FontSystem& fonts, Bitmap& b, std::u16string_view s, const Rect& area, FontRequest f,
          unsigned flags, Rgb colour) {
    fonts.draw_text(b, fonts.font(f), s, area, flags, colour);
}

}  // namespace zx::paint
