#pragma once
// Line pays: a run of the reel-1 symbol from the left, multipliers standing in on their own
// reels and multiplying, priced from the pay table in units of the line bet.

#include <array>
#include <cstdint>

#include "MachineState.h"
#include "Paylines.h"

namespace zebrovanta {

// PayTable[s][n]: the pay of a run of n (2..5) of symbol s (1..10); 0 where there is no pay.
inline constexpr std::array<std::array<std::int64_t, 6>, 11> PayTable{{
    {0, 0, 0, 0, 0, 0},
    {0, 0, 0, 5, 10, 50},      // Kartofi
    {0, 0, 0, 5, 15, 75},      // Nadenitsa
    {0, 0, 0, 8, 20, 100},     // Salata
    {0, 0, 0, 10, 25, 125},    // Kebapche
    {0, 0, 0, 15, 50, 150},    // Kafe
    {0, 0, 2, 15, 40, 200},    // Bira
    {0, 0, 2, 20, 60, 300},    // Vino
    {0, 0, 3, 20, 80, 400},    // Koniak
    {0, 0, 4, 30, 100, 500},   // Rakia
    {0, 0, 5, 40, 200, 1000},  // Vodka
}};

// The multiplier symbol that stands in on each reel (reel 1 has none) and its value.
inline constexpr std::array<SymbolId, kReelCount> kReelMultiplier{0, X2, X2, X5, X10};
inline constexpr std::array<std::int64_t, kReelCount> kReelMultiplierValue{1, 2, 2, 5, 10};

// The pay of one line, reel 1 first. Pure. At most 200,000 (Vodka, X2, X2, X5, X10).
std::int64_t LinePay(SymbolId s1, SymbolId s2, SymbolId s3, SymbolId s4, SymbolId s5);

// The five symbols line n (1..50) reads from the visible rows of the reel window.
std::array<SymbolId, kReelCount> LineSymbols(const MachineState& state, int line);

// How many cells of a line, from reel 1, its pay is for: the run of the reel-1 symbol with the
// multipliers standing in on their own reels; 0 when the line pays nothing.
int PaidRun(const std::array<SymbolId, kReelCount>& line);

// The cells that paid on the lines flagged in LineWins, indexed as the reel window: [reel 0..4]
// [cell 0..3]. A cell paid when it lies in the paying run of a flagged line; the entering cell
// 0 never does.
using CellFlags = std::array<std::array<bool, kCellCount>, kReelCount>;
CellFlags PaidCells(const MachineState& state);
// The cells of one line's paying run (line 1..50), flagged or not: none when it pays nothing.
CellFlags PaidCellsOfLine(const MachineState& state, int line);

// Prices all 50 lines of the visible screen, whatever LineCount says: clears LineWins, flags
// every paying line and returns the sum of the line pays in units of the line bet.
std::int64_t EvaluateLines(MachineState& state);

}  // namespace zebrovanta
