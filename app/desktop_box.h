// The desktop's message box, drawn by us over the calculator screen.
#pragma once

#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/host.h"

namespace zx {

struct BoxButton {
    BoxAnswer answer;
    const char16_t* label;
    Rect rect;
};

// Dims the screen in `target`, draws the box with its caption, wrapped text
// and buttons (`pressed` is drawn pressed, -1 none) and returns the buttons
// with their rectangles for the pen.
std::vector<BoxButton> draw_message_box(Bitmap& target, FontSystem& fonts,
                                        const std::u16string& caption, const std::u16string& text,
                                        BoxButtons buttons, int pressed);

}  // namespace zx
