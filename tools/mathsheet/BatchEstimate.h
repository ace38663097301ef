#pragma once
// Confidence intervals from batch means. Consecutive spins are correlated through the reels, so
// single spins are not independent samples; sums over long batches of consecutive spins are
// nearly so, and the spread of the batch figures measures the real uncertainty.

#include <vector>

namespace zebrovanta::math {

struct Estimate {
    double Value = 0;
    double HalfWidth = 0;  // of the two-sided 99 % confidence interval
    bool Covers(double exact) const {
        return exact >= Value - HalfWidth && exact <= Value + HalfWidth;
    }
};

// Two-sided 99 % quantile of Student's t with the given degrees of freedom (Cornish-Fisher
// expansion about the normal quantile; within 0.1 % from 10 degrees of freedom up).
double StudentQuantile99(int degreesOfFreedom);

// The ratio sum(numerators) / sum(denominators) over the batches, with a 99 % interval by the
// delta method on the batch residuals numerator - ratio x denominator. With equal denominators
// this is the plain batch-means interval of a per-spin mean.
Estimate RatioEstimate(const std::vector<double>& numerators,
                       const std::vector<double>& denominators);

}  // namespace zebrovanta::math
