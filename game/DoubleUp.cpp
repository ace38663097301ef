#include "DoubleUp.h"

#include <algorithm>
#include <cassert>

namespace zebrovanta {

void TakeIntoDoubleUp(MachineState& state) {
    state.Balance -= state.WinAmount;
    state.Meters.IntoDoubleUp += state.WinAmount;
    RecordStep(state.Record, DoubleUpTaken{state.WinAmount}, state.Balance);
}

void ReturnFromDoubleUp(MachineState& state, std::int64_t doubleResult) {
    state.Balance += doubleResult;
    state.Meters.FromDoubleUp += doubleResult;
    RecordStep(state.Record, DoubleUpReturned{doubleResult}, state.Balance);
}

void StartDoubleUp(DoubleUp& game, MachineState& state, RandomSource& random) {
    game.DoubleResult = state.WinAmount;
    random.ReseedRandom();
    game.DoubleStep = 0;
    state.DoubleEnabled = false;  // one win is gambled once
    game.DoubleActive = true;
}

void PushHistory(DoubleUp& game, Drink drink) {
    std::shift_right(game.History.begin(), game.History.end(), 1);
    game.History.front() = drink;
}

Drink DrawOutcome(DoubleUp& game, RandomSource& random) {
    const Drink drawn = (random.RandomBelow(256) & 1) != 0 ? Drink::Vodka : Drink::Bira;
    PushHistory(game, drawn);
    return drawn;
}

StepResult WinStep(DoubleUp& game, const MachineState& state) {
    assert(game.DoubleStep < kLadderSteps);
    const int step = ++game.DoubleStep;
    // The rung is computed, not read back from its panel's 32-bit caption: large rungs pay in full.
    game.DoubleResult = RungAmount(state.WinAmount, step);
    const bool top = step == kLadderSteps;
    // Nothing is played past the top, even by a click handled before the window has closed.
    if (top) game.DoubleActive = false;
    return {step, true, top};
}

StepResult LoseGame(DoubleUp& game) {
    assert(game.DoubleStep < kLadderSteps);
    game.DoubleActive = false;
    game.DoubleResult = 0;
    const int step = ++game.DoubleStep;
    return {step, false, true};
}

namespace {

void RecordRung(MachineState& state, const DoubleUp& game, const StepResult& result, bool joker) {
    RecordStep(state.Record,
               DoubleUpPlayed{static_cast<std::uint8_t>(result.Step), joker, game.DoubleGuess,
                              *game.History.front(), result.Won, game.DoubleResult},
               state.Balance);
}

}  // namespace

StepResult PlayGuess(DoubleUp& game, MachineState& state, RandomSource& random, Drink guess) {
    assert(TakesPlay(game));
    game.DoubleGuess = guess;
    const StepResult result =
        DrawOutcome(game, random) == guess ? WinStep(game, state) : LoseGame(game);
    RecordRung(state, game, result, false);
    return result;
}

StepResult PlayJoker(DoubleUp& game, MachineState& state) {
    assert(TakesJoker(game, state));
    ++state.JokerUses;
    PushHistory(game, game.DoubleGuess);
    const StepResult result = WinStep(game, state);
    RecordRung(state, game, result, true);
    return result;
}

void EndDoubleUp(DoubleUp& game) { game.DoubleActive = false; }

Drink BlinkBars(DoubleUp& game) {
    ++game.BlinkCount;
    return game.BlinkCount % 2 == 0 ? Drink::Vodka : Drink::Bira;
}

namespace {

// Moves one coordinate by delta within low..high, mirrored at the bound it would cross. A
// coordinate already out of range (the player dragged the window half off the screen) is first
// brought back in; with no room at all it stays at low.
int Bounce(int position, int delta, int low, int high) {
    if (high <= low) return low;
    int moved = std::clamp(position, low, high) + delta;
    if (moved < low) moved = low + (low - moved);
    if (moved > high) moved = high - (moved - high);
    return std::clamp(moved, low, high);
}

int WanderDelta(RandomSource& random) {
    return static_cast<int>(random.RandomBelow(2 * kWanderReach + 1)) - kWanderReach;
}

}  // namespace

ScreenRect WanderStep(RandomSource& random, ScreenRect frame, const ScreenRect& area) {
    const int dx = WanderDelta(random);
    const int dy = WanderDelta(random);
    frame.Top = Bounce(frame.Top, dy, area.Top, area.Top + area.Height - frame.Height);
    frame.Left = Bounce(frame.Left, dx, area.Left, area.Left + area.Width - frame.Width);
    return frame;
}

}  // namespace zebrovanta
