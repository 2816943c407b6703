// Entering a mode, and the popup ids: the shell finds the screen that owns
// each and hands the work to it.
#include "core/calculator.h"
#include "screens/common/calc_bridge.h"
#include "screens/list_window/list_window.h"
#include "shell/shell_impl.h"

namespace zx {

void ShellImpl::recompute_layout() {
    if (active) st.display_region = active->display_region();
}

void ShellImpl::enter_mode(ModeChoice t) {
    // Modes whose screens arrive with later work are not entered yet.
    Screen* next = screens.modes[static_cast<std::size_t>(t)].get();
    if (!next) return;
    st.mode_choice = t;
    if (active) active->leave(*this);
    // A new mode takes the input back to the code input.
    calc->input_owner = InputOwner::CodeInput;
    active = next;
    active->enter(*this);
    reset_calculator(*calc, pad);
    recompute_layout();
    apply_block(display, st.display_region, RasterOp::Whiteness);
}

void ShellImpl::toggle_popup(int id) {
    st.popup_id = (st.popup_open && st.popup_id == id) ? kPopupNone : id;
    open_popup_by_id();
}

void ShellImpl::open_popup_by_id() {
    int id = st.popup_id;
    if (id == kPopupNone) {
        close_popup(st, host);
        return;
    }
    if (any_screen([&](Screen& s) { return s.open_popup(*this, id); })) return;
    // Popups of screens that are not here yet open nothing.
    st.popup_id = kPopupNone;
    close_popup(st, host);
}

void ShellImpl::popup_choice(int i) {
    int id = st.popup_id;
    if (i < 0 || i >= st.popup.n) return;
    any_screen([&](Screen& s) { return s.popup_choice(*this, id, i); });
    if (id > 100) {
        close_popup(st, host);
        st.hit_rect = Rect{};
    }
}

void ShellImpl::confirm_exit() {
    // Modified lists are saved or let go first; the user may choose to stay.
    if (!confirm_list_exit(*this)) return;
    shutdown();
}

void ShellImpl::file_command(bool open, int item) {
    any_screen([&](Screen& s) { return s.file_command(*this, open, item); });
}

}  // namespace zx
