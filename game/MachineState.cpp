/*
 * Sets the money, stake and button fields of one shared MachineState and steps the stake from the
 * four arrows. The arrows share one helper that obeys the button's flag, clamps the value and
 * recomputes TotalBet, so the stake fields stay in step.
 */
#include "MachineState.h"

namespace zebrovanta {

void ResetMeters(MachineState& state) {
    state.Balance = 5000;
    state.WinAmount = 0;
    state.LineCount = 50;
    state.LineBet = 1;
    // Computed after its two factors are set: 50 x 1 gives 50.
    state.TotalBet = state.LineCount * state.LineBet;
    state.StakeUnit = 1;
    state.MaxLineBet = state.StakeUnit * 10;
    state.Meters = AccountingMeters{};
    // Balance must be set and Meters rebuilt before this, or the opening balance would be stale or
    // wiped.
    state.Meters.OpeningBalance = state.Balance;
    state.Record = PlayRecord{};
}

void EnableControls(MachineState& state) {
    state.StartEnabled = true;
    if (state.WinAmount > 0) state.DoubleEnabled = true;
    state.KanalPlusEnabled = true;
    state.KanalMinusEnabled = true;
    state.LinesPlusEnabled = true;
    state.LinesMinusEnabled = true;
    state.TableEnabled = true;
}

void DisableControls(MachineState& state) {
    state.StartEnabled = false;
    state.DoubleEnabled = false;
    state.KanalPlusEnabled = false;
    state.KanalMinusEnabled = false;
    state.LinesPlusEnabled = false;
    state.LinesMinusEnabled = false;
    state.TableEnabled = false;
}

namespace {

// One arrow: step value by delta, clamp to [low, high], recompute the total stake.
bool StepStake(MachineState& state, bool enabled, std::uint32_t& value, int delta,
               std::uint32_t low, std::uint32_t high) {
    if (!enabled) return false;
    // Widened to signed 64 bits so that stepping down cannot wrap: a LineCount of 1 gives 0, which
    // the clamp returns to 1; 50 stepped up gives 51 and returns to 50.
    const std::int64_t next = static_cast<std::int64_t>(value) + delta;
    value = static_cast<std::uint32_t>(next < low ? low : next > high ? high : next);
    state.TotalBet = state.LineCount * state.LineBet;
    return true;
}

}  // namespace

bool LinesMinus(MachineState& s) {
    return StepStake(s, s.LinesMinusEnabled, s.LineCount, -1, 1, kLineCount);
}
bool LinesPlus(MachineState& s) {
    return StepStake(s, s.LinesPlusEnabled, s.LineCount, +1, 1, kLineCount);
}
bool KanalMinus(MachineState& s) {
    return StepStake(s, s.KanalMinusEnabled, s.LineBet, -1, 1, s.MaxLineBet);
}
bool KanalPlus(MachineState& s) {
    return StepStake(s, s.KanalPlusEnabled, s.LineBet, +1, 1, s.MaxLineBet);
}

}  // namespace zebrovanta
