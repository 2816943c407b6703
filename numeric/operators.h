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
//  - The row, the precedence class and the syntax sets of a code are read
//    from arrays by code that the compiler derives from the one table, so
//    asking costs a load, not a call or a search.
#pragma once

#include <array>
#include <cstddef>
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

// The one operator table, and the arrays by code derived from it at compile
// time. It stands in the header so that the lookups below cost the engine
// and the syntax check a load and a mask instead of a call.
namespace operator_table {

constexpr OperatorMarkup raised(std::u16string_view before, std::u16string_view after) {
    return {before, after, true};
}
constexpr OperatorMarkup fixed(std::u16string_view text) { return {text, {}, false}; }

// Short names for the columns, so that a row reads as one line.
constexpr int Add = kClassAdditive;
constexpr int Mul = kClassMultiplicative;
constexpr int Pow = kClassPower;
constexpr int Fn = kClassFunction;
constexpr int Calc = kClassCalculus;
constexpr int Eq = kClassEquals;
constexpr int Ign = kClassIgnored;
constexpr int Own = -1;  // a class of its own, numbered by the code itself
constexpr StepRun Now = StepRun::Executes;
constexpr StepRun Wait = StepRun::Waits;
constexpr StepRun WaitOutsideTable = StepRun::WaitsOutsideTable;
constexpr ModeSet Base = kBaseModes;
constexpr ModeSet Cpl = kCplMode;
constexpr ModeSet Mtx = kMtxMode;
constexpr SyntaxSets Postfix = kPostfix;
constexpr SyntaxSets AfterClose = kAfterClose;
constexpr SyntaxSets BeforeOpen = kBeforeOpen;
constexpr SyntaxSets AfterOpen = kAfterOpen;
constexpr SyntaxSets BeforeValue = kBeforeValue;
constexpr SyntaxSets AfterValue = kAfterValue;
constexpr SyntaxSets FnAfterFn = kFunctionAfterFunction;
constexpr SyntaxSets DistKind = kDistributionKind;
constexpr SyntaxSets DistName = kDistributionName;
constexpr SyntaxSets Construct = kConstruct;
// Where a binary operator may stand: after ")" and a value, before "(" and
// a value.
constexpr SyntaxSets Binary = AfterClose | BeforeOpen | BeforeValue | AfterValue;

// One row per code that means something, in code order: code, display name,
// precedence class, markup, step run, refusing data modes, syntax sets.
inline constexpr OperatorRow kRows[] = {
    {Op::None,                {},        Ign,  {},                          Now,              0,                0},
    {Op::Plus,                u"+",      Add,  {},                          Now,              0,                Binary},
    {Op::Minus,               u"-",      Add,  {},                          Now,              0,                Binary | AfterOpen},
    {Op::Times,               u"*",      Mul,  {},                          Now,              0,                Binary},
    {Op::Divide,              u"/",      Mul,  {},                          Now,              0,                Binary},
    {Op::Equals,              u"=",      Eq,   {},                          Now,              0,                0},
    {Op::SignChange,          u"+/-",    Fn,   raised(u":H", u":G70"),      Now,              0,                Postfix | AfterClose | BeforeValue | AfterValue | FnAfterFn},
    {Op::Reciprocal,          u"1/",     Fn,   raised(u":H", u":S-1"),      Now,              Base,             Postfix | AfterClose | BeforeValue | AfterValue | FnAfterFn},
    {Op::Percent,             u"%",      Fn,   raised(u":H", u":S%"),       Now,              Base,             Postfix | AfterClose | BeforeValue | AfterValue | FnAfterFn},
    {Op::Factorial,           u"!",      Fn,   {},                          Now,              0,                AfterClose | BeforeOpen | AfterOpen | AfterValue},
    {Op::SquareRoot,          u"wzl2",   Fn,   raised(u":H", u":G69:S1/2"), Now,              0,                Postfix | AfterClose | BeforeValue | AfterValue | FnAfterFn},
    {Op::CubeRoot,            u"wzl3",   Fn,   raised(u":H", u":G69:S1/3"), Now,              0,                Postfix | AfterClose | BeforeValue | AfterValue | FnAfterFn},
    {Op::Root,                u"xwzly",  Pow,  raised(u":H", u":G69:S1/y"), Now,              0,                Binary},
    {Op::Square,              u"x^2",    Fn,   raised(u":H", u":G69:S2"),   Now,              0,                Postfix | AfterClose | BeforeOpen | AfterOpen | AfterValue | FnAfterFn},
    {Op::Cube,                u"x^3",    Fn,   raised(u":H", u":G69:S3"),   Now,              0,                Postfix | AfterClose | BeforeOpen | AfterOpen | AfterValue | FnAfterFn},
    {Op::Power,               u"x^y",    Pow,  raised(u":H", u":G69"),      Now,              0,                Binary},
    {Op::Lg,                  u"lg",     Fn,   {},                          Now,              0,                AfterClose | BeforeOpen | AfterOpen},
    {Op::Ln,                  u"ln",     Fn,   {},                          Now,              0,                AfterClose | BeforeOpen | AfterOpen},
    {Op::TenPower,            u"10^X",   Fn,   raised(u":S10:H", u":G69"),  Wait,             0,                0},
    {Op::ExpPower,            u"e^x",    Fn,   raised(u":Se:H", u":G69"),   Wait,             0,                0},
    {Op::And,                 u"and",    Mul,  {},                          Now,              0,                Binary},
    {Op::Or,                  u"or",     Mul,  {},                          Now,              0,                Binary},
    {Op::Xor,                 u"xor",    Mul,  {},                          Now,              0,                Binary},
    {Op::Not,                 u"not",    Fn,   {},                          Now,              0,                0},
    {Op::Sin,                 u"sin",    Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Cos,                 u"cos",    Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Tan,                 u"tan",    Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Asin,                u"asin",   Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Acos,                u"acos",   Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Atan,                u"atan",   Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Sinh,                u"sinh",   Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Cosh,                u"cosh",   Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Tanh,                u"tanh",   Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Asinh,               u"asinh",  Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Acosh,               u"acosh",  Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Atanh,               u"atanh",  Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Open,                u"(",      Own,  {},                          Now,              0,                BeforeOpen | AfterOpen | BeforeValue | AfterValue},
    {Op::Close,               u")",      Own,  {},                          Now,              0,                AfterClose | BeforeOpen | AfterValue},
    {Op::BraceOpen,           u"{",      Own,  {},                          Wait,             Cpl,              0},
    {Op::BraceClose,          u"}",      Own,  {},                          Wait,             Cpl,              Postfix},
    {Op::RowSeparator,        u"|",      Own,  {},                          Wait,             Cpl,              0},
    {Op::Comma,               u",",      Own,  {},                          Wait,             0,                0},
    {Op::Abs,                 u"Abs",    Fn,   raised(u":H", u":G59"),      Now,              0,                AfterClose | BeforeOpen | FnAfterFn},
    {Op::Mod,                 u"mod",    Mul,  {},                          Wait,             Cpl,              Binary},
    {Op::Binomial,            u",",      Mul,  {},                          Wait,             0,                Binary},
    {Op::Det,                 u"det",    Fn,   {},                          Wait,             Cpl,              0},
    {Op::BetaName,            u"B",      Ign,  {},                          Wait,             0,                BeforeOpen},
    {Op::BetaComma,           u",",      Add,  {},                          Wait,             0,                BeforeValue | AfterValue},
    {Op::Si,                  u"si",     Fn,   {},                          Wait,             Base | Cpl | Mtx, BeforeOpen | AfterOpen},
    {Op::Density,             u"p",      Ign,  {},                          Wait,             Cpl | Mtx,        DistKind},
    {Op::Distribution,        u"P",      Ign,  {},                          Wait,             Cpl | Mtx,        DistKind},
    {Op::InverseDistribution, u"Z",      Ign,  {},                          Wait,             Cpl | Mtx,        DistKind},
    {Op::DistNormal,          u"N",      Ign,  {},                          Wait,             Cpl | Mtx,        DistName},
    {Op::DistT,               u"t",      Ign,  {},                          Wait,             Cpl | Mtx,        DistName},
    {Op::DistChi,             u"X",      Ign,  fixed(u":G3:H4:S2"),         Wait,             Cpl | Mtx,        DistName},
    {Op::DistF,               u"F",      Ign,  {},                          Wait,             Cpl | Mtx,        DistName},
    {Op::NameD,               u"D",      Ign,  {},                          Now,              0,                0},
    {Op::NameB,               u"B",      Ign,  {},                          Now,              0,                0},
    {Op::NameD2,              u"D",      Ign,  {},                          Now,              0,                0},
    {Op::NameB2,              u"B",      Ign,  {},                          Now,              0,                0},
    {Op::NameR,               u"r",      Ign,  {},                          Now,              0,                0},
    {Op::NameC,               u"c",      Ign,  {},                          Now,              0,                0},
    {Op::NameF,               u"F",      Ign,  {},                          Now,              0,                0},
    {Op::OpenName,            u"(",      Ign,  {},                          Wait,             Cpl | Mtx,        0},
    {Op::ComplexAngle,        u")",      Pow,  fixed(u":G40"),              Wait,             Cpl | Mtx,        Binary},
    {Op::Empty65,             {},        Ign,  {},                          Now,              0,                0},
    {Op::Empty66,             {},        Ign,  {},                          Now,              0,                0},
    {Op::Sec,                 u"sec",    Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Csc,                 u"csc",    Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Ctan,                u"ctan",   Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Asec,                u"asec",   Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Acsc,                u"acsc",   Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Actan,               u"actan",  Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Sech,                u"sech",   Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Csch,                u"csch",   Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Ctnh,                u"ctnh",   Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Asech,               u"asech",  Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Acsch,               u"acsch",  Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Actnh,               u"actnh",  Fn,   {},                          Now,              Base,             AfterClose | BeforeOpen | AfterOpen},
    {Op::Shl,                 u"shl",    Fn,   {},                          Now,              0,                0},
    {Op::Rtr,                 u"rtr",    Fn,   {},                          Now,              0,                0},
    {Op::Shr,                 u"shr",    Fn,   {},                          Now,              0,                0},
    {Op::Rtl,                 u"rtl",    Fn,   {},                          Now,              0,                0},
    {Op::Cpl,                 u"cpl",    Fn,   {},                          Now,              0,                0},
    {Op::Nand,                u"nand",   Mul,  {},                          Now,              0,                Binary},
    {Op::Nor,                 u"nor",    Mul,  {},                          Now,              0,                Binary},
    {Op::Nxor,                u"nxor",   Mul,  {},                          Now,              0,                Binary},
    {Op::Degrees,             u"\u00b0", Ign,  {},                          Wait,             0,                Postfix | BeforeValue | AfterValue},
    {Op::Minutes,             u"'",      Ign,  {},                          Wait,             0,                Postfix | BeforeValue | AfterValue},
    {Op::Seconds,             u"\"",     Ign,  {},                          Wait,             0,                Postfix | BeforeValue | AfterValue},
    {Op::Fraction,            u"f",      Ign,  {},                          Wait,             Cpl | Mtx,        Postfix | AfterValue | Construct},
    {Op::DisplayR,            u"R",      Ign,  fixed(u"R"),                 Wait,             Cpl | Mtx,        Postfix | AfterValue},
    {Op::SiTera,              u"T",      Ign,  {},                          Now,              0,                Postfix | AfterValue},
    {Op::SiGiga,              u"G",      Ign,  {},                          Now,              0,                Postfix | AfterValue},
    {Op::SiMega,              u"M",      Ign,  {},                          Now,              0,                Postfix | AfterValue},
    {Op::SiKilo,              u"k",      Ign,  {},                          Now,              0,                Postfix | AfterValue},
    {Op::SiHecto,             u"h",      Ign,  {},                          Now,              0,                Postfix | AfterValue},
    {Op::SiDeca,              u"da",     Ign,  {},                          Now,              0,                Postfix | AfterValue},
    {Op::SiDeci,              u"d",      Ign,  {},                          Now,              0,                Postfix | AfterValue},
    {Op::SiCenti,             u"c",      Ign,  {},                          Now,              0,                Postfix | AfterValue},
    {Op::SiMilli,             u"m",      Ign,  {},                          Now,              0,                Postfix | AfterValue},
    {Op::SiMicro,             u"\u00b5", Ign,  fixed(u":G13"),              Now,              0,                Postfix | AfterValue},
    {Op::SiNano,              u"n",      Ign,  {},                          Now,              0,                Postfix | AfterValue},
    {Op::SiPico,              u"p",      Ign,  {},                          Now,              0,                Postfix | AfterValue},
    {Op::SiFemto,             u"f",      Ign,  {},                          Now,              0,                Postfix | AfterValue},
    {Op::SiAtto,              u"a",      Ign,  {},                          Now,              0,                Postfix | AfterValue},
    {Op::ProbabilityBetween,  u"P",      Ign,  {},                          Wait,             Cpl | Mtx,        DistKind},
    {Op::TableD,              u"D",      Ign,  {},                          Now,              0,                0},
    {Op::TableR,              u"r",      Ign,  {},                          Now,              0,                0},
    {Op::TableC,              u"c",      Ign,  {},                          Now,              0,                0},
    {Op::TableF,              u"F",      Ign,  {},                          Now,              0,                0},
    {Op::TableB,              u"B",      Ign,  {},                          Now,              0,                0},
    {Op::TableRR,             u"R",      Ign,  {},                          Now,              0,                0},
    {Op::TableCC,             u"C",      Ign,  {},                          Now,              0,                0},
    {Op::TableRMax,           u"rMax",   Ign,  {},                          Now,              0,                0},
    {Op::TableCMax,           u"cMax",   Ign,  {},                          Now,              0,                0},
    {Op::MemoryRecall,        {},        Own,  {},                          Now,              0,                0},
    {Op::Transpose,           {},        Fn,   raised(u":H", u":ST"),       Wait,             Cpl,              Postfix | AfterClose},
    {Op::Product,             {},        Mul,  fixed(u":G57"),              Wait,             Cpl,              Binary},
    {Op::CrossProduct,        {},        Mul,  fixed(u":G58"),              Wait,             Cpl,              Binary},
    {Op::Inverse,             {},        Fn,   raised(u":H", u":S-1"),      Wait,             Cpl,              Postfix | AfterClose},
    {Op::Norm,                {},        Fn,   raised(u":H", u":G59"),      Wait,             Cpl,              AfterClose | BeforeOpen | AfterOpen | FnAfterFn},
    {Op::Sum,                 {},        Calc, fixed(u":G33"),              WaitOutsideTable, Cpl | Mtx,        Construct},
    {Op::Prod,                {},        Calc, fixed(u":G32"),              Wait,             Cpl | Mtx,        Construct},
    {Op::Integral,            {},        Calc, fixed(u":G41"),              Wait,             Cpl | Mtx,        Construct},
    {Op::Derivative,          {},        Calc, fixed(u":G4"),               Wait,             Cpl | Mtx,        Construct},
    {Op::Op148,               {},        Own,  {},                          Wait,             Cpl,              0},
    {Op::Gamma,               {},        Fn,   fixed(u":G29"),              Wait,             0,                BeforeOpen | AfterOpen | DistName},
};

constexpr int kHighestCode = +Op::Gamma;
constexpr size_t kNoRowSlot = kHighestCode + 1;  // where every code without a row reads

// The rows by code, with the codes without one (and the slot past the
// highest code) left as the empty row.
constexpr std::array<OperatorRow, kNoRowSlot + 1> by_code() {
    std::array<OperatorRow, kNoRowSlot + 1> table{};
    for (const OperatorRow& r : kRows) {
        OperatorRow& row = table[static_cast<size_t>(+r.code)];
        row = r;
        if (row.precedence == Own) row.precedence = +r.code;
    }
    return table;
}
inline constexpr std::array<OperatorRow, kNoRowSlot + 1> kByCode = by_code();

// The two facts the engine and the syntax check ask most, packed by code.
struct Classes {
    std::int16_t precedence = kClassIgnored;
    SyntaxSets syntax_sets = 0;
};
constexpr std::array<Classes, kNoRowSlot + 1> classes_by_code() {
    std::array<Classes, kNoRowSlot + 1> table{};
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = {static_cast<std::int16_t>(kByCode[i].precedence), kByCode[i].syntax_sets};
    return table;
}
inline constexpr std::array<Classes, kNoRowSlot + 1> kClassesByCode = classes_by_code();

// The slot of code in the tables by code.
constexpr size_t slot(int code) {
    return static_cast<unsigned>(code) <= static_cast<unsigned>(kHighestCode) ? static_cast<size_t>(code)
                                                                               : kNoRowSlot;
}

}  // namespace operator_table

// The row of code; the empty row for a code without one.
constexpr const OperatorRow& operator_row(int code) { return operator_table::kByCode[operator_table::slot(code)]; }

constexpr int precedence_class(int code) {
    return operator_table::kClassesByCode[operator_table::slot(code)].precedence;
}

// Does the key of code wait for the next entry in the step run? table is
// true while the table calculator's view is shown.
bool step_run_waits(int code, bool table);

// Is the key of code refused in data mode mode? In Hex, Bin and Oct it is
// the code input that refuses the code, whichever key inserts it; in Cpl and
// Mtx it is the function keys, before anything else happens. A caller that
// stands for one of the two asks only in its own modes.
bool refused_in_data_mode(DataMode mode, int code);

// Does code belong to any of the syntax check's sets in sets?
constexpr bool in_syntax_set(int code, SyntaxSets sets) {
    return (operator_table::kClassesByCode[operator_table::slot(code)].syntax_sets & sets) != 0;
}

}  // namespace zx
