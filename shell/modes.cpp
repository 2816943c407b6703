// Mode switching, the data-type and angle-unit choices, the status items,
// the menu cells, the popup ids' actions and the exit.
#include "core/calculator.h"
#include "shell/calc_bridge.h"
#include "shell/panels.h"
#include "shell/shell_impl.h"
#include "shell/timer_ids.h"

namespace zx {

namespace {

const std::vector<std::u16string> kPrefixes = {
    u"tera T", u"giga G", u"mega M",  u"kilo k",     u"hecto h", u"deca da", u"deci d",
    u"centi c", u"mili m", u"micro :G13", u"nano n", u"pico p",  u"femto f", u"atto a"};
const std::vector<std::u16string> kDataTypes = {u"decimal", u"matrix", u"vector", u"complex a+jb",
                                                u"complex (r,angle)"};
const std::vector<std::u16string> kAngleUnits = {u"degree", u"gradient", u"rad"};
const std::vector<std::u16string> kVariables = {u"x", u"y", u"z", u"l", u"m", u"n"};
const std::vector<std::u16string> kBases = {u"Decimal", u"Hex", u"Binary", u"Octal"};

const char16_t* const kGraphicRefused = u"Graphic is just for Dez und Cpl!";
const char16_t* const kTableRefused = u"Table is just for Dez";

std::u16string number_u16(int n) {
    std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// Modes whose screens arrive with later work (tables, statistics, graphs, the
// buy list) are not entered yet.
bool mode_available(ModeChoice t) {
    return t == ModeChoice::Simple || t == ModeChoice::Scientific || t == ModeChoice::BaseConverse;
}

}  // namespace

void ShellImpl::recompute_layout() {
    st.display_region = st.pad_layout == PadLayout::Base ? Rect{0, 14, 240, 96} : Rect{10, 14, 225, 96};
}

void ShellImpl::enter_mode(ModeChoice t) {
    if (!mode_available(t)) return;
    CoreState& core = core_of(*calc);
    st.mode_choice = t;
    if (st.last_mode == ModeChoice::Graphic && st.graphic_active) st.graphic_active = false;
    st.record_panel_shown = (t == ModeChoice::Simple || t == ModeChoice::Scientific ||
                             t == ModeChoice::BaseConverse);
    st.matrix_row_arrows = (t == ModeChoice::Simple || t == ModeChoice::Scientific);
    st.table_view = false;
    switch (t) {
        case ModeChoice::Simple:
            st.pad_layout = PadLayout::Simple;
            st.calc_mode = CalcMode::Simple;
            core.settings[kSetAngleUnit] = static_cast<int32_t>(AngleUnit::Rad);
            st.shown_angle_unit = 2;
            core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Dec);
            break;
        case ModeChoice::Scientific:
            st.pad_layout = PadLayout::Scientific;
            st.calc_mode = CalcMode::Scientific;
            core.settings[kSetRunMode] = 0;
            core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Dec);
            break;
        case ModeChoice::BaseConverse: {
            st.pad_layout = PadLayout::Base;
            st.calc_mode = CalcMode::Base;
            core.settings[kSetRunMode] = 1;
            core.settings[13] = 0;
            core.settings[14] = 4;
            core.settings[kSetWordSize] = 8;
            DataMode m = core.data_mode();
            if (m != DataMode::Hex && m != DataMode::Bin && m != DataMode::Oct)
                core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Dec);
            break;
        }
        default: break;
    }
    core.pad_layout = static_cast<int>(st.pad_layout);
    calc_sync_screens(*calc, st.graphic_active, st.table_view, st.list_window_edit);
    reset_calculator(*calc, pad);
    st.last_mode = t;
    recompute_layout();
    apply_block(display, st.display_region, RasterOp::Whiteness);
}

void ShellImpl::choose_data_type(int k) {
    if (st.calc_mode == CalcMode::Simple || st.calc_mode == CalcMode::Base) return;
    CoreState& core = core_of(*calc);
    if (core.data_mode() == DataMode::Mtx) apply_block(display, st.display_region, RasterOp::Whiteness);
    if (st.graphic_active && (k == 1 || k == 2)) {
        notify_user(kGraphicRefused, u"Info");
        return;
    }
    if (st.table_view && core.settings[kSetView] == 2) {
        if (k != 0) notify_user(kTableRefused, u"Info");
        return;
    }
    set_data_type(k);
}

void ShellImpl::set_data_type(int k) {
    if (k < 0 || k > 4) return;
    CoreState& core = core_of(*calc);
    calc_set_data_type(*calc, pad, k);
    st.data_type_choice = k;
    if (k == 3) {
        st.shown_angle_unit = 2;  // a+jb works in radians
    } else if (core.settings[kSetAngleUnit] != st.shown_angle_unit) {
        // A unit chosen while a+jb was shown only named itself there; every
        // other data type computes in the unit the status line names.
        calc_set_angle_unit(*calc, st.shown_angle_unit);
    }
    if (st.graphic_active) st.graphic_data_mode = core.settings[kSetDataMode];
    if (st.blink_on_type_change && st.calc_mode != CalcMode::Simple && st.calc_mode != CalcMode::Base) {
        st.blink_ticks = 0;
        host.start_timer(kTimerTypeBlink, 500);
    }
    st.full_redraw = true;  // the mode row of the pad changes
}

void ShellImpl::set_angle_unit(int u) {
    if (u < 0 || u > 2) return;
    calc_set_angle_unit(*calc, u);
    st.shown_angle_unit = u;
}

void ShellImpl::toggle_popup(int id) {
    st.popup_id = (st.popup_open && st.popup_id == id) ? kPopupNone : id;
    open_popup_by_id();
}

