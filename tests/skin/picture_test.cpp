/*
 * Covers the way from decoded PNG rows to a bitmap, first in memory and then through load_picture
 * on real files. The first test builds a DecodedPicture by hand and checks the bytes of the pixel
 * buffer before turning it into a Bitmap. The fixture's tests write small PNGs to a temporary
 * folder and use the recording host to see which message boxes a load raises.
 */
#include "skin/picture.h"

#include <gtest/gtest.h>

#include "tests/support/recording_host.h"
#include "platform/text.h"
#include "tests/platform/png_fixtures.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

using testing::TempFolder;

TEST(PixelBuffer, RowsArePaddedBlueGreenRedWithAHeader) {
    DecodedPicture p;
    // An odd width makes padding necessary: 241 * 3 = 723 bytes of colour, rounded up to a
    // multiple of 4, gives rows of 724.
    p.width = 241;
    p.height = 2;
    p.channels = 4;
    p.rowbytes = 241 * 4;
    p.rows.assign(p.rowbytes * 2, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 241; ++x) {
            std::uint8_t* s = p.rows.data() + y * p.rowbytes + x * 4;
            s[0] = static_cast<std::uint8_t>(x);
            s[1] = static_cast<std::uint8_t>(y);
            s[2] = 9;
            s[3] = 0;  // alpha never matters
        }
    const PixelBuffer buf = build_pixel_buffer(p);
    EXPECT_EQ(buf.row_size, 724u);
    EXPECT_EQ(buf.pixels.size(), 724u * 2);
    EXPECT_EQ(buf.header[0], 40);
    EXPECT_EQ(buf.header[4], 241);
    EXPECT_EQ(buf.header[8], 2);
    EXPECT_EQ(buf.header[12], 1);
    EXPECT_EQ(buf.header[14], 24);
    const std::uint8_t* row1 = buf.pixels.data() + 724;
    EXPECT_EQ(row1[0], 9);    // blue
    EXPECT_EQ(row1[1], 1);    // green
    EXPECT_EQ(row1[2], 0);    // red
    // Red of the last pixel, at offset 722; byte 723 is the padding.
    EXPECT_EQ(row1[240 * 3 + 2], 240);
    const Bitmap bm = bitmap_from_pixel_buffer(buf);
    EXPECT_EQ(bm.pixel(240, 1), rgb(240, 1, 9)) << "a padded row must not shear the picture";
    EXPECT_EQ(bm.pixel(0, 1), rgb(0, 1, 9));

    // Rows shorter than the picture claims leave the grey fill in place.
    DecodedPicture short_rows = p;
    // Ten bytes hold only two and a half pixels of row 0 and nothing of row 1, where the check
    // looks.
    short_rows.rows.resize(10);
    const PixelBuffer grey = build_pixel_buffer(short_rows);
    EXPECT_EQ(bitmap_from_pixel_buffer(grey).pixel(100, 1), rgb(127, 127, 127));
}

class LoadPicture : public ::testing::Test {
protected:
    TempFolder dir;
    RecordingHost host;
};

TEST_F(LoadPicture, LoadsThePictureWithItsSize) {
    ASSERT_TRUE(testing::write_png_fixture(dir.file("face.png"), testing::rgb_fixture(7, 5, [](int x, int y) {
        return std::array<int, 3>{x * 30, y * 40, 200};
    })));
    LoadedPicture pic;
    ASSERT_TRUE(load_picture(host, dir.path(), u"face.png", pic));
    EXPECT_EQ(pic.width, 7);
    EXPECT_EQ(pic.height, 5);
    // From the fixture's formula: 6 * 30 = 180 and 4 * 40 = 160.
    EXPECT_EQ(pic.bitmap.pixel(6, 4), rgb(180, 160, 200));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(LoadPicture, FailuresShowTheFullPathAndKeepTheOldBitmap) {
    ASSERT_TRUE(testing::write_png_fixture(dir.file("ok.png"), testing::rgb_fixture(3, 3, [](int, int) {
        return std::array<int, 3>{1, 2, 3};
    })));
    std::FILE* f = std::fopen(dir.file("broken.png").c_str(), "wb");
    // The PNG signature is right but no valid chunk follows, so the failure comes after the file
    // type is recognised.
    std::fputs("\x89PNG\r\n\x1a\n garbage", f);
    std::fclose(f);
    LoadedPicture pic;
    // A good load first gives pic contents that each failing load must leave untouched.
    ASSERT_TRUE(load_picture(host, dir.path(), u"ok.png", pic));
    for (const std::u16string name : {u"missing.png", u"broken.png", u"../ok.png", u""}) {
        host.boxes.clear();
        EXPECT_FALSE(load_picture(host, dir.path(), name, pic));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].caption, u"Error Open PNG");
        // The name is appended as given, so "../ok.png" appears unresolved in the message.
        EXPECT_EQ(host.boxes[0].text, utf16_from_utf8(dir.path() + "/") + name);
        EXPECT_EQ(host.boxes[0].buttons, BoxButtons::Ok);
        EXPECT_EQ(pic.width, 3);
        EXPECT_EQ(pic.bitmap.pixel(1, 1), rgb(1, 2, 3));
    }
}

}  // namespace
}  // namespace zx
