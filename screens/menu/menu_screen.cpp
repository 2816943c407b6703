#include "screens/menu/menu_screen.h"

#include "core/calculator.h"
#include "screens/common/popup_items.h"
#include "screens/list_window/list_window.h"
#include "skin/skin_group.h"

namespace zx {
namespace {

constexpr Rect kMenuArea{15, 35, 225, 285};

// The grid's cell under (x, y); the division truncates toward zero, as the
// cells were always computed.
bool menu_cell(int x, int y, int& row, int& col) {
    col = (x - 20) / 50;
    row = (y - 80) / 50;
    return col >= 0 && col <= 3 && row >= 0 && row <= 3 && y >= 80;
}

// A list window in edit mode works on the scientific calculator's pad.
void edit_list(ScreenContext& s, ListKind kind) {
    if (s.st.calc_mode != CalcMode::Scientific) s.enter_mode(ModeChoice::Scientific);
    open_list_window(s, kind, true);
}

void do_menu_cell(ScreenContext& s, int x, int y) {
    if (s.st.popup_open) close_popup(s.st, s.host);
    s.st.popup_id = kPopupNone;
    close_list_window(s);
    s.st.statistic_input = false;
    s.st.record_panel_shown = true;
    int col = (x - 20) / 50;
    int row = (y - 80) / 50;
    if (col < 0 || col > 3 || row < 0 || row > 3) return;
    switch (row * 4 + col) {
        case 0: s.enter_mode(ModeChoice::Scientific); break;
        case 1: s.enter_mode(ModeChoice::Graphic); break;
        case 2: s.enter_mode(ModeChoice::Statistic); break;
        case 3: s.confirm_exit(); break;
        case 4: s.enter_mode(ModeChoice::Simple); break;
        case 5: s.enter_mode(ModeChoice::Table); break;
        case 6: s.enter_mode(ModeChoice::Buylist); break;
        case 7:
            s.enter_mode(ModeChoice::BaseConverse);
            s.pad.mark = MarkState::None;
            s.calc->core.settings[kSetRunMode] = 1;
            break;
        case 8: s.toggle_popup(kPopupSaveFile); break;
        case 9:
        case 10:
        case 11: edit_list(s, static_cast<ListKind>(row * 4 + col - 9)); break;
        case 12: s.toggle_popup(kPopupOpenFile); break;
        default: break;  // the settings and work-flow dialogs arrive later
    }
}

const std::vector<std::u16string> kFileMenu = {u"constant list", u"function list", u"table list",
                                               u"table file",    u"graphic file",  u"Back"};

class MenuScreen final : public Screen {
public:
    bool shown(const ScreenContext& s) const override { return s.st.menu_shown; }

    void compose(ScreenContext& s, bool) override {
        // The menu picture is loaded at the screen's scale; its grid is
        // hit-tested in the 240-wide layout, so a doubled picture is drawn
        // back into the layout's rectangle rather than cut to its top-left
        // quarter.
        int scale = scale_for_screen_width(s.width);
        if (scale == 1) {
            copy_block(s.screen, kMenuArea.left, kMenuArea.top, kMenuArea.width(),
                       kMenuArea.height(), s.picture, 0, 0);
        } else {
            stretch_block(s.screen, kMenuArea.left, kMenuArea.top, kMenuArea.width(),
                          kMenuArea.height(), s.picture, 0, 0, kMenuArea.width() * scale,
                          kMenuArea.height() * scale);
        }
    }

    // While shown the menu takes every pen-down; a cell shows its feedback.
    bool pen_down(ScreenContext& s, int x, int y) override {
        int row = 0, col = 0;
        if (menu_cell(x, y, row, col))
            s.st.hit_rect = Rect{20 + 50 * col, 80 + 50 * row, 70 + 50 * col, 130 + 50 * row};
        return true;
    }

    bool open_popup(ScreenContext& s, int id) override {
        if (id != kPopupOpenFile && id != kPopupSaveFile) return false;
        open_plain_popup(s, kFileMenu, 30, 40, 30, 0, 100);
        return true;
    }

    bool popup_choice(ScreenContext& s, int id, int item) override {
        if (id != kPopupOpenFile && id != kPopupSaveFile) return false;
        close_popup(s.st, s.host);
        s.st.hit_rect = Rect{};
        if (item != 5) s.file_command(id == kPopupOpenFile, item);
        return true;
    }

    // The pen-up hides the menu; on a cell it acts.
    bool pen_up(ScreenContext& s, int x, int y) override {
        s.st.menu_shown = false;
        if (kMenuArea.contains(x, y) && y >= 80) do_menu_cell(s, x, y);
        return true;
    }
};

}  // namespace

std::unique_ptr<Screen> make_menu_screen() { return std::make_unique<MenuScreen>(); }

}  // namespace zx
