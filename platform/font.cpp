/*
 * Turns font requests into sized FreeType faces and paints UTF-16 text from cached glyph coverage.
 * The constructor finds the faces through fontconfig; font() stores a request in fonts, whose
 * entry points by index into sized. Measuring and drawing both fetch their glyphs through glyph(),
 * which renders on first use, so the two agree on widths. Symbols skip fonts: symbol_size() puts
 * their two-level sizes straight into sized. A FreeType face has one active size at a time, so the
 * wanted size must be activated before a glyph is loaded. Both lists only grow, which keeps old
 * indices valid.
 */
#include "platform/font.h"
#include "platform/text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace zx {

namespace {

// Close free stand-in, and the face that holds every symbol of the alphabet.
constexpr const char* kFallbackFamily = "DejaVu Sans";
constexpr const char* kSymbolFamily = "DejaVu Sans";

// The slots index both faces and synthetic_bold; kFaceSlots is their length and must stay last.
enum FaceSlot { kTextRegular, kTextBold, kSymbolRegular, kSymbolBold, kFaceSlots };

// Rendered pixels of one character. top counts upwards from the baseline, so the first row lands
// at baseline - top. A default-made glyph has no pixels and no advance, which is how control
// characters are stored.
struct CachedGlyph {
    int left = 0, top = 0;  // bitmap offset from the pen position and baseline
    int width = 0, rows = 0;
    int advance = 0;
    std::vector<unsigned char> coverage;  // rows × width, 0..255
};

// One sized instance of a face.
struct SizedFace {
    int slot = 0;
    FT_Size size = nullptr;
    FT_F26Dot6 char_w = 0, char_h = 0;  // nominal size, 26.6 pixels
    FT_Size fallback = nullptr;  // symbol face at the same size, made on demand
    bool mono = false;           // two-level rendering with full hinting
    int ascent = 0;       // baseline below the cell top, pixels
    // Positive for text sizes. Symbol sizes store -px instead, so a 16 pixel symbol has -16 and a
    // search for it cannot hit a text size.
    int cell_height = 0;  // what measuring reports
    std::unordered_map<char32_t, CachedGlyph> glyphs;
};

struct FontEntry {
    FontRequest request;
    // Stays -1 when there is no face, the height is not positive or FreeType refuses the size;
    // text then measures 0 wide and draws nothing.
    int sized = -1;  // index into Impl::sized
};

}  // namespace

struct FontSystem::Impl {
    FT_Library library = nullptr;
    FT_Face faces[kFaceSlots] = {};
    // True only when both the regular and the bold face of the requested family were opened.
    bool primary = false;
    std::vector<SizedFace> sized;
    std::vector<FontEntry> fonts;

    explicit Impl(const FontSetup& setup);
    ~Impl();

    FT_Face open_family(FcConfig* config, const char* family, int weight, int width,
                        bool require_family);
    // Set for a bold slot whose face is no heavier than its regular partner; glyph() then asks
    // render() to thicken the outline.
    bool synthetic_bold[kFaceSlots] = {};

    static bool same_outline(FT_Face regular, FT_Face bold);
    bool render(int slot, FT_Size size, char32_t code, bool embolden, bool mono, CachedGlyph& g);
    int sized_face(int slot, double ppem_x, double ppem_y, int cell_height, int ascent);
    const CachedGlyph& glyph(int sized_index, char32_t code);
    int symbol_size(int weight, int px, char32_t code);
    int text_width(int sized_index, std::u16string_view text);
    void draw(Bitmap& dst, int sized_index, std::u16string_view text, int x, int baseline,
              const Rect& clip, Rgb colour);
};

// Asks fontconfig for the best match and opens it. Fontconfig offers its nearest font even when
// the family is not installed, so require_family compares the name of the match exactly, including
// case. The caller owns the returned face; null means no match, a wrong family or a file that does
// not open as a scalable face.
FT_Face FontSystem::Impl::open_family(FcConfig* config, const char* family, int weight, int width,
                                      bool require_family) {
    if (!config) return nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, width);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitution steps must come before FcFontMatch, which expects a pattern with the
    // configuration rules and defaults already filled in.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return nullptr;
    FT_Face face = nullptr;
    FcChar8* file = nullptr;
    FcChar8* found_family = nullptr;
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    const bool has_file = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    const bool family_ok =
        !require_family ||
        (FcPatternGetString(match, FC_FAMILY, 0, &found_family) == FcResultMatch &&
         std::string(reinterpret_cast<const char*>(found_family)) == family);
    // file and found_family point into match, so the comparison and FT_New_Face must be done
    // before match is destroyed.
    if (has_file && family_ok) {
        if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0)
            face = nullptr;
    }
    FcPatternDestroy(match);
    // FC_SCALABLE in the pattern is a wish that the match need not meet, and later code needs
    // outlines at any size.
    if (face && !FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        face = nullptr;
    }
    return face;
}

