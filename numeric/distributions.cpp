// Densities, distributions, their inverse and interval probabilities.
#include "numeric/distributions.h"

#include <cmath>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/gamma.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include "numeric/error_codes.h"
#include "numeric/no_errors_policy.h"

namespace zx {

namespace {

bool positive(double p) { return p > 0.0 && std::isfinite(p); }

// Whether the parameters make a distribution: sigma, n, m, k and lemda
// positive, u finite.
bool parameters_valid(int dist, double p1, double p2) {
    if (dist == static_cast<int>(Distribution::Normal)) return std::isfinite(p1) && positive(p2);
    return positive(p1) && (distribution_parameter_count(dist) == 1 || positive(p2));
}

// p(Z = x) of the t, chi-square, F and gamma distributions; not-a-number
// for parameters without a distribution. The three that start at 0 have no
// density at or below it, and far out every density is 0.
double library_density(Distribution dist, double x, double p1, double p2) {
    namespace bm = boost::math;
    if (!parameters_valid(static_cast<int>(dist), p1, p2)) return std::nan("");
    if (std::isinf(x)) return 0.0;
    switch (dist) {
        case Distribution::Student:
            return bm::pdf(bm::students_t_distribution<double, NoErrors>(p1), x);
        case Distribution::ChiSquare:
            return x > 0.0 ? bm::pdf(bm::chi_squared_distribution<double, NoErrors>(p1), x) : 0.0;
        case Distribution::Fisher:
            return x > 0.0 ? bm::pdf(bm::fisher_f_distribution<double, NoErrors>(p1, p2), x) : 0.0;
        case Distribution::Gamma:
            return x > 0.0 ? bm::pdf(bm::gamma_distribution<double, NoErrors>(p1, 1.0 / p2), x) : 0.0;
        case Distribution::Normal:
            break;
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
    if (!is_distribution_code(dist)) return 0.0;
    if (dist == static_cast<int>(Distribution::Normal)) {
        const double u = p1, sigma = p2;
        const double t = (x - u) * (1.0 / sigma);
        return (1.0 / sigma) / std::sqrt(std::atan(1.0) * 8.0) * std::exp(-0.5 * (t * t));
    }
    return library_density(static_cast<Distribution>(dist), x, p1, p2);
}

double distribution(int dist, double x, double p1, double p2) {
    namespace bm = boost::math;
    if (!is_distribution_code(dist)) return 0.0;
    if (std::isnan(x) || !parameters_valid(dist, p1, p2)) return std::nan("");
    if (std::isinf(x)) return x > 0.0 ? 1.0 : 0.0;
    switch (static_cast<Distribution>(dist)) {
        case Distribution::Normal:
            return 0.5 * bm::erfc(-(x - p1) / (p2 * std::sqrt(2.0)), NoErrors());
        case Distribution::Student:
            return bm::cdf(bm::students_t_distribution<double, NoErrors>(p1), x);
        case Distribution::ChiSquare:
            return x > 0.0 ? bm::gamma_p(p1 * 0.5, x * 0.5, NoErrors()) : 0.0;
        case Distribution::Fisher:
            // I_y(m/2, n/2) with y = m x / (m x + n), through its complement
            // where y is near 1.
            return x > 0.0 ? bm::cdf(bm::fisher_f_distribution<double, NoErrors>(p1, p2), x) : 0.0;
        case Distribution::Gamma:
            return x > 0.0 ? bm::gamma_p(p1, p2 * x, NoErrors()) : 0.0;
    }
    return 0.0;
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
