/*
 * Exercises the path from a group record in groupdata.dat to the skin bitmap and the painted
 * background. The parser tests feed text to parse_group_text; the SkinFolder tests put both data
 * files and three pictures in a temporary folder and call load_skin and step_group on them. Both
 * calls work on the same settings, group, skin and background objects, and step_group continues
 * from what load_skin left there. The group count comes from the settings file, so groupdata.dat
 * may hold more groups than stepping reaches.
 */
#include "skin/skin_group.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/support/recording_host.h"
#include "platform/text.h"
#include "tests/platform/png_fixtures.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

using F = SettingsField;
using testing::TempFolder;

// Builds one record of the data file: a name, the colour under test and ten fillers. Hex 10 gives
// red 16, which a parser test looks for in colours[10] to prove that the last slot is filled.
std::u16string group_fields(const std::u16string& name, const std::u16string& first_colour) {
    std::u16string t = name + u";" + first_colour + u";";
    for (int i = 1; i < kGroupColourCount; ++i) t += u"10;";
    return t;
}

TEST(SkinGroup, ColoursParseWithRedInTheLowestByte) {
    struct Case { std::u16string text; Rgb colour; };
    // The digits are read as one hexadecimal number whose low byte is red: 0000FF is 255, so red
    // 255. Reading stops at the first other character, so 12G4 gives 0x12.
    const Case cases[] = {{u"FFFFFF", kWhite}, {u"0000FF", rgb(255, 0, 0)}, {u"FF0000", rgb(0, 0, 255)},
                          {u"C8C8C8", rgb(200, 200, 200)}, {u"c8", rgb(200, 0, 0)}, {u"zz", 0},
                          {u"", 0}, {u" 0x10", rgb(16, 0, 0)}, {u"12G4", rgb(0x12, 0, 0)}};
    for (const Case& c : cases) {
        SkinGroup g;
        ASSERT_TRUE(parse_group_text(u";s.png;" + c.text + u";1;2;3;4;5;6;7;8;9;A;", 0, g));
        EXPECT_EQ(g.colours[0], c.colour) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(SkinGroup, LaterGroupsAndLongFieldsAreCutToTheirSlots) {
    const std::u16string text =
        u";" + group_fields(u"first.png", u"FF") + group_fields(u"second.png", u"FF00") +
        group_fields(u"a_name_much_longer_than_nineteen.png", u"0123456789ABCDEF0123456789");
    SkinGroup g;
    ASSERT_TRUE(parse_group_text(text, 1, g));
    EXPECT_EQ(g.name, u"second.png");
    EXPECT_EQ(g.colours[0], rgb(0, 255, 0));
    EXPECT_EQ(g.colours[10], rgb(16, 0, 0));
    ASSERT_TRUE(parse_group_text(text, 2, g));
    // Names and colour texts keep 19 characters. The rest of the long name is skipped up to its
    // semicolon, so the colour behind it is still found.
    EXPECT_EQ(g.name, u"a_name_much_longer_");
    EXPECT_EQ(g.colour_texts[0], u"0123456789ABCDEF012");
    EXPECT_EQ(g.colours[0], 0x7FFFFFFFu) << "a value too large for 32 bits saturates";
    // A group past the end of the file, or a file without ";": no group.
    EXPECT_FALSE(parse_group_text(text, 3, g));
    // g held the third group's name until now, so the empty name shows that a failed parse clears
    // the old one.
    EXPECT_TRUE(g.name.empty());
    EXPECT_FALSE(parse_group_text(u"first.png", 0, g));
    EXPECT_FALSE(parse_group_text(u";first.png;FF;", 0, g));
}

TEST(SkinGroup, SteppingWrapsWithinTheCountFromTheSettingsFile) {
    struct Case { int index, count; bool forward; int expected; };
    // The index counts from 0: with 3 groups, forward from 2 wraps to 0 and back from 0 gives 2. A
    // count of 0 stays at index 0.
    const Case cases[] = {{0, 3, true, 1}, {2, 3, true, 0}, {0, 3, false, 2}, {1, 3, false, 0},
                          {0, 1, true, 0}, {0, 1, false, 0}, {0, 0, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(step_group_index(c.index, c.count, c.forward), c.expected)
            << c.index << " of " << c.count << (c.forward ? " forward" : " back");
}

class SkinFolder : public ::testing::Test {
protected:
    TempFolder dir;
    RecordingHost host;
    SettingsFile settings;
    SkinGroup group;
    Bitmap skin;
    Bitmap background{240, 320};

    void SetUp() override {
        // Three groups in the data file, two in the settings file.
        ASSERT_TRUE(write_text_file(dir.file("groupdata.dat"),
                                    u";" + group_fields(u"a.png", u"0000FF") + group_fields(u"b.png", u"00FF00") +
                                        group_fields(u"c.png", u"FF0000")));
        SettingsFile s = default_settings_file();
        s[F::GroupCount] = 2;
        ASSERT_TRUE(write_settings_file(dir.path(), s));
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            const int tone = name[0] == 'a' ? 10 : name[0] == 'b' ? 20 : 30;
            // Each pixel carries its picture's tone as red and its own x and y as green and blue,
            // so one colour tells both the file and the place it came from.
            ASSERT_TRUE(testing::write_png_fixture(dir.file(name), testing::rgb_fixture(4, 3, [&](int x, int y) {
                return std::array<int, 3>{tone, x, y};
            })));
        }
    }
};

TEST_F(SkinFolder, LoadReadsTheCurrentGroupAndPaintsTheBackground) {
    const SkinLoad r = load_skin(host, dir.path(), 1, settings, group, skin, background);
    EXPECT_TRUE(r.settings_read && r.group_read && r.image_loaded);
    EXPECT_EQ(group.name, u"a.png");
    EXPECT_EQ(skin.width(), 4);
    EXPECT_EQ(skin.pixel(3, 2), rgb(10, 3, 2));
    EXPECT_EQ(background.pixel(100, 109), kWhite);
    EXPECT_EQ(background.pixel(100, 110), rgb(255, 0, 0));
    EXPECT_EQ(background.pixel(239, 319), rgb(255, 0, 0));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(SkinFolder, StepsThroughTheCountedGroupsOnlyAndSavesEachStep) {
    load_skin(host, dir.path(), 1, settings, group, skin, background);
    ASSERT_TRUE(step_group(host, dir.path(), true, 1, settings, group, skin, background));
    EXPECT_EQ(group.name, u"b.png");
    EXPECT_EQ(skin.pixel(0, 0), rgb(20, 0, 0));
    SettingsFile saved;
    ASSERT_TRUE(read_settings_file(dir.path(), saved));
    EXPECT_EQ(saved[F::CurrentGroup], 1);
    // The index is 1 and the count 2, so this step wraps to 0; stepping back from there gives 1
    // again.
    ASSERT_TRUE(step_group(host, dir.path(), true, 1, settings, group, skin, background));
    EXPECT_EQ(group.name, u"a.png") << "c.png is beyond the count and never reached";
    ASSERT_TRUE(step_group(host, dir.path(), false, 1, settings, group, skin, background));
    EXPECT_EQ(group.name, u"b.png");
    EXPECT_EQ(background.pixel(0, 200), rgb(0, 255, 0));
}

TEST_F(SkinFolder, DoubleScaleStretchesTheSkinAndTheFace) {
    load_skin(host, dir.path(), 2, settings, group, skin, background);
    EXPECT_EQ(skin.width(), 8);
    EXPECT_EQ(skin.height(), 6);
    EXPECT_EQ(skin.pixel(7, 5), rgb(10, 3, 2));
    // Each source pixel becomes a 2 by 2 block: (6,4) and (7,5) both halve to (3,2).
    EXPECT_EQ(skin.pixel(6, 4), rgb(10, 3, 2));
    Bitmap picture;
    ASSERT_TRUE(load_face_image(host, dir.path(), u"c.png", 2, picture));
    EXPECT_EQ(picture.width(), 8);
    EXPECT_EQ(picture.pixel(5, 3), rgb(30, 2, 1));
    EXPECT_EQ(scale_for_screen_width(480), 2);
    EXPECT_EQ(scale_for_screen_width(240), 1);
    EXPECT_EQ(scale_for_screen_width(640), 1);
}

TEST_F(SkinFolder, MissingFilesFallBackAndReportThePicture) {
    remove_file(dir.file("groupnr.dat"));
    const SkinLoad r = load_skin(host, dir.path(), 1, settings, group, skin, background);
    EXPECT_FALSE(r.settings_read);
    EXPECT_FALSE(r.image_loaded);
    EXPECT_EQ(settings, default_settings_file());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].caption, u"Error Open PNG");
    // The text ends at the slash because no group was loaded and the picture name is empty, even
    // though groupdata.dat is still in the folder.
    EXPECT_EQ(host.boxes[0].text, utf16_from_utf8(dir.path() + "/"));

    // Settings that point past the groups the data file holds.
    host.boxes.clear();
    SettingsFile s = default_settings_file();
    s[F::GroupCount] = 9;
    // Index 7 is below the count of 9, so the settings file itself is accepted; the load fails at
    // the data file, which holds three groups.
    s[F::CurrentGroup] = 7;
    ASSERT_TRUE(write_settings_file(dir.path(), s));
    const SkinLoad past = load_skin(host, dir.path(), 1, settings, group, skin, background);
    EXPECT_TRUE(past.settings_read);
    EXPECT_FALSE(past.group_read);
    EXPECT_FALSE(past.image_loaded);
    EXPECT_EQ(host.boxes.size(), 1u);
}

}  // namespace
}  // namespace zx
