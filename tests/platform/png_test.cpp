/*
 * Tests the PNG decoder and encoder by round trips. Most cases describe a PngFixture, let libpng
 * write it to a temporary folder, decode that file and compare single pixels through sample(). The
 * failure cases take the bytes of one good file, damage them in different ways and feed them to
 * both the memory and the file decoder. The encoder is checked last by decoding what it wrote.
 */
#include "platform/png.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "platform/files.h"
#include "tests/platform/png_fixtures.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

using testing::PngFixture;
using testing::TempFolder;

// Finds the pixel at y * rowbytes + x * channels. The fourth value is -1 when the picture has no
// alpha, so an expected -1 also asserts that there are not four channels.
std::array<int, 4> sample(const DecodedPicture& p, int x, int y) {
    const std::uint8_t* s = p.rows.data() + static_cast<std::size_t>(y) * p.rowbytes +
                            static_cast<std::size_t>(x) * p.channels;
    return {s[0], s[1], s[2], p.channels == 4 ? s[3] : -1};
}

class PngDecode : public ::testing::Test {
protected:
    TempFolder dir;
    // Each call overwrites p.png. The checks are EXPECT because gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    DecodedPicture decode(const PngFixture& f) {
        const std::string path = dir.file("p.png");
        EXPECT_TRUE(testing::write_png_fixture(path, f));
        DecodedPicture p;
        EXPECT_TRUE(decode_png_file(path, p));
        return p;
    }
};

TEST_F(PngDecode, EveryFormatBecomesEightBitRgb) {
    PngFixture grey;
    grey.width = 3;
    grey.colour_type = PNG_COLOR_TYPE_GRAY;
    grey.rows = {{0, 128, 255}};
    DecodedPicture p = decode(grey);
    EXPECT_EQ(p.channels, 3);
    EXPECT_EQ(sample(p, 1, 0), (std::array<int, 4>{128, 128, 128, -1}));

    PngFixture bits = grey;  // 2-bit grey, four pixels in one byte
    bits.width = 4;
    bits.bit_depth = 2;
    // The leftmost pixel sits in the high bits, so the byte holds 0, 1, 2, 3. Scaling by 255 / 3
    // gives 0, 85, 170, 255.
    bits.rows = {{0b00011011}};
    p = decode(bits);
    EXPECT_EQ(sample(p, 0, 0)[0], 0);
    EXPECT_EQ(sample(p, 1, 0)[0], 85);
    EXPECT_EQ(sample(p, 3, 0), (std::array<int, 4>{255, 255, 255, -1}));

    PngFixture palette;
    palette.width = 2;
    palette.colour_type = PNG_COLOR_TYPE_PALETTE;
    palette.palette = {{200, 10, 20}, {1, 2, 3}};
    // The bytes are palette indices: the first pixel takes entry 1, the second entry 0.
    palette.rows = {{1, 0}};
    p = decode(palette);
    EXPECT_EQ(p.channels, 3);
    EXPECT_EQ(sample(p, 0, 0), (std::array<int, 4>{1, 2, 3, -1}));
    EXPECT_EQ(sample(p, 1, 0), (std::array<int, 4>{200, 10, 20, -1}));

    palette.trns_alpha = {0};  // entry 0 fully transparent: an alpha channel appears
    p = decode(palette);
    EXPECT_EQ(p.channels, 4);
    EXPECT_EQ(sample(p, 1, 0), (std::array<int, 4>{200, 10, 20, 0}));

    PngFixture deep;
    deep.width = 1;
    deep.bit_depth = 16;
    // 16-bit samples are stored high byte first: 0x1234, 0xABCD, 0xFF00. The expected result is
    // the high byte alone; rounding 0xFF00 / 257 would give 0xFE, so the last sample tells the two
    // methods apart.
    deep.rows = {{0x12, 0x34, 0xAB, 0xCD, 0xFF, 0x00}};
    p = decode(deep);
    EXPECT_EQ(sample(p, 0, 0), (std::array<int, 4>{0x12, 0xAB, 0xFF, -1}));
}

