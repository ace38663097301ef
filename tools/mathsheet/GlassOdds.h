#pragma once
// The exact odds of the glass pick, in whole numbers over a common denominator. The sums are
// dealt at random and the player sees nothing under a glass before opening it, so whatever the
// order of opening, the sums come out in a uniformly random order: every sequence of k distinct
// glasses is opened first with chance (15-k)!/15!. A walk over the opened counts per tier
// (at most 2 each before the end) adds those chances up with no appeal to symmetry.

#include <array>
#include <cstdint>

#include "GlassBonus.h"

namespace zebrovanta::math {

struct GlassOdds {
    // All chances are Numerator / Denominator, Denominator = 15!/4! (every stop comes by the
    // eleventh glass, so every path's chance is a whole multiple of 1/Denominator).
    std::uint64_t Denominator = 0;
    std::array<std::uint64_t, kGlassTiers.size()> TierFirst{};   // tier i reaches three first
    std::array<std::uint64_t, kGlassCount + 1> GlassesOpened{};  // the pick ends at glass k
    // The expected glass prize divided by GlassBase, as a reduced fraction.
    std::uint64_t MeanFactorNumerator = 0;
    std::uint64_t MeanFactorDenominator = 1;
    double MeanFactor() const {
        return double(MeanFactorNumerator) / double(MeanFactorDenominator);
    }
    double MeanGlassesOpened() const;
};

GlassOdds SolveGlassPick();

}  // namespace zebrovanta::math
