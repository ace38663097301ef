// The game rules' hot paths: one line, one screen, and one whole spin without drawing.
#include <benchmark/benchmark.h>

#include "LineEvaluation.h"
#include "ReelGenerator.h"
#include "SpinCycle.h"
#include "SymbolCounts.h"

using namespace zebrovanta;

namespace {

// Lines taken from a stream of real dealt screens, so the branch predictor sees real variety.
std::vector<std::array<SymbolId, kReelCount>> DealtLines(int count) {
    MachineState state;
    RandomSource random;
    random.Seed(42);
    DealOpeningScreen(state, random);
    std::vector<std::array<SymbolId, kReelCount>> lines;
    while (static_cast<int>(lines.size()) < count) {
        state.ReelSpinning.fill(true);
        RunSpinToRest(state, random);
        for (int n = 1; n <= kLineCount; ++n) lines.push_back(LineSymbols(state, n));
    }
    return lines;
}

void BM_LinePay(benchmark::State& bench) {
    const auto lines = DealtLines(4096);
    std::size_t i = 0;
    for (auto _ : bench) {
        const auto& s = lines[i++ & 4095];
        benchmark::DoNotOptimize(LinePay(s[0], s[1], s[2], s[3], s[4]));
    }
}
BENCHMARK(BM_LinePay);

void BM_EvaluateLines(benchmark::State& bench) {
    std::vector<MachineState> screens(256);
    RandomSource random;
    random.Seed(7);
    for (auto& screen : screens) DealOpeningScreen(screen, random);
    std::size_t i = 0;
    for (auto _ : bench) benchmark::DoNotOptimize(EvaluateLines(screens[i++ & 255]));
}
BENCHMARK(BM_EvaluateLines);

// One whole spin as a simulation plays it: the 21 symbol steps of the schedule, then the
// line evaluation and both counts.
void BM_WholeSpin(benchmark::State& bench) {
    MachineState state;
    RandomSource random;
    random.Seed(3);
    DealOpeningScreen(state, random);
    for (auto _ : bench) {
        state.ReelSpinning.fill(true);
        RunSpinToRest(state, random);
        benchmark::DoNotOptimize(EvaluateLines(state));
        benchmark::DoNotOptimize(CountBonus(state));
        benchmark::DoNotOptimize(CountSkater(state));
    }
}
BENCHMARK(BM_WholeSpin);

}  // namespace
