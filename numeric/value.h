// The number record every part of the calculator passes around.
//
// Key ideas:
//  - One fixed 232-byte record holds a real, a complex number (always stored
//    polar: modulus in data[0], angle in data[1], in the current angle unit),
//    a 3-vector or a matrix of up to 25 elements, plus the bookkeeping the
//    evaluation engine needs while it combines operands.
//  - The layout is also the on-disk layout of the memory file, so it is fixed
//    byte for byte (little-endian, IEEE doubles) and checked below.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zx {

enum class ValueType : int32_t {
    Fresh = 0,
    Real = 1,
    BinInt = 2,
    HexInt = 3,
    Matrix = 4,
    ComplexRect = 5,
    ComplexPolar = 6,
    Angle = 7,
    Vector = 8,
    OctInt = 9,
};

enum class DataMode : int32_t {
    Hex = 0,
    Mtx = 1,
    Dec = 2,
    Cpl = 3,
    Bin = 4,
    Vct = 5,
    Mode6 = 6,  // exists as a value only
    Oct = 7,
};

enum class AngleUnit : int32_t {
    Deg = 0,
    Grad = 1,
    Rad = 2,
};

constexpr int kValueElements = 25;

struct Value {
    double data[kValueElements];
    int32_t entry_kind;  // 1 = entry carried no number, 2 = a number was typed
    int32_t pending_op;  // operator code waiting for its right operand
    int32_t cols;
    int32_t rows;
    int32_t index;       // element a real function result goes to / next literal element
    int32_t reserved;    // always zero
    int32_t type;        // ValueType code
    int32_t unit;        // AngleUnit code

    ValueType value_type() const { return static_cast<ValueType>(type); }
    void set_type(ValueType t) { type = static_cast<int32_t>(t); }
    // Clearing a value clears only its numbers; the bookkeeping fields belong
    // to their owners.
    void clear_data() {
        for (double& d : data) d = 0.0;
    }
};

// A zero value: every field 0, type 0.
constexpr Value zero_value() { return Value{}; }

static_assert(sizeof(Value) == 232, "Value is a fixed 232-byte record");
static_assert(offsetof(Value, entry_kind) == 200);
static_assert(offsetof(Value, pending_op) == 204);
static_assert(offsetof(Value, cols) == 208);
static_assert(offsetof(Value, rows) == 212);
static_assert(offsetof(Value, index) == 216);
static_assert(offsetof(Value, type) == 224);
static_assert(offsetof(Value, unit) == 228);

}  // namespace zx
