// The key pads of the calculator face: what the shell calls.
//
// Key ideas:
//  - Three pads (PadLayout 0 simple, 1 scientific, 2 base converse), each one
//    table of rows {number, rectangle, label, action} in the 240 x 210 area
//    under the display band (y 110..320); see keypad/key_rows.h. Key number
//    k is 1-based; a tap hits the key whose rectangle holds it. Keys without
//    a face (pad 1's 29 and 40) have an empty rectangle and are never hit.
//  - A key's label is markup text written the way the labels are known
//    (`sin`, `=`, `x:B:H5:S2:b`). Some labels follow the state: pad 1's
//    function keys follow the page, its mode row the data mode, pad 0's
//    run-mode key the run mode; such a key has a row per state. A PadView
//    carries exactly that state.
//  - Painting, the hit test, the label lookup and the key actions read the
//    rows. The key actions work on the Calculator and the ShellState the
//    shell hands in; work that belongs to the shell (popups, the menu
//    screen, a full recompose) is asked for through the request fields of
//    ShellState and carried out by the pen-up chain afterwards.
//  - KeypadState holds what only the pads need between keys (the step run's
//    flags, the selected memory, the marking of the input line, the fraction
//    display). The Shell owns one next to its ShellState.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/formula_line.h"
#include "numeric/core_state.h"
#include "numeric/value.h"
#include "platform/geometry.h"
#include "ui/shell_state.h"
#include "values/bases.h"

namespace zx {

class Bitmap;
class MarkupRenderer;
class Calculator;
struct CoreState;

// The pad area under the display band.
inline constexpr Rect kPadArea{0, 110, 240, 320};

// Number of key slots per pad (pad 1 counts its eighth page-tab slot).
inline constexpr int kPadKeyCount[3] = {36, 88, 36};

// Colour classes of the key faces: face colour = skin colour `class`,
// label colour = skin colour 6 + `class` (see the skin's colour roles).
enum class KeyClass : uint8_t {
    Plain = 0,     // the page tabs
    Digit = 1,
    Operator = 2,  // operators, the mode row and the function keys
    Command = 3,   // =, C, the menu and run-mode keys
    Memory = 4,
};

struct KeyDef {
    int number = 0;  // 1-based key number
    Rect rect;       // screen pixels, right/bottom exclusive; empty = no face
    KeyClass colour = KeyClass::Plain;
};

// The keys of a pad, in key-number order (entry i is key i + 1): the
// rectangle and colour class every row of the key shares.
std::span<const KeyDef> pad_keys(PadLayout pad);

// Key number under (x, y) on the pad, or -1 when no key is there.
int keypad_hit(PadLayout pad, int x, int y);

// Rectangle of key `key` (empty when the pad has no such key or it has no face).
Rect key_rect(PadLayout pad, int key);

// The pad that is up. The calculation side owns the fact (its real operators
// cut results to the word size on the base pad); everything that draws or
// hit-tests a pad reads it here.
inline PadLayout pad_layout_of(const CoreState& core) {
    return core.pad_layout >= 0 && core.pad_layout <= 2 ? static_cast<PadLayout>(core.pad_layout)
                                                       : PadLayout::Scientific;
}
inline void set_pad_layout(CoreState& core, PadLayout pad) { core.pad_layout = static_cast<int>(pad); }

// The state that decides which labels a pad shows.
struct PadView {
    PadLayout pad = PadLayout::Scientific;
    int page = 0;                       // function page 0..7 (pad 1)
    DataMode data_mode = DataMode::Dec; // mode row of pad 1
    int run_mode = 0;                   // 0 normal, 1 step (pad 0's key 35)
};
PadView pad_view(const ShellState& shell, const CoreState& core);

// Label markup of a key as shown now ("" for keys without a label).
std::u16string key_label(const PadView& view, int key);

// Key number whose label is `label` on the pad as shown now, or -1.
// "#N" names key N directly (when the pad has it).
int find_key(const PadView& view, std::u16string_view label);

// Centre of a key, for taps by label (the headless `key` command).
Point key_centre(PadLayout pad, int key);

// Skin colours 0..10 (faces 0..4, frame 5, labels 6..10).
using SkinColours = std::array<Rgb, 11>;

// The colours to paint with: the skin's, or our own when no skin group is
// loaded (all colours 0).
const SkinColours& face_colours(const SkinColours& skin);

// Draws every key of the pad into `target` (a screen-size bitmap; only the pad
// area is touched). `pressed_key` (or -1) is drawn pressed.
void paint_keypad(Bitmap& target, MarkupRenderer& renderer, const PadView& view,
                  const SkinColours& colours, int pressed_key);

// How the label of a key is drawn now: its lines (one, or two for a label
// set on two lines), the font, the widest line's width, whether it fits
// its face without being narrowed, the face and where the label's ink lands
// on the screen. No lines for a key without a label.
struct KeyFace {
    std::vector<std::u16string> lines;
    int font_width = 0;
    int font_height = 0;
    int font_weight = 700;
    int width = 0;
    bool fits = true;
    Rect face;
    Rect ink;
    Point offset;  // how far the label is moved from its centred place
};
KeyFace key_face(MarkupRenderer& renderer, const PadView& view, int key);

// Draws one key, pressed or raised, over its cell of `target` (the press
// feedback on the window: the pressed face in place of the raised one).
void paint_key_state(Bitmap& target, MarkupRenderer& renderer, const PadView& view,
                     const SkinColours& colours, int key, bool pressed);

// Marking of the input line (pen on the input line, pads 0 and 1).
enum class MarkState : int32_t { None = 0, Started = 1, Dragging = 2, Marked = 3 };

struct KeypadState {
    int selected_memory = 0;     // 0..9, the register the memory keys work on
    int brace_depth = 0;         // "{" minus "}" keys; allows ","
    bool execute = false;        // step run: feed the engine when the key ends
    bool equals = false;         // step run: "=" was the last key
    bool new_number = false;     // the next digit starts a fresh calculation
    int fraction_display = 0;    // 0 decimal, 1 "a b/c", 2 "b/c"
    int pressed_key = -1;        // key hit at pen-down, drawn pressed until pen-up
    bool statistics_shown = false;  // the text line shows a statistics result
    // Step run: a function key that takes the number typed after it (10^x,
    // e^x, the gamma function ...); it is applied when the next operator
    // key ends that number. 0 when none waits.
    int waiting_op = 0;

