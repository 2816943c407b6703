// Drawing helpers for the skin painter: blends, gradients, rounded shapes,
// soft text. Everything draws with the platform Bitmap and FontSystem, so the
// default skin is made by the same code that later shows it.
#pragma once

#include <string_view>

#include "platform/bitmap.h"
#include "platform/font.h"

namespace zx::paint {

// a + (b - a) * t, t in 0..1, per channel.
Rgb mix(Rgb a, Rgb b, double t);
// Blends colour into one pixel with coverage alpha 0..1.
void blend_pixel(Bitmap& b, int x, int y, Rgb colour, double alpha);

// Top-to-bottom gradient over area.
void vertical_gradient(Bitmap& b, const Rect& area, Rgb top, Rgb bottom);

// Rounded rectangle, anti-aliased edge; radius in pixels.
void fill_round_rect(Bitmap& b, const Rect& area, int radius, Rgb colour);
void fill_round_rect_gradient(Bitmap& b, const Rect& area, int radius, Rgb top, Rgb bottom);
void frame_round_rect(Bitmap& b, const Rect& area, int radius, Rgb colour);

// Anti-aliased disc and ring (centre and radius in pixels, may be fractional).
void fill_disc(Bitmap& b, double cx, double cy, double r, Rgb colour, double alpha = 1.0);
void ring(Bitmap& b, double cx, double cy, double r, double width, Rgb colour, double alpha = 1.0);
// Anti-aliased line of a given width.
void thick_line(Bitmap& b, double x0, double y0, double x1, double y1, double width, Rgb colour,
                double alpha = 1.0);

// Text centred (flags as draw_text) in area.
void text(FontSystem& fonts, Bitmap& b, std::u16string_view s, const Rect& area, FontRequest f,
          unsigned flags, Rgb colour);

}  // namespace zx::paint
