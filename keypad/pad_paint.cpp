// Painting the key pads.
//
// Key ideas:
//  - The pad area is filled with the skin's background colour; every key is a
//    face inset one pixel in its cell, filled with its class colour, framed
//    in the frame colour and given a light top edge and a dark bottom edge so
//    that it reads as a raised key. A pressed key is drawn sunk: darker face,
//    edges swapped, label one pixel lower.
//  - Labels are markup drawn centred on the face. Each key group has its
//    font (digits and the main operators larger, function keys and tabs
//    smaller). A label is fitted by where its ink lands: it keeps a clear
//    pixel beside the frame left and right and stays off the frame above
//    and below. One that does not fit is set in the normal weight (which
//    is narrower), then a size smaller; one whose ink sits off the middle
//    (a raised exponent) is moved back inside. The few labels whose glyph
//    pictures leave no room are drawn in a form of their own: the font's
//    Greek letters in place of the glyphs, or two lines. Fits are kept, as
//    a pad draws the same labels again and again.
//  - The degree, minute and second marks are drawn here from pixels,
//    raised as they are written after a number.
//  - The page tabs sit on top of the function keys: the current page's tab
//    merges with the function area, the others are plain framed tabs.
//  - Keys without a label that do something (the menu key, the undo keys)
//    carry small pictures drawn here from lines and boxes.
#include <algorithm>
#include <compare>
#include <map>
#include <string>

#include "display/markup_layout.h"
#include "display/markup_renderer.h"
#include "keypad/key_rows.h"
#include "numeric/operators.h"
#include "platform/bitmap.h"

