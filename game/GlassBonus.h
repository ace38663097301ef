#pragma once
// The glass pick, the second game of the bonus chain: fifteen glasses hide five sums,
// GlassBase x 5, 10, 20, 50 and 150, three glasses each. The player opens glasses one by one;
// the first sum to show three times becomes GlassPrize.

#include <array>
#include <cstdint>

#include "MachineState.h"
#include "RandomSource.h"

namespace zebrovanta {

inline constexpr int kGlassCount = 15;
inline constexpr int kGlassesPerTier = 3;
// The factors of the five sums, in the order they are dealt and counted.
inline constexpr std::array<std::uint32_t, 5> kGlassTiers{5, 10, 20, 50, 150};

// The sums under glasses 1..15: entry k - 1 for glass k.
using GlassValues = std::array<std::uint32_t, kGlassCount>;

// The state of the glass window for one bonus.
struct GlassBonus {
    GlassValues Values{};
    std::array<std::uint8_t, kGlassTiers.size()> TierHits{};  // opened glasses per tier
    std::array<bool, kGlassCount> Opened{};
    // True from the show until a tier's third hit; every click on a glass asks it first.
    bool GlassPickOpen = false;
};

// Deals the factors in the order 5, 5, 5, 10, 10, 10, ..., 150: each goes, times glassBase, under
// a glass drawn with RandomBelow(15), drawn again while that glass already holds a sum.
GlassValues DealGlassValues(std::uint32_t glassBase, RandomSource& random);

// The window comes up: no glass prize yet, no glass open, a fresh deal, the pick open.
void OpenGlassPick(GlassBonus& bonus, MachineState& state, RandomSource& random);

// Counts glass k (1..15) toward the tier of its sum. When that tier reaches its third hit, the
// tier's sum becomes GlassPrize and it returns true.
bool CountGlassPick(GlassBonus& bonus, MachineState& state, int glass);

enum class GlassOutcome {
    Ignored,  // the pick is closed, or the glass is already open: nothing changed
    Opened,   // the glass shows its sum; the pick goes on
    Decided,  // the glass gave its tier the third hit: GlassPrize is set and the pick closed
};

// The click on glass k (1..15). An open glass stays open and counts only once, so three clicks
// on one glass never win its sum.
GlassOutcome PickGlass(GlassBonus& bonus, MachineState& state, int glass);

// The three glasses the player opened that showed the won sum, entry k - 1 for glass k: the
// match the window marks while it uncovers the rest. None while no sum has been won.
std::array<bool, kGlassCount> MatchedGlasses(const GlassBonus& bonus, const MachineState& state);

// How many open glasses show the sum of glass k (1..15), glass k among them if it is open.
int OpenedAlike(const GlassBonus& bonus, int glass);

}  // namespace zebrovanta
