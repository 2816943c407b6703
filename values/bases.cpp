/*
 * Keeps the converter's two lines showing one number in two bases. A choice of base, line or word
 * size first updates the state, then ends in refresh_converter, which reads the active line, cuts
 * the value to the word and writes both lines from it. That order matters, as the text is parsed
 * in the active line's base.
 */
#include "values/bases.h"

#include <cmath>

#include "engine/number_text.h"

namespace zx {

namespace {

const std::array<BaseInfo, kBaseCount> kBases = {{
    {u"Dec", u"Decimal", DataMode::Dec, 0},
    {u"Hex", u"Hex", DataMode::Hex, 1},
    {u"Bin", u"Binary", DataMode::Bin, 2},
    {u"Oct", u"Octal", DataMode::Oct, 3},
}};

// Indexes out of range fall back to decimal, row 0 of kBases.
int valid_base(int base_index) { return (base_index >= 0 && base_index < kBaseCount) ? base_index : 0; }

// Moves the data mode to the active line's base; a change formats the
// current result again in the new mode.
void follow_active_line(CoreState& core, Engine& engine, const ConverterState& conv) {
    int active = conv.active_line == 1 ? 1 : 0;
    DataMode mode = base_info(conv.line_base[static_cast<size_t>(active)]).mode;
    if (core.data_mode() == mode) return;
    core.settings[kSetDataMode] = static_cast<int32_t>(mode);
    format_result(core, engine);
}

}  // namespace

const BaseInfo& base_info(int base_index) { return kBases[static_cast<size_t>(valid_base(base_index))]; }

std::u16string_view word_size_text(int bits) {
    switch (bits) {
        case 8: return u"8Bit";
        case 16: return u"16Bit";
        case 32: return u"32Bit";
        default: return {};
    }
}

uint32_t word_cut(const CoreState& core, double x) {
    double t = std::trunc(x);
    uint32_t word = 0;
    // The cast to int64_t is undefined beyond about 9.22e18, so larger values, infinities and NaN
    // give 0. Negative values wrap: -1 at 8 bits becomes 255, and 300 becomes 44.
    if (std::isfinite(t) && std::fabs(t) < 9.2e18)
        word = static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(t)));
    switch (core.word_size()) {
        case 8: return word & 0xffU;
        case 16: return word & 0xffffU;
        default: return word;
    }
}

void refresh_converter(const CoreState& core, Engine& engine, ConverterState& conv) {
    int active = conv.active_line == 1 ? 1 : 0;
    const BaseInfo& here = base_info(conv.line_base[static_cast<size_t>(active)]);
    const BaseInfo& other = base_info(conv.line_base[static_cast<size_t>(1 - active)]);
    // Both lines come from the cut value, so at 8 bits an entry of 300 itself turns into 44.
    double cut = static_cast<double>(word_cut(core, parse_number(core, engine.text_line, here.parse_kind)));
    engine.text_line = format_number(core, cut, static_cast<int>(here.mode));
    conv.second_line = format_number(core, cut, static_cast<int>(other.mode));
}

void choose_line_base(CoreState& core, Engine& engine, ConverterState& conv, int line, int base_index) {
    if ((line != 0 && line != 1) || base_index < 0 || base_index >= kBaseCount) return;
    conv.line_base[static_cast<size_t>(line)] = base_index;
    // If the inactive line got the new base, the active line's base is unchanged and
    // refresh_converter shows the new one in second_line.
    follow_active_line(core, engine, conv);
    refresh_converter(core, engine, conv);
}

void choose_active_line(CoreState& core, Engine& engine, ConverterState& conv, int line) {
    if (line != 0 && line != 1) return;
    conv.active_line = line;
    follow_active_line(core, engine, conv);
    refresh_converter(core, engine, conv);
}

void choose_word_size(CoreState& core, Engine& engine, CodeText& code, ConverterState& conv, int bits) {
    if (bits != 8 && bits != 16 && bits != 32) return;
    core.settings[kSetWordSize] = bits;
    format_result(core, engine);
    code.text = u":A10";
    code.cursor = 0;
    // The code text was replaced just above, so its tokens are counted again.
    count_tokens(code);
    refresh_converter(core, engine, conv);
}

}  // namespace zx
