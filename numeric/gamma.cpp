// The gamma and beta functions and the Gauss-Legendre nodes.
#include <cmath>

#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>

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

double beta_fn(double p, double q) {
    // For positive arguments the library computes the quotient without its
    // three gammas, so B(200, 200) does not become inf / inf.
    if (p > 0.0 && q > 0.0) return boost::math::beta(p, q, NoErrors());
    return gamma_fn(p) * gamma_fn(q) / gamma_fn(p + q);
}

}  // namespace zx
