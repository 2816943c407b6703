// Fonts, text drawing and text measuring.
//
// Key ideas:
//  - A font request is the average character width w, the cell height h in
//    pixels and the weight (400 normal, 700 bold). w = 0 asks for h / 2 - 1.
//    The face is the calculator's usual sans face; when it is not installed a
//    close free face stands in (said once on standard error).
//  - A FontSystem owns the font library, the faces, every font made so far and
//    the cache of rendered glyphs. Whoever owns the screen owns one; nothing
//    here is global. A Font is a small handle into its FontSystem, cheap to
//    copy and valid as long as that FontSystem lives.
//  - Text is one line of UTF-16. Measuring gives the advance width and the
//    font's cell height h, the same numbers the layout code works with.
//  - Drawing is transparent by default (only the glyph pixels change); the
//    opaque form first fills the text's own cell with a background colour.
//    Both clip to the rectangle they are given.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace zx {

struct FontRequest {
    int width = 0;   // average character width; 0 = height / 2 - 1
    int height = 0;  // cell height in pixels
    int weight = 400;
    friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

// Placement flags of draw_text; 0 is left and top.
enum TextFlag : unsigned {
    kTextLeft = 0,
    kTextCentre = 1,   // centre horizontally
    kTextRight = 2,    // align right
    kTextVCentre = 4,  // centre vertically
    kTextBottom = 8,   // align to the bottom
};

struct TextSize {
    int width = 0;
    int height = 0;
};

class FontSystem;

// Where the faces come from. The calculator's face comes with a font
// compatibility package, in a folder fontconfig does not search by
// itself.
struct FontSetup {
    std::string family = "Tahoma";
    std::string extra_folder = "/usr/share/wine/fonts";
};

// Handle of one font made by a FontSystem.
class Font {
public:
    Font() = default;
    bool valid() const { return id_ >= 0; }
    friend bool operator==(const Font&, const Font&) = default;

private:
    friend class FontSystem;
    explicit Font(int id) : id_(id) {}
    int id_ = -1;
};

class FontSystem {
public:
    // Finds the faces. Never fails: without any usable face every text
    // measures 0 wide and draws nothing.
    FontSystem();
    explicit FontSystem(const FontSetup& setup);
    ~FontSystem();
    FontSystem(const FontSystem&) = delete;
    FontSystem& operator=(const FontSystem&) = delete;

    // The font for a request; the same request gives the same handle.
    Font font(const FontRequest& request);
    FontRequest request_of(Font font) const;

    // Width of the text's advance and the font's cell height.
    TextSize measure(Font font, std::u16string_view text);

    // Draws one line of text placed in area by flags (TextFlag bits), clipped
    // to area and to the bitmap.
    void draw_text(Bitmap& dst, Font font, std::u16string_view text, const Rect& area,
                   unsigned flags, Rgb colour);
    // Same, but the text's cell (its width × the cell height, where it lands)
    // is first filled with background.
    void draw_text_opaque(Bitmap& dst, Font font, std::u16string_view text, const Rect& area,
                          unsigned flags, Rgb colour, Rgb background);

    // Forgets every rendered glyph (fonts stay); the next drawing renders
    // them again.
    void drop_glyph_cache();

    // True when the calculator's own face was found; false when a stand-in
    // (or nothing) is used.
    bool has_primary_face() const;
    bool has_any_face() const;

    // For the glyph alphabet: draws one code point of the symbol face (a face
    // known to hold the mathematical symbols) at pixel size px in pure black
    // (no grey edge), its advance box starting at (x, baseline). Returns the
    // advance width, 0 when the face lacks it.
    int draw_symbol(Bitmap& dst, char32_t code, int px, int weight, int x, int baseline);
    // Ink box of a symbol at size px relative to (0, baseline): left, top,
    // right, bottom. Empty when the face lacks it.
    Rect symbol_ink(char32_t code, int px, int weight);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zx
