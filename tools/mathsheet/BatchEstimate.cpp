/*
 * Turns batch totals into a ratio and a 99 % half-width, using Student's t because the spread is
 * itself estimated from the batches.
 */
#include "BatchEstimate.h"

#include <cmath>

namespace zebrovanta::math {

double StudentQuantile99(int degreesOfFreedom) {
    const double z = 2.5758293035489004;  // normal 99.5 % quantile
    const double n = degreesOfFreedom;
    const double z3 = z * z * z;
    const double z5 = z3 * z * z;
    const double z7 = z5 * z * z;
    return z + (z3 + z) / (4 * n) + (5 * z5 + 16 * z3 + 3 * z) / (96 * n * n) +
           (3 * z7 + 19 * z5 + 17 * z3 - 15 * z) / (384 * n * n * n);
}

Estimate RatioEstimate(const std::vector<double>& numerators,
                       const std::vector<double>& denominators) {
    const std::size_t batches = numerators.size();
    double top = 0;
    double bottom = 0;
    for (std::size_t b = 0; b < batches; ++b) {
        top += numerators[b];
        bottom += denominators[b];
    }
    Estimate estimate;
    // A zero denominator sum or fewer than two batches leaves 0 with half-width 0; the divisions
    // below rely on this exit.
    if (bottom == 0 || batches < 2) return estimate;
    estimate.Value = top / bottom;
    double squares = 0;
    for (std::size_t b = 0; b < batches; ++b) {
        // These residuals sum to zero by the choice of ratio, so no mean is subtracted. Numerators
        // {1, 3} over {2, 2} give residuals -1 and 1 and variance 2 / 1 / 2 / 4 = 0.25.
        const double residual = numerators[b] - estimate.Value * denominators[b];
        squares += residual * residual;
    }
    const double meanBottom = bottom / double(batches);
    const double variance =
        squares / double(batches - 1) / double(batches) / (meanBottom * meanBottom);
    estimate.HalfWidth = StudentQuantile99(int(batches) - 1) * std::sqrt(variance);
    return estimate;
}

}  // namespace zebrovanta::math