namespace zx {
namespace {

Rgb mix(Rgb a, Rgb b, int b_part_of_8) {
    auto ch = [&](int ca, int cb) { return (ca * (8 - b_part_of_8) + cb * b_part_of_8) / 8; };
    return rgb(ch(red_of(a), red_of(b)), ch(green_of(a), green_of(b)), ch(blue_of(a), blue_of(b)));
}

struct LabelFont {
    int width;
    int height;
};

LabelFont font_for(PadLayout pad, int key, std::u16string_view label) {
    // The four arithmetic signs are thin: they get a size more.
    bool sign = label.size() == 1 && std::u16string_view(u"+-*/=").find(label[0]) != label.npos;
    if (sign) return pad == PadLayout::Simple ? LabelFont{9, 19} : LabelFont{8, 17};
    if (pad == PadLayout::Simple) return {7, 15};
    if (pad == PadLayout::Scientific && key == 36) return {8, 16};  // the argument key "E"
    if (pad == PadLayout::Base) return key <= 20 || key >= 33 ? LabelFont{7, 14} : LabelFont{6, 12};
    if ((key >= 1 && key <= 15) || key == 20) return {7, 14};
    // A stacked block (the binomial coefficient) has small letters on two
    // lines: its font is large so that they are small but legible.
    if (key >= 49 && key <= 80 && label.find(u":B") != label.npos && label.starts_with(u"("))
        return {7, 14};
    if (key >= 49) return {5, 10};  // function keys and page tabs
    return {6, 12};
}

// Drawn forms of the labels whose glyphs leave them no room at any size
// (the glyph pictures do not shrink with the font): the same text with the
// font's own Greek letters, or set on two lines.
struct FaceForm {
    std::u16string_view label;
    std::u16string_view line1;
    std::u16string_view line2;
};
constexpr FaceForm kFaceForms[] = {
    {u"N(:T2:G13:N:S,:G19:S)", u"N(\u03bc,\u03c3)", u""},
    {u":G29:S(k,:G12:S)", u"\u0393(k,\u03bb)", u""},
    {u"a+bx+cx:B:H4:S2:b", u"a+bx", u"+cx\u00b2"},
    // The binomial coefficient: n and k closer, so that both fit the face.
    {u"(:B:H4:Sn:T4:Sk:b:N:S)", u"(:B:H3:Sn:T3:Sk:b:N:S)", u""},
};

// The lines of a fitted label drawn into face (font and colour set).
void draw_lines(Bitmap& target, MarkupRenderer& r, const KeyFace& fit, const Rect& face) {
    if (fit.lines.size() == 2) {
        int step = face.height() / 2;
        // The cells' leading sits above the letters: the first line
        // starts a pixel high.
        int top = face.top - 1 + std::max(0, (face.height() - step - fit.font_height) / 2);
        for (int i = 0; i < 2; ++i) {
            Rect line{face.left, top + i * step, face.right, top + i * step + fit.font_height};
            r.draw_markup(target, fit.lines[i], line, kTextCentre);
        }
        return;
    }
    r.draw_markup(target, fit.lines[0], face, kTextCentre | kTextVCentre);
}

// The room a label's ink keeps inside its face: a clear pixel between the
// ink and the frame left and right, and above and below no ink on the
// frame.
Rect label_room(const Rect& face) {
    return Rect{face.left + 2, face.top + 1, face.right - 2, face.bottom - 1};
}

// The box of the pixels of `b` that are not white (empty when none are).
Rect ink_box(const Bitmap& b) {
    Rect ink{b.width(), b.height(), 0, 0};
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != kWhite)
                ink = Rect{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                           std::max(ink.bottom, y + 1)};
    return ink.left < ink.right ? ink : Rect{};
}

// Where the lines' ink lands when they are drawn into face, in the font
// of fit: drawn on a white scratch with room around it.
Rect ink_of(MarkupRenderer& r, const KeyFace& fit, const Rect& face) {
    constexpr int pad = 24;
    Bitmap scratch(face.width() + 2 * pad, face.height() + 2 * pad);
    fill_rect(scratch, scratch.bounds(), kWhite);
    Rgb colour = r.text_colour();
    r.set_text_colour(kBlack);
    draw_lines(scratch, r, fit, Rect{pad, pad, pad + face.width(), pad + face.height()});
    r.set_text_colour(colour);
    Rect ink = ink_box(scratch);
    if (ink.empty()) return Rect{};
    return Rect{ink.left - pad + face.left, ink.top - pad + face.top, ink.right - pad + face.left,
                ink.bottom - pad + face.top};
}

// Lays a label out for `face`: its drawn lines and the largest font, from
// f down, in which its ink keeps the margin inside the face; a label whose
// ink sits off the middle (a raised exponent) is moved back inside.
KeyFace measure_fit(MarkupRenderer& r, std::u16string_view label, LabelFont f, const Rect& face_rect) {
    int room_w = face_rect.width(), room_h = face_rect.height();
    KeyFace face;
    face.lines.emplace_back(label);
    for (const FaceForm& form : kFaceForms) {
        if (form.label != label) continue;
        face.lines = {std::u16string(form.line1)};
        if (!form.line2.empty()) face.lines.emplace_back(form.line2);
    }
    int w = f.width, h = f.height;
    if (face.lines.size() == 2) {
        // Two lines share the face: the font as high as half the face
        // and a little more (the cells carry their own leading).
        h = std::min(h, room_h / 2 + 2);
    }
    const int smallest = face.lines.size() == 2 ? 8 : 9;
    Rect room = label_room(face_rect);
    Rect ink;
    auto fits_in = [&](int font_w, int font_h, int weight) {
        r.set_markup_context(font_w, font_h, weight, 0.8);
        face.font_width = font_w;
        face.font_height = font_h;
        face.font_weight = weight;
        face.width = 0;
        for (const std::u16string& line : face.lines)
            face.width = std::max(face.width, measure_markup(line, r.markup_context(), r));
        ink = ink_of(r, face, face_rect);
        return face.width <= room_w - 2 && ink.width() <= room.width() && ink.height() <= room.height();
    };
    // Bold in the largest size that fits; at a size where bold is too wide
    // the normal weight, which is narrower, before a smaller size.
    for (;;) {
        if (fits_in(w, h, 700) || fits_in(w, h, 400)) break;
        if (h <= smallest) {
            // Only a narrower font is left.
            bool found = false;
            for (int narrow = w - 1; narrow >= 3 && !found; --narrow)
                found = fits_in(narrow, h, 700) || fits_in(narrow, h, 400);
            if (!found) fits_in(w, h, 700);
            break;
        }
        h -= 1;
        w = std::max(3, w - (h % 2));
    }
    face.fits = face.width <= room_w;
    // Move the ink back inside the room where it pokes out on one side.
    auto shift = [](int lo, int hi, int room_lo, int room_hi) {
        if (hi - lo > room_hi - room_lo) return ((room_lo + room_hi) - (lo + hi)) / 2;
        if (lo < room_lo) return room_lo - lo;
        if (hi > room_hi) return room_hi - hi;
        return 0;
    };
    if (!ink.empty()) {
        face.offset = Point{shift(ink.left, ink.right, room.left, room.right),
                            shift(ink.top, ink.bottom, room.top, room.bottom)};
    }
    return face;
}

// The fit of a label depends only on the label, the starting font, the
// face's size and the fonts; a pad draws the same few hundred again and
// again, so the fits are kept (per thread, as the renderer is).
KeyFace fit_label(MarkupRenderer& r, std::u16string_view label, LabelFont f, const Rect& face_rect) {
    struct Key {
        std::u16string label;
        int font_w, font_h, face_w, face_h;
        const void* fonts;
        auto operator<=>(const Key&) const = default;
    };
    thread_local std::map<Key, KeyFace> fits;
    Key key{std::u16string(label), f.width, f.height, face_rect.width(), face_rect.height(), &r.fonts()};
    auto it = fits.find(key);
    if (it == fits.end()) {
        if (fits.size() > 4096) fits.clear();
        it = fits.emplace(std::move(key), measure_fit(r, label, f, Rect{0, 0, face_rect.width(), face_rect.height()}))
                 .first;
    }
    return it->second;
}

// Draws a label centred in face. A label that is still too wide at the
// smallest size is drawn on a scratch strip and narrowed into the face, so
// that nothing is ever cut (no label of ours needs it).
void draw_label(Bitmap& target, MarkupRenderer& r, std::u16string_view label, const Rect& face,
                LabelFont f, Rgb colour, Rgb face_colour) {
    if (label.empty()) return;
    KeyFace fit = fit_label(r, label, f, face);
    r.set_markup_context(fit.font_width, fit.font_height, fit.font_weight, 0.8);
    r.set_text_colour(colour);
    if (fit.fits || fit.lines.size() == 2) {
        Rect moved{face.left + fit.offset.x, face.top + fit.offset.y, face.right + fit.offset.x,
                   face.bottom + fit.offset.y};
        draw_lines(target, r, fit, moved);
        return;
    }
    const std::u16string& text = fit.lines[0];
    Bitmap strip(fit.width + 2, face.height());
    fill_rect(strip, strip.bounds(), face_colour);
    r.draw_markup(strip, text, strip.bounds(), kTextCentre | kTextVCentre);
    stretch_block(target, face.left + 1, face.top, face.width() - 2, face.height(), strip, 0, 0,
                  strip.width(), strip.height());
}

void raised_face(Bitmap& t, const Rect& face, Rgb fill, Rgb frame, bool pressed) {
    Rgb body = pressed ? mix(fill, kBlack, 2) : fill;
    fill_rect(t, face, body);
    Rgb light = mix(body, kWhite, 3);
    Rgb dark = mix(body, kBlack, 3);
    Rgb top = pressed ? dark : light;
    Rgb bottom = pressed ? light : dark;
    draw_line(t, {face.left + 1, face.top + 1}, {face.right - 1, face.top + 1}, top);
    draw_line(t, {face.left + 1, face.bottom - 2}, {face.right - 1, face.bottom - 2}, bottom);
    frame_rect(t, face, frame);
    // Round the corners off by one pixel.
    Rgb bg = t.pixel(face.left - 1, face.top);
    if (bg != kInvalidColour) {
        t.set_pixel(face.left, face.top, bg);
        t.set_pixel(face.right - 1, face.top, bg);
        t.set_pixel(face.left, face.bottom - 1, bg);
        t.set_pixel(face.right - 1, face.bottom - 1, bg);
    }
}

// The menu key: a 3 x 3 grid of small squares.
void menu_icon(Bitmap& t, const Rect& face, Rgb ink) {
    int s = std::max(2, std::min(face.width(), face.height()) / 7);
    int gap = s;
    int total = 3 * s + 2 * gap;
    int x0 = (face.left + face.right - total) / 2;
    int y0 = (face.top + face.bottom - total) / 2;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            int x = x0 + c * (s + gap), y = y0 + r * (s + gap);
            fill_rect(t, Rect{x, y, x + s, y + s}, ink);
        }
}

