/*
 * Moves the calculator between modes by writing integer settings and bringing the rest of its
 * state in line with them. Both mode changes keep one order: drop the entry, write the settings,
 * then reset the engine, so reset_engine already gets the settings of the new mode. Changing the
 * angle unit writes that setting alone and leaves the entry and the results standing.
 */
#include "core/data_type.h"

#include "core/calculator.h"

namespace zx {

namespace {

void clear_entry(Calculator& calc) {
    calc.code.text.clear();
    calc.code.cursor = 0;
    count_tokens(calc.code);
    calc.engine.text_line.clear();
    calc.core.hint_text.clear();
    calc.core.clear_error();
}

}  // namespace

void set_data_type(Calculator& calc, DataTypeChoice choice) {
    clear_entry(calc);
    calc.data_type_choice = static_cast<int>(choice);
    auto& s = calc.core.settings;
    ValueType entered = ValueType::Real;
    switch (choice) {
    case DataTypeChoice::Decimal: s[kSetDataMode] = static_cast<int32_t>(DataMode::Dec); break;
    case DataTypeChoice::Matrix:
        s[kSetDataMode] = static_cast<int32_t>(DataMode::Mtx);
        s[kSetView] = 1;
        entered = ValueType::Matrix;
        break;
    case DataTypeChoice::Vector:
        s[kSetDataMode] = static_cast<int32_t>(DataMode::Vct);
        entered = ValueType::Vector;
        break;
    case DataTypeChoice::ComplexRect:
        s[kSetDataMode] = static_cast<int32_t>(DataMode::Cpl);
        s[kSetComplexDisplay] = 0;
        s[kSetAngleUnit] = static_cast<int32_t>(AngleUnit::Rad);
        // Both complex choices use the polar value type; they differ only in the display setting
        // and in the unit forced here.
        entered = ValueType::ComplexPolar;
        break;
    case DataTypeChoice::ComplexPolar:
        s[kSetDataMode] = static_cast<int32_t>(DataMode::Cpl);
        s[kSetComplexDisplay] = 1;
        entered = ValueType::ComplexPolar;
        break;
    }
    if (choice != DataTypeChoice::Decimal) s[kSetRunMode] = 0;
    reset_engine(calc.core, calc.engine);
    // The type goes in after the reset, so the choice made above has the last word on the display
    // value.
    calc.engine.display.set_type(entered);
    // The result line is cleared too: the last shown result of the old mode
    // would otherwise be read in the new one (a complex modulus and angle
    // shown as vector components).
    calc.engine.last_result = zero_value();
    calc.engine.last_result.set_type(entered);
    calc.engine.last_result.unit = calc.core.settings[kSetAngleUnit];
}

void set_angle_unit(Calculator& calc, AngleUnit unit) {
    auto& s = calc.core.settings;
    s[kSetAngleUnit] = static_cast<int32_t>(unit);
    // Tested after the store, so the rule overrides the request: asking for another unit in
    // rectangular complex mode still ends at rad.
    if (calc.core.data_mode() == DataMode::Cpl && s[kSetComplexDisplay] == 0)
        s[kSetAngleUnit] = static_cast<int32_t>(AngleUnit::Rad);
}

// Unlike set_data_type, this writes neither data_type_choice nor the run mode.
void set_number_base(Calculator& calc, DataMode mode) {
    clear_entry(calc);
    calc.core.settings[kSetDataMode] = static_cast<int32_t>(mode);
    reset_engine(calc.core, calc.engine);
}

}  // namespace zx
