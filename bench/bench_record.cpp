// The player's record: what it costs a spin, and the memory a thousand games take.
#include <benchmark/benchmark.h>

#include <chrono>

#include "DoubleUp.h"
#include "LineEvaluation.h"
#include "ReelGenerator.h"
#include "Simulator.h"
#include "SpinCycle.h"
#include "SymbolCounts.h"

using namespace zebrovanta;

namespace {

MachineState RichMachine(RandomSource& random) {
    MachineState state;
    state.Balance = std::int64_t{1} << 50;
    random.Seed(11);
    DealOpeningScreen(state, random);
    return state;
}

// A stake or a free spin, the reels to rest and the line win, through the game's own
// functions, which write the record.
void SpinToItsLineWin(MachineState& state, RandomSource& random) {
    if (state.FreeSpins > 0)
        TakeFreeSpin(state);
    else
        TakeStake(state, 50'000);
    state.ReelSpinning.fill(true);
    RunSpinToRest(state, random);
    CreditLineWin(state);
}

// One spin, with the counts and the award. No bonus picks: the spin alone.
void RecordedSpin(MachineState& state, RandomSource& random) {
    SpinToItsLineWin(state, random);
    BonusChainDue(state);
    AwardFreeSpins(state);
}

// The same spin with the same arithmetic on the state, without touching the record.
void UnrecordedSpin(MachineState& state, RandomSource& random) {
    if (state.FreeSpins > 0) {
        --state.FreeSpins;
        ++state.Meters.FreeGamesPlayed;
    } else {
        state.Balance -= state.TotalBet;
        state.Meters.Staked += state.TotalBet;
        ++state.Meters.GamesPlayed;
    }
    state.ReelSpinning.fill(true);
    RunSpinToRest(state, random);
    state.WinAmount = EvaluateLines(state) * state.LineBet;
    state.Balance += state.WinAmount;
    state.Meters.LinesWon += state.WinAmount;
    state.GlassBase = CountBonus(state);
    state.FreeSpins += FreeSpinAward(CountSkater(state));
}

// Both spins in alternating batches of one run, so the ratio compares like with like on the
// same machine at the same moment; the record is full (a thousand games) from the start.
void BM_SpinWithAndWithoutRecord(benchmark::State& bench) {
    RandomSource withRandom, withoutRandom;
    MachineState with = RichMachine(withRandom), without = RichMachine(withoutRandom);
    for (int i = 0; i < 2000; ++i) RecordedSpin(with, withRandom);
    using Clock = std::chrono::steady_clock;
    Clock::duration withTime{}, withoutTime{};
    constexpr int kBatch = 1000;
    std::int64_t batches = 0;
    for (auto _ : bench) {
        auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) RecordedSpin(with, withRandom);
        withTime += Clock::now() - start;
        start = Clock::now();
        for (int i = 0; i < kBatch; ++i) UnrecordedSpin(without, withoutRandom);
        withoutTime += Clock::now() - start;
        ++batches;
    }
    const double spins = static_cast<double>(batches * kBatch);
    const double withNs = std::chrono::duration<double, std::nano>(withTime).count() / spins;
    const double withoutNs = std::chrono::duration<double, std::nano>(withoutTime).count() / spins;
    bench.counters["with_ns"] = withNs;
    bench.counters["without_ns"] = withoutNs;
    bench.counters["ratio"] = withNs / withoutNs;
    benchmark::DoNotOptimize(with.Balance + without.Balance);
}
BENCHMARK(BM_SpinWithAndWithoutRecord)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The record's memory once it holds a thousand whole games: paid and free spins, bonus chains
// picked at random and a double-up played after every third win.
void BM_RecordMemoryPer1000Games(benchmark::State& bench) {
    std::size_t bytes = 0;
    for (auto _ : bench) {
        RandomSource random;
        MachineState state = RichMachine(random);
        DoubleUp game;
        while (state.Record.GamesRecorded < 3 * kKeptGames || state.FreeSpins > 0) {
            SpinToItsLineWin(state, random);
            if (BonusChainDue(state)) {
                ClearBonusPicks(state);
                math::PlayBonusPicks(state, random);
                CreditBonusWin(state);
            }
            AwardFreeSpins(state);
            if (state.FreeSpins == 0 && state.WinAmount > 0 && random.RandomBelow(3) == 0) {
                TakeIntoDoubleUp(state);
                StartDoubleUp(game, state, random);
                while (TakesPlay(game) && random.RandomBelow(3) != 0)
                    PlayGuess(game, state, random, Drink::Vodka);
                EndDoubleUp(game);
                ReturnFromDoubleUp(state, game.DoubleResult);
            }
        }
        bytes = RecordBytes(state.Record);
        benchmark::DoNotOptimize(bytes);
    }
    bench.counters["bytes_per_1000_games"] =
        static_cast<double>(bytes) * 1000.0 / static_cast<double>(kKeptGames);
}
BENCHMARK(BM_RecordMemoryPer1000Games)->Unit(benchmark::kMillisecond);

}  // namespace
