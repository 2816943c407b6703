// Values read back from a damaged memory file can carry any shape, index or
// type. Every code in every data mode must stay inside the record (the
// sanitizer build turns an overrun into a failure) and answer with success,
// 0 or an error code.
#include <gtest/gtest.h>

#include "numeric/arithmetic.h"
#include "numeric_test_util.h"

namespace zx {
namespace {

using namespace testing_util;

Value damaged(int32_t type, int32_t rows, int32_t cols, int32_t index) {
    Value v = zero_value();
    for (int k = 0; k < kValueElements; ++k) v.data[k] = 1.5 + k;
    v.type = type;
    v.rows = rows;
    v.cols = cols;
    v.index = index;
    return v;
}

TEST(DamagedValues, EveryCodeInEveryModeStaysInsideTheRecord) {
    const Value values[] = {
        damaged(4, 6, 6, 36),         damaged(4, -3, 2, -1),    damaged(4, 5, 5, 25),
        damaged(4, 1000000, 1, 7),    damaged(8, 0, 0, 1 << 30), damaged(77, 2, 2, -5),
        damaged(7, 0, 0, 0),          damaged(1, 5, 5, 24),
    };
    const DataMode modes[] = {DataMode::Hex, DataMode::Mtx, DataMode::Dec, DataMode::Cpl,
                              DataMode::Bin, DataMode::Vct, DataMode::Mode6, DataMode::Oct};
    for (DataMode mode : modes) {
        for (int code = 0; code <= 150; ++code) {
            for (const Value& a : values) {
                for (const Value& b : values) {
                    CoreState st = state(mode);
                    Value left = a;
                    left.pending_op = code;
                    const int r = apply_operator(st, left, b);
                    EXPECT_TRUE(r == 0 || r == 1 || (r >= kFirstErrorCode && r <= kLastErrorCode));
                }
                CoreState st = state(mode);
                Value dest = a;
                const int r = apply_function(st, dest, code, a);
                EXPECT_TRUE(r == 0 || r == 1 || (r >= kFirstErrorCode && r <= kLastErrorCode));
            }
        }
    }
}

}  // namespace
}  // namespace zx
