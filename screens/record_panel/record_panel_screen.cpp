/*
 * Shows a strip of five buttons and carries out their taps, including the popup that brings back
 * an earlier input. Pen-down stores the button's number in the shell state and paints its pressed
 * look; pen-up reads that number, clears it and acts, wherever the pen was lifted. The popup is
 * filled in open_popup, and popup_choice builds the history list again to turn the chosen row into
 * code input. Rows and entries therefore have to keep the same order in both calls.
 */
#include "screens/record_panel/record_panel_screen.h"

#include "core/calculator.h"
#include "screens/common/calc_bridge.h"
#include "screens/common/popup_items.h"

namespace zx {
namespace {

constexpr Rect kPanel{0, 96, 240, 110};
constexpr const char16_t* kLabels[5] = {u"Record", u"<", u"", u">", u"del"};
constexpr const char16_t* kEmptyHistory = u"The history is empty.";

// Buttons count from 1 and are 48 pixels wide: button 2 spans 48 to 96, and button 5 ends at 240,
// the panel's right edge.
Rect button_rect(int n) { return Rect{48 * (n - 1), kPanel.top, 48 * n, kPanel.bottom}; }

class RecordPanelScreen final : public Screen {
public:
    bool shown(const ScreenContext& s) const override { return s.st.record_panel_shown; }

    void compose(ScreenContext& s, bool) override {
        fill_rect(s.screen, kPanel, kWhite);
        for (int n = 1; n <= 5; ++n) {
            Rect b = button_rect(n);
            if (pad_layout_of(s.calc->core) != PadLayout::Base)
                s.draw_label(s.screen, kLabels[n - 1], b, 5, 10, 700, kTextCentre | kTextVCentre,
                             kBlack);
            // The skin goes on last with And: white pixels take the skin's picture and black label
            // pixels stay black. The white fill has to come before it.
            copy_block(s.screen, b.left, b.top, b.width(), b.height(), s.skin, 120, 0,
                       RasterOp::And);
        }
    }

    bool pen_down(ScreenContext& s, int x, int y) override {
        if (!s.st.record_panel_shown || !contains_incl(kPanel, x, y)) return false;
        for (int n = 1; n <= 5; ++n) {
            Rect b = button_rect(n);
            // Neighbours share an edge coordinate, 48 for the first two. The search stops at its
            // first match, so the lower button wins a point both accept.
            if (!contains_incl(b, x, y)) continue;
            s.st.panel_id = PanelId::RecordPanel;
            s.st.record_button = n;
            s.st.hit_rect = b;
            // The pressed look goes straight to the window: white, label, the
            // pressed frame from the skin.
            fill_rect(s.window, b, kWhite);
            if (pad_layout_of(s.calc->core) != PadLayout::Base)
                s.draw_label(s.window, kLabels[n - 1], b, 5, 10, 700, kTextCentre | kTextVCentre,
                             kBlack);
            copy_block(s.window, b.left, b.top, b.width(), b.height(), s.skin, 180, 0,
                       RasterOp::And);
            s.host.invalidate(b);
            return true;
        }
        return false;
    }

    bool pen_up(ScreenContext& s, int, int) override {
        int n = s.st.record_button;
        s.st.record_button = 0;
        switch (n) {
            case 1: s.toggle_popup(kPopupHistory); return true;
            case 2: s.scroll_input(-1); return false;
            case 3: return true;
            case 4: s.scroll_input(1); return false;
            case 5: calc_delete_back(*s.calc, s.pad); return false;
            default: return false;
        }
    }

    bool find_label(const ScreenContext&, std::u16string_view label, Rect& where) const override {
        for (int n = 1; n <= 5; ++n) {
            // An empty search text finds no button, whatever the labels hold.
            if (label.empty() || label != kLabels[n - 1]) continue;
            where = button_rect(n);
            return true;
        }
        return false;
    }

    bool open_popup(ScreenContext& s, int id) override {
        if (id != kPopupHistory) return false;
        auto entries = history_entries(history_of(*s.calc));
        if (entries.empty()) {
            // One row that says so, instead of a list with no rows; it
            // chooses nothing.
            open_plain_popup(s, {std::u16string(kEmptyHistory)}, 255, 0, 125, 0, 200);
            return true;
        }
        open_formula_popup(s, entries, 255, 0, 125, 4, 200);
        return true;
    }

    bool popup_choice(ScreenContext& s, int id, int i) override {
        if (id != kPopupHistory) return false;
        auto entries = history_entries(history_of(*s.calc));
        // The bound also covers the message row of an empty history: row 0 is not below size 0, so
        // the code input stays as it was and the choice still counts as handled.
        if (i < static_cast<int>(entries.size())) set_code_input(*s.calc, entries[i]);
        return true;
    }
};

}  // namespace

std::unique_ptr<Screen> make_record_panel_screen() { return std::make_unique<RecordPanelScreen>(); }

}  // namespace zx
