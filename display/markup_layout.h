// Layout of a markup text: where every text and glyph of it lands.
//
// Key ideas:
//  - A markup text is an optional leading plain text followed by display
//    tokens: ":S" text, ":G" glyph, ":H" raise / ":T" lower (small font),
//    "Z" and ":N" back to the normal font, ":B" ... ":b" a stacked block.
//    Every other token kind is skipped and takes no width.
//  - Layout is pure: it needs only the sizes of texts and glyph cells, which
//    a MarkupMetrics supplies. The renderer then draws the items; tests check
//    the items without any pixels.
//  - Two passes, as on the handheld: the first measures the total width W
//    with the same font switching as the drawing pass, so that the start x
//    can honour centring and right alignment; the second places the items.
//  - Vertically every ":S" and ":G" item is centred in the rectangle and then
//    moved up by the raise amount on the raised line or down by the lower
//    amount on the lowered line.
//  - Inside a block the three lines (base, raised, lowered) each start at
//    the block's left edge and collect their own width; ":b" advances by the
//    widest. Items that follow each other on one line of a block are placed
//    one after the other, so a line never draws over itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/glyphs.h"

namespace zx {

// The strip that the normal font height selects: above 11 the large one,
// 9..11 the medium one, 8 and less the small one.
GlyphStrip glyph_strip_for_height(int height);

// What a markup drawing is done with: the normal font and the scale of the
// small font used for raised and lowered text.
struct MarkupContext {
    int width = 0;   // normal font width (0: height / 2 - 1)
    int height = 16; // normal font height
    int weight = 400;
    double scale = 0.75;

    FontRequest normal_font() const { return FontRequest{width, height, weight}; }
    // The small font: both sizes multiplied by the scale, truncated.
    FontRequest small_font() const {
        return FontRequest{static_cast<int>(width * scale), static_cast<int>(height * scale),
                           weight};
    }
    GlyphStrip strip() const { return glyph_strip_for_height(height); }
};

// Sizes the layout needs; the renderer answers from its fonts and glyphs.
class MarkupMetrics {
public:
    virtual ~MarkupMetrics() = default;
    virtual TextSize text_size(const FontRequest& font, std::u16string_view text) = 0;
    // Width and height of glyph n's cell in a strip; 0 × 0 for an empty glyph.
    virtual TextSize glyph_size(GlyphStrip strip, int glyph) = 0;
};

struct MarkupItem {
    bool is_glyph = false;
    std::u16string_view text;  // the text of a text item (a view into the markup)
    int glyph = 0;             // glyph number of a glyph item
    FontRequest font;          // font of a text item
    Rect box;                  // where the text's cell or the glyph's cell lands
};

struct MarkupLayout {
    std::vector<MarkupItem> items;
    int total_width = 0;  // W of the measuring pass
    int left = 0;         // last drawn extent: start x ...
    int right = 0;        // ... and start x + W
};

// Placement flags as for the platform's text drawing (TextFlag bits).
// Views in the result point into markup, which must outlive the layout.
MarkupLayout layout_markup(std::u16string_view markup, const Rect& rect, unsigned flags,
                           const MarkupContext& context, MarkupMetrics& metrics);

// Only the measuring pass: the width W the markup takes.
int measure_markup(std::u16string_view markup, const MarkupContext& context,
                   MarkupMetrics& metrics);

}  // namespace zx
