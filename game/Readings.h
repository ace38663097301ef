#pragma once
// What the machine says in words where a player cannot see it: the symbols by the names the
// legend prints, the result of a stopped spin, and the pay table as text. A screen reader reads
// these; the words are Bulgarian like every text of the game, in UTF-8.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "MachineState.h"

namespace zebrovanta {

// The name of symbol 1..15 as the legend prints it ("Картофи", "Скатер", "x2"); "" otherwise.
const char* SymbolName(SymbolId symbol);

// The run a line pays: `Count` symbols from reel 1, multiplied by `Multiplier` through the
// multiplier symbols among them, paying `Pay` line bets.
struct LineRun {
    int Line = 0;
    SymbolId Symbol = 0;
    int Count = 0;
    std::int64_t Multiplier = 1;
    std::int64_t Pay = 0;
};

// The runs of the lines LineWins flags on the visible screen, line 1 first.
std::vector<LineRun> WinningRuns(const MachineState& state);

// The result of the spin that has just stopped, in one sentence per fact: the win in credits
// and each winning line ("Печалба 30. Линия 2: 3 Бира x2, 30."), free spins awarded, a bonus
// chain opened; "Няма печалба." when nothing came of it.
std::string SpinSummary(const MachineState& state);

// One reel of the screen, top to bottom, by the symbols' names: "Барабан 1: Водка, Бира, Кафе".
std::string ReelPhrase(const MachineState& state, int reel);

// The legend in words, one sentence an item, so a screen reader can move through it: each
// symbol with its pays, the special symbols, the rules of play, and last the 50 lines by their
// rows (1 top, 3 bottom) on reels 1 to 5.
std::vector<std::string> PayTableItems();
// The items as one text.
std::string PayTableText();

// What the special symbols do: the multipliers, Скатер and Бонус, one sentence each, as the
// legend's items hold them among the pays.
std::vector<std::string> SpecialSymbolItems();
// The rules of play beyond the pays, one sentence an item after a heading: the 50 paid lines,
// the free spins, the bonus chain of bottle, glasses and win, and the double-up. They follow the
// special symbols among the legend's items and fill its rules page.
std::vector<std::string> PayTableRules();

}  // namespace zebrovanta
