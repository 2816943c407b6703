// Vectors, matrices and the 9 x 9 scratch matrix behind determinant, inverse
// and transpose.
//
// Key ideas:
//  - A vector is data[0..2] of a Value of type Vector; a real taking part is
//    the vector (r, 0, 0).
//  - A matrix is rows x cols elements, row by row (element (i, j) is
//    data[j + i*cols]), at most 5 x 5 and 25 elements. Shapes outside that
//    are refused with error 16 before any element is touched.
//  - WorkMatrix has a fixed row stride of 9 and its own size fields
//    (max_row, max_col: count - 1). Determinants use Laplace expansion along
//    the first row; the inverse is the adjugate divided by the determinant.
#pragma once

#include <cstdint>

#include "numeric/core_state.h"
#include "numeric/value.h"

namespace zx {

constexpr int kWorkDim = 9;
constexpr int kMaxMatrixDim = 5;

struct WorkMatrix {
    double cells[kWorkDim * kWorkDim]{};  // element (i, j) is cells[9*i + j]
    int32_t max_row = 0;                  // rows - 1 (-1 for an empty matrix)
    int32_t max_col = 0;                  // columns - 1
    int32_t op = 0;                       // operator code last applied (informational)
    char16_t name[6]{};                   // name text, empty by default

    double& at(int i, int j) { return cells[kWorkDim * i + j]; }
    double at(int i, int j) const { return cells[kWorkDim * i + j]; }
};

// Vector entry points (data mode "Vct").
int vector_operator(CoreState& st, Value& left, int code, const Value& right);
int vector_function(CoreState& st, Value& dest, int code, const Value& arg);

// Matrix entry points. matrix_operator returns 0 for the element case (a real
// right operand combined with the element at left.index while a literal is
// entered). matrix_function works on m in place.
int matrix_operator(CoreState& st, Value& left, int code, const Value& right);
// A finished matrix (not a literal still being entered) with a real right
// operand: "*" and "/" act on every element through real_operator, "=" keeps
// the matrix; "+", "-" and the matrix product have no fitting shape (error
// 16) and every other code is error 29. The engine calls this outside a
// literal, where matrix_operator's element case would leave the matrix
// unchanged. Returns 1 or the error code; on error m keeps its data.
int matrix_real_operator(CoreState& st, Value& m, int code, const Value& real);
int matrix_function(CoreState& st, int code, Value& m);

// Work-matrix operations.
void work_clear(WorkMatrix& m);
// op 0: copy of b; 1, 2: element-wise sum or difference over a's shape;
// 140, 141: matrix product (a's rows, b's columns); other: cleared.
// The result's op is b's op.
WorkMatrix work_combine(CoreState& st, int op, const WorkMatrix& a, const WorkMatrix& b);
WorkMatrix work_minor(const WorkMatrix& m, int r, int k);
double work_det(const WorkMatrix& m);
// Sets out to the inverse and returns 1; error 20 (out cleared) for a zero
// determinant; 0 (no result) for an empty matrix and one larger than 9 x 9.
int work_inverse(CoreState& st, const WorkMatrix& m, WorkMatrix& out);
// 45 determinant into cells[0], 139 transpose, 142 inverse, in place. The
// sizes are exchanged in all three cases. Returns 1, or what the inverse
// returned.
int work_unary(CoreState& st, int op, WorkMatrix& m);

// Copying between the two forms, row by row. work_to_value refuses (error
// 16, v unchanged) a work matrix with more than 5 rows or columns.
void value_to_work(const Value& v, WorkMatrix& m);
int work_to_value(CoreState& st, const WorkMatrix& m, Value& v);

// The result matrix as the table grid shows it while a literal may still be
// open: element k (k below v.index) goes to row k div cols, column k mod
// cols; max_col = cols - 1, max_row = completed rows - 1. Returns false (m
// cleared) while cols is still 0, when there is nothing to show.
bool value_to_grid(const Value& v, WorkMatrix& m);

}  // namespace zx
