// Angle conversions and the dispatch of operators and functions to the real,
// complex, vector and matrix routines.
#include "numeric/arithmetic.h"

#include <cmath>

namespace zx {

double pi_value() { return 4.0 * std::atan(1.0); }
double half_pi_value() { return 2.0 * std::atan(1.0); }

double to_radians(AngleUnit unit, double a) {
    switch (unit) {
        case AngleUnit::Deg:
            return pi_value() * a * 0.005555555555555556;
        case AngleUnit::Grad:
            return pi_value() * a * 0.005;
        case AngleUnit::Rad:
            return a;
    }
    return 0.0;
}

double from_radians(AngleUnit unit, double a) {
    switch (unit) {
        case AngleUnit::Deg:
            return a * 180.0 / pi_value();
        case AngleUnit::Grad:
            return a * 200.0 / pi_value();
        case AngleUnit::Rad:
            return a;
    }
    return 0.0;
}

bool counts_as_real(const Value& v) {
    switch (v.value_type()) {
        case ValueType::Fresh:
        case ValueType::Real:
        case ValueType::BinInt:
        case ValueType::HexInt:
        case ValueType::OctInt:
            return true;
        default:
            return false;
    }
}

namespace {

int dispatch_operator(CoreState& st, Value& left, const Value& right) {
    const DataMode mode = st.data_mode();
    const int code = left.pending_op;
    if (mode == DataMode::Cpl) {
        if (right.value_type() == ValueType::Angle) {
            // A typed angle replaces the angle of the left operand as it stands.
            left.data[1] = right.data[0];
            return kSuccess;
        }
        return complex_operator(st, left, code, right);
    }
    const bool any_vector =
        left.value_type() == ValueType::Vector || right.value_type() == ValueType::Vector;
    if (mode == DataMode::Vct && any_vector) return vector_operator(st, left, code, right);
    if (left.value_type() == ValueType::Matrix || right.value_type() == ValueType::Matrix)
        return matrix_operator(st, left, code, right);
    // The real path reports success; a domain error reaches the engine
    // through the stored error code.
    left.data[0] = real_operator(st, left.data[0], code, right.data[0]);
    return kSuccess;
}

}  // namespace

int apply_operator(CoreState& st, Value& left, const Value& right) {
    // right may alias left; keep what the combined value takes over.
    const int32_t next_op = right.pending_op;
    const int32_t next_kind = right.entry_kind;
    const int result = dispatch_operator(st, left, right);
    left.pending_op = next_op;
    left.entry_kind = next_kind;
    return result;
}

int apply_function(CoreState& st, Value& dest, int code, const Value& arg) {
    const DataMode mode = st.data_mode();
    const bool any_vector =
        dest.value_type() == ValueType::Vector || arg.value_type() == ValueType::Vector;
    if (mode == DataMode::Vct && any_vector) return vector_function(st, dest, code, arg);
    if (mode == DataMode::Cpl) return complex_function(st, dest, code, arg);
    if (arg.value_type() == ValueType::Matrix) {
        // The matrix routines work in place; the result belongs to dest.
        Value m = arg;
        const int result = matrix_function(st, code, m);
        if (result == kSuccess) {
            for (int i = 0; i < kValueElements; ++i) dest.data[i] = m.data[i];
            dest.rows = m.rows;
            dest.cols = m.cols;
            dest.index = m.index;
            dest.type = m.type;
        }
        return result;
    }
    // The result goes to the element being written; an index that points
    // outside the record (a damaged value) falls back to the first element.
    const int slot = (dest.index >= 0 && dest.index < kValueElements) ? dest.index : 0;
    const double x = arg.data[0];
    return real_function(st, dest.data[slot], code, x);
}

}  // namespace zx