FontSystem::Impl::Impl(const FontSetup& setup) {
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        std::fprintf(stderr, "zentarix: the font library did not start; text is not drawn\n");
        // The faces are all still null here, so later requests get no size and the object stays
        // usable without drawing text.
        return;
    }
    // A configuration of our own, so that adding the extra folder touches
    // nobody else's font lookup.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config && !setup.extra_folder.empty())
        FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(setup.extra_folder.c_str()));
    const char* primary_family = setup.family.c_str();

    faces[kTextRegular] = open_family(config, primary_family, FC_WEIGHT_REGULAR, FC_WIDTH_NORMAL, true);
    faces[kTextBold] = open_family(config, primary_family, FC_WEIGHT_BOLD, FC_WIDTH_NORMAL, true);
    primary = faces[kTextRegular] != nullptr;
    // The two weights are replaced as a pair. If only one opened, it is closed as well, so regular
    // text in one family is not mixed with bold text in another. The pointers are cleared because
    // the destructor closes every face that is not null.
    if (!faces[kTextRegular] || !faces[kTextBold]) {
        for (FT_Face& f : faces)
            if (f) { FT_Done_Face(f); f = nullptr; }
        faces[kTextRegular] =
            open_family(config, kFallbackFamily, FC_WEIGHT_REGULAR, FC_WIDTH_CONDENSED, false);
        faces[kTextBold] = open_family(config, kFallbackFamily, FC_WEIGHT_BOLD, FC_WIDTH_CONDENSED, false);
        primary = false;
        std::fprintf(stderr, "zentarix: font \"%s\" not found; using %s instead\n", primary_family,
                     faces[kTextRegular] ? "DejaVu Sans Condensed" : "no font (text is not drawn)");
    }
    faces[kSymbolRegular] = open_family(config, kSymbolFamily, FC_WEIGHT_REGULAR, FC_WIDTH_NORMAL, false);
    faces[kSymbolBold] = open_family(config, kSymbolFamily, FC_WEIGHT_BOLD, FC_WIDTH_NORMAL, false);
    if (config) FcConfigDestroy(config);
    // Some bold faces carry the regular outlines and rely on the system to
    // thicken them; detect that by comparing the ink of one letter.
    synthetic_bold[kTextBold] = same_outline(faces[kTextRegular], faces[kTextBold]);
    synthetic_bold[kSymbolBold] = same_outline(faces[kSymbolRegular], faces[kSymbolBold]);
}

