// Drawing the graphic calculator's picture: graphic area, plot area, grid,
// full-screen labels, curves and the legend line.
//
// Key ideas:
//  - The model (graph/) owns every number; this folder only turns them into
//    pixels. Geometry is in screen pixels; the target bitmap's top-left
//    corner stands at `origin` on the screen, so the picture can go straight
//    into the composed screen (origin 0, 0) or into a panel of its own.
//  - Curves are joined point to point and cut at the edge of their plot area
//    in doubles before any pixel is set: nothing is drawn outside the plot,
//    and a point a billion pixels away costs no more than one on screen. A
//    point that is not finite breaks the curve; so does a Bode phase that
//    wraps from one end of the turn to the other.
//  - A drawing fails with the error the reset message names (a scale that
//    cannot be made, a tick or point that cannot be mapped); draw_graphic
//    carries out that reset and draws again, showing the message once.
#pragma once

#include "graph/graph_model.h"
#include "platform/bitmap.h"
#include "platform/font.h"

namespace zx {

class Calculator;

inline constexpr Rgb kGraphicColour = rgb(234, 227, 142);
inline constexpr Rgb kPlotColour = rgb(14, 7, 153);
inline constexpr Rgb kLegendColour = rgb(230, 230, 230);
inline constexpr Rgb kGridColour = rgb(150, 150, 150);

// What a drawing reads besides the model.
struct PlotView {
    DiagramType type = DiagramType::Linear;
    DataMode mode = DataMode::Dec;
    AngleUnit unit = AngleUnit::Deg;
};

// Draws the whole graphic area of the model's current view (normal or full
// screen) into dst. Computes the scales, ticks and legend rectangles into
// the record. Returns DrawError::None on success; on failure the picture is
// left as far as it got.
DrawError draw_diagram(Bitmap& dst, Point origin, GraphModel& m, const PlotView& view, FontSystem& fonts);

// The screen's drawing: the Bode magnitude curves are brought up to date,
// the diagram is drawn, and a failure takes the reset (its message shown
// once) before the diagram is drawn again. Clears the redraw flag. Returns
// true when a reset happened, so the screen starts the deferred re-entry.
bool draw_graphic(Calculator& calc, GraphModel& m, Bitmap& dst, Point origin, FontSystem& fonts);

// The legend entry at a screen point, or -1.
int legend_entry_at(const GraphState& s, int x, int y);

}  // namespace zx
