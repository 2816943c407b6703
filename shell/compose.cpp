// Screen composition: the fixed order in which every screen is built in the
// composed screen, the popup help and error boxes, and the window copies.
#include "core/calculator.h"
#include "display/formula_line.h"
#include "display/markup_layout.h"
#include "engine/errors.h"
#include "keypad/keypad.h"
#include "screens/common/calc_bridge.h"
#include "screens/common/input_line.h"
#include "shell/shell_impl.h"
#include "ui/timer_ids.h"

namespace zx {

namespace {

// The help and error boxes are blended, not pasted: the area under the box is
// lightened (AND 238 then OR 187 per channel) and the box picture is then
// ANDed over it, so the screen shows through the fill a little.
// The error box names its error in plain text; the help box's text is markup
// (a template's prototype holds glyphs and raised or lowered parts).
enum class BoxText { Plain, Markup };

void blend_box(Bitmap& target, ShellImpl& s, const Rect& box, std::u16string_view text,
               Rgb border, Rgb fill, Rgb ink, BoxText kind = BoxText::Plain) {
    Rect b = box;
    Bitmap pic(b.width(), b.height());
    fill_rect(pic, pic.bounds(), border);
    fill_rect(pic, Rect{2, 2, b.width() - 2, b.height() - 2}, fill);
    const Rect inside{2, 2, b.width() - 2, b.height() - 2};
    if (kind == BoxText::Markup) {
        s.draw_label(pic, text, inside, 6, 12, 700, kTextCentre | kTextVCentre, ink);
    } else {
        Font bold = s.fonts.font(FontRequest{6, 12, 700});
        s.fonts.draw_text(pic, bold, text, inside, kTextCentre | kTextVCentre, ink);
    }
    Bitmap light(b.width(), b.height());
    fill_rect(light, light.bounds(), rgb(238, 238, 238));
    copy_block(target, b.left, b.top, light, RasterOp::And);
    fill_rect(light, light.bounds(), rgb(187, 187, 187));
    copy_block(target, b.left, b.top, light, RasterOp::Or);
    copy_block(target, b.left, b.top, pic, RasterOp::And);
}

}  // namespace

void ShellImpl::present() { ScreenContext::present(screen_rect); }

namespace {

// A colour no drawing leaves: it marks a kept picture outside its area.
constexpr Rgb kOutsideStrip = rgb(1, 2, 3);

// Whether every pixel outside area still has the mark colour.
bool only_drawn_in(const Bitmap& picture, const Rect& area) {
    for (int y = 0; y < picture.height(); ++y) {
        const Rgb* row = picture.row(y);
        for (int x = 0; x < picture.width(); ++x)
            if (!area.contains(x, y) && row[x] != kOutsideStrip) return false;
    }
    return true;
}

bool same_view(const PadView& a, const PadView& b) {
    return a.pad == b.pad && a.page == b.page && a.data_mode == b.data_mode && a.run_mode == b.run_mode;
}

}  // namespace

void ShellImpl::draw_status_line(Bitmap& target) {
    Rect strip{0, st.status_rect.top, width, st.status_rect.top + 14};
    StatusSet set = status_items();
    auto draw_items = [&](Bitmap& on, bool with_marks) {
        fill_rect(on, strip, kWhite);
        for (int i = 0; i < set.count; ++i) {
            const StatusItem& it = set.items[i];
            if (it.label.empty()) continue;
            draw_label(on, it.label, it.rect, 5, 10, 700, kTextCentre | kTextVCentre, kBlack);
            if (with_marks && it.marked) invert_rect(on, it.rect);
        }
    };
    // The kept labels serve when the marks can be put on afterwards: no
    // label drawn after a marked item overlaps it.
    bool marks_after = true;
    std::vector<std::pair<std::u16string, Rect>> labels;
    labels.reserve(static_cast<size_t>(set.count));
    for (int i = 0; i < set.count; ++i) {
        const StatusItem& it = set.items[i];
        if (it.label.empty()) continue;
        labels.emplace_back(it.label, it.rect);
        if (!it.marked) continue;
        for (int j = i + 1; j < set.count; ++j) {
            const Rect& r = set.items[j].rect;
            if (!set.items[j].label.empty() && r.left < it.rect.right && it.rect.left < r.right &&
                r.top < it.rect.bottom && it.rect.top < r.bottom)
                marks_after = false;
        }
    }
    StatusLabels& kept = status_labels;
    if (kept.top != strip.top || kept.labels != labels || kept.picture.width() != target.width() ||
        kept.picture.height() != target.height()) {
        kept.top = strip.top;
        kept.labels = std::move(labels);
        kept.picture = Bitmap(target.width(), target.height());
        fill_rect(kept.picture, kept.picture.bounds(), kOutsideStrip);
        draw_items(kept.picture, false);
        kept.inside = only_drawn_in(kept.picture, strip);
    }
    if (kept.inside && marks_after) {
        copy_block(target, strip.left, strip.top, strip.width(), strip.height(), kept.picture, strip.left,
                   strip.top);
        for (int i = 0; i < set.count; ++i) {
            const StatusItem& it = set.items[i];
            if (!it.label.empty() && it.marked) invert_rect(target, it.rect);
        }
    } else {
        draw_items(target, true);
    }
    // The frames of the four wide items come from the skin, whatever set shows.
    for (int i = 0; i < 4; ++i)
        copy_block(target, 60 * i, strip.top, 60, 14, skin, 5, 0, RasterOp::And);
}

void ShellImpl::draw_help_box(Bitmap& target) {
    const std::u16string& hint = core_of(*calc).hint_text;
    Rect box = st.help_box;
    int tw = measure_markup(hint, MarkupContext{6, 12, 700, 0.8}, renderer);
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
    blend_box(target, *this, box, hint, kBlack, rgb(224, 255, 32), kBlack, BoxText::Markup);
}

void ShellImpl::draw_error_box(Bitmap& target) {
    int code = core_of(*calc).error_code;
    blend_box(target, *this, Rect{40, 14, 200, 40}, error_name(code), rgb(255, 0, 0),
              rgb(255, 255, 0), rgb(255, 0, 0));
}

void ShellImpl::draw_display_band() {
    const Rect& d = st.display_region;
    apply_block(display, d, RasterOp::Whiteness);
    active->draw_display(*this);
}

// The input line's scroll marks sit in the margins beside the display band,
// outside the region the band is copied through: they go onto the screen on
// their own, over the background, so a mark that went away leaves no trace.
void ShellImpl::copy_input_scroll_marks() {
    if (!active->has_input_line(*this) || calc->input_owner == InputOwner::GraphicFunction) return;
    const FormulaLine& line = formula_renderer(pad, renderer).line();
    for (const Rect& r : {line.left_mark, line.right_mark}) {
        if (r.width() <= 0 || r.height() <= 0) continue;
        copy_block(screen, r.left, r.top, r.width(), r.height(), background, r.left, r.top);
        copy_block(screen, r.left, r.top, r.width(), r.height(), display, r.left, r.top,
                   RasterOp::And);
    }
}

void ShellImpl::compose_screen() {
    // The glyph strips exist since the alphabet was built. The first
    // composition loads the state of the last run.
    if (!composed) {
        composed = true;
        load_state_at_first_composition();
        host.stop_timer(kTimerTypeBlink);
        st.memory_panel_shown = false;
    }
    // The pad area comes from the background, then the keys.
    copy_block(screen, 0, 0, background);
    paint_raised_pad(screen);
    // Status line.
    draw_status_line(screen);
    // Input and result lines, into the display band.
    draw_display_band();
    // The caret starts blinking with the first composed screen.
    if (!st.blink_started) {
        st.blink_started = true;
        host.start_timer(kTimerCaret, 500);
    }
    // The display band is ANDed onto the screen.
    const Rect& d = st.display_region;
    copy_block(screen, d.left, d.top, d.width(), d.height(), display, d.left, d.top,
               RasterOp::And);
    copy_input_scroll_marks();
    // Panels.
    for (auto& panel : screens.panels)
        if (panel->shown(*this)) panel->compose(*this, false);
    // A marked span of the input line.
    draw_marking(*this);
    // Help box, popup list, menu screen, error box.
    if (st.popup_help && !core_of(*calc).hint_text.empty()) draw_help_box(screen);
    if (st.popup_open) draw_popup(screen, popup_bitmaps, st.popup, fonts);
    if (screens.menu->shown(*this)) screens.menu->compose(*this, false);
    if (core_of(*calc).error_code > 2) draw_error_box(screen);
    draw_dialogs();
}

void ShellImpl::paint_raised_pad(Bitmap& target) {
    const PadView view = pad_view(st, core_of(*calc));
    PadPicture& kept = pad_picture;
    if (!kept.valid || !same_view(kept.view, view) || kept.colours != colours ||
        kept.picture.width() != target.width() || kept.picture.height() != target.height()) {
        kept.valid = true;
        kept.view = view;
        kept.colours = colours;
        kept.picture = Bitmap(target.width(), target.height());
        fill_rect(kept.picture, kept.picture.bounds(), kOutsideStrip);
        paint_keypad(kept.picture, renderer, view, colours, -1);
        kept.inside = only_drawn_in(kept.picture, kPadArea);
    }
    if (kept.inside)
        copy_block(target, kPadArea.left, kPadArea.top, kPadArea.width(), kPadArea.height(), kept.picture,
                   kPadArea.left, kPadArea.top);
    else
        paint_keypad(target, renderer, view, colours, -1);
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
    for (auto& panel : screens.panels)
        if (panel->shown(*this)) panel->compose(*this, true);
    if (st.popup_help && !core_of(*calc).hint_text.empty()) draw_help_box(screen);
    if (core_of(*calc).error_code > 2) draw_error_box(screen);
    draw_dialogs();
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
