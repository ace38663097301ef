#include "ReelGenerator.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#include "EnteringDraws.h"

namespace zebrovanta {

SymbolId RandomSymbol(RandomSource& random) {
    return kSymbolOfDraw[random.RandomBelow(kWeightTotal)];
}

namespace {

// A reel's four cells packed in a word, cell 0 in the lowest byte: a shift moves every byte up
// one place and enters the new cell 0.
static_assert(sizeof(ReelCells) == sizeof(std::uint32_t));
static_assert(std::endian::native == std::endian::little, "cell 0 is the lowest byte");

std::uint32_t Packed(const ReelCells& cells) {
    std::uint32_t word;
    std::memcpy(&word, cells.data(), sizeof word);
    return word;
}

void Unpack(std::uint32_t word, ReelCells& cells) { std::memcpy(cells.data(), &word, sizeof word); }

}  // namespace

void ShiftReelSteps(MachineState& state, RandomSource& random, const ReelSteps& steps) {
    std::array<std::uint32_t, kReelCount> cells;
    for (std::size_t r = 0; r < kReelCount; ++r) cells[r] = Packed(state.ReelWindow[r]);
    const std::uint32_t stepCount = *std::max_element(steps.begin(), steps.end());
    // A shift takes one and a half draws on average.
    const std::size_t shifts = std::accumulate(steps.begin(), steps.end(), std::size_t{0});
    EnteringDraws draws(random, shifts + shifts / 2);
    EnteringDraws::Spent spent = 0;
    for (std::uint32_t step = 1; step <= stepCount; ++step) {
#pragma GCC unroll 5
        for (std::size_t r = 0; r < kReelCount; ++r)
            if (step <= steps[r]) cells[r] = cells[r] << 8 | draws.Accept(r, cells[r], spent);
    }
    draws.HandBack(spent);
    for (std::size_t r = 0; r < kReelCount; ++r) Unpack(cells[r], state.ReelWindow[r]);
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
