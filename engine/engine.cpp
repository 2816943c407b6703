#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <type_traits>
#include <utility>

#include "engine/code_text.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "numeric/arithmetic.h"
#include "numeric/error_codes.h"

namespace zx {

namespace {

constexpr int kOpen = +Op::Open;
constexpr int kClose = +Op::Close;
constexpr int kBraceOpen = +Op::BraceOpen;
constexpr int kBraceClose = +Op::BraceClose;
constexpr int kRow = +Op::RowSeparator;
constexpr int kComma = +Op::Comma;
constexpr int kTimes = +Op::Times;
constexpr int kEquals = +Op::Equals;
constexpr int kSignChange = +Op::SignChange;
constexpr int kRecall = +Op::MemoryRecall;

bool step_run(const CoreState& core) { return core.settings[kSetRunMode] == 1; }

EngineLevel& current(Engine& e) { return e.levels[static_cast<size_t>(e.level)]; }

Value& top_of(EngineLevel& l) { return l.slots[static_cast<size_t>(l.count - 1)]; }

int top_class(const EngineLevel& l) {
    if (l.count == 0) return kClassCalculus;
    return precedence_class(l.slots[static_cast<size_t>(l.count - 1)].pending_op);
}

bool carries_number(const Value& v) { return v.entry_kind == 2; }


// A value set to zero by a row of vector stores: an assignment of
// zero_value() or a memset became a string instruction whose start-up cost
// every entry paid.
[[gnu::always_inline]] inline void clear(Value& v) {
    static_assert(std::is_trivially_copyable_v<Value>);
#if defined(__SSE2__)
    // Stores of one zero register: half the instructions of the copy.
    static_assert(sizeof(Value) == 14 * 16 + 8);
    const __m128i zero = _mm_setzero_si128();
    auto* out = reinterpret_cast<char*>(&v);
    // Written out: a loop of stores would be turned back into the string instruction.
    [&]<int... K>(std::integer_sequence<int, K...>) {
        (_mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * K), zero), ...);
    }(std::make_integer_sequence<int, 14>{});
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 16 * 14), zero);
#else
    static const Value zero{};
    std::memcpy(static_cast<void*>(&v), &zero, sizeof v);
#endif
}

// Every slot and the input zero, count 0, no literal. The slots above the
// input are zero already: every step that lowers the count clears the slots
// it gives up.
void empty_level(EngineLevel& l) {
    const int used = std::clamp(l.count, 0, kLevelSlots);
    for (int i = 0; i <= used; ++i) clear(l.slots[static_cast<size_t>(i)]);
    l.count = 0;
    l.literal = false;
}

int open_level(CoreState& core, Engine& e) {
    if (e.level + 1 >= kEngineLevels) return core.set_error(kErrBlockOverFlow);
    ++e.level;
    if (e.level > e.levels_used) e.levels_used = e.level;
    return 1;
}

// left := left with right. The numeric library also hands the right
// operand's pending operator and entry kind to the left; doing it here as
// well keeps the engine's bookkeeping independent of the arithmetic path.
// An arithmetic error stays in the error code and the entry carries on.
//
// Outside a literal a finished matrix meets a real as a whole ({1,2|3,4}*2
// scales every element, as 2*{1,2|3,4} does); the numeric library's element
// case is only meant for the literal being entered on its own level.
void combine(CoreState& core, const EngineLevel& l, Value& left, const Value& right) {
    const bool whole_matrix = !l.literal && left.value_type() == ValueType::Matrix &&
                              counts_as_real(right) && core.data_mode() != DataMode::Cpl;
    if (whole_matrix)
        matrix_real_operator(core, left, left.pending_op, right);
    else
        apply_operator(core, left, right);
    left.pending_op = right.pending_op;
    left.entry_kind = right.entry_kind;
}

void apply_to(CoreState& core, Value& v, int code) { apply_function(core, v, code, v); }

