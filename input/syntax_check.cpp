#include "input/syntax_check.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "engine/engine.h"
#include "engine/pipeline_text.h"
#include "numeric/error_codes.h"
#include "numeric/operators.h"
#include "platform/text.h"

namespace zx {

using namespace pipe;

namespace {

// ---------------------------------------------------------------------------
// What the rules ask of one code, derived from the operator table.

constexpr bool is(int c, Op op) { return c == +op; }
constexpr bool between(int c, Op lo, Op hi) { return c >= +lo && c <= +hi; }
constexpr bool angle_mark(int c) { return between(c, Op::Degrees, Op::Seconds); }
constexpr bool closing(int c) { return is(c, Op::Close) || is(c, Op::BraceClose); }
constexpr bool opening(int c) { return is(c, Op::Open) || is(c, Op::BraceOpen); }
constexpr bool plus_or_minus(int c) { return is(c, Op::Plus) || is(c, Op::Minus); }
constexpr bool transpose_or_inverse(int c) { return is(c, Op::Transpose) || is(c, Op::Inverse); }
constexpr bool literal_separator(int c) { return is(c, Op::RowSeparator) || is(c, Op::Comma); }

// The keys that act on the value before them (the token walker's postfix
// functions). Typed where no value stands before them (at the start, after
// "(" or a binary operator) they have nothing to act on: 2 * sqrt 9 would
// silently take the root of 2. Only "Abs" and the norm, directly followed by
// "(", mean the value of that bracket.
constexpr bool acts_on_value_before(int c) {
    return between(c, Op::SignChange, Op::CubeRoot) || is(c, Op::Square) || is(c, Op::Cube) || is(c, Op::Abs) ||
           is(c, Op::Norm);
}

constexpr bool is_trig(int c) { return between(c, Op::Sin, Op::Atanh) || between(c, Op::Sec, Op::Actnh); }

// Whether an operator leaves a value for a following postfix key to act on:
// a closing bracket or brace, another postfix key, a degree or SI unit, a
// transpose or inverse, or a trigonometric function (sin x^2 (30) squares
// the sine).
constexpr bool leaves_value(int c) {
    return closing(c) || transpose_or_inverse(c) || acts_on_value_before(c) || between(c, Op::Degrees, Op::SiAtto) ||
           is_trig(c);
}

// Two operators side by side are allowed when one of the terms below holds
// for them. A term is a demand on the left code and one on the right code;
// the record of a code carries one bit per term for each side, so a pair is
// allowed when the two records share a bit the modes enable. The terms past
// the first group hold only in the function-argument mode or in a literal,
// where the separators stand where values and brackets may.
enum PairTerm : unsigned {
    kAngleThenSign,           // a degree, minute or second mark, then + - +/-
    kPostfixThenClose,        // a postfix key, then ")" or "}"
    kCloseThenFollower,       // ")" or "}", then what may follow it
    kOpenerThenOpen,          // what may precede "(" or "{", then one of them
    kOpenThenFollower,        // "(" or "{", then what may follow it
    kTransposeThenFollower,   // a transpose or inverse, then + - ( or another one or the product
    kBinaryThenCalculus,      // an additive or multiplicative operator, then a calculus construct
    kFunctionThenOther,       // a function, then anything but a function
    kBinaryThenFunction,      // an additive or multiplicative operator, then a function
    kFunctionThenFunction,    // a function, then one that may follow a function
    kNameThenAny,             // a distribution name, the beta name or "|", then anything
    kAnyThenName,             // anything, then a fraction, a distribution, the beta name or "|"
    kArgumentsCloseThenAny,   // in the arguments: ")" or "}", then anything
    kArgumentsCommaThenOpen,  // in the arguments: "," then "(" or "{"
    kArgumentsCommaThenAny,   // in the arguments: "," then anything
    kLiteralCloseThenSeparator,  // in a literal: ")" or "}", then "}", "|" or ","
    kLiteralOpenerThenOpen,      // in a literal: "{", "|" or ",", then "(" or "{"
    kLiteralOpenThenBrace,       // in a literal: "(" or "{", then "{"
    kLiteralCommaThenAny,        // in a literal: "," then anything
    kPairTermCount,
};
static_assert(kPairTermCount <= 32);

constexpr std::uint32_t bit(PairTerm t) { return std::uint32_t{1} << t; }
constexpr std::uint32_t kPlainTerms = bit(kArgumentsCloseThenAny) - 1;
constexpr std::uint32_t kArgumentTerms =
    bit(kArgumentsCloseThenAny) | bit(kArgumentsCommaThenOpen) | bit(kArgumentsCommaThenAny);
constexpr std::uint32_t kLiteralTerms = bit(kLiteralCloseThenSeparator) | bit(kLiteralOpenerThenOpen) |
                                        bit(kLiteralOpenThenBrace) | bit(kLiteralCommaThenAny);

// The same for the two value rules: may a code stand before a value, may it
// follow one. One bit for always, one for the argument mode, one for a literal.
constexpr std::uint8_t kValueAlways = 1;
constexpr std::uint8_t kValueInArguments = 2;
constexpr std::uint8_t kValueInLiteral = 4;

enum CodeFlag : std::uint16_t {
    kActsOnValueBefore = 1 << 0,
    kLeavesValue = 1 << 1,
    kPrefixBeforeOpen = 1 << 2,   // "Abs" or the norm: a prefix when "(" follows
    kMayEndText = 1 << 3,         // a function, ")" or "}", a unit mark: may stand last
    kOpensDistribution = 1 << 4,
    kOpensConstruct = 1 << 5,     // the fraction and the calculus constructs
    kRefusesPointAfter = 1 << 6,  // the binomial separator: no number with a point after it
    kRefusesPointBefore = 1 << 7,  // the factorial and the binomial separator: none before
    kRefusesImaginary = 1 << 8,    // the angle marks and the complex angle: no "j" number beside
    kNeedsPowerValue = 1 << 9,     // 10^x and e^x: wait for their exponent, may not follow a value
};

struct CodeFacts {
    std::uint32_t pair_left = 0;   // terms whose left demand the code meets
    std::uint32_t pair_right = 0;  // terms whose right demand it meets
    std::uint16_t flags = 0;
    std::uint8_t before_value = 0;  // value bits under which it may precede a value
    std::uint8_t after_value = 0;   // ... and follow one
};

constexpr CodeFacts facts_of(int c) {
    const int cls = precedence_class(c);
    const bool function = cls == kClassFunction;
    const bool binary = cls == kClassAdditive || cls == kClassMultiplicative;
    CodeFacts f;
    auto left = [&f](PairTerm t, bool meets) {
        if (meets) f.pair_left |= bit(t);
    };
    auto right = [&f](PairTerm t, bool meets) {
        if (meets) f.pair_right |= bit(t);
    };
    left(kAngleThenSign, angle_mark(c));
    right(kAngleThenSign, plus_or_minus(c) || is(c, Op::SignChange));
    left(kPostfixThenClose, in_syntax_set(c, kPostfix));
    right(kPostfixThenClose, closing(c));
    left(kCloseThenFollower, closing(c));
    right(kCloseThenFollower, in_syntax_set(c, kAfterClose) || plus_or_minus(c) || transpose_or_inverse(c) ||
                                  is(c, Op::Product));
    left(kOpenerThenOpen, in_syntax_set(c, kBeforeOpen) || plus_or_minus(c) || is(c, Op::Det) || is(c, Op::Product));
    right(kOpenerThenOpen, opening(c));
    left(kOpenThenFollower, opening(c));
    right(kOpenThenFollower, in_syntax_set(c, kAfterOpen));
    left(kTransposeThenFollower, transpose_or_inverse(c));
    right(kTransposeThenFollower,
          plus_or_minus(c) || is(c, Op::Open) || transpose_or_inverse(c) || is(c, Op::Product));
    left(kBinaryThenCalculus, binary);
    right(kBinaryThenCalculus, cls == kClassCalculus);
    left(kFunctionThenOther, function);
    right(kFunctionThenOther, !function);
    left(kBinaryThenFunction, binary);
    right(kBinaryThenFunction, function);
    left(kFunctionThenFunction, function);
    right(kFunctionThenFunction, function && in_syntax_set(c, kFunctionAfterFunction));
    left(kNameThenAny, in_syntax_set(c, kDistributionName) || is(c, Op::BetaName) || is(c, Op::RowSeparator));
    right(kNameThenAny, true);
    left(kAnyThenName, true);
    right(kAnyThenName, is(c, Op::Fraction) || in_syntax_set(c, kDistributionKind) || is(c, Op::BetaName) ||
                            is(c, Op::RowSeparator));
    left(kArgumentsCloseThenAny, closing(c));
    right(kArgumentsCloseThenAny, true);
    left(kArgumentsCommaThenOpen, is(c, Op::Comma));
    right(kArgumentsCommaThenOpen, opening(c));
    left(kArgumentsCommaThenAny, is(c, Op::Comma));
    right(kArgumentsCommaThenAny, true);
    left(kLiteralCloseThenSeparator, closing(c));
    right(kLiteralCloseThenSeparator, between(c, Op::BraceClose, Op::Comma));
    left(kLiteralOpenerThenOpen, is(c, Op::BraceOpen) || literal_separator(c));
    right(kLiteralOpenerThenOpen, opening(c));
    left(kLiteralOpenThenBrace, opening(c));
    right(kLiteralOpenThenBrace, is(c, Op::BraceOpen));
    left(kLiteralCommaThenAny, is(c, Op::Comma));
    right(kLiteralCommaThenAny, true);

    if (acts_on_value_before(c)) f.flags |= kActsOnValueBefore;
    if (leaves_value(c)) f.flags |= kLeavesValue;
    if (is(c, Op::Abs) || is(c, Op::Norm)) f.flags |= kPrefixBeforeOpen;
    if (function || closing(c) || between(c, Op::Degrees, Op::SiAtto)) f.flags |= kMayEndText;
    if (in_syntax_set(c, kDistributionKind)) f.flags |= kOpensDistribution;
    if (in_syntax_set(c, kConstruct)) f.flags |= kOpensConstruct;
    if (is(c, Op::Binomial)) f.flags |= kRefusesPointAfter;
    if (is(c, Op::Factorial) || is(c, Op::Binomial)) f.flags |= kRefusesPointBefore;
    if (angle_mark(c) || is(c, Op::ComplexAngle)) f.flags |= kRefusesImaginary;
    if (is(c, Op::TenPower) || is(c, Op::ExpPower)) f.flags |= kNeedsPowerValue;

    // 10^x and e^x take the value after them as their exponent.
    if (in_syntax_set(c, kBeforeValue) || is(c, Op::TenPower) || is(c, Op::ExpPower)) f.before_value |= kValueAlways;
    if (is(c, Op::Comma)) f.before_value |= kValueInArguments;
    if (is(c, Op::BraceOpen) || literal_separator(c)) f.before_value |= kValueInLiteral;
    if (in_syntax_set(c, kAfterValue) || function) f.after_value |= kValueAlways;
    if (is(c, Op::Comma)) f.after_value |= kValueInArguments;
    if (between(c, Op::BraceClose, Op::Comma)) f.after_value |= kValueInLiteral;
    return f;
}

// One record per slot of the operator table: the codes 0..149 and the slot
// every code without a row reads.
constexpr size_t kSlots = operator_table::kNoRowSlot + 1;
constexpr std::array<CodeFacts, kSlots> facts_by_slot() {
    std::array<CodeFacts, kSlots> table{};
    for (size_t s = 0; s < kSlots; ++s) table[s] = facts_of(static_cast<int>(s));
    return table;
}
constexpr std::array<CodeFacts, kSlots> kFacts = facts_by_slot();

const CodeFacts& facts(int code) { return kFacts[operator_table::slot(code)]; }

// The two modes, as the pair terms and value bits they enable.
struct Modes {
    std::uint32_t pair_terms = kPlainTerms;
    std::uint8_t value_bits = kValueAlways;

