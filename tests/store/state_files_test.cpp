/*
 * Checks the two files that carry the calculator's state: CodeRecord.cod, a text of fields closed
 * by semicolons, and memory.mem, a block of fixed-size binary records. The first tests work in
 * memory, pairing build_code_record with parse_code_record and memory_bytes with parse_memories;
 * the StateFolder tests then send such data through real files. Both parsers repair rather than
 * refuse: a bad field or record falls back to its default while the rest can still be used. A file
 * that does not exist reads as Missing, resets the caller's object and is created empty.
 */
#include "store/state_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zx {
namespace {

std::string test_tail(const std::u16string& s) { return std::string(s.begin(), s.end()); }

std::u16string code_of(int i) {
    std::string s = ":D" + std::to_string(i);
    return std::u16string(s.begin(), s.end());
}

// The history is a ring of 20 slots: entry 21 returns to slot 0, so entry 25 lies in slot 4 and
// slot 5 comes next. At most 19 are offered, so the oldest, :D6 in slot 5, is left out and the
// list ends with :D7.
TEST(History, TwentyFiveEntriesOfferTheNineteenNewestNewestFirst) {
    InputHistory h;
    for (int i = 1; i <= 25; ++i) remember_input(h, code_of(i));
    auto e = history_entries(h);
    ASSERT_EQ(e.size(), 19u);
    for (int k = 0; k < 19; ++k) EXPECT_EQ(e[k], code_of(25 - k)) << k;
    EXPECT_TRUE(h.wrapped);
    EXPECT_EQ(h.count, 19);
    EXPECT_EQ(h.next, 5);
    EXPECT_EQ(h.current, 4);
}

TEST(CodeRecord, RoundTripKeepsEveryField) {
    CodeRecord r;
    for (int i = 1; i <= 23; ++i) remember_input(r.history, code_of(i));
    // 254 characters is the most a field keeps, so this one must come back uncut.
    r.code_input = std::u16string(254, u'7');
    for (int i = 0; i < kStoredSettings; ++i) r.settings[i] = 0;
    r.settings[3] = 3;
    r.settings[4] = 2;
    r.settings[5] = 16;
    r.settings[12] = -4;
    r.line_base = {3, 2};
    r.active_line = 1;
    std::u16string text = build_code_record(r);
    CodeRecord back = parse_code_record(text);
    EXPECT_EQ(back.code_input, r.code_input);
    EXPECT_EQ(back.settings, r.settings);
    EXPECT_EQ(back.line_base, r.line_base);
    EXPECT_EQ(back.active_line, r.active_line);
    EXPECT_EQ(back.history.slots, r.history.slots);
    EXPECT_EQ(back.history.next, r.history.next);
    EXPECT_EQ(back.history.current, r.history.current);
    EXPECT_EQ(back.history.count, r.history.count);
    EXPECT_EQ(back.history.wrapped, r.history.wrapped);
    EXPECT_EQ(history_entries(back.history), history_entries(r.history));
}

TEST(CodeRecord, LayoutIsFieldsBetweenSemicolons) {
    CodeRecord r;
    remember_input(r.history, u":D1:O1:D2");
    r.code_input = u":D5";
    r.settings[3] = 2;
    std::u16string t = build_code_record(r);
    // After the opening semicolon come four numbers of the history, with the count first and the
    // next index third, then the code and the settings.
    EXPECT_EQ(t.substr(0, 15), u";1;0;1;0;:D5;0;");
    // 1 + 4 numbers + code + 13 settings + 20 entries + the converter's two
    // line bases and active line, each closed by ";".
    EXPECT_EQ(std::count(t.begin(), t.end(), u';'), 1 + 4 + 1 + 13 + 20 + 3);
    EXPECT_TRUE(t.ends_with(u";0;1;0;"));
}

// The converter's fields come after the history: a file written without
// them reads with the converter's defaults and keeps its history; each field
// out of range keeps its default.
TEST(CodeRecord, ConverterFieldsAfterTheHistory) {
    CodeRecord r;
    remember_input(r.history, u":D7");
    r.line_base = {1, 3};
    r.active_line = 1;
    const std::u16string t = build_code_record(r);
    CodeRecord back = parse_code_record(t);
    EXPECT_EQ(back.line_base, r.line_base);
    EXPECT_EQ(back.active_line, 1);

    // Cuts the three converter fields off the end, which leaves the text of a file that ends with
    // the history.
    const std::u16string history_end = t.substr(0, t.size() - std::u16string(u"1;3;1;").size());
    struct Case {
        std::u16string tail;
        std::array<int32_t, 2> bases;
        int32_t active;
    } cases[] = {
        {u"", {0, 1}, 0},            // written before the converter was saved
        {u"2;", {2, 1}, 0},          // cut short
        {u"4;-1;2;", {0, 1}, 0},     // no such base, no such line
        {u"3;2;1", {3, 2}, 0},       // the last field is not closed
    };
    for (const auto& c : cases) {
        // The fields fall back one by one: with the tail "2;" the first base is taken as 2, while
        // the second keeps its default 1.
        CodeRecord old = parse_code_record(history_end + c.tail);
        EXPECT_EQ(old.line_base, c.bases) << test_tail(c.tail);
        EXPECT_EQ(old.active_line, c.active) << test_tail(c.tail);
        EXPECT_EQ(old.history.slots[0], u":D7");
    }
}

TEST(CodeRecord, DamagedTextsGiveDefaults) {
    // A bad count or next index empties the whole history, yet the fields behind it are still
    // read: the text with next index -1 still gives data mode 5.
    struct Case {
        const char16_t* text;
        int count, next;
        const char16_t* code;
        int data_mode;
    } cases[] = {
        {u"", 0, 0, u"", 0},
        {u"garbage without separators", 0, 0, u"", 0},
        {u";3;0;3;2;:D9", 3, 3, u"", 0},                // the code field is not closed
        {u";3;0;3;2;:D9;0;0;0;9;", 3, 3, u":D9", 0},    // data mode 9 is no code
        {u";99;0;3;2;:D9;", 0, 0, u":D9", 0},           // count out of range
        {u";3;0;-1;2;;0;0;0;5;", 0, 0, u"", 5},         // next index out of range
        {u";2.9;0;2;1;;", 2, 2, u"", 0},                // numbers are truncated
    };
    for (const auto& c : cases) {
        CodeRecord r = parse_code_record(c.text);
        EXPECT_EQ(r.history.count, c.count);
        EXPECT_EQ(r.history.next, c.next);
        EXPECT_EQ(r.code_input, c.code);
        EXPECT_EQ(r.settings[3], c.data_mode);
        // The number of entries follows from the indexes alone, so next index 3 gives three
        // entries even where the slot texts are absent.
        EXPECT_EQ(history_entries(r.history).size(), static_cast<std::size_t>(r.history.wrapped ? 19 : r.history.next));
    }
}

TEST(CodeRecord, OverlongFieldsAreCutToTheirSlots) {
    std::u16string big(600, u'x');
    std::u16string t = u";1;0;1;0;" + big + u";";
    // Thirteen settings stand between the code and the first history slot, where the second long
    // text has to land.
    for (int i = 0; i < 13; ++i) t += u"0;";
    t += big + u";";
    CodeRecord r = parse_code_record(t);
    EXPECT_EQ(r.code_input.size(), 254u);
    EXPECT_EQ(r.history.slots[0].size(), 254u);
}

// Builds a record that parse_memories accepts, so the tests below can spoil one member at a time.
Value real(double x) {
    Value v = zero_value();
    v.data[0] = x;
    v.type = 1;
    v.entry_kind = 2;
    v.index = 1;
    return v;
}

TEST(Memories, RoundTripAndLongerFileUsesItsStart) {
    MemoryBank bank{};
    for (int i = 0; i < 11; ++i) bank[i] = real(i * 1.5);
    auto bytes = memory_bytes(bank);
    ASSERT_EQ(bytes.size(), 2552u);
    // Junk behind the eleven records of 232 bytes must not disturb them.
    bytes.resize(3000, 0xEE);
    MemoryBank back = parse_memories(bytes);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(std::memcmp(&back[i], &bank[i], sizeof(Value)), 0) << i;
}

TEST(Memories, ImpossibleRecordsAreClearedShortFileLeavesZeros) {
    MemoryBank bank{};
    for (int i = 0; i < 11; ++i) bank[i] = real(i + 1);
    bank[1].type = 42;            // no such type
    bank[2].unit = -1;            // no such unit
    // 6 by 5 asks for 30 elements, and a record has room for 25. Memory 6 below is the largest
    // that fits, 5 by 5 with index 25.
    bank[3].cols = 6;             // more than 25 elements
    bank[3].rows = 5;
    bank[4].index = 1000;         // element index far outside the record
    bank[5].pending_op = 5000;
    bank[6].type = 4;             // a real matrix 5 x 5 is fine
    bank[6].cols = 5;
    bank[6].rows = 5;
    bank[6].index = 25;
    bank[7].data[0] = std::nan("");  // numbers no calculation can recall
    bank[8].data[3] = -HUGE_VAL;
    auto bytes = memory_bytes(bank);
    // This leaves 2188 bytes: memory 9 starts at 2088 and has 100 of its 232 bytes, and memory 10
    // is absent, so it reads as zeros.
    bytes.resize(232 * 9 + 100);  // the file ends inside memory 9
    MemoryBank back = parse_memories(bytes);
    for (int i : {1, 2, 3, 4, 5, 7, 8}) EXPECT_EQ(back[i].type, 0) << i;
    for (int i : {1, 2, 3, 4, 5, 7, 8}) EXPECT_EQ(back[i].data[0], 0.0) << i;
    EXPECT_EQ(back[0].data[0], 1.0);
    EXPECT_EQ(back[6].type, 4);
    EXPECT_EQ(back[10].type, 0);
}

class StateFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("zx_store_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left; otherwise the test for absent files could
        // find old ones.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        folder = dir.string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::string folder;
};

TEST_F(StateFolder, MissingFilesReadAsDefaultsAndAreCreatedEmpty) {
    CodeRecord r;
    // Filled first so that the checks show that a Missing read resets the record.
    r.code_input = u":D1";
    EXPECT_EQ(read_code_record(folder, r), FileRead::Missing);
    EXPECT_TRUE(r.code_input.empty());
    EXPECT_EQ(r.history.count, 0);
    MemoryBank m{};
    m[10] = real(1);
    EXPECT_EQ(read_memories(folder, m), FileRead::Missing);
    EXPECT_EQ(m[10].type, 0);
    EXPECT_EQ(read_memories(folder, m), FileRead::Read);  // now it is there, empty
    EXPECT_TRUE(std::filesystem::exists(dir / "CodeRecord.cod"));
    EXPECT_EQ(std::filesystem::file_size(dir / "memory.mem"), 0u);
}

TEST_F(StateFolder, SomethingElseUnderTheNameReadsAsMissingAndIsLeftAlone) {
    std::filesystem::create_directories(dir / "memory.mem" / "inside");
    // A plain open of a FIFO for reading waits for a writer, so a reader that did not allow for
    // this would hang the test.
    ASSERT_EQ(::mkfifo((dir / "CodeRecord.cod").c_str(), 0600), 0);
    CodeRecord r;
    EXPECT_EQ(read_code_record(folder, r), FileRead::Missing);
    MemoryBank m{};
    EXPECT_EQ(read_memories(folder, m), FileRead::Missing);
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "CodeRecord.cod"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "memory.mem" / "inside"));
    // Saving over a folder fails and says so; over a FIFO it puts the file.
    EXPECT_FALSE(write_memories(folder, m));
    EXPECT_TRUE(write_code_record(folder, r));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "CodeRecord.cod"));
}

