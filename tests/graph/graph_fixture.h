// A fresh calculator and graph model with a few function texts.
#pragma once

#include <string>

#include "core/calculator.h"
#include "graph/graph_model.h"
#include "tests/support/recording_host.h"

namespace zx::test {

// Function texts as the keys insert them; ":E" is the plotted variable.
inline constexpr const char16_t* kFnX = u":E";                                // x
inline constexpr const char16_t* kFnSquare = u":E:O13";                       // x²
inline constexpr const char16_t* kFnXSinXPlusSquare = u":E:O3:O24:O36:E:O37:O1:E:O13";  // x·sin(x) + x²
inline constexpr const char16_t* kFnTwoXPlusOne = u":D2:O3:E:O1:D1";          // 2x + 1
inline constexpr const char16_t* kFnConstant = u":D7";                        // 7
inline constexpr const char16_t* kFnMinusOne = u":E:O2:D1";                   // x - 1

struct GraphFixture {
    RecordingHost host;
    Calculator calc{&host};
    GraphModel model;

    GraphFixture() { enter_graphic_model(calc, model); }

    // Adds a function through the function list, as a user types it.
    void add(const char16_t* text) {
        new_function(calc, model);
        calc.code.text = text;
        enter_function(calc, model);
    }
    void set_type(DiagramType t) { choose_diagram_type(calc, model, static_cast<int>(t)); }
};

}  // namespace zx::test
