// Reading and writing PNG pictures.
//
// Key ideas:
//  - Decoding turns any PNG into rows of 8-bit red, green, blue (and, when the
//    file carries transparency, alpha) samples: 16-bit samples are stripped,
//    palettes and low bit depths expanded, tRNS becomes alpha, grey becomes
//    RGB; a bKGD colour is composed under the image and a gAMA chunk is
//    corrected for a screen gamma of 2.2.
//  - The codec reports errors by a long jump; that stays inside png.cpp. Here
//    a failure is just a false result: a missing, damaged, truncated or
//    oversized file never crashes and never leaves memory behind.
//  - Pictures wider or higher than kMaxPictureSide, or with more than
//    kMaxPicturePixels pixels, count as too big for memory. The screen is
//    240 x 320 (pictures are stretched, not stored, for a wider one), so a
//    megapixel is far beyond any picture of ours, and refusing more keeps a
//    hostile picture from taking the calculator past its memory budget:
//    decoding, the pixel buffer, the bitmap and its surface each hold a copy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace zx {

inline constexpr int kMaxPictureSide = 4096;
inline constexpr long long kMaxPicturePixels = 1024LL * 1024;

struct DecodedPicture {
    int width = 0;
    int height = 0;
    int channels = 0;           // 3 (RGB) or 4 (RGB and alpha)
    std::size_t rowbytes = 0;   // bytes per row in rows
    std::vector<std::uint8_t> rows;  // height rows, top row first
    bool has_background = false;
    std::uint8_t background[3] = {0, 0, 0};  // red, green, blue of bKGD
};

// Decodes the file at path. False when it cannot be opened or is not a
// readable PNG of an acceptable size; picture is then left empty.
bool decode_png_file(const std::string& path, DecodedPicture& picture);
// Same from bytes in memory (the fuzz target and embedded pictures).
bool decode_png_bytes(const std::uint8_t* data, std::size_t size, DecodedPicture& picture);

// Encodes a bitmap as an 8-bit RGB PNG.
bool encode_png(const Bitmap& bitmap, std::vector<std::uint8_t>& out);
bool write_png_file(const std::string& path, const Bitmap& bitmap);

}  // namespace zx
