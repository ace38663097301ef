#pragma once
// Every figure of the pay sheet, computed exactly (in double precision) from the engine's tables.
// Pays are in units of the line bet; a spin pays all 50 lines whatever the line count.

#include <array>

#include "DoubleUpOdds.h"
#include "GlassOdds.h"
#include "LineOdds.h"
#include "ReelChain.h"
#include "ScreenCounts.h"

namespace zebrovanta::math {

struct ReelFigures {
    SymbolShare Share{};    // share of each symbol in one visible row
    double ShowsBonus = 0;  // chance the reel shows Bonus in one of its rows
    double ShowsSkater = 0;
    double Residual = 0;  // of the stationary solution, L1
    // Largest total-variation distance from the stationary law after the reel's shifts in one
    // spin, over all starting states: how much one spin's stopped reel can still depend on the
    // screen it started from.
    double SpinToSpinDependence = 0;
};

struct MathSheet {
    std::array<ReelFigures, kReelCount> Reels;
    std::array<LineOdds, kLineCount> Lines;
    // Summed over the 50 lines: the chance and expected pay of each symbol's runs per spin.
    std::array<std::array<double, 6>, 11> RunChancePerSpin{};
    std::array<std::array<double, 6>, 11> RunPayPerSpin{};
    double LinePayPerSpin = 0;  // expected sum of the 50 line pays
    double LinePayChance = 0;   // chance that a given line pays, averaged over the 50 lines

    CountLaw BonusCount{};
    CountLaw SkaterCount{};
    double BonusChance = 0;  // the bonus chain opens
    double MeanBottle = 0;   // expected bonus multiplier
    GlassOdds Glass;
    double BonusPerSpin = 0;      // expected bonus win per spin
    double FreeSpinsPerSpin = 0;  // expected free spins awarded per spin played
    double SpinsPerPaidSpin = 0;  // spins played per paid spin in the long run

    std::array<DoubleUpPlan, kDoubleUpRungs> DoubleUp{};
};

MathSheet ComputeMathSheet();

// The return to player at a line count: paid spins' line wins and bonus wins, what the free
// spins bring, and the total, each per credit staked.
struct ReturnSplit {
    double Line = 0;
    double Bonus = 0;
    double FreeSpins = 0;
    double Total = 0;
};
ReturnSplit ReturnToPlayer(const MathSheet& sheet, int lineCount);

}  // namespace zebrovanta::math