    bool arguments() const { return value_bits & kValueInArguments; }  // a user function followed by "("
    bool literal() const { return value_bits & kValueInLiteral; }      // a "{" has been seen
    void enter_arguments() {
        pair_terms |= kArgumentTerms;
        value_bits |= kValueInArguments;
    }
    void enter_literal() {
        pair_terms |= kLiteralTerms;
        value_bits |= kValueInLiteral;
    }
};

// Two operators side by side: 0 when allowed, else the rule number.
int operator_pair(int x, const CodeFacts& fx, int y, const CodeFacts& fy, const Modes& m) {
    if (is(y, Op::Percent)) {
        if (is(x, Op::Close)) return 55;
        if (precedence_class(x) == kClassFunction) return 60;
    }
    return (fx.pair_left & fy.pair_right & m.pair_terms) != 0 ? 0 : 70;
}

bool prefix_use(const PipeToken& t, const PipeToken* next) {
    return (facts(t.code).flags & kPrefixBeforeOpen) && next && next->is_op(Op::Open);
}

bool holds(std::u16string_view payload, char16_t c) { return payload.find(c) != std::u16string_view::npos; }

bool has_two_points(std::u16string_view payload) {
    bool point = false;
    for (char16_t c : payload) {
        if (c != u'.') continue;
        if (point) return true;
        point = true;
    }
    return false;
}

// pi and e: a number before them is multiplied by them.
bool names_constant(std::u16string_view payload) {
    return (payload.size() == 3 && payload[0] == u'G' && payload[1] == u'1' && payload[2] == u'6') ||
           (payload.size() == 1 && payload[0] == u'e');
}

size_t index_at(const std::vector<PipeToken>& toks, int pos) {
    size_t i = 0;
    while (i < toks.size() && toks[i].pos < pos) ++i;
    return i;
}

// The kinds of token the walk tells apart, as bits.
enum KindBit : std::uint8_t {
    kIsOperator = 1 << 0,
    kIsNumber = 1 << 1,
    kIsMemory = 1 << 2,
    kIsFunction = 1 << 3,
    kIsConstant = 1 << 4,
    kIsArgument = 1 << 5,  // a value in the graphic calculator only
};
constexpr size_t kKinds = 32;  // beyond every token kind
constexpr std::array<std::uint8_t, kKinds> kind_bits_table() {
    std::array<std::uint8_t, kKinds> table{};
    table[static_cast<size_t>(TokenKind::Operator)] = kIsOperator;
    table[static_cast<size_t>(TokenKind::Number)] = kIsNumber;
    table[static_cast<size_t>(TokenKind::Memory)] = kIsMemory;
    table[static_cast<size_t>(TokenKind::Function)] = kIsFunction;
    table[static_cast<size_t>(TokenKind::Constant)] = kIsConstant;
    table[static_cast<size_t>(TokenKind::Argument)] = kIsArgument;
    return table;
}
constexpr std::array<std::uint8_t, kKinds> kKindBits = kind_bits_table();

std::uint8_t kind_bits(const PipeToken& t) {
    const auto k = static_cast<unsigned>(t.kind);
    return k < kKinds ? kKindBits[k] : 0;
}

bool any_number_with_two_points(const std::vector<PipeToken>& toks) {
    for (const PipeToken& t : toks)
        if (t.is_number() && has_two_points(t.payload)) return true;
    return false;
}

// Where the walk over the tokens stands: the token it looks at as the left
// one, the last operators met on either side and the modes.
struct Walk {
    size_t i = 0;
    int x = 0;  // current operator: the last operator met as a left token
    int y = 0;  // next operator: the last operator met as a right token
    Modes modes;
};

// Why the walk stopped.
enum class Halt : std::uint8_t {
    Passed,     // the text ends and every rule held
    Broken,     // a rule broke (Stop::rule)
    Silent,     // a number with two points
    Construct,  // a distribution, fraction or calculus construct begins at i
};
struct Stop {
    Halt halt = Halt::Passed;
    int rule = 0;
};

// Walks the tokens from w.i on, pair by pair, until the text ends, a rule
// breaks or a construct begins. It calls nothing and changes nothing but w,
// so the loop keeps its state in registers.
Stop walk(const PipeToken* toks, size_t n, std::uint8_t value_kinds, Walk& w) {
    const std::uint8_t left_kinds = value_kinds | kIsOperator | kIsMemory | kIsFunction;
    constexpr std::uint8_t number_or_memory = kIsNumber | kIsMemory;
    size_t i = w.i;
    int x = w.x;
    int y = w.y;
    Modes modes = w.modes;
    Stop stop;
    // The right token of one step is the left token of the next.
    std::uint8_t rk = i < n ? kind_bits(toks[i]) : 0;
    for (; i < n; ++i) {
        const PipeToken& left = toks[i];
        const std::uint8_t lk = rk;
        if (!(lk & left_kinds)) {
            stop = {Halt::Broken, 0};
            break;
        }
        if ((lk & kIsNumber) && has_two_points(left.payload)) {
            stop = {Halt::Silent};
            break;
        }
        if (lk & kIsOperator) x = left.code;
        const CodeFacts& fx = facts(x);
        if (i + 1 == n) {
            // An operator alone is rule 10; one that leaves nothing to act on
            // may not end the text.
            if ((lk & kIsOperator) && (n == 1 || !(fx.flags & kMayEndText))) stop = {Halt::Broken, n == 1 ? 10 : 20};
            break;
        }
        const PipeToken& right = toks[i + 1];
        rk = kind_bits(right);
        if (rk & kIsOperator) y = right.code;

        int rule = 0;
        if (lk & kIsOperator) {
            // The first "{" switches the literal mode on (x is only ever "{"
            // while left is that brace).
            if (is(x, Op::BraceOpen) && !modes.literal()) {
                modes.enter_literal();
                continue;
            }
            if (fx.flags & (kOpensDistribution | kOpensConstruct)) {
                stop = {Halt::Construct};
                break;
            }
            if (rk & kIsOperator) {
                const CodeFacts& fy = facts(y);
                rule = operator_pair(x, fx, y, fy, modes);
                if (rule == 0 && (fy.flags & kActsOnValueBefore) && !(fx.flags & kLeavesValue) &&
                    !prefix_use(right, i + 2 < n ? &toks[i + 2] : nullptr))
                    rule = 70;
            } else if (rk & value_kinds) {
                if (((fx.flags & kRefusesPointAfter) && holds(right.payload, u'.')) ||
                    ((fx.flags & kRefusesImaginary) && holds(right.payload, u'j')))
                    rule = 75;
                else if (!(fx.before_value & modes.value_bits))
                    rule = 80;
            }
        } else if (lk & kIsFunction) {
            if (!modes.arguments() && right.is_op(Op::Open)) modes.enter_arguments();
        } else if ((lk & number_or_memory) && (rk & number_or_memory)) {
            if (!((lk & rk & kIsNumber) && names_constant(right.payload))) rule = 50;
        } else if ((rk & kIsOperator) && (lk & value_kinds)) {
            const CodeFacts& fy = facts(y);
            if (((fy.flags & kRefusesPointBefore) && holds(left.payload, u'.')) ||
                ((fy.flags & kRefusesImaginary) && holds(left.payload, u'j')))
                rule = 85;
            else if (fy.flags & kNeedsPowerValue)
                rule = 86;
            else if (!(fy.after_value & modes.value_bits))
                rule = 90;
        }
        if (rule != 0) {
            stop = {Halt::Broken, rule};
            break;
        }
    }
    w.i = i;
    w.x = x;
    w.y = y;
    w.modes = modes;
    return stop;
}

// ---------------------------------------------------------------------------
// The quick pass: most texts break no rule, switch no mode and hold no
// construct. For them one shared bit per pair of neighbours tells that
// the pair passes, whatever its kinds. A text the quick pass cannot clear
// is walked in full from the start, so it only has to be sure, never
// complete: anything with a mode switch, a construct, a payload to look
// into or a rule that may break is left to the walk.
enum QuickTerm : unsigned {
    // The plain terms of two operators (PairTerm up to kAnyThenName) keep
    // their bits; the quick terms follow them:
    kQuickOperatorThenValue = kArgumentsCloseThenAny,  // an operator that may precede any value
    kQuickValueThenOperator,     // a value, then an operator that may follow any value
    kQuickOperatorThenOther,     // an operator, then a memory, a function or another token
    kQuickValueThenOther,        // a number, memory, constant or value argument, then a
                                 // function, a constant, a value argument or another token
    kQuickNamedThenNumber,       // a constant or value argument, then a number or memory
    kQuickMemoryThenOperator,    // a memory, then an operator
    // The plain terms of two operators once more, for a postfix key on the
    // right: only an operator that leaves a value meets their left demand.
    kQuickPostfixTerms,
    kQuickTermEnd = kQuickPostfixTerms + kArgumentsCloseThenAny,
};
static_assert(kQuickTermEnd <= 32);

struct QuickFacts {
    std::uint32_t left = 0;   // quick terms whose left demand the token meets
    std::uint32_t right = 0;  // ... and whose right demand
    std::uint16_t flags = 0;  // kActsOnValueBefore, kMayEndText, kQuickNumber
};
constexpr std::uint16_t kQuickNumber = 1 << 15;  // a number: its points are counted
static_assert(kNeedsPowerValue < kQuickNumber);

constexpr std::uint32_t quick_bit(QuickTerm t) { return std::uint32_t{1} << t; }

constexpr QuickFacts quick_of_code(int c) {
    const CodeFacts f = facts_of(c);
    QuickFacts q;
    q.flags = f.flags & (kActsOnValueBefore | kMayEndText);
    // As a right token; "%" after an operator (rules 55 and 60) is left to
    // the walk.
    if (!is(c, Op::Percent)) {
        const std::uint32_t plain = f.pair_right & kPlainTerms;
        q.right = (f.flags & kActsOnValueBefore) ? plain << kQuickPostfixTerms : plain;
    }
    if ((f.after_value & kValueAlways) && !(f.flags & (kRefusesPointBefore | kRefusesImaginary | kNeedsPowerValue)))
        q.right |= quick_bit(kQuickValueThenOperator);
    q.right |= quick_bit(kQuickMemoryThenOperator);
    // As a left token; a code that switches a mode or opens a construct is
    // left to the walk.
    if (is(c, Op::BraceOpen) || (f.flags & (kOpensDistribution | kOpensConstruct))) return q;
    q.left = f.pair_left & kPlainTerms;
    if (f.flags & kLeavesValue) q.left |= q.left << kQuickPostfixTerms;
    if ((f.before_value & kValueAlways) && !(f.flags & (kRefusesPointAfter | kRefusesImaginary)))
        q.left |= quick_bit(kQuickOperatorThenValue);
    q.left |= quick_bit(kQuickOperatorThenOther);
    return q;
}

// The other kinds of token. Only values (numbers, constants and, in the
// graphic calculator, arguments) take part in the value rules; a number
// next to a number or a memory is left to the walk.
constexpr QuickFacts quick_of_kind(TokenKind kind, bool graphic) {
    QuickFacts q;
    const bool number = kind == TokenKind::Number;
    const bool memory = kind == TokenKind::Memory;
    const bool named = kind == TokenKind::Constant || (kind == TokenKind::Argument && graphic);
    const bool function = kind == TokenKind::Function;
    if (number || named) {
        q.left |= quick_bit(kQuickValueThenOperator);
        q.right |= quick_bit(kQuickOperatorThenValue);
    }
    if (number || memory || named) q.left |= quick_bit(kQuickValueThenOther);
    if (named) q.left |= quick_bit(kQuickNamedThenNumber);
    if (memory) q.left |= quick_bit(kQuickMemoryThenOperator);
    if (number || memory) q.right |= quick_bit(kQuickNamedThenNumber);
    else q.right |= quick_bit(kQuickValueThenOther);
    if (memory || function || !(number || named)) q.right |= quick_bit(kQuickOperatorThenOther);
    // What may stand as a left token may end the text; a function as a left
    // token is left to the walk (it may switch the argument mode).
    if (number || memory || named || function) q.flags |= kMayEndText;
    if (number) q.flags |= kQuickNumber;
    return q;
}

constexpr std::uint32_t kQuickTerms = kPlainTerms | quick_bit(kQuickOperatorThenValue) |
                                      quick_bit(kQuickValueThenOperator) | quick_bit(kQuickOperatorThenOther) |
                                      quick_bit(kQuickValueThenOther) | quick_bit(kQuickNamedThenNumber) |
                                      quick_bit(kQuickMemoryThenOperator) | kPlainTerms << kQuickPostfixTerms;

constexpr std::array<QuickFacts, kSlots> quick_by_slot() {
    std::array<QuickFacts, kSlots> table{};
    for (size_t s = 0; s < kSlots; ++s) table[s] = quick_of_code(static_cast<int>(s));
    return table;
}
constexpr std::array<QuickFacts, kSlots> kQuickByCode = quick_by_slot();

constexpr std::array<QuickFacts, kKinds> quick_by_kind(bool graphic) {
    std::array<QuickFacts, kKinds> table{};
    for (size_t k = 0; k < kKinds; ++k) table[k] = quick_of_kind(static_cast<TokenKind>(k), graphic);
    return table;
}
constexpr std::array<QuickFacts, kKinds> kQuickByKind = quick_by_kind(false);
constexpr std::array<QuickFacts, kKinds> kQuickByKindGraphic = quick_by_kind(true);

// The quick records hold nothing but quick terms: no term of the modes.
constexpr bool only_quick_terms() {
    for (const auto* table : {kQuickByCode.data(), kQuickByKind.data(), kQuickByKindGraphic.data()})
        for (size_t i = 0; i < (table == kQuickByCode.data() ? kSlots : kKinds); ++i)
            if (((table[i].left | table[i].right) & ~kQuickTerms) != 0) return false;
    return true;
}
static_assert(only_quick_terms());

const QuickFacts& quick(const PipeToken& t, const QuickFacts* by_kind) {
    if (t.kind == TokenKind::Operator) return kQuickByCode[operator_table::slot(t.code)];
    const auto k = static_cast<unsigned>(t.kind);
    return by_kind[k < kKinds ? k : kKinds - 1];
}

// Whether the text surely passes. A postfix key at the start is left to the
// walk (its own rule); the error code is the caller's.
[[gnu::always_inline]] inline bool passes_quickly(const PipeToken* toks, size_t n, bool graphic) {
    if (n < 2) return false;
    const QuickFacts* by_kind = graphic ? kQuickByKindGraphic.data() : kQuickByKind.data();
    const QuickFacts* left = &quick(toks[0], by_kind);
    if (left->flags & (kActsOnValueBefore | kQuickNumber)) {
        if (left->flags & kActsOnValueBefore) return false;
        if (has_two_points(toks[0].payload)) return false;
    }
    for (size_t i = 1; i < n; ++i) {
        const QuickFacts* right = &quick(toks[i], by_kind);
        if (!(left->left & right->right)) return false;
        if ((right->flags & kQuickNumber) && has_two_points(toks[i].payload)) return false;
        left = right;
    }
    return (left->flags & kMayEndText) != 0;
}

SyntaxCheckResult failed_silently() { return {false, kNoRule}; }

// A broken rule: its box, and error 32 for every rule but 0. A number with
// two points anywhere in the text fails silently instead, whatever the rule.
[[gnu::cold, gnu::noinline]] SyntaxCheckResult failed(CoreState& core, const std::vector<PipeToken>& toks,
                                                      SyntaxMessageSink message, int rule) {
    if (any_number_with_two_points(toks)) return failed_silently();
    if (message) message(syntax_error_caption(rule), u"Syntax Error");
    if (rule > 0) core.set_error(kErrSyntax);
    return {false, rule};
}

// The rest of a check whose walk has stopped short of passing: the box of a
// broken rule, or the constructs' own checks and the walk on behind them.
[[gnu::noinline]] SyntaxCheckResult finish_check(PipelineContext& ctx, const SyntaxCheckInput& input,
                                                 const std::vector<PipeToken>& toks, SyntaxMessageSink message,
                                                 std::uint8_t value_kinds, Walk& w, Stop stop) {
    CoreState& core = ctx.core;
    // The construct checks read a working text, a copy whose positions are
    // those of the code text.
    std::u16string work;
    bool numbers_searched = false;
    for (;;) {
        switch (stop.halt) {
            case Halt::Passed: return {};
            case Halt::Broken: return failed(core, toks, message, stop.rule);
            case Halt::Silent: return failed_silently();
            case Halt::Construct: break;
        }
        // The walk passes over a construct's tokens: their numbers are
        // searched here, before the construct's check can show or set anything.
        if (!numbers_searched && any_number_with_two_points(toks)) return failed_silently();
        numbers_searched = true;
        if (work.empty()) work.assign(input.code);
        const int pos = toks[w.i].pos;
        int end = 0;
        if (in_syntax_set(w.x, kDistributionKind)) {
            if (compute_distributions(ctx, work, pos, true, end) != 1) return failed(core, toks, message, 30);
            if (core.error_code > 2) return failed_silently();
            w.i = index_at(toks, end);
        } else if (is(w.x, Op::Fraction) && compute_fraction(ctx, work, pos, true, end) == 1) {
            if (core.error_code > 2) return failed_silently();
            w.i = index_at(toks, end);
        } else {
            const int rc = compute_calculus(ctx, work, pos, true, end);
            if (core.error_code > 2) return failed_silently();
            if (rc != 1) return failed(core, toks, message, 40);
            w.i = index_at(toks, end) - 1;  // the construct's closing bracket
        }
        stop = walk(toks.data(), toks.size(), value_kinds, w);
    }
}

// The full walk, for a text the quick pass cannot clear.
[[gnu::noinline]] SyntaxCheckResult walk_check(PipelineContext& ctx, const SyntaxCheckInput& input,
                                               const std::vector<PipeToken>& toks, SyntaxMessageSink message) {
    const std::uint8_t value_kinds = kIsNumber | kIsConstant | (input.graphic_active ? kIsArgument : 0);
    Walk w;
    const Stop stop = walk(toks.data(), toks.size(), value_kinds, w);
    if (stop.halt == Halt::Passed) return {};
    return finish_check(ctx, input, toks, message, value_kinds, w, stop);
}

// The check of a split text. A number with two points fails silently before
// anything else can happen: the walk looks at each number it meets as a left
// token, and a failure or a construct searches the whole split first.
SyntaxCheckResult check_split(PipelineContext& ctx, const SyntaxCheckInput& input, const std::vector<PipeToken>& toks,
                              SyntaxMessageSink message, bool quick_pass_tried) {
    const size_t n = toks.size();
    if (n != 0 && toks[0].is_operator() && (facts(toks[0].code).flags & kActsOnValueBefore) &&
        !prefix_use(toks[0], n > 1 ? &toks[1] : nullptr))
        return failed(ctx.core, toks, message, 80);
    // Only the construct checks change the error code; it is looked at here
    // and after each of them.
    if (ctx.core.error_code > 2) return failed_silently();
    if (!quick_pass_tried && passes_quickly(toks.data(), n, input.graphic_active)) return {};
    return walk_check(ctx, input, toks, message);
}

// Everything but a split text that passes quickly.
[[gnu::noinline]] SyntaxCheckResult check_in_full(PipelineContext& ctx, const SyntaxCheckInput& input,
                                                  SyntaxMessageSink message) {
    if (input.tokens) return check_split(ctx, input, *input.tokens, message, true);
    std::vector<PipeToken> local_tokens;
    std::vector<PipeToken>& own = ctx.scratch ? ctx.scratch->check_tokens : local_tokens;
    split_tokens(input.code, own);
    return check_split(ctx, input, own, message, false);
}

}  // namespace

std::u16string syntax_error_caption(int rule) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%3d", "Error", rule);
    return ascii_to_u16(buf);
}

SyntaxCheckResult syntax_check(PipelineContext& ctx, const SyntaxCheckInput& input, SyntaxMessageSink message) {
    if (input.round_brackets != 0 || input.braces != 0) {
        ctx.core.set_error(kErrSyntax);
        return failed_silently();
    }
    // The common case: a split text with no error pending that surely passes.
    const std::vector<PipeToken>* toks = input.tokens;
    if (toks && ctx.core.error_code <= 2 && passes_quickly(toks->data(), toks->size(), input.graphic_active)) return {};
    return check_in_full(ctx, input, message);
}

}  // namespace zx
