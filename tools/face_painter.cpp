// The splash: the product name on a quiet night-blue field with a faint grid
// and two curves, as if on the graph screen.
#include <cmath>

#include "tools/paint_kit.h"
#include "tools/painters.h"

namespace zx::paint {

Bitmap paint_face(FontSystem& fonts) {
    Bitmap b(240, 320);
    vertical_gradient(b, b.bounds(), rgb(16, 28, 52), rgb(22, 72, 104));

    // Graph paper, very faint, on a 20-pixel pitch.
    for (int x = 0; x < 240; x += 20)
        for (int y = 0; y < 320; ++y) blend_pixel(b, x, y, kWhite, 0.05);
    for (int y = 0; y < 320; y += 20)
        for (int x = 0; x < 240; ++x) blend_pixel(b, x, y, kWhite, 0.05);
    // Axes through the lower third.
    for (int x = 0; x < 240; ++x) blend_pixel(b, x, 240, kWhite, 0.14);
    for (int y = 180; y < 320; ++y) blend_pixel(b, 40, y, kWhite, 0.14);

    // A damped wave and a parabola, drawn as soft strokes.
    const double pi = 3.14159265358979323846;
    double px = 0, py = 240;
    for (int i = 1; i <= 240; ++i) {
        const double x = i;
        const double y = 240 - 34 * std::exp(-x / 160.0) * std::sin(x / 240.0 * 4 * pi);
        thick_line(b, px, py, x, y, 2.2, rgb(96, 214, 232), 0.85);
        px = x;
        py = y;
    }
    px = 40;
    py = 300;
    for (int i = 41; i <= 240; ++i) {
        const double t = (i - 140) / 100.0;
        const double y = 300 - 90 * (1 - t * t);
        thick_line(b, px, py, i, y, 1.6, rgb(255, 196, 92), 0.55);
        px = i;
        py = y;
    }

    // The mark: a rounded tile with a sigma, above the name.
    fill_round_rect_gradient(b, Rect{96, 44, 144, 92}, 10, rgb(255, 190, 84), rgb(236, 132, 44));
    frame_round_rect(b, Rect{96, 44, 144, 92}, 10, rgb(255, 226, 170));
    text(fonts, b, u"\u03A3", Rect{96, 44, 144, 92}, FontRequest{0, 40, 700}, kTextCentre | kTextVCentre,
         rgb(40, 28, 20));

    // Name, rule, version.
    text(fonts, b, u"Zentarix", Rect{0, 104, 240, 144}, FontRequest{15, 36, 700}, kTextCentre | kTextVCentre,
         rgb(248, 250, 252));
    fill_rect(b, Rect{80, 150, 160, 151}, rgb(255, 190, 84));
    text(fonts, b, u"version 1.1", Rect{0, 156, 240, 172}, FontRequest{7, 14, 400}, kTextCentre | kTextVCentre,
         rgb(188, 210, 228));
    text(fonts, b, u"scientific \u00B7 graphing \u00B7 table", Rect{0, 296, 240, 312}, FontRequest{6, 12, 400},
         kTextCentre | kTextVCentre, rgb(170, 196, 216));
    return b;
}

}  // namespace zx::paint
