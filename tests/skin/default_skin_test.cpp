/*
 * Checks that the files written by seed_program_folder form a complete, usable skin. One test
 * covers the seeding itself through its return value, and the fixture then seeds a fresh folder
 * for each remaining test. Those load the pictures back through the ordinary loaders and sample
 * pixels at the skin_layout positions, so a picture and the layout that describes it have to
 * change together.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files.h"
#include "tests/support/recording_host.h"
#include "platform/text.h"
#include "resources/embedded_files.h"
#include "resources/skin_layout.h"
#include "skin/picture.h"
#include "skin/skin_group.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

using testing::TempFolder;
namespace sl = skin_layout;

// Integer brightness from 0 to 255 with weights 3, 6 and 1 out of 10: white gives 2550 / 10 = 255,
// pure red 765 / 10 = 76.
int luma(Rgb c) { return (red_of(c) * 3 + green_of(c) * 6 + blue_of(c)) / 10; }

// The return value is the number of files written: all of them in a new folder, 1 after one was
// deleted, 0 when nothing is missing, and -1 when the folder can't be created.
TEST(DefaultSkin, SeedingWritesOnlyMissingFiles) {
    TempFolder dir;
    const std::string folder = dir.file("program");
    const int total = static_cast<int>(embedded_files().size());
    EXPECT_EQ(seed_program_folder(folder), total);
    for (const char* name : {"face.png", "menu.png", "groupdata.dat", "groupnr.dat"})
        EXPECT_TRUE(file_exists(join_path(folder, name))) << name;
    // A file the user changed stays as it is; a deleted one comes back.
    ASSERT_TRUE(write_text_file(join_path(folder, "groupnr.dat"), u";1;0;"));
    // One file is edited and another removed, so a result of 1 shows that the edited file was not
    // counted as missing.
    ASSERT_TRUE(remove_file(join_path(folder, "menu.png")));
    EXPECT_EQ(seed_program_folder(folder), 1);
    std::u16string text;
    ASSERT_TRUE(read_text_file(join_path(folder, "groupnr.dat"), text, 100));
    EXPECT_EQ(text, u";1;0;");
    EXPECT_EQ(seed_program_folder(folder), 0);
    EXPECT_EQ(seed_program_folder("/proc/no/such/place"), -1);
}

class SeededFolder : public ::testing::Test {
protected:
    TempFolder dir;
    RecordingHost host;
    void SetUp() override { ASSERT_GT(seed_program_folder(dir.path()), 0); }
    // Returns a value, so it can't use ASSERT_TRUE; after a failed load the test is marked as
    // failed but runs on with whatever bitmap pic holds.
    Bitmap picture(const char16_t* name) {
        LoadedPicture pic;
        EXPECT_TRUE(load_picture(host, dir.path(), name, pic)) << utf8_from_utf16(name);
        return pic.bitmap;
    }
};

TEST_F(SeededFolder, EveryGroupLoadsWithoutAMessage) {
    SettingsFile settings;
    SkinGroup group;
    Bitmap skin, background(240, 320);
    const SkinLoad r = load_skin(host, dir.path(), 1, settings, group, skin, background);
    EXPECT_TRUE(r.settings_read && r.group_read && r.image_loaded);
    EXPECT_GE(settings[SettingsField::GroupCount], 2);
    // load_skin has already loaded one group, so the loop makes one step fewer than there are
    // groups: with 2 groups, a single step.
    for (int i = 1; i < settings[SettingsField::GroupCount]; ++i)
        EXPECT_TRUE(step_group(host, dir.path(), true, 1, settings, group, skin, background)) << i;
    // Checked after the last step, so a message box from any of the loads above fails the test.
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(skin.width(), sl::kWidth);
    EXPECT_EQ(skin.height(), sl::kHeight);
    EXPECT_EQ(picture(u"face.png").width(), 240);
    EXPECT_EQ(picture(u"face.png").height(), 320);
    EXPECT_EQ(picture(u"menu.png").width(), 210);
    EXPECT_EQ(picture(u"menu.png").height(), 250);
}

TEST_F(SeededFolder, SkinRegionsHoldWhatTheScreensTakeFromThem) {
    for (int g = 0; g < 2; ++g) {
        SkinGroup group;
        ASSERT_TRUE(read_group(dir.path(), g, group));
        const Bitmap skin = picture(group.name.c_str());
        // Frames that are ANDed with black-on-white labels: light inside, so
        // the labels stay legible, and a visible edge.
        std::vector<Rect> anded = {sl::kStatusFrame, sl::kRecordFrame, sl::kRecordFramePressed, sl::kBaseButton};
        for (int w : sl::kButtonFrameWidths)
            for (int h : {14, 15}) anded.push_back(sl::button_frame(w, h));
        for (const Rect& r : anded) {
            ASSERT_FALSE(r.empty());
            const Rgb centre = skin.pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            EXPECT_GT(luma(centre), 150) << group.name.size() << " at " << r.left << "," << r.top;
            // The bottom edge must be more than 40 darker than the centre: a centre of 200 needs
            // an edge below 160.
            EXPECT_LT(luma(skin.pixel((r.left + r.right) / 2, r.bottom - 1)), luma(centre) - 40) << "no bottom edge";
        }
        // The playback pointer: ink inside, white (transparent) around it.
        const Rect p = sl::kPlaybackPointer;
        int ink = 0, clear = 0;
        // The conditional picks one of the two counters and the increment applies to it, so each
        // pixel is counted once.
        for (int y = p.top; y < p.bottom; ++y)
            for (int x = p.left; x < p.right; ++x) (skin.pixel(x, y) == kWhite ? clear : ink)++;
        EXPECT_GT(ink, 30);
        EXPECT_GT(clear, 30);
        EXPECT_NE(skin.pixel(p.left, p.top), kWhite) << "the tip is at the top-left corner";
        // The base panel's line frame is copied as it is: a white field to
        // write the numbers on.
        EXPECT_EQ(skin.pixel(100, 66), kWhite);
    }
    // A size without a frame in the skin yields an empty rectangle, which callers can test for.
    EXPECT_TRUE(sl::button_frame(33, 15).empty());
    EXPECT_TRUE(sl::button_frame(40, 20).empty());
}

TEST_F(SeededFolder, MenuTilesSitOnThePenGrid) {
    const Bitmap menu = picture(u"menu.png");
    // Screen cell (row, column) starts at (20 + 50 column, 80 + 50 row); the
    // picture is shown at (15, 35). Between tiles the grid lines are the
    // menu's plain background; inside each used tile there is an icon.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Screen position minus the picture's origin gives the position inside the picture:
            // row 1, column 2 gives left 20 + 100 - 15 = 105 and top 80 + 50 - 35 = 95.
            const int left = 20 + 50 * col - 15, top = 80 + 50 * row - 35;
            int dark = 0;
            // Samples 30 by 25 pixels, inset from the tile's left and top, so edge pixels can't
            // pass for an icon.
            for (int y = top + 5; y < top + 30; ++y)
                for (int x = left + 10; x < left + 40; ++x) dark += luma(menu.pixel(x, y)) < 160;
            if (row == 3 && col == 3) {
                EXPECT_EQ(dark, 0) << "the cell without a command stays empty";
            } else {
                EXPECT_GT(dark, 20) << "cell " << row << "," << col << " has no icon";
            }
            EXPECT_GT(luma(menu.pixel(left, top + 25)), 190) << "tile edge off the grid at " << row << "," << col;
        }
}

}  // namespace
}  // namespace zx
