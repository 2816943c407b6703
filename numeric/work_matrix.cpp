// The 9 x 9 scratch matrix: copying, combining, minors, the Laplace
// determinant and the adjugate inverse.
#include <algorithm>

#include "numeric/error_codes.h"
#include "numeric/operators.h"
#include "numeric/matrix.h"
#include "numeric/real_arithmetic.h"

namespace zx {

namespace {

// Loop bounds from the size fields, kept inside the 9 x 9 cells.
int row_count(const WorkMatrix& m) { return std::clamp(m.max_row + 1, 0, kWorkDim); }
// The size fields hold the highest row and column number, so the count is one more, and an empty
// matrix has -1.
int col_count(const WorkMatrix& m) { return std::clamp(m.max_col + 1, 0, kWorkDim); }

// Cells lie row by row with stride 9, so cells[9] and cells[10] start the second row. {1,2} over
// {3,4} gives 4 * 1 - 3 * 2 = -2.
double det2(const WorkMatrix& m) { return m.cells[10] * m.cells[0] - m.cells[9] * m.cells[1]; }

// The determinant of the n x n submatrix on the given rows and columns:
// the 2 x 2 rule, or the expansion along its first row with the terms of odd
// columns negated, added in column order. It reads the cells in place, so
// the expansion costs no copies of the 9 x 9 matrix.
double det_of(const WorkMatrix& m, const int* rows, const int* cols, int n) {
    // Reached when minor_det works on a 2 x 2 matrix, or work_det on a 1 x 1 one.
    if (n == 1) return m.at(rows[0], cols[0]);
    if (n == 2)
        return m.at(rows[1], cols[1]) * m.at(rows[0], cols[0]) - m.at(rows[1], cols[0]) * m.at(rows[0], cols[1]);
    int sub_cols[kWorkDim];
    double sum = 0.0;
    // The work grows factorially: a 5 x 5 matrix needs 5 * 4 * 3 = 60 two-by-two determinants, a 9
    // x 9 one 181440.
    for (int k = 0; k < n; ++k) {
        // Drops column k from the list: {0,2,3} with k = 1 leaves {0,3}.
        for (int j = 0, o = 0; j < n; ++j)
            if (j != k) sub_cols[o++] = cols[j];
        double term = m.at(rows[0], cols[k]) * det_of(m, rows + 1, sub_cols, n - 1);
        // The sign follows the position in the list, not the column number: in {0,2,3}, column 2
        // stands at position 1 and is negated.
        if (k % 2 != 0) term = -term;
        sum = sum + term;
    }
    return sum;
}

// The determinant of the minor without row r and column k, as work_det of
// work_minor (m, r, k) would give it.
double minor_det(const WorkMatrix& m, int r, int k, int n) {
    // Needs n of at least 2, with r and k inside 0 to n - 1. The result carries no cofactor sign;
    // work_inverse adds it.
    int rows[kWorkDim];
    int cols[kWorkDim];
    for (int i = 0, o = 0; i < n; ++i)
        if (i != r) rows[o++] = i;
    for (int j = 0, o = 0; j < n; ++j)
        if (j != k) cols[o++] = j;
    return det_of(m, rows, cols, n - 1);
}

}  // namespace

void work_clear(WorkMatrix& m) { m = WorkMatrix{}; }

// Sums take their size from a; products take a's rows and b's columns. The result keeps the op
// field of b, whichever case runs.
WorkMatrix work_combine(CoreState& st, int op, const WorkMatrix& a, const WorkMatrix& b) {
    WorkMatrix r;
    switch (static_cast<Op>(op)) {
        case Op::None:
            r = b;
            break;
        case Op::Plus:
        case Op::Minus:
            r.max_row = a.max_row;
            r.max_col = a.max_col;
            for (int i = 0; i < row_count(a); ++i)
                for (int j = 0; j < col_count(a); ++j) r.at(i, j) = real_operator(st, a.at(i, j), op, b.at(i, j));
            break;
        case Op::Product:
        case Op::CrossProduct:
            r.max_row = a.max_row;
            r.max_col = b.max_col;
            for (int i = 0; i < row_count(a); ++i)
                for (int k = 0; k < col_count(b); ++k) {
                    double sum = 0.0;
                    for (int l = 0; l < col_count(a); ++l) sum = sum + real_operator(st, a.at(i, l), +Op::Times, b.at(l, k));
                    r.at(i, k) = sum;
                }
            break;
        default:
            break;
    }
    r.op = b.op;
    return r;
}

// Removes row r and column k by moving later ones up and left. The last row and column keep their
// old numbers but fall outside the reduced size fields.
WorkMatrix work_minor(const WorkMatrix& m, int r, int k) {
    WorkMatrix out = m;
    const int rows = row_count(m);
    const int cols = col_count(m);
    // Ascending order is required: each row must be read by the one above it before it is
    // overwritten itself.
    for (int i = std::max(r, 0); i + 1 < rows; ++i)
        for (int j = 0; j < cols; ++j) out.at(i, j) = out.at(i + 1, j);
    for (int j = std::max(k, 0); j + 1 < cols; ++j)
        for (int i = 0; i < rows; ++i) out.at(i, j) = out.at(i, j + 1);
    out.max_row = m.max_row - 1;
    out.max_col = m.max_col - 1;
    return out;
}

// The order comes from max_col alone, so callers must pass a square matrix. An empty one gives 0.
double work_det(const WorkMatrix& m) {
    const int n = m.max_col + 1;
    if (n < 1 || n > kWorkDim) return 0.0;
    int rows[kWorkDim];
    int cols[kWorkDim];
    for (int i = 0; i < n; ++i) rows[i] = cols[i] = i;
    return det_of(m, rows, cols, n);
}

// Divides the transposed cofactors by the determinant. An empty matrix returns 0 and leaves out
// alone; a determinant of exactly 0 clears out and stores the error.
int work_inverse(CoreState& st, const WorkMatrix& m, WorkMatrix& out) {
    const int n = m.max_col + 1;
    if (n < 1 || n > kWorkDim) return 0;  // no result
    const double d = n == 1 ? m.at(0, 0) : n == 2 ? det2(m) : work_det(m);
    if (d == 0.0) {
        work_clear(out);
        return st.set_error(kErrDeterminatenZero);
    }
    // The copy supplies the size and op fields; the loops below replace the n x n cells.
    WorkMatrix r = m;
    const double inv = 1.0 / d;
    if (n == 1) {  // {a} inverted is {1/a}
        r.at(0, 0) = inv;
        out = r;
        return kSuccess;
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double e = minor_det(m, i, j, n) * inv;
            if ((i + j) % 2 != 0) e = -e;
            // The swapped indices do the transposing. For {1,2} over {3,4}, inv is -0.5; i = 0, j
            // = 1 has minor 3, giving -1.5, negated to 1.5 and stored at (1, 0).
            r.at(j, i) = e;
        }
    out = r;
    return kSuccess;
}

// Builds the result in r and then replaces m, even when the inverse reports a zero determinant. An
// unknown code returns earlier and leaves m unchanged.
int work_unary(CoreState& st, int op, WorkMatrix& m) {
    int result = kSuccess;
    WorkMatrix r = m;
    switch (static_cast<Op>(op)) {
        case Op::Det:
            r.cells[0] = work_det(m);
            break;
        case Op::Transpose:
            for (int i = 0; i < kWorkDim; ++i)
                for (int j = 0; j < kWorkDim; ++j) r.at(j, i) = m.at(i, j);
            break;
        case Op::Inverse:
            result = work_inverse(st, m, r);
            break;
        default:
            return st.set_error(kErrImSorry);
    }
    // Sizes are read from m because r may have been cleared by a failed inverse. A 2 x 3 matrix
    // turns from (1, 2) into (2, 1).
    r.max_row = m.max_col;
    r.max_col = m.max_row;
    r.op = m.op;
    m = r;
    return result;
}

void value_to_work(const Value& v, WorkMatrix& m) {
    work_clear(m);
    const int rows = std::clamp(v.rows, 0, kWorkDim);
    const int cols = std::clamp(v.cols, 0, kWorkDim);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            // The stride is the unclamped column count, since that is how the elements are packed.
            // Positions from 25 on lie outside data and are skipped.
            const int e = j + i * v.cols;
            if (e < kValueElements) m.at(i, j) = v.data[e];
        }
    m.max_row = rows - 1;
    m.max_col = cols - 1;
}