// The undo key: a hooked arrow pointing left.
void undo_icon(Bitmap& t, const Rect& face, Rgb ink) {
    int cx = (face.left + face.right) / 2, cy = (face.top + face.bottom) / 2;
    int half = std::max(4, std::min(face.width(), face.height()) / 3);
    int top = cy - half / 2, bottom = cy + half / 2;
    // The hook: right side down and back along the bottom.
    for (int d = 0; d < 2; ++d) {
        draw_line(t, {cx - half, top + d}, {cx + half / 2, top + d}, ink);
        draw_line(t, {cx + half / 2 + d, top}, {cx + half / 2 + d, bottom}, ink);
        draw_line(t, {cx - half / 2, bottom + d}, {cx + half / 2 + 2, bottom + d}, ink);
    }
    // Arrow head at the top left.
    for (int i = 0; i <= 3; ++i) draw_line(t, {cx - half + i, top - i}, {cx - half + i, top + 2 + i}, ink);
}

// The swap key (code text and its undo copy trade places): two arrows,
// the upper one pointing right, the lower one left.
void swap_icon(Bitmap& t, const Rect& face, Rgb ink) {
    int cx = (face.left + face.right) / 2, cy = (face.top + face.bottom) / 2;
    int half = std::max(5, std::min(face.width(), face.height()) / 2);
    int upper = cy - 3, lower = cy + 2;
    for (int d = 0; d < 2; ++d) {
        draw_line(t, {cx - half, upper + d}, {cx + half - 1, upper + d}, ink);
        draw_line(t, {cx - half + 1, lower + d}, {cx + half, lower + d}, ink);
    }
    for (int i = 0; i <= 3; ++i) {
        // Heads: at the right end of the upper arrow, the left of the lower.
        draw_line(t, {cx + half - 1 - i, upper - i}, {cx + half - 1 - i, upper + 2 + i}, ink);
        draw_line(t, {cx - half + 1 + i, lower - i}, {cx - half + 1 + i, lower + 2 + i}, ink);
    }
}

