// Screen composition: the fixed order in which every screen is built in the
// composed screen, the popup help and error boxes, and the window copies.
#include "core/calculator.h"
#include "engine/errors.h"
#include "shell/calc_bridge.h"
#include "shell/shell_impl.h"
#include "shell/timer_ids.h"
#include "shell/panels.h"
#include "skin/skin_group.h"
#include "display/formula_line.h"
#include "keypad/keypad.h"

namespace zx {

namespace {

constexpr Rect kRecordPanel{0, 96, 240, 110};
constexpr Rect kMenuArea{15, 35, 225, 285};

// The help and error boxes are blended, not pasted: the area under the box is
// lightened (AND 238 then OR 187 per channel) and the box picture is then
// ANDed over it, so the screen shows through the fill a little.
void blend_box(Bitmap& target, ShellImpl& s, const Rect& box, std::u16string_view text,
               Rgb border, Rgb fill, Rgb ink) {
    Rect b = box;
    Bitmap pic(b.width(), b.height());
    fill_rect(pic, pic.bounds(), border);
    fill_rect(pic, Rect{2, 2, b.width() - 2, b.height() - 2}, fill);
    Font bold = s.fonts.font(FontRequest{6, 12, 700});
    s.fonts.draw_text(pic, bold, text, Rect{2, 2, b.width() - 2, b.height() - 2},
                      kTextCentre | kTextVCentre, ink);
    Bitmap light(b.width(), b.height());
    fill_rect(light, light.bounds(), rgb(238, 238, 238));
    copy_block(target, b.left, b.top, light, RasterOp::And);
    fill_rect(light, light.bounds(), rgb(187, 187, 187));
    copy_block(target, b.left, b.top, light, RasterOp::Or);
    copy_block(target, b.left, b.top, pic, RasterOp::And);
}

}  // namespace

void ShellImpl::present() { present(screen_rect); }

void ShellImpl::present(const Rect& area) {
    copy_block(window, area.left, area.top, area.width(), area.height(), screen, area.left,
               area.top);
    host.invalidate(area);
}

void ShellImpl::draw_label(Bitmap& target, std::u16string_view markup, const Rect& rect, int w,
                           int h, int weight, unsigned flags, Rgb colour) {
    renderer.set_markup_context(w, h, weight, 0.8);
    renderer.set_text_colour(colour);
    renderer.draw_markup(target, markup, rect, flags);
}

void ShellImpl::draw_status_line(Bitmap& target) {
    Rect strip{0, st.status_rect.top, width, st.status_rect.top + 14};
    fill_rect(target, strip, kWhite);
    StatusSet set = status_set(st, core_of(*calc));
    int words = core_of(*calc).word_size();
    for (int i = 0; i < set.count; ++i) {
        const StatusItem& it = set.items[i];
        if (it.label.empty()) continue;
        draw_label(target, it.label, it.rect, 5, 10, 700, kTextCentre | kTextVCentre, kBlack);
        static constexpr int kBits[3] = {8, 16, 32};
        if (set.id == 3 && i < 3 && words == kBits[i]) invert_rect(target, it.rect);
    }
    // The frames of the four wide items come from the skin, whatever set shows.
    for (int i = 0; i < 4; ++i)
        copy_block(target, 60 * i, strip.top, 60, 14, skin, 5, 0, RasterOp::And);
}

void ShellImpl::draw_record_panel(Bitmap& target) {
    static constexpr const char16_t* kLabels[5] = {u"Record", u"<", u"", u">", u"del"};
    fill_rect(target, kRecordPanel, kWhite);
    for (int i = 0; i < 5; ++i) {
        Rect b{48 * i, kRecordPanel.top, 48 * (i + 1), kRecordPanel.bottom};
        if (st.pad_layout != PadLayout::Base)
            draw_label(target, kLabels[i], b, 5, 10, 700, kTextCentre | kTextVCentre, kBlack);
        copy_block(target, b.left, b.top, b.width(), b.height(), skin, 120, 0, RasterOp::And);
    }
}

void ShellImpl::draw_help_box(Bitmap& target) {
    const std::u16string& hint = core_of(*calc).hint_text;
    Rect box = st.help_box;
    Font bold = fonts.font(FontRequest{6, 12, 700});
    int tw = fonts.measure(bold, hint).width;
    if (tw + 8 > box.width()) {
        box.right = box.left + tw + 8;
        if (box.right > 225) {
            int shift = box.right - 225;
            box.left -= shift;
            box.right -= shift;
        }
        if (box.left < 15) {
            box.right += 15 - box.left;
            box.left = 15;
        }
    }
    blend_box(target, *this, box, hint, kBlack, rgb(224, 255, 32), kBlack);
}

void ShellImpl::draw_error_box(Bitmap& target) {
    int code = core_of(*calc).error_code;
    blend_box(target, *this, Rect{40, 14, 200, 40}, error_name(code), rgb(255, 0, 0),
              rgb(255, 255, 0), rgb(255, 0, 0));
}

void ShellImpl::draw_menu_screen(Bitmap& target) {
    // The menu picture is loaded at the screen's scale; its grid is hit-tested
    // in the 240-wide layout, so a doubled picture is drawn back into the
    // layout's rectangle rather than cut to its top-left quarter.
    int scale = scale_for_screen_width(width);
    if (scale == 1) {
        copy_block(target, kMenuArea.left, kMenuArea.top, kMenuArea.width(), kMenuArea.height(),
                   picture, 0, 0);
    } else {
        stretch_block(target, kMenuArea.left, kMenuArea.top, kMenuArea.width(), kMenuArea.height(),
                      picture, 0, 0, kMenuArea.width() * scale, kMenuArea.height() * scale);
    }
}

void ShellImpl::draw_display_band() {
    const Rect& d = st.display_region;
    apply_block(display, d, RasterOp::Whiteness);
    if (st.pad_layout == PadLayout::Base)
        draw_base_panel(*this);
    else
        draw_display_lines(display, renderer, *calc, st, pad);
}

// The input line's scroll marks sit in the margins beside the display band,
// outside the region the band is copied through: they go onto the screen on
// their own, over the background, so a mark that went away leaves no trace.
void ShellImpl::copy_input_scroll_marks() {
    if (st.pad_layout == PadLayout::Base || st.graphic_active) return;
    const FormulaLine& line = formula_renderer(pad, renderer).line();
    for (const Rect& r : {line.left_mark, line.right_mark}) {
        if (r.width() <= 0 || r.height() <= 0) continue;
        copy_block(screen, r.left, r.top, r.width(), r.height(), background, r.left, r.top);
        copy_block(screen, r.left, r.top, r.width(), r.height(), display, r.left, r.top,
                   RasterOp::And);
    }
}

void ShellImpl::compose_screen() {
    // 1. The glyph strips exist since the alphabet was built.
    // 2. The first composition loads the state of the last run.
    if (!composed) {
        composed = true;
        load_state_at_first_composition();
        host.stop_timer(kTimerTypeBlink);
        st.memory_panel_shown = false;
    }
    // 3. The pad area comes from the background, then the keys.
    copy_block(screen, 0, 0, background);
    paint_keypad(screen, renderer, pad_view(st, core_of(*calc)), colours, -1);
    // 4. Status line.
    draw_status_line(screen);
    // 5. Input and result lines, into the display band.
    draw_display_band();
    // 6. The caret starts blinking with the first composed screen.
    if (!st.blink_started) {
        st.blink_started = true;
        host.start_timer(kTimerCaret, 500);
    }
    // 8. The display band is ANDed onto the screen.
    const Rect& d = st.display_region;
    copy_block(screen, d.left, d.top, d.width(), d.height(), display, d.left, d.top,
               RasterOp::And);
    copy_input_scroll_marks();
    // 11, 12. Panels.
    if (st.record_panel_shown) draw_record_panel(screen);
    if (st.memory_panel_shown) draw_memory_panel(*this);
    // 13. A marked span of the input line.
    draw_marking(*this);
    // 15 .. 18. Help box, popup list, menu screen, error box.
    if (st.popup_help && !core_of(*calc).hint_text.empty()) draw_help_box(screen);
    if (st.popup_open) draw_popup(screen, popup_bitmaps, st.popup, fonts);
    if (st.menu_shown) draw_menu_screen(screen);
    if (core_of(*calc).error_code > 2) draw_error_box(screen);
}

void ShellImpl::show_screen() {
    compose_screen();
    present();
}

void ShellImpl::fast_redraw() {
    // Only what a key can change: the display band, the status line, the
    // panels and boxes over them; then the whole screen goes out in one copy.
    const Rect& d = st.display_region;
    fill_rect(screen, d, kWhite);
    draw_display_band();
    copy_block(screen, d.left, d.top, d.width(), d.height(), display, d.left, d.top,
               RasterOp::And);
    copy_input_scroll_marks();
    draw_status_line(screen);
    draw_marking(*this);
    if (st.record_panel_shown) draw_record_panel(screen);
    if (st.popup_help && !core_of(*calc).hint_text.empty()) draw_help_box(screen);
    if (core_of(*calc).error_code > 2) draw_error_box(screen);
    present();
    core_of(*calc).settings[15] = 0;
}

void ShellImpl::show_feedback() {
    const Rect& h = st.hit_rect;
    if (!h.empty()) {
        copy_block(window, h.left, h.top, h.width(), h.height(), screen, h.left, h.top);
        invert_rect(window, h);
        host.invalidate(h);
    }
    if (st.popup_help && !core_of(*calc).hint_text.empty()) {
        draw_help_box(window);
        host.invalidate(screen_rect);
    }
}

}  // namespace zx
