#include "values/memories.h"

#include <string>

#include "numeric/arithmetic.h"
#include "numeric/operators.h"
#include "platform/text.h"

namespace zx {

namespace {

int selected_register(const MemorySelection& sel) {
    return (sel.selected >= 0 && sel.selected < kMemoryRegisters) ? sel.selected : 0;
}

}  // namespace

void select_memory(MemorySelection& sel, int n) {
    if (n < 0 || n >= kMemoryRegisters) return;
    sel.selected = n;
    for (int k = 0; k < kMemoryRegisters; ++k) sel.flags[static_cast<size_t>(k)] = k == n;
}

void memory_clear(CoreState& core, const MemorySelection& sel) {
    core.memories[static_cast<size_t>(selected_register(sel))] = zero_value();
}

int memory_recall(CoreState& core, CodeText& code, const MemorySelection& sel) {
    return insert_token(core, code, u":A", decimal_text(selected_register(sel)));
}

void memory_store(CoreState& core, const Engine& engine, const MemorySelection& sel) {
    core.memories[static_cast<size_t>(selected_register(sel))] = engine.last_result;
}

int memory_add(CoreState& core, const Engine& engine, const MemorySelection& sel) {
    return memory_add_value(core, engine.last_result, sel);
}

int memory_add_value(CoreState& core, const Value& result, const MemorySelection& sel) {
    Value& reg = core.memories[static_cast<size_t>(selected_register(sel))];
    if (reg.value_type() == ValueType::Fresh) {
        // An empty register holds zeros of no type; giving it the result's
        // type and shape first makes the sum show (and recall) as that type.
        reg.clear_data();
        reg.type = result.type;
        reg.unit = result.unit;
        reg.cols = result.cols;
        reg.rows = result.rows;
        reg.index = result.index;
    }
    reg.pending_op = +Op::Plus;
    // A matrix register and a real result: apply_operator would take the
    // real as an element of a literal being entered, change nothing visible
    // and report 0; the sum has no fitting shape.
    const bool matrix_and_real = reg.value_type() == ValueType::Matrix && counts_as_real(result) &&
                                 core.data_mode() != DataMode::Cpl;
    int r = matrix_and_real ? matrix_real_operator(core, reg, +Op::Plus, result) : apply_operator(core, reg, result);
    reg.pending_op = +Op::None;
    return r;
}

}  // namespace zx
