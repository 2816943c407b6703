// The data-type and angle-unit choices as the status-line popups make them.
#include <gtest/gtest.h>

#include "core/calculator.h"
#include "core/data_type.h"

namespace zx {
namespace {

// Every case first fills the calculator with leftovers, then checks that the choice clears them.
// Both complex choices expect the polar value type, since they differ in display and not in how a
// value is typed.
TEST(DataType, ChoicesSetModeDisplayUnitAndRunMode) {
    struct {
        DataTypeChoice choice;
        DataMode mode;
        ValueType entered;
        int run_mode;
    } cases[] = {
        {DataTypeChoice::Decimal, DataMode::Dec, ValueType::Real, 1},
        {DataTypeChoice::Matrix, DataMode::Mtx, ValueType::Matrix, 0},
        {DataTypeChoice::Vector, DataMode::Vct, ValueType::Vector, 0},
        {DataTypeChoice::ComplexRect, DataMode::Cpl, ValueType::ComplexPolar, 0},
        {DataTypeChoice::ComplexPolar, DataMode::Cpl, ValueType::ComplexPolar, 0},
    };
    for (const auto& c : cases) {
        Calculator calc;
        // Starting at 1 shows the difference: decimal leaves it alone, while the other choices
        // must reset it to 0.
        calc.core.settings[kSetRunMode] = 1;  // the step run
        calc.code.text = u":D1";
        calc.engine.text_line = u"1";
        calc.core.hint_text = u"hint";
        calc.core.error_code = 15;
        // Both components are nonzero so that clearing just the first would be noticed.
        calc.engine.last_result.data[0] = 7;
        calc.engine.last_result.data[1] = 1.5;
        set_data_type(calc, c.choice);
        // The result line shows nothing of the old mode's result.
        EXPECT_EQ(calc.engine.last_result.data[0], 0.0);
        EXPECT_EQ(calc.engine.last_result.data[1], 0.0);
        EXPECT_EQ(calc.engine.last_result.value_type(), c.entered);
        EXPECT_EQ(calc.core.data_mode(), c.mode);
        EXPECT_EQ(calc.engine.display.value_type(), c.entered);
        EXPECT_EQ(calc.core.settings[kSetRunMode], c.run_mode);  // decimal keeps the run mode
        EXPECT_TRUE(calc.code.text.empty());
        EXPECT_TRUE(calc.engine.text_line.empty());
        EXPECT_TRUE(calc.core.hint_text.empty());
        EXPECT_EQ(calc.core.error_code, 0);
        EXPECT_EQ(calc.data_type_choice, static_cast<int>(c.choice));
    }
    Calculator m;
    set_data_type(m, DataTypeChoice::Matrix);
    EXPECT_EQ(m.core.settings[kSetView], 1);
}

// The order of calls matters: the unit is locked only while the rectangular display is chosen, and
// each later choice must release it.
TEST(DataType, RectangularComplexHoldsTheUnitAtRadians) {
    Calculator calc;
    set_data_type(calc, DataTypeChoice::ComplexRect);
    EXPECT_EQ(calc.core.angle_unit(), AngleUnit::Rad);
    EXPECT_EQ(calc.core.settings[kSetComplexDisplay], 0);
    // The request is ignored, not stored for later; the unit stays at radians.
    set_angle_unit(calc, AngleUnit::Deg);
    EXPECT_EQ(calc.core.angle_unit(), AngleUnit::Rad);

    set_data_type(calc, DataTypeChoice::ComplexPolar);
    EXPECT_EQ(calc.core.settings[kSetComplexDisplay], 1);
    set_angle_unit(calc, AngleUnit::Grad);
    EXPECT_EQ(calc.core.angle_unit(), AngleUnit::Grad);

    set_data_type(calc, DataTypeChoice::Decimal);
    // The unit was left at grads above, so reading degrees afterwards proves that the change was
    // accepted.
    set_angle_unit(calc, AngleUnit::Deg);
    EXPECT_EQ(calc.core.angle_unit(), AngleUnit::Deg);
}

}  // namespace
}  // namespace zx
