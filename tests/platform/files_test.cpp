#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/text.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

using testing::TempFolder;

TEST(Files, OnlyPlainNamesBecomePathsInTheFolder) {
    struct Case { std::u16string name; bool ok; };
    const Case cases[] = {
        {u"record.wf", true}, {u"Back_list.cst", true}, {u"\u00E9t\u00E9.tbl", true}, {u"a b", true},
        {u"", false}, {u".", false}, {u"..", false}, {u"../x", false}, {u"a/b", false},
        {u"a\\b", false}, {u"C:x", false}, {u"/etc/passwd", false}, {std::u16string(u"a\0b", 3), false},
        {u"tab\there", false}, {std::u16string(256, u'a'), false}, {std::u16string(1, u'\xD800'), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_plain_file_name(c.name), c.ok) << utf8_from_utf16(c.name);
        const auto path = path_in_folder("/data/zx", c.name);
        EXPECT_EQ(path.has_value(), c.ok);
        if (path) { EXPECT_EQ(*path, "/data/zx/" + utf8_from_utf16(c.name)); }
    }
    EXPECT_EQ(join_path("/data/zx/", "groupnr.dat"), "/data/zx/groupnr.dat");
}

TEST(Files, TextFilesAreUtf16LittleEndianWithoutMarks) {
    TempFolder dir;
    const std::string path = dir.file("t.txt");
    const std::u16string text = u";1;\u03C0;\U0001F600;";
    ASSERT_TRUE(write_text_file(path, text));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(read_file_bytes(path, bytes, 1000));
    ASSERT_EQ(bytes.size(), text.size() * 2);
    EXPECT_EQ(bytes[0], ';');
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[6], 0xC0);  // pi, low byte first
    EXPECT_EQ(bytes[7], 0x03);
    std::u16string back;
    ASSERT_TRUE(read_text_file(path, back, 1000));
    EXPECT_EQ(back, text);
    // Cut to the buffer, and an odd last byte is dropped.
    ASSERT_TRUE(read_text_file(path, back, 3));
    EXPECT_EQ(back, u";1;");
    bytes.push_back('x');
    ASSERT_TRUE(replace_file(path, bytes));
    ASSERT_TRUE(read_text_file(path, back, 1000));
    EXPECT_EQ(back, text);
    EXPECT_FALSE(read_text_file(dir.file("missing"), back, 10));
    EXPECT_TRUE(back.empty());
}

TEST(Files, ReplaceLeavesOnlyTheNewFile) {
    TempFolder dir;
    const std::string path = dir.file("memory.mem");
    ASSERT_TRUE(replace_file(path, std::vector<std::uint8_t>(100, 1)));
    ASSERT_TRUE(replace_file(path, std::vector<std::uint8_t>{7, 8}));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(read_file_bytes(path, bytes, 10));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{7, 8}));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1) << "a temporary file was left behind";
    // Over the limit: refused, nothing returned.
    EXPECT_FALSE(read_file_bytes(path, bytes, 1));
    EXPECT_TRUE(bytes.empty());
    // A folder that does not exist cannot be written.
    EXPECT_FALSE(replace_file(dir.file("no/such/file"), bytes));
    EXPECT_TRUE(file_exists(path));
    EXPECT_TRUE(remove_file(path));
    EXPECT_FALSE(file_exists(path));
}

TEST(Text, Utf8AndUtf16ConvertBothWays) {
    const std::u16string wide = u"a\u00E9\u20AC\U0001F600";
    EXPECT_EQ(utf8_from_utf16(wide), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(utf16_from_utf8(utf8_from_utf16(wide)), wide);
    EXPECT_EQ(utf16_from_utf8("\xFF" "a\xC3"), u"\uFFFDa\uFFFD");
    EXPECT_EQ(utf8_from_utf16(std::u16string(1, u'\xDC00')), "\xEF\xBF\xBD");
    EXPECT_EQ(utf16_from_utf8("\xC0\x80"), u"\uFFFD\uFFFD");  // overlong form
}

}  // namespace
}  // namespace zx