void ShellImpl::open_popup_by_id() {
    auto plain = [this](Bitmap& strip, const std::u16string& label, const Rect& row, bool) {
        draw_label(strip, label, row, 5, 10, 400, kTextVCentre, kBlack);
    };
    auto formula = [this](Bitmap& strip, const std::u16string& code, const Rect& row, bool) {
        draw_code_label(*this, strip, code, row);
    };
    switch (st.popup_id) {
        case kPopupNone: close_popup(st, host); return;
        case kPopupUnit: {
            std::vector<std::u16string> items = kPrefixes;
            open_popup(st, host, items, {}, 25, 40, 29, 0, 100);
            break;
        }
        case kPopupDataType: open_popup(st, host, kDataTypes, {}, 20, 40, 29, 0, 100); break;
        case kPopupAngle: open_popup(st, host, kAngleUnits, {}, 20, 40, 29, 0, 100); break;
        case kPopupVariable: open_popup(st, host, kVariables, {}, 2, 170, 124, 0, 10); break;
        case kPopupHistory:
            open_popup(st, host, history_entries(history_of(*calc)), {}, 255, 0, 125, 4, 200);
            render_popup_items(popup_bitmaps, st.popup, formula);
            return;
        case kPopupUpperBase:
        case kPopupLowerBase: open_popup(st, host, kBases, {}, 10, 50, 30, 0, 70); break;
        default:
            // Popups of screens that are not here yet open nothing.
            st.popup_id = kPopupNone;
            close_popup(st, host);
            return;
    }
    render_popup_items(popup_bitmaps, st.popup, plain);
}

void ShellImpl::popup_choice(int i) {
    int id = st.popup_id;
    if (i < 0 || i >= st.popup.n) return;
    switch (id) {
        case kPopupUnit:
            calc_delete_marked(*calc, pad);
            calc_insert_token(*calc, u":O" + number_u16(92 + i));
            break;
        case kPopupDataType: choose_data_type(i); break;
        case kPopupAngle: set_angle_unit(i); break;
        case kPopupVariable:
            calc_delete_marked(*calc, pad);
            calc_insert_token(*calc, u":" + kVariables[i]);
            break;
        case kPopupHistory: {
            auto entries = history_entries(history_of(*calc));
            if (i < static_cast<int>(entries.size())) set_code_input(*calc, entries[i]);
            break;
        }
        case kPopupUpperBase:
        case kPopupLowerBase: base_popup_choice(*this, id == kPopupUpperBase ? 0 : 1, i); break;
        default: break;
    }
    if (id > 100) {
        close_popup(st, host);
        st.hit_rect = Rect{};
    }
}

void ShellImpl::do_status_item(int item) {
    CoreState& core = core_of(*calc);
    bool step = core.settings[kSetRunMode] == 1;
    switch (st.calc_mode) {
        case CalcMode::Simple:
            if (item == 1) enter_mode(ModeChoice::Scientific);
            else if (item == 2) enter_mode(ModeChoice::BaseConverse);
            else if (item == 3) enter_mode(ModeChoice::Table);
            else if (item == 4) confirm_exit();
            break;
        case CalcMode::Base:
            if (item >= 1 && item <= 3) choose_word_size(item == 1 ? 8 : item == 2 ? 16 : 32);
            else if (item == 4) {
                confirm_exit();
                if (!closed) calc_show_answer_again(*calc, pad);
            }
            break;
        default:
            switch (item) {
                case 1: if (!step) toggle_popup(kPopupUnit); break;
                case 2: toggle_popup(kPopupDataType); break;
                case 3: toggle_popup(kPopupAngle); break;
                case 7:
                    if (step) break;
                    if (core.data_mode() == DataMode::Mtx || core.data_mode() == DataMode::Vct)
                        notify_user(kGraphicRefused, u"Info");
                    else
                        enter_mode(ModeChoice::Graphic);
                    break;
                case 8:
                    core.settings[kSetRunMode] = step ? 0 : 1;
                    reset_calculator(*calc, pad);
                    break;
                case 9: confirm_exit(); break;
                default: break;  // the list windows arrive with the definition lists
            }
            break;
    }
}

void ShellImpl::choose_word_size(int bits) { calc_choose_word_size(*calc, pad, bits); }

void ShellImpl::do_menu_cell(int x, int y) {
    if (st.popup_open) close_popup(st, host);
    st.popup_id = kPopupNone;
    st.list_window_open = false;
    st.statistic_input = false;
    st.record_panel_shown = true;
    int col = (x - 20) / 50;
    int row = (y - 80) / 50;
    if (col < 0 || col > 3 || row < 0 || row > 3) return;
    switch (row * 4 + col) {
        case 0: enter_mode(ModeChoice::Scientific); break;
        case 1: enter_mode(ModeChoice::Graphic); break;
        case 2: enter_mode(ModeChoice::Statistic); break;
        case 3: confirm_exit(); break;
        case 4: enter_mode(ModeChoice::Simple); break;
        case 5: enter_mode(ModeChoice::Table); break;
        case 6: enter_mode(ModeChoice::Buylist); break;
        case 7:
            enter_mode(ModeChoice::BaseConverse);
            pad.mark = MarkState::None;
            core_of(*calc).settings[kSetRunMode] = 1;
            break;
        default: break;  // file menus, list editors and dialogs arrive later
    }
}

void ShellImpl::confirm_exit() {
    // No definition list can be modified on these screens yet, so there is
    // nothing to ask; the exit closes the program as the close request does.
    shutdown();
}

}  // namespace zx
