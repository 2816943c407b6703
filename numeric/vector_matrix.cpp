// Vector and matrix operators and functions, reached from apply_operator
// and apply_function.
#include <cmath>

#include "numeric/arithmetic.h"
#include "numeric/error_codes.h"
#include "numeric/operators.h"
#include "numeric/matrix.h"

namespace zx {

namespace {

// A shape the matrix routines can work on: at most 5 x 5.
bool shape_ok(const Value& v) {
    // Zero rows or columns pass and negative ones fail. The limit of 5 each way keeps rows * cols
    // within the 25 elements of a Value and within the stride 5 result grid.
    return v.rows >= 0 && v.cols >= 0 && v.rows <= kMaxMatrixDim && v.cols <= kMaxMatrixDim;
}

// Row-major with the value's own column count as the stride: in a 2 x 3 matrix, element (1, 2) is
// data[5]. There is no bounds check here, so the callers run shape_ok first.
double element(const Value& v, int i, int j) { return v.data[j + i * v.cols]; }

// Commits a result laid out with row stride 5 into v (row stride = cols).
void commit_matrix(Value& v, const double (&cells)[kMaxMatrixDim * kMaxMatrixDim], int rows, int cols) {
    // A result smaller than the old matrix would otherwise leave old numbers behind its last
    // element.
    v.clear_data();
    // The strides differ, so this repacks: in a 2 x 3 result, cell 5 * 1 + 2 = 7 goes to data[5].
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) v.data[j + i * cols] = cells[kMaxMatrixDim * i + j];
    v.rows = rows;
    v.cols = cols;
    // One past the last element, which marks the matrix as completely filled; value_to_grid reads
    // index as the number of elements to copy.
    v.index = rows * cols;
    v.set_type(ValueType::Matrix);
}

}  // namespace

// Combines the first three elements of both operands and leaves the result in left. An operand of
// another type than Vector counts as a real, with its number in data[0]. An error returns before
// left is written, so left keeps its value.
int vector_operator(CoreState& st, Value& left, int code, const Value& right) {
    const bool left_vec = left.value_type() == ValueType::Vector;
    const bool right_vec = right.value_type() == ValueType::Vector;
    // Local copies let left be overwritten, or be the same object as right, without disturbing the
    // inputs.
    const double a[3] = {left.data[0], left.data[1], left.data[2]};
    const double b[3] = {right.data[0], right.data[1], right.data[2]};
    double r[3] = {0.0, 0.0, 0.0};
    switch (static_cast<Op>(code)) {
        case Op::Plus:  // "+"
            for (int k = 0; k < 3; ++k) r[k] = a[k] + b[k];
            break;
        case Op::Minus:  // "-"
            for (int k = 0; k < 3; ++k) r[k] = a[k] - b[k];
            break;
        case Op::Times:  // "*": a real scales a vector; two vectors give the zero vector
            if (!left_vec && right_vec) {
                for (int k = 0; k < 3; ++k) r[k] = b[k] * a[0];
            } else if (left_vec && !right_vec) {
                for (int k = 0; k < 3; ++k) r[k] = a[k] * b[0];
            }
            break;
        case Op::Divide:  // "/": only a vector by a real; anything else is the zero vector
            if (left_vec && !right_vec) {
                // This is tested before left changes. The test sits inside the vector-by-real
                // branch, so other operand pairs give the zero vector without reaching it.
                if (b[0] == 0.0) return st.set_error(kErrDiviZero);
                // One reciprocal serves all three elements, so a quotient can differ in its last
                // bit from a direct division.
                const double inv = 1.0 / b[0];
                for (int k = 0; k < 3; ++k) r[k] = a[k] * inv;
            }
            break;
        case Op::Product:  // dot product, a real
            // (1,2,3) and (4,5,6) give 4 + 10 + 18 = 32. This case returns by itself because the
            // common ending below would mark the result as a vector.
            left.data[0] = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
            left.data[1] = 0.0;
            left.data[2] = 0.0;
            left.set_type(ValueType::Real);
            return kSuccess;
        case Op::CrossProduct:  // cross product
            // (1,0,0) with (0,1,0) gives (0,0,1). Exchanging the operands flips the sign of each
            // element, so left and right must keep their places.
            r[0] = a[1] * b[2] - a[2] * b[1];
            r[1] = a[2] * b[0] - a[0] * b[2];
            r[2] = a[0] * b[1] - a[1] * b[0];
            break;
        default:
            return st.set_error(kErrImSorry);
    }
    for (int k = 0; k < 3; ++k) left.data[k] = r[k];
    // Needed when left came in as a real, as in 2 * (1,2,3).
    left.set_type(ValueType::Vector);
    return kSuccess;
}

