// Diagram types, plot geometry, scales, ticks, point mapping, zoom and move.
//
// Key ideas:
//  - Everything here is numbers on a GraphState: no pixels are drawn. The
//    plot drawing reads the geometry, the tick tables and map_point.
//  - Pixel coordinates are screen pixels with inclusive edges: the plot
//    area's left/right/top/bottom are the first and last pixel columns and
//    rows a point may land on. pixel = factor * g(value) + offset.
//  - A logarithmic range that cannot be used (a bound <= 0) becomes 1..10 in
//    the record itself, so what is drawn and what is saved agree.
//  - map_point never converts a NaN, an infinity or a huge double to int: a
//    non-finite value maps as "off the plot" (the curve breaks there), a
//    point far outside is kept in doubles and clamped to +-1e9, for the
//    clipped line drawing to cut at the plot's edge.
#pragma once

#include <string>
#include <vector>

#include "graph/graph_state.h"
#include "numeric/value.h"

namespace zx {

enum class DiagramType : int {
    Linear = 0,       // "2D Diagram"
    XLog = 1,         // "x logarithm y linear"
    YLog = 2,         // "x linear y logarithm"
    XYLog = 3,        // "xy logarithm"
    XLogDb = 4,       // "xlogarithm y dB"
    XLogNb = 5,       // "xlogarithm y NB"
    Bode = 6,         // "bode"
    Polar = 7,        // "polar"
    PolarLog = 8,     // "polar + log"
    PolarDb = 9,      // "polar + dB"
    PolarNb = 10,     // "polar + NB"
    ComplexPlane = 11,  // "a + j*b"
};
inline constexpr int kDiagramTypes = 12;

// The name the type popup shows.
const char16_t* diagram_name(int type);
// A stored type outside 0..11 works as "2D Diagram".
DiagramType diagram_type_of(int type);

bool is_polar(DiagramType t);
bool has_log_x(DiagramType t);      // types 1, 3..6
bool has_linear_x(DiagramType t);   // types 0, 2, 11
// How the y value (or the polar radius) is scaled.
enum class YScale { Linear, Log10, Db, Nb };
YScale y_scale_of(DiagramType t);
// g of the y mapping: the value on the scale (log10, 20 log10, ln or itself).
double y_scale_value(YScale scale, double v);

// The screen rectangles of the graphic calculator's picture.
inline constexpr int kGraphicLeft = 0;
inline constexpr int kGraphicRight = 240;  // exclusive
inline constexpr int kGraphicTop = 14;
inline constexpr int kGraphicBottomNormal = 95;  // exclusive
inline constexpr int kGraphicBottomFull = 306;   // exclusive
inline constexpr int kLegendHeight = 13;

// Where a diagram lands on the screen (all edges inclusive pixels).
struct PlotGeometry {
    Rect graphic;     // the graphic area (right and bottom exclusive)
    Rect legend;      // the legend line (right and bottom exclusive)
    int left = 0, top = 0, right = 0, bottom = 0;  // the plot area
    int phase_top = 0, phase_bottom = 0;           // Bode: the upper half
    int magnitude_top = 0;                          // Bode: the lower half starts here
    int centre_x = 0, centre_y = 0, radius = 0;     // polar
    // The plot area as a rectangle with exclusive right and bottom.
    Rect plot_rect() const { return Rect{left, top, right + 1, bottom + 1}; }
};
PlotGeometry plot_geometry(DiagramType type, bool full_screen);
// Stores the geometry into the record's pixel fields.
void set_plot_geometry(GraphState& s, DiagramType type, bool full_screen);

// The default ranges of a type; the sampling interval follows the x range.
void reset_ranges(GraphState& s, DiagramType type, AngleUnit unit);

// Scale factors and offsets; false when the ranges give no usable scale
// (equal or non-finite bounds).
bool compute_scales(GraphState& s, DiagramType type, bool full_screen);

// Tick tables of every axis of the type.
void compute_ticks(GraphState& s, DiagramType type);

// What map_point gives.
enum class MapResult {
    Point,    // px, py hold the pixel (possibly far outside the plot)
    Off,      // not finite: nothing to draw, the curve breaks
    Invalid,  // a value <= 0 on a logarithmic axis: the drawing fails
};
struct MappedPoint {
    MapResult result = MapResult::Off;
    double px = 0.0, py = 0.0;  // whole pixels, clamped to +-1e9
};
// Which of the mappings to use.
enum class MapKind { Cartesian, Phase, Polar };
// Cartesian: (x, y) with the type's x and y scales; Phase: (x, phase) with
// the Bode phase scale; Polar: angle x (in unit) and radius value y.
MappedPoint map_point(const GraphState& s, DiagramType type, MapKind kind, double x, double y,
                      AngleUnit unit);

// An angle reduced by whole turns into [-half turn, +half turn).
double wrap_phase(double angle, AngleUnit unit);
double half_turn(AngleUnit unit);

// The x of sample i of the sampling interval.
double sample_x(const GraphState& s, int i);

// The zoom and move commands of the "move" popup, in its order.
enum class ZoomCommand : int {
    XExpand = 0, XPress = 1, YExpand = 2, YPress = 3,
    MoveLeft = 4, MoveRight = 5, MoveUp = 6, MoveDown = 7,
};
// Applies a command to the ranges (and, but for "a + j*b", sets the sampling
// interval to the new x range). Returns whether the functions must be
// sampled again.
bool zoom(GraphState& s, DiagramType type, ZoomCommand command);

// Which ticks carry a label in full screen, and its text (numbers in the
// calculator's decimal format).
struct TickLabel {
    int index = 0;
    double value = 0.0;   // the number shown
};
std::vector<TickLabel> x_labels(const GraphState& s, DiagramType type);
std::vector<TickLabel> y_labels(const GraphState& s, DiagramType type);   // also the polar rings
std::vector<TickLabel> phase_labels(const GraphState& s, DiagramType type);

}  // namespace zx
