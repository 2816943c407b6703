#include "numeric/operators.h"

#include <array>

namespace zx {

namespace {

constexpr OperatorMarkup raised(std::u16string_view before, std::u16string_view after) {
    return {before, after, true};
}
constexpr OperatorMarkup fixed(std::u16string_view text) { return {text, {}, false}; }

// One row per code that means something, in code order.
constexpr OperatorRow kRows[] = {
    {Op::None, {}, kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::Plus, u"+", kClassAdditive, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Minus, u"-", kClassAdditive, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kAfterOpen | kBeforeValue | kAfterValue},
    {Op::Times, u"*", kClassMultiplicative, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Divide, u"/", kClassMultiplicative, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Equals, u"=", kClassEquals, {}, StepRun::Executes, 0, 0},
    {Op::SignChange, u"+/-", kClassFunction, raised(u":H", u":G70"), StepRun::Executes, 0, kPostfix | kAfterClose | kBeforeValue | kAfterValue | kFunctionAfterFunction},
    {Op::Reciprocal, u"1/", kClassFunction, raised(u":H", u":S-1"), StepRun::Executes, kBaseModes, kPostfix | kAfterClose | kBeforeValue | kAfterValue | kFunctionAfterFunction},
    {Op::Percent, u"%", kClassFunction, raised(u":H", u":S%"), StepRun::Executes, kBaseModes, kPostfix | kAfterClose | kBeforeValue | kAfterValue | kFunctionAfterFunction},
    {Op::Factorial, u"!", kClassFunction, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kAfterOpen | kAfterValue},
    {Op::SquareRoot, u"wzl2", kClassFunction, raised(u":H", u":G69:S1/2"), StepRun::Executes, 0, kPostfix | kAfterClose | kBeforeValue | kAfterValue | kFunctionAfterFunction},
    {Op::CubeRoot, u"wzl3", kClassFunction, raised(u":H", u":G69:S1/3"), StepRun::Executes, 0, kPostfix | kAfterClose | kBeforeValue | kAfterValue | kFunctionAfterFunction},
    {Op::Root, u"xwzly", kClassPower, raised(u":H", u":G69:S1/y"), StepRun::Executes, 0, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Square, u"x^2", kClassFunction, raised(u":H", u":G69:S2"), StepRun::Executes, 0, kPostfix | kAfterClose | kBeforeOpen | kAfterOpen | kAfterValue | kFunctionAfterFunction},
    {Op::Cube, u"x^3", kClassFunction, raised(u":H", u":G69:S3"), StepRun::Executes, 0, kPostfix | kAfterClose | kBeforeOpen | kAfterOpen | kAfterValue | kFunctionAfterFunction},
    {Op::Power, u"x^y", kClassPower, raised(u":H", u":G69"), StepRun::Executes, 0, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Lg, u"lg", kClassFunction, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Ln, u"ln", kClassFunction, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::TenPower, u"10^X", kClassFunction, raised(u":S10:H", u":G69"), StepRun::Waits, 0, 0},
    {Op::ExpPower, u"e^x", kClassFunction, raised(u":Se:H", u":G69"), StepRun::Waits, 0, 0},
    {Op::And, u"and", kClassMultiplicative, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Or, u"or", kClassMultiplicative, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Xor, u"xor", kClassMultiplicative, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Not, u"not", kClassFunction, {}, StepRun::Executes, 0, 0},
    {Op::Sin, u"sin", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Cos, u"cos", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Tan, u"tan", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Asin, u"asin", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Acos, u"acos", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Atan, u"atan", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Sinh, u"sinh", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Cosh, u"cosh", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Tanh, u"tanh", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Asinh, u"asinh", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Acosh, u"acosh", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Atanh, u"atanh", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Open, u"(", +Op::Open, {}, StepRun::Executes, 0, kBeforeOpen | kAfterOpen | kBeforeValue | kAfterValue},
    {Op::Close, u")", +Op::Close, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kAfterValue},
    {Op::BraceOpen, u"{", +Op::BraceOpen, {}, StepRun::Waits, kCplMode, 0},
    {Op::BraceClose, u"}", +Op::BraceClose, {}, StepRun::Waits, kCplMode, kPostfix},
    {Op::RowSeparator, u"|", +Op::RowSeparator, {}, StepRun::Waits, kCplMode, 0},
    {Op::Comma, u",", +Op::Comma, {}, StepRun::Waits, 0, 0},
    {Op::Abs, u"Abs", kClassFunction, raised(u":H", u":G59"), StepRun::Executes, 0, kAfterClose | kBeforeOpen | kFunctionAfterFunction},
    {Op::Mod, u"mod", kClassMultiplicative, {}, StepRun::Waits, kCplMode, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Binomial, u",", kClassMultiplicative, {}, StepRun::Waits, 0, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Det, u"det", kClassFunction, {}, StepRun::Waits, kCplMode, 0},
    {Op::BetaName, u"B", kClassIgnored, {}, StepRun::Waits, 0, kBeforeOpen},
    {Op::BetaComma, u",", kClassAdditive, {}, StepRun::Waits, 0, kBeforeValue | kAfterValue},
    {Op::Si, u"si", kClassFunction, {}, StepRun::Waits, kBaseModes | kCplMode | kMtxMode, kBeforeOpen | kAfterOpen},
    {Op::Density, u"p", kClassIgnored, {}, StepRun::Waits, kCplMode | kMtxMode, kDistributionKind},
    {Op::Distribution, u"P", kClassIgnored, {}, StepRun::Waits, kCplMode | kMtxMode, kDistributionKind},
    {Op::InverseDistribution, u"Z", kClassIgnored, {}, StepRun::Waits, kCplMode | kMtxMode, kDistributionKind},
    {Op::DistNormal, u"N", kClassIgnored, {}, StepRun::Waits, kCplMode | kMtxMode, kDistributionName},
    {Op::DistT, u"t", kClassIgnored, {}, StepRun::Waits, kCplMode | kMtxMode, kDistributionName},
    {Op::DistChi, u"X", kClassIgnored, fixed(u":G3:H4:S2"), StepRun::Waits, kCplMode | kMtxMode, kDistributionName},
    {Op::DistF, u"F", kClassIgnored, {}, StepRun::Waits, kCplMode | kMtxMode, kDistributionName},
    {Op::NameD, u"D", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::NameB, u"B", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::NameD2, u"D", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::NameB2, u"B", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::NameR, u"r", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::NameC, u"c", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::NameF, u"F", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::OpenName, u"(", kClassIgnored, {}, StepRun::Waits, kCplMode | kMtxMode, 0},
    {Op::ComplexAngle, u")", kClassPower, fixed(u":G40"), StepRun::Waits, kCplMode | kMtxMode, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Empty65, {}, kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::Empty66, {}, kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::Sec, u"sec", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Csc, u"csc", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Ctan, u"ctan", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Asec, u"asec", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Acsc, u"acsc", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Actan, u"actan", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Sech, u"sech", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Csch, u"csch", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Ctnh, u"ctnh", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Asech, u"asech", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Acsch, u"acsch", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Actnh, u"actnh", kClassFunction, {}, StepRun::Executes, kBaseModes, kAfterClose | kBeforeOpen | kAfterOpen},
    {Op::Shl, u"shl", kClassFunction, {}, StepRun::Executes, 0, 0},
    {Op::Rtr, u"rtr", kClassFunction, {}, StepRun::Executes, 0, 0},
    {Op::Shr, u"shr", kClassFunction, {}, StepRun::Executes, 0, 0},
    {Op::Rtl, u"rtl", kClassFunction, {}, StepRun::Executes, 0, 0},
    {Op::Cpl, u"cpl", kClassFunction, {}, StepRun::Executes, 0, 0},
    {Op::Nand, u"nand", kClassMultiplicative, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Nor, u"nor", kClassMultiplicative, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Nxor, u"nxor", kClassMultiplicative, {}, StepRun::Executes, 0, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Degrees, u"\u00b0", kClassIgnored, {}, StepRun::Waits, 0, kPostfix | kBeforeValue | kAfterValue},
    {Op::Minutes, u"'", kClassIgnored, {}, StepRun::Waits, 0, kPostfix | kBeforeValue | kAfterValue},
    {Op::Seconds, u"\"", kClassIgnored, {}, StepRun::Waits, 0, kPostfix | kBeforeValue | kAfterValue},
    {Op::Fraction, u"f", kClassIgnored, {}, StepRun::Waits, kCplMode | kMtxMode, kPostfix | kAfterValue | kConstruct},
    {Op::DisplayR, u"R", kClassIgnored, fixed(u"R"), StepRun::Waits, kCplMode | kMtxMode, kPostfix | kAfterValue},
    {Op::SiTera, u"T", kClassIgnored, {}, StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::SiGiga, u"G", kClassIgnored, {}, StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::SiMega, u"M", kClassIgnored, {}, StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::SiKilo, u"k", kClassIgnored, {}, StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::SiHecto, u"h", kClassIgnored, {}, StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::SiDeca, u"da", kClassIgnored, {}, StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::SiDeci, u"d", kClassIgnored, {}, StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::SiCenti, u"c", kClassIgnored, {}, StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::SiMilli, u"m", kClassIgnored, {}, StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::SiMicro, u"\u00b5", kClassIgnored, fixed(u":G13"), StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::SiNano, u"n", kClassIgnored, {}, StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::SiPico, u"p", kClassIgnored, {}, StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::SiFemto, u"f", kClassIgnored, {}, StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::SiAtto, u"a", kClassIgnored, {}, StepRun::Executes, 0, kPostfix | kAfterValue},
    {Op::ProbabilityBetween, u"P", kClassIgnored, {}, StepRun::Waits, kCplMode | kMtxMode, kDistributionKind},
    {Op::TableD, u"D", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::TableR, u"r", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::TableC, u"c", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::TableF, u"F", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::TableB, u"B", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::TableRR, u"R", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::TableCC, u"C", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::TableRMax, u"rMax", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::TableCMax, u"cMax", kClassIgnored, {}, StepRun::Executes, 0, 0},
    {Op::MemoryRecall, {}, +Op::MemoryRecall, {}, StepRun::Executes, 0, 0},
    {Op::Transpose, {}, kClassFunction, raised(u":H", u":ST"), StepRun::Waits, kCplMode, kPostfix | kAfterClose},
    {Op::Product, {}, kClassMultiplicative, fixed(u":G57"), StepRun::Waits, kCplMode, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::CrossProduct, {}, kClassMultiplicative, fixed(u":G58"), StepRun::Waits, kCplMode, kAfterClose | kBeforeOpen | kBeforeValue | kAfterValue},
    {Op::Inverse, {}, kClassFunction, raised(u":H", u":S-1"), StepRun::Waits, kCplMode, kPostfix | kAfterClose},
    {Op::Norm, {}, kClassFunction, raised(u":H", u":G59"), StepRun::Waits, kCplMode, kAfterClose | kBeforeOpen | kAfterOpen | kFunctionAfterFunction},
    {Op::Sum, {}, kClassCalculus, fixed(u":G33"), StepRun::WaitsOutsideTable, kCplMode | kMtxMode, kConstruct},
    {Op::Prod, {}, kClassCalculus, fixed(u":G32"), StepRun::Waits, kCplMode | kMtxMode, kConstruct},
    {Op::Integral, {}, kClassCalculus, fixed(u":G41"), StepRun::Waits, kCplMode | kMtxMode, kConstruct},
    {Op::Derivative, {}, kClassCalculus, fixed(u":G4"), StepRun::Waits, kCplMode | kMtxMode, kConstruct},
    {Op::Op148, {}, +Op::Op148, {}, StepRun::Waits, kCplMode, 0},
    {Op::Gamma, {}, kClassFunction, fixed(u":G29"), StepRun::Waits, 0, kBeforeOpen | kAfterOpen | kDistributionName},
};

constexpr int kHighestCode = +Op::Gamma;

constexpr std::array<OperatorRow, kHighestCode + 1> by_code() {
    std::array<OperatorRow, kHighestCode + 1> table{};
    for (const OperatorRow& r : kRows) table[static_cast<size_t>(+r.code)] = r;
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
