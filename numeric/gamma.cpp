// The gamma and beta functions and the Gauss-Legendre nodes they integrate
// with.
#include <cmath>

#include "numeric/distributions.h"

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

namespace {

constexpr double kDecades[9] = {10.0, 100.0, 1000.0, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Gamma on x <= 1 (after the reduction): 1 near 1, else the Weierstrass
// product with ten factors and a tail of eight decades.
double gamma_base(double x) {
    if (std::fabs(x - 1.0) < 1e-05) return 1.0;
    double p = x * std::exp(kEulerGamma * x);
    double s = 0.0;
    for (int n = 1; n <= 10; ++n) {
        const double t = x / n;
        p = p * (t + 1.0);
        s = s - t;
    }
    p = std::exp(s) * p;

    double h = 0.0;
    for (int i = 0; i < 8; ++i) {
        const double m = x / kDecades[i];
        h = h - (std::log(m + 1.0) - m) * kGammaTailFactor;
    }
    auto g = [x](double t) { return std::log(1.0 + x / t) - x / t; };
    for (int i = 0; i < 8; ++i) h = h + gauss16(g, kDecades[i], kDecades[i + 1]);
    return 1.0 / (std::exp(h) * p);
}

}  // namespace

double gamma_fn(double x) {
    // Gamma(x) = (x-1)*Gamma(x-1) down to x <= 1, multiplied back up from
    // the innermost factor. From 172 on the product leaves the double range,
    // so the answer is infinite without walking the (possibly huge) chain.
    if (!(x > 1.0)) return gamma_base(x);
    if (x >= 172.0) return HUGE_VAL;
    double args[172];
    int m = 0;
    double a = x;
    while (a > 1.0) {
        args[m++] = a;
        a = a - 1.0;
    }
    double r = gamma_base(a);
    for (int k = m - 1; k >= 0; --k) r = (args[k] - 1.0) * r;
    return r;
}

double beta_fn(double p, double q) { return gamma_fn(p) * gamma_fn(q) / gamma_fn(p + q); }

}  // namespace zx
