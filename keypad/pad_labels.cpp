// Key labels of the three pads, the function pages and the label lookup.
//
// Key ideas:
//  - Labels are markup text (plain text, then display tokens). The tables
//    below hold them as the face shows them; the state-dependent ones (the
//    function page, the mode row, the run-mode key) are picked from a PadView.
//  - The same tables give the operator codes of the function pages, so what a
//    key shows and what it sends cannot drift apart.
#include <array>
#include <string_view>

#include "keypad/key_tables.h"
#include "keypad/keypad.h"
#include "numeric/operators.h"
#include "numeric/core_state.h"

namespace zx {
namespace {

using L = std::u16string_view;

// Keys 1..25, shared by pads 0 and 1.
constexpr std::array<L, 25> kCommonLabels = {
    u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u".", u"+", u"-",
    u"*", u"/", u"(", u")", u"=", u"Ans", u"C", u"Mc", u"Mr", u"Ms", u"M+", u"Mn",
};

// Pad 0, keys 26..36 (35 follows the run mode).
constexpr std::array<L, 11> kSimpleTail = {
    u"", u"%", u"(-)", u":G16", u"x:B:H5:S2:b", u"x:B:H5:S1/2:b", u"x:B:H5:S3:b",
    u"x:B:H5:S1/3:b", u"1/x", u"", u"",
};

// Pad 1, keys 26..40.
constexpr std::array<L, 15> kScientificFixed = {
    u"", u"", u":G16", u"", u"M0", u"M1", u"M2", u"\u00b0", u"Abs", u"'", u"E", u":G42",
    u"\"", u"Var", u"",
};

// Pad 2, keys 1..36.
constexpr std::array<L, 36> kBaseLabels = {
    u"0",   u"1",    u"2",   u"3",   u"4",   u"5",    u"6",   u"7",   u"8",
    u"9",   u"A",    u"B",   u"C",   u"D",   u"E",    u"F",   u"+",   u"-",
    u"*",   u"/",    u"not", u"and", u"or",  u"cpl",  u"nand", u"nor", u"xor",
    u"shl", u"rtl",  u"nxor", u"shr", u"rtr", u"Ans",  u"Clr", u"=",   u"",
};

// Mode rows (keys 41..48) by data mode.
constexpr std::array<L, 8> kRowMatrix = {u"Mtx", u",", u"{}", u"|", u"M:H5:S-1", u"M:H5:ST",
                                         u"det", u":G57"};
// Unused places are padded with empty strings so that all mode rows have eight entries and key -
// 41 stays in range for keys 41..48. In vector mode key 46 reads index 5 and gets an empty label.
constexpr std::array<L, 8> kRowVector = {u"Vct", u":G57", u":G58", u":G59", u"()", u"", u"", u""};
constexpr std::array<L, 8> kRowComplex = {u"Cpl", u":G40", u"j", u"", u"", u"", u"", u""};
// Also the row mode_row falls back to. The blanks at indices 1..3 hold the fraction labels at
// indices 4..6, which are keys 45..47.
constexpr std::array<L, 8> kRowDecimal = {u"Dec", u"", u"", u"", u"frc", u"a b/c", u"b/c", u""};
// The base modes keep the decimal row's look but name their mode.
constexpr std::array<L, 8> kRowHex = {u"Hex", u"", u"", u"", u"", u"", u"", u""};
constexpr std::array<L, 8> kRowBin = {u"Bin", u"", u"", u"", u"", u"", u"", u""};
constexpr std::array<L, 8> kRowOct = {u"Oct", u"", u"", u"", u"", u"", u"", u""};

// Function page 0 and 1: label and operator code of each key 49 + i.
constexpr std::array<FunctionKey, 28> kPage0 = {{
    {u"sin", +Op::Sin},       {u"cos", +Op::Cos},        {u"tan", +Op::Tan},        {u"asin", +Op::Asin},
    {u"acos", +Op::Acos},      {u"atan", +Op::Atan},       {u"sec", +Op::Sec},        {u"csc", +Op::Csc},
    {u"ctn", +Op::Ctan},       {u"asec", +Op::Asec},       {u"acsc", +Op::Acsc},       {u"actn", +Op::Actan},
    {u"x:H4:S2", +Op::Square},   {u"x:H4:S3", +Op::Cube},    {u"x:H4:Sy", +Op::Power},    {u"10:H4:Sx", +Op::TenPower},
    {u"x:H4:S1/2", +Op::SquareRoot}, {u"x:H4:S1/3", +Op::CubeRoot},  {u"x:H4:S1/y", +Op::Root},  {u"log", +Op::Lg},
    {u"e:H4:Sx", +Op::ExpPower},   {u"n!", +Op::Factorial},          {u":G33", +Op::Sum},      {u":G32", +Op::Prod},
    {u"ln", +Op::Ln},        {u"1/x", +Op::Reciprocal},         {u"B", +Op::BetaName},          {u":G29", +Op::Gamma},
}};

// With 24 entries this page fills keys 49..72, and 73..80 stay blank. The painter's kFaceForms
// compares whole label strings, so the markup of the normal distribution, the :G29 entry and the
// binomial must stay identical in both places, or those keys lose their special drawn form.
constexpr std::array<FunctionKey, 24> kPage1 = {{
    {u"sinh", +Op::Sinh},   {u"cosh", +Op::Cosh},   {u"tanh", +Op::Tanh},   {u"asinh", +Op::Asinh},
    {u"acosh", +Op::Acosh},  {u"atanh", +Op::Atanh},  {u"sech", +Op::Sech},   {u"csch", +Op::Csch},
    {u"ctanh", +Op::Ctnh},  {u"asech", +Op::Asech},  {u"acsch", +Op::Acsch},  {u"actnh", +Op::Actnh},
    {u"P(a,b)", +Op::ProbabilityBetween}, {u"p(Z=z)", +Op::Density}, {u"P(Z<z)", +Op::Distribution}, {u"Z(P<a)", +Op::InverseDistribution},
    {u"N(:T2:G13:N:S,:G19:S)", +Op::DistNormal},   {u"t(n)", +Op::DistT},   {u":G3:H4:S2:N:S(n)", +Op::DistChi},
    {u"F(m,n)", +Op::DistF}, {u":G29:S(k,:G12:S)", +Op::OpenName},       {u":G41", +Op::Integral},
    {u":G4", +Op::Derivative},   {u"(:B:H4:Sn:T4:Sk:b:N:S)", +Op::Binomial},
}};

// Pages 2 and 3: characters appended to the text line.
constexpr std::array<L, 32> kPage2 = {
    u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j", u"k", u"l", u"m", u"n", u"o", u"p",
    u"q", u"r", u"s", u"t", u"u", u"v", u"w", u"x", u"y", u"z", u",", u" ", u"/", u"*", u"^", u"-",
};
// The 28 entries cover keys 49..76: "," is on key 75 and the space on 76. The space is a real
// one-character label, unlike the empty strings that mark blank keys.
constexpr std::array<L, 28> kPage3 = {
    u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M", u"N",
    u"O", u"P", u"Q", u"R", u"S", u"T", u"U", u"V", u"W", u"X", u"Y", u"Z", u",", u" ",
};
// Pages 4 and 5: the glyph alphabet, 28 glyphs each.
constexpr std::array<L, 56> kGlyphLabels = {
    u":G1",  u":G2",  u":G3",  u":G4",  u":G5",  u":G6",  u":G7",  u":G8",  u":G9",  u":G10",
    u":G11", u":G12", u":G13", u":G14", u":G15", u":G16", u":G17", u":G18", u":G19", u":G20",
    u":G21", u":G22", u":G23", u":G24", u":G25", u":G26", u":G27", u":G28", u":G29", u":G30",
    u":G31", u":G32", u":G33", u":G34", u":G35", u":G36", u":G37", u":G38", u":G39", u":G40",
    u":G41", u":G42", u":G43", u":G44", u":G45", u":G46", u":G47", u":G48", u":G49", u":G50",
    u":G51", u":G52", u":G53", u":G54", u":G55", u":G56",
};
// Page 6: the statistics list, item i on key 49 + i.
constexpr std::array<L, 26> kPage6 = {
    u":N:G33:S x",           u":N:G33:S y",           u"n",
    u":N:G33:S x:B:H4:S2:b", u":N:G33:S y:B:H4:S2:b", u":N:G33:S xy",
    u":N:G33:S x:B:H4:S3:b", u":N:G33:S y:B:H4:S3:b", u":N:G33:S xy:B:H4:S2:b",
    u":N:G33:S x:B:H4:S4:b", u":N:G33:S y:B:H4:S4:b", u":N:G33:S x:B:H4:S2:b:N:Sy",
    u":G65",                 u"Max",                  u"Var",
    u"Plan",                 u":G67",                 u"Min",
    u"Con",                  u"r",                    u"a+blnx",
    u"ae:B:H4:SBx:b",        u"a+bx",                 u"ax:B:H4:Sb:b",
    u"ab:B:H4:S1/x:b",       u"a+bx+cx:B:H4:S2:b",
};

// Page tabs 81..88.
// Plain text (no glyphs), so that they take the tab's label colour.
constexpr std::array<L, 8> kTabLabels = {u"f(x)", u"hyp", u"abc", u"ABC",
                                         u"\u03b1\u03b2\u03b3", u"\u0393\u03a9", u"stat", u""};

// Returns a reference to a table with static storage, so the result stays valid after the call. A
// new data mode shows the decimal row until it gets a case here.
const std::array<L, 8>& mode_row(DataMode m) {
    switch (m) {
        case DataMode::Mtx: return kRowMatrix;
        case DataMode::Vct: return kRowVector;
        case DataMode::Cpl: return kRowComplex;
        case DataMode::Hex: return kRowHex;
        case DataMode::Bin: return kRowBin;
        case DataMode::Oct: return kRowOct;
        default: return kRowDecimal;
    }
}

}  // namespace

// Element i belongs to key 49 + i. The spans differ in length (28 and 24) and are empty for every
// other page, so check i against size() before indexing.
std::span<const FunctionKey> function_page_keys(int page) {
    if (page == 0) return kPage0;
    if (page == 1) return kPage1;
    return {};
}

// Here i counts from 0 at key 49. Pages and indices without an entry give an empty view, so
// key_label can pass on any key of 49..80. The views point at string literals and do not expire.
std::u16string_view function_key_label(int page, int i) {
    if (i < 0) return {};
    // Callers can pass i up to 31 (key 80), but only page 2 has 32 entries. On page 6 key 74 gives
    // i = 25, the last item, while key 75 gives 26 and must come back empty.
    auto pick = [i](auto& table) -> std::u16string_view {
        return i < static_cast<int>(table.size()) ? table[i] : std::u16string_view{};
    };
    switch (page) {
        case 0: return i < static_cast<int>(kPage0.size()) ? kPage0[i].label : L{};
        case 1: return i < static_cast<int>(kPage1.size()) ? kPage1[i].label : L{};
        case 2: return pick(kPage2);
        case 3: return pick(kPage3);
        // The limit is 28 and not the table's size because two pages share the table. Without it
        // keys 77..80 of page 4 would show the first four glyphs of page 5. On page 5, i = 0 reads
        // index 28, ":G29".
        case 4: return i < 28 ? kGlyphLabels[i] : L{};
        case 5: return i < 28 ? kGlyphLabels[28 + i] : L{};
        case 6: return pick(kPage6);
        default: return {};
    }
}

// Collects what the labels depend on, so that key_label, find_key and the painter work from the
// same state. A view is a snapshot: take a new one after the page, data mode or run mode changes.
PadView pad_view(const ShellState& shell, const CoreState& core) {
    PadView v;
    v.pad = pad_layout_of(core);
    v.page = shell.function_page;
    v.data_mode = core.data_mode();
    v.run_mode = core.settings[kSetRunMode];
    return v;
}

// The range tests run upwards, and each one subtracts the first key of its range. On the
// scientific pad with page 0, key 52 passes 25, 40 and 48, then reads entry 52 - 49 = 3, "asin".
// Numbers past the pad's last key give an empty string.
std::u16string key_label(const PadView& view, int key) {
    if (key < 1) return {};
    switch (view.pad) {
        case PadLayout::Simple:
            if (key <= 25) return std::u16string(kCommonLabels[key - 1]);
            // Must come before the test for 36: kSimpleTail has only a blank at 35 - 26 = 9, which
            // would be returned instead.
            if (key == 35) return view.run_mode == 1 ? u"Step" : u"Nrm";
            if (key <= 36) return std::u16string(kSimpleTail[key - 26]);
            return {};
        case PadLayout::Base:
            if (key <= 36) return std::u16string(kBaseLabels[key - 1]);
            return {};
        // Takes unknown pad values as well as the scientific pad, matching the fallback to index 1
        // in find_key and pad_index.
        default:
            if (key <= 25) return std::u16string(kCommonLabels[key - 1]);
            if (key <= 40) return std::u16string(kScientificFixed[key - 26]);
            if (key <= 48) return std::u16string(mode_row(view.data_mode)[key - 41]);
            if (key <= 80) return std::u16string(function_key_label(view.page, key - 49));
            if (key <= 88) return std::u16string(kTabLabels[key - 81]);
            return {};
    }
}

// Finds a key by number ("#52") or by exact label text, markup included, and returns -1 when there
// is none. Labels are those of the given view, so "sinh" is found only while page 1 is showing.
int find_key(const PadView& view, std::u16string_view label) {
    int count = kPadKeyCount[static_cast<int>(view.pad) >= 0 && static_cast<int>(view.pad) <= 2
                                 ? static_cast<int>(view.pad)
                                 : 1];
    if (label.size() >= 2 && label[0] == u'#') {
        int n = 0;
        for (std::size_t i = 1; i < label.size(); ++i) {
            // The limit is tested before the multiplication, so n is at most 1000 there and cannot
            // overflow however long the digits run. Leading zeros are accepted: "#07" is key 7.
            if (label[i] < u'0' || label[i] > u'9' || n > 1000) return -1;
            n = n * 10 + (label[i] - u'0');
        }
        // A key with an empty rectangle has no place on the pad and is refused, such as 29 and 40
        // on the scientific pad.
        return (n >= 1 && n <= count && !key_rect(view.pad, n).empty()) ? n : -1;
    }
    // An empty label would otherwise match the first blank key that has a rectangle, which is key
    // 26 on the simple and scientific pads.
    if (label.empty()) return -1;
    // The lowest number wins when a label occurs twice. With page 3 showing, "C" finds the fixed
    // key 20, so the letter on key 51 can be reached only as "#51".
    for (int k = 1; k <= count; ++k)
        if (key_label(view, k) == label && !key_rect(view.pad, k).empty()) return k;
    return -1;
}

}  // namespace zx
