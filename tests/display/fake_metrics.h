// Sizes without fonts: every character is half the font height wide, a text
// is as high as its font, and every glyph cell is 12 wide and as high as
// its strip (16 for the large and medium strips, 13 for the small one).
#pragma once

#include "display/markup_layout.h"

namespace zx {

class FakeMetrics : public MarkupMetrics {
public:
    TextSize text_size(const FontRequest& font, std::u16string_view text) override {
        return TextSize{static_cast<int>(text.size()) * (font.height / 2), font.height};
    }
    TextSize glyph_size(GlyphStrip strip, int glyph) override {
        if (glyph < 1 || glyph > 72) return {};
        return TextSize{12, strip == GlyphStrip::Small ? 13 : 16};
    }
};

}  // namespace zx
