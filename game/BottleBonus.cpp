#include "BottleBonus.h"

#include <algorithm>

namespace zebrovanta {

BottleMultipliers DealBottleMultipliers(RandomSource& random) {
    BottleMultipliers dealt{};  // 0 = not dealt yet, so it never matches a draw
    for (std::uint8_t& multiplier : dealt) {
        std::uint8_t drawn;
        do {
            drawn = static_cast<std::uint8_t>(random.RandomBelow(kBottleCount) + 1);
        } while (std::find(dealt.begin(), dealt.end(), drawn) != dealt.end());
        multiplier = drawn;
    }
    return dealt;
}

void OpenBottlePick(BottleBonus& bonus, MachineState& state, RandomSource& random) {
    state.BonusBottle = 0;
    state.BonusMultiplier = 0;
    state.GlassPrize = 0;
    bonus.Multipliers = DealBottleMultipliers(random);
    bonus.BottlePickOpen = true;
}

bool PickBottle(BottleBonus& bonus, MachineState& state, int bottle) {
    if (!bonus.BottlePickOpen || !IsBottle(bottle)) return false;
    bonus.BottlePickOpen = false;
    state.BonusMultiplier = bonus.Multipliers[static_cast<std::size_t>(bottle - 1)];
    state.BonusBottle = bottle;
    RecordStep(state.Record,
               BottlePicked{static_cast<std::uint8_t>(bottle),
                            static_cast<std::uint8_t>(state.BonusMultiplier)},
               state.Balance);
    return true;
}

}  // namespace zebrovanta
