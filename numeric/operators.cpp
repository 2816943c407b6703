/*
 * Checks the operator table's order at compile time and answers from a code's row whether its key
 * waits or is refused.
 */
#include "numeric/operators.h"

#include <iterator>

namespace zx {

namespace {

using operator_table::kRows;

constexpr bool rows_ascend() {
    // Strict ascent also rules out duplicates, of which by_code() would keep only the later row.
    for (size_t i = 1; i < std::size(kRows); ++i)
        if (+kRows[i - 1].code >= +kRows[i].code) return false;
    return true;
}
static_assert(rows_ascend(), "one row per code, in code order");
// A row coded 150 would land in kNoRowSlot and lend its facts to every code without a row.
static_assert(+kRows[std::size(kRows) - 1].code == operator_table::kHighestCode, "the last row is the highest code");

}  // namespace

bool step_run_waits(int code, bool table) {
    switch (operator_row(code).step_run) {
        case StepRun::Executes: return false;
        case StepRun::Waits: return true;
        case StepRun::WaitsOutsideTable: return !table;
    }
    return false;
}

bool refused_in_data_mode(DataMode mode, int code) {
    // Sin carries only kBaseModes, so Hex refuses it and Cpl does not.
    const ModeSet refused = operator_row(code).refused_modes;
    switch (mode) {
        case DataMode::Hex:
        case DataMode::Bin:
        case DataMode::Oct: return (refused & kBaseModes) != 0;
        case DataMode::Cpl: return (refused & kCplMode) != 0;
        case DataMode::Mtx: return (refused & kMtxMode) != 0;
        default: return false;
    }
}

}  // namespace zx
