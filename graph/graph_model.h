// The graphic calculator's model: the function list, sampling, the
// automatic y range, ranges typed in, type choice, zoom and the reset after
// a drawing error.
//
// Key ideas:
//  - GraphModel holds the GraphState record (what the graph file keeps) and
//    what only lives while the program runs: the full-screen flag and the
//    Bode magnitude curves, which are evaluated on a logarithmic spacing of
//    their own and so cannot come from the stored samples.
//  - Functions are evaluated through the calculator's own pipeline and
//    engine (the variable token becomes x's decimal text at the set
//    precision); an error at one point never stops sampling, the point keeps
//    what the engine returned. Sampling leaves no error code behind.
//  - Every count and index is checked before it is used: the selection is
//    always 0..count-1 (0 when the list is empty), an eleventh function is
//    refused before anything is written.
//  - Operations that the screen must follow with the deferred re-entry of
//    the graphic calculator (timer 25) return true.
#pragma once

#include <array>
#include <string>

#include "graph/diagram.h"
#include "graph/graph_state.h"

namespace zx {

class Calculator;

struct GraphModel {
    GraphState state = cleared_graph_state();
    bool full_screen = false;
    // Bode magnitude of each function at x_j = exp(ln a + j (ln b - ln a) 0.005)
    // over the sampling interval a..b; valid while bode_start/bode_end match.
    std::array<std::array<double, kSamplePoints>, kMaxFunctions> bode_magnitude{};
    // ... and the phase at the same points: the phase curve is drawn from
    // these, since the stored samples are spaced evenly in x and put a single
    // point into the first decade of a logarithmic axis.
    std::array<std::array<double, kSamplePoints>, kMaxFunctions> bode_phase{};
    std::array<bool, kMaxFunctions> bode_valid{};
    double bode_start = 0.0, bode_end = 0.0;
    // The graph file ("name.gfc" in the program folder); empty: the graph
    // has no file and is not written.
    std::u16string file_name;
};

// The global diagram type (settings[10]) as a type.
DiagramType graph_type(const Calculator& calc);

// The sampling interval the Bode magnitude uses: the sampling interval, or
// 1..10 when it cannot be taken on a logarithmic axis.
void bode_interval(const GraphState& s, double& start, double& end);
double bode_x(double start, double end, int j);

// Samples function n over the sampling interval (and, on the Bode type, its
// magnitude curve). Nothing for n outside the list.
void sample_function(Calculator& calc, GraphModel& m, int n);
void sample_all(Calculator& calc, GraphModel& m);
// Evaluates the Bode magnitude curves that are missing or stale.
void refresh_bode_curves(Calculator& calc, GraphModel& m);

// The smallest and largest first number of every function over the x range;
// nothing with no function and on "a + j*b". Values that are not finite are
// passed over.
void auto_y_range(Calculator& calc, GraphModel& m);

// Entering the graphic calculator: the first entry initialises the record
// ("2D Diagram", only the selected function plotted, default ranges); every
// entry restores the full-screen flag and the data mode the record keeps
// (decimal unless it is complex). Leaving keeps the full-screen flag.
void enter_graphic_model(Calculator& calc, GraphModel& m);
void leave_graphic_model(Calculator& calc, GraphModel& m);

// A data mode chosen while the graphic calculator is shown.
void store_graph_data_mode(Calculator& calc, GraphModel& m);

// The "type" popup: the type, its geometry and default ranges ("bode" also
// switches to the complex data mode), the functions sampled over the new
// interval and the automatic y range.
void choose_diagram_type(Calculator& calc, GraphModel& m, int type);

// Full screen on or off (on is refused while an input is open).
bool set_full_screen(GraphModel& m, bool on);

// The "func" popup.
enum class FunctionRequest { Done, RefusedFullScreen, RefusedFull, Nothing };
inline const char16_t* const kCloseFullScreenText = u"By input line please close the full screen ";
inline const char16_t* const kCloseFullScreenCaption = u"info";
inline const char16_t* const kListFullText = u"Ten functions are the most a diagram can hold.";
// Opens the code input for a new function in the slot after the last one.
// Refusals show their message box.
FunctionRequest new_function(Calculator& calc, GraphModel& m);
// Loads the selected function into the code input.
FunctionRequest edit_function(Calculator& calc, GraphModel& m);
// Removes the selected function; the later ones move down with their
// samples. True when something was deleted (the screen starts the re-entry).
bool delete_function(GraphModel& m);
// Clears the whole record. Always true (the screen starts the re-entry).
bool delete_all_functions(GraphModel& m);

// The enter button while a function is typed: stores the code input as the
// selected function (cut to 254 characters), samples it and applies the
// automatic y range (not on "a + j*b"); the input ends.
void enter_function(Calculator& calc, GraphModel& m);
// The "cord" popup entries 1..4 (refused silently in full screen).
bool begin_range_input(GraphModel& m, RangeInput which);
// The enter button while a range is typed: the code input is calculated as
// by the equals key in the decimal data mode (the data mode is restored
// afterwards) and its value stored into the range. A failed calculation, or
// a result that is not a finite number, keeps the old value. The input ends.
// Returns whether a value was stored.
bool enter_range(Calculator& calc, GraphModel& m);
// Close while typing: a function that was being newly entered is dropped.
void cancel_input(Calculator& calc, GraphModel& m);

// A legend entry tapped.
void select_function(GraphModel& m, int n);
// "print select function" / "print all function".
void set_plot_all(GraphModel& m, bool all);
// The functions a drawing shows: all, or only the selected one; never one
// without a text.
bool function_drawn(const GraphState& s, int n);

// The "move" popup (and "auto y" as its twelfth command).
void zoom_command(Calculator& calc, GraphModel& m, ZoomCommand command);

// The drawing errors and their reset.
enum class DrawError { None, Factor, Cordinate, CordinateText, PrintLine };
const char16_t* draw_error_caption(DrawError e);
const char16_t* draw_error_message(DrawError e);
// Shows the reset message (through notify_user, when show_message) and
// resets: data mode decimal, "2D Diagram", the record cleared, geometry and
// default ranges, the automatic y range. The screen then starts the
// deferred re-entry and draws again.
void reset_after_drawing_error(Calculator& calc, GraphModel& m, DrawError e, bool show_message);

}  // namespace zx
