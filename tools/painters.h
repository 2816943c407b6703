// The pictures of our default skin, each drawn from nothing but our own
// Bitmap and fonts.
#pragma once

#include <array>
#include <string>

#include "platform/bitmap.h"
#include "platform/font.h"

namespace zx::paint {

// A skin group as the painter designs it: its file, its name on the preview
// and its eleven colours (0 background, 1..4 key faces, 5 frames, 6..10 labels).
struct GroupDesign {
    std::string file;
    std::u16string title;
    std::array<Rgb, 11> colours;
    bool dark = false;
};

const std::array<GroupDesign, 2>& group_designs();

Bitmap paint_face(FontSystem& fonts);   // 240 x 320 splash
Bitmap paint_menu(FontSystem& fonts);   // 210 x 250 menu grid
Bitmap paint_skin(FontSystem& fonts, const GroupDesign& group);  // 240 x 320

// The two data files as UTF-16 text.
std::u16string group_data_text();
std::u16string group_numbers_text();

}  // namespace zx::paint
