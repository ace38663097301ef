/*
 * Carries one spin through MachineState: a stake or an owed free spin is taken, the reels are
 * launched, moved by ticks or all at once, put to rest, and the screen is priced and credited.
 * CreditLineWin files the spin in the play record, and BonusChainDue and AwardFreeSpins then
 * complete that entry, so they must come after it. A bonus win is credited separately, once the
 * picks have filled its factors.
 */
#include "SpinCycle.h"

#include "LineEvaluation.h"
#include "ReelGenerator.h"
#include "SymbolCounts.h"

namespace zebrovanta {

namespace {

// The stopped screen and its line win, once credited.
void RecordSpin(MachineState& state) {
    PlayRecord& record = state.Record;
    if (record.GamesRecorded == 0) return;  // no stake taken yet in this run
    SpinStopped spin;
    // Cell 0 of each reel is the one above the view, so visible row 0 is read from cell 1.
    for (int row = 0; row < kRowCount; ++row)
        for (int reel = 0; reel < kReelCount; ++reel)
            SetSymbolAt(spin, row, reel,
                        state.ReelWindow[static_cast<std::size_t>(reel)]
                                        [static_cast<std::size_t>(row + 1)]);
    // TakeFreeSpin sets this flag at launch; clearing it here keeps the next paid spin from being
    // recorded as free.
    spin.Free = record.NextSpinFree;
    record.NextSpinFree = false;
    spin.LineWin = state.WinAmount;
    RecordStep(record, spin, state.Balance);
}

}  // namespace

bool TakeStake(MachineState& state) { return TakeStake(state, kTimeUnknown); }

bool TakeStake(MachineState& state, std::int32_t secondOfDay) {
    if (!state.StartEnabled) return false;
    state.LineWins.fill(0);
    if (state.TotalBet > state.Balance) return false;
    // Opened before the stake is deducted, so the record is given the balance as it stood before
    // the game.
    OpenGame(state.Record, secondOfDay, state.LineCount, state.LineBet, state.TotalBet,
             state.Balance);
    state.Balance -= state.TotalBet;
    state.Meters.Staked += state.TotalBet;
    ++state.Meters.GamesPlayed;
    return true;
}

bool StartSpins(const MachineState& state) {
    // The same two conditions as TakeStake, without its changes; the two must stay in step.
    return state.StartEnabled && state.TotalBet <= state.Balance;
}

void TakeFreeSpin(MachineState& state) {
    if (state.FreeSpins == 0) return;
    --state.FreeSpins;
    ++state.Meters.FreeGamesPlayed;
    state.Record.NextSpinFree = true;
}

void LaunchSpin(MachineState& state, RandomSource& random) {
    state.LineWins.fill(0);
    // SpinStep and SpinOffset are not reset here: the launch relies on StopReels having left them
    // at rest.
    random.ReseedRandom();
    state.ReelSpinning.fill(true);
}

namespace {

// Marks the reels stopped at this step still and at rest; the others follow the scroll.
void PlaceReels(MachineState& state, int stopped) {
    for (int r = 0; r < kReelCount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (r < stopped) {
            state.ReelSpinning[i] = false;
            state.ReelOffset[i] = kRestOffset;
        } else {
            state.ReelOffset[i] = state.SpinOffset;
        }
    }
}

}  // namespace

SpinTick AdvanceSpin(MachineState& state, RandomSource& random) {
    SpinTick tick;
    state.SpinOffset += kScrollPerTick;
    // From -125, twelve ticks reach -5 and the thirteenth +5, which wraps to rest and shifts the
    // cells.
    if (state.SpinOffset > 0) {
        state.SpinOffset = kRestOffset;
        // Shifts before PlaceReels drops any flag, so a reel that stops at step 8 still gets its
        // eighth shift but not a ninth.
        ShiftReels(state, random);
        ++state.SpinStep;
        tick.CellsChanged = true;
    }
    const int stopped = ReelsStopped(state.SpinStep);
    // Returns before the interval lookup, which has no entry for five stopped reels. The last
    // reel's moving flag stays set until StopReels.
    if (stopped == kReelCount) {
        tick.SpinOver = true;
        return tick;
    }
    tick.IntervalMs = kTickIntervalMs[static_cast<std::size_t>(stopped)];
    PlaceReels(state, stopped);
    return tick;
}

int ReelSpeed(const MachineState& state, int reel) {
    const bool underWay = state.SpinStep > 0 || state.SpinOffset != kRestOffset;
    const int stopped = ReelsStopped(state.SpinStep);
    if (!underWay || !state.ReelSpinning[static_cast<std::size_t>(reel)] || stopped == kReelCount)
        return 0;
    // With no reel stopped this is 10 * 1000 / 1 = 10000 pixels a second; with four stopped, 10 *
    // 1000 / 20 = 500.
    return kScrollPerTick * 1000 / kTickIntervalMs[static_cast<std::size_t>(stopped)];
}

void RunSpinToRest(MachineState& state, RandomSource& random) {
    // The reels all move from the first step and each stops after its own step count, exactly
    // as the ticks drop their flags.
    ShiftReelSteps(state, random, kReelStopSteps);
    StopReels(state);
}

void StopReels(MachineState& state) {
    state.SpinStep = 0;
    state.SpinOffset = kRestOffset;
    state.ReelOffset.fill(kRestOffset);
    state.ReelSpinning.fill(false);
}

std::int64_t CreditLineWin(MachineState& state) {
    // EvaluateLines prices in line bets: a result of 12 at a LineBet of 5 credits 60.
    state.WinAmount = EvaluateLines(state);
    if (state.WinAmount > 0) {
        state.WinAmount *= static_cast<std::int64_t>(state.LineBet);
        state.Balance += state.WinAmount;
        state.Meters.LinesWon += state.WinAmount;
    }
    // Runs after the credit, so the record gets the new balance, and runs for a spin without a win
    // too.
    RecordSpin(state);
    return state.WinAmount;
}

bool BonusChainDue(MachineState& state) {
    state.GlassBase = CountBonus(state);
    if (SpinStopped* spin = LastSpin(state.Record))
        spin->BonusCount = static_cast<std::uint8_t>(state.GlassBase);
    return state.GlassBase >= kBonusThreshold;
}

void ClearBonusPicks(MachineState& state) {
    state.BonusMultiplier = 0;
    state.BonusBottle = 0;
    state.GlassPrize = 0;
}

std::uint32_t BonusWin(const MachineState& state) {
    return state.LineBet * static_cast<std::uint32_t>(state.BonusMultiplier) * state.GlassPrize;
}

void CreditBonusWin(MachineState& state) {
    // GlassPrize goes in as the sum picked and comes out as the whole win, so the sum is kept for
    // the record. A second call would multiply the win again. With LineBet 10, multiplier 5 and
    // sum 750 it becomes 37500.
    const std::uint32_t sum = state.GlassPrize;
    state.GlassPrize = BonusWin(state);
    state.Balance += state.GlassPrize;
    state.Meters.BonusesWon += state.GlassPrize;
    RecordStep(state.Record,
               BonusWon{sum, static_cast<std::uint8_t>(state.BonusMultiplier), state.GlassPrize},
               state.Balance);
}

void AwardFreeSpins(MachineState& state) {
    const std::uint32_t skaters = CountSkater(state);
    const std::uint32_t award = FreeSpinAward(skaters);
    state.FreeSpins += award;
    if (SpinStopped* spin = LastSpin(state.Record)) {
        spin->SkaterCount = static_cast<std::uint8_t>(skaters);
        spin->FreeSpinsAwarded = static_cast<std::uint8_t>(award);
    }
}

}  // namespace zebrovanta