// Writes f(arg) to dest. The inputs are read into locals before dest is written, so both may be
// the same object. An unknown code leaves dest as it was.
int vector_function(CoreState& st, Value& dest, int code, const Value& arg) {
    switch (static_cast<Op>(code)) {
        case Op::Equals: {  // "="
            const Value copy = arg;
            // Only the numbers and the type move across; pending operator, shape, index and unit
            // stay those of dest.
            for (int k = 0; k < kValueElements; ++k) dest.data[k] = copy.data[k];
            dest.type = copy.type;
            return kSuccess;
        }
        case Op::SignChange: {  // "+/-"
            const double x = arg.data[0], y = arg.data[1], z = arg.data[2];
            const int32_t type = arg.type;
            dest.data[0] = -x;
            dest.data[1] = -y;
            dest.data[2] = -z;
            dest.type = type;
            return kSuccess;
        }
        case Op::Norm: {  // norm
            const double x = arg.data[0], y = arg.data[1], z = arg.data[2];
            // (2,3,6) gives the square root of 36 + 9 + 4 = 49, so 7.
            dest.data[0] = std::sqrt((z * z + y * y) + x * x);
            dest.data[1] = 0.0;
            dest.data[2] = 0.0;
            dest.set_type(ValueType::Real);
            return kSuccess;
        }
        default:
            return st.set_error(kErrImSorry);
    }
}

// Combines two operands into left, where right is a matrix unless the element case applies.
// Results are gathered in a separate grid and committed at the end, so both operands stay readable
// during the loops, and a wrong shape or code leaves left unchanged.
int matrix_operator(CoreState& st, Value& left, int code, const Value& right) {
    // Element case: a real right operand acts on the element being entered,
    // as in {1,2*3}. Shape, index and type stay as they are.
    if (counts_as_real(right)) {
        // With index 1 and data[1] = 2, times 3 leaves 6 in data[1]. An index outside 0 to 24
        // changes nothing and raises no error.
        if (left.index >= 0 && left.index < kValueElements)
            left.data[left.index] = real_operator(st, left.data[left.index], code, right.data[0]);
        // 0 differs from kSuccess: one element may have changed, but no matrix was committed.
        return 0;
    }
    if (!shape_ok(left) || !shape_ok(right)) return st.set_error(kErrDimension);

    double cells[kMaxMatrixDim * kMaxMatrixDim] = {};
    int rows = 0;
    int cols = 0;
    const bool left_is_matrix = left.value_type() == ValueType::Matrix;
    // Row-by-column product into cells, shared by two operator codes. The inner sizes must agree:
    // 2 x 3 by 3 x 2 gives 2 x 2. The result takes its sizes from operands that passed shape_ok,
    // so it fits the grid.
    auto product = [&]() {
        if (left.cols != right.rows) return st.set_error(kErrDimension);
        rows = left.rows;
        cols = right.cols;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) {
                double sum = 0.0;
                // Each term goes through real_operator, so it gets the word-size cut where that
                // applies; the additions are plain doubles.
                for (int k = 0; k < left.cols; ++k)
                    sum = sum + real_operator(st, element(left, i, k), +Op::Times, element(right, k, j));
                cells[kMaxMatrixDim * i + j] = sum;
            }
        return kSuccess;
    };
    switch (static_cast<Op>(code)) {
        case Op::Plus:  // "+"
        case Op::Minus:  // "-"
            if (left.cols != right.cols || left.rows != right.rows) return st.set_error(kErrDimension);
            rows = left.rows;
            cols = left.cols;
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < cols; ++j)
                    cells[kMaxMatrixDim * i + j] =
                        real_operator(st, element(left, i, j), code, element(right, i, j));
            break;
        case Op::Times:  // "*"
            // The scalar is data[0] of left, and the commit then replaces left's shape and type
            // with those of the result.
            if (!left_is_matrix) {  // scalar times matrix
                rows = right.rows;
                cols = right.cols;
                for (int i = 0; i < rows; ++i)
                    for (int j = 0; j < cols; ++j)
                        cells[kMaxMatrixDim * i + j] =
                            real_operator(st, left.data[0], +Op::Times, element(right, i, j));
            } else if (product() != kSuccess) {
                // Two matrices multiply as the matrix product.
                return st.error_code;
            }
            break;
        case Op::Product:  // matrix product
            if (product() != kSuccess) return st.error_code;
            break;
        case Op::Equals:  // "=" where two matrices meet: the shapes must agree; left stays
            if (left.cols != right.cols || left.rows != right.rows) return st.set_error(kErrDimension);
            // Left is copied through the grid so that the common commit also sets its index to the
            // full count and clears what lies behind the last element.
            rows = left.rows;
            cols = left.cols;
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < cols; ++j) cells[kMaxMatrixDim * i + j] = element(left, i, j);
            break;
        default:
            return st.set_error(kErrImSorry);
    }
    commit_matrix(left, cells, rows, cols);
    return kSuccess;
}

