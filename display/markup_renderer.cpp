/*
 * Turns markup into pixels: draw_markup lays the text out, with this object answering the size
 * questions, and hands the result to draw_layout. Measuring and drawing both get their fonts
 * through font_for, so the sizes agree. A layout must be drawn under the context it was computed
 * with, because the glyph strip is read from the context again at drawing.
 */
#include "display/markup_renderer.h"

namespace zx {

MarkupRenderer::MarkupRenderer(FontSystem& fonts, const GlyphAlphabet& glyphs)
    : fonts_(fonts), glyphs_(glyphs) {
    // Fills the font cache first, as select_font searches it through font_for.
    set_markup_context(0, 16, 400, 0.75);
    select_font(0, 16, 400);
}

void MarkupRenderer::select_font(int width, int height, int weight) {
    current_request_ = FontRequest{width, height, weight};
    current_ = font_for(current_request_);
}

void MarkupRenderer::set_markup_context(int width, int height, int weight, double scale) {
    context_ = MarkupContext{width, height, weight, scale};
    cached_request_[0] = context_.normal_font();
    cached_request_[1] = context_.small_font();
    cached_font_[0] = fonts_.font(cached_request_[0]);
    cached_font_[1] = fonts_.font(cached_request_[1]);
}

Font MarkupRenderer::font_for(const FontRequest& request) {
    // A cached font that is not valid is requested again from fonts_ instead of returned.
    for (int i = 0; i < 2; ++i)
        if (cached_request_[i] == request && cached_font_[i].valid()) return cached_font_[i];
    return fonts_.font(request);
}

TextSize MarkupRenderer::text_size(const FontRequest& font, std::u16string_view text) {
    return fonts_.measure(font_for(font), text);
}

TextSize MarkupRenderer::glyph_size(GlyphStrip strip, int glyph) {
    Rect cell = glyphs_.cell(strip, glyph);
    if (cell.empty()) return {};
    return TextSize{cell.width(), cell.height()};
}

void MarkupRenderer::draw_layout(Bitmap& target, const MarkupLayout& layout) {
    const GlyphStrip strip = context_.strip();
    for (const MarkupItem& item : layout.items) {
        if (item.is_glyph) {
            glyphs_.draw(target, strip, item.glyph, item.box.left, item.box.top, text_colour_);
        } else {
            // The current font follows the drawing, as every font request
            // replaces it.
            current_request_ = item.font;
            current_ = font_for(item.font);
            // Centred in a slightly wider area: the same place, but ink that
            // overhangs the advance (a slash, a "y") is not cut off.
            const Rect area{item.box.left - 2, item.box.top, item.box.right + 2, item.box.bottom + 2};
            // A box from x 10 to 30 gives an area from 8 to 32, so the centre stays at 20.
            fonts_.draw_text(target, current_, item.text, area, kTextCentre, text_colour_);
        }
    }
    // Stored even when the layout has no items, so the previous extent does not linger.
    last_left_ = layout.left;
    last_right_ = layout.right;
}

void MarkupRenderer::draw_markup(Bitmap& target, std::u16string_view markup, const Rect& rect,
                                 unsigned flags) {
    // A markup without text items leaves this normal font as the current one.
    current_request_ = context_.normal_font();
    current_ = font_for(current_request_);
    MarkupLayout layout = layout_markup(markup, rect, flags, context_, *this);
    draw_layout(target, layout);
}

}  // namespace zx
