/*
 * Works out where each text and glyph of a markup text goes, without drawing anything. Layout
 * first runs the measuring pass to get the total width, derives the start x from it, and then
 * walks the same tokens again to place the items. Both passes share the token reader and the font
 * and line state, and they must treat every token alike, or alignment and placed items would no
 * longer agree.
 */
#include "display/markup_layout.h"

#include <algorithm>

#include "display/code_tokens.h"

namespace zx {

GlyphStrip glyph_strip_for_height(int height) {
    if (height > 11) return GlyphStrip::Large;
    if (height >= 9) return GlyphStrip::Medium;
    return GlyphStrip::Small;
}

namespace {

struct MarkupToken {
    char16_t letter = 0;
    std::u16string_view payload;
};

// Walks the tokens after the leading text. Unlike a code-text walker it
// skips what it does not know instead of stopping: a label with a stray
// token still shows the rest of itself.
class MarkupTokens {
public:
    explicit MarkupTokens(std::u16string_view markup) : text_(markup), pos_(markup.find(u':')) {}

    bool next(MarkupToken& t) {
        if (pos_ == std::u16string_view::npos) return false;
        std::size_t end = text_.find(u':', pos_ + 1);
        std::size_t stop = end == std::u16string_view::npos ? text_.size() : end;
        // A ":" with nothing after it yields letter 0, which both passes skip.
        t.letter = stop - pos_ >= 2 ? text_[pos_ + 1] : 0;
        t.payload = stop - pos_ >= 2 ? text_.substr(pos_ + 2, stop - pos_ - 2) : std::u16string_view{};
        pos_ = end;
        return true;
    }

private:
    std::u16string_view text_;
    std::size_t pos_;
};

// Font and line switching shared by both passes.
struct LineState {
    bool small = false;
    int line = 0;  // 0 base, 1 raised, 2 lowered
    int raise = 0;
    int lower = 0;
    bool in_block = false;
    int line_width[3] = {0, 0, 0};

    int widest() const { return std::max({line_width[0], line_width[1], line_width[2]}); }
    int offset() const { return line == 1 ? -raise : line == 2 ? lower : 0; }

