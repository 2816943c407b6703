// The pen chains: pen-down only hit-tests and shows feedback, pen-up acts.
// Both walk the same ordered chain of hit tests: menu screen, popup list,
// status line, the panels' and the mode screen's hit areas (the one drawn on
// top first), input line, key pad.
#include "core/calculator.h"
#include "screens/common/calc_bridge.h"
#include "screens/common/input_line.h"
#include "shell/shell_impl.h"
#include "ui/timer_ids.h"

namespace zx {

void ShellImpl::scroll_input(int step) { scroll_input_line(*this, step); }

bool ShellImpl::on_input_line(int y) const {
    Rect a = input_line_area(*this);
    return y > a.top && y < a.bottom;
}

void ShellImpl::pen_down(int x, int y) {
    // An open dialog takes the pen, wherever it lands.
    if (!dialogs.empty()) {
        dialog_pen_down(x, y);
        return;
    }
    st.status_hit = false;
    st.hit_rect = Rect{};
    st.panel_id = PanelId::None;
    // Only a key that this pen-down went down on can act at its pen-up.
    pad.pressed_key = -1;
    host.start_timer(kTimerLongPress, 500);

    pen_owner = nullptr;

    if (screens.menu->shown(*this) && screens.menu->pen_down(*this, x, y)) {
        show_feedback();
        return;
    }
    if (st.popup_open) {
        if (contains_incl(popup_close_tab(st.popup), x, y)) {
            st.hit_rect = popup_close_tab(st.popup);
            show_feedback();
            return;
        }
        if (popup_frame(st.popup).contains(x, y)) {
            popup_pen_down(st, host, x, y);
            show_feedback();
            return;
        }
    }
    if (!st.list_window_open && Rect{0, st.status_rect.top, width, st.status_rect.top + 14}.contains(x, y)) {
        StatusSet set = status_items();
        int item = status_item_at(set, x, y);
        if (item == 0) return;
        st.panel_id = PanelId::StatusLine;
        st.status_item = item;
        st.status_hit = true;
        st.hit_rect = set.items[item - 1].rect;
        show_feedback();
        return;
    }
    // What is drawn on top gets the pen first: the panels from the last
    // drawn down, then the mode screen's own hit areas under them.
    for (auto it = screens.panels.rbegin(); it != screens.panels.rend(); ++it) {
        if ((*it)->pen_down(*this, x, y)) {
            pen_owner = it->get();
            return;
        }
    }
    if (active->pen_down(*this, x, y)) {
        pen_owner = active;
        return;
    }

    if (on_input_line(y) && core_of(*calc).settings[kSetRunMode] == 0 &&
        active->has_input_line(*this) && calc->input_owner != InputOwner::GraphicFunction) {
        input_line_pen_down(*this, x, y);
        return;
    }
    int key = keypad_pen_down(pad, pad_layout_of(calc->core), x, y);
    if (key > 0) {
        // The pressed key shows in its pressed face on the window until the
        // pen lifts; the composed screen keeps the raised one. Only its cell
        // is painted: the rest of the pad is unchanged.
        Rect r = key_rect(pad_layout_of(calc->core), key);
        Bitmap& scratch = display;  // the display band is redrawn before its next use
        paint_key_state(scratch, renderer, pad_view(st, core_of(*calc)), colours, key, true);
        copy_block(window, r.left, r.top, r.width(), r.height(), scratch, r.left, r.top);
        host.invalidate(r);
    }
}

void ShellImpl::pen_move(int x, int y) {
    if (!dialogs.empty()) return;
    if (!st.popup_open && pad.mark == MarkState::None && !st.scroll_bars[0].visible) return;
    host.stop_timer(kTimerLongPress);
    host.stop_timer(kTimerLongRepeat);
    if (pen_owner && !st.popup_open) {
        pen_owner->pen_move(*this, x, y);
        return;
    }
    if (st.popup_open) {
        if (st.popup.dragging && popup_drag(st.popup, y)) {
            draw_popup(screen, popup_bitmaps, st.popup, fonts);
            present(popup_frame(st.popup));
        }
        return;
    }
    if (pad.mark == MarkState::Started || pad.mark == MarkState::Dragging)
        input_line_pen_move(*this, x, y);
}

void ShellImpl::pen_up(int x, int y) {
    if (!dialogs.empty()) {
        dialog_pen_up(x, y);
        return;
    }
    // A marking drag ends where the pen lifts; nothing else happens.
    if (pad.mark == MarkState::Dragging) {
        input_line_pen_up(*this, x, y);
        return;
    }
    CoreState& core = core_of(*calc);
    core.clear_error();
    // A fraction shown by "a b/c" or "b/c" lasts until the next tap, wherever
    // it lands; the fraction keys set it again after this.
    pad.fraction_display = 0;
    host.stop_timer(kTimerLongPress);
    host.stop_timer(kTimerLongRepeat);

    // A status item or a panel button acts only when the pen lifts on it, as
    // a key does; lifted elsewhere it cancels. (What a pen-down only
    // placed, such as a line of the base converter, has no hit rectangle.)
    const bool on_hit = st.hit_rect.empty() || contains_incl(st.hit_rect, x, y);
    bool full = false;
    if (!st.popup_open) {
        host.start_timer(kTimerCaret, 500);
        st.popup_id = kPopupNone;
    }
    if (st.popup_open && contains_incl(popup_close_tab(st.popup), x, y)) {
        close_popup(st, host);
        st.hit_rect = Rect{};
        full = true;
    } else if (st.popup_open && !popup_frame(st.popup).contains(x, y)) {
        close_popup(st, host);
        full = true;
    } else if (screens.menu->shown(*this)) {
        screens.menu->pen_up(*this, x, y);
        full = true;
    } else if (st.status_hit && st.panel_id == PanelId::StatusLine) {
        st.status_hit = false;
        st.panel_id = PanelId::None;
        if (on_hit) active->status_item(*this, st.status_item);
        full = true;
    } else if (st.popup_open) {
        // A choice carries out the popup id's action; a scroll or a thumb
        // release only moved the list, which the recomposition shows.
        if (popup_pen_up(st, host, x, y)) popup_choice(st.popup.chosen);
        full = true;
    }
    if (full) {
        after_key_requests();
        recompute_layout();
        show_screen();
        core.settings[15] = 0;
        return;
    }

    // The key pad.
    if (pad.mark == MarkState::Started) {
        input_line_pen_up(*this, x, y);
        fast_redraw();
        // The redraw went over the caret that the pen-down placed.
        if (pad.mark == MarkState::None) show_caret();
        return;
    }
    int key = pad.pressed_key;
    bool acted = false;
    if (key > 0 && keypad_hit(pad_layout_of(calc->core), x, y) == key) {
        const int run_mode = core.settings[kSetRunMode];
        acted = active->key_pressed(*this, key);
        // A run left after a result must not carry its finished engine into
        // the other run.
        if (core.settings[kSetRunMode] != run_mode) calc_run_mode_switched(*calc, pad);
    }
    pad.pressed_key = -1;
    if (!acted) {
        bool panel = false;
        bool cancelled = false;
        if (pen_owner && st.panel_id != PanelId::None && st.panel_id != PanelId::StatusLine) {
            if (on_hit) panel = pen_owner->pen_up(*this, x, y);
            else cancelled = true;  // the pressed look goes with a full redraw
        }
        pen_owner = nullptr;
        st.panel_id = PanelId::None;
        if (panel || cancelled || st.popup_requested) {
            after_key_requests();
            show_screen();
        } else {
            fast_redraw();
        }
        return;
    }
    bool recompose = st.full_redraw || st.popup_requested || st.menu_toggle_requested ||
                     calc->input_owner == InputOwner::ListCode || st.popup_open ||
                     st.menu_shown;
    after_key_requests();
    if (recompose || st.full_redraw) {
        st.full_redraw = false;
        show_screen();
    } else {
        fast_redraw();
    }
}

// Work that a key or panel asked the shell for.
void ShellImpl::after_key_requests() {
    if (st.popup_requested) {
        st.popup_requested = false;
        open_popup_by_id();
    }
    if (st.menu_toggle_requested) {
        st.menu_toggle_requested = false;
        st.menu_shown = !st.menu_shown;
        if (st.menu_shown) host.stop_timer(kTimerCaret);
    }
    if (!st.notify_text.empty()) {
        std::u16string text = std::move(st.notify_text);
        std::u16string caption = std::move(st.notify_caption);
        st.notify_text.clear();
        st.notify_caption.clear();
        notify_user(caption.empty() ? u"Info" : caption, text);
    }
}

StatusSet ShellImpl::status_items() const {
    StatusSet set = active ? active->status_items(*this) : StatusSet{};
    set.place_at(st.status_rect.top);
    return set;
}

}  // namespace zx
