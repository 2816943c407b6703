// Small PNG files written with libpng for the picture tests.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace zx::testing {

// The defaults describe a 1 x 1 RGB picture without rows. The writer does not compare rows with
// the header: libpng reads height rows, each as long as width, depth and colour type imply, so the
// caller must supply at least that much.
struct PngFixture {
    int width = 1, height = 1;
    int bit_depth = 8;
    int colour_type = PNG_COLOR_TYPE_RGB;
    std::vector<std::vector<unsigned char>> rows;   // packed as the format wants
    std::vector<png_color> palette;
    std::vector<unsigned char> trns_alpha;          // palette transparency
    std::optional<png_color_16> background;
    // The value is the file gamma: 1.0 for linear samples, 1 / 2.2 for samples already encoded for
    // a 2.2 screen.
    double gamma = 0;                                // 0: no gAMA chunk
    bool interlaced = false;
};

inline bool write_png_fixture(const std::string& path, const PngFixture& f) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // A libpng error in the calls below jumps back here with a non-zero value, so failure ends in
    // this branch and not in a return code from each call.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, f.width, f.height, f.bit_depth, f.colour_type,
                 f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The optional chunks must be set before png_write_info, which writes them ahead of the image
    // data.
    if (!f.palette.empty())
        png_set_PLTE(png, info, f.palette.data(), static_cast<int>(f.palette.size()));
    if (!f.trns_alpha.empty())
        png_set_tRNS(png, info, f.trns_alpha.data(), static_cast<int>(f.trns_alpha.size()), nullptr);
    if (f.background) {
        png_color_16 bg = *f.background;
        png_set_bKGD(png, info, &bg);
    }
    if (f.gamma > 0) png_set_gAMA(png, info, f.gamma);
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    // The cast only satisfies png_write_image, whose parameter is not const; the pointers reach
    // into f.rows, no pixels are copied here.
    for (const auto& row : f.rows) rows.push_back(const_cast<png_bytep>(row.data()));
    png_write_image(png, rows.data());  // writes every pass of an interlaced file
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return true;
}

// An 8-bit RGB fixture from a colour function.
template <typename Fn>
PngFixture rgb_fixture(int w, int h, Fn&& colour_at) {
    // colour_at(x, y) must return three values that can be unpacked. Each is narrowed to a byte,
    // so 256 would become 0.
    PngFixture f;
    f.width = w;
    f.height = h;
    for (int y = 0; y < h; ++y) {
        std::vector<unsigned char> row;
        for (int x = 0; x < w; ++x) {
            const auto [r, g, b] = colour_at(x, y);
            row.insert(row.end(), {static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                   static_cast<unsigned char>(b)});
        }
        f.rows.push_back(row);
    }
    return f;
}

}  // namespace zx::testing
