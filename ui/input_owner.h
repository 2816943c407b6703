// Who receives what the keys type now: the one value every screen, the pads
// and the equals key read, instead of a flag per screen.
#pragma once

#include <cstdint>

namespace zx {

enum class InputOwner : int32_t {
    CodeInput = 0,        // the calculator's own code input
    GraphicFunction = 1,  // a function of the graphic calculator, typed on the code input
    TableCell = 2,        // a cell of the table calculator
    ListCode = 3,         // the code of a definition list's entry, in the list editor
    ListValue = 4,        // a value the list editor collects: the equals key leaves ":D" and
                          // the result in the code input
    Dialog = 5,           // a text field of a dialog
};

// Evaluations for these owners are not remembered in the input history.
constexpr bool keeps_history(InputOwner o) {
    return o == InputOwner::CodeInput || o == InputOwner::ListValue || o == InputOwner::Dialog;
}

}  // namespace zx
