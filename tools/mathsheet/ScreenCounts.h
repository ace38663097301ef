#pragma once
// Bonus and Skater act by how many show anywhere on the screen. A reel shows each of them at
// most once (its cells never repeat), and the reels are independent, so a count is a sum of
// five independent yes-or-no outcomes with each reel's own chance.

#include <array>

#include "Symbols.h"

namespace zebrovanta::math {

// Chance of each count 0..5.
using CountLaw = std::array<double, kReelCount + 1>;

// The law of the number of reels that show the symbol, given each reel's chance of showing it.
CountLaw CountOf(const std::array<double, kReelCount>& showsOnReel);

// Expected free spins awarded per spin for a Skater count law, with the engine's award table.
double ExpectedFreeSpinAward(const CountLaw& skaters);

// Chance that the bonus chain opens (three Bonus symbols or more).
double BonusChainChance(const CountLaw& bonuses);

}  // namespace zebrovanta::math
