// The renderer of markup texts: fonts, the markup context and drawing.
//
// Key ideas:
//  - One MarkupRenderer belongs to whoever owns the screen (the Calculator).
//    It holds what the handheld kept globally: the current font, the markup
//    context set before each markup drawing, and the last drawn extent that
//    callers read the width from. Nothing here is global.
//  - It is also the MarkupMetrics of the layout: texts are measured with the
//    platform fonts and glyphs report their cell sizes.
//  - Drawing lays the markup out (markup_layout.h) and then draws each item:
//    texts transparently in the text colour, glyphs as a transparent copy of
//    their strip cell with white as the transparent colour, their ink in the
//    text colour too, so a label or a line never mixes two colours.
#pragma once

#include <string_view>

#include "display/markup_layout.h"
#include "platform/bitmap.h"
#include "platform/font.h"
#include "platform/glyphs.h"

namespace zx {

class MarkupRenderer : public MarkupMetrics {
public:
    MarkupRenderer(FontSystem& fonts, const GlyphAlphabet& glyphs);

    // Makes a font of width w (0: h / 2 - 1), height h and weight the current
    // font.
    void select_font(int width, int height, int weight);
    Font current_font() const { return current_; }
    FontRequest current_font_request() const { return current_request_; }

    // The context of the following markup drawings: normal font w, h,
    // weight and the scale of the small font; it also picks the glyph strip.
    void set_markup_context(int width, int height, int weight, double scale);
    const MarkupContext& markup_context() const { return context_; }

    // Draws markup into rect of target; flags as for text drawing
    // (kTextCentre, kTextRight, kTextVCentre, kTextBottom; 0 left and top).
    void draw_markup(Bitmap& target, std::u16string_view markup, const Rect& rect,
                     unsigned flags);
    // Draws an already computed layout (the input line lays out once and
    // draws what it measured).
    void draw_layout(Bitmap& target, const MarkupLayout& layout);

    // Left and right x of the last markup drawn.
    int last_left() const { return last_left_; }
    int last_right() const { return last_right_; }
    int last_width() const { return last_right_ - last_left_; }

    void set_text_colour(Rgb colour) { text_colour_ = colour; }
    Rgb text_colour() const { return text_colour_; }

    TextSize text_size(const FontRequest& font, std::u16string_view text) override;
    TextSize glyph_size(GlyphStrip strip, int glyph) override;

    FontSystem& fonts() { return fonts_; }
    const GlyphAlphabet& glyphs() const { return glyphs_; }

private:
    Font font_for(const FontRequest& request);

    FontSystem& fonts_;
    const GlyphAlphabet& glyphs_;
    Font current_;
    FontRequest current_request_;
    MarkupContext context_;
    // The two fonts of the context, looked up once per context.
    FontRequest cached_request_[2];
    Font cached_font_[2];
    int last_left_ = 0;
    int last_right_ = 0;
    Rgb text_colour_ = kBlack;
};

}  // namespace zx