// Compares the total grey coverage of the letter l, drawn unhinted at 40 pixels in both faces.
// This sets the pixel size of whichever size is active on the face, so it runs in the constructor,
// before sized_face() has made any sizes.
bool FontSystem::Impl::same_outline(FT_Face regular, FT_Face bold) {
    if (!regular || !bold) return false;
    if (regular == bold) return true;
    const auto ink = [](FT_Face f) -> long {
        if (FT_Set_Pixel_Sizes(f, 0, 40) != 0) return -1;
        if (FT_Load_Char(f, 'l', FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return -1;
        const FT_Bitmap& b = f->glyph->bitmap;
        long sum = 0;
        for (unsigned y = 0; y < b.rows; ++y)
            for (unsigned x = 0; x < b.width; ++x) sum += b.buffer[static_cast<long>(y) * b.pitch + x];
        return sum;
    };
    const long a = ink(regular), b = ink(bold);
    // The bold face counts as real from 15 percent more ink. With 10000 for the regular face,
    // 11000 gives 1100000 < 1150000 and is thickened later, while 12000 is left alone. A failed
    // rendering gives -1 and decides against thickening.
    return a > 0 && b > 0 && b * 100 < a * 115;
}

FontSystem::Impl::~Impl() {
    // Sizes belong to their faces and go with them.
    for (FT_Face f : faces)
        if (f) FT_Done_Face(f);
    if (library) FT_Done_FreeType(library);
}

int FontSystem::Impl::sized_face(int slot, double ppem_x, double ppem_y, int cell_height, int ascent) {
    FT_Face face = faces[slot];
    if (!face) return -1;
    SizedFace s;
    s.slot = slot;
    s.cell_height = cell_height;
    s.ascent = ascent;
    if (FT_New_Size(face, &s.size) != 0) return -1;
    FT_Activate_Size(s.size);
    const auto to26 = [](double v) { return static_cast<FT_F26Dot6>(std::lround(std::max(v, 1.0) * 64.0)); };
    s.char_w = to26(ppem_x);
    s.char_h = to26(ppem_y);
    if (FT_Set_Char_Size(face, s.char_w, s.char_h, 72, 72) != 0) {
        FT_Done_Size(s.size);
        return -1;
    }
    // Growing the vector can move its elements, so a SizedFace reference must not be kept across
    // this call. Indices stay good.
    sized.push_back(std::move(s));
    return static_cast<int>(sized.size() - 1);
}

// Renders one character into g. Returns false when the face lacks the character, for which
// FreeType reports index 0, or when loading or rendering fails. g is written only after rendering
// has succeeded, so the caller can try another face with the same g.
bool FontSystem::Impl::render(int slot, FT_Size size, char32_t code, bool embolden, bool mono,
                              CachedGlyph& g) {
    FT_Face face = faces[slot];
    if (!face) return false;
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0) return false;
    FT_Activate_Size(size);
    // Light hinting snaps the vertical metrics to whole pixels but keeps the
    // horizontal shapes and spacing even, also when the face is stretched to
    // the requested width; grey coverage keeps 5 x 10 text legible. Embedded
    // bitmaps are left out: they exist only for some sizes and would mix two
    // looks on one screen.
    // Two-level glyphs (the symbol strips) use the face's full hinting for
    // the monochrome target, which keeps thin strokes whole.
    const FT_Int32 target = mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | target) != 0) return false;
    FT_GlyphSlot slot_rec = face->glyph;
    if (embolden && slot_rec->format == FT_GLYPH_FORMAT_OUTLINE) {
        // About one pixel heavier at the small sizes, growing with the size.
        const FT_Pos strength = std::max<FT_Pos>(48, size->metrics.x_ppem * 64 / 14);
        // Strength is in 1/64 pixel: 14 pixels per em give 64, 28 give 128, and 10 would give 45
        // but is raised to 48. The vertical share is a quarter, so mainly the upright strokes gain
        // weight. The advance is not touched, so thickening does not change text widths.
        FT_Outline_EmboldenXY(&slot_rec->outline, strength, strength / 4);
    }
    if (FT_Render_Glyph(slot_rec, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = slot_rec->bitmap;
    g.left = slot_rec->bitmap_left;
    g.top = slot_rec->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    // Rounds 26.6 to whole pixels: 480 (7.5 pixels) gives 512 >> 6 = 8, and 460 gives 492 >> 6 =
    // 7.
    g.advance = static_cast<int>((slot_rec->advance.x + 32) >> 6);
    g.coverage.assign(static_cast<std::size_t>(g.width) * g.rows, 0);
    const bool one_bit = bm.pixel_mode == FT_PIXEL_MODE_MONO;
    for (int y = 0; y < g.rows; ++y) {
        // Rows in the FreeType bitmap are pitch bytes apart, which can be more than the width. The
        // copy packs them tightly, so users of coverage step by width.
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        unsigned char* out = g.coverage.data() + static_cast<std::ptrdiff_t>(y) * g.width;
        // One-bit rows hold eight pixels per byte, leftmost in the highest bit: x = 10 reads byte
        // 1 with mask 0x80 >> 2 = 0x20. They are widened to 0 or 255 so that both kinds share one
        // format.
        for (int x = 0; x < g.width; ++x)
            out[x] = one_bit ? ((src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0) : src[x];
    }
    return true;
}

// Looks a character up in the cache and on a miss tries its own face, then the symbol face, then a
// question mark. The result is cached under the requested code in each case. References into an
// unordered_map survive later insertions, so the returned one holds until drop_glyph_cache().
// sized_index must be valid.
const CachedGlyph& FontSystem::Impl::glyph(int sized_index, char32_t code) {
    SizedFace& s = sized[static_cast<std::size_t>(sized_index)];
    auto it = s.glyphs.find(code);
    if (it != s.glyphs.end()) return it->second;
    CachedGlyph g;
    // Control characters take no room and draw nothing.
    if (code < 0x20 || code == 0x7F) return s.glyphs.emplace(code, std::move(g)).first->second;
    const bool bold_slot = s.slot == kTextBold || s.slot == kSymbolBold;
    const bool embolden = bold_slot && synthetic_bold[s.slot];
    if (!render(s.slot, s.size, code, embolden, s.mono, g)) {
        // Characters the text face lacks (Greek, arrows) come from the symbol
        // face at the same size, on the same baseline.
        bool done = false;
        if (s.slot == kTextRegular || s.slot == kTextBold) {
            const int sym = s.slot == kTextBold ? kSymbolBold : kSymbolRegular;
            // The fallback size is made at the first missing character and then kept, with the
            // same width and height as the text size, so stretched text gets equally stretched
            // symbols.
            if (s.fallback == nullptr && faces[sym]) {
                if (FT_New_Size(faces[sym], &s.fallback) == 0) {
                    FT_Activate_Size(s.fallback);
                    if (FT_Set_Char_Size(faces[sym], s.char_w, s.char_h, 72, 72) != 0) {
                        FT_Done_Size(s.fallback);
                        s.fallback = nullptr;
                    }
                } else {
                    s.fallback = nullptr;
                }
            }
            if (s.fallback) done = render(sym, s.fallback, code, false, false, g);
        }
        // The test for the question mark ends the recursion: if even that cannot be rendered, an
        // empty glyph is cached for it, and then for the character that was asked for.
        if (!done && code != U'?') {
            g = glyph(sized_index, U'?');
            return s.glyphs.emplace(code, g).first->second;
        }
    }
    return s.glyphs.emplace(code, std::move(g)).first->second;
}

// Adds up the rounded advances without kerning. draw() moves its pen by the same values, so
// alignment based on this width matches what is painted.
int FontSystem::Impl::text_width(int sized_index, std::u16string_view text) {
    if (sized_index < 0) return 0;
    int w = 0;
    for_each_code_point(text, [&](char32_t c) { w += glyph(sized_index, c).advance; });
    return w;
}

void FontSystem::Impl::draw(Bitmap& dst, int sized_index, std::u16string_view text, int x,
                            int baseline, const Rect& clip_in, Rgb colour) {
    if (sized_index < 0) return;
    // Cutting the clip down to the bitmap keeps every row and column used below inside dst.
    const Rect clip{std::max(clip_in.left, 0), std::max(clip_in.top, 0),
                    std::min(clip_in.right, dst.width()), std::min(clip_in.bottom, dst.height())};
    if (clip.empty()) return;
    const int cr = red_of(colour), cg = green_of(colour), cb = blue_of(colour);
    int pen = x;
    for_each_code_point(text, [&](char32_t c) {
        const CachedGlyph& g = glyph(sized_index, c);
        // The pen moves on even when the glyph lies wholly outside the clip, so the characters
        // after it keep their places.
        const int gx = pen + g.left, gy = baseline - g.top;
        pen += g.advance;
        const int y0 = std::max(gy, clip.top), y1 = std::min(gy + g.rows, clip.bottom);
        const int x0 = std::max(gx, clip.left), x1 = std::min(gx + g.width, clip.right);
        for (int y = y0; y < y1; ++y) {
            const unsigned char* cov = g.coverage.data() + static_cast<std::ptrdiff_t>(y - gy) * g.width;
            Rgb* d = dst.row(y);
            for (int px = x0; px < x1; ++px) {
                const int a = cov[px - gx];
                if (a == 0) continue;
                if (a == 255) { d[px] = colour; continue; }
                const Rgb o = d[px];
                // Moves each channel towards the text colour by a/255. From 0 to 200 with a = 128
                // this gives (25600 + 127) / 255 = 100. The result lies between the old and the
                // new value, so it needs no clamping.
                const int r = red_of(o) + ((cr - red_of(o)) * a + 127) / 255;
                const int gg = green_of(o) + ((cg - green_of(o)) * a + 127) / 255;
                const int b = blue_of(o) + ((cb - blue_of(o)) * a + 127) / 255;
                d[px] = rgb(r, gg, b);
            }
        }
    });
}

FontSystem::FontSystem() : FontSystem(FontSetup{}) {}
FontSystem::FontSystem(const FontSetup& setup) : impl_(std::make_unique<Impl>(setup)) {}
FontSystem::~FontSystem() = default;

// Ends the life of every reference glyph() has returned. The sizes, including the fallback ones,
// are kept, so Font handles go on working.
void FontSystem::drop_glyph_cache() {
    for (SizedFace& s : impl_->sized) s.glyphs.clear();
}

bool FontSystem::has_primary_face() const { return impl_->primary; }
bool FontSystem::has_any_face() const { return impl_->faces[kTextRegular] != nullptr; }

// Searches the earlier requests first, so equal requests share one handle and one glyph cache. A
// request that cannot be served is stored too: its handle reports valid(), but its entry has no
// size.
Font FontSystem::font(const FontRequest& request) {
    for (std::size_t i = 0; i < impl_->fonts.size(); ++i)
        if (impl_->fonts[i].request == request) return Font(static_cast<int>(i));
    FontEntry e;
    e.request = request;
    const int slot = request.weight >= 600 ? kTextBold : kTextRegular;
    FT_Face face = impl_->faces[slot];
    // Sizes are capped: a request for a huge font is a mistake, not a reason
    // to render megabyte glyphs.
    const int h = std::clamp(request.height, 0, 400);
    if (face && h > 0) {
        const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        const double upem = face->units_per_EM > 0 ? face->units_per_EM : 2048;
        double cell_units = face->ascender - face->descender;
        double ascent_units = face->ascender;
        double avg_units = upem * 0.5;
        // FreeType marks a missing OS/2 table with version 0xFFFF. The Windows ascent and descent
        // are preferred when present; otherwise the face's own ascender and descender stand, and
        // half an em serves as the average width.
        if (os2 && os2->version != 0xFFFF) {
            if (os2->usWinAscent + os2->usWinDescent > 0) {
                cell_units = os2->usWinAscent + os2->usWinDescent;
                ascent_units = os2->usWinAscent;
            }
            if (os2->xAvgCharWidth > 0) avg_units = os2->xAvgCharWidth;
        }
        if (cell_units <= 0) cell_units = upem;
        // The cell height is the requested height; the average character
        // width is the requested width (which stretches the face).
        const double ppem_y = h * upem / cell_units;
        // Height 20 without a width gives 20 / 2 - 1 = 9. Heights 1 to 3 would give zero or less,
        // so the next line raises the width to 1.
        int w = request.width > 0 ? std::min(request.width, 400) : h / 2 - 1;
        if (w <= 0) w = 1;
        // Width and height scale separately. With 2000 units per em, a cell of 2500 and an average
        // width of 1000, height 20 gives ppem_y = 16 and width 9 gives ppem_x = 18.
        const double ppem_x = w * upem / avg_units;
        // In that example an ascent of 2000 units puts the baseline 16 pixels below the cell top.
        const int ascent = static_cast<int>(std::lround(ascent_units * ppem_y / upem));
        e.sized = impl_->sized_face(slot, ppem_x, ppem_y, h, ascent);
    }
    impl_->fonts.push_back(e);
    return Font(static_cast<int>(impl_->fonts.size() - 1));
}

FontRequest FontSystem::request_of(Font font) const {
    if (font.id_ < 0 || font.id_ >= static_cast<int>(impl_->fonts.size())) return {};
    return impl_->fonts[static_cast<std::size_t>(font.id_)].request;
}

namespace {

struct Placement {
    int x = 0, top = 0;
};

// Right wins over centre and bottom over vertical centre when both bits are set. Text wider than
// its area gets a start left of it when centred: width 20 in 0..10 starts at -5, and draw() clips
// both ends.
Placement place(const Rect& area, int width, int height, unsigned flags) {
    Placement p;
    if (flags & kTextRight) p.x = area.right - width;
    else if (flags & kTextCentre) p.x = (area.left + area.right - width) / 2;
    else p.x = area.left;
    if (flags & kTextBottom) p.top = area.bottom - height;
    else if (flags & kTextVCentre) p.top = (area.top + area.bottom - height) / 2;
    else p.top = area.top;
    return p;
}

}  // namespace

TextSize FontSystem::measure(Font font, std::u16string_view text) {
    if (font.id_ < 0 || font.id_ >= static_cast<int>(impl_->fonts.size())) return {};
    const FontEntry& e = impl_->fonts[static_cast<std::size_t>(font.id_)];
    // Without a usable size the requested height is still reported, so lines keep their height in
    // a layout.
    if (e.sized < 0) return TextSize{0, std::max(e.request.height, 0)};
    return TextSize{impl_->text_width(e.sized, text),
                    impl_->sized[static_cast<std::size_t>(e.sized)].cell_height};
}

void FontSystem::draw_text(Bitmap& dst, Font font, std::u16string_view text, const Rect& area,
                           unsigned flags, Rgb colour) {
    if (font.id_ < 0 || font.id_ >= static_cast<int>(impl_->fonts.size())) return;
    const FontEntry& e = impl_->fonts[static_cast<std::size_t>(font.id_)];
    if (e.sized < 0) return;
    const TextSize size = measure(font, text);
    const Placement p = place(area, size.width, size.height, flags);
    // Fully covered pixels store the colour unchanged, so its top byte is cleared here to keep
    // stored pixels in the 0x00BBGGRR form.
    impl_->draw(dst, e.sized, text, p.x,
                p.top + impl_->sized[static_cast<std::size_t>(e.sized)].ascent, area, colour & 0xFFFFFF);
}

void FontSystem::draw_text_opaque(Bitmap& dst, Font font, std::u16string_view text,
                                  const Rect& area, unsigned flags, Rgb colour, Rgb background) {
    // Uses the same measure and place steps as draw_text(), so the filled cell lies exactly under
    // the text. The fill is limited to area and has to come first, since the text blends with what
    // is already there.
    const TextSize size = measure(font, text);
    const Placement p = place(area, size.width, size.height, flags);
    const Rect cell{std::max(p.x, area.left), std::max(p.top, area.top),
                    std::min(p.x + size.width, area.right), std::min(p.top + size.height, area.bottom)};
    fill_rect(dst, cell, background);
    draw_text(dst, font, text, area, flags, colour);
}


// Finds or makes the two-level size of a symbol face. The character is checked up front, so a
// missing symbol gives -1 rather than the question mark glyph() would put in its place. Width and
// height are both px, so symbols are not stretched.
int FontSystem::Impl::symbol_size(int weight, int px, char32_t code) {
    const int slot = weight >= 600 ? kSymbolBold : kSymbolRegular;
    if (!faces[slot] || px <= 0 || px > 400 || FT_Get_Char_Index(faces[slot], code) == 0) return -1;
    // Symbol sizes are few and marked by a negative cell height.
    for (std::size_t i = 0; i < sized.size(); ++i)
        if (sized[i].slot == slot && sized[i].cell_height == -px) return static_cast<int>(i);
    const int made = sized_face(slot, px, px, -px, 0);
    // Must be set before the first glyph() call for this size, because glyphs rendered as grey
    // would stay in its cache.
    if (made >= 0) sized[static_cast<std::size_t>(made)].mono = true;
    return made;
}

int FontSystem::draw_symbol(Bitmap& dst, char32_t code, int px, int weight, int x, int baseline) {
    const int index = impl_->symbol_size(weight, px, code);
    if (index < 0) return 0;
    // Two levels only: the glyph strips are copied with white as the
    // transparent colour, and grey edge pixels would show as a halo on
    // coloured keys.
    const CachedGlyph& g = impl_->glyph(index, code);
    for (int y = 0; y < g.rows; ++y)
        for (int gx = 0; gx < g.width; ++gx)
            if (g.coverage[static_cast<std::size_t>(y) * g.width + gx] >= 100)
                dst.set_pixel(x + g.left + gx, baseline - g.top + y, kBlack);
    return g.advance;
}

// The box comes from the same cached glyph that draw_symbol() paints, so it matches the pixels.
// Rows count downwards from the baseline: top 10 with 12 rows gives -10 to 2.
Rect FontSystem::symbol_ink(char32_t code, int px, int weight) {
    const int index = impl_->symbol_size(weight, px, code);
    if (index < 0) return {};
    const CachedGlyph& g = impl_->glyph(index, code);
    return Rect{g.left, -g.top, g.left + g.width, -g.top + g.rows};
}

}  // namespace zx
