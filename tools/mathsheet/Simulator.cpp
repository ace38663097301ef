#include "Simulator.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "BottleBonus.h"
#include "GlassBonus.h"
#include "ReelGenerator.h"
#include "SpinCycle.h"

namespace zebrovanta::math {

namespace {

constexpr int kWarmUpSpins = 4;

// Spreads neighbouring seeds far apart over the generator's 2^64 states (SplitMix64's finaliser),
// so the threads' streams do not overlap in any run of practical length.
std::uint64_t ThreadSeed(std::uint64_t seed, unsigned thread) {
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (thread + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The lines flagged in LineWins. The flags are bytes of 0 or 1: eight at a time added as words
// keep every byte's sum apart (six words make at most 6 a byte), and one multiply then gathers
// the byte sums in the top byte. Adding the fifty bytes one by one took a twentieth of a spin.
std::uint64_t PayingLineCount(const MachineState& state) {
    static_assert(kLineCount == 50);
    std::uint64_t sums = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        std::uint64_t eight;
        std::memcpy(&eight, state.LineWins.data() + 8 * i, sizeof eight);
        sums += eight;
    }
    return (sums * 0x0101010101010101ULL >> 56) + state.LineWins[48] + state.LineWins[49];
}

}  // namespace

int PlayBonusPicks(MachineState& state, RandomSource& random) {
    BottleBonus bottles;
    OpenBottlePick(bottles, state, random);
    PickBottle(bottles, state, static_cast<int>(random.RandomBelow(kBottleCount)) + 1);
    GlassBonus glasses;
    OpenGlassPick(glasses, state, random);
    std::array<int, kGlassCount> unopened;
    for (int g = 0; g < kGlassCount; ++g) unopened[static_cast<std::size_t>(g)] = g + 1;
    for (auto left = static_cast<std::uint32_t>(kGlassCount); left > 0; --left) {
        const std::uint32_t pick = random.RandomBelow(left);
        PickGlass(glasses, state, unopened[pick]);
        if (!glasses.GlassPickOpen) return kGlassCount - static_cast<int>(left) + 1;
        unopened[pick] = unopened[left - 1];
    }
    return kGlassCount;  // not reached: some sum shows three times by the eleventh glass
}

void SpinTally::Add(const SpinTally& o) {
    Spins += o.Spins;
    PaidSpins += o.PaidSpins;
    PayingLines += o.PayingLines;
    BonusChains += o.BonusChains;
    FreeSpinsAwarded += o.FreeSpinsAwarded;
    PaidLineWin += o.PaidLineWin;
    PaidBonusWin += o.PaidBonusWin;
    FreeWin += o.FreeWin;
    BonusWin += o.BonusWin;
    LineWin += o.LineWin;
}

SimulatedMachine::SimulatedMachine(std::uint64_t seed) {
    random_.Seed(seed);
    state_.Balance = std::int64_t{1} << 60;
    DealOpeningScreen(state_, random_);
    SpinTally ignored;
    for (int i = 0; i < kWarmUpSpins; ++i) PlayOne(ignored);
    state_.FreeSpins = 0;
}

void SimulatedMachine::Play(std::uint64_t spins, SpinTally& tally) {
    for (std::uint64_t i = 0; i < spins; ++i) PlayOne(tally);
}

void SimulatedMachine::PlayOwedFreeSpins(SpinTally& tally) {
    while (state_.FreeSpins > 0) PlayOne(tally);
}

void SimulatedMachine::PlayOne(SpinTally& tally) {
    const bool free = state_.FreeSpins > 0;
    if (free) {
        TakeFreeSpin(state_);
    } else {
        TakeStake(state_);
        ++tally.PaidSpins;
    }
    // The launch without its clock reseed: the simulation's source keeps running.
    state_.ReelSpinning.fill(true);
    RunSpinToRest(state_, random_);
    const std::int64_t lineWin = CreditLineWin(state_);
    std::int64_t bonusWin = 0;
    if (BonusChainDue(state_)) {
        ClearBonusPicks(state_);
        PlayBonusPicks(state_, random_);
        bonusWin = BonusWin(state_);
        CreditBonusWin(state_);
        ++tally.BonusChains;
    }
    const std::uint32_t owed = state_.FreeSpins;
    AwardFreeSpins(state_);
    tally.FreeSpinsAwarded += state_.FreeSpins - owed;
    ++tally.Spins;
    tally.PayingLines += PayingLineCount(state_);
    tally.LineWin += lineWin;
    tally.BonusWin += bonusWin;
    if (free) {
        tally.FreeWin += lineWin + bonusWin;
    } else {
        tally.PaidLineWin += lineWin;
        tally.PaidBonusWin += bonusWin;
    }
}

SimulationResult Simulate(const SimulationOptions& options) {
    const unsigned threads =
        options.Threads ? options.Threads : std::max(1u, std::thread::hardware_concurrency());
    const unsigned batches = std::max(2u, options.BatchesPerThread);
    std::vector<SpinTally> tallies(std::size_t{threads} * batches);
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            SimulatedMachine machine(ThreadSeed(options.Seed, t));
            // This thread's share of the spins, cut into batches of consecutive spins.
            const std::uint64_t mine = options.Spins / threads + (t < options.Spins % threads);
            SpinTally* batch = &tallies[std::size_t{t} * batches];
            for (unsigned b = 0; b < batches; ++b)
                machine.Play(mine / batches + (b < mine % batches), batch[b]);
            machine.PlayOwedFreeSpins(batch[batches - 1]);
        });
    for (std::thread& worker : workers) worker.join();
    SimulationResult result = Estimates(tallies);
    result.Threads = threads;
    result.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

SimulationResult Estimates(const std::vector<SpinTally>& batches) {
    SimulationResult result;
    std::vector<SpinTally> played;  // a run shorter than its batches leaves some empty
    for (const SpinTally& b : batches) {
        result.Total.Add(b);
        if (b.Spins > 0) played.push_back(b);
    }
    result.Batches = played.size();
    // Each figure is a ratio of two batch sums.
    auto ratio = [&played](auto top, auto bottom) {
        std::vector<double> tops, bottoms;
        for (const SpinTally& b : played) {
            tops.push_back(top(b));
            bottoms.push_back(bottom(b));
        }
        return RatioEstimate(tops, bottoms);
    };
    auto spins = [](const SpinTally& b) { return double(b.Spins); };
    auto stake = [](const SpinTally& b) { return double(kLineCount) * double(b.PaidSpins); };
    result.LinePayPerSpin = ratio([](const SpinTally& b) { return double(b.LineWin); }, spins);
    result.LinePayChance = ratio([](const SpinTally& b) { return double(b.PayingLines); },
                                 [](const SpinTally& b) { return double(kLineCount) * b.Spins; });
    result.BonusChance = ratio([](const SpinTally& b) { return double(b.BonusChains); }, spins);
    result.BonusPerSpin = ratio([](const SpinTally& b) { return double(b.BonusWin); }, spins);
    result.FreeSpinsPerSpin =
        ratio([](const SpinTally& b) { return double(b.FreeSpinsAwarded); }, spins);
    result.SpinsPerPaidSpin = ratio(spins, [](const SpinTally& b) { return double(b.PaidSpins); });
    result.ReturnLine = ratio([](const SpinTally& b) { return double(b.PaidLineWin); }, stake);
    result.ReturnBonus = ratio([](const SpinTally& b) { return double(b.PaidBonusWin); }, stake);
    result.ReturnFreeSpins = ratio([](const SpinTally& b) { return double(b.FreeWin); }, stake);
    result.ReturnTotal =
        ratio([](const SpinTally& b) { return double(b.LineWin + b.BonusWin); }, stake);
    return result;
}

}  // namespace zebrovanta::math
