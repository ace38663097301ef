#pragma once
// The reels have no strips: every symbol entering a reel is drawn at that moment, weighted,
// never repeating a symbol already among the reel's four cells and never one excluded on it.

#include <array>
#include <cstdint>

#include "MachineState.h"
#include "RandomSource.h"

namespace zebrovanta {

// Weight of each symbol in a draw of 40 (index 0 unused): foods 5, drinks 2, the rest 1.
inline constexpr std::array<int, kSymbolCount + 1> kSymbolWeight{0, 5, 5, 5, 5, 5, 2, 2,
                                                                 2, 2, 2, 1, 1, 1, 1, 1};
inline constexpr int kWeightTotal = 40;

namespace detail {
constexpr std::array<SymbolId, kWeightTotal> MakeSymbolOfDraw() {
    std::array<SymbolId, kWeightTotal> table{};
    std::size_t n = 0;
    for (int s = 1; s <= kSymbolCount; ++s)
        for (int w = 0; w < kSymbolWeight[static_cast<std::size_t>(s)]; ++w)
            table[n++] = static_cast<SymbolId>(s);
    return table;
}
}  // namespace detail

// Draw value n (0..39) -> symbol: 0..4 Kartofi, 5..9 Nadenitsa, ..., 39 X10.
inline constexpr std::array<SymbolId, kWeightTotal> kSymbolOfDraw = detail::MakeSymbolOfDraw();
static_assert(kSymbolOfDraw[0] == Kartofi && kSymbolOfDraw[25] == Bira &&
              kSymbolOfDraw[35] == Bonus && kSymbolOfDraw[39] == X10);

// Symbols never accepted on each reel: the multipliers live only on their own reels
// (X2 on reels 2 and 3, X5 on reel 4, X10 on reel 5, none on reel 1). Bit s stands for symbol s.
inline constexpr std::array<std::uint32_t, kReelCount> kExcludedOnReel{
    (1u << X2) | (1u << X5) | (1u << X10),
    (1u << X5) | (1u << X10),
    (1u << X5) | (1u << X10),
    (1u << X2) | (1u << X10),
    (1u << X2) | (1u << X5),
};

constexpr bool IsExcludedOnReel(int reel, int symbol) {
    return (kExcludedOnReel[static_cast<std::size_t>(reel)] >> symbol) & 1u;
}

// One weighted draw: RandomBelow(40) mapped through the weight table. One draw of the source.
SymbolId RandomSymbol(RandomSource& random);

// Moves every reel whose ReelSpinning flag is set one cell down and draws its new entering
// symbol, redrawing while the draw is excluded on the reel or already among cells 1..3.
// Reels are visited left to right, so scripted draws are consumed in that order.
void ShiftReels(MachineState& state, RandomSource& random);

// Shifts per reel in a run of shift steps.
using ReelSteps = std::array<std::uint32_t, kReelCount>;

// Makes steps[r] shifts of reel r as a run of steps: each step shifts, left to right, the reels
// with steps still to make, under the same rules as ShiftReels and with the same draws in the
// same order as that many ShiftReels calls with the flags dropping in between. ReelSpinning is
// neither read nor changed. A whole spin runs here at once, its draws computed ahead.
void ShiftReelSteps(MachineState& state, RandomSource& random, const ReelSteps& steps);

// The opening screen: all 20 cells uniform over 1..15 (reel by reel, cell 0 to 3), then four
// shifts with all reels moving, which replace every cell by a draw that obeys the reel rules.
// The reels are left marked as moving until the first spin stops them.
void DealOpeningScreen(MachineState& state, RandomSource& random);

}  // namespace zebrovanta
