#pragma once
// Plays spins through the engine's own path, one machine per thread: from each stopped screen
// the next spin sets all reels moving and runs RunSpinToRest, prices the lines, counts Bonus and
// Skater, plays the bonus picks at random and owes the free spins the Skaters award. A free spin
// is played whenever one is owed, otherwise a paid spin.

#include <cstdint>
#include <vector>

#include "BatchEstimate.h"
#include "MachineState.h"
#include "RandomSource.h"

namespace zebrovanta::math {

// Sums over a stretch of consecutive spins; wins in line bets.
struct SpinTally {
    std::uint64_t Spins = 0;
    std::uint64_t PaidSpins = 0;
    std::uint64_t PayingLines = 0;  // lines that paid, summed over the spins
    std::uint64_t BonusChains = 0;
    std::uint64_t FreeSpinsAwarded = 0;
    std::int64_t PaidLineWin = 0;   // line wins of paid spins
    std::int64_t PaidBonusWin = 0;  // bonus wins of paid spins
    std::int64_t FreeWin = 0;       // line and bonus wins of free spins
    std::int64_t BonusWin = 0;      // bonus wins of all spins
    std::int64_t LineWin = 0;       // line wins of all spins

    void Add(const SpinTally& other);
};

// The bottle and glass windows' rules with a player who picks at random: one of the five
// bottles, then unopened glasses one at a time until a sum has shown three times. Leaves
// BonusMultiplier and GlassPrize in the state; returns how many glasses were opened.
int PlayBonusPicks(MachineState& state, RandomSource& random);

// One machine at line bet 1 and 50 lines with an unlimited balance.
class SimulatedMachine {
public:
    // Seeds the machine's own random source, deals the opening screen and plays a few spins
    // untallied, so the first tallied spin starts from a screen of the reels' long-run law.
    explicit SimulatedMachine(std::uint64_t seed);
    // Plays the spins and adds them to the tally.
    void Play(std::uint64_t spins, SpinTally& tally);
    // Plays the free spins still owed.
    void PlayOwedFreeSpins(SpinTally& tally);

private:
    void PlayOne(SpinTally& tally);
    MachineState state_;
    RandomSource random_;
};

struct SimulationOptions {
    std::uint64_t Spins = 1'000'000;  // spins played in all, before the owed free spins at the end
    unsigned Threads = 0;             // 0: one per core
    std::uint64_t Seed = 1;
    unsigned BatchesPerThread = 50;
};

struct SimulationResult {
    unsigned Threads = 0;
    std::size_t Batches = 0;
    double Seconds = 0;
    SpinTally Total;
    Estimate LinePayPerSpin, LinePayChance, BonusChance, BonusPerSpin, FreeSpinsPerSpin,
        SpinsPerPaidSpin;
    // Return to player at 50 lines (at 1 line it is 50 times each of these).
    Estimate ReturnLine, ReturnBonus, ReturnFreeSpins, ReturnTotal;
};

// Runs the machines on their threads, each with its own random source seeded from Seed and its
// thread number, and estimates every figure with its 99 % interval from batch means.
SimulationResult Simulate(const SimulationOptions& options);

// Estimates the figures from per-batch tallies (the batches of all threads together); empty
// batches are left out.
SimulationResult Estimates(const std::vector<SpinTally>& batches);

}  // namespace zebrovanta::math