// The input becomes the top; the zero slot above it takes the next entry.
int push(CoreState& core, EngineLevel& l) {
    if (l.count >= kLevelSlots) return core.set_error(kErrLineOverflow);
    ++l.count;
    return 1;
}

void take_operator(EngineLevel& l) { top_of(l).pending_op = l.input().pending_op; }

void take_operator_and_kind(EngineLevel& l) {
    Value& top = top_of(l);
    top.pending_op = l.input().pending_op;
    top.entry_kind = l.input().entry_kind;
}

// A matrix literal holds at most 25 elements; an element beyond them is
// refused with the dimension error instead of being written past the record.
void store_element(CoreState& core, EngineLevel& l) {
    Value& top = top_of(l);
    if (top.index < 0 || top.index >= kValueElements) {
        core.set_error(kErrDimension);
        return;
    }
    top.data[top.index] = l.input().data[0];
}

void close_row(CoreState& core, EngineLevel& l) {
    Value& top = top_of(l);
    if (carries_number(l.input())) store_element(core, l);
    if (top.index >= 0 && top.cols == 0) top.cols = top.index + 1;
    top.set_type(ValueType::Matrix);
    ++top.index;
    ++top.rows;
}

void separate_element(CoreState& core, EngineLevel& l) {
    if (carries_number(l.input())) store_element(core, l);
    ++top_of(l).index;
}

// Whether a is one of the classes or codes S: a row of compares.
template <int... S>
constexpr bool in(int a) {
    return ((a == S) || ...);
}

// The precedence table: what the incoming entry does to the top of level l.
[[gnu::always_inline]] inline int decide(CoreState& core, EngineLevel& l) {
    // Bound before any push: after one it names the new top, which is the
    // pushed input itself.
    Value& input = l.input();
    const int entry_count = l.count;
    const int a = precedence_class(input.pending_op);
    const int b = top_class(l);
    const bool number = carries_number(input);
    int r = 1;
    switch (b) {
        case kClassCalculus:
            if (in<kClassAdditive, kClassMultiplicative, kClassPower, kClassEquals, kClose>(a)) {
                r = push(core, l);
            } else if (a == kClassFunction) {
                apply_to(core, input, input.pending_op);
                if (l.count > 0 && top_of(l).value_type() != ValueType::Matrix) take_operator(l);
                r = push(core, l);
            } else if (a == kBraceOpen) {
                if (l.count > 0 && top_of(l).value_type() == ValueType::Matrix) {
                    top_of(l) = input;
                } else {
                    r = push(core, l);
                    if (r == 1) top_of(l).rows = 0;
                }
            } else if (a == kBraceClose) {
                if (input.value_type() == ValueType::Matrix) r = push(core, l);
            }
            break;
        case kClassAdditive:
            if (in<kClassAdditive, kClassEquals>(a)) {
                combine(core, l, top_of(l), input);
            } else if (in<kClassMultiplicative, kClassPower, kClose, kBraceClose, +Op::Op148>(a)) {
                r = push(core, l);
            } else if (a == kClassFunction) {
                r = push(core, l);
                if (r == 1) apply_to(core, top_of(l), input.pending_op);
            }
            break;
        case kClassMultiplicative:
            if (in<kClassAdditive, kClassMultiplicative, kClassEquals>(a)) {
                combine(core, l, top_of(l), input);
            } else if (in<kClassPower, kClose, kBraceClose>(a)) {
                r = push(core, l);
            } else if (a == kClassFunction) {
                if (number) {
                    apply_to(core, input, input.pending_op);
                    r = push(core, l);
                } else {
                    take_operator(l);
                    apply_to(core, top_of(l), input.pending_op);
                }
            }
            break;
        case kClassPower:
            if (in<kClassAdditive, kClassMultiplicative, kClassPower, kClassEquals, kClose>(a)) {
                combine(core, l, top_of(l), input);
            } else if (a == kClassFunction) {
                if (input.pending_op == kSignChange && number) {
                    // The sign belongs to the exponent: 2 ^ 3 +/- is 2 ^ -3.
                    input.data[0] = -input.data[0];
                    combine(core, l, top_of(l), input);
                } else {
                    combine(core, l, top_of(l), input);
                    Value& top = top_of(l);
                    apply_to(core, top, top.pending_op);
                    top.entry_kind = input.entry_kind;
                }
            }
            break;
        case kClassFunction:
            if (in<kClassAdditive, kClassMultiplicative, kClassPower, kClassEquals, kClose>(a)) {
                take_operator(l);
            } else if (a == kClassFunction) {
                // Chained functions act on the result. (A sign change after
                // 10^x or e^x with a typed number is the same application.)
                apply_to(core, top_of(l), input.pending_op);
                take_operator_and_kind(l);
            } else if (a == kRow) {
                close_row(core, l);
            }
            break;
        case kClassEquals:
            top_of(l).pending_op = input.pending_op;
            top_of(l).entry_kind = 2;
            break;
        case kClose:
            if (in<kClassAdditive, kClassMultiplicative, kClassPower, kClassEquals, kClose>(a)) {
                take_operator_and_kind(l);
            } else if (a == kClassFunction) {
                apply_to(core, top_of(l), input.pending_op);
                take_operator_and_kind(l);
            }
            break;
        case kBraceOpen:
            if (a == kClassMultiplicative) {
                if (!number) take_operator(l);
            } else if (a == kClassFunction) {
                apply_to(core, input, input.pending_op);
                take_operator(l);
                store_element(core, l);
            } else if (a == kClose) {
                store_element(core, l);
            } else if (a == kBraceClose) {
                top_of(l).pending_op = kBraceClose;
                close_row(core, l);
            } else if (a == kRow) {
                close_row(core, l);
            } else if (a == kComma) {
                separate_element(core, l);
            }
            break;
        case kBraceClose:
            if (in<kClassAdditive, kClassMultiplicative, kBraceOpen>(a)) {
                take_operator(l);
            } else if (a == kClassFunction) {
                take_operator(l);
                apply_to(core, top_of(l), input.pending_op);
            } else if (a == kComma) {
                separate_element(core, l);
            }
            break;
        case kRecall:
            take_operator(l);
            break;
        case +Op::Op148:
            if (a == kClose) {
                top_of(l) = input;
                top_of(l).set_type(ValueType::Angle);
            }
            break;
        default:
            break;
    }
    if (r != 1) return r;
    if (l.count == entry_count) clear(input);  // a pushed input is the top now
    return 1;
}

