// Off-screen drawing surfaces and the raster operations on them.
//
// Key ideas:
//  - A Bitmap is a 24-bit RGB surface of any size: the composed screen, the
//    background, the picture surfaces, the formula strip, the window itself.
//    Pixels are kept one per 32-bit word in the Rgb layout (red lowest byte,
//    top byte 0), so a pixel read is a load and the block operations run over
//    whole words.
//  - Every operation clips to the target (and, for copies, to the source):
//    coordinates outside either bitmap are simply not touched, never an error.
//  - A fresh or resized bitmap is black, as a new compatible bitmap is.
//  - Lines follow the usual raster convention: a line from A to B draws A but
//    not B, so polylines do not draw shared corners twice.
//  - Ellipses and rectangles take a bounding box with right and bottom
//    exclusive; the outline is a one-pixel pen inside the box.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"

namespace zx {

// How a block copy combines source S with destination D.
enum class RasterOp {
    Copy,         // D = S
    DestInvert,   // D = ~D        (source ignored)
    And,          // D = S & D
    Or,           // D = S | D
    Whiteness,    // D = white     (source ignored)
    Blackness,    // D = black     (source ignored)
};

// Larger requests (and requests the memory cannot hold) give an empty bitmap.
inline constexpr long long kMaxBitmapPixels = 64LL * 1024 * 1024;

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);  // black; negative sizes give an empty bitmap

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    Rect bounds() const { return Rect{0, 0, width_, height_}; }

    // New size; contents become black. Sizes that are not positive or hold
    // more than kMaxBitmapPixels give an empty bitmap.
    void resize(int width, int height);

    // kInvalidColour outside the bitmap.
    Rgb pixel(int x, int y) const;
    // Ignored outside the bitmap.
    void set_pixel(int x, int y, Rgb colour);

    // Direct row access for fast producers (pictures, glyph rendering).
    // y must be inside the bitmap; a row holds width() Rgb words.
    Rgb* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Rgb* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

// Block copy of the w × h block at (sx, sy) of src to (dx, dy) of dst.
// src may be dst itself (overlapping blocks are handled).
void copy_block(Bitmap& dst, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy,
                RasterOp op = RasterOp::Copy);
// Same, whole source at (dx, dy).
void copy_block(Bitmap& dst, int dx, int dy, const Bitmap& src, RasterOp op = RasterOp::Copy);
// Operations that need no source (DestInvert, Whiteness, Blackness) over area.
// Copy, And and Or leave dst unchanged here.
void apply_block(Bitmap& dst, const Rect& area, RasterOp op);
inline void invert_rect(Bitmap& dst, const Rect& area) { apply_block(dst, area, RasterOp::DestInvert); }

// Stretched copy, nearest pixel: the sw × sh block at (sx, sy) of src fills the
// dw × dh block at (dx, dy) of dst. Negative or zero sizes draw nothing.
void stretch_block(Bitmap& dst, int dx, int dy, int dw, int dh, const Bitmap& src, int sx, int sy,
                   int sw, int sh, RasterOp op = RasterOp::Copy);

// Stretched copy that skips every source pixel equal to key (the glyphs and
// the playback pointer use white).
void transparent_block(Bitmap& dst, int dx, int dy, int dw, int dh, const Bitmap& src, int sx,
                       int sy, int sw, int sh, Rgb key);

// Brush fill of area.
void fill_rect(Bitmap& dst, const Rect& area, Rgb colour);
// One-pixel outline just inside area.
void frame_rect(Bitmap& dst, const Rect& area, Rgb colour);

// One-pixel pen line from a to b, b itself not drawn.
void draw_line(Bitmap& dst, Point a, Point b, Rgb colour);
// Cuts the segment (x0, y0)-(x1, y1) to the box [lo, hi] on both axes, in
// floating point (Liang-Barsky); false when nothing of it lies inside. The
// line drawer uses it for endpoints far outside the bitmap, where walking
// every pixel would take long.
bool cut_segment(double& x0, double& y0, double& x1, double& y1, double lo_x, double lo_y, double hi_x,
                 double hi_y);
// Consecutive lines through points; the last point is not drawn.
void draw_polyline(Bitmap& dst, std::span<const Point> points, Rgb colour);

// Ellipse inscribed in box (a circle when box is square).
void fill_ellipse(Bitmap& dst, const Rect& box, Rgb colour);
void frame_ellipse(Bitmap& dst, const Rect& box, Rgb colour);
// Filled with brush and outlined with pen, as one call.
void draw_ellipse(Bitmap& dst, const Rect& box, Rgb pen, Rgb brush);

}  // namespace zx
