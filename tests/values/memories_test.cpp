/*
 * Tests the memory keys, which work on the selected register and take the engine's last result as
 * their operand. Adding and storing write the register, recalling writes a token into the code
 * instead of the value, and clearing makes the register untyped again. A sum that fails returns
 * its error code and also leaves it in the core.
 */
#include "values/memories.h"

#include <gtest/gtest.h>

#include "values/value_text.h"

namespace zx {
namespace {

Value real(double x) {
    Value v = zero_value();
    v.set_type(ValueType::Real);
    v.data[0] = x;
    return v;
}

TEST(MemoryKeys, StoreAddClearRecallOnTheSelectedRegister) {
    CoreState core;
    Engine engine;
    CodeText code;
    MemorySelection sel;
    select_memory(sel, 3);
    EXPECT_TRUE(sel.flags[3]);
    EXPECT_FALSE(sel.flags[0]);

    engine.last_result = real(5.0);
    EXPECT_EQ(memory_add(core, engine, sel), 1);  // an empty register plus 5
    EXPECT_EQ(core.memories[3].data[0], 5.0);
    EXPECT_EQ(memory_text(core, 3), u"5");

    engine.last_result = real(2.5);
    EXPECT_EQ(memory_add(core, engine, sel), 1);
    EXPECT_EQ(core.memories[3].data[0], 7.5);
    // The sum is stored as a plain value, with no operation left waiting in it.
    EXPECT_EQ(core.memories[3].pending_op, 0);

    // Storing replaces the 7.5 instead of adding to it.
    memory_store(core, engine, sel);
    EXPECT_EQ(memory_text(core, 3), u"2.5");

    EXPECT_EQ(memory_recall(core, code, sel), 1);
    EXPECT_EQ(code.text, u":A3");

    memory_clear(core, sel);
    EXPECT_EQ(core.memories[3].type, 0);
    EXPECT_EQ(memory_text(core, 3), u"");
    EXPECT_EQ(memory_text(core, 11), u"");

    select_memory(sel, 10);  // Ans is not a register of the panel
    EXPECT_EQ(sel.selected, 3);
}

TEST(MemoryKeys, AddReportsTheErrorOfTheSum) {
    CoreState core;
    core.settings[kSetDataMode] = static_cast<int32_t>(DataMode::Mtx);
    Engine engine;
    MemorySelection sel;
    Value a = zero_value();
    a.set_type(ValueType::Matrix);
    // The index holds the number of elements, 2 * 2 = 4 here and 3 * 3 = 9 for the other matrix.
    // The differing shapes make the sum fail with error 16.
    a.cols = a.rows = 2;
    a.index = 4;
    core.memories[0] = a;
    Value b = a;
    b.cols = b.rows = 3;
    b.index = 9;
    engine.last_result = b;
    EXPECT_EQ(memory_add(core, engine, sel), 16);
    EXPECT_EQ(core.error_code, 16);

    // A real result added to a matrix register has no fitting shape either,
    // in whichever order they meet.
    for (bool matrix_in_register : {true, false}) {
        // A fresh core for each order, so the error cannot be left over from the sum before. The
        // register has to keep its old content after the refusal.
        CoreState c;
        Value m = a;
        m.data[0] = 1.0;
        Value r = zero_value();
        r.set_type(ValueType::Real);
        r.data[0] = 5.0;
        c.memories[0] = matrix_in_register ? m : r;
        engine.last_result = matrix_in_register ? r : m;
        EXPECT_EQ(memory_add(c, engine, sel), 16) << matrix_in_register;
        EXPECT_EQ(c.error_code, 16);
        EXPECT_EQ(c.memories[0].data[0], matrix_in_register ? 1.0 : 5.0);
        EXPECT_EQ(c.memories[0].data[4], 0.0);
    }
}

TEST(MemoryText, ComplexMemoryIsOneLine) {
    CoreState core;
    core.settings[kSetComplexDisplay] = 1;
    core.settings[kSetAngleUnit] = static_cast<int32_t>(AngleUnit::Rad);
    Value c = zero_value();
    c.set_type(ValueType::ComplexPolar);
    c.data[0] = 2.0;
    c.data[1] = 0.5;
    c.unit = static_cast<int32_t>(AngleUnit::Rad);
    core.memories[kAnsMemory] = c;
    // The two display lines are joined here, with the angle plain because it is in radians.
    EXPECT_EQ(memory_text(core, kAnsMemory), u"(2:G40:S0.5)");
}

}  // namespace
}  // namespace zx
