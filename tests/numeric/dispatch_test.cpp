// Angle conversions and the routing of apply_operator / apply_function.
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/arithmetic.h"
#include "numeric_test_util.h"

namespace zx {
namespace {

using namespace testing_util;

TEST(AngleConversion, HalfTurnInEveryUnitAndZeroForUnknownUnits) {
    const double pi = 4.0 * std::atan(1.0);
    EXPECT_EQ(to_radians(AngleUnit::Deg, 180.0), pi);
    EXPECT_EQ(to_radians(AngleUnit::Grad, 200.0), pi);
    EXPECT_EQ(to_radians(AngleUnit::Rad, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(from_radians(AngleUnit::Deg, pi), 180.0);
    EXPECT_DOUBLE_EQ(from_radians(AngleUnit::Grad, pi), 200.0);
    EXPECT_EQ(from_radians(AngleUnit::Rad, 2.5), 2.5);
    // A scoped enum can hold integers other than its named values, so the conversions have to
    // answer for them; they give 0, not the angle unchanged.
    for (int unknown : {3, -1, 7}) {
        EXPECT_EQ(to_radians(static_cast<AngleUnit>(unknown), 90.0), 0.0);
        EXPECT_EQ(from_radians(static_cast<AngleUnit>(unknown), 1.0), 0.0);
    }
}

TEST(AngleConversion, DegreesUseTheFixedReciprocalOf180) {
    const double pi = 4.0 * std::atan(1.0);
    // The product runs from left to right, pi * 30 and then the rounded reciprocal; dividing by
    // 180 instead may round the last bit differently, which EXPECT_EQ would not accept.
    EXPECT_EQ(to_radians(AngleUnit::Deg, 30.0), pi * 30.0 * 0.005555555555555556);
}

TEST(ApplyOperator, RealPathCombinesAndHandsOverTheNextOperator) {
    CoreState st = state(DataMode::Dec);
    Value left = real(2.0);
    left.pending_op = 1;  // "+"
    left.entry_kind = 2;
    Value right = real(3.0);
    right.pending_op = 3;
    right.entry_kind = 1;
    // The operator stored in left is the one carried out, 2 + 3 = 5. left then takes over
    // pending_op and entry_kind from right, so the next call would multiply the 5: a chain runs
    // from left to right through one accumulator.
    EXPECT_EQ(apply_operator(st, left, right), 1);
    EXPECT_EQ(left.data[0], 5.0);
    EXPECT_EQ(left.pending_op, 3);
    EXPECT_EQ(left.entry_kind, 1);
}

TEST(ApplyOperator, IntegerAndFreshTypesTakeTheRealPath) {
    for (ValueType t : {ValueType::Fresh, ValueType::BinInt, ValueType::HexInt, ValueType::OctInt}) {
        CoreState st = state(DataMode::Dec);
        Value left = real(6.0, t);
        left.pending_op = 3;
        EXPECT_EQ(apply_operator(st, left, real(7.0, t)), 1);
        EXPECT_EQ(left.data[0], 42.0) << static_cast<int>(t);
    }
}

TEST(ApplyOperator, RealPathReportsSuccessButStoresTheError) {
    CoreState st = state(DataMode::Dec);
    Value left = real(1.0);
    left.pending_op = 4;
    // Division by zero still returns 1 here, so a caller must look at st.error_code to notice it;
    // in complex mode the return value itself can carry an error such as 29.
    EXPECT_EQ(apply_operator(st, left, real(0.0)), 1);
    EXPECT_EQ(st.error_code, 15);
}

TEST(ApplyOperator, TypedAngleReplacesOnlyTheAngleInComplexMode) {
    CoreState st = state(DataMode::Cpl);
    Value left = polar(2.0, 10.0);
    left.pending_op = 1;
    // The Angle type outranks the pending "+": no sum is formed, 30 replaces the 10, and the next
    // operator, 5, is still taken over.
    Value angle = real(30.0, ValueType::Angle);
    angle.pending_op = 5;
    EXPECT_EQ(apply_operator(st, left, angle), 1);
    EXPECT_EQ(left.data[0], 2.0);
    EXPECT_EQ(left.data[1], 30.0);
    EXPECT_EQ(left.pending_op, 5);
}

TEST(ApplyOperator, ModeAndTypesChooseTheRoutine) {
    {  // vector mode with a vector operand
        CoreState st = state(DataMode::Vct);
        Value left = vec(1, 2, 3);
        left.pending_op = 1;
        apply_operator(st, left, real(10.0));
        EXPECT_EQ(left.data[0], 11.0);
        EXPECT_EQ(left.value_type(), ValueType::Vector);
    }
    {  // a matrix operand reaches the matrix routine in any real mode
        CoreState st = state(DataMode::Dec);
        Value left = real(2.0);
        left.pending_op = 3;
        // The mode is Dec, so it is the matrix on the right that selects the routine; the scalar 2
        // turns its last element from 4 into 8, and left becomes a matrix.
        EXPECT_EQ(apply_operator(st, left, mat(2, 2, {1.0, 2, 3, 4})), 1);
        EXPECT_EQ(left.value_type(), ValueType::Matrix);
        EXPECT_EQ(left.data[3], 8.0);
    }
    {  // complex mode: the product adds the angles
        CoreState st = state(DataMode::Cpl, AngleUnit::Deg);
        Value left = polar(1.0, 90.0);
        left.pending_op = 3;
        apply_operator(st, left, polar(1.0, 90.0));
        EXPECT_DOUBLE_EQ(left.data[1], 180.0);
    }
}

TEST(ApplyOperator, UnknownOperatorIsImSorryAndKeepsTheOperand) {
    CoreState st = state(DataMode::Cpl);
    Value left = polar(2.0, 10.0);
    left.pending_op = 20;  // "and" has no complex form
    EXPECT_EQ(apply_operator(st, left, polar(1.0, 0.0)), 29);
    EXPECT_EQ(st.error_code, 29);
    EXPECT_EQ(left.data[0], 2.0);
    EXPECT_EQ(left.data[1], 10.0);
}

TEST(ApplyFunction, RealResultGoesToTheElementAtIndex) {
    CoreState st = state(DataMode::Mtx);
    Value dest = zero_value();
    dest.index = 3;
    // dest.index chooses the element that receives 4 * 4 = 16, and data[0] must stay 0.
    EXPECT_EQ(apply_function(st, dest, 13, real(4.0)), 1);
    EXPECT_EQ(dest.data[3], 16.0);
    EXPECT_EQ(dest.data[0], 0.0);
}

TEST(ApplyFunction, DamagedIndexNeverWritesOutsideTheRecord) {
    CoreState st = state(DataMode::Dec);
    // These indices, below 0 or from 25 on, are not used as they stand: the result 3 * 3 = 9 goes
    // to element 0 and the call still succeeds.
    for (int bad : {-1, 25, 1000}) {
        Value dest = zero_value();
        dest.index = bad;
        EXPECT_EQ(apply_function(st, dest, 13, real(3.0)), 1);
        EXPECT_EQ(dest.data[0], 9.0);
    }
}

TEST(ApplyFunction, SameValueAsDestinationAndArgument) {
    CoreState st = state(DataMode::Cpl, AngleUnit::Rad);
    Value z = polar(4.0, 1.0);
    EXPECT_EQ(apply_function(st, z, 10, z), 1);  // square root
    EXPECT_DOUBLE_EQ(z.data[0], 2.0);
    EXPECT_DOUBLE_EQ(z.data[1], 0.5);

    CoreState sm = state(DataMode::Mtx);
    Value m = mat(2, 3, {1.0, 2, 3, 4, 5, 6});
    // Elements lie row by row, so the 4 that opened the second row moves to data[1]. A plain
    // element-by-element copy within the same record would overwrite the 2 there before reading
    // it.
    EXPECT_EQ(apply_function(sm, m, 139, m), 1);  // transpose in place
    EXPECT_EQ(m.rows, 3);
    EXPECT_EQ(m.cols, 2);
    EXPECT_EQ(m.data[1], 4.0);
}

TEST(ApplyFunction, ComplexModeHasNoFactorial) {
    CoreState st = state(DataMode::Cpl);
    Value z = polar(5.0, 0.0);
    EXPECT_EQ(apply_function(st, z, 9, z), 29);
    EXPECT_EQ(z.data[0], 5.0);
}

TEST(ApplyFunction, VectorNormOnlyInVectorMode) {
    CoreState st = state(DataMode::Vct);
    Value v = vec(3, 4, 0);
    // The norm sqrt(9 + 16) = 5 is a scalar, so the destination changes its type along with its
    // value.
    EXPECT_EQ(apply_function(st, v, 143, v), 1);
    EXPECT_EQ(v.data[0], 5.0);
    EXPECT_EQ(v.value_type(), ValueType::Real);
}

}  // namespace
}  // namespace zx