// The degree, minute and second keys: the marks as they are written after
// a number, raised to the height of a digit's top, drawn from pixels (the
// font's marks read as a bold "o" and bars at any size that fills the key).
void angle_mark(Bitmap& t, const Rect& face, Rgb ink, int code) {
    int cx = (face.left + face.right) / 2;
    int top = face.top + std::max(2, face.height() / 5);
    if (code == +Op::Degrees) {
        // A small ring.
        static constexpr const char* kRing[] = {".XXXX.", "XX..XX", "X....X",
                                                "X....X", "XX..XX", ".XXXX."};
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                if (kRing[y][x] == 'X') t.set_pixel(cx - 3 + x, top + y, ink);
        return;
    }
    // A prime: a short stroke leaning right, two pixels wide at its top.
    auto prime = [&](int x) {
        for (int i = 0; i < 6; ++i) {
            int px = x + (5 - i) / 2;
            t.set_pixel(px, top + i, ink);
            if (i < 4) t.set_pixel(px + 1, top + i, ink);
        }
    };
    if (code == +Op::Minutes) {
        prime(cx - 2);
    } else {
        prime(cx - 4);
        prime(cx + 1);
    }
}

bool is_angle_mark(const KeyRow* row) {
    return row && row->action == KeyAction::Operator &&
           (row->code == +Op::Degrees || row->code == +Op::Minutes || row->code == +Op::Seconds);
}

// Our own colours for a face without a skin group (all colours 0).
constexpr SkinColours kFallbackColours = {
    rgb(62, 66, 74),    rgb(236, 238, 242), rgb(214, 220, 230), rgb(232, 128, 52),
    rgb(176, 196, 222), rgb(40, 42, 48),    rgb(238, 240, 244), rgb(24, 28, 34),
    rgb(24, 40, 72),    rgb(255, 255, 255), rgb(20, 36, 64),
};

}  // namespace

const SkinColours& face_colours(const SkinColours& skin) {
    bool no_skin = std::all_of(skin.begin(), skin.end(), [](Rgb c) { return c == 0; });
    return no_skin ? kFallbackColours : skin;
}