// Folds the slots of a level whose waiting operators allow it.
[[gnu::always_inline]] inline void reduce(CoreState& core, EngineLevel& l) {
    auto cls = [&l](int i) { return precedence_class(l.slots[static_cast<size_t>(i)].pending_op); };
    if (l.count == 2) {
        int c1 = cls(0), c2 = cls(1);
        if (c1 == c2 || (c1 == kClassMultiplicative && c2 == kClassAdditive)) {
            combine(core, l, l.slots[0], l.slots[1]);
            clear(l.slots[1]);
            l.count = 1;
        }
    } else if (l.count == 3) {
        int c1 = cls(0), c2 = cls(1), c3 = cls(2);
        if (c1 == c3) {
            combine(core, l, l.slots[1], l.slots[2]);
            combine(core, l, l.slots[0], l.slots[1]);
            clear(l.slots[1]);
            clear(l.slots[2]);
            l.count = 1;
        } else if (c2 == c3) {
            combine(core, l, l.slots[1], l.slots[2]);
            clear(l.slots[2]);
            l.count = 2;
        }
    }
}

// The final reduction of a level at "=", ")" and "}".
[[gnu::always_inline]] inline void finish(CoreState& core, EngineLevel& l) {
    if (l.count == 2) {
        combine(core, l, l.slots[0], l.slots[1]);
    } else if (l.count == 3) {
        int c1 = precedence_class(l.slots[0].pending_op);
        int c2 = precedence_class(l.slots[1].pending_op);
        if (c2 == kClassMultiplicative) {
            combine(core, l, l.slots[1], l.slots[2]);
            combine(core, l, l.slots[0], l.slots[1]);
        } else if (c1 == kClassMultiplicative) {
            combine(core, l, l.slots[0], l.slots[1]);
            combine(core, l, l.slots[0], l.slots[2]);
        }
    }
    if (l.count > 1) {
        clear(l.slots[1]);
        clear(l.slots[2]);
        l.count = 1;
    }
}