TEST_F(PngDecode, AlphaIsKeptUnlessABackgroundIsGiven) {
    PngFixture rgba;
    rgba.width = 2;
    rgba.colour_type = PNG_COLOR_TYPE_RGB_ALPHA;
    rgba.rows = {{10, 20, 30, 0, 200, 100, 50, 255}};
    DecodedPicture p = decode(rgba);
    EXPECT_EQ(p.channels, 4);
    EXPECT_FALSE(p.has_background);
    EXPECT_EQ(sample(p, 0, 0), (std::array<int, 4>{10, 20, 30, 0})) << "stored colour of a transparent pixel";

    // The fields of png_color_16 are index, red, green, blue, grey, so 255 is the blue one. With a
    // background the alpha is used up: alpha 0 shows the background, alpha 255 the pixel's own
    // colour, and three channels remain.
    rgba.background = png_color_16{0, 0, 0, 255, 0};  // blue
    p = decode(rgba);
    EXPECT_TRUE(p.has_background);
    EXPECT_EQ(p.background[2], 255);
    EXPECT_EQ(p.channels, 3);
    EXPECT_EQ(sample(p, 0, 0), (std::array<int, 4>{0, 0, 255, -1})) << "composed over the background";
    EXPECT_EQ(sample(p, 1, 0), (std::array<int, 4>{200, 100, 50, -1}));
}

TEST_F(PngDecode, GammaIsCorrectedForTheScreen) {
    PngFixture linear;
    linear.width = 1;
    linear.colour_type = PNG_COLOR_TYPE_GRAY;
    linear.rows = {{128}};
    linear.gamma = 1.0;  // linear samples shown on a 2.2 screen get lighter
    DecodedPicture p = decode(linear);
    // 255 * (128 / 255)^(1 / 2.2) is about 186.
    EXPECT_NEAR(sample(p, 0, 0)[0], 186, 2);
    linear.gamma = 1.0 / 2.2;  // already made for the screen: unchanged
    p = decode(linear);
    EXPECT_NEAR(sample(p, 0, 0)[0], 128, 1);
}

TEST_F(PngDecode, OddWidthsAndInterlacedFilesKeepTheirRows) {
    // 241 pixels of three bytes make 723, an odd row length, so any padding of rows would show in
    // rowbytes.
    PngFixture f = testing::rgb_fixture(241, 3, [](int x, int y) {
        return std::array<int, 3>{x % 256, y * 50, 7};
    });
    DecodedPicture p = decode(f);
    EXPECT_EQ(p.width, 241);
    EXPECT_EQ(p.rowbytes, 723u);
    EXPECT_EQ(sample(p, 240, 2), (std::array<int, 4>{240, 100, 7, -1}));
    // Nine pixels a side is one more than the 8 x 8 Adam7 pattern, so the passes also reach into a
    // second, partial block.
    f = testing::rgb_fixture(9, 9, [](int x, int y) { return std::array<int, 3>{x * 20, y * 20, x + y}; });
    f.interlaced = true;
    p = decode(f);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(sample(p, x, y), (std::array<int, 4>{x * 20, y * 20, x + y, -1}));
}

