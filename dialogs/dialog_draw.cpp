// How a dialog looks: a calm light page, white fields with a blue focus
// ring, soft grey buttons with the default one in the accent colour, and
// the picked entry of a list in the accent colour.
#include <algorithm>

#include "dialogs/dialog.h"

namespace zx {

namespace {

constexpr Rgb kPage = rgb(244, 246, 250);
constexpr Rgb kInk = rgb(32, 38, 48);
constexpr Rgb kMutedInk = rgb(140, 148, 160);
// field_box and the strip in draw_field_text both fill with this colour, so the copied strip
// blends into the box without an edge.
constexpr Rgb kField = kWhite;
constexpr Rgb kFieldBorder = rgb(160, 170, 186);
constexpr Rgb kAccent = rgb(37, 99, 189);
constexpr Rgb kAccentDark = rgb(24, 68, 140);
constexpr Rgb kAccentPressed = rgb(28, 78, 152);
constexpr Rgb kAccentLight = rgb(200, 218, 244);
constexpr Rgb kButton = rgb(226, 231, 239);
constexpr Rgb kButtonPressed = rgb(196, 205, 220);
constexpr Rgb kButtonBorder = rgb(146, 157, 175);
constexpr Rgb kStrip = rgb(230, 234, 241);
constexpr Rgb kThumb = rgb(170, 180, 198);
constexpr Rgb kRule = rgb(184, 194, 210);

struct Fonts {
    Font text;
    Font bold;
    Font title;
};

// Control rects are relative to the dialog, so Dialog::draw shifts each one by the corner of area_
// before drawing it.
Rect moved(const Rect& r, int dx, int dy) { return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }
Rect inset(const Rect& r, int d) { return Rect{r.left + d, r.top + d, r.right - d, r.bottom - d}; }

// A frame with its four corner pixels left out, so boxes look softly rounded.
void soft_frame(Bitmap& dst, const Rect& r, Rgb colour) {
    // right and bottom are exclusive, so the last column is right - 1. This counts on draw_line
    // leaving out its end point: for left 0 and right 10 the top edge covers x 1 to 8, and the
    // corners at 0 and 9 stay as they were.
    draw_line(dst, {r.left + 1, r.top}, {r.right - 1, r.top}, colour);
    draw_line(dst, {r.left + 1, r.bottom - 1}, {r.right - 1, r.bottom - 1}, colour);
    draw_line(dst, {r.left, r.top + 1}, {r.left, r.bottom - 1}, colour);
    draw_line(dst, {r.right - 1, r.top + 1}, {r.right - 1, r.bottom - 1}, colour);
}

void field_box(Bitmap& dst, const Rect& r, bool focused) {
    // The fill comes before the frames because the light inner ring of a focused box lies on the
    // outermost pixels of the filled area.
    fill_rect(dst, inset(r, 1), kField);
    if (focused) {
        soft_frame(dst, r, kAccent);
        frame_rect(dst, inset(r, 1), kAccentLight);
    } else {
        soft_frame(dst, r, kFieldBorder);
    }
}

// A small solid triangle pointing up or down, centred in r.
void arrow(Bitmap& dst, const Rect& r, bool up, Rgb colour) {
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    // Row i is 2 * i + 1 pixels wide, so the rows measure 1, 3, 5 and 7. Both directions cover the
    // rows cy - 2 to cy + 1; only the end where the tip lies changes.
    for (int i = 0; i < 4; ++i) {
        const int y = up ? cy - 2 + i : cy + 1 - i;
        draw_line(dst, {cx - i, y}, {cx + i + 1, y}, colour);
    }
}

// Lines of text that fit width, broken at spaces (a word wider than the
// width gets a line of its own and is clipped).
std::vector<std::u16string> wrap(FontSystem& fonts, Font font, const std::u16string& text, int width) {
    std::vector<std::u16string> lines;
    std::u16string line;
    std::size_t i = 0;
    // Each pass skips spaces, takes one word and places it, so runs of spaces shrink to one. A
    // line break closes the line even when no word came before it: "a\n\nb" gives "a", an empty
    // line and "b".
    while (i < text.size()) {
        while (i < text.size() && text[i] == u' ') ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != u' ' && text[j] != u'\n') ++j;
        const std::u16string word = text.substr(i, j - i);
        const std::u16string tried = line.empty() ? word : line + u" " + word;
        // The first word of a line is taken whatever its width, which also keeps an empty line
        // from being pushed ahead of it.
        if (!line.empty() && fonts.measure(font, tried).width > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = tried;
        }
        if (j < text.size() && text[j] == u'\n') {
            lines.push_back(line);
            line.clear();
            ++j;
        }
        i = j;
    }
    // Text that ends in a line break gets no extra empty line here; draw_text_block looks at the
    // last character itself to place the caret.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// A heading is white on an accent band across the whole dialog.
void draw_label(Bitmap& dst, FontSystem& fonts, const Fonts& f, const DialogControl& c, const Rect& r,
                const Rect& page) {
    const Font font = c.title ? f.title : f.text;
    if (c.title) {
        fill_rect(dst, Rect{page.left, r.top, page.right, r.bottom}, kAccent);
        draw_line(dst, {page.left, r.bottom}, {page.right, r.bottom}, kAccentDark);
    }
    const std::vector<std::u16string> lines = wrap(fonts, font, c.text, r.width());
    const int line_height = fonts.measure(font, u"Ag").height;
    const int block = line_height * static_cast<int>(lines.size());
    // Centres the block: two lines of 15 in a rect 40 high start 5 below its top. Text taller than
    // the rect starts at the top, so its first lines are the ones that show.
    int y = r.top + std::max(0, (r.height() - block) / 2);
    const unsigned flags = c.centred ? kTextCentre : kTextLeft;
    for (const std::u16string& line : lines) {
        fonts.draw_text(dst, font, line, Rect{r.left, y, r.right, std::min(r.bottom, y + line_height)}, flags,
                        c.title ? kWhite : c.enabled ? kInk : kMutedInk);
        y += line_height;
    }
}

// The text of an edit or combo box, scrolled so the caret stays in view.
void draw_field_text(Bitmap& dst, FontSystem& fonts, Font font, const DialogControl& c, const Rect& inner,
                     bool focused) {
    if (inner.empty()) return;
    const int caret = std::clamp(c.caret, 0, static_cast<int>(c.text.size()));
    const int caret_x = fonts.measure(font, std::u16string_view(c.text).substr(0, static_cast<std::size_t>(caret))).width;
    // Scrolls just far enough to leave 3 pixels from the caret to the right edge: with an inner
    // width of 100 and the caret at 150 the offset is 53 and the caret lands at 97. While the
    // caret lies within the first 97 pixels nothing scrolls.
    const int offset = std::max(0, caret_x - (inner.width() - 3));
    // Once scrolled, the text starts at -offset, left of the box. Drawing it into a bitmap of the
    // inner size cuts it at both sides before it reaches the screen.
    Bitmap strip(inner.width(), inner.height());
    fill_rect(strip, strip.bounds(), kField);
    fonts.draw_text(strip, font, c.text, Rect{-offset, 0, inner.width() + 4096, inner.height()}, kTextVCentre,
                    c.enabled ? kInk : kMutedInk);
    if (focused) {
        const int x = caret_x - offset;
        fill_rect(strip, Rect{x, 3, x + 1, inner.height() - 3}, kAccent);
    }
    copy_block(dst, inner.left, inner.top, strip);
}

// A multi-line edit box: the text wrapped from the top, the caret after
// the last character when focused.
void draw_text_block(Bitmap& dst, FontSystem& fonts, Font font, const DialogControl& c, const Rect& inner,
                     bool focused) {
    const std::vector<std::u16string> lines = wrap(fonts, font, c.text, inner.width());
    const int line_height = fonts.measure(font, u"Ag").height;
    int y = inner.top;
    for (const std::u16string& line : lines) {
        if (y >= inner.bottom) break;
        fonts.draw_text(dst, font, line, Rect{inner.left, y, inner.right, std::min(inner.bottom, y + line_height)},
                        kTextLeft, c.enabled ? kInk : kMutedInk);
        y += line_height;
    }
    if (focused) {
        // After a line break, or with no lines at all, the caret belongs at the left of the next
        // row: "ab\n" wraps to one line and puts it in row 1, while "ab" puts it behind the b in
        // row 0. Testing for no lines also keeps lines.back() from being called on an empty
        // vector.
        const bool fresh_line = lines.empty() || (!c.text.empty() && c.text.back() == u'\n');
        const int x = inner.left + (fresh_line ? 0 : fonts.measure(font, lines.back()).width);
        const int top = inner.top + line_height * static_cast<int>(lines.size() - (fresh_line ? 0 : 1));
        // A caret whose row would run past the bottom is left out altogether instead of being cut.
        if (top + line_height <= inner.bottom) fill_rect(dst, Rect{x, top + 2, x + 1, top + line_height - 2}, kAccent);
    }
}

// Serves both list boxes and open combo lists. Rows count from c.top, the first entry in view, and
// stop early when the entries run out.
void draw_entries(Bitmap& dst, FontSystem& fonts, Font font, const DialogControl& c, const Rect& inner, int rows) {
    for (int i = 0; i < rows; ++i) {
        const int index = c.top + i;
        if (index >= static_cast<int>(c.entries.size())) break;
        const Rect row{inner.left, inner.top + i * kDialogRowHeight, inner.right, inner.top + (i + 1) * kDialogRowHeight};
        const bool picked = index == c.selected;
        if (picked) fill_rect(dst, row, kAccent);
        fonts.draw_text(dst, font, c.entries[static_cast<std::size_t>(index)], Rect{row.left + 4, row.top, row.right - 2, row.bottom},
                        kTextVCentre, picked ? kWhite : kInk);
    }
}

void draw_list_box(Bitmap& dst, FontSystem& fonts, const Fonts& f, const DialogControl& c, const Rect& r, bool focused) {
    field_box(dst, r, focused);
    const int rows = visible_rows(c);
    Rect inner{r.left + 2, r.top + 1, r.right - 2, r.top + 1 + rows * kDialogRowHeight};
    const int count = static_cast<int>(c.entries.size());
    if (count > rows) {
        inner.right = r.right - kDialogScrollWidth;
        const Rect strip{r.right - kDialogScrollWidth, r.top + 1, r.right - 1, r.bottom - 1};
        fill_rect(dst, strip, kStrip);
        arrow(dst, Rect{strip.left, strip.top, strip.right, strip.top + kDialogScrollWidth}, true, kInk);
        arrow(dst, Rect{strip.left, strip.bottom - kDialogScrollWidth, strip.right, strip.bottom}, false, kInk);
        const int track_top = strip.top + kDialogScrollWidth;
        const int track = strip.height() - 2 * kDialogScrollWidth;
        if (track > 4) {
            // The thumb is to the track as the visible rows are to all entries: a track of 60 with
            // 5 of 20 entries in view gives 15. The floor of 6 keeps it visible in long lists.
            const int thumb = std::max(6, track * rows / count);
            const int most = std::max(1, count - rows);
            // The thumb travels track - thumb pixels over count - rows steps. In that example a
            // top of 0 puts it at the start of the track and a top of 15 puts it 45 lower, where
            // it ends flush with the track.
            const int y = track_top + (track - thumb) * c.top / most;
            fill_rect(dst, Rect{strip.left + 2, y, strip.right - 2, y + thumb}, kThumb);
        }
    }
    draw_entries(dst, fonts, f.text, c, inner, rows);
}

void draw_button(Bitmap& dst, FontSystem& fonts, const Fonts& f, const DialogControl& c, const Rect& r, bool pressed) {
    Rgb fill = c.is_default ? (pressed ? kAccentPressed : kAccent) : (pressed ? kButtonPressed : kButton);
    Rgb border = c.is_default ? kAccentDark : kButtonBorder;
    Rgb ink = c.is_default ? kWhite : kInk;
    // Replaces the colours chosen above, so a disabled default button has the same colours as a
    // disabled plain one.
    if (!c.enabled) {
        fill = kButton;
        border = kButtonBorder;
        ink = kMutedInk;
    }
    fill_rect(dst, inset(r, 1), fill);
    soft_frame(dst, r, border);
    // A light line along the top edge gives the face a little depth.
    if (!pressed && c.enabled)
        draw_line(dst, {r.left + 2, r.top + 1}, {r.right - 2, r.top + 1}, c.is_default ? rgb(88, 140, 214) : kWhite);
    const Rect text_area = pressed ? moved(r, 0, 1) : r;
    fonts.draw_text(dst, f.bold, c.text, text_area, kTextCentre | kTextVCentre, ink);
}

void draw_check(Bitmap& dst, FontSystem& fonts, const Fonts& f, const DialogControl& c, const Rect& r, bool pressed) {
    const int size = 13;
    const int top = r.top + (r.height() - size) / 2;
    const Rect box{r.left, top, r.left + size, top + size};
    const Rgb ink = c.enabled ? kInk : kMutedInk;
    if (c.kind == ControlKind::RadioButton) {
        draw_ellipse(dst, box, pressed ? kAccent : kFieldBorder, kField);
        if (c.checked) fill_ellipse(dst, inset(box, 3), kAccent);
    } else {
        fill_rect(dst, inset(box, 1), c.checked ? kAccent : kField);
        soft_frame(dst, box, c.checked || pressed ? kAccentDark : kFieldBorder);
        if (c.checked) {
            for (int d = 0; d < 2; ++d) {
                draw_line(dst, {box.left + 3, box.top + 6 + d}, {box.left + 5, box.top + 8 + d}, kWhite);
                draw_line(dst, {box.left + 5, box.top + 8 + d}, {box.left + 10, box.top + 3 + d}, kWhite);
            }
        }
    }
    fonts.draw_text(dst, f.text, c.text, Rect{box.right + 5, r.top, r.right, r.bottom}, kTextVCentre, ink);
}

void draw_picture(Bitmap& dst, const DialogControl& c, const Rect& r, bool pressed) {
    const int x = r.left + (r.width() - c.picture.width()) / 2;
    const int y = r.top + (r.height() - c.picture.height()) / 2;
    copy_block(dst, x, y, c.picture);
    if (pressed) invert_rect(dst, r);
}

void draw_group_box(Bitmap& dst, FontSystem& fonts, const Fonts& f, const DialogControl& c, const Rect& r) {
    const int mid = r.top + 7;
    soft_frame(dst, Rect{r.left, mid, r.right, r.bottom}, kRule);
    if (c.text.empty()) return;
    const TextSize size = fonts.measure(f.bold, c.text);
    // The frame is drawn first and runs through the middle of the caption's 15 rows; this patch
    // then breaks the line. With 40 pixels of text the patch is 46 wide, leaving 3 on either side,
    // and the min keeps it 8 short of the right edge.
    const Rect label{r.left + 8, r.top, std::min(r.right - 8, r.left + 14 + size.width), r.top + 15};
    fill_rect(dst, label, kPage);
    fonts.draw_text(dst, f.bold, c.text, Rect{label.left + 3, label.top, label.right, label.bottom}, kTextVCentre, kInk);
}

void draw_drop_list(Bitmap& dst, FontSystem& fonts, const Fonts& f, const DialogControl& c, int dx, int dy) {
    const Rect r = moved(drop_rect(c), dx, dy);
    // A soft shadow lifts the open list off the page.
    fill_rect(dst, moved(r, 2, 2), rgb(205, 210, 220));
    fill_rect(dst, inset(r, 1), kField);
    soft_frame(dst, r, kAccent);
    const Rect inner{r.left + 2, r.top + 1, r.right - 2, r.bottom - 1};
    draw_entries(dst, fonts, f.text, c, inner, kDialogDropRows);
}

}  // namespace

void Dialog::draw_page(Bitmap& screen) const { fill_rect(screen, area_, kPage); }

void Dialog::draw(Bitmap& screen, FontSystem& fonts) const {
    const Fonts f{fonts.font({0, 13, 400}), fonts.font({0, 13, 700}), fonts.font({0, 15, 700})};
    const int dx = area_.left;
    const int dy = area_.top;
    draw_page(screen);
    for (const DialogControl& c : controls_) {
        if (!c.visible) continue;
        const Rect r = moved(c.rect, dx, dy);
        // Id 0 never counts as focused or pressed, so controls that share it do not light up when
        // focus_ or pressed_ is 0.
        const bool focused = c.id != 0 && c.id == focus_;
        const bool pressed = c.id != 0 && c.id == pressed_;
        switch (c.kind) {
        case ControlKind::Label: draw_label(screen, fonts, f, c, r, area_); break;
        case ControlKind::Edit:
            field_box(screen, r, focused);
            if (c.multiline)
                draw_text_block(screen, fonts, f.text, c, Rect{r.left + 4, r.top + 3, r.right - 4, r.bottom - 3}, focused);
            else
                draw_field_text(screen, fonts, f.text, c, Rect{r.left + 4, r.top + 2, r.right - 4, r.bottom - 2}, focused);
            break;
        case ControlKind::ComboBox: {
            // On a narrow box the arrow button takes a third of the width: 30 wide gives 10, while
            // 48 or more gives 16.
            const int button = std::min(16, r.width() / 3);
            field_box(screen, r, focused);
            draw_field_text(screen, fonts, f.text, c, Rect{r.left + 4, r.top + 2, r.right - button - 2, r.bottom - 2},
                            focused);
            const Rect drop{r.right - button - 1, r.top + 2, r.right - 2, r.bottom - 2};
            fill_rect(screen, drop, c.dropped || pressed ? kButtonPressed : kButton);
            arrow(screen, drop, false, c.enabled ? kInk : kMutedInk);
            break;
        }
        case ControlKind::ListBox: draw_list_box(screen, fonts, f, c, r, focused); break;
        case ControlKind::Button: draw_button(screen, fonts, f, c, r, pressed); break;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: draw_check(screen, fonts, f, c, r, pressed); break;
        case ControlKind::Picture: draw_picture(screen, c, r, pressed); break;
        case ControlKind::GroupBox: draw_group_box(screen, fonts, f, c, r); break;
        }
    }
    // Open lists wait for a second pass; drawn in the first, they would be covered by controls
    // that come later in controls_.
    for (const DialogControl& c : controls_)
        if (c.dropped && c.visible) draw_drop_list(screen, fonts, f, c, dx, dy);
}

}  // namespace zx
