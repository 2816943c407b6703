// A graph model with functions, drawn into a screen-sized bitmap.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "plot/plot_draw.h"
#include "platform/png.h"
#include "tests/graph/graph_fixture.h"

namespace zx::test {

struct PlotFixture : GraphFixture {
    FontSystem fonts;
    Bitmap screen{240, 320};

    // The screen's drawing path, reset included.
    bool draw() { return draw_graphic(calc, model, screen, Point{0, 0}, fonts); }
    PlotGeometry geometry() const { return plot_geometry(graph_type(calc), model.full_screen); }

    // Keeps the picture for a person to look at, beside the test binaries.
    void keep(const std::string& name) const {
        const char* dir = std::getenv("ZX_BINARY_DIR");
        const std::filesystem::path folder = (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / "plot_pictures";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        // Twice the size, as the pictures show on a 480-pixel screen.
        Bitmap big(480, 640);
        stretch_block(big, 0, 0, 480, 640, screen, 0, 0, 240, 320);
        write_png_file((folder / (name + ".png")).string(), big);
    }
};

}  // namespace zx::test
