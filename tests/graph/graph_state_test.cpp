// The graph file: the record byte for byte, and damaged files read safely.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "graph/graph_state.h"
#include "numeric/value.h"
#include "platform/files.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

// Pins the byte layout of the graph record and what reading does with short, long or damaged data.
// States are turned into bytes and back, first in memory and then through a file in a temporary
// folder. The put helper patches single fields into a raw buffer at fixed offsets, which lets a
// test build records that the writer would not produce. It copies with memcpy, so the offset needs
// no alignment, but the buffer must already reach offset + sizeof v.
template <typename T>
void put(std::vector<uint8_t>& bytes, std::size_t offset, T v) {
    std::memcpy(bytes.data() + offset, &v, sizeof v);
}

TEST(GraphFile, RecordRoundTripsByteForByte) {
    GraphState s = cleared_graph_state();
    s.count = 3;
    s.selected = 2;
    s.x_lower = -2.5;
    s.y_upper = 1e300;
    // The very last sample slot: any mistake in the array dimensions or their order moves it.
    s.samples[9][200][1] = 42.0;
    s.data_mode = static_cast<int32_t>(DataMode::Cpl);
    set_function_text(s, 0, u":E:O13");
    const std::vector<uint8_t> bytes = graph_state_bytes(s);
    ASSERT_EQ(bytes.size(), 39144u);
    // Fields land at the file's offsets.
    int32_t count = 0;
    double x_lower = 0.0, last_sample = 0.0;
    char16_t first_char = 0;
    std::memcpy(&count, bytes.data() + 64, 4);
    std::memcpy(&x_lower, bytes.data() + 328, 8);
    // Ten functions of 201 points with two doubles each take 32160 bytes from offset 1880, so the
    // samples end at 34040, where the texts begin. This slot is at 1880 + 2009 * 16 + 8 = 34032,
    // the last eight bytes before them.
    std::memcpy(&last_sample, bytes.data() + 1880 + (9 * 201 + 200) * 16 + 8, 8);
    std::memcpy(&first_char, bytes.data() + 34040, 2);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(x_lower, -2.5);
    EXPECT_EQ(last_sample, 42.0);
    EXPECT_EQ(first_char, u':');

    const GraphState back = graph_state_from_bytes(bytes.data(), bytes.size());
    // Comparing the bytes again covers every field, including those not set above.
    EXPECT_EQ(graph_state_bytes(back), bytes);
    EXPECT_EQ(function_text(back, 0), u":E:O13");
}

TEST(GraphFile, ShortFileLeavesTheRestZeroAndEntersDecimal) {
    // 400 bytes reach past x_upper at 336 but stop before the samples at 1880 and the data mode at
    // 39140, so those must come from defaults.
    std::vector<uint8_t> bytes(400, 0);
    put<int32_t>(bytes, 64, 2);
    put<double>(bytes, 336, 20.0);
    const GraphState s = graph_state_from_bytes(bytes.data(), bytes.size());
    EXPECT_EQ(s.count, 2);
    EXPECT_EQ(s.x_upper, 20.0);
    EXPECT_EQ(s.y_upper, 0.0);
    EXPECT_EQ(s.samples[0][0][0], 0.0);
    EXPECT_EQ(s.data_mode, static_cast<int32_t>(DataMode::Dec));
    // A null pointer is accepted together with size 0 and gives the same defaults.
    const GraphState empty = graph_state_from_bytes(nullptr, 0);
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.data_mode, static_cast<int32_t>(DataMode::Dec));
}

