#pragma once
// The double-up: gambling the last line win on vodka or beer, up a ladder of seven rungs.
// Everything the double-up window does that is not drawing: the ladder, the guess, the joker,
// the column of drinks drawn, the blinking bars and the wandering of the window after the sixth
// rung. The window keeps one DoubleUp for the whole run and calls these from its handlers.

#include <array>
#include <cstdint>
#include <optional>

#include "Drink.h"
#include "MachineState.h"
#include "RandomSource.h"

namespace zebrovanta {

inline constexpr int kLadderSteps = 7;
// Rung k (1..7) pays kLadderMultipliers[k - 1] times the win; the top pays 300, not 128.
inline constexpr std::array<std::int64_t, kLadderSteps> kLadderMultipliers{2,  4,  8,  16,
                                                                           32, 64, 300};
inline constexpr int kWanderFromStep = 6;  // after this rung the window wanders

inline constexpr int kHistorySlots = 10;
// The column of drinks drawn, newest first; an empty slot is nullopt.
using DrinkHistory = std::array<std::optional<Drink>, kHistorySlots>;

inline constexpr int kBlinkStartMs = 400;   // the bars' blink interval at the foot of the ladder
inline constexpr int kBlinkSpeedUpMs = 30;  // ... and how much faster each rung won makes it
inline constexpr int kWanderIntervalMs = 100;
inline constexpr int kWanderReach = 15;        // the most the window moves per axis and tick
inline constexpr int kGuessPauseMs = 1000;     // suspense after every guess
inline constexpr int kGameOverPauseMs = 4000;  // a loss or the top stays on screen this long

// The double-up's own variables. They live for the whole run: a game starts with StartDoubleUp,
// which resets only what belongs to one game, so the guess, the blink count and the column carry
// over from one game to the next.
struct DoubleUp {
    std::int64_t DoubleResult = 0;    // the amount at stake; what goes back to the balance
    std::uint8_t DoubleStep = 0;      // results so far in this game; the one being decided is this
    Drink DoubleGuess = Drink::Bira;  // the last guess of the run (beer before the first)
    bool DoubleActive = false;        // guesses and the joker count only while set
    std::uint8_t BlinkCount = 0;      // ticks of the blinking bars, wrapping
    DrinkHistory History{};
};

// The amount of rung `step` (1..7) for a win: a 64-bit product, so a rung above 2^31 - 1 is
// paid in full.
constexpr std::int64_t RungAmount(std::int64_t winAmount, int step) {
    return winAmount * kLadderMultipliers[static_cast<std::size_t>(step - 1)];
}

// The bars' blink interval after `rungsWon` rungs (0..6): 400, 370, ... 220 ms.
constexpr int BlinkIntervalMs(int rungsWon) { return kBlinkStartMs - kBlinkSpeedUpMs * rungsWon; }

// Double takes the win out of the balance before the window opens ...
void TakeIntoDoubleUp(MachineState& state);
// ... and puts back what the window hands back (DoubleResult) when it has closed.
void ReturnFromDoubleUp(MachineState& state, std::int64_t doubleResult);

// A new game on the current win: the win is at stake, nothing is decided yet, Double goes grey
// until a later spin wins, and the random source is reseeded.
void StartDoubleUp(DoubleUp& game, MachineState& state, RandomSource& random);

// The joker is offered while none has been used in this run.
constexpr bool JokerOffered(const MachineState& state) { return state.JokerUses == 0; }

// Puts a drink on top of the column; the oldest of ten drops off the bottom.
void PushHistory(DoubleUp& game, Drink drink);

// The next drink: the lowest bit of RandomBelow(256). It enters the column before the guess is
// settled.
Drink DrawOutcome(DoubleUp& game, RandomSource& random);

// What a result did to the game.
struct StepResult {
    int Step = 0;  // the rung decided, 1..7
    bool Won = false;
    bool GameOver = false;  // a loss or the top: the window shows it, pauses and closes
};

// A right guess or the joker climbs one rung: the rung's amount becomes the amount at stake.
// The top rung ends the game.
StepResult WinStep(DoubleUp& game, const MachineState& state);

// A wrong guess: everything is lost and the game ends.
StepResult LoseGame(DoubleUp& game);

// Guesses and the joker count only while the game is on: from the start until a loss or the top.
constexpr bool TakesPlay(const DoubleUp& game) { return game.DoubleActive; }
// ... and the joker only while it is still offered.
constexpr bool TakesJoker(const DoubleUp& game, const MachineState& state) {
    return TakesPlay(game) && JokerOffered(state);
}

// The player's guess: remembered, then a drink is drawn and the game climbs or is lost.
// Only while the game takes play.
// The step goes into the game's record.
StepResult PlayGuess(DoubleUp& game, MachineState& state, RandomSource& random, Drink guess);

// The joker wins one step without a guess; the column records the player's last guess as the
// drink drawn. Uses up the run's joker. Only while the game takes the joker.
StepResult PlayJoker(DoubleUp& game, MachineState& state);

// The window has closed, however it closed: the game takes no further guess or joker.
void EndDoubleUp(DoubleUp& game);

// One tick of the blinking bars; returns the drink whose bar is lit (they take turns).
Drink BlinkBars(DoubleUp& game);

// Screen rectangles in pixels, for the wander.
struct ScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// One step of the wander: dx and then dy, each drawn as RandomBelow(31) - 15, move the window's
// frame, which bounces off the edges of the screen's available area so that it stays wholly
// inside (and ЗАПИС within reach). A frame larger than the area keeps its top-left corner in it.
// Returns the frame's new place.
ScreenRect WanderStep(RandomSource& random, ScreenRect frame, const ScreenRect& area);

}  // namespace zebrovanta
