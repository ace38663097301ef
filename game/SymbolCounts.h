#pragma once
// Bonus and Skater act by how many stand anywhere on the visible screen, not by lines.

#include <cstdint>

#include "LineEvaluation.h"
#include "MachineState.h"

namespace zebrovanta {

// Visible cells (rows 1..3 of the five reels) holding the symbol; the entering cell never counts.
std::uint32_t CountSymbol(const MachineState& state, SymbolId symbol);
inline std::uint32_t CountBonus(const MachineState& state) { return CountSymbol(state, Bonus); }
inline std::uint32_t CountSkater(const MachineState& state) { return CountSymbol(state, Skater); }

// Free spins added for a Skater count: 3 -> 10, 4 -> 15, 5 -> 20, fewer -> none.
constexpr std::uint32_t FreeSpinAward(std::uint32_t skaters) {
    return skaters >= 5 ? 20 : skaters == 4 ? 15 : skaters == 3 ? 10 : 0;
}

// Three or more Bonus symbols open the bonus chain.
inline constexpr std::uint32_t kBonusThreshold = 3;
// Three or more Skater symbols award free spins.
inline constexpr std::uint32_t kSkaterThreshold = 3;

// The visible cells holding `symbol` (Bonus or Skater) when there are enough of them to start its
// feature, indexed as the reel window; none when there are too few or for any other symbol. The
// reel area frames them from the end of the spin until the feature starts.
CellFlags TriggerCells(const MachineState& state, SymbolId symbol);

}  // namespace zebrovanta
