// The gamma and beta functions, the 16-point Gauss-Legendre rule and five
// probability distributions in density, distribution, inverse and interval
// form, all on plain doubles.
//
// Key ideas:
//  - gamma_fn, beta_fn, the densities and the distributions are the
//    special functions of Boost.Math (a few ulps): P(Z <= z) is the
//    regularized incomplete gamma or beta function (erfc for the normal), so
//    a density that is unbounded at 0 (F(1, n), chi-square(1), gamma with
//    k < 1) costs no accuracy. Parameters without a distribution give
//    not-a-number.
//  - The inverse is a step search from 1 that doubles, reverses and halves
//    its step. It is bounded: when it cannot settle (a probability the
//    distribution never reaches, parameters that give not-a-number) it
//    reports error 28 instead of running on.
//  - Nothing here raises a domain error: odd parameters give the
//    floating-point results.
#pragma once

#include <array>

#include "numeric/core_state.h"

namespace zx {

// Distribution codes (the operator codes of the distribution names).
enum class Distribution : int {
    Normal = 52,     // N(u, sigma): p1 = u, p2 = sigma
    Student = 53,    // t(n): p1 = n
    ChiSquare = 54,  // X(n): p1 = n
    Fisher = 55,     // F(m, n): p1 = m, p2 = n
    Gamma = 149,     // gamma(k, lemda): p1 = k, p2 = lemda
};

// Kinds of a distribution template (operator codes).
enum class DistributionKind : int {
    Density = 49,       // "p": p(Z = z)
    Cumulative = 50,    // "P": P(Z <= z)
    Inverse = 51,       // "Z": the z with P(Z <= z) = a
    Interval = 106,     // "P": P(a < Z <= b)
};

// Whether a distribution code is one of the five above.
bool is_distribution_code(int code);
// How many parameters the distribution takes (2 for N, F, gamma; 1 for t, X;
// 0 for an unknown code).
int distribution_parameter_count(int code);

struct GaussNode {
    double t;  // node on [-1, 1]
    double w;  // weight
};
// The 16-point Gauss-Legendre nodes, ascending, with their weights.
extern const std::array<GaussNode, 16> kGauss16;

// The 16-point rule on [a, b]: half = (b - a)*0.5, middle = (b + a)*0.5, the
// sum of w*f(t*half + middle)*half in node order. f is any double(double)
// callable; a reversed interval gives the negated integral.
template <class F>
double gauss16(F&& f, double a, double b) {
    const double half = (b - a) * 0.5;
    const double middle = (b + a) * 0.5;
    double sum = 0.0;
    for (const GaussNode& n : kGauss16) sum = sum + n.w * f(n.t * half + middle) * half;
    return sum;
}

// Gamma(x); infinite at 0 and the negative integers.
double gamma_fn(double x);
// B(p, q) = Gamma(p) * Gamma(q) / Gamma(p + q), without overflowing the
// gammas when p and q are positive.
double beta_fn(double p, double q);

// p(Z = x); 0 for an unknown distribution code.
double density(int dist, double x, double p1, double p2);
// P(Z <= x); 0 for an unknown distribution code.
double distribution(int dist, double x, double p1, double p2);
// P(a < Z <= b) = distribution(b) - distribution(a).
double interval_probability(int dist, double a, double b, double p1, double p2);

// The z with P(Z <= z) = a, found by the bounded step search. Writes it to
// result and returns 1; for a >= 1, which no finite z reaches, and when the
// search cannot settle, it stores and returns error 28 "ErrorDaten" and
// result is 0. (The template's "error by input" for a > 1 is the caller's.)
int inverse_distribution(CoreState& st, double& result, int dist, double a, double p1, double p2);

// The step bound of inverse_distribution: ample for every probability the
// search can reach (it needs some 20 to 40 steps), small enough to answer at
// once when it cannot.
inline constexpr int kInverseStepLimit = 400;

}  // namespace zx
