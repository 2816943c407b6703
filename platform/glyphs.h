// The glyph alphabet: 72 small symbol pictures in three strips.
//
// Key ideas:
//  - Glyph n (1..72) is the n-th cell of a strip; glyph 0 and every other
//    number are empty (zero width). The three strips are large (cells 16
//    pixels high), medium (16 high, a smaller symbol) and small
//    (13 high).
//  - The strips are drawn once, black on white, when the alphabet is built;
//    a glyph is drawn with white as the transparent colour, so only its ink
//    reaches the target.
//  - Greek letters and symbols come from the symbol face of the FontSystem;
//    the table, pen and delete-left icons are drawn by hand.
#pragma once

#include <array>

#include "platform/bitmap.h"
#include "platform/font.h"

namespace zx {

enum class GlyphStrip { Large = 0, Medium = 1, Small = 2 };

inline constexpr int kGlyphCount = 72;

class GlyphAlphabet {
public:
    explicit GlyphAlphabet(FontSystem& fonts);

    // Cell of glyph n in its strip; an empty rectangle for n outside 1..72.
    Rect cell(GlyphStrip strip, int n) const;
    int cell_width(GlyphStrip strip, int n) const { return cell(strip, n).width(); }
    int cell_height(GlyphStrip strip) const;
    const Bitmap& strip_bitmap(GlyphStrip strip) const;

    // Draws glyph n with its cell's top-left corner at (x, y), white
    // transparent; nothing for an empty glyph. The strips are two-level
    // pictures, so like any two-level picture copied onto a colour surface
    // the ink takes the colour of the text around it (ink, black by default).
    void draw(Bitmap& dst, GlyphStrip strip, int n, int x, int y, Rgb ink = kBlack) const;

private:
    struct Strip {
        Bitmap bitmap;
        std::array<Rect, kGlyphCount + 1> cells{};
        int height = 0;
    };
    std::array<Strip, 3> strips_;
};

}  // namespace zx
