#include "numeric/operators.h"

#include <array>

namespace zx {

namespace {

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
constexpr OperatorRow kRows[] = {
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

constexpr std::array<OperatorRow, kHighestCode + 1> by_code() {
    std::array<OperatorRow, kHighestCode + 1> table{};
    for (const OperatorRow& r : kRows) {
        OperatorRow& row = table[static_cast<size_t>(+r.code)];
        row = r;
        if (row.precedence == Own) row.precedence = +r.code;
    }
    return table;
}
constexpr std::array<OperatorRow, kHighestCode + 1> kByCode = by_code();

constexpr bool rows_ascend() {
    for (size_t i = 1; i < std::size(kRows); ++i)
        if (+kRows[i - 1].code >= +kRows[i].code) return false;
    return true;
}
static_assert(rows_ascend(), "one row per code, in code order");

constexpr OperatorRow kEmptyRow{};

}  // namespace

const OperatorRow& operator_row(int code) {
    if (code < 0 || code > kHighestCode) return kEmptyRow;
    return kByCode[static_cast<size_t>(code)];
}

int precedence_class(int code) { return operator_row(code).precedence; }

bool step_run_waits(int code, bool table) {
    switch (operator_row(code).step_run) {
        case StepRun::Executes: return false;
        case StepRun::Waits: return true;
        case StepRun::WaitsOutsideTable: return !table;
    }
    return false;
}

bool refused_in_data_mode(DataMode mode, int code) {
    const ModeSet refused = operator_row(code).refused_modes;
    switch (mode) {
        case DataMode::Hex:
        case DataMode::Bin:
        case DataMode::Oct: return (refused & kBaseModes) != 0;
        case DataMode::Cpl: return (refused & kCplMode) != 0;
        case DataMode::Mtx: return (refused & kMtxMode) != 0;
        default: return false;
    }
}

bool in_syntax_set(int code, SyntaxSets sets) { return (operator_row(code).syntax_sets & sets) != 0; }

}  // namespace zx
