#include "platform/font.h"

#include <vector>

namespace zx {

struct FontSystem::Impl {
    std::vector<FontRequest> fonts;
};

FontSystem::FontSystem() : impl_(std::make_unique<Impl>()) {}
FontSystem::~FontSystem() = default;

Font FontSystem::font(const FontRequest& request) {
    for (std::size_t i = 0; i < impl_->fonts.size(); ++i)
        if (impl_->fonts[i] == request) return Font(static_cast<int>(i));
    impl_->fonts.push_back(request);
    return Font(static_cast<int>(impl_->fonts.size() - 1));
}

FontRequest FontSystem::request_of(Font font) const {
    if (font.id_ < 0 || font.id_ >= static_cast<int>(impl_->fonts.size())) return {};
    return impl_->fonts[static_cast<std::size_t>(font.id_)];
}

TextSize FontSystem::measure(Font font, std::u16string_view text) {
    const FontRequest r = request_of(font);
    const int w = r.width > 0 ? r.width : r.height / 2 - 1;
    return TextSize{static_cast<int>(text.size()) * w, r.height};
}

void FontSystem::draw_text(Bitmap&, Font, std::u16string_view, const Rect&, unsigned, Rgb) {}
void FontSystem::draw_text_opaque(Bitmap&, Font, std::u16string_view, const Rect&, unsigned, Rgb,
                                  Rgb) {}
bool FontSystem::has_primary_face() const { return false; }
bool FontSystem::has_any_face() const { return false; }
int FontSystem::draw_symbol(Bitmap&, char32_t, int, int, int, int) { return 0; }
Rect FontSystem::symbol_ink(char32_t, int, int) { return {}; }

}  // namespace zx
