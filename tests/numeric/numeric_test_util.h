// Small builders shared by the numeric tests.
#pragma once

#include "numeric/core_state.h"
#include "numeric/value.h"

namespace zx::testing_util {

// Sets the mode and the angle unit; all other settings keep their defaults.
inline CoreState state(DataMode mode, AngleUnit unit = AngleUnit::Deg) {
    CoreState st;
    st.settings[kSetDataMode] = static_cast<int32_t>(mode);
    st.settings[kSetAngleUnit] = static_cast<int32_t>(unit);
    return st;
}

// The components after the first stay zero, which vector operations with a real rely on.
inline Value real(double x, ValueType type = ValueType::Real) {
    Value v = zero_value();
    v.data[0] = x;
    v.set_type(type);
    return v;
}

inline Value polar(double r, double angle) {
    Value v = zero_value();
    v.data[0] = r;
    v.data[1] = angle;
    v.set_type(ValueType::ComplexPolar);
    return v;
}

inline Value vec(double x, double y, double z) {
    Value v = zero_value();
    v.data[0] = x;
    v.data[1] = y;
    v.data[2] = z;
    v.set_type(ValueType::Vector);
    return v;
}

// N comes from the list, which may be shorter than rows * cols: the remaining elements stay zero.
// Setting `index` to the full count marks the matrix as finished, not as a literal under entry.
template <int N>
Value mat(int rows, int cols, const double (&e)[N]) {
    Value v = zero_value();
    for (int k = 0; k < N; ++k) v.data[k] = e[k];
    v.rows = rows;
    v.cols = cols;
    v.index = rows * cols;
    v.set_type(ValueType::Matrix);
    return v;
}

}  // namespace zx::testing_util
