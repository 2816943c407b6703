/*
 * Turns the graphic calculator's commands into changes of one GraphModel: function texts are
 * evaluated through the calculator into sample tables, and those tables give the y range. The
 * record in m.state holds texts, ranges, samples and input flags, while the Bode curves sit beside
 * it with their own interval and validity flags. Diagram type and data mode live in the
 * calculator's settings, so a command sets them before it samples. An input is opened by
 * new_function, edit_function or begin_range_input and closed by entering or cancelling, which all
 * end in end_input.
 */
#include "graph/graph_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/calculator.h"
#include "core/equals_key.h"
#include "engine/code_text.h"
#include "engine/pipeline.h"

namespace zx {

namespace {

// A function text ready for evaluate_at: digits merged and SI prefixes
// applied, as the equals key prepares a code input.
std::u16string prepared_text(const GraphState& s, int n) {
    std::u16string text(function_text(s, n));
    merge_number_tokens(text);
    apply_si_prefixes(text);
    return text;
}

// Evaluates a prepared text at x; the display value's first two numbers.
void evaluate(Calculator& calc, PipelineContext& ctx, const std::u16string& text, double x, double& v0,
              double& v1) {
    // Cleared before each evaluation so that an error at one x does not carry over to the next.
    // The result of evaluate_at itself is dropped; both numbers are read from the display value,
    // because the Bode phase needs the second one.
    calc.core.clear_error();
    double first = 0.0;
    evaluate_at(ctx, text, x, first);
    v0 = calc.engine.display.data[0];
    v1 = calc.engine.display.data[1];
}

// Brings count and selection back into range before they index the tables. An empty list is
// handled apart because clamping to 0..count - 1 would then have its upper bound below its lower
// one, which std::clamp does not allow.
void clamp_selection(GraphState& s) {
    s.count = std::clamp(s.count, 0, kMaxFunctions);
    s.selected = s.count == 0 ? 0 : std::clamp(s.selected, 0, s.count - 1);
}

// Closes a function input and a range input alike and empties the typed code. Callers must take
// what they need from calc.code and new_function beforehand, and set the flags of a new input
// afterwards.
void end_input(Calculator& calc, GraphState& s) {
    s.input_active = 0;
    s.input_shown = 0;
    s.input_shown_copy = 0;
    s.new_function = 0;
    s.range_input = 0;
    calc.code.text.clear();
    calc.code.cursor = 0;
    count_tokens(calc.code);
    calc.engine.text_line.clear();
}

// A range input leaves input_active alone, so both fields have to be tested.
bool input_open(const GraphState& s) { return s.input_active != 0 || s.range_input != 0; }

}  // namespace

// Read afresh from the settings on each call, so a type change takes effect for the very next
// sampling.
DiagramType graph_type(const Calculator& calc) { return diagram_type_of(calc.core.settings[kSetDiagramType]); }

void bode_interval(const GraphState& s, double& start, double& end) {
    start = s.sample_start;
    end = s.sample_end;
    // Written as !(x > 0) so that a NaN also fails. One bad bound replaces both, as the Bode
    // points are spaced by logarithm: -5..100 becomes 1..10, not 1..100.
    if (!(start > 0.0) || !(end > 0.0) || !std::isfinite(start) || !std::isfinite(end)) {
        start = 1.0;
        end = 10.0;
    }
}

// Steps evenly in the logarithm, 1/200 of the interval per j. For 1..100, j = 0 gives 1, j = 100
// gives exp(2.303) = 10 and j = 200 gives 100.
double bode_x(double start, double end, int j) {
    const double a = std::log(start);
    return std::exp(a + j * (std::log(end) - a) * 0.005);
}

namespace {

void sample_bode(Calculator& calc, GraphModel& m, int n, PipelineContext& ctx, const std::u16string& text) {
    double start = 0.0, end = 0.0;
    bode_interval(m.state, start, end);
    // One interval is kept for all Bode curves, so a change makes the curves of the other
    // functions stale too, not just curve n. They stay invalid until they are sampled themselves.
    if (start != m.bode_start || end != m.bode_end) {
        m.bode_valid.fill(false);
        m.bode_start = start;
        m.bode_end = end;
    }
    for (int j = 0; j < kSamplePoints; ++j) {
        double v0 = 0.0, v1 = 0.0;
        evaluate(calc, ctx, text, bode_x(start, end, j), v0, v1);
        m.bode_magnitude[n][j] = std::fabs(v0);
        m.bode_phase[n][j] = v1;
    }
    m.bode_valid[n] = true;
}

}  // namespace

void sample_function(Calculator& calc, GraphModel& m, int n) {
    GraphState& s = m.state;
    if (n < 0 || n >= s.count) return;
    // The text is prepared once and reused for all points, since it does not depend on x.
    const std::u16string text = prepared_text(s, n);
    PipelineContext ctx = calc.pipeline();
    for (int i = 0; i < kSamplePoints; ++i)
        evaluate(calc, ctx, text, sample_x(s, i), s.samples[n][i][0], s.samples[n][i][1]);
    // The Bode curve has its own x values and so needs a second pass. For other types an earlier
    // curve is marked invalid, because the function's text may have changed since it was taken.
    if (graph_type(calc) == DiagramType::Bode) sample_bode(calc, m, n, ctx, text);
    else m.bode_valid[n] = false;
    // An error from the last point must not remain on the calculator once sampling is over.
    calc.core.clear_error();
    s.redraw = 1;
}

void sample_all(Calculator& calc, GraphModel& m) {
    for (int n = 0; n < m.state.count; ++n) sample_function(calc, m, n);
}

// Brings the Bode curves up to date with the sampling interval, evaluating just the functions
// whose curve is not valid. The new interval is recorded by the first sample_bode call; the calls
// after it find it unchanged and keep the curves already taken.
void refresh_bode_curves(Calculator& calc, GraphModel& m) {
    double start = 0.0, end = 0.0;
    bode_interval(m.state, start, end);
    if (start != m.bode_start || end != m.bode_end) m.bode_valid.fill(false);
    PipelineContext ctx = calc.pipeline();
    for (int n = 0; n < m.state.count; ++n) {
        if (m.bode_valid[n]) continue;
        sample_bode(calc, m, n, ctx, prepared_text(m.state, n));
    }
    calc.core.clear_error();
}

void auto_y_range(Calculator& calc, GraphModel& m) {
    GraphState& s = m.state;
    if (s.count <= 0 || graph_type(calc) == DiagramType::ComplexPlane) return;
    // Over the x range; when the samples were taken over that very interval
    // they are the same evaluations and are used as they are.
    const bool from_samples = s.sample_start == s.x_lower && s.sample_end == s.x_upper;
    // The step is 1/200 of the x range: 0..10 gives 0.05, and i = 200 lands on 10.
    const double step = (s.x_upper - s.x_lower) * 0.005;
    PipelineContext ctx = calc.pipeline();
    bool seen = false;
    double lo = 0.0, hi = 0.0;
    for (int n = 0; n < s.count; ++n) {
        if (function_text(s, n).empty()) continue;  // nothing entered yet: no values
        // Stored samples need no evaluation, so the text is left empty in that case.
        const std::u16string text = from_samples ? std::u16string() : prepared_text(s, n);
        for (int i = 0; i < kSamplePoints; ++i) {
            double v = 0.0, unused = 0.0;
            if (from_samples) v = s.samples[n][i][0];
            else evaluate(calc, ctx, text, s.x_lower + i * step, v, unused);
            // NaN and infinities, such as at a pole, are passed over, as one of them would spoil
            // the whole range.
            if (!std::isfinite(v)) continue;
            // The first finite value starts both bounds. Starting from 0 would pull zero into the
            // range: values from 5 to 8 must give 5..8, not 0..8.
            if (!seen) {
                lo = hi = v;
                seen = true;
            }
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    calc.core.clear_error();
    // Without a single finite value the old y range stays.
    if (!seen) return;
    s.y_lower = lo;
    s.y_upper = hi;
    s.redraw = 1;
}

void enter_graphic_model(Calculator& calc, GraphModel& m) {
    GraphState& s = m.state;
    // Must come first, as the fields read below come from a stored record.
    sanitize_graph_state(s);
    // Defaults are set for a record that was never opened; afterwards the flag keeps the stored
    // ranges and view from being overwritten.
    if (!s.initialised) {
        s.saved_full_screen = 0;
        calc.core.settings[kSetDiagramType] = static_cast<int>(DiagramType::Linear);
        s.plot_selected_only = 1;
        s.plot_all = 0;
        reset_ranges(s, DiagramType::Linear, calc.core.angle_unit());
        s.initialised = 1;
    }
    m.full_screen = s.saved_full_screen != 0;
    calc.core.settings[kSetDataMode] = s.data_mode;
    // Geometry depends on both the diagram type and the view, so it follows once both are settled.
    set_plot_geometry(s, graph_type(calc), m.full_screen);
    s.redraw = 1;
}

void leave_graphic_model(Calculator& calc, GraphModel& m) {
    // The view is saved before the flag is dropped, so that the next entry restores it.
    m.state.saved_full_screen = m.full_screen ? 1 : 0;
    m.full_screen = false;
    end_input(calc, m.state);
}

void store_graph_data_mode(Calculator& calc, GraphModel& m) {
    const int32_t mode = calc.core.settings[kSetDataMode];
    // The record keeps either Cpl or Dec; any other mode of the calculator is stored as Dec.
    m.state.data_mode = mode == static_cast<int32_t>(DataMode::Cpl) ? mode : static_cast<int32_t>(DataMode::Dec);
    m.state.redraw = 1;
}

void choose_diagram_type(Calculator& calc, GraphModel& m, int type) {
    const DiagramType t = diagram_type_of(type);
    GraphState& s = m.state;
    calc.core.settings[kSetDiagramType] = static_cast<int>(t);
    // Bode reads magnitude and phase from the two numbers of a result, so complex mode is set
    // before anything is sampled, in the settings and in the record.
    if (t == DiagramType::Bode) {
        calc.core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Cpl);
        s.data_mode = static_cast<int32_t>(DataMode::Cpl);
    }
    set_plot_geometry(s, t, m.full_screen);
    // Kept for the comparison below, since reset_ranges may overwrite the interval.
    const double start = s.sample_start, end = s.sample_end;
    reset_ranges(s, t, calc.core.angle_unit());
    // The samples belong to their interval: a new interval (or the Bode
    // magnitude) needs them taken again.
    if (s.sample_start != start || s.sample_end != end || t == DiagramType::Bode) sample_all(calc, m);
    auto_y_range(calc, m);
    s.redraw = 1;
}

bool set_full_screen(GraphModel& m, bool on) {
    // Full screen and an open input exclude each other: this refuses while one is open, and the
    // input commands refuse in full screen. Switching off is always possible.
    if (on && input_open(m.state)) return false;
    m.full_screen = on;
    // The record keeps the view, so a graph saved while shown opens in it.
    m.state.saved_full_screen = on ? 1 : 0;
    m.state.redraw = 1;
    return true;
}

FunctionRequest new_function(Calculator& calc, GraphModel& m) {
    GraphState& s = m.state;
    if (m.full_screen) {
        notify_user(calc, kCloseFullScreenCaption, kCloseFullScreenText);
        return FunctionRequest::RefusedFullScreen;
    }
    clamp_selection(s);
    // The count is checked before any slot is touched.
    if (s.count >= kMaxFunctions) {
        notify_user(calc, kCloseFullScreenCaption, kListFullText);
        return FunctionRequest::RefusedFull;
    }
    // The new slot is the one just past the list, so its index is the count before the increment.
    s.selected = s.count;
    set_function_text(s, s.selected, u"");
    std::memset(s.samples[s.selected], 0, sizeof s.samples[s.selected]);
    m.bode_valid[s.selected] = false;
    ++s.count;
    end_input(calc, s);
    // Marks the entry as provisional: cancel_input removes it again. It is set after end_input,
    // which clears it.
    s.new_function = 1;
    s.input_active = 1;
    s.input_shown = 1;
    s.input_shown_copy = 1;
    return FunctionRequest::Done;
}

FunctionRequest edit_function(Calculator& calc, GraphModel& m) {
    GraphState& s = m.state;
    if (m.full_screen) {
        notify_user(calc, kCloseFullScreenCaption, kCloseFullScreenText);
        return FunctionRequest::RefusedFullScreen;
    }
    clamp_selection(s);
    if (s.count == 0) return FunctionRequest::Nothing;
    // Leaves new_function at 0, so cancelling an edit keeps the function and its old text.
    end_input(calc, s);
    calc.code.text = std::u16string(function_text(s, s.selected));
    calc.code.cursor = 0;
    count_tokens(calc.code);
    s.input_active = 1;
    s.input_shown = 1;
    s.input_shown_copy = 1;
    return FunctionRequest::Done;
}

bool delete_function(GraphModel& m) {
    GraphState& s = m.state;
    clamp_selection(s);
    if (s.count == 0) return false;
    // Moves the later functions down one slot with their samples and Bode curves, so that all
    // tables keep the same index. With three functions and 1 selected, slot 2 moves to 1, slot 2
    // is cleared and the selection stays on the moved one; deleting the last moves the selection
    // back by one.
    for (int n = s.selected; n + 1 < s.count; ++n) {
        std::memcpy(s.texts[n], s.texts[n + 1], sizeof s.texts[n]);
        std::memcpy(s.samples[n], s.samples[n + 1], sizeof s.samples[n]);
        m.bode_magnitude[n] = m.bode_magnitude[n + 1];
        m.bode_phase[n] = m.bode_phase[n + 1];
        m.bode_valid[n] = m.bode_valid[n + 1];
    }
    --s.count;
    std::memset(s.texts[s.count], 0, sizeof s.texts[s.count]);
    std::memset(s.samples[s.count], 0, sizeof s.samples[s.count]);
    m.bode_valid[s.count] = false;
    clamp_selection(s);
    s.redraw = 1;
    return true;
}

bool delete_all_functions(GraphModel& m) {
    clear_graph_state(m.state);
    m.bode_valid.fill(false);
    m.state.redraw = 1;
    return true;
}

void enter_function(Calculator& calc, GraphModel& m) {
    GraphState& s = m.state;
    clamp_selection(s);
    if (s.count == 0) {
        end_input(calc, s);
        return;
    }
    // Stored before end_input empties the typed code.
    set_function_text(s, s.selected, calc.code.text);
    end_input(calc, s);
    sample_function(calc, m, s.selected);
    if (graph_type(calc) != DiagramType::ComplexPlane) auto_y_range(calc, m);
    s.redraw = 1;
}

bool begin_range_input(GraphModel& m, RangeInput which) {
    if (m.full_screen || which == RangeInput::None) return false;
    m.state.range_input = static_cast<int32_t>(which);
    m.state.input_shown = 1;
    m.state.input_shown_copy = 1;
    return true;
}

bool enter_range(Calculator& calc, GraphModel& m) {
    GraphState& s = m.state;
    const auto which = static_cast<RangeInput>(s.range_input);
    bool stored = false;
    if (which != RangeInput::None && !calc.code.text.empty()) {
        const int32_t mode = calc.core.settings[kSetDataMode];
        // A bound is a plain real number, so it is evaluated in decimal mode whatever mode is
        // active, and the user's mode is put back right after.
        calc.core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Dec);
        calc.core.clear_error();
        const int rc = equals_key(calc);
        calc.core.settings[kSetDataMode] = mode;
        const double v = calc.engine.display.data[0];
        // A failed or non-finite result leaves the range as it was, but the input is closed all
        // the same.
        if (rc == 1 && std::isfinite(v)) {
            switch (which) {
                case RangeInput::XUpper: s.x_upper = v; break;
                case RangeInput::XLower: s.x_lower = v; break;
                case RangeInput::YUpper: s.y_upper = v; break;
                case RangeInput::YLower: s.y_lower = v; break;
                default: break;
            }
            stored = true;
        }
    }
    end_input(calc, s);
    s.redraw = 1;
    return stored;
}

void cancel_input(Calculator& calc, GraphModel& m) {
    GraphState& s = m.state;
    // Drops the provisional entry, which is the last in the list. If it was the sole one, selected
    // becomes -1 here and clamp_selection sets it to 0.
    if (s.new_function && s.count > 0) {
        --s.count;
        set_function_text(s, s.count, u"");
        s.selected = s.count - 1;
    }
    clamp_selection(s);
    end_input(calc, s);
    s.redraw = 1;
}

void select_function(GraphModel& m, int n) {
    if (n < 0 || n >= m.state.count) return;
    m.state.selected = n;
    m.state.redraw = 1;
}

void set_plot_all(GraphModel& m, bool all) {
    m.state.plot_all = all ? 1 : 0;
    m.state.plot_selected_only = all ? 0 : 1;
    m.state.redraw = 1;
}

bool function_drawn(const GraphState& s, int n) {
    if (n < 0 || n >= s.count) return false;
    // A function without a text (one being newly entered) has no values to
    // show: its cleared samples would be zeros, which no logarithmic axis
    // can take.
    if (function_text(s, n).empty()) return false;
    // plot_all decides alone; plot_selected_only is not consulted.
    return s.plot_all ? true : n == s.selected;
}

void zoom_command(Calculator& calc, GraphModel& m, ZoomCommand command) {
    // Samples are taken again just when zoom reports the need, which spares evaluating the whole
    // list for other moves.
    if (zoom(m.state, graph_type(calc), command)) sample_all(calc, m);
    m.state.redraw = 1;
}

const char16_t* draw_error_caption(DrawError e) {
    switch (e) {
        case DrawError::Factor: return u"Error Factor";
        case DrawError::Cordinate: return u"Error Cordinate";
        case DrawError::CordinateText: return u"Error Cordinate Text";
        case DrawError::PrintLine: return u"Error Print Line.";
        default: return u"";
    }
}

const char16_t* draw_error_message(DrawError e) {
    if (e == DrawError::PrintLine) return u"Reset Graphic print. Please exit and restart.";
    return u"Reset Graphic Setting! \nYou should reopen the graphic module.";
}

void reset_after_drawing_error(Calculator& calc, GraphModel& m, DrawError e, bool show_message) {
    if (e == DrawError::None) return;
    if (show_message) notify_user(calc, draw_error_caption(e), draw_error_message(e));
    // The settings go back to decimal and linear first, because auto_y_range below reads the
    // diagram type from them.
    calc.core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Dec);
    calc.core.settings[kSetDiagramType] = static_cast<int>(DiagramType::Linear);
    end_input(calc, m.state);
    clear_graph_state(m.state);
    m.bode_valid.fill(false);
    set_plot_geometry(m.state, DiagramType::Linear, m.full_screen);
    reset_ranges(m.state, DiagramType::Linear, calc.core.angle_unit());
    auto_y_range(calc, m);
    m.state.redraw = 1;
}

}  // namespace zx
