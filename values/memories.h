// The ten memory registers m0..m9 (and "Ans" as number 10) and the four
// memory keys, which act on the selected register.
//
// Key ideas:
//  - The registers themselves live in CoreState::memories; this file only
//    adds the selection and the operations of the memory keys.
//  - M+ goes through apply_operator with "+", so it adds reals, complex
//    numbers, vectors and matrices alike and reports their errors.
#pragma once

#include <array>

#include "engine/code_text.h"
#include "engine/engine.h"
#include "numeric/core_state.h"

namespace zx {

constexpr int kMemoryRegisters = 10;  // m0..m9

struct MemorySelection {
    int selected = 0;                                // 0..9
    std::array<bool, kMemoryRegisters> flags{true};  // drawing marks, one set
};

// Selects register n (0..9; others are ignored).
void select_memory(MemorySelection& sel, int n);

// The selected register becomes a zero value.
void memory_clear(CoreState& core, const MemorySelection& sel);
// Inserts the recall token ":A" + n at the cursor of the code input;
// returns insert_token's result.
int memory_recall(CoreState& core, CodeText& code, const MemorySelection& sel);
// The selected register becomes a copy of the last shown result.
void memory_store(CoreState& core, const Engine& engine, const MemorySelection& sel);
// Adds the last shown result to the selected register; returns 1 or the
// error code of the addition.
int memory_add(CoreState& core, const Engine& engine, const MemorySelection& sel);
// The same with the value to add given (the M+ key adds the display value).
int memory_add_value(CoreState& core, const Value& addend, const MemorySelection& sel);

}  // namespace zx
