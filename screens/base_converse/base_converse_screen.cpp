/*
 * Runs the base converter as a screen. Entering it switches the shared settings to base mode and
 * lines up the converter's active line with the data mode; after that, drawing, pen-down and
 * pen-up are handed to the base panel functions. A tap on a base button makes the panel request a
 * popup, which open_popup fills with the base names and popup_choice turns into a line and a base
 * index. The class has no data members, so all that it changes lives in the ScreenContext passed
 * in.
 */
#include "screens/base_converse/base_converse_screen.h"

#include "core/calculator.h"
#include "values/bases.h"
#include "screens/base_converse/base_panel.h"
#include "screens/common/calc_bridge.h"
#include "screens/common/popup_items.h"

namespace zx {
namespace {

const StatusItem kItems[] = {{u"8Bit", {0, 0, 60, 14}},
                             {u"16Bit", {60, 0, 120, 14}},
                             {u"32Bit", {120, 0, 180, 14}},
                             {u"Exit", {180, 0, 240, 14}}};
constexpr int kWordSizes[3] = {8, 16, 32};
// The position in this list is the base index: the chosen row goes unchanged to base_popup_choice,
// so reordering the names would select the wrong base.
const std::vector<std::u16string> kBases = {u"Decimal", u"Hex", u"Binary", u"Octal"};

class BaseConverseScreen final : public Screen {
public:
    void enter(ScreenContext& s) override {
        s.st.record_panel_shown = true;
        s.st.matrix_row_arrows = false;
        set_pad_layout(s.calc->core, PadLayout::Base);
        s.st.calc_mode = CalcMode::Base;
        CoreState& core = s.calc->core;
        core.settings[kSetRunMode] = 1;
        core.settings[13] = 0;
        core.settings[14] = 4;
        // The word size starts at 8 bits on every entry, whatever was chosen before.
        core.settings[kSetWordSize] = 8;
        DataMode m = core.data_mode();
        if (m != DataMode::Hex && m != DataMode::Bin && m != DataMode::Oct)
            core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Dec);
        // The data mode is always the active line's base: the line takes the
        // base of the mode kept (a state file without the converter's
        // fields gets its active line from the data mode it saved).
        ConverterState& conv = s.pad.converter;
        // An index other than 0 or 1 falls back to the upper line before it is used as a subscript
        // of line_base.
        if (conv.active_line != 0 && conv.active_line != 1) conv.active_line = 0;
        for (int b = 0; b < kBaseCount; ++b)
            if (base_info(b).mode == core.data_mode())
                conv.line_base[static_cast<std::size_t>(conv.active_line)] = b;
    }
    StatusSet status_items(const ScreenContext& s) const override {
        return base_converse_status_items(s.calc->core);
    }
    void status_item(ScreenContext& s, int item) override {
        // Items count from 1, so item 2 picks kWordSizes[1], 16 bits.
        if (item >= 1 && item <= 3) {
            calc_choose_word_size(*s.calc, s.pad, kWordSizes[item - 1]);
        } else if (item == 4) {
            s.confirm_exit();
            if (!s.closed) calc_show_answer_again(*s.calc, s.pad);
        }
    }
    Rect display_region() const override { return Rect{0, 14, 240, 96}; }
    void draw_display(ScreenContext& s) override {
        draw_base_panel(s.display, s.renderer, s.skin, *s.calc, s.st, s.pad);
    }
    bool has_input_line(const ScreenContext&) const override { return false; }
    bool pen_down(ScreenContext& s, int x, int y) override {
        return base_panel_hit(*s.calc, s.st, s.pad, s.skin, s.window, s.host, x, y);
    }
    bool pen_up(ScreenContext& s, int, int) override { return base_panel_action(*s.calc, s.st, s.pad); }
    bool open_popup(ScreenContext& s, int id) override {
        if (id != kPopupUpperBase && id != kPopupLowerBase) return false;
        open_plain_popup(s, kBases, 10, 50, 30, 0, 70);
        return true;
    }
    bool popup_choice(ScreenContext& s, int id, int i) override {
        if (id != kPopupUpperBase && id != kPopupLowerBase) return false;
        base_popup_choice(*s.calc, s.pad, id == kPopupUpperBase ? 0 : 1, i);
        return true;
    }
};

}  // namespace

StatusSet base_converse_status_items(const CoreState& core) {
    StatusSet set;
    set.id = 3;
    set.fill(kItems);
    // The loop stops before Exit, which stands for no word size. With 16 bits in use, only
    // items[1] gets the mark.
    for (int i = 0; i < 3; ++i) set.items[i].marked = core.word_size() == kWordSizes[i];
    return set;
}

std::unique_ptr<Screen> make_base_converse_screen() {
    return std::make_unique<BaseConverseScreen>();
}

}  // namespace zx