int work_to_value(CoreState& st, const WorkMatrix& m, Value& v) {
    const int rows = m.max_row + 1;
    const int cols = m.max_col + 1;
    // The scratch matrix can be larger than a Value can hold, so this check precedes any change to
    // v. Size fields of -1 are accepted and give an empty matrix.
    if (rows < 0 || cols < 0 || rows > kMaxMatrixDim || cols > kMaxMatrixDim)
        return st.set_error(kErrDimension);
    v.clear_data();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) v.data[j + i * cols] = m.at(i, j);
    v.rows = rows;
    v.cols = cols;
    v.index = rows * cols;
    v.set_type(ValueType::Matrix);
    return kSuccess;
}

// Copies only the first index elements, so a partly entered matrix can be laid out. With 3 columns
// and index 4, data[3] lands at (1, 0).
bool value_to_grid(const Value& v, WorkMatrix& m) {
    work_clear(m);
    // The column count is a divisor below, so it must be positive. On false, m has already been
    // cleared.
    if (v.cols <= 0) return false;
    const int cols = std::min<int>(v.cols, kWorkDim);
    const int count = std::clamp(v.index, 0, kValueElements);
    for (int k = 0; k < count; ++k) {
        const int i = k / v.cols;
        const int j = k % v.cols;
        if (i < kWorkDim && j < kWorkDim) m.at(i, j) = v.data[k];
    }
    m.max_col = cols - 1;
    // The height comes from the rows field, not from the number of elements copied.
    m.max_row = std::clamp(v.rows, 0, kWorkDim) - 1;
    return true;
}

}  // namespace zx
