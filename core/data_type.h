// The data type and the angle unit, as the status-line popups choose them.
#pragma once

#include "numeric/value.h"

namespace zx {

class Calculator;

// Choices of the data-type popup.
enum class DataTypeChoice : int { Decimal = 0, Matrix = 1, Vector = 2, ComplexRect = 3, ComplexPolar = 4 };

// Clears the input, the text line, the hint and the error; sets the data
// mode (the rectangular complex choice also sets the angle unit to rad);
// the run mode becomes normal for every choice but decimal; resets the
// engine.
void set_data_type(Calculator& calc, DataTypeChoice choice);

// Stores the angle unit; in complex mode with the rectangular display the
// unit is held at rad.
void set_angle_unit(Calculator& calc, AngleUnit unit);

// One of the integer modes (Hex, Bin, Oct) as the base converter works in
// them: the input and the text line are cleared and the engine reset.
void set_number_base(Calculator& calc, DataMode mode);

}  // namespace zx
