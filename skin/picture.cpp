/*
 * Turns a PNG file of the program folder into a Bitmap in three stages: decoded rows, a padded
 * 24-bit buffer, then the bitmap. The two conversion steps use no shared state and check their
 * input themselves, handing back an empty or grey result where it does not fit. load_picture runs
 * the stages in order and is the only place here that talks to the user.
 */
#include "skin/picture.h"

#include <utility>

#include "platform/files.h"
#include "platform/text.h"

namespace zx {

namespace {

// Stores v lowest byte first whatever the machine's own byte order: 40 becomes 40, 0, 0, 0. The
// caller keeps at + 3 below 40.
void put32(std::array<std::uint8_t, 40>& h, int at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) h[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>(v >> (8 * i));
}
void put16(std::array<std::uint8_t, 40>& h, int at, std::uint16_t v) {
    h[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(v & 0xFF);
    h[static_cast<std::size_t>(at + 1)] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

// Sizes or channel counts it cannot handle give a buffer of width and height 0 with no pixels.
PixelBuffer build_pixel_buffer(const DecodedPicture& picture) {
    PixelBuffer buf;
    if (picture.width <= 0 || picture.height <= 0 || (picture.channels != 3 && picture.channels != 4))
        return buf;
    buf.width = picture.width;
    buf.height = picture.height;
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and gets 16. Step from
    // row to row by row_size, not by width * 3.
    buf.row_size = pixel_row_size(picture.width);
    put32(buf.header, 0, 40);
    put32(buf.header, 4, static_cast<std::uint32_t>(picture.width));
    put32(buf.header, 8, static_cast<std::uint32_t>(picture.height));
    put16(buf.header, 12, 1);
    put16(buf.header, 14, 24);
    // Compression, image size, resolutions and colour counts stay 0.
    buf.pixels.assign(buf.row_size * static_cast<std::size_t>(picture.height), 0);
    for (int y = 0; y < picture.height; ++y) {
        std::uint8_t* row = buf.pixels.data() + static_cast<std::size_t>(y) * buf.row_size;
        for (int x = 0; x < picture.width; ++x) {
            row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = 127;
        }
    }
    const std::size_t need = static_cast<std::size_t>(picture.width) * picture.channels;
    // Source rows may be longer than their pixels need, but not shorter. If the rows do not cover
    // the whole picture, nothing is copied and the grey fill stays.
    if (picture.rowbytes < need || picture.rows.size() < picture.rowbytes * picture.height) return buf;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* src = picture.rows.data() + static_cast<std::size_t>(y) * picture.rowbytes;
        std::uint8_t* dst = buf.pixels.data() + static_cast<std::size_t>(y) * buf.row_size;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = src + static_cast<std::size_t>(x) * picture.channels;
            // Red comes first in the source and last in the buffer. With four channels p[3] is
            // skipped, as only the step between pixels counts it.
            dst[x * 3 + 2] = p[0];
            dst[x * 3 + 1] = p[1];
            dst[x * 3 + 0] = p[2];
        }
    }
    return buf;
}

Bitmap bitmap_from_pixel_buffer(const PixelBuffer& buffer) {
    Bitmap bm(buffer.width, buffer.height);
    // A short pixel array is caught here, before the loop could read past its end; the bitmap is
    // then returned without any picture data.
    if (bm.empty() || buffer.pixels.size() < buffer.row_size * static_cast<std::size_t>(buffer.height))
        return bm;
    for (int y = 0; y < buffer.height; ++y) {
        const std::uint8_t* src = buffer.pixels.data() + static_cast<std::size_t>(y) * buffer.row_size;
        Rgb* dst = bm.row(y);
        for (int x = 0; x < buffer.width; ++x)
            dst[x] = rgb(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]);
    }
    return bm;
}

// Appends the name as given, without the check path_in_folder makes, so the message can also show
// a name that was refused.
std::u16string picture_path_text(const std::string& folder, std::u16string_view name) {
    return utf16_from_utf8(join_path(folder, "")) + std::u16string(name);
}

bool load_picture(Host& host, const std::string& folder, std::u16string_view name, LoadedPicture& out) {
    DecodedPicture decoded;
    const std::optional<std::string> path = path_in_folder(folder, name);
    if (!path || !decode_png_file(*path, decoded)) {
        host.message_box(u"Error Open PNG", picture_path_text(folder, name), BoxButtons::Ok);
        return false;
    }
    // Each stage's copy goes as soon as the next one is made, so a large
    // picture is held at most twice at a time.
    const int width = decoded.width;
    const int height = decoded.height;
    PixelBuffer buffer = build_pixel_buffer(decoded);
    decoded = DecodedPicture{};
    Bitmap bitmap = bitmap_from_pixel_buffer(buffer);
    buffer = PixelBuffer{};
    // out is first touched here, after the last failure exit, which is what keeps the caller's
    // picture intact on failure.
    out.bitmap = std::move(bitmap);
    out.width = width;
    out.height = height;
    return true;
}

}  // namespace zx
