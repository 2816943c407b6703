// The evaluation engine: operator precedence over a stream of entries.
//
// Key ideas:
//  - An entry is a number (possibly none) and an operator code. The simple
//    calculator and the step run feed one entry per key; the equals key
//    replays a whole code text as entries.
//  - Each open bracket has its own level: a stack of at most 3 slots plus an
//    input slot, the slot just above the top, so that a push moves nothing.
//    A level can only ever hold additive, multiplicative and one higher
//    operand at once, which is why 3 slots are enough; a fourth is error 17.
//  - decide compares the class of the operator waiting on the top slot with
//    the class of the incoming one and pushes, reduces, takes the operator
//    over or applies a function; reduce folds equal classes left to right.
//  - The engine does no arithmetic itself: binary operators go to
//    apply_operator, unary ones to apply_function of the numeric library.
//  - After every entry the top of the current level is published as the
//    display value. A walk of a whole code text from a reset engine may
//    defer that to its end (deferred_display), since only the last state is
//    read; it replays itself entry by entry when an entry fails.
//  - Arithmetic errors (division by zero ...) are stored in the error code
//    but do not stop the entry; the engine's own errors (13, 14, 17, 18, 19)
//    return at once.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "numeric/core_state.h"
#include "numeric/operators.h"
#include "numeric/value.h"

namespace zx {

constexpr int kEngineLevels = 10;
constexpr int kLevelSlots = 3;
constexpr int kTextLineLimit = 255;

struct EngineLevel {
    // slots[0] is the bottom; slots[count] holds the current entry, so that
    // pushing it is a count step instead of a copy. Every slot above
    // slots[count] is zero between entries.
    std::array<Value, kLevelSlots + 1> slots{};
    int count = 0;  // slots in use, 0..3
    // Set on the level the outermost "{" opens: its top is the literal being
    // entered, so a real operand there acts on the element at the literal's
    // index. A finished matrix on any other level is combined as a whole.
    bool literal = false;

    Value& input() { return slots[static_cast<size_t>(count)]; }
    const Value& input() const { return slots[static_cast<size_t>(count)]; }
};

struct Engine {
    std::array<EngineLevel, kEngineLevels> levels{};
    int level = 0;             // current level index
    // Highest level index opened since the last reset. Levels above it are
    // still empty, so reset_engine clears only levels 0..levels_used: most
    // calculations never leave level 0, and clearing all ten levels (9 KB)
    // was a third of the equals key's time.
    int levels_used = 0;
    int entry_state = 1;       // 1 nothing typed since the last operator, 2 a number typed
    int previous_op = 0;       // the operator pair
    int current_op = 0;
    int brace_depth = 0;       // "{" not yet closed
    Value display{};           // copy of the current top after every entry
    // While set, an entry only marks the display stale instead of copying the
    // top into it; settle_display brings it up to date. Only a walk that can
    // replay itself from a reset engine sets it (see walk_token_list).
    bool deferred_display = false;
    bool display_stale = false;
    Value last_result{};       // the last shown result (format_result fills it)
    int round_brackets = 0;    // bracket counters of the drawn code text
    int braces = 0;
    std::u16string bracket_hint;  // rebuilt from the counters
    std::u16string text_line;     // number being typed / formatted result, at most 255
};

// Empties every level, level 0, entry state 1, operators 0, brace depth and
// bracket counters 0, empty hint, error code 0.
void reset_engine(CoreState& core, Engine& engine);

// Every level empty, level 0: the levels as reset_engine leaves them, the
// rest of the engine untouched.
void empty_levels(Engine& engine);

inline void set_operator(Engine& engine, int code) { engine.current_op = code; }
inline void set_previous_operator(Engine& engine, int code) { engine.previous_op = code; }
inline void set_entry_state(Engine& engine, int state) { engine.entry_state = state; }

// Parses text (the text line or a number token's payload) in the current
// data mode, handles the letters i, j, k, implicit multiplication before
// "(" and memory recall, and feeds one or more entries with the current
// operator. Returns 1 or the error code.
int enter_text(CoreState& core, Engine& engine, std::u16string_view text);

// enter_text with the current operator op, entry state 1 and no text.
int enter_operator(CoreState& core, Engine& engine, int op);

// The two entries "(" and text with ")" of a number in brackets, in one
// step, with the same outcome. Taken (taken = true) only where the outcome
// is plain: a walk that publishes its display at the end, decimal mode, a
// number without a complex unit, a "(" that opens its level as it stands.
// Otherwise nothing changes and the caller feeds the two entries.
int enter_bracketed_number(CoreState& core, Engine& engine, std::u16string_view text, bool& taken);

// What the entry of no operator and no text does to an engine as
// reset_engine left it: nothing reaches a slot, the empty state is
// published (display zero, in the mode's type and unit).
void publish_reset_state(CoreState& core, Engine& engine);

// Publishes the display an entry left stale while deferred_display was set:
// the same record the entry would have published.
void settle_display(CoreState& core, Engine& engine);

// Stores value into the input slot (component 0 plain, 1..3 marked i, j, k)
// and processes the current operator. Returns 1 or the error code.
int feed_entry(CoreState& core, Engine& engine, double value, int component);

// Rebuilds the bracket hint from the two bracket counters (after every
// drawing of the code text). In the step run more closing than opening
// brackets or braces is error 12. Returns 1 or 12.
int update_bracket_hint(CoreState& core, Engine& engine);

// Pushes memory n onto the current level as a new top whose pending
// operator is Op::MemoryRecall. A complex memory's angle is converted to the
// current angle unit. Returns 1 or 17 when the level is full.
int recall_memory(CoreState& core, Engine& engine, int n);

}  // namespace zx
