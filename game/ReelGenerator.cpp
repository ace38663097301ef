#include "ReelGenerator.h"

#include <algorithm>
#include <numeric>

#include "ShiftRun.h"

namespace zebrovanta {

SymbolId RandomSymbol(RandomSource& random) {
    return kSymbolOfDraw[random.RandomBelow(kWeightTotal)];
}

namespace {

// count steps of the reels from first to the last, each step shifting them left to right.
template <std::size_t first, bool kLike>
void ShiftLastReels(ShiftRun& run, ShiftRun::Spent& spent, std::uint32_t count) {
    for (std::uint32_t step = 0; step < count; ++step) {
#pragma GCC unroll 5
        for (std::size_t r = first; r < kReelCount; ++r) run.Shift<kLike>(r, spent);
    }
}

template <bool kLike>
void ShiftSteps(ShiftRun& run, ShiftRun::Spent& spent, const ReelSteps& steps) {
    if (std::is_sorted(steps.begin(), steps.end())) {
        // A spin: the reels stop left to right, so the moving reels are always the last few.
        // Each stretch of steps with the same reels moving runs without asking which move.
        ShiftLastReels<0, kLike>(run, spent, steps[0]);
        ShiftLastReels<1, kLike>(run, spent, steps[1] - steps[0]);
        ShiftLastReels<2, kLike>(run, spent, steps[2] - steps[1]);
        ShiftLastReels<3, kLike>(run, spent, steps[3] - steps[2]);
        ShiftLastReels<4, kLike>(run, spent, steps[4] - steps[3]);
    } else {
        const std::uint32_t stepCount = *std::max_element(steps.begin(), steps.end());
        for (std::uint32_t step = 1; step <= stepCount; ++step) {
            for (std::size_t r = 0; r < kReelCount; ++r)
                if (step <= steps[r]) run.Shift<kLike>(r, spent);
        }
    }
}

}  // namespace

void ShiftReelSteps(MachineState& state, RandomSource& random, const ReelSteps& steps) {
    // A shift takes one and a half draws on average.
    const std::size_t shifts = std::accumulate(steps.begin(), steps.end(), std::size_t{0});
    ShiftRun run(state, random, shifts + shifts / 2);
    ShiftRun::Spent spent = 0;
    if (run.KeepsLike())
        ShiftSteps<true>(run, spent, steps);
    else
        ShiftSteps<false>(run, spent, steps);
    run.Finish(state, spent);
}

void ShiftReels(MachineState& state, RandomSource& random) {
    ReelSteps once{};
    for (std::size_t r = 0; r < kReelCount; ++r) once[r] = state.ReelSpinning[r] ? 1 : 0;
    ShiftReelSteps(state, random, once);
}

void DealOpeningScreen(MachineState& state, RandomSource& random) {
    for (ReelCells& cells : state.ReelWindow)
        for (SymbolId& cell : cells)
            cell = static_cast<SymbolId>(random.RandomBelow(kSymbolCount) + 1);
    state.ReelSpinning.fill(true);
    ShiftReelSteps(state, random,
                   ReelSteps{kCellCount, kCellCount, kCellCount, kCellCount, kCellCount});
}

}  // namespace zebrovanta