void publish_display(CoreState& core, Engine& e) {
    EngineLevel& l = current(e);
    if (l.count > 0)
        e.display = top_of(l);
    else
        clear(e.display);
    switch (core.data_mode()) {
        case DataMode::Mtx: e.display.set_type(ValueType::Matrix); break;
        case DataMode::Dec: e.display.set_type(ValueType::Real); break;
        case DataMode::Cpl: e.display.set_type(ValueType::ComplexPolar); break;
        case DataMode::Vct:
            // A real result (a dot product, a norm, a plain number) stays a
            // real: 21, not (21,0,0).
            if (e.display.value_type() != ValueType::Real) e.display.set_type(ValueType::Vector);
            break;
        default: break;
    }
    e.display.unit = static_cast<int32_t>(core.angle_unit());
    e.display.pending_op = +Op::None;
}

void publish(CoreState& core, Engine& e) {
    e.entry_state = 1;
    e.previous_op = e.current_op;
    if (e.deferred_display) {
        e.display_stale = true;
        return;
    }
    publish_display(core, e);
    if (step_run(core)) format_result(core, e);
}

void store_input(CoreState& core, Value& input, double value, int component) {
    switch (core.data_mode()) {
        case DataMode::Dec:
        case DataMode::Mode6:
            input.set_type(ValueType::Real);
            input.data[0] = value;
            break;
        case DataMode::Bin:
            input.set_type(ValueType::BinInt);
            input.data[0] = value;
            break;
        case DataMode::Hex:
            input.set_type(ValueType::HexInt);
            input.data[0] = value;
            break;
        case DataMode::Oct:
            input.set_type(ValueType::OctInt);
            input.data[0] = value;
            break;
        case DataMode::Cpl:
            if (component == 2) {
                input.set_type(ValueType::Angle);
            } else {
                input.set_type(ValueType::ComplexPolar);
                input.data[0] = value;
                input.data[1] = component == 1 ? from_radians(core.angle_unit(), half_pi_value()) : 0.0;
            }
            break;
        case DataMode::Vct:
            input.data[0] = input.data[1] = input.data[2] = 0.0;
            if (component >= 1 && component <= 3) {
                input.set_type(ValueType::Vector);
                input.data[component - 1] = value;
            } else {
                input.set_type(ValueType::Real);
                input.data[0] = value;
            }
            break;
        case DataMode::Mtx:
            break;
    }
}

// Feeds one entry with the given operator and entry state.
int feed_with(CoreState& core, Engine& e, int op, double value, int component, int state) {
    e.current_op = op;
    e.entry_state = state;
    return feed_entry(core, e, value, component);
}

int feed_empty(CoreState& core, Engine& e, int op) { return feed_with(core, e, op, 0.0, 0, 1); }

}  // namespace

void settle_display(CoreState& core, Engine& e) {
    if (!e.display_stale) return;
    e.display_stale = false;
    publish_display(core, e);
}

void publish_reset_state(CoreState& core, Engine& e) {
    if (core.text_input) return;  // enter_text takes no entry then
    e.entry_state = 1;            // as the fed entry would leave them
    e.current_op = +Op::None;
    publish(core, e);
}

void empty_levels(Engine& e) {
    // Only levels up to the highest one opened can hold anything; the
    // current level is included in case it was set from outside.
    const int used = std::clamp(std::max(e.levels_used, e.level), 0, kEngineLevels - 1);
    // Emptied as a closing bracket empties its level: the slots in use and
    // the input (the others are zero), not all four records.
    for (int k = 0; k <= used; ++k) empty_level(e.levels[static_cast<size_t>(k)]);
    e.levels_used = 0;
    e.level = 0;
}

