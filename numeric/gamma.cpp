// The gamma and beta functions and the Gauss-Legendre nodes.
#include <cmath>
#include <numbers>
#include <utility>

#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/cos_pi.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/special_functions/sin_pi.hpp>

#include "numeric/distributions.h"
#include "numeric/no_errors_policy.h"

namespace zx {

const std::array<GaussNode, 16> kGauss16 = {{
    {-0.9894009349916499, 0.027152459411754096},
    {-0.9445750230732326, 0.062253523938647894},
    {-0.8656312023878318, 0.09515851168249279},
    {-0.755404408355003, 0.12462897125553388},
    {-0.6178762444026438, 0.14959598881657674},
    {-0.45801677765722737, 0.16915651939500254},
    {-0.2816035507792589, 0.18260341504492358},
    {-0.09501250983763744, 0.1894506104550685},
    {0.09501250983763744, 0.1894506104550685},
    {0.2816035507792589, 0.18260341504492358},
    {0.45801677765722737, 0.16915651939500254},
    {0.6178762444026438, 0.14959598881657674},
    {0.755404408355003, 0.12462897125553388},
    {0.8656312023878318, 0.09515851168249279},
    {0.9445750230732326, 0.062253523938647894},
    {0.9894009349916499, 0.027152459411754096},
}};

double gamma_fn(double x) {
    // Zero and the negative integers are the poles: infinite, without an
    // error. Everywhere else the library's gamma, within a few ulps; beyond
    // the double range it is infinite or zero.
    if (std::isfinite(x) && x <= 0.0 && x == std::floor(x)) return HUGE_VAL;
    if (std::isnan(x) || x == -HUGE_VAL) return std::nan("");
    // Far below zero |gamma| is far below the smallest double: a zero of the
    // right sign (negative on (-1, 0), (-3, -2), ...). The library's own
    // reflection would convert such an argument to an int it cannot hold.
    if (x < -200.0) return std::fmod(-std::floor(x), 2.0) == 1.0 ? -0.0 : 0.0;
    return boost::math::tgamma(x, NoErrors());
}

namespace {

bool is_pole(double x) { return x <= 0.0 && x == std::floor(x); }

// The library converts the whole part of the argument to an int to read its
// parity, which beyond the int range is undefined. sin(pi x) and cos(pi x)
// have the period 2 and fmod is exact, so such an argument is reduced to
// (-2, 2) first; every argument within the range goes through as it stands.
double within_int_range(double x) { return std::fabs(x) >= 2147483648.0 ? std::fmod(x, 2.0) : x; }

double sin_pi(double x) { return boost::math::sin_pi(within_int_range(x), NoErrors()); }
double cos_pi(double x) { return boost::math::cos_pi(within_int_range(x), NoErrors()); }

double cot_pi(double x) { return cos_pi(x) / sin_pi(x); }

}  // namespace

double beta_fn(double p, double q) {
    // For positive arguments the library computes the quotient without its
    // three gammas, so B(200, 200) does not become inf / inf.
    if (p > 0.0 && q > 0.0) return boost::math::beta(p, q, NoErrors());
    if (!std::isfinite(p) || !std::isfinite(q) || is_pole(p) || is_pole(q))
        return gamma_fn(p) * gamma_fn(q) / gamma_fn(p + q);
    // A negative argument that is no integer: the reflection
    // gamma(x) gamma(1 - x) = pi / sin(pi x) turns each negative gamma into
    // one of a positive argument, and the quotient left is a beta of positive
    // arguments, so no gamma is formed that would overflow or vanish
    // (B(-5.7e10 - 0.5, 2) is 1 / (p (p + 1))). The sines are taken of p and
    // q themselves, as p + q loses their fractions when p is large.
    if (p > 0.0) std::swap(p, q);  // p < 0 from here on
    const double s = p + q;
    if (is_pole(s)) return 0.0;
    using boost::math::beta;
    constexpr double pi = std::numbers::pi;
    if (q < 0.0)  // B = pi (cot pi p + cot pi q) / ((1 - p - q) B(1 - p, 1 - q))
        return pi * (cot_pi(p) + cot_pi(q)) / ((1.0 - s) * beta(1.0 - p, 1.0 - q, NoErrors()));
    if (s > 0.0)  // B = pi / (sin(pi p) q B(1 - p, p + q))
        return pi / (sin_pi(p) * q * beta(1.0 - p, s, NoErrors()));
    // q > 0 > p + q: B = B(q, 1 - p - q) sin(pi (p + q)) / sin(pi p)
    const double ratio = cos_pi(q) + cot_pi(p) * sin_pi(q);
    return beta(q, 1.0 - s, NoErrors()) * ratio;
}

}  // namespace zx
