/*
 * Builds the law of a count from each reel's chance, then sums over that law for the expected
 * award and the bonus chance.
 */
#include "ScreenCounts.h"

#include "SymbolCounts.h"

namespace zebrovanta::math {

CountLaw CountOf(const std::array<double, kReelCount>& showsOnReel) {
    CountLaw law{};
    law[0] = 1;
    // Going downwards keeps law[n] at its value before this reel. Chances 0.5 and 0.2 give 0.4,
    // 0.5 and 0.1 for counts 0, 1 and 2.
    for (double p : showsOnReel)
        for (std::size_t n = kReelCount; n-- > 0;) {
            law[n + 1] += law[n] * p;
            law[n] *= 1 - p;
        }
    return law;
}

double ExpectedFreeSpinAward(const CountLaw& skaters) {
    double award = 0;
    for (std::uint32_t n = 0; n <= kReelCount; ++n) award += skaters[n] * FreeSpinAward(n);
    return award;
}

double BonusChainChance(const CountLaw& bonuses) {
    double chance = 0;
    for (std::uint32_t n = kBonusThreshold; n <= kReelCount; ++n) chance += bonuses[n];
    return chance;
}

}  // namespace zebrovanta::math