    // Marking of the input line: the anchor is a cursor position (tokens
    // right of it) and its caret x; the other end is the code text's cursor.
    MarkState mark = MarkState::None;
    int mark_anchor = 0;
    int mark_anchor_x = 0;

    // The input line's renderer (scroll offset, caret, anchor x, bracket
    // hint); made at the first drawing.
    std::unique_ptr<FormulaRenderer> formula;
    // The two lines of the base converse panel (saved with the state) and
    // the panel element hit at pen-down.
    ConverterState converter;
    int base_element = 0;
    // The memory panel's cell hit at pen-down (1..21, 0 none).
    int memory_element = 0;
};

// The input line's renderer of `pad`, made on first use with `renderer`.
FormulaRenderer& formula_renderer(KeypadState& pad, MarkupRenderer& renderer);

// Pen-down on the pad: remembers and returns the key hit (or -1).
int keypad_pen_down(KeypadState& pad, PadLayout layout, int x, int y);

// The pen-up action of key `key` on the current pad. Returns true when the key
// acted (the shell then redraws: the fast path, or show_screen when
// shell.full_redraw or a popup/menu request was raised). Clears the pressed key.
bool key_pressed(Calculator& calc, ShellState& shell, KeypadState& pad, int key);

// An operator code or a character as its key would enter it (templates,
// brackets of the prefix functions, the step run's current operator, the
// data mode's characters): for choices made elsewhere, such as the unit
// prefixes of the status line. Runs the step run's pending entry too.
void enter_operator(Calculator& calc, ShellState& shell, KeypadState& pad, int code);
void enter_character(Calculator& calc, ShellState& shell, KeypadState& pad, char16_t c);

// The step run (immediate execution) ------------------------------------

// Appends a character to the text line in the step run: 1 appended, 0 the
// data mode refuses it, 2 a bracket (it goes to the code text only).
int type_character(Calculator& calc, KeypadState& pad, char16_t c);
// Feeds the text line with the pending operator when the execute flag is set.
void execute_pending(Calculator& calc, KeypadState& pad);
// The equals key of the step run.
void step_equals(Calculator& calc, KeypadState& pad);
// The state after start, a mode change or the clear key.
void reset_calculator(Calculator& calc, KeypadState& pad);

// Drawing of the display band --------------------------------------------

// The memory status line, the result line and the input line of pads 0 and 1
// (and of the scientific modes built on pad 1), drawn into `display` (a
// screen-size bitmap whose display region the shell then ANDs onto the
// screen). With pad layout 2 the shell calls draw_base_panel instead.
void draw_display_lines(Bitmap& display, MarkupRenderer& renderer, Calculator& calc,
                        const ShellState& shell, KeypadState& pad);

// What the result line shows: texts with their rectangles and placement
// flags (all in one font), and for a fraction the bar between its parts.
struct ResultPiece {
    std::u16string text;
    Rect rect;
    unsigned flags = 0;
};
struct ResultLine {
    int font_width = 8;
    int font_height = 16;
    std::vector<ResultPiece> pieces;
    Rect fraction_bar;
    // A matrix result is drawn as a table between two square brackets:
    // the rectangle they enclose (empty otherwise).
    Rect matrix_brackets;
};
class MarkupMetrics;
ResultLine result_line_layout(const Calculator& calc, const ShellState& shell,
                              const KeypadState& pad, MarkupMetrics& metrics);

// Only the result line (into its area of `display`).
void draw_result_line(Bitmap& display, MarkupRenderer& renderer, Calculator& calc,
                      const ShellState& shell, const KeypadState& pad);
// Only the memory status line and the bracket hint.
void draw_memory_status_line(Bitmap& display, MarkupRenderer& renderer, Calculator& calc,
                             const ShellState& shell, KeypadState& pad);

}  // namespace zx
