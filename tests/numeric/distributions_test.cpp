// Gamma, beta, Gauss-Legendre and the five distributions.
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/distributions.h"

namespace zx {
namespace {

constexpr int N = 52, T = 53, X = 54, Fi = 55, G = 149;
const double kPi = 4.0 * std::atan(1.0);

TEST(Gauss16, ExactForPolynomialsUpToDegree31AndOrientedByItsBounds) {
    EXPECT_NEAR(gauss16([](double t) { return std::pow(t, 30) * 31.0; }, 0.0, 1.0), 1.0, 1e-14);
    EXPECT_NEAR(gauss16([](double t) { return t * t; }, 3.0, 0.0), -9.0, 1e-13);
    double sum_w = 0.0;
    for (const GaussNode& n : kGauss16) sum_w += n.w;
    EXPECT_NEAR(sum_w, 2.0, 1e-15);
}

TEST(GammaFn, KnownValues) {
    EXPECT_EQ(gamma_fn(5.0), 24.0);
    EXPECT_EQ(gamma_fn(1.0), 1.0);
    EXPECT_NEAR(gamma_fn(0.5), std::sqrt(kPi), 2e-15);
    EXPECT_NEAR(gamma_fn(1.5), std::sqrt(kPi) / 2, 2e-15);
    EXPECT_TRUE(std::isinf(gamma_fn(0.0)));
    EXPECT_TRUE(std::isinf(gamma_fn(-3.0)));
    EXPECT_TRUE(std::isinf(gamma_fn(-11.0)));
}

// Within a few ulps everywhere, below -5 and near 1 as much as elsewhere
// (references to 20 digits at the doubles nearest the arguments).
TEST(GammaFn, WithinAFewUlps) {
    const struct {
        double x, gamma;
    } cases[] = {
        {0.99, 1.0058719796441077972},     {-9.35, 4.3900437358175493040e-6},
        {-0.5, -3.5449077018110320546},    {10.3, 716430.68906237640662},
        {170.5, 5.5620924145599996107e+305},
    };
    for (const auto& c : cases) EXPECT_NEAR(gamma_fn(c.x) / c.gamma, 1.0, 8e-16) << c.x;
}

TEST(GammaFn, HugeArgumentsAreInfiniteWithoutWalkingTheChain) {
    EXPECT_TRUE(std::isinf(gamma_fn(172.0)));
    EXPECT_TRUE(std::isinf(gamma_fn(1e300)));
    EXPECT_TRUE(std::isfinite(gamma_fn(171.5)));
    EXPECT_TRUE(std::isnan(gamma_fn(NAN)));
    // Far below zero the value is a signed zero (the library's reflection
    // cannot take such arguments), also inside beta.
    EXPECT_EQ(gamma_fn(-5.7e10 - 0.5), 0.0);
    EXPECT_TRUE(std::signbit(gamma_fn(-200.5)));
    EXPECT_FALSE(std::signbit(gamma_fn(-201.5)));
    EXPECT_TRUE(std::isnan(gamma_fn(-HUGE_VAL)));
}

TEST(BetaFn, ProductOfGammas) {
    EXPECT_NEAR(beta_fn(2.0, 3.0), 1.0 / 12.0, 1e-15);
    EXPECT_NEAR(beta_fn(0.5, 0.5), kPi, 1e-14);
    EXPECT_NEAR(beta_fn(200.0, 200.0) / 9.7132172476111817981e-122, 1.0, 1e-14);  // gammas beyond the range
}

// A negative argument that is no integer, also where its gamma is far beyond
// the double range (as 0 / 0 it was not a number); the poles stay infinite
// and a pole of the sum makes 0.
TEST(BetaFn, NegativeArguments) {
    // odd: a whole part beyond the int range, and odd, so that its parity
    // decides the sign of the sines.
    const double big = -5.7e10 - 0.5, low = -200.5, odd = -2147483649.5;
    const struct {
        double p, q, beta;
    } cases[] = {
        {-0.5, 2.0, -4.0},
        {2.0, -0.5, -4.0},
        {big, 2.0, 1.0 / (big * (big + 1.0))},  // about 3.1e-22
        {odd, 2.0, 1.0 / (odd * (odd + 1.0))},
        {2.0, odd - 2.0, 1.0 / ((odd - 2.0) * (odd - 1.0))},
        {odd, 1.0, 1.0 / odd},
        {low, 3.0, 2.0 / (low * (low + 1.0) * (low + 2.0))},
        {-1.5, -0.25, std::tgamma(-1.5) * std::tgamma(-0.25) / std::tgamma(-1.75)},
        {-2.25, 1.5, std::tgamma(-2.25) * std::tgamma(1.5) / std::tgamma(-0.75)},
        {-0.5, 0.5, 0.0},
        {-0.5, -0.5, 0.0},
    };
    for (const auto& c : cases) {
        const double b = beta_fn(c.p, c.q);
        if (c.beta == 0.0) EXPECT_EQ(b, 0.0) << c.p << ", " << c.q;
        else EXPECT_NEAR(b / c.beta, 1.0, 1e-13) << c.p << ", " << c.q;
    }
    // Far from the exact cases: p B(p, q) = (p + q) B(p + 1, q).
    const struct {
        double p, q;
    } far[] = {{-300.25, -0.5}, {-1e5 - 0.5, 0.25}, {-1e5 - 0.25, 1e5 + 0.5}, {odd, -0.25}, {-0.75, odd}};
    for (const auto& c : far) {
        const double b = beta_fn(c.p, c.q);
        EXPECT_TRUE(std::isfinite(b) && b != 0.0) << c.p << ", " << c.q << ": " << b;
        EXPECT_NEAR(c.p * b / ((c.p + c.q) * beta_fn(c.p + 1.0, c.q)), 1.0, 1e-11) << c.p << ", " << c.q;
    }
    EXPECT_TRUE(std::isinf(beta_fn(-2.0, 0.5)));
    EXPECT_TRUE(std::isinf(beta_fn(0.5, -3.0)));
}

TEST(Density, Examples) {
    EXPECT_EQ(density(N, 0.0, 0.0, 1.0), 0.3989422804014327);
    EXPECT_NEAR(density(T, 0.0, 1.0, 0.0), 1.0 / kPi, 1e-15);
    EXPECT_NEAR(density(X, 2.0, 2.0, 0.0), 0.5 * std::exp(-1.0), 1e-15);
    EXPECT_NEAR(density(G, 1.0, 2.0, 1.0), std::exp(-1.0), 1e-15);
    EXPECT_NEAR(density(Fi, 1.0, 2.0, 2.0), 0.25, 1e-14);  // 1/(1+x)^2 for F(2,2)
    // Parameters that exercise every factor (tolerances cover the gamma
    // product's tail approximation).
    EXPECT_NEAR(density(Fi, 2.0, 4.0, 6.0), 0.15422145534598689, 1e-9);
    EXPECT_NEAR(density(T, 1.0, 3.0, 0.0), 0.20674833578317206, 1e-9);
    EXPECT_NEAR(density(X, 2.0, 3.0, 0.0), 0.20755374871029736, 1e-9);
    EXPECT_NEAR(density(G, 0.7, 2.5, 3.0), 0.8409992046653688, 1e-9);
    for (int d : {X, Fi, G}) EXPECT_EQ(density(d, -1.0, 2.0, 2.0), 0.0) << d;
    for (int d : {N, T, X, Fi, G}) EXPECT_EQ(density(d, HUGE_VAL, 2.0, 2.0), 0.0) << d;
    // large parameters, whose gammas alone leave the double range
    EXPECT_NEAR(density(T, 0.0, 400.0, 0.0), 0.3986930196379293, 1e-14);
    EXPECT_EQ(density(7, 1.0, 1.0, 1.0), 0.0);
}

// Densities unbounded at 0 (F(1, n), chi-square(1), gamma with k < 1) and
// far tails: within 1e-9 of the exact value (references to 20 digits).
TEST(Distribution, ExactNearASingularStartAndInTheTails) {
    const struct {
        int dist;
        double x, p1, p2, p;
    } cases[] = {
        {Fi, 0.5, 1.0, 5.0, 0.48891591956971932912},
        {Fi, 2.0, 1.0, 10.0, 0.81233012913039699093},
        {G, 0.3, 0.5, 2.0, 0.72667832170770185497},
        {X, 1.0, 1.0, 0.0, 0.68268949213708589717},
        {X, 0.01, 1.0, 0.0, 0.079655674554057962931},
        {T, 1000.0, 1.0, 0.0, 0.99968169021991944106},
        {N, HUGE_VAL, 0.0, 1.0, 1.0},
        {N, -HUGE_VAL, 0.0, 1.0, 0.0},
        {G, HUGE_VAL, 0.5, 2.0, 1.0},
        {Fi, 1e308, 2.0, 3.0, 1.0},
    };
    for (const auto& c : cases) EXPECT_NEAR(distribution(c.dist, c.x, c.p1, c.p2), c.p, 1e-9) << c.dist << " " << c.x;
}

TEST(Distribution, Examples) {
    EXPECT_NEAR(distribution(N, 1.96, 0.0, 1.0), 0.97500210485, 5e-12);
    EXPECT_NEAR(distribution(X, 2.0, 2.0, 0.0), 1.0 - std::exp(-1.0), 1e-15);
    EXPECT_NEAR(distribution(G, 1.0, 2.0, 1.0), 0.2642411176571, 5e-14);
    EXPECT_NEAR(distribution(Fi, 1.0, 2.0, 2.0), 0.5, 1e-12);
    EXPECT_NEAR(distribution(T, 1.0, 1.0, 0.0), 0.75, 1e-12);  // 1/2 + atan(1)/pi
    EXPECT_NEAR(distribution(N, -1.96, 0.0, 1.0), 1.0 - 0.97500210485, 5e-12);
    EXPECT_NEAR(distribution(N, 12.0, 10.0, 2.0), distribution(N, 1.0, 0.0, 1.0), 1e-14);
    EXPECT_NEAR(interval_probability(N, -1.0, 1.0, 0.0, 1.0), 0.6826894921, 1e-9);
    EXPECT_EQ(distribution(7, 1.0, 1.0, 1.0), 0.0);
}

TEST(InverseDistribution, StepSearchResults) {
    CoreState st;
    double z = 0;
    ASSERT_EQ(inverse_distribution(st, z, N, 0.975, 0.0, 1.0), 1);
    EXPECT_NEAR(z, 1.9599609375, 1e-15);  // 1 plus steps of 0.1 * 2^k
    ASSERT_EQ(inverse_distribution(st, z, N, 0.5, 0.0, 1.0), 1);
    EXPECT_NEAR(z, 0.0, 2e-4);
    ASSERT_EQ(inverse_distribution(st, z, X, 0.6321205588285, 2.0, 0.0), 1);
    EXPECT_NEAR(z, 2.0, 2e-4);
    ASSERT_EQ(inverse_distribution(st, z, N, 0.8413447460685429, 0.0, 1.0), 1);
    EXPECT_EQ(z, 1.0);  // already within the tolerance at the start point
    EXPECT_EQ(st.error_code, 0);
}

TEST(InverseDistribution, UnreachableProbabilitiesEndWithErrorDaten) {
    struct Case {
        int dist;
        double a, p1, p2;
    };
    const Case cases[] = {
        {N, 1.0, 0.0, 1.0},      // no finite z, though the integral's rounding would offer one
        {X, 1.0, 3.0, 0.0},
        {N, 1.5, 0.0, 1.0},
        {N, -0.5, 0.0, 1.0},     // a negative probability
        {X, 0.5, -2.0, 0.0},     // parameters without a distribution
        {N, 0.5, 0.0, NAN},
        {G, 2.0, 2.0, 1.0},
    };
    for (const Case& c : cases) {
        CoreState st;
        double z = 7;
        EXPECT_EQ(inverse_distribution(st, z, c.dist, c.a, c.p1, c.p2), 28) << c.dist << " " << c.a;
        EXPECT_EQ(st.error_code, 28);
        EXPECT_EQ(z, 0.0);
    }
}

TEST(DistributionCodes, ParameterCounts) {
    EXPECT_EQ(distribution_parameter_count(N), 2);
    EXPECT_EQ(distribution_parameter_count(T), 1);
    EXPECT_EQ(distribution_parameter_count(X), 1);
    EXPECT_EQ(distribution_parameter_count(Fi), 2);
    EXPECT_EQ(distribution_parameter_count(G), 2);
    EXPECT_EQ(distribution_parameter_count(56), 0);
    EXPECT_FALSE(is_distribution_code(106));
}

}  // namespace
}  // namespace zx
