// A fresh calculator with the test host (it records message boxes), and
// helpers that run the equals key and read the result line as UTF-8.
#pragma once

#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/equals_key.h"
#include "core/result_line.h"
#include "tests/support/fake_host.h"
#include "tests/support/text.h"

namespace zx::test {

struct CalcFixture {
    FakeHost host;
    Calculator calc{&host};

    // The equals key on an ASCII code text, after the error code is cleared
    // as every pen-up clears it; the result line in UTF-8.
    std::string eval(std::string_view code) {
        calc.core.clear_error();
        calc.code.text = u16(code);
        calc.code.cursor = 0;
        equals_key(calc);
        return utf8(result_line(calc));
    }
};

}  // namespace zx::test
