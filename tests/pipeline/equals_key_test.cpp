#include <gtest/gtest.h>

#include "pipeline_fixture.h"

namespace zx::test {
namespace {

struct Case {
    const char* code;
    const char* expected;
};

TEST(EqualsKey, ArithmeticAsTheKeysInsertIt) {
    const Case cases[] = {
        {":D2:O1:D3:O3:D4", "14"},
        {":D2:O3:D3:O1:D4", "10"},
        {":D1:D2:O1:D3", "15"},
    };
    for (const Case& c : cases) {
        CalcFixture f;
        EXPECT_EQ(f.eval(c.code), c.expected) << c.code;
    }
}

}  // namespace
}  // namespace zx::test
