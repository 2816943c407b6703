// Any bytes through the PNG decoder and the pixel-buffer build: no crash, no
// leak, and a decoded picture always has consistent sizes.
//
// Each input is decoded twice: as it is, and with every chunk checksum
// recomputed, so that mutations inside chunks reach the decoder instead of
// stopping at the checksum test.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/png.h"
#include "skin/picture.h"

namespace {

void decode(const std::uint8_t* data, std::size_t size) {
    zx::DecodedPicture picture;
    if (!zx::decode_png_bytes(data, size, picture)) {
        if (!picture.rows.empty()) std::abort();
        return;
    }
    if (picture.width <= 0 || picture.height <= 0 || picture.width > zx::kMaxPictureSide ||
        picture.rows.size() != picture.rowbytes * static_cast<std::size_t>(picture.height))
        std::abort();
    const zx::PixelBuffer buffer = zx::build_pixel_buffer(picture);
    const zx::Bitmap bitmap = zx::bitmap_from_pixel_buffer(buffer);
    if (bitmap.width() != picture.width || bitmap.height() != picture.height) std::abort();
}

void fix_checksums(std::vector<std::uint8_t>& b) {
    std::size_t pos = 8;
    while (pos + 12 <= b.size()) {
        const std::size_t len = (std::size_t{b[pos]} << 24) | (std::size_t{b[pos + 1]} << 16) |
                                (std::size_t{b[pos + 2]} << 8) | b[pos + 3];
        if (len > b.size() - pos - 12) break;
        const uLong crc = crc32(0L, b.data() + pos + 4, static_cast<uInt>(len + 4));
        const std::size_t at = pos + 8 + len;
        b[at] = static_cast<std::uint8_t>(crc >> 24);
        b[at + 1] = static_cast<std::uint8_t>(crc >> 16);
        b[at + 2] = static_cast<std::uint8_t>(crc >> 8);
        b[at + 3] = static_cast<std::uint8_t>(crc);
        pos = at + 4;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    decode(data, size);
    std::vector<std::uint8_t> fixed(data, data + size);
    fix_checksums(fixed);
    decode(fixed.data(), fixed.size());
    return 0;
}
