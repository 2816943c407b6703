/*
 * Checks that the settings in groupnr.dat survive a trip through their text form and that bad
 * input falls back field by field. The text opens with a semicolon, then holds kSettingsFieldCount
 * numbers in a fixed order, each closed by a semicolon. The folder tests go through
 * write_settings_file and read_settings_file on a temporary folder, while the damage tests hand
 * text straight to parse_settings_text. A text with no semicolon counts as unreadable as a whole;
 * a short or partly bad one still parses.
 */
#include "skin/settings_file.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

using F = SettingsField;
using testing::TempFolder;

TEST(SettingsFile, RoundTripsAndStoresFlagsAsOne) {
    TempFolder dir;
    SettingsFile s = default_settings_file();
    s[F::GroupCount] = 3;
    s[F::CurrentGroup] = 2;
    s[F::Precision] = 14;
    s[F::PopupId] = 120;
    s[F::ModeChoice] = 6;
    s[F::WordSize] = 8;
    s[F::DiagramType] = 11;
    s[F::Setting9] = -77;
    s[F::PadLayout] = 2;
    ASSERT_TRUE(write_settings_file(dir.path(), s));
    SettingsFile back;
    ASSERT_TRUE(read_settings_file(dir.path(), back));
    EXPECT_EQ(back, s);
    std::u16string text;
    ASSERT_TRUE(read_text_file(dir.file("groupnr.dat"), text, 1000));
    EXPECT_EQ(text, u";3;2;14;0;120;0;0;0;0;1;1;6;1;0;0;0;0;0;8;-77;11;2;0;0;");

    // Every flag field written as 7 reads back as 1; other fields keep 7
    // where 7 is in range.
    std::u16string sevens = u";";
    // The first field is the group count, set to 9 so that group index 7 lies below it; an index
    // beyond the count would be reset to 0.
    for (int i = 0; i < kSettingsFieldCount; ++i) sevens += i == 0 ? u"9;" : u"7;";
    SettingsFile f;
    ASSERT_TRUE(parse_settings_text(sevens, f));
    for (int i : {3, 5, 6, 8, 10, 12, 13, 22, 23}) EXPECT_EQ(f.fields[static_cast<std::size_t>(i)], 1) << i;
    EXPECT_EQ(f[F::CurrentGroup], 7);
    EXPECT_EQ(f[F::Precision], 7);
    EXPECT_EQ(f[F::DiagramType], 7);
    EXPECT_EQ(f[F::Setting9], 7);
}

TEST(SettingsFile, UnreadableFilesGiveTheDefaults) {
    TempFolder dir;
    SettingsFile s;
    // A value other than the default 5, so the comparison below shows that a failed read resets
    // the caller's object.
    s[F::Precision] = 9;
    EXPECT_FALSE(read_settings_file(dir.path(), s));
    EXPECT_EQ(s, default_settings_file());
    const SettingsFile d = default_settings_file();
    EXPECT_EQ(d[F::GroupCount], 1);
    EXPECT_EQ(d[F::Precision], 5);
    EXPECT_EQ(d[F::CalcMode], 1);
    EXPECT_EQ(d[F::PadLayout], 1);
    EXPECT_EQ(d[F::MatrixRowArrows], 1);
    EXPECT_EQ(d[F::PopupHelp], 1);
    EXPECT_EQ(d[F::Scientific], 0);
    ASSERT_TRUE(write_text_file(dir.file("groupnr.dat"), u"no separator here"));
    EXPECT_FALSE(read_settings_file(dir.path(), s));
    EXPECT_EQ(s, default_settings_file());
}

TEST(SettingsFile, DamagedFieldsTakeTheirDefaults) {
    struct Case { std::u16string text; F field; int expected; };
    // The semicolons fix the place of a field: in the first PopupId text 1, 0, 5, 0 fill fields 0
    // to 3 and 98 is field 4. A number out of range gives way to the default, while text that is
    // no number reads as 0, which Precision accepts.
    const Case cases[] = {
        {u";2;5;", F::CurrentGroup, 0},                 // index beyond the count
        {u";0;", F::GroupCount, 1},                      // no groups
        {u";1;0;15;", F::Precision, 5},                  // beyond 14
        {u";1;0;abc;", F::Precision, 0},                 // not a number reads as 0
        {u";1;0; 12xyz;", F::Precision, 12},             // digits up to the first other character
        {u";1;0;5;0;98;", F::PopupId, 0},                // not a popup id
        {u";1;0;5;0;141;", F::PopupId, 141},
        {u";1;0;5;0;0;0;0;9;", F::FunctionKey, 0},
        {u";1;0;5;0;0;0;0;0;0;5;", F::CalcMode, 1},
        {u";1;0;5;0;0;0;0;0;0;0;0;0;0;0;0;0;3;", F::AngleUnit, 0},
        {u";1;0;5;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;12;", F::WordSize, 32},
        {u";1;0;5;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;16;0;12;", F::DiagramType, 0},
        {u";1;0;5;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;16;0;0;-1;", F::PadLayout, 1},
        {u";99999999999999;", F::GroupCount, 2147483647},
        {u";1;0;5", F::Precision, 5},                    // unfinished last field
    };
    for (const Case& c : cases) {
        SettingsFile s;
        ASSERT_TRUE(parse_settings_text(c.text, s));
        EXPECT_EQ(s[c.field], c.expected) << std::string(c.text.begin(), c.text.end());
    }
    // Text before the first ";" is skipped.
    SettingsFile s;
    ASSERT_TRUE(parse_settings_text(u"junk;4;3;", s));
    EXPECT_EQ(s[F::GroupCount], 4);
    EXPECT_EQ(s[F::CurrentGroup], 3);
}

}  // namespace
}  // namespace zx