    // Applies a token that changes no width; true when it was one of those.
    bool switch_on(const MarkupToken& t) {
        switch (t.letter) {
            case u'H': raise = parse_small_int(t.payload); small = true; line = 1; return true;
            case u'T': lower = parse_small_int(t.payload); small = true; line = 2; return true;
            // Returns to the base line but leaves an open block and the raise and lower amounts as
            // they are, unlike ":N", which clears them all.
            case u'Z': small = false; line = 0; return true;
            case u'N':
                small = false; line = 0; in_block = false; raise = 0; lower = 0;
                return true;
            case u'B':
                in_block = true;
                // Only the widths start afresh; the current font and line carry over into the
                // block.
                line_width[0] = line_width[1] = line_width[2] = 0;
                return true;
            default: return false;
        }
    }
};

int glyph_number(std::u16string_view payload) {
    int n = parse_small_int(payload);
    // Numbers outside 1 to kGlyphCount become 0, so the metrics are never asked for a glyph beyond
    // the set.
    return n >= 1 && n <= kGlyphCount ? n : 0;
}

// Right alignment wins over centring when both flags are set. Text wider than the rectangle may
// start left of it: width 30 centred in 0 to 20 starts at -5.
int start_x(const Rect& rect, unsigned flags, int width) {
    if (flags & kTextRight) return rect.right - width;
    if (flags & kTextCentre) return (rect.left + rect.right - width) / 2;
    return rect.left;
}

// Applies to the leading text alone; items from tokens are centred vertically whatever the flags
// say.
int leading_top(const Rect& rect, unsigned flags, int height) {
    if (flags & kTextVCentre) return (rect.top + rect.bottom - height) / 2;
    if (flags & kTextBottom) return rect.bottom - height;
    return rect.top;
}

}  // namespace

int measure_markup(std::u16string_view markup, const MarkupContext& context,
                   MarkupMetrics& metrics) {
    const FontRequest normal = context.normal_font();
    const FontRequest small = context.small_font();
    const GlyphStrip strip = context.strip();
    // Without a colon find returns npos, and the minimum makes the whole markup leading text.
    std::u16string_view leading = markup.substr(0, std::min(markup.find(u':'), markup.size()));
    int total = leading.empty() ? 0 : metrics.text_size(normal, leading).width;

    LineState s;
    MarkupTokens tokens(markup);
    MarkupToken t;
    while (tokens.next(t)) {
        if (s.switch_on(t)) continue;
        int w = 0;
        if (t.letter == u'S') {
            w = metrics.text_size(s.small ? small : normal, t.payload).width;
        } else if (t.letter == u'G') {
            w = metrics.glyph_size(strip, glyph_number(t.payload)).width;
        } else if (t.letter == u'b') {
            // The lines of a block lie above one another, so widths of 10, 6 and 8 add 10 to the
            // total, not 24. A ":b" without an open block adds nothing.
            if (s.in_block) total += s.widest();
            s.in_block = false;
            continue;
        } else {
            continue;
        }
        if (s.in_block) s.line_width[s.line] += w;
        else total += w;
    }
    return total;
}

MarkupLayout layout_markup(std::u16string_view markup, const Rect& rect, unsigned flags,
                           const MarkupContext& context, MarkupMetrics& metrics) {
    MarkupLayout out;
    const FontRequest normal = context.normal_font();
    const FontRequest small = context.small_font();
    const GlyphStrip strip = context.strip();
    std::size_t colon = markup.find(u':');
    std::u16string_view leading = markup.substr(0, std::min(colon, markup.size()));

    out.total_width = measure_markup(markup, context, metrics);
    int x = start_x(rect, flags, out.total_width);
    out.left = x;
    out.right = x + out.total_width;

    if (!leading.empty()) {
        TextSize size = metrics.text_size(normal, leading);
        int top = leading_top(rect, flags, size.height);
        out.items.push_back({false, leading, 0, normal, Rect{x, top, x + size.width, top + size.height}});
        x += size.width;
    }
    if (colon == std::u16string_view::npos) return out;

    LineState s;
    int block_left = x;
    MarkupTokens tokens(markup);
    MarkupToken t;
    while (tokens.next(t)) {
        // Has to come before switch_on, which consumes the ":B" token and would skip this line.
        if (t.letter == u'B') block_left = x;
        if (s.switch_on(t)) continue;
        if (t.letter == u'b') {
            // Inside the block x stood still while the lines collected their widths; now it moves
            // past the widest one.
            if (s.in_block) x = block_left + s.widest();
            s.in_block = false;
            continue;
        }
        MarkupItem item;
        TextSize size;
        if (t.letter == u'S') {
            item.font = s.small ? small : normal;
            item.text = t.payload;
            size = metrics.text_size(item.font, t.payload);
        } else if (t.letter == u'G') {
            item.is_glyph = true;
            item.glyph = glyph_number(t.payload);
            size = metrics.glyph_size(strip, item.glyph);
        } else {
            continue;
        }
        int left = s.in_block ? block_left + s.line_width[s.line] : x;
        // In a rectangle from 0 to 28, an item 12 high is centred at top 8; a raise of 5 puts it
        // at 3, a lowering of 5 at 13.
        int top = (rect.top + rect.bottom - size.height) / 2 + s.offset();
        item.box = Rect{left, top, left + size.width, top + size.height};
        // Empty texts and glyphs without width produce no item, so the renderer gets only items
        // that take up room.
        if (size.width > 0) out.items.push_back(item);
        if (s.in_block) s.line_width[s.line] += size.width;
        else x += size.width;
    }
    return out;
}

}  // namespace zx
