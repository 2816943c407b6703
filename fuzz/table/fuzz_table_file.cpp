// Any UTF-16 text as a table file: reading keeps every capacity, writing
// what was read and reading it again gives the same table, and calculating
// every placement of whatever the file held stays inside the grid. The
// first bytes also pick cells and table commands (structural edits, the
// function store, the calculations) to run on it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/calculator.h"
#include "engine/code_text.h"
#include "table/table_command.h"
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

    static constexpr int kCodes[] = {1, 3, 6, 7, 9, 10, 21, 23, 24, 25, 26, 28, 29, 30, 31, 33, 34, 35, 36, 37, 39,
                                     41, 43, 45, 47, 49, 51, 52, 54};
    t.kind = static_cast<zx::TableKind>(size > 0 ? (data[0] % 3 == 0 ? 0 : data[0] % 3 == 1 ? 4 : 5) : 0);
    t.mode = static_cast<zx::TableMode>(size > 1 ? data[1] % 5 : 0);
    for (std::size_t i = 2; i + 2 < size && i < 40; i += 3) {
        t.current_row = data[i] % 20 - 2;
        t.current_col = data[i + 1] % 20 - 2;
        zx::table_command(calc, t, kCodes[data[i + 2] % (sizeof kCodes / sizeof kCodes[0])], data[i + 2] % 22);
        if (!zx::grid_fits(t.rows, t.cols) || t.rows < 0 || t.cols < 0 || t.function_count > zx::kTableFunctionSlots ||
            t.placement_count > zx::kPlacementSlots || calc.code.text.size() >= static_cast<std::size_t>(zx::kCodeTextCapacity))
            std::abort();
    }
    return 0;
}
