// Any UTF-16 text as a table file: reading keeps every capacity, writing
// what was read and reading it again gives the same table, and calculating
// every placement of whatever the file held stays inside the grid.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/calculator.h"
#include "table/table_eval.h"
#include "table/table_file.h"
#include "table/table_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    zx::TableState t;
    zx::parse_table_text(text, t);
    if (!zx::grid_fits(t.rows, t.cols) || t.function_count > zx::kTableFunctionSlots ||
        t.placement_count > zx::kPlacementSlots)
        std::abort();
    for (const auto& c : t.cells)
        if (c.size() > static_cast<std::size_t>(zx::kCellTextLimit)) std::abort();
    for (int p = 0; p < t.placement_count; ++p)
        if (t.placements[static_cast<std::size_t>(p)].function < 1 ||
            t.placements[static_cast<std::size_t>(p)].function > t.function_count)
            std::abort();

    const std::u16string written = zx::table_file_text(t);
    zx::TableState again;
    zx::parse_table_text(written, again);
    if (zx::table_file_text(again) != written) std::abort();

    zx::Calculator calc;
    zx::calculate_all(calc, t);
    if (!zx::grid_fits(t.rows, t.cols)) std::abort();
    return 0;
}