// Applies a real to each element of m, for multiplication and division only. Adding, subtracting
// or taking a product with a real counts as a dimension error, and other codes are refused as
// unknown. All refusals come before m changes.
int matrix_real_operator(CoreState& st, Value& m, int code, const Value& real) {
    if (!shape_ok(m)) return st.set_error(kErrDimension);
    switch (static_cast<Op>(code)) {
        case Op::Times:  // "*"
        case Op::Divide:  // "/"
            break;
        case Op::Equals:  // "=" where the matrix meets a real: the matrix stays
            return kSuccess;
        case Op::Plus:
        case Op::Minus:
        case Op::Product:
            return st.set_error(kErrDimension);
        default:
            return st.set_error(kErrImSorry);
    }
    const double r = real.data[0];
    // A zero divisor is refused before any element changes.
    if (code == +Op::Divide && r == 0.0) return st.set_error(kErrDiviZero);
    double cells[kMaxMatrixDim * kMaxMatrixDim] = {};
    for (int i = 0; i < m.rows; ++i)
        for (int j = 0; j < m.cols; ++j)
            cells[kMaxMatrixDim * i + j] = real_operator(st, element(m, i, j), code, r);
    commit_matrix(m, cells, m.rows, m.cols);
    return kSuccess;
}

// Replaces m by its determinant, transpose or inverse. These cases write packed elements directly
// instead of using commit_matrix, so each one has to set index and type, and the shape where it
// changes, by itself.
int matrix_function(CoreState& st, int code, Value& m) {
    if (!shape_ok(m)) return st.set_error(kErrDimension);
    WorkMatrix w;
    switch (static_cast<Op>(code)) {
        case Op::Det: {  // "det"
            // An empty 0 x 0 matrix passes this test; work_det then gives 0 and the result is the
            // 1 x 1 matrix {0}.
            if (m.rows != m.cols) return st.set_error(kErrDimension);
            value_to_work(m, w);
            const double d = work_det(w);
            // The order matters: the elements must be in the scratch matrix before they are
            // cleared here.
            m.clear_data();
            m.data[0] = d;
            m.rows = 1;
            m.cols = 1;
            m.index = 1;
            m.set_type(ValueType::Matrix);
            return kSuccess;
        }
        case Op::Transpose: {  // transpose
            // Transposing within one array would overwrite elements not yet read. The result's
            // stride is the old row count: in a 2 x 3 matrix, element (0, 2) moves from data[2] to
            // data[0 + 2 * 2] = data[4].
            const Value src = m;
            m.clear_data();
            for (int i = 0; i < src.rows; ++i)
                for (int j = 0; j < src.cols; ++j) m.data[i + j * src.rows] = element(src, i, j);
            m.rows = src.cols;
            m.cols = src.rows;
            m.index = m.rows * m.cols;
            m.set_type(ValueType::Matrix);
            return kSuccess;
        }
        case Op::Inverse: {  // inverse
            if (m.rows != m.cols) return st.set_error(kErrDimension);
            value_to_work(m, w);
            w.op = +Op::Inverse;
            WorkMatrix inv;
            const int result = work_inverse(st, w, inv);
            if (result != kSuccess) return result;  // 20, or 0 for an empty matrix (unchanged)
            // The inverse was built in a separate matrix, so a failure above left m intact. Its
            // shape equals that of m, which is why rows and cols need no update.
            for (int i = 0; i < m.rows; ++i)
                for (int j = 0; j < m.cols; ++j) m.data[j + i * m.cols] = inv.at(i, j);
            m.index = m.rows * m.cols;
            m.set_type(ValueType::Matrix);
            return kSuccess;
        }
        default:
            return st.set_error(kErrImSorry);
    }
}

}  // namespace zx
