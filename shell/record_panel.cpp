// The record panel under the display: "Record" (the input history popup),
// "<" and ">" (scroll the input line) and "del".
#include "core/calculator.h"
#include "shell/calc_bridge.h"
#include "shell/shell_impl.h"

namespace zx {

namespace {

constexpr Rect kPanel{0, 96, 240, 110};
constexpr const char16_t* kLabels[5] = {u"Record", u"<", u"", u">", u"del"};

Rect button_rect(int n) { return Rect{48 * (n - 1), kPanel.top, 48 * n, kPanel.bottom}; }

}  // namespace

bool ShellImpl::record_panel_hit(int x, int y) {
    if (!contains_incl(kPanel, x, y)) return false;
    for (int n = 1; n <= 5; ++n) {
        Rect b = button_rect(n);
        if (!contains_incl(b, x, y)) continue;
        st.panel_id = PanelId::RecordPanel;
        st.record_button = n;
        st.hit_rect = b;
        // The pressed look goes straight to the window: white, label, the
        // pressed frame from the skin.
        fill_rect(window, b, kWhite);
        if (st.pad_layout != PadLayout::Base)
            draw_label(window, kLabels[n - 1], b, 5, 10, 700, kTextCentre | kTextVCentre, kBlack);
        copy_block(window, b.left, b.top, b.width(), b.height(), skin, 180, 0, RasterOp::And);
        host.invalidate(b);
        return true;
    }
    return false;
}

bool ShellImpl::record_panel_action() {
    int n = st.record_button;
    st.record_button = 0;
    switch (n) {
        case 1: toggle_popup(kPopupHistory); return true;
        case 2:
            scroll_input(-1);
            return false;
        case 3: return true;
        case 4:
            scroll_input(1);
            return false;
        case 5: calc_delete_back(*calc, pad); return false;
        default: return false;
    }
}

}  // namespace zx
