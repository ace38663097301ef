// Throughput of the math sheet's simulator: whole spins (reel motion, line evaluation, counts,
// free spins, bonus picks) per second, one machine per thread. Read items_per_second.
#include <benchmark/benchmark.h>

#include "Simulator.h"

using namespace zebrovanta::math;

namespace {

// One machine per benchmark thread, each with its own random source, as Simulate runs them;
// with two threads the reported rate is the sum over both.
void BM_MachineSpins(benchmark::State& bench) {
    SimulatedMachine machine(1000 + static_cast<std::uint64_t>(bench.thread_index()));
    SpinTally tally;
    for (auto _ : bench) machine.Play(1, tally);
    benchmark::DoNotOptimize(tally);
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_MachineSpins)->Threads(1)->Threads(2)->UseRealTime();

// The simulator as the tool runs it: start the threads, play 2^19 spins in batches, estimate.
void BM_Simulate(benchmark::State& bench) {
    SimulationOptions options;
    options.Spins = std::uint64_t{1} << 19;
    options.Threads = static_cast<unsigned>(bench.range(0));
    std::uint64_t spins = 0;
    for (auto _ : bench) {
        ++options.Seed;
        spins += Simulate(options).Total.Spins;
    }
    bench.SetItemsProcessed(static_cast<std::int64_t>(spins));
}
BENCHMARK(BM_Simulate)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