void reset_engine(CoreState& core, Engine& e) {
    empty_levels(e);
    e.entry_state = 1;
    e.previous_op = 0;
    e.current_op = 0;
    e.brace_depth = 0;
    e.round_brackets = 0;
    e.braces = 0;
    e.bracket_hint.clear();
    core.clear_error();
}


int feed_entry(CoreState& core, Engine& e, double value, int component) {
    const int op = e.current_op;
    const bool matrix_mode = core.data_mode() == DataMode::Mtx;

    // Braces first, so that a "{" that opens a level gets its entry there.
    if (op == kBraceOpen) {
        if (e.brace_depth == 0) {
            int r = open_level(core, e);
            if (r != 1) return r;
            current(e).literal = true;
        }
        ++e.brace_depth;
    } else if (op == kBraceClose) {
        --e.brace_depth;
    }

    EngineLevel& l = current(e);
    Value& input = l.input();
    store_input(core, input, value, component);
    input.pending_op = op;
    input.entry_kind = e.entry_state == 2 ? 2 : 1;
    // Matrix mode keeps a number only when one was typed, and at "=": the
    // final entry of a replayed code text hands its waiting number over with
    // entry state 1, and {1,2|3,4}*2 must not lose the 2.
    if (matrix_mode && (e.entry_state == 2 || op == kEquals)) input.data[0] = value;

    const int b = top_class(l);
    const bool number = carries_number(input);
    if ((b == kClassAdditive || b == kClassMultiplicative || b == kClassPower) && number && op == kOpen)
        return core.set_error(kErrKlamaAufWithData);
    if (b == kClassFunction && !matrix_mode && number) return core.set_error(kErrFunctionMustWithData);

    if (op == kOpen) {
        int r = open_level(core, e);
        if (r != 1) return r;
    } else if (op == kEquals) {
        if (number) {
            int r = decide(core, l);
            if (r != 1) return r;
            reduce(core, l);
        }
        int r = decide(core, l);
        if (r != 1) return r;
        finish(core, l);
    } else {
        int r = decide(core, l);
        if (r != 1) return r;
        reduce(core, l);
        if (op == kClose || op == kBraceClose) {
            if (e.level == 0) return core.set_error(kErrBlockUnterFlow);
            finish(core, l);
            EngineLevel& below = e.levels[static_cast<size_t>(e.level - 1)];
            below.input() = l.slots[0];
            // The input above the one slot left is zero after a fold.
            clear(l.slots[0]);
            l.count = 0;
            l.literal = false;
            --e.level;
            r = decide(core, below);
            if (r != 1) return r;
            if (op == kClose) reduce(core, below);
        }
    }
    publish(core, e);
    return 1;
}

int update_bracket_hint(CoreState& core, Engine& e) {
    e.bracket_hint = bracket_hint(e.round_brackets, e.braces);
    if (step_run(core) && (e.round_brackets < 0 || e.braces < 0))
        return core.set_error(kErrMoreKlameZuByStepRun);
    return 1;
}

int recall_memory(CoreState& core, Engine& e, int n) {
    EngineLevel& l = current(e);
    if (l.count >= kLevelSlots) return core.set_error(kErrLineOverflow);
    Value v = (n >= 0 && n < kMemoryCount) ? core.memories[static_cast<size_t>(n)] : zero_value();
    const int here = static_cast<int>(core.angle_unit());
    const bool complex = v.type == static_cast<int32_t>(ValueType::ComplexRect) ||
                         v.type == static_cast<int32_t>(ValueType::ComplexPolar);
    if (complex && v.unit != here && v.unit >= 0 && v.unit <= 2) {
        auto half = [](int unit) {
            return unit == 0 ? 180.0 : unit == 1 ? 200.0 : pi_value();
        };
        v.data[1] = v.data[1] / half(v.unit) * half(here);
        v.unit = here;
    }
    v.pending_op = kRecall;
    // The memory goes under the input: the input moves up one slot.
    l.slots[static_cast<size_t>(l.count + 1)] = l.input();
    l.slots[static_cast<size_t>(l.count)] = v;
    ++l.count;
    return 1;
}

