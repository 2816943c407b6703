/*
 * Wraps libpng in a read half and a write half, each split into an outer function that owns the
 * memory and an inner one that runs the codec. The outer function fills a job and passes its
 * address down; a codec error jumps back into the inner function, which destroys the codec
 * structures and returns false. The outer function then empties the result, so a caller gets a
 * full picture or none. Files and memory blocks share one decoder through Source, which must stand
 * just after the 8 signature bytes when decoding starts.
 */
#include "platform/png.h"

#include <png.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/files.h"

namespace zx {

namespace {

// Where the bytes come from: a file or a block of memory.
struct Source {
    // When set, bytes come from this stream and the fields below are not used. The function that
    // opened the stream closes it.
    std::FILE* file = nullptr;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
};

// Read callback: fewer bytes than asked is a codec error (truncated file).
void read_bytes(png_structp png, png_bytep out, png_size_t length) {
    Source* src = static_cast<Source*>(png_get_io_ptr(png));
    if (src->file) {
        if (std::fread(out, 1, length, src->file) != length) png_error(png, "truncated");
        return;
    }
    // pos starts at 8 and size is at least 8, so the subtraction cannot wrap, as a sum of pos and
    // length could. With size 100 and pos 90, a request for 10 bytes passes and one for 11 fails.
    if (length > src->size - src->pos) png_error(png, "truncated");
    std::memcpy(out, src->data + src->pos, length);
    src->pos += length;
}

// Errors jump back to the recovery point; nothing is printed.
[[noreturn]] void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Warnings are dropped and the codec carries on; only errors end the work.
void on_warning(png_structp, png_const_charp) {}

// All state the recovery point must see lives behind this pointer, in the
// caller's frame, so the long jump skips no destructor.
struct DecodeJob {
    Source* source = nullptr;
    DecodedPicture* picture = nullptr;
    std::vector<png_bytep> row_pointers;
};

// Turns a failed allocation into a false result, so that no exception leaves run_decoder and skips
// the release of the codec structures.
bool allocate(DecodeJob& job, std::size_t total, std::size_t height) {
    try {
        job.picture->rows.assign(total, 0);
        job.row_pointers.assign(height, nullptr);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// The codec part. No object with a destructor may live in this frame.
bool run_decoder(DecodeJob* job) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Codec errors raised further down return here with a non-zero value. png and info are set
    // before this point and keep their values while decoding runs, so they are still good for the
    // cleanup after a jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, job->source, read_bytes);
    // The signature has already been consumed; without this call the codec would look for it again
    // and reject the stream.
    png_set_sig_bytes(png, 8);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    // Ancillary chunks can be long; keep damaged files from holding much memory.
    png_set_chunk_malloc_max(png, 8u * 1024u * 1024u);
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int bit_depth = 0, colour_type = 0;
    png_get_IHDR(png, info, &width, &height, &bit_depth, &colour_type, nullptr, nullptr, nullptr);
    // The side limit alone would let 4096 x 4096 through, 16 times the allowed pixels, while 4096
    // x 256 is exactly at the limit and passes. Widening before the multiplication keeps the
    // product from wrapping.
    if (static_cast<long long>(width) * height > kMaxPicturePixels) png_error(png, "too big");

    if (bit_depth == 16) png_set_strip_16(png);
    if (colour_type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (bit_depth < 8) png_set_expand(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY || colour_type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);

    png_color_16p background = nullptr;
    if (png_get_bKGD(png, info, &background) && background) {
        png_set_background(png, background, PNG_BACKGROUND_GAMMA_FILE, 1, 1.0);
        job->picture->has_background = true;
        job->picture->background[0] = static_cast<std::uint8_t>(background->red & 0xFF);
        job->picture->background[1] = static_cast<std::uint8_t>(background->green & 0xFF);
        job->picture->background[2] = static_cast<std::uint8_t>(background->blue & 0xFF);
    }
    double file_gamma = 0;
    // A file gamma of about 0.4545 times 2.2 is close to 1, so such samples stay practically
    // unchanged.
    if (png_get_gAMA(png, info, &file_gamma) && file_gamma > 0) png_set_gamma(png, 2.2, file_gamma);

    // Interlaced files are read whole: the passes are put together here.
    png_set_interlace_handling(png);
    // Applies the conversions requested above to info, so the layout read next describes the
    // decoded rows and not the file. It must follow the last request and precede the question for
    // the row size.
    png_read_update_info(png, info);
    png_get_IHDR(png, info, &width, &height, &bit_depth, &colour_type, nullptr, nullptr, nullptr);
    const std::size_t rowbytes = png_get_rowbytes(png, info);
    const int channels = png_get_channels(png, info);
    // Checks that the conversions really gave 8-bit RGB or RGBA before pixel memory is taken: a
    // row 100 pixels wide needs at least 300 bytes.
    if (bit_depth != 8 || (channels != 3 && channels != 4) || rowbytes < width * 3u ||
        width == 0 || height == 0)
        png_error(png, "unexpected layout");

    if (!allocate(*job, rowbytes * height, height)) png_error(png, "out of memory");
    // These pointers lead into rows, so that vector must not be resized until the image is read.
    for (png_uint_32 y = 0; y < height; ++y) job->row_pointers[y] = job->picture->rows.data() + y * rowbytes;
    png_read_image(png, job->row_pointers.data());
    // Reads on to the end chunk, so a file cut off after its pixels fails too.
    png_read_end(png, nullptr);

    job->picture->width = static_cast<int>(width);
    job->picture->height = static_cast<int>(height);
    job->picture->channels = channels;
    job->picture->rowbytes = rowbytes;
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool decode(Source& source, DecodedPicture& picture) {
    picture = DecodedPicture{};
    DecodeJob job;
    job.source = &source;
    job.picture = &picture;
    const bool ok = run_decoder(&job);
    // A late failure can leave rows partly filled or the background set, so everything is cleared.
    if (!ok) picture = DecodedPicture{};
    return ok;
}

bool signature_ok(const std::uint8_t* sig) { return png_sig_cmp(sig, 0, 8) == 0; }

}  // namespace

bool decode_png_file(const std::string& path, DecodedPicture& picture) {
    picture = DecodedPicture{};
    // Only a regular file, opened without blocking: a FIFO under a picture's
    // name must not stall the start.
    FileRead status = FileRead::Read;
    const int fd = open_for_reading(path, status);
    if (fd < 0) return false;
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        ::close(fd);
        return false;
    }
    std::uint8_t sig[8];
    // Reading through the same stream leaves it at byte 8, where the decoder carries on. A file
    // shorter than 8 bytes fails here, before a codec is created.
    bool ok = std::fread(sig, 1, 8, f) == 8 && signature_ok(sig);
    if (ok) {
        Source source;
        source.file = f;
        ok = decode(source, picture);
    }
    // Closes fd as well, since the stream took it over; only a failed fdopen leaves fd to be
    // closed by hand.
    std::fclose(f);
    return ok;
}

bool decode_png_bytes(const std::uint8_t* data, std::size_t size, DecodedPicture& picture) {
    picture = DecodedPicture{};
    if (!data || size < 8 || !signature_ok(data)) return false;
    Source source;
    source.data = data;
    source.size = size;
    source.pos = 8;
    return decode(source, picture);
}

namespace {

void write_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void flush_nothing(png_structp) {}

// Keeps row outside run_encoder's frame, because a jump there would skip its destructor.
struct EncodeJob {
    const Bitmap* bitmap = nullptr;
    std::vector<std::uint8_t>* out = nullptr;
    std::vector<std::uint8_t> row;
};

bool run_encoder(EncodeJob* job) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const Bitmap& bm = *job->bitmap;
    png_set_write_fn(png, job->out, write_bytes, flush_nothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(bm.width()), static_cast<png_uint_32>(bm.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The highest zlib level trades time for a smaller result; the pixels are the same.
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < bm.height(); ++y) {
        const Rgb* src = bm.row(y);
        for (int x = 0; x < bm.width(); ++x) {
            // Pixel 2 fills bytes 6 to 8. The buffer needs width * 3 bytes, which encode_png sets
            // up, and is reused for each row.
            job->row[static_cast<std::size_t>(x) * 3] = static_cast<std::uint8_t>(red_of(src[x]));
            job->row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<std::uint8_t>(green_of(src[x]));
            job->row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<std::uint8_t>(blue_of(src[x]));
        }
        png_write_row(png, job->row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool encode_png(const Bitmap& bitmap, std::vector<std::uint8_t>& out) {
    out.clear();
    // PNG allows no zero width or height, so an empty bitmap is refused before the codec starts.
    if (bitmap.empty()) return false;
    EncodeJob job;
    job.bitmap = &bitmap;
    job.out = &out;
    job.row.assign(static_cast<std::size_t>(bitmap.width()) * 3, 0);
    const bool ok = run_encoder(&job);
    if (!ok) out.clear();
    return ok;
}

// Encodes into memory first, so a failed encode returns before replace_file is called for path.
bool write_png_file(const std::string& path, const Bitmap& bitmap) {
    std::vector<std::uint8_t> bytes;
    if (!encode_png(bitmap, bytes)) return false;
    return replace_file(path, bytes);
}

}  // namespace zx
