#pragma once
// One spin from the stake to the payout, without any drawing: the launch, the tick schedule of
// the reel animation and the end-of-spin arithmetic. The main window calls these in order and
// only draws, shows windows and switches timers in between.

#include <array>
#include <cstdint>

#include "MachineState.h"
#include "RandomSource.h"

namespace zebrovanta {

inline constexpr std::int32_t kScrollPerTick = 10;  // pixels the moving reels scroll per tick
// Symbol steps after which reels 1..5 stop; the spin ends with the last.
inline constexpr std::array<std::uint32_t, kReelCount> kReelStopSteps{8, 12, 15, 18, 21};
// Tick interval while 0, 1, 2, 3 or 4 reels have stopped: the reels slow down as they stop.
inline constexpr std::array<int, kReelCount> kTickIntervalMs{1, 5, 10, 15, 20};
inline constexpr int kTicksPerSymbolStep = 13;  // -125 -> +5 in steps of 10
inline constexpr int kTicksPerSpin = 21 * kTicksPerSymbolStep;

// Reels at rest at the given number of symbol steps: those whose stop step has been reached.
constexpr int ReelsStopped(std::uint32_t spinStep) {
    int stopped = 0;
    for (std::uint32_t stop : kReelStopSteps) stopped += spinStep >= stop;
    return stopped;
}

// How fast reel r (0..4) scrolls, in pixels per second: one tick's scroll per tick interval
// while it takes part in a spin under way, 0 at rest. (After the opening deal the reels keep
// their moving flags until the first spin, standing still.)
int ReelSpeed(const MachineState& state, int reel);

// Start. Does nothing and returns false while Start is off. Otherwise clears the winning lines,
// and returns false (nothing else changes) when the total stake exceeds the balance; else takes
// the stake and returns true: the caller launches the spin.
// A taken stake opens the game's record, played at `secondOfDay` (0..86399, the caller's clock:
// the rules read none); without it the time stays unknown.
bool TakeStake(MachineState& state);
bool TakeStake(MachineState& state, std::int32_t secondOfDay);
// Start would launch a spin now: it is on and the total stake is within the balance.
bool StartSpins(const MachineState& state);

// A free spin's launch takes one owed spin and no stake.
void TakeFreeSpin(MachineState& state);

// The launch shared by paid and free spins: clears the winning lines, reseeds the random source
// and sets all five reels moving. The caller refreshes the meters, starts the spin ticks, stops
// the line repaint and greys the controls.
void LaunchSpin(MachineState& state, RandomSource& random);

struct SpinTick {
    bool CellsChanged = false;  // the reels shifted one symbol: renew the cell pictures
    bool SpinOver = false;      // the last reel has stopped: finish the spin, paint nothing
    int IntervalMs = 1;         // interval of the next tick
};

// One tick of the spin animation: scroll 10 px; every 13th tick shift the moving reels one
// symbol; stop reels 1..5 after 8, 12, 15, 18 and 21 steps, each exactly aligned at rest.
SpinTick AdvanceSpin(MachineState& state, RandomSource& random);

// The whole reel motion of one launched spin at once, with no animation: the same shifts in the
// same order as the ticks make, ending with the reels at rest. For simulations.
void RunSpinToRest(MachineState& state, RandomSource& random);

// End of spin, in the order the main window calls them.
// Puts the animation variables at rest and all reels still.
void StopReels(MachineState& state);
// Prices the screen; the line win times LineBet (64-bit) becomes WinAmount and is credited.
// The screen and the line win go into the record.
// Returns WinAmount.
std::int64_t CreditLineWin(MachineState& state);
// Counts the Bonus symbols into GlassBase (and the spin's record); true when the bonus chain is
// due (three or more).
bool BonusChainDue(MachineState& state);
// Clears the bonus hand-over variables before the bottle pick.
void ClearBonusPicks(MachineState& state);
// LineBet x BonusMultiplier x GlassPrize: at most 10 x 5 x 750, so 32 bits never overflow.
std::uint32_t BonusWin(const MachineState& state);
// Scales GlassPrize to the bonus win and credits it.
void CreditBonusWin(MachineState& state);
// Adds the free spins the Skater count awards to those owed; the count and the award go into
// the spin's record.
void AwardFreeSpins(MachineState& state);

}  // namespace zebrovanta
