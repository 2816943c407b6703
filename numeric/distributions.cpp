// Densities, distributions, their inverse and interval probabilities.
#include "numeric/distributions.h"

#include <cmath>

#include "numeric/error_codes.h"
#include "numeric/real_arithmetic.h"

namespace zx {

namespace {

// The calculator's power (e^(y ln x)), without raising errors: densities
// outside sensible parameters give the floating-point results.
double power(double x, double y) {
    int ignored = 0;
    return real_power(x, y, ignored);
}

// The gamma values a density needs depend only on the parameters; a
// distribution evaluates the density 160 times, so they are computed once
// per call. (The same doubles either way: the results do not change.)
struct DensityTerms {
    int dist = 0;
    double p1 = 0.0;
    double p2 = 0.0;
    double g1 = 0.0;
    double g2 = 0.0;
    double g3 = 0.0;
};

DensityTerms density_terms(int dist, double p1, double p2) {
    DensityTerms d{dist, p1, p2, 0.0, 0.0, 0.0};
    switch (static_cast<Distribution>(dist)) {
        case Distribution::Normal:
            break;
        case Distribution::Student:
            d.g1 = gamma_fn(p1 * 0.5);
            d.g2 = gamma_fn((p1 + 1.0) * 0.5);
            break;
        case Distribution::ChiSquare:
            d.g1 = gamma_fn(p1 * 0.5);
            break;
        case Distribution::Fisher:
            d.g1 = gamma_fn(p1 * 0.5);
            d.g2 = gamma_fn(p2 * 0.5);
            d.g3 = gamma_fn((p1 + p2) * 0.5);
            break;
        case Distribution::Gamma:
            d.g1 = gamma_fn(p1);
            break;
    }
    return d;
}

// (1/x) / Gamma(k) * e^(-v) * v^k with v = lemda*x; 0 for x <= 0.
double gamma_density(double x, double k, double lemda, double gamma_k) {
    if (x <= 0.0) return 0.0;
    const double v = lemda * x;
    return (1.0 / x) / gamma_k * std::exp(-v) * power(v, k);
}

double density_at(const DensityTerms& d, double x) {
    switch (static_cast<Distribution>(d.dist)) {
        case Distribution::Normal: {
            const double u = d.p1, sigma = d.p2;
            const double t = (x - u) * (1.0 / sigma);
            return (1.0 / sigma) / std::sqrt(std::atan(1.0) * 8.0) * std::exp(-0.5 * (t * t));
        }
        case Distribution::Student: {
            const double n = d.p1;
            const double e = -(n + 1.0) * 0.5;
            return power(1.0 + (x / n) * x, e) * ((1.0 / d.g1) / std::sqrt(std::atan(1.0) * n * 4.0) * d.g2);
        }
        case Distribution::ChiSquare:
            return gamma_density(x, d.p1 * 0.5, 0.5, d.g1);
        case Distribution::Fisher: {
            const double m = d.p1, n = d.p2;
            if (x <= 0.0) return 0.0;
            return std::exp(-0.5 * (m + n) * std::log(1.0 + (1.0 / n) * x * m)) * (1.0 / d.g1) / d.g2 * d.g3 *
                   power((1.0 / n) * m, m * 0.5) * std::exp((m * 0.5 - 1.0) * std::log(x));
        }
        case Distribution::Gamma:
            return gamma_density(x, d.p1, d.p2, d.g1);
    }
    return 0.0;
}

}  // namespace

bool is_distribution_code(int code) {
    switch (static_cast<Distribution>(code)) {
        case Distribution::Normal:
        case Distribution::Student:
        case Distribution::ChiSquare:
        case Distribution::Fisher:
        case Distribution::Gamma:
            return true;
    }
    return false;
}

int distribution_parameter_count(int code) {
    switch (static_cast<Distribution>(code)) {
        case Distribution::Normal:
        case Distribution::Fisher:
        case Distribution::Gamma:
            return 2;
        case Distribution::Student:
        case Distribution::ChiSquare:
            return 1;
    }
    return 0;
}

double density(int dist, double x, double p1, double p2) {
    return density_at(density_terms(dist, p1, p2), x);
}

double distribution(int dist, double x, double p1, double p2) {
    if (!is_distribution_code(dist)) return 0.0;
    double s0 = 0.0;
    double offset = 0.0;
    if (dist == static_cast<int>(Distribution::Normal)) {
        s0 = p1;
        offset = 0.5;
    } else if (dist == static_cast<int>(Distribution::Student)) {
        offset = 0.5;
    }
    const DensityTerms terms = density_terms(dist, p1, p2);
    auto f = [&terms](double t) { return density_at(terms, t); };
    const double d = x - s0;
    double sum = 0.0;
    for (int j = 0; j < 10; ++j) {
        const double lower = s0 + d * j * 0.1;
        sum = sum + gauss16(f, lower, lower + d * 0.1);
    }
    return sum + offset;
}

double interval_probability(int dist, double a, double b, double p1, double p2) {
    return distribution(dist, b, p1, p2) - distribution(dist, a, p1, p2);
}

int inverse_distribution(CoreState& st, double& result, int dist, double a, double p1, double p2) {
    result = 0.0;
    // No finite z has P(Z <= z) = 1 (or more); the search would only settle
    // on a rounding artefact of the integral far out in the tail.
    if (!(a < 1.0)) return st.set_error(kErrDaten);
    double s = 1.0;
    double w = 0.1;
    const double d0 = distribution(dist, 1.0, p1, p2) - a;
    if (std::fabs(d0) <= 1e-4) {
        result = 1.0;
        return kSuccess;
    }
    if (std::isnan(d0)) return st.set_error(kErrDaten);
    for (int step = 0; step < kInverseStepLimit; ++step) {
        const double t = s + w;
        const double z = distribution(dist, t, p1, p2) - a;
        if (z == 0.0) {  // an exact hit cannot be improved
            result = t;
            return kSuccess;
        }
        if (!std::isfinite(t) || std::isnan(z)) break;  // the search has left the range
        if (z > 0.0) {
            if (d0 < 0.0) {
                w = w * 0.5;
            } else if (w < 0.0) {
                s = t;
                w = 2.0 * w;
            } else {
                w = -w;
            }
        } else {
            if (d0 > 0.0) {
                w = w * 0.5;
            } else if (w > 0.0) {
                s = t;
                w = 2.0 * w;
            } else {
                w = -w;
            }
        }
        if (std::fabs(w) <= 1e-4) {
            result = s;
            return kSuccess;
        }
    }
    return st.set_error(kErrDaten);
}

}  // namespace zx
