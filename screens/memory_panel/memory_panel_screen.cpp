#include "screens/memory_panel/memory_panel_screen.h"

#include "screens/memory_panel/memory_panel.h"

namespace zx {
namespace {

class MemoryPanelScreen final : public Screen {
public:
    bool shown(const ScreenContext& s) const override { return s.st.memory_panel_shown; }
    // Drawn in the quick redraw after a key too: the display band and the
    // record row are drawn again under it, and a memory key changes its values.
    void compose(ScreenContext& s, bool) override {
        draw_memory_panel(s.screen, s.renderer, *s.calc, s.pad, s.colours);
    }
    bool pen_down(ScreenContext& s, int x, int y) override {
        return s.st.memory_panel_shown && memory_panel_hit(s.st, s.pad, s.window, s.host, x, y);
    }
    bool pen_up(ScreenContext& s, int, int) override { return memory_panel_action(*s.calc, s.st, s.pad); }
};

}  // namespace

std::unique_ptr<Screen> make_memory_panel_screen() { return std::make_unique<MemoryPanelScreen>(); }

}  // namespace zx
