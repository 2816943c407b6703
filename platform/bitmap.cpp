/*
 * Draws blocks, lines and ellipses into Bitmap surfaces. Block operations split on whether they
 * read a source: those that do pass through clip_copy or stretch_each, the others through
 * apply_block, and the work then runs row by row over ranges already cut to the target. Frames and
 * ellipses are built from fill_rect calls, while lines go pixel by pixel through set_pixel, which
 * does its own bounds test. What they share is the pixel vector with its width and height, which
 * resize keeps in step, so an empty bitmap leaves the clipping with nothing to draw.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace zx {

namespace {

// Colours are cut to their low 24 bits before they are stored or compared. Whole words are
// compared in transparent_block and in Bitmap's operator==, so a stray top byte would make equal
// colours differ.
constexpr Rgb kColourMask = 0x00FFFFFFu;

// Clips a w × h block at (dx, dy) of dst and (sx, sy) of src to both bitmaps.
// Returns false when nothing is left.
bool clip_copy(const Bitmap& dst, int& dx, int& dy, int& w, int& h, const Bitmap& src, int& sx,
               int& sy) {
    // Each cut on one side moves the other side's origin by the same amount, so pixels keep their
    // pairing. With dx = -3, sx = 0, w = 10 the result is dx = 0, sx = 3, w = 7. The destination
    // goes first; a source origin that is still negative then pushes dx to the right, so both end
    // at zero or above.
    if (w <= 0 || h <= 0) return false;
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    w = std::min({w, dst.width() - dx, src.width() - sx});
    h = std::min({h, dst.height() - dy, src.height() - sy});
    return w > 0 && h > 0;
}

// For an area outside dst the result can have right below left or bottom below top, so callers
// test empty() before they loop.
Rect clip_rect(const Bitmap& dst, const Rect& r) {
    Rect c{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, dst.width()),
           std::min(r.bottom, dst.height())};
    return c;
}

// One row of a source-using operation; separate loops so the compiler
// vectorises each.
void combine_row(Rgb* d, const Rgb* s, int n, RasterOp op) {
    switch (op) {
    case RasterOp::Copy:
        // memmove rather than memcpy, because both spans may lie in the same row of one bitmap and
        // overlap sideways.
        std::memmove(d, s, static_cast<std::size_t>(n) * sizeof(Rgb));
        break;
    case RasterOp::And:
        for (int i = 0; i < n; ++i) d[i] &= s[i];
        break;
    case RasterOp::Or:
        for (int i = 0; i < n; ++i) d[i] |= s[i];
        break;
    default:
        break;
    }
}

// One row of an operation on the destination alone.
void apply_row(Rgb* d, int n, RasterOp op) {
    switch (op) {
    case RasterOp::DestInvert:
        // Only the colour bits are flipped, so the top byte stays 0: 0x00FF0000 becomes
        // 0x0000FFFF.
        for (int i = 0; i < n; ++i) d[i] ^= kColourMask;
        break;
    case RasterOp::Whiteness:
        std::fill(d, d + n, kWhite);
        break;
    case RasterOp::Blackness:
        std::fill(d, d + n, kBlack);
        break;
    default:
        break;
    }
}

// Decides the path of an operation: true needs a source block to read and clip against, false
// works on the destination alone through apply_block.
bool needs_source(RasterOp op) {
    return op == RasterOp::Copy || op == RasterOp::And || op == RasterOp::Or;
}

// Single-pixel form of the operations, used by stretch_block where source pixels are picked one at
// a time. The final return leaves the destination as it was for a value outside the enum.
Rgb combine(Rgb d, Rgb s, RasterOp op) {
    switch (op) {
    case RasterOp::Copy: return s;
    case RasterOp::And: return d & s;
    case RasterOp::Or: return d | s;
    case RasterOp::DestInvert: return d ^ kColourMask;
    case RasterOp::Whiteness: return kWhite;
    case RasterOp::Blackness: return kBlack;
    }
    return d;
}

}  // namespace

Bitmap::Bitmap(int width, int height) { resize(width, height); }

void Bitmap::resize(int width, int height) {
    // Multiplied in 64 bits, since the product of two large ints would overflow before the limit
    // is tested.
    const long long count = static_cast<long long>(width) * height;
    // The size drops to zero before anything can fail, so an early return leaves an empty bitmap.
    // Width and height are set again only once the pixels exist; row() and pixel() rely on the
    // vector holding exactly width_ × height_ words.
    width_ = height_ = 0;
    pixels_.clear();
    // Both sides are tested as well as the product, because two negative sizes multiply to a
    // positive count: -2 × -3 gives 6.
    if (width <= 0 || height <= 0 || count > kMaxBitmapPixels) return;
    try {
        pixels_.assign(static_cast<std::size_t>(count), kBlack);
    } catch (const std::bad_alloc&) {
        pixels_.clear();
        return;  // no memory: an empty bitmap, on which every operation does nothing
    }
    width_ = width;
    height_ = height;
}

Rgb Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kInvalidColour;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Bitmap::set_pixel(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = colour & kColourMask;
}

void copy_block(Bitmap& dst, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy,
                RasterOp op) {
    if (!needs_source(op)) {
        apply_block(dst, Rect{dx, dy, dx + w, dy + h}, op);
        return;
    }
    // Clipping changes the arguments in place but shifts dy and sy equally, so the direction test
    // below still sees the original distance between the blocks.
    if (!clip_copy(dst, dx, dy, w, h, src, sx, sy)) return;
    // Within one bitmap a block moved down must be copied bottom row first.
    const bool backwards = (&dst == &src) && dy > sy;
    // With dy = 5, sy = 3 and h = 4 the rows are written as 8, 7, 6, 5 from 6, 5, 4, 3. Going
    // forwards would overwrite row 5 before it is read as the source of row 7.
    for (int i = 0; i < h; ++i) {
        const int r = backwards ? h - 1 - i : i;
        combine_row(dst.row(dy + r) + dx, src.row(sy + r) + sx, w, op);
    }
}

void copy_block(Bitmap& dst, int dx, int dy, const Bitmap& src, RasterOp op) {
    copy_block(dst, dx, dy, src.width(), src.height(), src, 0, 0, op);
}

void apply_block(Bitmap& dst, const Rect& area, RasterOp op) {
    if (needs_source(op)) return;
    const Rect c = clip_rect(dst, area);
    if (c.empty()) return;
    for (int y = c.top; y < c.bottom; ++y) apply_row(dst.row(y) + c.left, c.width(), op);
}

namespace {

// Maps destination offset i of a stretched span of n pixels onto a source
// span of m pixels, nearest pixel (centre sampling).
inline int source_index(int i, int n, int m) {
    // Takes the centre of pixel i, (i + 0.5) / n, times m and rounds down. For n = 4, m = 2 the
    // offsets 0 to 3 give 0, 0, 1, 1; for n = 2, m = 6 they give 1 and 4. For i from 0 to n - 1
    // the result stays within 0 to m - 1.
    return static_cast<int>((static_cast<long long>(2 * i + 1) * m) / (2LL * n));
}

// Calls fn(destination, source) for each visible destination pixel whose source pixel exists; the
// others keep their colour. The two bitmaps must be different objects, or pixels already written
// would be read again as source, which is why both callers copy first.
template <typename PixelFn>
void stretch_each(Bitmap& dst, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy,
                  int sw, int sh, PixelFn&& fn) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    const Rect c = clip_rect(dst, Rect{dx, dy, dx + dw, dy + dh});
    if (c.empty()) return;
    // Column map computed once per call.
    std::vector<int> cols(static_cast<std::size_t>(c.width()));
    bool cols_inside = true;
    for (int x = c.left; x < c.right; ++x) {
        // The offset counts from the unclipped dx, not from c.left, so a block partly off the
        // target keeps its scale and shows the matching part of the source.
        const int scol = sx + source_index(x - dx, dw, sw);
        cols[x - c.left] = scol;
        cols_inside = cols_inside && scol >= 0 && scol < src.width();
    }
    for (int y = c.top; y < c.bottom; ++y) {
        const int srow = sy + source_index(y - dy, dh, sh);
        if (srow < 0 || srow >= src.height()) continue;
        const Rgb* s = src.row(srow);
        Rgb* d = dst.row(y) + c.left;
        // When every column lies inside the source, the test per pixel can be dropped for all
        // rows.
        if (cols_inside) {
            for (int i = 0; i < c.width(); ++i) fn(d[i], s[cols[i]]);
            continue;
        }
        for (int i = 0; i < c.width(); ++i) {
            const int scol = cols[i];
            if (scol < 0 || scol >= src.width()) continue;
            fn(d[i], s[scol]);
        }
    }
}

}  // namespace

void stretch_block(Bitmap& dst, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy,
                   int sw, int sh, RasterOp op) {
    if (!needs_source(op)) {
        apply_block(dst, Rect{dx, dy, dx + dw, dy + dh}, op);
        return;
    }
    // At equal sizes source_index returns i itself, so the plain block copy gives the same pixels
    // and works on whole rows.
    if (dw == sw && dh == sh && &dst != &src) {
        copy_block(dst, dx, dy, dw, dh, src, sx, sy, op);
        return;
    }
    if (&dst == &src) {
        // Stretching a bitmap onto itself reads what it writes; work from a copy.
        const Bitmap copy = src;
        // The copy is a different object from dst, so the call goes only one level deep.
        stretch_block(dst, dx, dy, dw, dh, copy, sx, sy, sw, sh, op);
        return;
    }
    // One loop per operation keeps the inner loop free of the choice.
    switch (op) {
    case RasterOp::Copy:
        stretch_each(dst, dx, dy, dw, dh, src, sx, sy, sw, sh, [](Rgb& d, Rgb s) { d = s; });
        break;
    case RasterOp::And:
        stretch_each(dst, dx, dy, dw, dh, src, sx, sy, sw, sh, [](Rgb& d, Rgb s) { d &= s; });
        break;
    // Only Or arrives here: Copy and And have their own cases, and operations without a source
    // returned at the top.
    default:
        stretch_each(dst, dx, dy, dw, dh, src, sx, sy, sw, sh, [op](Rgb& d, Rgb s) { d = combine(d, s, op); });
        break;
    }
}

void transparent_block(Bitmap& dst, int dx, int dy, int dw, int dh, const Bitmap& src, int sx,
                       int sy, int sw, int sh, Rgb key) {
    // Stored colours have a zero top byte, so a key with bits set there would never match.
    key &= kColourMask;
    if (&dst == &src) {
        const Bitmap copy = src;
        transparent_block(dst, dx, dy, dw, dh, copy, sx, sy, sw, sh, key);
        return;
    }
    stretch_each(dst, dx, dy, dw, dh, src, sx, sy, sw, sh, [key](Rgb& d, Rgb s) {
        if (s != key) d = s;
    });
}

void fill_rect(Bitmap& dst, const Rect& area, Rgb colour) {
    colour &= kColourMask;
    const Rect c = clip_rect(dst, area);
    if (c.empty()) return;
    for (int y = c.top; y < c.bottom; ++y) std::fill(dst.row(y) + c.left, dst.row(y) + c.right, colour);
}

void frame_rect(Bitmap& dst, const Rect& area, Rgb colour) {
    // The four edges are filled and clipped one by one. Clipping the area first would draw an edge
    // along the border of the bitmap where the frame really runs outside it. Corners are filled
    // twice, which a solid colour does not show.
    if (area.empty()) return;
    fill_rect(dst, Rect{area.left, area.top, area.right, area.top + 1}, colour);
    fill_rect(dst, Rect{area.left, area.bottom - 1, area.right, area.bottom}, colour);
    fill_rect(dst, Rect{area.left, area.top, area.left + 1, area.bottom}, colour);
    fill_rect(dst, Rect{area.right - 1, area.top, area.right, area.bottom}, colour);
}

bool cut_segment(double& x0, double& y0, double& x1, double& y1, double lo_x, double lo_y,
                 double hi_x, double hi_y) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    // Each of the four sides gives a condition t * p <= q on the position t along the segment.
    // Negative p means the segment enters across that side and raises t0, positive p means it
    // leaves and lowers t1. From (-10, 0) to (10, 0) with x limited to 0..5, t0 = 10/20 and t1 =
    // 15/20, so x runs from 0 to 5.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - lo_x, hi_x - x0, y0 - lo_y, hi_y - y0};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: there is no crossing to compute, and a start beyond the side puts
        // the whole segment outside.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // Both new ends are computed from the old start before anything is assigned, since t0 and t1
    // are measured from it. When the function returns false, the arguments are unchanged.
    const double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    const double nx1 = x0 + t1 * dx, ny1 = y0 + t1 * dy;
    x0 = nx0; y0 = ny0; x1 = nx1; y1 = ny1;
    return true;
}

void draw_line(Bitmap& dst, Point a, Point b, Rgb colour) {
    const long long w = dst.width(), h = dst.height();
    if (w == 0 || h == 0) return;
    constexpr long long kMargin = 4096;
    const auto far = [&](Point p) {
        return p.x < -kMargin || p.y < -kMargin || p.x > w + kMargin || p.y > h + kMargin;
    };
    bool keep_end = false;
    if (far(a) || far(b)) {
        double x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
        // The box reaches past the bitmap on each side, so cut ends and their rounding fall
        // outside the visible pixels.
        if (!cut_segment(x0, y0, x1, y1, -2.0, -2.0, static_cast<double>(w + 1), static_cast<double>(h + 1)))
            return;
        // The cut end lies outside the bitmap, so drawing it changes nothing.
        keep_end = far(b);
        a = Point{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0))};
        b = Point{static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))};
    }
    // Bresenham; b is left out.
    int x = a.x, y = a.y;
    // Both ends now lie within kMargin of the bitmap or were cut close to it, so these differences
    // fit in an int.
    const int adx = std::abs(b.x - a.x), ady = std::abs(b.y - a.y);
    const int stepx = a.x < b.x ? 1 : -1, stepy = a.y < b.y ? 1 : -1;
    int err = adx - ady;
    // One step per pixel of the longer axis, which stops just before b: (0, 0) to (4, 2) draws (0,
    // 0), (1, 0), (2, 1), (3, 1). Equal ends draw nothing.
    const int steps = std::max(adx, ady) + (keep_end ? 1 : 0);
    for (int i = 0; i < steps; ++i) {
        dst.set_pixel(x, y, colour);
        // Taken once for both tests, because the first one may change err before the second runs.
        const int e2 = 2 * err;
        if (e2 > -ady) { err -= ady; x += stepx; }
        if (e2 < adx) { err += adx; y += stepy; }
    }
}

void draw_polyline(Bitmap& dst, std::span<const Point> points, Rgb colour) {
    for (std::size_t i = 1; i < points.size(); ++i) draw_line(dst, points[i - 1], points[i], colour);
}

namespace {

// Horizontal spans of the ellipse inscribed in box: for each row y of the box
// the inclusive span [x0, x1]. Works in doubled coordinates so that even and
// odd sizes are both symmetric.
template <typename RowFn>
void ellipse_rows(const Rect& box, RowFn&& fn) {
    const long long w = box.width(), h = box.height();
    if (w <= 0 || h <= 0) return;
    // Centre and radii measured on pixel centres.
    const double cx = (box.left + box.right - 1) / 2.0;
    const double cy = (box.top + box.bottom - 1) / 2.0;
    // The radii are half the full size although the centre lies on pixel centres, so the curve
    // touches the outer pixel edges. A 5 × 5 box has its centre at 2 and radius 2.5; its top row
    // has half = 1.5 and gives the span 1..3.
    const double rx = w / 2.0, ry = h / 2.0;
    for (int y = box.top; y < box.bottom; ++y) {
        const double dy = (y - cy) / ry;
        const double t = 1.0 - dy * dy;
        if (t < 0) continue;
        const double half = rx * std::sqrt(t);
        // The small allowance keeps a pixel lying exactly on the curve from being lost to
        // floating-point rounding.
        int x0 = static_cast<int>(std::ceil(cx - half - 1e-9));
        int x1 = static_cast<int>(std::floor(cx + half + 1e-9));
        // Keep at least the centre column on rows the ellipse crosses.
        if (x0 > x1) { x0 = static_cast<int>(std::floor(cx)); x1 = static_cast<int>(std::ceil(cx)); }
        x0 = std::max(x0, box.left);
        x1 = std::min(x1, box.right - 1);
        fn(y, x0, x1);
    }
}

}  // namespace

void fill_ellipse(Bitmap& dst, const Rect& box, Rgb colour) {
    ellipse_rows(box, [&](int y, int x0, int x1) { fill_rect(dst, Rect{x0, y, x1 + 1, y + 1}, colour); });
}

void frame_ellipse(Bitmap& dst, const Rect& box, Rgb colour) {
    // The outline of each row is its span minus the span of the rows next to
    // it, which closes the curve where it runs flat or steep.
    struct Span { int x0, x1; bool used; };
    const int h = box.height();
    if (h <= 0 || box.width() <= 0) return;
    // Holds the rows of the whole box, not just the visible ones, so a row at the edge of the
    // bitmap still knows its neighbours and is not taken for the top or bottom of the curve.
    std::vector<Span> spans(static_cast<std::size_t>(h), Span{0, -1, false});
    ellipse_rows(box, [&](int y, int x0, int x1) { spans[y - box.top] = Span{x0, x1, true}; });
    for (int i = 0; i < h; ++i) {
        const Span& s = spans[i];
        if (!s.used) continue;
        const int y = box.top + i;
        // Neighbour spans; a missing neighbour means this row is an edge.
        const Span* up = i > 0 && spans[i - 1].used ? &spans[i - 1] : nullptr;
        const Span* down = i + 1 < h && spans[i + 1].used ? &spans[i + 1] : nullptr;
        if (!up || !down) {
            fill_rect(dst, Rect{s.x0, y, s.x1 + 1, y + 1}, colour);
            continue;
        }
        // Columns covered both above and below are interior. In a 5 × 5 box row 1 spans 0..4 with
        // neighbours 1..3 and 0..4, so 1..3 is interior and only columns 0 and 4 are drawn. The
        // clamps below keep at least one pixel at each end, even when the neighbours are wider
        // than this row.
        const int inner0 = std::max(up->x0, down->x0);
        const int inner1 = std::min(up->x1, down->x1);
        const int left_end = std::max(s.x0, std::min(inner0 - 1, s.x1));
        const int right_start = std::min(s.x1, std::max(inner1 + 1, s.x0));
        fill_rect(dst, Rect{s.x0, y, left_end + 1, y + 1}, colour);
        fill_rect(dst, Rect{right_start, y, s.x1 + 1, y + 1}, colour);
    }
}

void draw_ellipse(Bitmap& dst, const Rect& box, Rgb pen, Rgb brush) {
    // The fill comes first; it covers the outline pixels too and would otherwise paint over the
    // pen.
    fill_ellipse(dst, box, brush);
    frame_ellipse(dst, box, pen);
}

}  // namespace zx
