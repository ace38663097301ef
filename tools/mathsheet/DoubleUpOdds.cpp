#include "DoubleUpOdds.h"

#include <cmath>

#include "DoubleUp.h"

namespace zebrovanta::math {

static_assert(kDoubleUpRungs == kLadderSteps + 1);

std::array<DoubleUpPlan, kDoubleUpRungs> DoubleUpTable() {
    std::array<DoubleUpPlan, kDoubleUpRungs> table;
    for (int k = 0; k < kDoubleUpRungs; ++k) {
        DoubleUpPlan& plan = table[static_cast<std::size_t>(k)];
        plan.CollectAt = k;
        plan.Multiplier =
            k == 0 ? 1.0 : double(kLadderMultipliers[static_cast<std::size_t>(k - 1)]);
        plan.Chance = std::ldexp(1.0, -k);
        plan.Expected = plan.Chance * plan.Multiplier;
        // With the joker one of the k steps is certain, whichever it is; spent on the last step
        // it is spent only on the way to a collect, never lost to an earlier wrong guess, so it
        // stays for a later game whenever this one is lost.
        plan.ChanceWithJoker = k == 0 ? 1.0 : std::ldexp(1.0, -(k - 1));
        plan.ExpectedWithJoker = plan.ChanceWithJoker * plan.Multiplier;
    }
    return table;
}

}  // namespace zebrovanta::math
