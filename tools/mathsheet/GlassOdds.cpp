#include "GlassOdds.h"

#include <map>
#include <numeric>

namespace zebrovanta::math {

namespace {

constexpr std::size_t kTiers = kGlassTiers.size();
using Opened = std::array<int, kTiers>;  // glasses opened per tier, 0..2 while the pick runs

// (15-k)!/4!: the chance of one particular sequence of k glasses, times the denominator.
std::uint64_t PathWeight(int k) {
    std::uint64_t w = 1;
    for (int f = 5; f <= kGlassCount - k; ++f) w *= static_cast<std::uint64_t>(f);
    return w;
}

}  // namespace

double GlassOdds::MeanGlassesOpened() const {
    double mean = 0;
    for (std::size_t k = 0; k < GlassesOpened.size(); ++k)
        mean += double(k) * double(GlassesOpened[k]) / double(Denominator);
    return mean;
}

GlassOdds SolveGlassPick() {
    GlassOdds odds;
    odds.Denominator = PathWeight(0);
    // ways[state]: how many sequences of distinct glasses reach this count per tier with no
    // tier at three; level by level, one more glass opened each time.
    std::map<Opened, std::uint64_t> ways{{Opened{}, 1}};
    for (int opened = 0; !ways.empty(); ++opened) {
        std::map<Opened, std::uint64_t> next;
        for (const auto& [state, count] : ways)
            for (std::size_t i = 0; i < kTiers; ++i) {
                const auto left = static_cast<std::uint64_t>(kGlassesPerTier - state[i]);
                if (state[i] == kGlassesPerTier - 1) {
                    const std::uint64_t mass = count * left * PathWeight(opened + 1);
                    odds.TierFirst[i] += mass;
                    odds.GlassesOpened[static_cast<std::size_t>(opened + 1)] += mass;
                } else {
                    Opened after = state;
                    ++after[i];
                    next[after] += count * left;
                }
            }
        ways.swap(next);
    }
    std::uint64_t numerator = 0;
    for (std::size_t i = 0; i < kTiers; ++i) numerator += odds.TierFirst[i] * kGlassTiers[i];
    const std::uint64_t g = std::gcd(numerator, odds.Denominator);
    odds.MeanFactorNumerator = numerator / g;
    odds.MeanFactorDenominator = odds.Denominator / g;
    return odds;
}

}  // namespace zebrovanta::math
