// Paints the program's icon in several sizes from our face picture: the
// small sizes show the mark tile with a little of the night-blue field
// around it, the large ones the upper square of the face (mark, name,
// version, the start of the curves).
//
// Usage: zx_paint_icon FACE_PNG OUTPUT_FOLDER   (writes zentarix-N.png)
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/png.h"

namespace {

struct Crop {
    int x, y, side;
};

// The picture's red, green and blue at (x, y), alpha composed over black.
void sample(const zx::DecodedPicture& p, int x, int y, double rgb[3]) {
    const std::uint8_t* px = &p.rows[static_cast<std::size_t>(y) * p.rowbytes + static_cast<std::size_t>(x) * p.channels];
    const double a = p.channels == 4 ? px[3] / 255.0 : 1.0;
    for (int k = 0; k < 3; ++k) rgb[k] = px[k] * a;
}

// Area-weighted resampling of the square crop to size x size: every output
// pixel is the mean of the source area it covers.
zx::Bitmap resample(const zx::DecodedPicture& p, Crop c, int size) {
    zx::Bitmap out(size, size);
    const double scale = static_cast<double>(c.side) / size;
    for (int oy = 0; oy < size; ++oy) {
        for (int ox = 0; ox < size; ++ox) {
            const double x0 = c.x + ox * scale, x1 = x0 + scale;
            const double y0 = c.y + oy * scale, y1 = y0 + scale;
            double sum[3] = {0, 0, 0}, weight = 0;
            for (int sy = static_cast<int>(y0); sy < y1 && sy < p.height; ++sy) {
                const double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
                for (int sx = static_cast<int>(x0); sx < x1 && sx < p.width; ++sx) {
                    const double wx = std::min<double>(sx + 1, x1) - std::max<double>(sx, x0);
                    double rgb[3];
                    sample(p, sx, sy, rgb);
                    for (int k = 0; k < 3; ++k) sum[k] += rgb[k] * wx * wy;
                    weight += wx * wy;
                }
            }
            if (weight <= 0) continue;
            auto channel = [&](int k) { return std::clamp(static_cast<int>(sum[k] / weight + 0.5), 0, 255); };
            out.set_pixel(ox, oy, zx::rgb(channel(0), channel(1), channel(2)));
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zx_paint_icon FACE_PNG OUTPUT_FOLDER\n");
        return 2;
    }
    zx::DecodedPicture face;
    if (!zx::decode_png_file(argv[1], face) || face.width < 240 || face.height < 248) {
        std::fprintf(stderr, "zx_paint_icon: cannot read the face picture %s\n", argv[1]);
        return 1;
    }
    const std::string folder = argv[2];
    if (!zx::make_folder(folder)) {
        std::fprintf(stderr, "zx_paint_icon: cannot make %s\n", folder.c_str());
        return 1;
    }
    const Crop tile{88, 36, 64};     // the mark tile at (96, 44) with an 8-pixel margin
    const Crop upper{0, 8, 240};     // mark, name and version
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string path = zx::join_path(folder, "zentarix-" + std::to_string(size) + ".png");
        if (!zx::write_png_file(path, resample(face, size <= 64 ? tile : upper, size))) {
            std::fprintf(stderr, "zx_paint_icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
