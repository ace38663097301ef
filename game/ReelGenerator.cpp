#include "ReelGenerator.h"

#include <algorithm>
#include <numeric>

#include "ShiftRun.h"

namespace zebrovanta {

SymbolId RandomSymbol(RandomSource& random) {
    return kSymbolOfDraw[random.RandomBelow(kWeightTotal)];
}

void ShiftReelSteps(MachineState& state, RandomSource& random, const ReelSteps& steps) {
    const std::uint32_t stepCount = *std::max_element(steps.begin(), steps.end());
    // A shift takes one and a half draws on average.
    const std::size_t shifts = std::accumulate(steps.begin(), steps.end(), std::size_t{0});
    ShiftRun run(state, random, shifts + shifts / 2);
    ShiftRun::Spent spent = 0;
    for (std::uint32_t step = 1; step <= stepCount; ++step) {
#pragma GCC unroll 5
        for (std::size_t r = 0; r < kReelCount; ++r)
            if (step <= steps[r]) run.Shift(r, spent);
    }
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
