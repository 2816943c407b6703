/*
 * Turns the graph record into bytes and back, and guards what comes in. Loading copies at most one
 * record over zeros and then sanitizes it, so the counts and indexes used later lie inside their
 * arrays; saving writes the record's memory as it stands. The function text accessors check the
 * slot number themselves: a bad one reads as empty text and stores nothing.
 */
#include "graph/graph_state.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "numeric/value.h"
#include "platform/files.h"

namespace zx {

static_assert(std::endian::native == std::endian::little,
              "the graph file is read and written as a raw little-endian record");

GraphState cleared_graph_state() {
    GraphState s;
    // The struct has no member initialisers, so its fields would be indeterminate without this.
    std::memset(&s, 0, sizeof s);
    return s;
}

void clear_graph_state(GraphState& state) { std::memset(&state, 0, sizeof state); }

namespace {

int32_t clamp_index(int32_t v, int32_t lo, int32_t hi) { return std::clamp(v, lo, hi); }

}  // namespace

void sanitize_graph_state(GraphState& s) {
    s.count = clamp_index(s.count, 0, kMaxFunctions);
    // With an empty list count - 1 is -1, below the lower bound, which std::clamp does not allow.
    s.selected = s.count == 0 ? 0 : clamp_index(s.selected, 0, s.count - 1);
    s.x_ticks = clamp_index(s.x_ticks, 0, kXTickSlots - 1);
    s.y_ticks = clamp_index(s.y_ticks, 0, kYTickSlots - 1);
    s.angle_ticks = clamp_index(s.angle_ticks, 0, kAngleTickSlots - 1);
    if (s.last_button < 0 || s.last_button > 20 + kMaxFunctions) s.last_button = 0;
    // Nothing is being typed or chosen when a record comes from a file.
    s.input_active = 0;
    s.input_shown = 0;
    s.open_popup = 0;
    s.range_input = 0;
    s.new_function = 0;
    s.input_shown_copy = 0;
    // A file may fill all 255 units; zeroing the last leaves at most 254 characters and a
    // terminator.
    for (auto& text : s.texts) text[kFunctionTextSlot - 1] = 0;
    if (s.data_mode != static_cast<int32_t>(DataMode::Cpl)) s.data_mode = static_cast<int32_t>(DataMode::Dec);
}

GraphState graph_state_from_bytes(const uint8_t* bytes, std::size_t size) {
    GraphState s = cleared_graph_state();
    if (bytes != nullptr) std::memcpy(&s, bytes, std::min(size, sizeof s));
    sanitize_graph_state(s);
    return s;
}

std::vector<uint8_t> graph_state_bytes(const GraphState& state) {
    std::vector<uint8_t> out(sizeof state);
    std::memcpy(out.data(), &state, sizeof state);
    return out;
}

GraphState load_graph_file(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!file_exists(path)) {
        replace_file(path, {});
        return graph_state_from_bytes(nullptr, 0);
    }
    // A longer file is read up to the record's size: read_file_bytes refuses
    // files beyond its limit, so take the whole file up to a sane bound and
    // use its first bytes.
    if (!read_file_bytes(path, bytes, 16u * kGraphFileBytes)) bytes.clear();
    // A file that could not be read arrives here as no bytes and gives the cleared record.
    return graph_state_from_bytes(bytes.data(), bytes.size());
}

bool save_graph_file(const std::string& path, const GraphState& state) {
    return replace_file(path, graph_state_bytes(state));
}

std::u16string_view function_text(const GraphState& state, int n) {
    if (n < 0 || n >= kMaxFunctions) return {};
    const char16_t* t = state.texts[n];
    std::size_t len = 0;
    while (len < kFunctionTextSlot && t[len] != 0) ++len;
    return {t, len};
}

void set_function_text(GraphState& state, int n, std::u16string_view text) {
    if (n < 0 || n >= kMaxFunctions) return;
    // Clearing the whole slot supplies the terminator and removes the tail of a longer old text.
    // The new text must not be a view of this same slot, since its characters would be gone before
    // the copy.
    std::memset(state.texts[n], 0, sizeof state.texts[n]);
    const std::size_t len = std::min<std::size_t>(text.size(), kFunctionTextChars);
    std::copy_n(text.data(), len, state.texts[n]);
}

Rgb function_colour(int n) {
    static constexpr Rgb kColours[kMaxFunctions] = {
        rgb(255, 255, 255), rgb(255, 0, 0),   rgb(0, 255, 0),   rgb(150, 150, 255),
        rgb(255, 255, 0),   rgb(0, 255, 255), rgb(255, 0, 255), rgb(0, 150, 255),
        rgb(0, 255, 200),   rgb(200, 255, 200)};
    return (n >= 0 && n < kMaxFunctions) ? kColours[n] : kBlack;
}

}  // namespace zx