TEST(GraphFile, CountsIndexesAndTextsFromAFileAreMadeSafe) {
    struct Case {
        int32_t count, selected, x_ticks, y_ticks, angle_ticks, data_mode;
        int32_t want_count, want_selected, want_x_ticks, want_y_ticks, want_angle_ticks, want_mode;
    };
    // In the first row count 1000000 is cut to 10 and selected 99 to 9, the last valid index. In
    // the third, selected 3 with count 3 becomes 2, so the selection has to be limited after the
    // count. Data modes 1 and 7 are replaced by 2, while 3 is kept.
    const Case cases[] = {
        {1000000, 99, 500, -3, 61, 1, 10, 9, 59, 0, 60, 2},
        {-5, -1, -1, 58, 8, 3, 0, 0, 0, 58, 8, 3},
        {3, 3, 4, 4, 5, 7, 3, 2, 4, 4, 5, 2},
        {3, -7, 0, 0, 0, 2, 3, 0, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(kGraphFileBytes, 0x41);  // every text full, no terminator
        put<int32_t>(bytes, 64, c.count);
        put<int32_t>(bytes, 56, c.selected);
        put<int32_t>(bytes, 24, c.x_ticks);
        put<int32_t>(bytes, 28, c.y_ticks);
        put<int32_t>(bytes, 32, c.angle_ticks);
        put<int32_t>(bytes, 39140, c.data_mode);
        // Input and popup states belong to a running session; a loaded record must start with them
        // cleared, whatever the file says.
        put<int32_t>(bytes, 40, 1);  // input active
        put<int32_t>(bytes, 52, 4);  // open popup
        put<int32_t>(bytes, 60, 77);  // range input
        const GraphState s = graph_state_from_bytes(bytes.data(), bytes.size());
        SCOPED_TRACE(c.count);
        EXPECT_EQ(s.count, c.want_count);
        EXPECT_EQ(s.selected, c.want_selected);
        EXPECT_EQ(s.x_ticks, c.want_x_ticks);
        EXPECT_EQ(s.y_ticks, c.want_y_ticks);
        EXPECT_EQ(s.angle_ticks, c.want_angle_ticks);
        EXPECT_EQ(s.data_mode, c.want_mode);
        EXPECT_EQ(s.input_active, 0);
        EXPECT_EQ(s.open_popup, 0);
        EXPECT_EQ(s.range_input, 0);
        EXPECT_EQ(s.new_function, 0);
        // A slot holds 255 units, the last kept for the terminator, so a text without an end is
        // cut to 254 instead of running into the next slot.
        for (int n = 0; n < kMaxFunctions; ++n) EXPECT_EQ(function_text(s, n).size(), 254u);
    }
}

TEST(GraphFile, SaveAndLoadThroughTheProgramFolder) {
    testing::TempFolder folder;
    const std::string path = folder.file("graph.gfc");
    // A missing file reads as the cleared record and is created empty.
    GraphState s = load_graph_file(path);
    EXPECT_EQ(s.count, 0);
    EXPECT_TRUE(file_exists(path));

    s.count = 1;
    s.x_upper = 123.5;
    set_function_text(s, 0, u":E");
    ASSERT_TRUE(save_graph_file(path, s));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(read_file_bytes(path, bytes, 1 << 20));
    // The full record is written even though only a few fields are set.
    EXPECT_EQ(bytes.size(), kGraphFileBytes);
    const GraphState back = load_graph_file(path);
    EXPECT_EQ(back.x_upper, 123.5);
    EXPECT_EQ(function_text(back, 0), u":E");

    // A file longer than the record gives its first bytes.
    bytes.resize(kGraphFileBytes + 1000, 0xFF);
    ASSERT_TRUE(replace_file(path, bytes));
    EXPECT_EQ(load_graph_file(path).x_upper, 123.5);
}

TEST(GraphFile, FunctionTextsAreCutToTheirSlot) {
    GraphState s = cleared_graph_state();
    const std::u16string long_text(400, u'x');
    set_function_text(s, 4, long_text);
    EXPECT_EQ(function_text(s, 4).size(), 254u);
    // A short text after a long one must end at its own length, with none of the earlier
    // characters showing behind it.
    set_function_text(s, 4, u"ab");
    EXPECT_EQ(function_text(s, 4), u"ab");
    set_function_text(s, 10, u"nowhere");  // outside the list: ignored
    EXPECT_TRUE(function_text(s, 10).empty());
    EXPECT_TRUE(function_text(s, -1).empty());
}

}  // namespace
}  // namespace zx