TEST_F(StateFolder, WritesReplaceTheFileAndLeaveNoTemporary) {
    CodeRecord r;
    r.code_input = u":D1:O1:D2";
    remember_input(r.history, u":D3");
    ASSERT_TRUE(write_code_record(folder, r));
    r.code_input = u":D4";
    ASSERT_TRUE(write_code_record(folder, r));
    CodeRecord back;
    EXPECT_EQ(read_code_record(folder, back), FileRead::Read);
    EXPECT_EQ(back.code_input, u":D4");
    MemoryBank bank{};
    bank[10] = real(42);
    ASSERT_TRUE(write_memories(folder, bank));
    EXPECT_EQ(std::filesystem::file_size(dir / "memory.mem"), 2552u);
    MemoryBank read_back{};
    EXPECT_EQ(read_memories(folder, read_back), FileRead::Read);
    EXPECT_EQ(read_back[10].data[0], 42.0);
    // The two state files are the only names allowed here; any other would be a temporary left
    // over from saving.
    for (const auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_TRUE(e.path().filename() == "CodeRecord.cod" || e.path().filename() == "memory.mem") << e.path();
    // The file is UTF-16LE without a byte-order mark.
    std::ifstream in(dir / "CodeRecord.cod", std::ios::binary);
    char head[4] = {};
    // UTF-16LE puts the low byte first, so the opening semicolon reads as ';' then 0. A byte-order
    // mark would put FF FE in front of it.
    in.read(head, 4);
    EXPECT_EQ(head[0], ';');
    EXPECT_EQ(head[1], 0);
    EXPECT_EQ(head[2], '1');
}

}  // namespace
}  // namespace zx