namespace {

// The memory a recall text names. The text can hold any number (2e28, -1,
// not-a-number); only 0..10 are memories, and converting anything else to
// int would be undefined, so it names none (-1) and recalls the zero value.
int memory_number(double n) {
    if (!(n >= 0.0 && n <= static_cast<double>(kMemoryCount - 1))) return -1;
    return static_cast<int>(n);
}

}  // namespace

// Most entries of a replayed text are an operator alone: it is fed as it
// stands, as enter_text would feed it, without enter_text's own work.
int enter_operator(CoreState& core, Engine& e, int op) {
    e.current_op = op;
    e.entry_state = 1;
    if (core.text_input) return 1;
    if (op == kRecall || op == kBraceOpen || op == kBraceClose || op == kOpen) return enter_text(core, e, {});
    // A function acting on a bracket's value or on a function's result, as
    // sin ( 30 ) x^2 has it: the entry's own part is that one application.
    // In a deferred walk in decimal mode the entry slot is zero here, as the
    // full entry leaves it.
    if (e.deferred_display && core.data_mode() == DataMode::Dec && precedence_class(op) == kClassFunction) {
        EngineLevel& l = current(e);
        const int b = top_class(l);
        if (l.count > 0 && (b == kClose || b == kClassFunction)) {
            Value& top = top_of(l);
            apply_to(core, top, op);
            top.pending_op = op;
            top.entry_kind = 1;
            reduce(core, l);
            publish(core, e);
            return 1;
        }
    }
    return feed_entry(core, e, 0.0, 0);
}

// The operators whose "(" is always their own operand, also after a typed
// number (2 x^y ( 3 )).
bool bracket_is_operand_of(int prev) {
    return prev == +Op::Root || prev == +Op::Power || prev == +Op::BetaName || prev == +Op::ComplexAngle;
}

// Only a function result standing before "(" multiplies the bracket.
// After "(", "=", nothing, or any binary operator ("and", "mod", the
// binomial separator as much as "+" or "*") the bracket is that operator's
// right operand.
bool operand_expected_after(int prev) {
    const int c = precedence_class(prev);
    return prev == 0 || prev == kOpen || c == kClassAdditive || c == kClassMultiplicative || c == kClassPower ||
           c == kClassEquals;
}

// Whether an empty "(" entry after prev opens its level as it stands,
// without a multiplication before it: the route enter_text takes for it.
bool opens_plainly_after(int prev) {
    return prev != kClose && (bracket_is_operand_of(prev) || operand_expected_after(prev));
}

int enter_bracketed_number(CoreState& core, Engine& e, std::u16string_view text, bool& taken) {
    taken = false;
    if (core.text_input || !e.deferred_display || core.data_mode() != DataMode::Dec || text.empty()) return 1;
    if (!opens_plainly_after(e.previous_op) || e.level + 1 >= kEngineLevels) return 1;
    for (char16_t c : text)
        if (c >= u'i' && c <= u'k') return 1;  // a complex unit: enter_text's own reading
    taken = true;
    // The "(" entry opens the level above; its entry, as the ")" entry
    // leaves it, is replaced below. That level is empty in a deferred walk
    // (every level above the current one is), so the ")" entry pushes the
    // number there, folds nothing and hands it down whole.
    if (e.level + 1 > e.levels_used) e.levels_used = e.level + 1;
    std::u16string_view number = text;
    if (number[0] == u',' || number[0] == u'|') number.remove_prefix(1);
    EngineLevel& l = current(e);
    Value& input = l.input();
    clear(input);
    input.set_type(ValueType::Real);
    input.data[0] = parse_in_mode(core, number);
    input.pending_op = kClose;
    input.entry_kind = 2;
    e.previous_op = kOpen;
    e.current_op = kClose;
    e.entry_state = 2;
    int r = decide(core, l);
    if (r != 1) return r;
    reduce(core, l);
    publish(core, e);
    return 1;
}

