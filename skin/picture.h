// Pictures of the program folder as 24-bit bitmaps.
//
// Key ideas:
//  - load_picture is the only reader of picture files. It decodes the PNG
//    (platform/png.h) into 8-bit RGB rows, builds the 24-bit pixel buffer the
//    bitmap is made from (40-byte header, rows top first, blue-green-red,
//    padded to 4 bytes, every pixel grey 127 before the image goes in) and
//    makes the Bitmap from that buffer.
//  - Alpha never blends: it is dropped. Pictures that let the screen through
//    are drawn by the caller with a colour key or a bitwise AND.
//  - A picture that does not load shows "Error Open PNG" with the full path
//    and leaves the caller's bitmap as it was.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/host.h"
#include "platform/png.h"

namespace zx {

// The device-independent pixel buffer a picture bitmap is made from.
struct PixelBuffer {
    std::array<std::uint8_t, 40> header{};  // size 40, width, height, 1 plane, 24 bits
    int width = 0;
    int height = 0;
    std::size_t row_size = 0;             // ((width * 3 + 3) / 4) * 4
    std::vector<std::uint8_t> pixels;     // height rows of row_size bytes, B G R
};

inline std::size_t pixel_row_size(int width) {
    return ((static_cast<std::size_t>(width) * 3 + 3) / 4) * 4;
}

PixelBuffer build_pixel_buffer(const DecodedPicture& picture);
Bitmap bitmap_from_pixel_buffer(const PixelBuffer& buffer);

struct LoadedPicture {
    Bitmap bitmap;
    int width = 0;
    int height = 0;
};

// Loads folder/name. On failure shows the message box and returns false; out
// is left unchanged then. A name that is not a plain file name fails the same
// way, so no picture name reaches outside the folder.
bool load_picture(Host& host, const std::string& folder, std::u16string_view name, LoadedPicture& out);

// The text of the failure message: the full path that was tried.
std::u16string picture_path_text(const std::string& folder, std::u16string_view name);

}  // namespace zx
