// The equals key on texts as the keys insert them: a fresh code input is
// evaluated each iteration on one long-lived calculator.
//
// Beside each simple expression stands its floor: the strtod, libm and
// formatting calls any evaluator of the same text has to make, and nothing
// else. The ratio of the two is what the pipeline itself costs.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <string>

#include "core/calculator.h"
#include "core/data_type.h"
#include "core/equals_key.h"

namespace {

// DoNotOptimize on a non-const double& is miscompiled at -O3 with this
// compiler (it stores 0 into the variable): every value goes through here.
template <class T>
void keep(const T& value) {
    benchmark::DoNotOptimize(value);
}

void run_equals(benchmark::State& state, const char16_t* code,
                zx::DataTypeChoice type = zx::DataTypeChoice::Decimal) {
    zx::Calculator calc;
    if (type != zx::DataTypeChoice::Decimal) zx::set_data_type(calc, type);
    const std::u16string text(code);
    for (auto _ : state) {
        calc.core.clear_error();
        calc.code.text = text;
        keep(zx::equals_key(calc));
        keep(calc.engine.display.data[0]);
    }
    state.SetLabel(std::string(calc.engine.text_line.begin(), calc.engine.text_line.end()));
}

// The number texts of the floors: read through a pointer the compiler cannot
// see into, so that no strtod is folded away.
const char* volatile digits[] = {"0", "1", "2", "3", "4", "10", "30"};

double read(int i) { return std::strtod(digits[i], nullptr); }

// One result text at the calculator's default precision.
void format(double x, int precision) {
    char text[64];
    const auto r = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, precision);
    keep(r.ptr);
    keep(text[0]);
}

const double kDegree = std::atan(1.0) / 45.0;
const int kPrecision = zx::CoreState{}.precision;

void BM_EqualsArithmetic(benchmark::State& s) { run_equals(s, u":D2:O1:D3:O3:D4"); }
void BM_FloorArithmetic(benchmark::State& s) {
    for (auto _ : s) format(read(2) + read(3) * read(4), kPrecision);
}

void BM_EqualsSineSquare(benchmark::State& s) { run_equals(s, u":O24:O36:D30:O37:O13"); }
void BM_FloorSineSquare(benchmark::State& s) {
    for (auto _ : s) {
        const double v = std::sin(read(6) * kDegree);
        format(v * v, kPrecision);
    }
}

void BM_EqualsTrigSquares(benchmark::State& s) {
    run_equals(s, u":O24:O36:D30:O37:O13:O1:O25:O36:D30:O37:O13");
}
void BM_FloorTrigSquares(benchmark::State& s) {
    for (auto _ : s) {
        const double a = std::sin(read(6) * kDegree);
        const double b = std::cos(read(6) * kDegree);
        format(a * a + b * b, kPrecision);
    }
}

void BM_EqualsRootTimesLn(benchmark::State& s) { run_equals(s, u":D2:O10:O3:O17:O36:D10:O37"); }
void BM_FloorRootTimesLn(benchmark::State& s) {
    for (auto _ : s) format(std::sqrt(read(2)) * std::log(read(5)), kPrecision);
}

// The complex mode formats nothing on the equals key (the result line draws
// the two parts). A complex number is stored as modulus and angle, and a sum
// goes through rectangular parts and back, as the stored results require to
// the last digit: the floor is the four numbers, the cosine and sine of the
// two right angles, the root and arc tangent of each sum's modulus and angle,
// and the product of the two moduli and sum of the two angles.
void BM_EqualsComplexProduct(benchmark::State& s) {
    run_equals(s, u":O36:D1:O1:D2:Dj:O37:O36:D3:O2:D4:Dj:O37", zx::DataTypeChoice::ComplexRect);
}
// Read afresh each time, so that its cosine and sine are not hoisted.
const volatile double right_angle = std::atan(1.0) * 2.0;

// (a, 0) plus or minus (b, right angle), to modulus and angle.
std::complex<double> polar_sum(double a, double b, double sign) {
    const double half_pi = right_angle;
    const double x = a + sign * (b * std::cos(half_pi));
    const double y = sign * (b * std::sin(half_pi));
    const double r = std::sqrt(y * y + x * x);
    const double t = std::atan(x / std::fabs(y));
    return {r, y > 0.0 ? half_pi - t : t - half_pi};
}
void BM_FloorComplexProduct(benchmark::State& s) {
    for (auto _ : s) {
        const std::complex<double> a = polar_sum(read(1), read(2), 1.0);
        const std::complex<double> b = polar_sum(read(3), read(4), -1.0);
        keep(a.real() * b.real());
        keep(a.imag() + b.imag());
    }
}
// The same product as rectangular parts alone, with no angle stored.
void BM_FloorComplexProductRect(benchmark::State& s) {
    for (auto _ : s) {
        const std::complex<double> a(read(1), read(2));
        const std::complex<double> b(read(3), -read(4));
        const std::complex<double> p(a.real() * b.real() - a.imag() * b.imag(),
                                     a.real() * b.imag() + a.imag() * b.real());
        keep(p);
    }
}

// As the keys write it: one number token per digit, joined on the equals key.
void BM_EqualsKeyedDigits(benchmark::State& s) { run_equals(s, u":D1:D2:O1:D3:D4:O3:D5:D6:D.:D2:D5"); }

void BM_EqualsSum(benchmark::State& s) { run_equals(s, u":O144:n:O36:D1:O41:D100:O41:n:O37"); }
void BM_EqualsIntegral(benchmark::State& s) { run_equals(s, u":O146:x:O36:D0:O41:D1:O41:x:O13:O37"); }

void BM_EqualsInverseNormal(benchmark::State& s) {
    run_equals(s, u":O51:O36:D0.975:O41:O52:O36:D0:O41:D1:O37:O37");
}
void BM_EqualsTripleIntegral(benchmark::State& s) {
    run_equals(s,
               u":O146:x:O36:D0:O41:D1:O41:O146:y:O36:D0:O41:D1:O41:O146:z:O36:D0:O41:D1:O41:"
               u"x:O3:y:O3:z:O37:O37:O37");
}

BENCHMARK(BM_EqualsArithmetic);
BENCHMARK(BM_FloorArithmetic);
BENCHMARK(BM_EqualsSineSquare);
BENCHMARK(BM_FloorSineSquare);
BENCHMARK(BM_EqualsTrigSquares);
BENCHMARK(BM_FloorTrigSquares);
BENCHMARK(BM_EqualsRootTimesLn);
BENCHMARK(BM_FloorRootTimesLn);
BENCHMARK(BM_EqualsComplexProduct);
BENCHMARK(BM_FloorComplexProduct);
BENCHMARK(BM_FloorComplexProductRect);
BENCHMARK(BM_EqualsKeyedDigits);
BENCHMARK(BM_EqualsSum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EqualsIntegral)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EqualsInverseNormal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EqualsTripleIntegral)->Unit(benchmark::kMillisecond);

}  // namespace