int enter_text(CoreState& core, Engine& e, std::u16string_view text) {
    if (core.text_input) return 1;
    const int op = e.current_op;
    const int prev = e.previous_op;

    double value = 0.0;
    int component = 0;
    bool letter = false;
    const bool starts_with_letter = !text.empty() && (text[0] == u'i' || text[0] == u'j' || text[0] == u'k');
    if (text.empty()) {
        // An operator without a number: nothing to read (an empty text is 0).
    } else if (starts_with_letter) {
        letter = true;
        component = text[0] == u'i' ? 1 : text[0] == u'j' ? 2 : 3;
        if (text.size() == 1) {
            value = 1.0;
            if (op == kOpen && prev != kTimes) {
                int r = feed_with(core, e, kTimes, 1.0, component, e.entry_state);
                if (r != 1) return r;
                e.current_op = op;
                value = 0.0;
            }
        } else {
            value = parse_in_mode(core, text.substr(1));
        }
    } else {
        // The first "i" anywhere, else the first "j", else the first "k",
        // found in one pass.
        constexpr size_t none = std::u16string_view::npos;
        size_t first[3] = {none, none, none};
        for (size_t p = 0; p < text.size(); ++p) {
            const char16_t c = text[p];
            if (c >= u'i' && c <= u'k' && first[c - u'i'] == none) first[c - u'i'] = p;
        }
        size_t at = none;
        for (int n = 0; n < 3 && at == none; ++n) {
            if (first[n] == none) continue;
            at = first[n];
            component = n + 1;
        }
        if (at != std::u16string_view::npos) {
            letter = true;
            value = parse_in_mode(core, text.substr(0, at));
        } else {
            std::u16string_view number = text;
            if (!number.empty() && (number[0] == u',' || number[0] == u'|')) number.remove_prefix(1);
            value = parse_in_mode(core, number);
        }
    }
    const int state = e.entry_state;

    if (op == kRecall) {
        int r = feed_empty(core, e, kOpen);
        if (r != 1) return r;
        // The memory number is decimal whatever the data mode.
        r = recall_memory(core, e, memory_number(parse_number(core, text, 0)));
        if (r != 1) return r;
        return feed_empty(core, e, kClose);
    }
    if (op == kBraceOpen) {
        if (value != 0.0) {
            int r = feed_with(core, e, kTimes, value, 0, state);
            if (r != 1) return r;
        }
        return feed_empty(core, e, kBraceOpen);
    }
    if (op == kBraceClose) return feed_with(core, e, kBraceClose, value, component, state);
    if (op == kOpen && prev == kClose) {
        int r = feed_empty(core, e, kTimes);
        if (r != 1) return r;
        return feed_empty(core, e, kOpen);
    }
    if (core.data_mode() == DataMode::Vct) return feed_with(core, e, op, value, component, state);
    if (letter || op != kOpen) return feed_with(core, e, op, value, letter ? 1 : 0, state);

    // A plain number followed by "(".
    if (bracket_is_operand_of(prev) || step_run(core)) return feed_with(core, e, kOpen, value, 0, state);
    // A typed number multiplies the bracket whatever its sign: -2(3) is -6
    // and 0(3) is 0, also where a construct substitutes its variable as text.
    if (state == 2 && prev != kTimes) {
        int r = feed_with(core, e, kTimes, value, 0, state);
        if (r != 1) return r;
        return feed_empty(core, e, kOpen);
    }
    if (!operand_expected_after(prev)) {
        int r = feed_empty(core, e, kTimes);
        if (r != 1) return r;
        return feed_empty(core, e, kOpen);
    }
    return feed_with(core, e, kOpen, 0.0, 0, state);
}

}  // namespace zx
