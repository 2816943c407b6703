/*
 * Sets the calculator up for simple mode, routes its four status items and leaves the drawing of
 * the display to the common line display.
 */
#include "screens/simple/simple_screen.h"

#include "core/calculator.h"

namespace zx {
namespace {

// The order counts: status_item numbers these from 1, so item 2 is "Base ". The rectangles share
// edges and span 0 to 240.
const StatusItem kItems[] = {{u"Scient.", {0, 0, 60, 14}},
                             {u"Base ", {60, 0, 120, 14}},
                             {u"Table", {120, 0, 180, 14}},
                             {u"Exit", {180, 0, 240, 14}}};

class SimpleScreen final : public Screen {
public:
    void enter(ScreenContext& s) override {
        s.st.record_panel_shown = true;
        s.st.matrix_row_arrows = true;
        set_pad_layout(s.calc->core, PadLayout::Simple);
        s.st.calc_mode = CalcMode::Simple;
        CoreState& core = s.calc->core;
        // Entering overwrites the unit and data mode left by another mode. The unit is held twice,
        // here and in shown_angle_unit, so the two are set together.
        core.settings[kSetAngleUnit] = static_cast<int32_t>(AngleUnit::Rad);
        s.st.shown_angle_unit = 2;
        core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Dec);
    }
    StatusSet status_items(const ScreenContext&) const override { return simple_status_items(); }
    void status_item(ScreenContext& s, int item) override {
        if (item == 1) s.enter_mode(ModeChoice::Scientific);
        else if (item == 2) s.enter_mode(ModeChoice::BaseConverse);
        else if (item == 3) s.enter_mode(ModeChoice::Table);
        else if (item == 4) s.confirm_exit();
    }
    void draw_display(ScreenContext& s) override {
        draw_display_lines(s.display, s.renderer, *s.calc, s.st, s.pad);
    }
};

}  // namespace

StatusSet simple_status_items() {
    StatusSet set;
    set.id = 0;
    set.fill(kItems);
    return set;
}

std::unique_ptr<Screen> make_simple_screen() { return std::make_unique<SimpleScreen>(); }

}  // namespace zx
