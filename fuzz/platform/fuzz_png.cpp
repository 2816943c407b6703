// Any bytes through the PNG decoder and the pixel-buffer build: no crash, no
// leak, and a decoded picture always has consistent sizes.
#include <cstdint>
#include <cstdlib>

#include "platform/png.h"
#include "skin/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zx::DecodedPicture picture;
    if (zx::decode_png_bytes(data, size, picture)) {
        if (picture.width <= 0 || picture.height <= 0 ||
            picture.rows.size() != picture.rowbytes * static_cast<std::size_t>(picture.height))
            std::abort();
        const zx::PixelBuffer buffer = zx::build_pixel_buffer(picture);
        const zx::Bitmap bitmap = zx::bitmap_from_pixel_buffer(buffer);
        if (bitmap.width() != picture.width || bitmap.height() != picture.height) std::abort();
    }
    return 0;
}
