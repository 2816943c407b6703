// The operator codes and the one table of what each code is.
//
// Key ideas:
//  - An ":O" token carries an operator code in decimal. The codes are fixed
//    numbers (stored texts and files carry them); `Op` names them and
//    `+Op::Sin` gives the number.
//  - Every fact about one code lives in its row: the display name, the
//    precedence class the engine compares, the markup the input line draws
//    instead of the name, whether the key waits for the next entry in the
//    step run, the data modes whose pads refuse it, and the sets of the
//    syntax check it belongs to. Switches elsewhere read the row or name
//    the codes by `Op::`.
//  - A code without a row (117..138, anything outside 0..149) reads as the
//    empty row: no name, ignored by the engine, in no set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/value.h"

namespace zx {

// Operator codes. The numbers are fixed: stored texts and files carry them.
// `+Op::Plus` gives the code as an int.
enum class Op : int {
    None = 0,
    Plus = 1,
    Minus = 2,
    Times = 3,
    Divide = 4,
    Equals = 5,
    SignChange = 6,
    Reciprocal = 7,
    Percent = 8,
    Factorial = 9,
    SquareRoot = 10,
    CubeRoot = 11,
    Root = 12,  // left operand to the power 1 / right operand
    Square = 13,
    Cube = 14,
    Power = 15,
    Lg = 16,
    Ln = 17,
    TenPower = 18,
    ExpPower = 19,
    And = 20,
    Or = 21,
    Xor = 22,
    Not = 23,
    Sin = 24,
    Cos = 25,
    Tan = 26,
    Asin = 27,
    Acos = 28,
    Atan = 29,
    Sinh = 30,
    Cosh = 31,
    Tanh = 32,
    Asinh = 33,
    Acosh = 34,
    Atanh = 35,
    Open = 36,
    Close = 37,
    BraceOpen = 38,
    BraceClose = 39,
    RowSeparator = 40,
    Comma = 41,
    Abs = 42,
    Mod = 43,
    Binomial = 44,  // separator of (n,k)
    Det = 45,
    BetaName = 46,
    BetaComma = 47,  // separator of B(p,q)
    Si = 48,
    Density = 49,
    Distribution = 50,
    InverseDistribution = 51,
    DistNormal = 52,
    DistT = 53,
    DistChi = 54,
    DistF = 55,
    // 56..62 are names only; no key produces them.
    NameD = 56,
    NameB = 57,
    NameD2 = 58,
    NameB2 = 59,
    NameR = 60,
    NameC = 61,
    NameF = 62,
    OpenName = 63,  // key number only: inserts the gamma function
    ComplexAngle = 64,
    Empty65 = 65,  // no meaning
    Empty66 = 66,
    Sec = 67,
    Csc = 68,
    Ctan = 69,
    Asec = 70,
    Acsc = 71,
    Actan = 72,
    Sech = 73,
    Csch = 74,
    Ctnh = 75,
    Asech = 76,
    Acsch = 77,
    Actnh = 78,
    Shl = 79,
    Rtr = 80,
    Shr = 81,
    Rtl = 82,
    Cpl = 83,
    Nand = 84,
    Nor = 85,
    Nxor = 86,
    Degrees = 87,
    Minutes = 88,
    Seconds = 89,
    Fraction = 90,
    DisplayR = 91,
    SiTera = 92,
    SiGiga = 93,
    SiMega = 94,
    SiKilo = 95,
    SiHecto = 96,
    SiDeca = 97,
    SiDeci = 98,
    SiCenti = 99,
    SiMilli = 100,
    SiMicro = 101,
    SiNano = 102,
    SiPico = 103,
    SiFemto = 104,
    SiAtto = 105,
    ProbabilityBetween = 106,
    TableD = 107,
    TableR = 108,
    TableC = 109,
    TableF = 110,
    TableB = 111,
    TableRR = 112,
    TableCC = 113,
    TableRMax = 114,
    TableCMax = 115,
    MemoryRecall = 116,  // produced only inside the engine for ":A" tokens
    Transpose = 139,
    Product = 140,  // scalar or matrix product
    CrossProduct = 141,
    Inverse = 142,
    Norm = 143,
    Sum = 144,
    Prod = 145,
    Integral = 146,
    Derivative = 147,
    Op148 = 148,
    Gamma = 149,
};
constexpr int operator+(Op o) { return static_cast<int>(o); }

// Precedence classes the engine compares. Brackets, braces, the separators,
// memory recall and code 148 form classes of their own whose number is the
// code itself.
constexpr int kClassAdditive = 0;
constexpr int kClassMultiplicative = 1;
constexpr int kClassPower = 2;
constexpr int kClassFunction = 3;
constexpr int kClassCalculus = 4;  // also the class of an empty level's top
constexpr int kClassEquals = 5;
constexpr int kClassIgnored = 1000;

// What the key of a code does in the step run.
enum class StepRun : std::uint8_t {
    Executes,           // the operator is fed at once
    Waits,              // the key waits for the next entry
    WaitsOutsideTable,  // waits, except in the table calculator's view
};

// Data modes whose pads refuse a code (bits).
using ModeSet = std::uint8_t;
constexpr ModeSet kBaseModes = 1;  // Hex, Bin and Oct: the code input refuses the key
constexpr ModeSet kCplMode = 2;    // the function keys refuse it in Cpl
constexpr ModeSet kMtxMode = 4;    // ... and in Mtx

// The syntax check's sets (bits). The multiplicative class is binary
// throughout, so its members stand wherever "and" may: in every set that
// takes a binary operator.
using SyntaxSets = std::uint16_t;
constexpr SyntaxSets kPostfix = 1 << 0;                // acts on the value before it
constexpr SyntaxSets kAfterClose = 1 << 1;             // may follow ")" or "}"
constexpr SyntaxSets kBeforeOpen = 1 << 2;             // may precede "(" or "{"
constexpr SyntaxSets kAfterOpen = 1 << 3;              // may follow "(" or "{"
constexpr SyntaxSets kBeforeValue = 1 << 4;            // may precede a number
constexpr SyntaxSets kAfterValue = 1 << 5;             // may follow a number
constexpr SyntaxSets kFunctionAfterFunction = 1 << 6;  // a function that may follow a function
constexpr SyntaxSets kDistributionKind = 1 << 7;       // opens a distribution construct
constexpr SyntaxSets kDistributionName = 1 << 8;       // names a distribution inside one
constexpr SyntaxSets kConstruct = 1 << 9;              // the fraction and the calculus constructs

// The markup drawn for a code instead of its display name. A raised markup
// is `before`, the raise amount (half the font height), then `after`; a
// fixed one is `before` alone. Empty when the code shows its name.
struct OperatorMarkup {
    std::u16string_view before;
    std::u16string_view after;
    bool raised = false;
    constexpr bool empty() const { return before.empty() && after.empty(); }
};

struct OperatorRow {
    Op code = Op::None;
    std::u16string_view name;  // display name, at most 6 characters
    int precedence = kClassIgnored;
    OperatorMarkup markup;
    StepRun step_run = StepRun::Executes;
    ModeSet refused_modes = 0;
    SyntaxSets syntax_sets = 0;
};

// The row of code; the empty row for a code without one.
const OperatorRow& operator_row(int code);

int precedence_class(int code);

// Does the key of code wait for the next entry in the step run? table is
// true while the table calculator's view is shown.
bool step_run_waits(int code, bool table);

// Is the key of code refused in data mode mode? In Hex, Bin and Oct it is
// the code input that refuses the code, whichever key inserts it; in Cpl and
// Mtx it is the function keys, before anything else happens. A caller that
// stands for one of the two asks only in its own modes.
bool refused_in_data_mode(DataMode mode, int code);

// Does code belong to any of the syntax check's sets in sets?
bool in_syntax_set(int code, SyntaxSets sets);

}  // namespace zx
