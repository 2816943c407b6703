// Where things are in a skin image (240 x 320): the regions the screens take
// from it. Our painter draws them there; a skin made by hand must follow it.
//
// Key ideas:
//  - Frames that are combined with a label by bitwise AND are white inside,
//    so the label's black stays black and the frame shows only where the
//    label's white was. Pictures that are copied are opaque.
//  - A region is taken from its top-left corner and as large as the target,
//    so each frame is drawn exactly at the size of the button it frames.
#pragma once

#include "platform/geometry.h"

namespace zx::skin_layout {

inline constexpr int kWidth = 240;
inline constexpr int kHeight = 320;

// Status line: the frame ANDed into each of the four wide items of set 0.
inline constexpr Rect kStatusFrame{5, 0, 65, 14};
// Record panel buttons (48 x 14), normal and pressed, ANDed.
inline constexpr Rect kRecordFrame{120, 0, 168, 14};
inline constexpr Rect kRecordFramePressed{180, 0, 228, 14};

// Button frames of the table and graph screens, ANDed: one frame for each
// button width, in a row 15 pixels high and a row 14 pixels high.
inline constexpr int kButtonFrameWidths[5] = {15, 25, 30, 40, 45};
inline constexpr int kButtonFrameX[5] = {0, 16, 42, 73, 114};
inline constexpr int kButtonFrameRow15 = 16;
inline constexpr int kButtonFrameRow14 = 32;
// The frame region for a button of this size, or an empty rectangle when the
// skin has none (the caller then draws a plain frame).
constexpr Rect button_frame(int width, int height) {
    const int top = height == 15 ? kButtonFrameRow15 : height == 14 ? kButtonFrameRow14 : -1;
    if (top < 0) return Rect{};
    for (int i = 0; i < 5; ++i)
        if (kButtonFrameWidths[i] == width) return Rect{kButtonFrameX[i], top, kButtonFrameX[i] + width, top + height};
    return Rect{};
}

// Base converse panel: the line frame (copied), the base button (ANDed) and
// the pressed base button (copied).
inline constexpr Rect kBaseLineFrame{0, 46, 200, 87};
inline constexpr Rect kBaseButton{0, 87, 40, 122};
inline constexpr Rect kBaseButtonPressed{40, 87, 80, 122};

// Key faces (opaque), raised and pressed, 36 x 22.
inline constexpr Rect kKeyFace{80, 87, 116, 109};
inline constexpr Rect kKeyFacePressed{120, 87, 156, 109};
// One raised face per key class 0..4, 44 x 24, left to right.
inline constexpr Rect key_class_face(int key_class) {
    return Rect{key_class * 48, 124, key_class * 48 + 44, 148};
}

// Playback pointer, drawn with white transparent.
inline constexpr Rect kPlaybackPointer{191, 151, 201, 166};

}  // namespace zx::skin_layout
