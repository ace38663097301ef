#pragma once
// The odds of the double-up: each guess is right with chance 1/2; right guesses climb the
// engine's ladder (2, 4, 8, 16, 32, 64 times the win W, and 300 times at the seventh, where the
// game ends); a wrong guess loses it all; the player may collect at any rung. Once per program
// run a joker wins one step without a guess.

#include <array>

namespace zebrovanta::math {

inline constexpr int kDoubleUpRungs = 8;  // rung 0 (the win itself) and the seven of the ladder

struct DoubleUpPlan {
    int CollectAt = 0;      // the rung the player collects at (7: the top, which ends the game)
    double Multiplier = 1;  // the amount there, in units of W
    double Chance = 1;      // chance of reaching it by guessing every step
    double Expected = 1;    // expected amount handed back, in units of W
    double ChanceWithJoker = 1;    // the same with the joker spent on the last step
    double ExpectedWithJoker = 1;  // (for rung 0 the joker is not used)
};

// The plans "collect at rung k" for k = 0..7.
std::array<DoubleUpPlan, kDoubleUpRungs> DoubleUpTable();

}  // namespace zebrovanta::math
