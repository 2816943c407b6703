/*
 * Pins the starting state of the numeric records: an all-zero value and the default settings of a
 * new core state.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "numeric/core_state.h"

namespace zx {

TEST(ValueRecord, FreshValueIsAllZeroBytes) {
    Value v = zero_value();
    // Comparing raw bytes covers padding as well as the fields.
    unsigned char bytes[sizeof(Value)];
    std::memcpy(bytes, &v, sizeof v);
    for (unsigned char b : bytes) EXPECT_EQ(b, 0);
}

TEST(CoreStateDefaults, DecimalDegreesAnd32BitWords) {
    CoreState s;
    EXPECT_EQ(s.data_mode(), DataMode::Dec);
    EXPECT_EQ(s.angle_unit(), AngleUnit::Deg);
    EXPECT_EQ(s.word_size(), 32);
    EXPECT_EQ(s.precision, 5);
}

}  // namespace zx