namespace {

// The colour behind a key's cell: the function area's or the pad's.
Rgb cell_background(const PadView& view, const SkinColours& colours, int key) {
    if (view.pad == PadLayout::Scientific && key >= 49 && key <= 80) return mix(colours[0], kWhite, 1);
    return colours[0];
}

// The rectangle a key's label is drawn in: a page tab runs down to the
// function area, a key's face is inset one pixel in its cell.
Rect label_face(const PadView& view, const KeyDef& k) {
    if (view.pad == PadLayout::Scientific && k.number >= 81)
        return Rect{k.rect.left + 1, k.rect.top + 1, k.rect.right - 1, k.rect.bottom};
    return Rect{k.rect.left + 1, k.rect.top + 1, k.rect.right - 1, k.rect.bottom - 1};
}

// What a raised or pressed face carries: its picture or its label.
void draw_key_label(Bitmap& target, MarkupRenderer& renderer, const PadView& view, int key,
                    const KeyRow* row, const Rect& text_face, Rgb ink, Rgb face_colour) {
    KeyAction action = row ? row->action : KeyAction::None;
    if (action == KeyAction::Menu) {
        menu_icon(target, text_face, ink);
    } else if (action == KeyAction::Swap) {
        swap_icon(target, text_face, ink);
    } else if (action == KeyAction::Undo) {
        undo_icon(target, text_face, ink);
    } else if (is_angle_mark(row)) {
        angle_mark(target, text_face, ink, row->code);
    } else if (row) {
        draw_label(target, renderer, row->label, text_face, font_for(view.pad, key, row->label), ink,
                   face_colour);
    }
}

void paint_key(Bitmap& target, MarkupRenderer& renderer, const PadView& view,
               const SkinColours& colours, const KeyDef& k, bool pressed) {
    Rgb frame = colours[5];
    Rect face = label_face(view, k);
    const KeyRow* row = key_row(view, k.number);
    std::u16string label(row ? row->label : std::u16string_view{});
    KeyAction action = row ? row->action : KeyAction::None;
    int cls = static_cast<int>(k.colour);

    if (view.pad == PadLayout::Scientific && k.number >= 81) {
        bool current = k.number - 81 == view.page;
        Rect tab = face;
        if (current) {
            fill_rect(target, tab, mix(colours[0], kWhite, 1));
            draw_line(target, {tab.left, tab.top}, {tab.right, tab.top}, frame);
            draw_line(target, {tab.left, tab.top}, {tab.left, tab.bottom}, frame);
            draw_line(target, {tab.right - 1, tab.top}, {tab.right - 1, tab.bottom}, frame);
            draw_label(target, renderer, label, tab, font_for(view.pad, k.number, label), colours[6],
                       mix(colours[0], kWhite, 1));
        } else {
            fill_rect(target, tab, pressed ? mix(frame, kBlack, 2) : frame);
            draw_line(target, {tab.left, tab.bottom - 1}, {tab.right, tab.bottom - 1},
                      mix(frame, kBlack, 3));
            draw_label(target, renderer, label, tab, font_for(view.pad, k.number, label), colours[6],
                       pressed ? mix(frame, kBlack, 2) : frame);
        }
        return;
    }

    // Keys that show nothing on this page or row are drawn as empty sockets
    // so that the grid stays whole.
    bool icon = action == KeyAction::Menu || action == KeyAction::Undo || action == KeyAction::Swap;
    bool inert = label.empty() && !icon;
    if (inert) {
        frame_rect(target, face, mix(colours[0], frame, 3));
        return;
    }
    raised_face(target, face, colours[cls], frame, pressed);
    Rect text_face = face;
    int lower = pressed ? 1 : 0;
    text_face.top += lower;
    text_face.bottom += lower;
    draw_key_label(target, renderer, view, k.number, row, text_face, colours[6 + cls],
                   pressed ? mix(colours[cls], kBlack, 2) : colours[cls]);
}

}  // namespace

KeyFace key_face(MarkupRenderer& renderer, const PadView& view, int key) {
    Rect r = key_rect(view.pad, key);
    std::u16string label = key_label(view, key);
    if (r.empty() || label.empty()) return {};
    Rect face = label_face(view, pad_keys(view.pad)[key - 1]);
    const KeyRow* row = key_row(view, key);
    KeyFace fit = fit_label(renderer, label, font_for(view.pad, key, label), face);
    fit.face = face;
    // Where the label's ink lands: drawn alone in black on white.
    Bitmap scratch(240, 320);
    fill_rect(scratch, scratch.bounds(), kWhite);
    draw_key_label(scratch, renderer, view, key, row, face, kBlack, kWhite);
    fit.ink = ink_box(scratch);
    return fit;
}

void paint_keypad(Bitmap& target, MarkupRenderer& renderer, const PadView& view,
                  const SkinColours& skin_colours, int pressed_key) {
    const SkinColours& colours = face_colours(skin_colours);
    fill_rect(target, kPadArea, colours[0]);
    if (view.pad == PadLayout::Scientific) {
        // The function area behind keys 49..80, in the selected tab's colour.
        Rect area{0, key_rect(view.pad, 81).bottom, 240, key_rect(view.pad, 80).bottom};
        fill_rect(target, area, mix(colours[0], kWhite, 1));
    }
    for (const KeyDef& k : pad_keys(view.pad))
        if (!k.rect.empty()) paint_key(target, renderer, view, colours, k, k.number == pressed_key);
}

void paint_key_state(Bitmap& target, MarkupRenderer& renderer, const PadView& view,
                     const SkinColours& skin_colours, int key, bool pressed) {
    Rect r = key_rect(view.pad, key);
    if (r.empty()) return;
    const SkinColours& colours = face_colours(skin_colours);
    fill_rect(target, r, cell_background(view, colours, key));
    paint_key(target, renderer, view, colours, pad_keys(view.pad)[key - 1], pressed);
}

}  // namespace zx
