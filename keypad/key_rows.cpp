// The rows of the three pads, the hit test and the label lookup.
//
// Key ideas:
//  - Every pad is drawn on a grid so that keys line up: pads 0 and 2 are six
//    columns by six rows of 40 x 35 cells; pad 1 stacks the page tabs, four
//    rows of function keys, the mode row and five rows of fixed keys, all on
//    eight 30-pixel columns.
//  - A rectangle is the whole cell (the face is painted inset), so a tap in
//    the hairline between two faces still reaches a key.
//  - Labels are markup text (plain text, then display tokens), written as the
//    face shows them. The rows that follow the function page or the data
//    mode are made at compile time from the page and mode tables below, so
//    what a key shows and what it sends cannot drift apart.
#include <array>
#include <string_view>

#include "keypad/key_rows.h"
#include "numeric/core_state.h"
#include "numeric/operators.h"

namespace zx {
namespace {

using A = KeyAction;
using C = KeyClass;
using L = std::u16string_view;

// Every cell helper below starts at this y, the top of kPadArea in keypad.h. The heights must fill
// the area exactly down to 320: six rows of 35 on pads 0 and 2, and 14 + 4 * 17 + 18 + 5 * 22 =
// 210 on pad 1.
constexpr int kTop = 110;
constexpr uint8_t W = kRowWritesCode;
// W and R are separate bits, so a row can carry both as W | R; a row that leaves the flags out has
// neither.
constexpr uint8_t R = kRowRestsInStep;

// A cell of pads 0 and 2.
constexpr Rect cell(int col, int row) {
    // Right and bottom are exclusive, so neighbouring cells share an edge value without
    // overlapping. cell(3, 2), for example, covers x 120..160 and y 180..215, and the cell below
    // it starts at y 215.
    return Rect{col * 40, kTop + row * 35, (col + 1) * 40, kTop + (row + 1) * 35};
}

// Pad 1: the page tabs (14 high), the function keys (17 high, from y 124),
// the mode row (18 high, from y 192) and the fixed keys (22 high, from y
// 210); `span` columns wide.
constexpr Rect tab_cell(int col) { return Rect{col * 30, kTop, (col + 1) * 30, kTop + 14}; }
// `i` is the key number minus 49 and runs row by row. For i = 10 (key 59) the column is 2 and the
// row 1, which gives x 60..90 and y 141..158. Index 31 is the last that fits, because a fifth row
// would start at y 192, on top of the mode row.
constexpr Rect function_cell(int i) {
    int col = i % 8, row = i / 8;
    return Rect{col * 30, kTop + 14 + row * 17, (col + 1) * 30, kTop + 14 + (row + 1) * 17};
}
// The offsets 82 and 100 are sums of the heights above: tabs 14 plus function rows 68, then 18 for
// this row. Changing one of those heights means changing these offsets and the 100 in fixed_cell
// too.
constexpr Rect mode_cell(int col) { return Rect{col * 30, kTop + 82, (col + 1) * 30, kTop + 100}; }
constexpr Rect fixed_cell(int col, int row, int span = 1) {
    return Rect{col * 30, kTop + 100 + row * 22, (col + span) * 30, kTop + 100 + (row + 1) * 22};
}

// Pad 0: the simple calculator.
constexpr KeyRow kSimpleRows[] = {
    {1, cell(0, 5), u"0", A::Digit, u'0', C::Digit, W},
    {2, cell(0, 4), u"1", A::Digit, u'1', C::Digit, W},
    {3, cell(1, 4), u"2", A::Digit, u'2', C::Digit, W},
    {4, cell(2, 4), u"3", A::Digit, u'3', C::Digit, W},
    {5, cell(0, 3), u"4", A::Digit, u'4', C::Digit, W},
    {6, cell(1, 3), u"5", A::Digit, u'5', C::Digit, W},
    {7, cell(2, 3), u"6", A::Digit, u'6', C::Digit, W},
    {8, cell(0, 2), u"7", A::Digit, u'7', C::Digit, W},
    {9, cell(1, 2), u"8", A::Digit, u'8', C::Digit, W},
    {10, cell(2, 2), u"9", A::Digit, u'9', C::Digit, W},
    {11, cell(1, 5), u".", A::Digit, u'.', C::Digit, W},
    {12, cell(3, 5), u"+", A::Operator, +Op::Plus, C::Operator, W},
    {13, cell(3, 4), u"-", A::Operator, +Op::Minus, C::Operator, W},
    {14, cell(3, 3), u"*", A::Operator, +Op::Times, C::Operator, W},
    {15, cell(3, 2), u"/", A::Operator, +Op::Divide, C::Operator, W},
    {16, cell(4, 2), u"(", A::Operator, +Op::Open, C::Operator, W},
    {17, cell(5, 2), u")", A::Operator, +Op::Close, C::Operator, W},
    {18, cell(5, 5), u"=", A::Equals, 0, C::Command, W},
    {19, cell(4, 5), u"Ans", A::Answer, 0, C::Command, W},
    {20, cell(5, 4), u"C", A::Clear, 0, C::Command},
    {21, cell(0, 0), u"Mc", A::MemoryClear, 0, C::Memory},
    {22, cell(1, 0), u"Mr", A::MemoryRecall, 0, C::Memory},
    {23, cell(2, 0), u"Ms", A::MemoryStore, 0, C::Memory},
    {24, cell(3, 0), u"M+", A::MemoryAdd, 0, C::Memory},
    {25, cell(4, 0), u"Mn", A::MemoryPanel, 0, C::Memory},
    {26, cell(5, 0), u"", A::Menu, 0, C::Command},
    {27, cell(5, 3), u"%", A::Operator, +Op::Percent, C::Operator, W},
    {28, cell(2, 5), u"(-)", A::Operator, +Op::SignChange, C::Operator, W},
    {29, cell(4, 4), u":G16", A::Pi, 0, C::Operator, W},
    {30, cell(2, 1), u"x:B:H5:S2:b", A::Operator, +Op::Square, C::Operator, W},
    {31, cell(3, 1), u"x:B:H5:S1/2:b", A::Operator, +Op::SquareRoot, C::Operator, W},
    {32, cell(4, 1), u"x:B:H5:S3:b", A::Operator, +Op::Cube, C::Operator, W},
    {33, cell(5, 1), u"x:B:H5:S1/3:b", A::Operator, +Op::CubeRoot, C::Operator, W},
    {34, cell(4, 3), u"1/x", A::Operator, +Op::Reciprocal, C::Operator, W},
    {35, cell(0, 1), u"Nrm", A::RunMode, 0, C::Command, 0, Shown::InRunMode, 0},
    {35, cell(0, 1), u"Step", A::RunMode, 0, C::Command, 0, Shown::InRunMode, 1},
    {36, cell(1, 1), u"", A::Undo, 0, C::Command},
};

// Pad 2: the base converse calculator.
constexpr KeyRow kBaseRows[] = {
    {1, cell(2, 5), u"0", A::BaseDigit, u'0', C::Digit},
    {2, cell(2, 4), u"1", A::BaseDigit, u'1', C::Digit},
    {3, cell(3, 4), u"2", A::BaseDigit, u'2', C::Digit},
    {4, cell(4, 4), u"3", A::BaseDigit, u'3', C::Digit},
    {5, cell(2, 3), u"4", A::BaseDigit, u'4', C::Digit},
    {6, cell(3, 3), u"5", A::BaseDigit, u'5', C::Digit},
    {7, cell(4, 3), u"6", A::BaseDigit, u'6', C::Digit},
    {8, cell(2, 2), u"7", A::BaseDigit, u'7', C::Digit},
    {9, cell(3, 2), u"8", A::BaseDigit, u'8', C::Digit},
    {10, cell(4, 2), u"9", A::BaseDigit, u'9', C::Digit},
    {11, cell(0, 2), u"A", A::BaseDigit, u'A', C::Digit},
    {12, cell(1, 2), u"B", A::BaseDigit, u'B', C::Digit},
    {13, cell(0, 3), u"C", A::BaseDigit, u'C', C::Digit},
    {14, cell(1, 3), u"D", A::BaseDigit, u'D', C::Digit},
    {15, cell(0, 4), u"E", A::BaseDigit, u'E', C::Digit},
    {16, cell(1, 4), u"F", A::BaseDigit, u'F', C::Digit},
    {17, cell(5, 5), u"+", A::BaseOperator, +Op::Plus, C::Operator},
    {18, cell(5, 4), u"-", A::BaseOperator, +Op::Minus, C::Operator},
    {19, cell(5, 3), u"*", A::BaseOperator, +Op::Times, C::Operator},
    {20, cell(5, 2), u"/", A::BaseOperator, +Op::Divide, C::Operator},
    {21, cell(0, 0), u"not", A::BaseOperator, +Op::Not, C::Plain},
    {22, cell(1, 0), u"and", A::BaseOperator, +Op::And, C::Plain},
    {23, cell(2, 0), u"or", A::BaseOperator, +Op::Or, C::Plain},
    {24, cell(0, 1), u"cpl", A::BaseOperator, +Op::Cpl, C::Plain},
    {25, cell(4, 0), u"nand", A::BaseOperator, +Op::Nand, C::Plain},
    {26, cell(5, 0), u"nor", A::BaseOperator, +Op::Nor, C::Plain},
    {27, cell(3, 0), u"xor", A::BaseOperator, +Op::Xor, C::Plain},
    {28, cell(2, 1), u"shl", A::BaseOperator, +Op::Shl, C::Plain},
    {29, cell(4, 1), u"rtl", A::BaseOperator, +Op::Rtl, C::Plain},
    {30, cell(1, 1), u"nxor", A::BaseOperator, +Op::Nxor, C::Plain},
    {31, cell(3, 1), u"shr", A::BaseOperator, +Op::Shr, C::Plain},
    {32, cell(5, 1), u"rtr", A::BaseOperator, +Op::Rtr, C::Plain},
    {33, cell(3, 5), u"Ans", A::BaseAnswer, 0, C::Memory},
    {34, cell(1, 5), u"Clr", A::Clear, 0, C::Command},
    {35, cell(4, 5), u"=", A::BaseEquals, 0, C::Command},
    {36, cell(0, 5), u"", A::Menu, 0, C::Command},
};

// Pad 1, the keys that never change: 1..40 and the page tabs 81..88.
// Keys 29 and 40 have no face.
constexpr KeyRow kScientificFixedRows[] = {
    {1, fixed_cell(2, 4, 2), u"0", A::Digit, u'0', C::Digit, W},
    {2, fixed_cell(2, 3), u"1", A::Digit, u'1', C::Digit, W},
    {3, fixed_cell(3, 3), u"2", A::Digit, u'2', C::Digit, W},
    {4, fixed_cell(4, 3), u"3", A::Digit, u'3', C::Digit, W},
    {5, fixed_cell(2, 2), u"4", A::Digit, u'4', C::Digit, W},
    {6, fixed_cell(3, 2), u"5", A::Digit, u'5', C::Digit, W},
    {7, fixed_cell(4, 2), u"6", A::Digit, u'6', C::Digit, W},
    {8, fixed_cell(2, 1), u"7", A::Digit, u'7', C::Digit, W},
    {9, fixed_cell(3, 1), u"8", A::Digit, u'8', C::Digit, W},
    {10, fixed_cell(4, 1), u"9", A::Digit, u'9', C::Digit, W},
    {11, fixed_cell(4, 4), u".", A::Digit, u'.', C::Digit, W},
    {12, fixed_cell(5, 4), u"+", A::Operator, +Op::Plus, C::Operator, W},
    {13, fixed_cell(5, 3), u"-", A::Operator, +Op::Minus, C::Operator, W},
    {14, fixed_cell(5, 2), u"*", A::Operator, +Op::Times, C::Operator, W},
    {15, fixed_cell(5, 1), u"/", A::Operator, +Op::Divide, C::Operator, W},
    {16, fixed_cell(6, 1), u"(", A::Operator, +Op::Open, C::Operator, W},
    {17, fixed_cell(7, 1), u")", A::Operator, +Op::Close, C::Operator, W},
    {18, fixed_cell(6, 4, 2), u"=", A::Equals, 0, C::Command, W},
    {19, fixed_cell(7, 3), u"Ans", A::Answer, 0, C::Command, W},
    {20, fixed_cell(7, 0), u"C", A::Clear, 0, C::Command},
    {21, fixed_cell(2, 0), u"Mc", A::MemoryClear, 0, C::Memory},
    {22, fixed_cell(3, 0), u"Mr", A::MemoryRecall, 0, C::Memory},
    {23, fixed_cell(4, 0), u"Ms", A::MemoryStore, 0, C::Memory},
    {24, fixed_cell(5, 0), u"M+", A::MemoryAdd, 0, C::Memory},
    {25, fixed_cell(6, 0), u"Mn", A::MemoryPanel, 0, C::Memory},
    {26, fixed_cell(0, 0), u"", A::Menu, 0, C::Command},
    {27, fixed_cell(1, 0), u"", A::Swap, 0, C::Command},
    {28, fixed_cell(6, 2), u":G16", A::Pi, 0, C::Operator, W},
    {29, Rect{}, u"", A::None, 0, C::Operator, W},
    {30, fixed_cell(0, 1), u"M0", A::SelectMemory, 0, C::Memory, R},
    {31, fixed_cell(1, 1), u"M1", A::SelectMemory, 1, C::Memory, R},
    {32, fixed_cell(0, 2), u"M2", A::SelectMemory, 2, C::Memory, R},
    {33, fixed_cell(0, 3), u"\u00b0", A::Operator, +Op::Degrees, C::Operator, W},
    {34, fixed_cell(1, 2), u"Abs", A::Operator, +Op::Abs, C::Operator, W},
    {35, fixed_cell(1, 3), u"'", A::Operator, +Op::Minutes, C::Operator, W | R},
    {36, fixed_cell(6, 3), u"E", A::Argument, 0, C::Operator, W | R},
    {37, fixed_cell(1, 4), u":G42", A::Operator, +Op::SignChange, C::Operator, W},
    {38, fixed_cell(0, 4), u"\"", A::Operator, +Op::Seconds, C::Operator, W},
    {39, fixed_cell(7, 2), u"Var", A::VariablePopup, 0, C::Operator, W},
    {40, Rect{}, u"", A::None, 0, C::Operator},
    // The page tabs: plain text (no glyphs), so that they take the tab's
    // label colour.
    {81, tab_cell(0), u"f(x)", A::PageTab, 0, C::Plain},
    {82, tab_cell(1), u"hyp", A::PageTab, 1, C::Plain},
    {83, tab_cell(2), u"abc", A::PageTab, 2, C::Plain},
    {84, tab_cell(3), u"ABC", A::PageTab, 3, C::Plain},
    {85, tab_cell(4), u"\u03b1\u03b2\u03b3", A::PageTab, 4, C::Plain},
    {86, tab_cell(5), u"\u0393\u03a9", A::PageTab, 5, C::Plain},
    {87, tab_cell(6), u"stat", A::PageTab, 6, C::Plain},
    {88, tab_cell(7), u"", A::PageTab, 7, C::Plain},
};

// A key of a function page or of the mode row, before it is placed.
struct Face {
    // An empty label marks a gap: the entry still uses up its key number, but make_scientific()
    // writes no row for it.
    L label;
    // With the default, a labelled entry still gets a row and is painted, but pressing it has no
    // action of its own; kRowOther and the statistics page use this.
    KeyAction action = A::None;
    int code = 0;
};
using Faces = std::span<const Face>;

// The mode row (keys 41..48) by data mode: the first key opens the data
// type popup; the rest of the row belongs to the mode.
constexpr Face kRowMatrix[] = {
    {u"Mtx", A::DataTypePopup},           {u",", A::Operator, +Op::Comma},
    {u"{}", A::Braces},                   {u"|", A::Character, u'|'},
    {u"M:H5:S-1", A::Operator, +Op::Inverse}, {u"M:H5:ST", A::Operator, +Op::Transpose},
    {u"det", A::Operator, +Op::Det},      {u":G57", A::Operator, +Op::Product},
};
// The row stops at key 45, so keys 46..48 have no row in this mode and key_row() returns null for
// them. Their rectangles still exist, because the matrix row fills all eight places.
constexpr Face kRowVector[] = {
    {u"Vct", A::DataTypePopup},
    {u":G57", A::Operator, +Op::Product},
    {u":G58", A::Operator, +Op::CrossProduct},
    {u":G59", A::Operator, +Op::Norm},
    {u"()", A::VectorTemplate},
};
// Position sets the key number, 41 plus the index: the angle operator sits on key 42 and j on key
// 43. Reordering the entries moves the keys.
constexpr Face kRowComplex[] = {
    {u"Cpl", A::DataTypePopup},
    {u":G40", A::Operator, +Op::ComplexAngle},
    {u"j", A::Character, u'j'},
};
// The three empty entries hold keys 42..44 open so that the fraction keys land on 45, 46 and 47.
// Without them `frc` would slide to key 42.
constexpr Face kRowDecimal[] = {
    {u"Dec", A::DataTypePopup}, {}, {}, {},
    {u"frc", A::FractionTemplate}, {u"a b/c", A::FractionDisplay, 1}, {u"b/c", A::FractionDisplay, 2},
};
// The base modes keep the decimal row's look but name their mode; a data
// mode without a row of its own shows the decimal row, which does nothing
// there but open the popup.
constexpr Face kRowHex[] = {{u"Hex", A::DataTypePopup}};
constexpr Face kRowBin[] = {{u"Bin", A::DataTypePopup}};
constexpr Face kRowOct[] = {{u"Oct", A::DataTypePopup}};
// The gaps match those of the decimal row, so the labels appear in the same places; the last three
// entries leave the action at its default.
constexpr Face kRowOther[] = {{u"Dec", A::DataTypePopup}, {}, {}, {}, {u"frc"}, {u"a b/c"}, {u"b/c"}};

// Indexed by DataMode.
constexpr Faces kModeRows[8] = {kRowHex, kRowMatrix, kRowDecimal, kRowComplex,
                                kRowBin, kRowVector, kRowOther,   kRowOct};

// Function pages 0 and 1: operators.
constexpr Face kPage0[] = {
    {u"sin", A::FunctionKey, +Op::Sin},          {u"cos", A::FunctionKey, +Op::Cos},
    {u"tan", A::FunctionKey, +Op::Tan},          {u"asin", A::FunctionKey, +Op::Asin},
    {u"acos", A::FunctionKey, +Op::Acos},        {u"atan", A::FunctionKey, +Op::Atan},
    {u"sec", A::FunctionKey, +Op::Sec},          {u"csc", A::FunctionKey, +Op::Csc},
    {u"ctn", A::FunctionKey, +Op::Ctan},         {u"asec", A::FunctionKey, +Op::Asec},
    {u"acsc", A::FunctionKey, +Op::Acsc},        {u"actn", A::FunctionKey, +Op::Actan},
    {u"x:H4:S2", A::FunctionKey, +Op::Square},   {u"x:H4:S3", A::FunctionKey, +Op::Cube},
    {u"x:H4:Sy", A::FunctionKey, +Op::Power},    {u"10:H4:Sx", A::FunctionKey, +Op::TenPower},
    {u"x:H4:S1/2", A::FunctionKey, +Op::SquareRoot}, {u"x:H4:S1/3", A::FunctionKey, +Op::CubeRoot},
    {u"x:H4:S1/y", A::FunctionKey, +Op::Root},   {u"log", A::FunctionKey, +Op::Lg},
    {u"e:H4:Sx", A::FunctionKey, +Op::ExpPower}, {u"n!", A::FunctionKey, +Op::Factorial},
    {u":G33", A::FunctionKey, +Op::Sum},         {u":G32", A::FunctionKey, +Op::Prod},
    {u"ln", A::FunctionKey, +Op::Ln},            {u"1/x", A::FunctionKey, +Op::Reciprocal},
    {u"B", A::FunctionKey, +Op::BetaName},       {u":G29", A::FunctionKey, +Op::Gamma},
};
// The 24 entries take keys 49..72. Keys 73..80 have no row on this page, although page 2 gives
// them rows and thereby their rectangles.
constexpr Face kPage1[] = {
    {u"sinh", A::FunctionKey, +Op::Sinh},        {u"cosh", A::FunctionKey, +Op::Cosh},
    {u"tanh", A::FunctionKey, +Op::Tanh},        {u"asinh", A::FunctionKey, +Op::Asinh},
    {u"acosh", A::FunctionKey, +Op::Acosh},      {u"atanh", A::FunctionKey, +Op::Atanh},
    {u"sech", A::FunctionKey, +Op::Sech},        {u"csch", A::FunctionKey, +Op::Csch},
    {u"ctanh", A::FunctionKey, +Op::Ctnh},       {u"asech", A::FunctionKey, +Op::Asech},
    {u"acsch", A::FunctionKey, +Op::Acsch},      {u"actnh", A::FunctionKey, +Op::Actnh},
    {u"P(a,b)", A::FunctionKey, +Op::ProbabilityBetween},
    {u"p(Z=z)", A::FunctionKey, +Op::Density},
    {u"P(Z<z)", A::FunctionKey, +Op::Distribution},
    {u"Z(P<a)", A::FunctionKey, +Op::InverseDistribution},
    {u"N(:T2:G13:N:S,:G19:S)", A::FunctionKey, +Op::DistNormal},
    {u"t(n)", A::FunctionKey, +Op::DistT},
    {u":G3:H4:S2:N:S(n)", A::FunctionKey, +Op::DistChi},
    {u"F(m,n)", A::FunctionKey, +Op::DistF},
    {u":G29:S(k,:G12:S)", A::FunctionKey, +Op::OpenName},
    {u":G41", A::FunctionKey, +Op::Integral},
    {u":G4", A::FunctionKey, +Op::Derivative},
    {u"(:B:H4:Sn:T4:Sk:b:N:S)", A::FunctionKey, +Op::Binomial},
};

// Pages 2 and 3: characters appended to the text line.
constexpr L kPage2[] = {
    u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j", u"k", u"l", u"m", u"n", u"o", u"p",
    u"q", u"r", u"s", u"t", u"u", u"v", u"w", u"x", u"y", u"z", u",", u" ", u"/", u"*", u"^", u"-",
};
// Z is entry 25 and so sits on key 74, followed by the comma on 75 and the space on 76. The space
// is a real label of one character, not an empty one, and can be looked up like any other.
constexpr L kPage3[] = {
    u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M", u"N",
    u"O", u"P", u"Q", u"R", u"S", u"T", u"U", u"V", u"W", u"X", u"Y", u"Z", u",", u" ",
};
// Pages 4 and 5: the glyph alphabet, 28 glyphs each.
constexpr L kPage4[] = {
    u":G1",  u":G2",  u":G3",  u":G4",  u":G5",  u":G6",  u":G7",  u":G8",  u":G9",  u":G10",
    u":G11", u":G12", u":G13", u":G14", u":G15", u":G16", u":G17", u":G18", u":G19", u":G20",
    u":G21", u":G22", u":G23", u":G24", u":G25", u":G26", u":G27", u":G28",
};
// Glyph n of this page is on key n + 20, so :G29 is on key 49 and :G56 on key 76. On the page
// before it is key n + 48.
constexpr L kPage5[] = {
    u":G29", u":G30", u":G31", u":G32", u":G33", u":G34", u":G35", u":G36", u":G37", u":G38",
    u":G39", u":G40", u":G41", u":G42", u":G43", u":G44", u":G45", u":G46", u":G47", u":G48",
    u":G49", u":G50", u":G51", u":G52", u":G53", u":G54", u":G55", u":G56",
};
// Indexed by page - 2. The same pages are empty in kPages, so that a page gets its rows from one
// of the two tables and not from both.
constexpr std::span<const L> kTextPages[4] = {kPage2, kPage3, kPage4, kPage5};

// Page 6: the statistics list, item i on key 49 + i; the statistics screen
// acts on them.
constexpr Face kPage6[] = {
    {u":N:G33:S x"},           {u":N:G33:S y"},           {u"n"},
    {u":N:G33:S x:B:H4:S2:b"}, {u":N:G33:S y:B:H4:S2:b"}, {u":N:G33:S xy"},
    {u":N:G33:S x:B:H4:S3:b"}, {u":N:G33:S y:B:H4:S3:b"}, {u":N:G33:S xy:B:H4:S2:b"},
    {u":N:G33:S x:B:H4:S4:b"}, {u":N:G33:S y:B:H4:S4:b"}, {u":N:G33:S x:B:H4:S2:b:N:Sy"},
    {u":G65"},                 {u"Max"},                  {u"Var"},
    {u"Plan"},                 {u":G67"},                 {u"Min"},
    {u"Con"},                  {u"r"},                    {u"a+blnx"},
    {u"ae:B:H4:SBx:b"},        {u"a+bx"},                 {u"ax:B:H4:Sb:b"},
    {u"ab:B:H4:S1/x:b"},       {u"a+bx+cx:B:H4:S2:b"},
};
// The operator pages and the statistics page; pages 2..5 are text pages.
constexpr Faces kPages[7] = {kPage0, kPage1, {}, {}, {}, {}, kPage6};

// This has to count by the same test that make_scientific() uses to skip entries, because the
// result sizes its array. For kRowDecimal it gives 4 of the 7 entries.
constexpr std::size_t labelled(Faces faces) {
    std::size_t n = 0;
    for (const Face& f : faces) n += !f.label.empty();
    return n;
}
// Sums a whole table of rows or pages; an empty span, as kPages has for the text pages, adds 0.
constexpr std::size_t labelled(std::span<const Faces> sets) {
    std::size_t n = 0;
    for (Faces f : sets) n += labelled(f);
    return n;
}

// Text pages have no gaps, so their plain sizes are counted: 32 + 28 + 28 + 28 = 116.
constexpr std::size_t kTextRowCount = std::size(kPage2) + std::size(kPage3) + std::size(kPage4) + std::size(kPage5);
// With the present tables this is 48 fixed rows, 27 mode row entries, 78 operator and statistics
// entries and 116 text entries, 269 in all. Adding an entry to a table changes the total by
// itself.
constexpr std::size_t kScientificRowCount =
    std::size(kScientificFixedRows) + labelled(kModeRows) + labelled(kPages) + kTextRowCount;

// Pad 1's table: the fixed rows, then a row per labelled key of every mode
// row and function page. The mode row rests in the step run (its status
// line has the data type item).
constexpr std::array<KeyRow, kScientificRowCount> make_scientific() {
    // The array must come out exactly full. One row too many would index past its end, and a
    // leftover row would keep key number 0, which slots_of() cannot place; as both run at compile
    // time, either mistake stops the build.
    std::array<KeyRow, kScientificRowCount> rows{};
    std::size_t n = 0;
    for (const KeyRow& r : kScientificFixedRows) rows[n++] = r;
    // The loop counter becomes the row's `state`, which row_shown() compares with the data mode,
    // so the order of kModeRows decides which mode shows which row.
    for (int mode = 0; mode < 8; ++mode)
        for (std::size_t i = 0; i < kModeRows[mode].size(); ++i) {
            const Face& f = kModeRows[mode][i];
            // Skipping leaves `i` counting but not `n`: the gap keeps its key number and no array
            // place is spent on it.
            if (f.label.empty()) continue;
            int key = 41 + static_cast<int>(i);
            // Key 41 gets R alone, as it opens the data type popup; keys 42..48 get R | W. The
            // conversion to uint8_t is needed because the expression is an int, and braces do not
            // allow that narrowing.
            rows[n++] = KeyRow{key,      mode_cell(key - 41), f.label,          f.action,
                               f.code,   C::Operator,         uint8_t(R | (key > 41 ? W : 0)),
                               Shown::InDataMode,             mode};
        }
    // Seven pages, 0..6, get rows. In a view with any other page number no function key has a row
    // to show.
    for (int page = 0; page < 7; ++page) {
        if (page >= 2 && page <= 5)
            for (std::size_t i = 0; i < kTextPages[page - 2].size(); ++i) {
                int key = 49 + static_cast<int>(i);
                // The row carries no code: AppendText works on the label, so the text shown is
                // also the text that is entered.
                rows[n++] = KeyRow{key,         function_cell(key - 49), kTextPages[page - 2][i],
                                   A::AppendText, 0, C::Operator, W, Shown::OnPage, page};
            }
        // For pages 2..5 this span is empty and the loop does nothing, so it needs no test of the
        // page.
        for (std::size_t i = 0; i < kPages[page].size(); ++i) {
            const Face& f = kPages[page][i];
            if (f.label.empty()) continue;
            int key = 49 + static_cast<int>(i);
            rows[n++] = KeyRow{key,    function_cell(key - 49), f.label, f.action, f.code,
                               C::Operator, W,                   Shown::OnPage, page};
        }
    }
    return rows;
}
// Built once at compile time. The labels are views of string literals, which last as long as the
// program, so copying rows around leaves them valid.
constexpr std::array<KeyRow, kScientificRowCount> kScientificRows = make_scientific();

// The key slots of a pad, in key-number order: the first row of each key.
template <std::size_t Keys>
constexpr std::array<KeyDef, Keys> slots_of(std::span<const KeyRow> rows) {
    std::array<KeyDef, Keys> keys{};
    // Numbers are set before any row is read, so a key that had no row at all would still report
    // its own number, with an empty rectangle.
    for (std::size_t k = 0; k < Keys; ++k) keys[k].number = static_cast<int>(k) + 1;
    // Walking backwards lets the first row of a key overwrite its later ones; on pad 0 the `Nrm`
    // row of key 35 is written after the `Step` row. The test compares before it decrements, so
    // the unsigned index handles row 0 and then stops.
    for (std::size_t i = rows.size(); i-- > 0;) {
        const KeyRow& r = rows[i];
        // Needs 1 <= r.number <= Keys. The label and the action are dropped here, since they can
        // differ between the rows of one key while the rectangle and colour may not.
        keys[static_cast<std::size_t>(r.number - 1)] = KeyDef{r.number, r.rect, r.colour};
    }
    return keys;
}
// The simple table has 37 rows for 36 slots, because key 35 has a row for each run mode. A new key
// also needs its count raised in kPadKeyCount.
constexpr auto kSimpleKeys = slots_of<kPadKeyCount[0]>(kSimpleRows);
constexpr auto kScientificKeys = slots_of<kPadKeyCount[1]>(kScientificRows);
constexpr auto kBaseKeys = slots_of<kPadKeyCount[2]>(kBaseRows);

// Any value outside 0..2 becomes pad 1, the same fallback that pad_layout_of() uses, so the rows
// and the slots are always taken from the same pad.
int pad_index(PadLayout pad) {
    int p = static_cast<int>(pad);
    return (p >= 0 && p <= 2) ? p : 1;
}

// Tells whether a row is the one in force for the view. Each state kind reads one field of the
// view and ignores the others, so changing the page, for example, leaves the mode row as it is.
bool row_shown(const KeyRow& r, const PadView& view) {
    switch (r.shown) {
        case Shown::Always: return true;
        // The page is compared as it stands, without a fallback, so a page without rows leaves the
        // function keys blank.
        case Shown::OnPage: return view.page == r.state;
        case Shown::InDataMode: {
            // A data mode outside 0..7 counts as Mode6 here instead of being compared as it is,
            // when it would match no row.
            int m = static_cast<int>(view.data_mode);
            return (m >= 0 && m <= 7 ? m : static_cast<int>(DataMode::Mode6)) == r.state;
        }
        // Any run mode other than 1 counts as the normal run, so exactly one of the two rows of
        // key 35 is shown.
        case Shown::InRunMode: return (view.run_mode == 1 ? 1 : 0) == r.state;
    }
    return false;
}

}  // namespace

// Returns the rows of every state together, so a reader that wants what is on screen must filter
// them with row_shown(), as key_row() and find_key() do. The span refers to a constant table and
// stays valid.
std::span<const KeyRow> pad_rows(PadLayout pad) {
    switch (pad_index(pad)) {
        case 0: return kSimpleRows;
        case 2: return kBaseRows;
        default: return kScientificRows;
    }
}

// Has one entry per key whatever the state, unlike pad_rows(), so entry k - 1 can be indexed
// directly for key k.
std::span<const KeyDef> pad_keys(PadLayout pad) {
    switch (pad_index(pad)) {
        case 0: return kSimpleKeys;
        case 2: return kBaseKeys;
        default: return kScientificKeys;
    }
}

// Scans from the start and stops at the first row with this number that is in force. The pointer
// leads into the constant table, so it needs no release. A row without a label is still returned:
// key 29 of pad 1 gives its None row, while key 46 in vector mode gives null.
const KeyRow* key_row(const PadView& view, int key) {
    for (const KeyRow& r : pad_rows(view.pad))
        if (r.number == key && row_shown(r, view)) return &r;
    return nullptr;
}

// Works from the cells alone and knows nothing of the page or mode. A tap on the place of key 73
// therefore returns 73 even on function page 1, where that key has no row; the caller finds that
// out from key_row().
int keypad_hit(PadLayout pad, int x, int y) {
    for (const KeyDef& k : pad_keys(pad))
        if (k.rect.contains(x, y)) return k.number;
    return -1;
}

Rect key_rect(PadLayout pad, int key) {
    auto keys = pad_keys(pad);
    // The check comes before the subtraction, so key 0, a -1 from keypad_hit() or key 89 on pad 1
    // gives an empty rectangle instead of an index outside the slots.
    if (key < 1 || key > static_cast<int>(keys.size())) return Rect{};
    return keys[static_cast<std::size_t>(key - 1)].rect;
}

// For the wide 0 key of pad 1, x is (60 + 120) / 2 = 90 and y is (298 + 320) / 2 = 309, a point
// inside its cell. A key without a face has no useful centre; find_key() does not return such
// keys.
Point key_centre(PadLayout pad, int key) {
    Rect r = key_rect(pad, key);
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Takes a snapshot: the view does not follow later changes of page, mode or pad, so it has to be
// made again after them.
PadView pad_view(const ShellState& shell, const CoreState& core) {
    PadView v;
    v.pad = pad_layout_of(core);
    v.page = shell.function_page;
    v.data_mode = core.data_mode();
    v.run_mode = core.settings[kSetRunMode];
    return v;
}

// Returns a copy the caller owns. An empty result does not tell a key without a row from a key
// whose row has an empty label, such as the menu key; key_row() does.
std::u16string key_label(const PadView& view, int key) {
    const KeyRow* r = key_row(view, key);
    return r ? std::u16string(r->label) : std::u16string();
}

// Accepts either "#N" or the exact label markup. The first form depends on the pad alone, the
// second also on the page and the modes in the view.
int find_key(const PadView& view, std::u16string_view label) {
    int count = static_cast<int>(pad_keys(view.pad).size());
    // A lone "#" is too short for a number and goes on to the label search below.
    if (label.size() >= 2 && label[0] == u'#') {
        int n = 0;
        for (std::size_t i = 1; i < label.size(); ++i) {
            // The limit is tested before the multiplication, so n is at most 1000 * 10 + 9 = 10009
            // and a long run of digits cannot overflow. One character that is not a digit rejects
            // the whole name; leading zeros are accepted, so "#007" is key 7.
            if (label[i] < u'0' || label[i] > u'9' || n > 1000) return -1;
            n = n * 10 + (label[i] - u'0');
        }
        // The key must have a rectangle but need not show anything now: on pad 1 "#29" gives -1,
        // while "#46" gives 46 even in vector mode.
        return (n >= 1 && n <= count && !key_rect(view.pad, n).empty()) ? n : -1;
    }
    // Without this test an empty name would match a key whose label is empty, such as the menu
    // key.
    if (label.empty()) return -1;
    // The lowest key number that shows the label.
    int found = -1;
    // All rows are scanned, because one label can be on several keys and the table is not in key
    // order: the tabs 81..88 come before keys 41..80. With page 3 up, "C" is on key 20 and on key
    // 51, and the clear key 20 is returned; the letter can still be reached as "#51".
    for (const KeyRow& r : pad_rows(view.pad))
        if (r.label == label && !r.rect.empty() && row_shown(r, view) && (found < 0 || r.number < found))
            found = r.number;
    return found;
}

}  // namespace zx
