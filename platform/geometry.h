// Points, rectangles and colours shared by every drawing call.
//
// Key ideas:
//  - A rectangle is left, top, right, bottom with right and bottom exclusive,
//    the way every screen region of the calculator is written down.
//  - A colour is a 32-bit value with red in the lowest byte, green in the next
//    and blue in the third; the top byte is always 0. Skin colour texts parse
//    straight into this form.
#pragma once

#include <cstdint>

namespace zx {

struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};
using Rect = ScreenRect;

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

using Rgb = std::uint32_t;  // 0x00BBGGRR

constexpr Rgb rgb(int r, int g, int b) {
    return static_cast<Rgb>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int red_of(Rgb c) { return static_cast<int>(c & 0xFF); }
constexpr int green_of(Rgb c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue_of(Rgb c) { return static_cast<int>((c >> 16) & 0xFF); }

inline constexpr Rgb kBlack = rgb(0, 0, 0);
inline constexpr Rgb kWhite = rgb(255, 255, 255);
// What a pixel read outside a bitmap returns.
inline constexpr Rgb kInvalidColour = 0xFFFFFFFFu;

}  // namespace zx
