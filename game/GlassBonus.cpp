#include "GlassBonus.h"

namespace zebrovanta {

GlassValues DealGlassValues(std::uint32_t glassBase, RandomSource& random) {
    GlassValues values{};
    // Kept apart from the sums so that the deal ends even if a sum were 0.
    std::array<bool, kGlassCount> filled{};
    for (std::uint32_t factor : kGlassTiers) {
        for (int copy = 0; copy < kGlassesPerTier; ++copy) {
            std::uint32_t glass;
            do {
                glass = random.RandomBelow(kGlassCount);
            } while (filled[glass]);
            filled[glass] = true;
            values[glass] = glassBase * factor;
        }
    }
    return values;
}

void OpenGlassPick(GlassBonus& bonus, MachineState& state, RandomSource& random) {
    bonus.GlassPickOpen = true;
    state.GlassPrize = 0;
    bonus.TierHits.fill(0);
    bonus.Opened.fill(false);
    bonus.Values = DealGlassValues(state.GlassBase, random);
}

bool CountGlassPick(GlassBonus& bonus, MachineState& state, int glass) {
    const std::uint32_t value = bonus.Values[static_cast<std::size_t>(glass - 1)];
    for (std::size_t tier = 0; tier < kGlassTiers.size(); ++tier) {
        if (value != state.GlassBase * kGlassTiers[tier]) continue;
        if (++bonus.TierHits[tier] >= kGlassesPerTier) {
            state.GlassPrize = value;
            return true;
        }
        return false;
    }
    return false;
}

GlassOutcome PickGlass(GlassBonus& bonus, MachineState& state, int glass) {
    if (!bonus.GlassPickOpen || glass < 1 || glass > kGlassCount) return GlassOutcome::Ignored;
    bool& opened = bonus.Opened[static_cast<std::size_t>(glass - 1)];
    if (opened) return GlassOutcome::Ignored;
    opened = true;
    RecordStep(state.Record,
               GlassOpened{static_cast<std::uint8_t>(glass),
                           bonus.Values[static_cast<std::size_t>(glass - 1)]},
               state.Balance);
    if (!CountGlassPick(bonus, state, glass)) return GlassOutcome::Opened;
    bonus.GlassPickOpen = false;
    return GlassOutcome::Decided;
}

std::array<bool, kGlassCount> MatchedGlasses(const GlassBonus& bonus, const MachineState& state) {
    std::array<bool, kGlassCount> matched{};
    if (state.GlassPrize == 0) return matched;
    for (std::size_t g = 0; g < kGlassCount; ++g)
        matched[g] = bonus.Opened[g] && bonus.Values[g] == state.GlassPrize;
    return matched;
}

int OpenedAlike(const GlassBonus& bonus, int glass) {
    const std::uint32_t sum = bonus.Values[static_cast<std::size_t>(glass - 1)];
    int alike = 0;
    for (std::size_t k = 0; k < bonus.Values.size(); ++k)
        if (bonus.Opened[k] && bonus.Values[k] == sum) ++alike;
    return alike;
}

}  // namespace zebrovanta
