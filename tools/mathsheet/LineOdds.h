#pragma once
// The odds of one payline. The reels are independent, so the five symbols a line reads are
// independent too, each with the share of the row the line uses on its reel; the expected pay
// is the sum over all symbol combinations of LinePay times the product of those shares, which
// the run structure of a line pay reduces to a few products per symbol.
// Lines sharing cells are correlated, which does not matter for expectations.

#include <array>

#include "ReelChain.h"

namespace zebrovanta::math {

// The share of each symbol in the cell a line reads on each reel.
using LineShares = std::array<SymbolShare, kReelCount>;

struct LineOdds {
    double ExpectedPay = 0;  // in line bets
    double PayChance = 0;    // chance that the line pays anything
    // Indexed by the starting symbol 1..10 and the run length 2..5, counting the paying runs
    // only: the chance of that run, and its expected pay (multipliers included).
    std::array<std::array<double, 6>, 11> RunChance{};
    std::array<std::array<double, 6>, 11> RunPay{};
};

// Prices one line exactly from its five cell shares, run by run, with the engine's pay table
// and multipliers.
LineOdds PriceLine(const LineShares& shares);

// The shares line n (1..50) reads, from the five reels' chains.
LineShares SharesOfLine(const std::array<ReelChain, kReelCount>& reels, int line);

}  // namespace zebrovanta::math
