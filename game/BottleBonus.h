#pragma once
// The bottle pick, the first game of the bonus chain: five bottles hide the multipliers 1 to 5,
// one each, dealt anew for every bonus. The player picks one bottle; its multiplier and its
// number are handed on through the machine state.

#include <array>
#include <cstdint>

#include "MachineState.h"
#include "RandomSource.h"

namespace zebrovanta {

inline constexpr int kBottleCount = 5;

// Bottles 1..5 hold these drinks, in this order on the window and in the glass pick.
enum class BottleDrink { Vodka, Koniak, Rakia, Vino, Bira };
inline constexpr std::array<BottleDrink, kBottleCount> kBottleDrinks{
    BottleDrink::Vodka, BottleDrink::Koniak, BottleDrink::Rakia, BottleDrink::Vino,
    BottleDrink::Bira};

// The multipliers behind bottles 1..5: entry k - 1 for bottle k.
using BottleMultipliers = std::array<std::uint8_t, kBottleCount>;

// The state of the bottle window for one bonus.
struct BottleBonus {
    BottleMultipliers Multipliers{};
    // True from the show until the pick; every click on a bottle asks it first.
    bool BottlePickOpen = false;
};

// A uniformly random permutation of 1..5: for each bottle in turn RandomBelow(5) + 1, drawn
// again while that multiplier already stands behind an earlier bottle.
BottleMultipliers DealBottleMultipliers(RandomSource& random);

// The window comes up: no bottle, multiplier or glass prize yet, a fresh deal, the pick open.
void OpenBottlePick(BottleBonus& bonus, MachineState& state, RandomSource& random);

// The click on bottle k (1..5). While the pick is open it takes the bottle's multiplier and
// number into BonusMultiplier and BonusBottle, closes the pick and returns true; otherwise
// nothing changes and it returns false.
bool PickBottle(BottleBonus& bonus, MachineState& state, int bottle);

// BonusBottle names one of the five bottles (0 means no bottle was picked).
constexpr bool IsBottle(std::int32_t bottle) { return bottle >= 1 && bottle <= kBottleCount; }

}  // namespace zebrovanta
