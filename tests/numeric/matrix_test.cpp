// Vector and matrix operators, functions and the scratch matrix.
#include <gtest/gtest.h>

#include <vector>

#include "numeric/arithmetic.h"
#include "numeric/matrix.h"
#include "numeric_test_util.h"

namespace zx {
namespace {

using namespace testing_util;

// Elements are read row by row from the front of `data`, so row r, column c sits at r * cols + c.
// A finished matrix must also carry its element count in `index`. Elements past the end of `e` are
// not compared.
void expect_elements(const Value& v, int rows, int cols, const std::vector<double>& e) {
    EXPECT_EQ(v.value_type(), ValueType::Matrix);
    EXPECT_EQ(v.rows, rows);
    EXPECT_EQ(v.cols, cols);
    EXPECT_EQ(v.index, rows * cols);
    for (size_t k = 0; k < e.size(); ++k) EXPECT_DOUBLE_EQ(v.data[k], e[k]) << "element " << k;
}

// The operator writes its result over the left operand and returns 1 on success. A real operand
// counts as (x, 0, 0): (1,2,3) plus 10 gives (11,2,3). Code 3 scales when one side is real, but
// two vectors give (0,0,0) for (1,2,3) with itself, not the component-wise (1,4,9).
TEST(VectorOperator, ComponentWiseAndProducts) {
    struct Case {
        Value a;
        int code;
        Value b;
        ValueType type;
        double x, y, z;
    };
    // Code 140 gives 1*4 + 2*5 + 3*6 = 32 and turns the operand into a real whose other components
    // must be zero. Code 141 gives (2*6-3*5, 3*4-1*6, 1*5-2*4) = (-3,6,-3).
    const Case cases[] = {
        {vec(1, 2, 3), 1, vec(4, 5, 6), ValueType::Vector, 5, 7, 9},
        {vec(1, 2, 3), 1, real(10), ValueType::Vector, 11, 2, 3},
        {vec(4, 5, 6), 2, vec(1, 2, 3), ValueType::Vector, 3, 3, 3},
        {real(2), 3, vec(1, 2, 3), ValueType::Vector, 2, 4, 6},
        {vec(1, 2, 3), 3, real(2), ValueType::Vector, 2, 4, 6},
        {vec(1, 2, 3), 3, vec(1, 2, 3), ValueType::Vector, 0, 0, 0},
        {vec(2, 4, 6), 4, real(2), ValueType::Vector, 1, 2, 3},
        {real(2), 4, vec(2, 4, 6), ValueType::Vector, 0, 0, 0},
        {vec(1, 2, 3), 140, vec(4, 5, 6), ValueType::Real, 32, 0, 0},
        {vec(1, 0, 0), 141, vec(0, 1, 0), ValueType::Vector, 0, 0, 1},
        {vec(1, 2, 3), 141, vec(4, 5, 6), ValueType::Vector, -3, 6, -3},
    };
    for (const Case& c : cases) {
        CoreState st = state(DataMode::Vct);
        // The copy is needed because the operator overwrites its left operand and the table is
        // const.
        Value a = c.a;
        EXPECT_EQ(vector_operator(st, a, c.code, c.b), 1) << c.code;
        EXPECT_EQ(a.value_type(), c.type) << c.code;
        EXPECT_EQ(a.data[0], c.x) << c.code;
        EXPECT_EQ(a.data[1], c.y) << c.code;
        EXPECT_EQ(a.data[2], c.z) << c.code;
    }
}

TEST(VectorOperator, Errors) {
    CoreState st = state(DataMode::Vct);
    Value a = vec(1, 2, 3);
    // Division by zero must be refused before a component is written, so the operand still starts
    // with 1 and can be used again below.
    EXPECT_EQ(vector_operator(st, a, 4, real(0)), 15);
    EXPECT_EQ(a.data[0], 1.0);
    EXPECT_EQ(vector_operator(st, a, 15, real(2)), 29);
    // The state has to hold the latest error, although the same state has just been through the
    // division refused with 15.
    EXPECT_EQ(st.error_code, 29);
}

TEST(VectorFunction, NegateNormAndUnknown) {
    CoreState st = state(DataMode::Vct);
    Value v = vec(1, -2, 3);
    // The same object is target and argument here, so the function must also work in place.
    EXPECT_EQ(vector_function(st, v, 6, v), 1);
    EXPECT_EQ(v.data[1], 2.0);
    Value n = zero_value();
    // sqrt(9 + 16 + 0) = 5. The target starts as a zero value and must take the type of the
    // result, a real, not that of the argument.
    EXPECT_EQ(vector_function(st, n, 143, vec(3, 4, 0)), 1);
    EXPECT_EQ(n.data[0], 5.0);
    EXPECT_EQ(n.value_type(), ValueType::Real);
    Value c = zero_value();
    EXPECT_EQ(vector_function(st, c, 5, vec(7, 8, 9)), 1);
    EXPECT_EQ(c.data[2], 9.0);
    EXPECT_EQ(c.value_type(), ValueType::Vector);
    // Code 24 is accepted for reals but has no vector meaning, so it ends with 29.
    EXPECT_EQ(vector_function(st, v, 24, v), 29);
}

TEST(MatrixOperator, SumsProductsAndScaling) {
    CoreState st = state(DataMode::Mtx);
    Value a = mat(2, 2, {1.0, 2, 3, 4});
    EXPECT_EQ(matrix_operator(st, a, 1, mat(2, 2, {5.0, 6, 7, 8})), 1);
    expect_elements(a, 2, 2, {6, 8, 10, 12});

    Value d = mat(2, 2, {1.0, 2, 3, 4});
    EXPECT_EQ(matrix_operator(st, d, 2, mat(2, 2, {1.0, 1, 1, 1})), 1);
    expect_elements(d, 2, 2, {0, 1, 2, 3});

    // A 2x2 times a 2x1 takes its rows from the left and its columns from the right operand: 1*5 +
    // 2*6 = 17 and 3*5 + 4*6 = 39.
    Value p = mat(2, 2, {1.0, 2, 3, 4});
    EXPECT_EQ(matrix_operator(st, p, 140, mat(2, 1, {5.0, 6})), 1);
    expect_elements(p, 2, 1, {17, 39});

    Value q = mat(2, 3, {1.0, 2, 3, 4, 5, 6});  // 2x3 times 3x2, result laid out by its own cols
    // Between two matrices code 3 is the matrix product, like 140. The operand had three columns
    // and the result has two, so 10 must land in data[2], not data[3].
    EXPECT_EQ(matrix_operator(st, q, 3, mat(3, 2, {1.0, 0, 0, 1, 1, 1})), 1);
    expect_elements(q, 2, 2, {4, 5, 10, 11});

    // With a real on the left the target has no shape of its own; rows, cols and index all have to
    // come from the right operand.
    Value s = real(2);
    EXPECT_EQ(matrix_operator(st, s, 3, mat(2, 2, {1.0, 2, 3, 4})), 1);
    expect_elements(s, 2, 2, {2, 4, 6, 8});
}

// While a literal is being typed, `index` names the element under entry, and a real combines with
// that element alone: 2 * 3 = 6 in data[1]. The return value is 0 here, not the 1 of a
// whole-matrix operation, and the index must not move.
TEST(MatrixOperator, ElementCaseActsOnTheElementBeingEntered) {
    for (ValueType t : {ValueType::Real, ValueType::Fresh}) {
        CoreState st = state(DataMode::Mtx);
        Value lit = zero_value();
        lit.set_type(ValueType::Matrix);
        lit.data[1] = 2.0;
        lit.index = 1;
        EXPECT_EQ(matrix_operator(st, lit, 3, real(3, t)), 0);
        EXPECT_EQ(lit.data[1], 6.0);
        EXPECT_EQ(lit.index, 1);
        EXPECT_EQ(lit.value_type(), ValueType::Matrix);
    }
    CoreState st = state(DataMode::Mtx);
    Value full = mat(5, 5, {1.0});
    full.index = 25;  // past the last element: nothing to combine
    EXPECT_EQ(matrix_operator(st, full, 1, real(1)), 0);
    EXPECT_EQ(full.data[0], 1.0);
}

// Unlike the element case above, the real acts on all elements at once. Scaling by 3 and 4 is
// allowed, code 5 returns 1 and ignores the real, sums and 140 are refused with 16, and an unknown
// code gives 29.
TEST(MatrixRealOperator, AFinishedMatrixMeetsARealAsAWhole) {
    struct Case {
        int code;
        double real;
        int result;
        std::vector<double> elements;  // what the matrix holds afterwards
    };
    const Case cases[] = {
        {3, 2.0, 1, {2, 4, 6, 8}},
        {4, 2.0, 1, {0.5, 1, 1.5, 2}},
        {5, 9.0, 1, {1, 2, 3, 4}},
        {4, 0.0, 15, {1, 2, 3, 4}},  // refused before any element changes
        {1, 1.0, 16, {1, 2, 3, 4}},
        {2, 1.0, 16, {1, 2, 3, 4}},
        {140, 1.0, 16, {1, 2, 3, 4}},
        {15, 2.0, 29, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        for (ValueType t : {ValueType::Real, ValueType::Fresh}) {
            CoreState st = state(DataMode::Mtx);
            Value m = mat(2, 2, {1.0, 2, 3, 4});
            EXPECT_EQ(matrix_real_operator(st, m, c.code, real(c.real, t)), c.result) << c.code;
            // The return value 1 means success, while the state keeps 0 for it; errors have the
            // same number in both places.
            EXPECT_EQ(st.error_code, c.result == 1 ? 0 : c.result) << c.code;
            expect_elements(m, 2, 2, c.elements);
        }
    }
    // A 2 x 3 matrix keeps its shape and row stride.
    CoreState st = state(DataMode::Mtx);
    Value wide = mat(2, 3, {1.0, 2, 3, 4, 5, 6});
    EXPECT_EQ(matrix_real_operator(st, wide, 3, real(-1)), 1);
    expect_elements(wide, 2, 3, {-1, -2, -3, -4, -5, -6});
}

// Sums need equal shapes and products need the left column count to equal the right row count. The
// last row has matching shapes, so there the code itself is what gets refused, with 29 instead of
// 16.
TEST(MatrixOperator, ShapeErrorsLeaveTheOperand) {
    struct Case {
        Value a;
        int code;
        Value b;
        int error;
    };
    // Its element values are harmless; the column count alone must be enough to refuse it, before
    // any loop runs over six columns.
    Value wide = mat(2, 2, {1.0});
    wide.cols = 6;  // damaged: more than five columns
    const Case cases[] = {
        {mat(2, 2, {1.0, 2, 3, 4}), 1, mat(2, 3, {1.0, 2, 3, 4, 5, 6}), 16},
        {mat(2, 2, {1.0, 2, 3, 4}), 140, mat(3, 1, {1.0, 2, 3}), 16},
        {mat(2, 2, {1.0, 2, 3, 4}), 3, mat(3, 1, {1.0, 2, 3}), 16},
        {mat(2, 2, {1.0, 2, 3, 4}), 5, mat(1, 2, {1.0, 2}), 16},
        {wide, 1, mat(2, 2, {1.0}), 16},
        {mat(2, 2, {1.0, 2, 3, 4}), 15, mat(2, 2, {1.0, 2, 3, 4}), 29},
    };
    for (const Case& c : cases) {
        CoreState st = state(DataMode::Mtx);
        Value a = c.a;
        EXPECT_EQ(matrix_operator(st, a, c.code, c.b), c.error) << c.code;
        EXPECT_EQ(st.error_code, c.error);
        EXPECT_EQ(a.rows, c.a.rows);
        EXPECT_EQ(a.data[0], c.a.data[0]);
    }
}

// Each function replaces its argument. A determinant leaves a 1x1 matrix, not a real: 1*4 - 2*3 =
// -2.
TEST(MatrixFunction, DeterminantInverseTranspose) {
    CoreState st = state(DataMode::Mtx);
    Value d = mat(2, 2, {1.0, 2, 3, 4});
    EXPECT_EQ(matrix_function(st, 45, d), 1);
    expect_elements(d, 1, 1, {-2});

    Value d3 = mat(3, 3, {2.0, 0, 0, 0, 3, 0, 0, 0, 4});
    matrix_function(st, 45, d3);
    EXPECT_EQ(d3.data[0], 24.0);

    // The diagonal product is 2*0*1*0 = 0, so a shortcut fit for the diagonal matrix above would
    // fail here.
    Value d4 = mat(4, 4, {2.0, 1, 0, 3, 1, 0, 2, 1, 0, 3, 1, 2, 4, 1, 1, 0});
    matrix_function(st, 45, d4);
    EXPECT_DOUBLE_EQ(d4.data[0], 68.0);

    Value inv = mat(2, 2, {1.0, 2, 3, 4});
    EXPECT_EQ(matrix_function(st, 142, inv), 1);
    expect_elements(inv, 2, 2, {-2, 1, 1.5, -0.5});

    // A 1x1 matrix has no smaller minors to expand, so this size needs its own path to 1/5.
    Value inv1 = mat(1, 1, {5.0});
    EXPECT_EQ(matrix_function(st, 142, inv1), 1);
    expect_elements(inv1, 1, 1, {0.2});

    // The matrix is not symmetric, which exposes a missing transpose of the cofactors: element
    // (0,1) is 3/5 = 0.6, while element (1,0) is -1/5 = -0.2.
    Value inv3 = mat(3, 3, {2.0, 0, 1, 1, 1, 0, 0, 3, 1});  // det 5
    EXPECT_EQ(matrix_function(st, 142, inv3), 1);
    expect_elements(inv3, 3, 3, {0.2, 0.6, -0.2, -0.2, 0.4, 0.2, 0.6, -1.2, 0.4});

    // The stride changes from three to two, so the 2 moves from data[1] to data[2].
    Value t = mat(2, 3, {1.0, 2, 3, 4, 5, 6});
    EXPECT_EQ(matrix_function(st, 139, t), 1);
    expect_elements(t, 3, 2, {1, 4, 2, 5, 3, 6});
}

// Non-square input gives 16, a zero determinant (1*4 - 2*2) gives 20 and an unknown code 29; in
// each case the argument must survive.
TEST(MatrixFunction, Errors) {
    struct Case {
        Value m;
        int code;
        int result;
    };
    const Case cases[] = {
        {mat(2, 3, {1.0, 2, 3, 4, 5, 6}), 45, 16},
        {mat(2, 3, {1.0, 2, 3, 4, 5, 6}), 142, 16},
        {mat(2, 2, {1.0, 2, 2, 4}), 142, 20},
        {mat(1, 1, {0.0}), 142, 20},
        {mat(2, 2, {1.0, 2, 3, 4}), 24, 29},
    };
    for (const Case& c : cases) {
        CoreState st = state(DataMode::Mtx);
        Value m = c.m;
        EXPECT_EQ(matrix_function(st, c.code, m), c.result) << c.code;
        EXPECT_EQ(m.data[0], c.m.data[0]);
        EXPECT_EQ(m.rows, c.m.rows);
    }
}

TEST(WorkMatrix, DeterminantAndInverseUpToNineByNine) {
    CoreState st;
    WorkMatrix m;
    // These fields hold the highest index, not a count: 8 means nine rows and columns.
    m.max_row = m.max_col = 8;
    for (int i = 0; i < 9; ++i) {
        // Twos on the diagonal and ones just above it make the determinant 2^9 = 512.
        m.at(i, i) = 2.0;
        if (i + 1 < 9) m.at(i, i + 1) = 1.0;
    }
    EXPECT_DOUBLE_EQ(work_det(m), 512.0);  // triangular
    WorkMatrix inv;
    ASSERT_EQ(work_inverse(st, m, inv), 1);
    // Multiplying the matrix by its inverse checks all 81 elements without a table of expected
    // values; the tolerance covers rounding.
    const WorkMatrix id = work_combine(st, 140, m, inv);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) EXPECT_NEAR(id.at(i, j), i == j ? 1.0 : 0.0, 1e-12);

    // Index 9 would mean a tenth row. Both functions refuse it by returning 0, so a zero
    // determinant does not prove that a matrix is singular.
    WorkMatrix big = m;
    big.max_row = big.max_col = 9;
    EXPECT_EQ(work_det(big), 0.0);
    EXPECT_EQ(work_inverse(st, big, inv), 0);
}

TEST(WorkMatrix, MinorCombineUnaryAndCopies) {
    CoreState st;
    Value v = mat(3, 3, {1.0, 2, 3, 4, 5, 6, 7, 8, 10});
    WorkMatrix w;
    value_to_work(v, w);
    EXPECT_EQ(w.max_row, 2);
    EXPECT_EQ(w.at(2, 2), 10.0);

    // Dropping row 0 and column 1 leaves {4,6 | 7,10}, packed to indices 0 and 1.
    const WorkMatrix minor = work_minor(w, 0, 1);
    EXPECT_EQ(minor.max_col, 1);
    EXPECT_EQ(minor.at(0, 0), 4.0);
    EXPECT_EQ(minor.at(1, 1), 10.0);

    WorkMatrix sum = work_combine(st, 1, w, w);
    EXPECT_EQ(sum.at(2, 2), 20.0);
    // An unknown code gives a zero element here, not a copy of either operand.
    EXPECT_EQ(work_combine(st, 7, w, w).at(0, 0), 0.0);

    WorkMatrix t = w;
    // The transpose has to carry this field through unchanged while it rearranges the elements.
    t.op = 9;
    EXPECT_EQ(work_unary(st, 139, t), 1);
    EXPECT_EQ(t.at(0, 1), 4.0);
    EXPECT_EQ(t.op, 9);
    WorkMatrix d = w;
    work_unary(st, 45, d);
    // 1*(50-48) - 2*(40-42) + 3*(32-35) = -3, left in the first cell.
    EXPECT_DOUBLE_EQ(d.cells[0], -3.0);

    Value back = zero_value();
    EXPECT_EQ(work_to_value(st, t, back), 1);
    expect_elements(back, 3, 3, {1, 4, 7, 2, 5, 8, 3, 6, 10});

    // Highest row index 5 means six rows, one more than a value can take; the target must keep its
    // earlier 3x3 content.
    WorkMatrix six;
    six.max_row = 5;
    six.max_col = 0;
    EXPECT_EQ(work_to_value(st, six, back), 16);
    EXPECT_EQ(back.rows, 3);

    WorkMatrix singular;
    singular.max_row = singular.max_col = 1;
    singular.at(0, 0) = 1;
    singular.at(0, 1) = 2;
    singular.at(1, 0) = 2;
    singular.at(1, 1) = 4;
    // The output starts filled with a 3x3 matrix so that the clearing on failure is visible: both
    // the first element and max_row must drop to 0.
    WorkMatrix out = w;
    EXPECT_EQ(work_inverse(st, singular, out), 20);
    EXPECT_EQ(out.at(0, 0), 0.0);
    EXPECT_EQ(out.max_row, 0);
}

TEST(WorkMatrix, GridViewOfALiteralBeingEntered) {
    Value lit = zero_value();
    lit.set_type(ValueType::Matrix);
    lit.data[0] = 1;
    lit.data[1] = 2;
    lit.index = 2;  // first row still open: nothing to show
    WorkMatrix g;
    EXPECT_FALSE(value_to_grid(lit, g));

    // Closing the first row fixes cols at 2. Only that full row counts in max_row, yet the 3
    // already typed in the next row must appear at (1,0).
    lit.cols = 2;
    lit.rows = 1;
    lit.data[2] = 3;
    lit.index = 3;  // second row half entered
    ASSERT_TRUE(value_to_grid(lit, g));
    EXPECT_EQ(g.max_col, 1);
    EXPECT_EQ(g.max_row, 0);
    EXPECT_EQ(g.at(0, 1), 2.0);
    EXPECT_EQ(g.at(1, 0), 3.0);

    lit.index = 1000;  // damaged: never past the record
    EXPECT_TRUE(value_to_grid(lit, g));
}

}  // namespace
}  // namespace zx
