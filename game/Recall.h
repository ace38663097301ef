#pragma once
// The record in words: one short sentence a game for the list of games, and a game's steps as
// items, in the words the machine uses as it plays (Moments.h, Readings.h).

#include <cstdint>
#include <string>
#include <vector>

#include "MachineState.h"
#include "PlayRecord.h"
#include "Readings.h"

namespace zebrovanta {

// "14:03"; "" when the time is unknown.
std::string TimeOfDayText(std::int32_t secondOfDay);

// "Игра 12, 14:03: залог 50, печалба 120, баланс 5070." The win is what the game handed back
// (wins, and what the double-up made of them), so balance before - stake + win = balance.
std::string GameSentence(const RecordedGame& game);

// One item of a game's steps, and the step of the spin it belongs to (an index into the game's
// Steps), whose screen shows beside it; the stake and the balance after belong to the first
// spin, the double-up to the last.
struct RecallItem {
    std::string Words;
    std::size_t Spin = 0;
};

// The game's steps, one item each, from the stake to the balance after: the stake and the
// balance before; each spin with its screen, its paying lines and the free spins it won; the
// bottle, each glass, the bonus win; the double-up's stake, rungs and return; the balance after.
std::vector<RecallItem> GameItems(const RecordedGame& game);
// The items' words alone.
std::vector<std::string> GameItemWords(const RecordedGame& game);

// The window's words.
std::string RecallHeading();  // "ИСТОРИЯ — преглед на изиграни игри"
std::string RecallKeysPhrase();                   // the keys that move through the record
std::string NoGamesPhrase();                      // "Още няма изиграни игри"
std::string DroppedGamesPhrase(std::uint64_t n);  // how many old games the record let go
std::string RecallRefusedPhrase();                // the recall opens only between games

// A recorded spin's screen as a machine at rest: the visible rows, and the lines it paid flagged.
MachineState ScreenOf(const SpinStopped& spin);
// The lines a recorded spin paid, line 1 first, with their runs and pays in line bets.
std::vector<LineRun> PaidLines(const SpinStopped& spin);

// The screen of a recorded spin, row by row: "Ред 1: Кафе, Бира, ...; ред 2: ...".
std::string ScreenWords(const SpinStopped& spin);

}  // namespace zebrovanta
