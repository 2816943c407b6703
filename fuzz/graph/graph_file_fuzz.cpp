// Damaged graph files: whatever the bytes, the record comes out with its
// counts and indexes in range and terminated texts, and entering, drawing
// and zooming it in every diagram type neither crashes nor writes outside
// the screen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/calculator.h"
#include "graph/graph_model.h"
#include "plot/plot_draw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static zx::FontSystem fonts;
    zx::GraphModel m;
    m.state = zx::graph_state_from_bytes(data, size);
    const zx::GraphState& s = m.state;
    if (s.count < 0 || s.count > zx::kMaxFunctions || s.selected < 0 ||
        (s.count > 0 && s.selected >= s.count) || s.x_ticks < 0 || s.x_ticks >= zx::kXTickSlots ||
        s.y_ticks < 0 || s.y_ticks >= zx::kYTickSlots || s.angle_ticks < 0 ||
        s.angle_ticks >= zx::kAngleTickSlots || s.input_active != 0 || s.open_popup != 0)
        std::abort();
    for (int n = 0; n < zx::kMaxFunctions; ++n)
        if (zx::function_text(s, n).size() >= zx::kFunctionTextSlot) std::abort();

    zx::Calculator calc;
    calc.core.settings[zx::kSetDiagramType] = size > 0 ? data[0] % 12 : 0;
    calc.core.settings[zx::kSetAngleUnit] = size > 1 ? data[1] % 3 : 0;
    // Keep the evaluation out of it: the functions' samples are the file's.
    const bool initialised = s.initialised != 0;
    zx::enter_graphic_model(calc, m);
    if (!initialised) calc.core.settings[zx::kSetDiagramType] = size > 0 ? data[0] % 12 : 0;
    m.full_screen = size > 2 && (data[2] & 1);
    zx::set_plot_all(m, size > 3 && (data[3] & 1));
    zx::Bitmap screen(240, 320);
    zx::PlotView view;
    view.type = zx::graph_type(calc);
    view.mode = calc.core.data_mode() == zx::DataMode::Cpl ? zx::DataMode::Cpl : zx::DataMode::Dec;
    view.unit = calc.core.angle_unit();
    zx::draw_diagram(screen, zx::Point{0, 0}, m, view, fonts);
    zx::zoom(m.state, view.type, static_cast<zx::ZoomCommand>(size > 4 ? data[4] % 8 : 0));
    zx::draw_diagram(screen, zx::Point{0, 0}, m, view, fonts);
    return 0;
}
