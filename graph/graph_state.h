// The graphic calculator's whole state, which is also the graph file.
//
// Key ideas:
//  - GraphState is a plain record laid out byte for byte as the ".gfc" file
//    (39144 bytes, little-endian, 32-bit ints, IEEE doubles); the natural
//    alignment of its fields gives exactly the file's offsets, checked below.
//  - A file is never trusted: graph_state_from_bytes reads what there is over
//    a cleared record (a short file leaves the rest zero) and then
//    sanitize_graph_state clamps every count and index, terminates every
//    function text and clears the fields that only mean something while the
//    screen is up (input active, open popup, range being input).
//  - Saving goes through the file layer's safe replace, so a crash while
//    saving leaves either the old file or the new one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace zx {

inline constexpr int kMaxFunctions = 10;
inline constexpr int kSamplePoints = 201;
inline constexpr int kFunctionTextSlot = 255;  // characters of a function text slot
inline constexpr int kFunctionTextChars = 254;  // what a function text may hold (plus terminator)
inline constexpr int kXTickSlots = 60;
inline constexpr int kYTickSlots = 59;
inline constexpr int kAngleTickSlots = 61;  // entry 0 holds nothing
inline constexpr std::size_t kGraphFileBytes = 39144;

// The range being typed in, as stored.
enum class RangeInput : int32_t { None = 0, XUpper = 1, XLower = 2, YUpper = 3, YLower = 4 };

struct GraphState {
    int32_t plot_left;
    int32_t plot_bottom;
    int32_t phase_bottom;   // Bode phase area bottom
    int32_t plot_right;
    int32_t plot_top;       // polar: the full radius in pixels
    int32_t phase_top;      // Bode phase area top
    int32_t x_ticks;        // index of the last x tick
    int32_t y_ticks;        // index of the last y tick
    int32_t angle_ticks;    // angle or phase ticks, kept at entries 1..angle_ticks
    int32_t reserved0;
    int32_t input_active;   // a function is being entered or edited
    int32_t input_shown;
    int32_t last_button;    // 1..6, or 20 + n for legend entry n
    int32_t open_popup;     // 1..5, 0 none
    int32_t selected;       // selected function
    int32_t range_input;    // RangeInput
    int32_t count;          // number of functions
    int32_t reserved1[20];
    int32_t polar_centre_x;
    int32_t polar_centre_y;
    int32_t legend[kMaxFunctions][4];  // left, top, right, bottom of each legend entry
    uint8_t new_function;   // a new function is being entered
    uint8_t input_shown_copy;
    uint8_t reserved2[2];
    uint8_t plot_selected_only;
    uint8_t plot_all;
    uint8_t initialised;
    uint8_t saved_full_screen;
    uint8_t redraw;
    uint8_t reserved3[3];
    double x_lower;
    double x_upper;
    double y_upper;
    double y_lower;
    double angle_upper;     // polar angle / Bode phase range
    double angle_lower;
    double sample_start;
    double sample_end;
    double x_factor;
    double x_offset;
    double y_factor;
    double y_offset;
    double phase_factor;
    double phase_offset;
    double x_tick[kXTickSlots];
    double y_tick[kYTickSlots];
    double angle_tick[kAngleTickSlots];
    double samples[kMaxFunctions][kSamplePoints][2];
    char16_t texts[kMaxFunctions][kFunctionTextSlot];
    int32_t data_mode;      // the data mode the graphic calculator restores on entry
};

static_assert(sizeof(GraphState) == kGraphFileBytes, "GraphState is the graph file byte for byte");
static_assert(offsetof(GraphState, x_ticks) == 24);
static_assert(offsetof(GraphState, input_active) == 40);
static_assert(offsetof(GraphState, count) == 64);
static_assert(offsetof(GraphState, polar_centre_x) == 148);
static_assert(offsetof(GraphState, legend) == 156);
static_assert(offsetof(GraphState, new_function) == 316);
static_assert(offsetof(GraphState, plot_selected_only) == 320);
static_assert(offsetof(GraphState, redraw) == 324);
static_assert(offsetof(GraphState, x_lower) == 328);
static_assert(offsetof(GraphState, angle_lower) == 368);
static_assert(offsetof(GraphState, sample_start) == 376);
static_assert(offsetof(GraphState, phase_offset) == 432);
static_assert(offsetof(GraphState, x_tick) == 440);
static_assert(offsetof(GraphState, y_tick) == 920);
static_assert(offsetof(GraphState, angle_tick) == 1392);
static_assert(offsetof(GraphState, samples) == 1880);
static_assert(offsetof(GraphState, texts) == 34040);
static_assert(offsetof(GraphState, data_mode) == 39140);

// The all-zero record (a new or missing file).
GraphState cleared_graph_state();
void clear_graph_state(GraphState& state);

// Makes a record read from outside safe to use: counts and indexes clamped,
// texts terminated, transient fields cleared, a data mode other than
// decimal or complex becomes decimal.
void sanitize_graph_state(GraphState& state);

// The record read over a cleared one from up to kGraphFileBytes bytes, then
// sanitized.
GraphState graph_state_from_bytes(const uint8_t* bytes, std::size_t size);
std::vector<uint8_t> graph_state_bytes(const GraphState& state);

// The graph file at a path (UTF-8). Loading a missing file creates it empty
// and gives the cleared record; a damaged one gives what could be read,
// sanitized. Saving replaces the file safely; false on failure.
GraphState load_graph_file(const std::string& path);
bool save_graph_file(const std::string& path, const GraphState& state);

// Function text n (up to its terminator) and storing one, cut to 254
// characters.
std::u16string_view function_text(const GraphState& state, int n);
void set_function_text(GraphState& state, int n, std::u16string_view text);

// Pen colour of function n (0..9).
Rgb function_colour(int n);

}  // namespace zx