TEST_F(PngDecode, DamagedOrOversizedFilesFailCleanly) {
    const std::string good = dir.file("good.png");
    ASSERT_TRUE(testing::write_png_fixture(good, testing::rgb_fixture(20, 20, [](int x, int y) {
        return std::array<int, 3>{x * 9, y * 9, (x * y) % 256};
    })));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(read_file_bytes(good, bytes, 1 << 20));

    std::vector<std::vector<std::uint8_t>> bad;
    bad.push_back({});                                                     // empty
    bad.push_back({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0});             // not a PNG
    // The PNG signature is exactly 8 bytes, so no chunk follows.
    bad.emplace_back(bytes.begin(), bytes.begin() + 8);                    // signature only
    bad.emplace_back(bytes.begin(), bytes.begin() + bytes.size() / 2);     // truncated
    auto crc = bytes;
    // The IEND chunk takes the last 12 bytes and the CRC of the image data the 4 before it, so
    // this index hits the final four data bytes, the checksum of the zlib stream.
    crc[bytes.size() - 20] ^= 0x55;                                        // damaged image data
    bad.push_back(crc);
    auto wide = bytes;
    // Signature (8), chunk length (4) and chunk type (4) precede the width, so byte 16 is its high
    // byte: 20 becomes 0x7F000014.
    wide[16] = 0x7F;                                                       // width far too large
    bad.push_back(wide);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        DecodedPicture p;
        EXPECT_FALSE(decode_png_bytes(bad[i].data(), bad[i].size(), p)) << i;
        EXPECT_TRUE(p.rows.empty());
        ASSERT_TRUE(replace_file(dir.file("bad.png"), bad[i]));
        EXPECT_FALSE(decode_png_file(dir.file("bad.png"), p)) << i;
    }
    DecodedPicture p;
    EXPECT_FALSE(decode_png_file(dir.file("missing.png"), p));
    // The undamaged bytes still decode, so the failures above come from the damage.
    EXPECT_TRUE(decode_png_bytes(bytes.data(), bytes.size(), p));

    // More pixels than a picture may have, in a tiny file.
    PngFixture big;
    big.width = 2049;
    big.height = 2049;
    big.bit_depth = 1;
    big.colour_type = PNG_COLOR_TYPE_GRAY;
    // One-bit rows are rounded up to whole bytes: (2049 + 7) / 8 = 257.
    big.rows.assign(2049, std::vector<unsigned char>(257, 0));
    ASSERT_TRUE(testing::write_png_fixture(dir.file("big.png"), big));
    EXPECT_FALSE(decode_png_file(dir.file("big.png"), p));
    // The limit is a megapixel: a 2048 x 2048 picture is refused before any
    // of its rows is held, 1024 x 1024 still loads.
    struct Size { int w, h; bool loads; };
    // 1024 x 1024 and 4096 x 256 both hold exactly 1,048,576 pixels and load; 1025 x 1024 is one
    // column too many. 4097 x 1 is tiny but refused, so the width has a limit of its own.
    for (const Size& sz : {Size{2048, 2048, false}, Size{1025, 1024, false}, Size{1024, 1024, true},
                           Size{4096, 256, true}, Size{4097, 1, false}}) {
        big.width = sz.w;
        big.height = sz.h;
        big.rows.assign(static_cast<std::size_t>(sz.h), std::vector<unsigned char>((sz.w + 7) / 8, 0xA5));
        ASSERT_TRUE(testing::write_png_fixture(dir.file("big.png"), big));
        EXPECT_EQ(decode_png_file(dir.file("big.png"), p), sz.loads) << sz.w << " x " << sz.h;
        // p is reused from one size to the next, so a refused file must also clear the rows of the
        // picture loaded before it. Loaded grey pixels take three bytes each.
        EXPECT_EQ(p.rows.size(), sz.loads ? static_cast<std::size_t>(sz.w) * sz.h * 3 : 0u);
    }
    // A FIFO under a picture's name fails at once instead of waiting for a writer.
    ASSERT_EQ(::mkfifo(dir.file("fifo.png").c_str(), 0600), 0);
    // On Linux a FIFO opened for reading and writing needs no partner, so a writer exists during
    // the decode. A plain read would then block on the empty pipe instead of seeing its end.
    const int writer = ::open(dir.file("fifo.png").c_str(), O_RDWR | O_NONBLOCK);
    EXPECT_FALSE(decode_png_file(dir.file("fifo.png"), p));
    ::close(writer);
}

TEST(PngEncode, WrittenBitmapsDecodeToTheSamePixels) {
    Bitmap b(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) b.set_pixel(x, y, rgb(x * 50, y * 100, 255 - x));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(encode_png(b, bytes));
    DecodedPicture p;
    ASSERT_TRUE(decode_png_bytes(bytes.data(), bytes.size(), p));
    // At (4, 2) the formula gives 200, 200 and 255 - 4 = 251.
    EXPECT_EQ(sample(p, 4, 2), (std::array<int, 4>{200, 200, 251, -1}));
    EXPECT_FALSE(encode_png(Bitmap(), bytes));
}

}  // namespace
}  // namespace zx
