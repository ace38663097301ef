#pragma once
// What each moment of the game means to the player: its words and whether it is celebrated.
// The message line on the machine, the screen reader and the sounds all take a moment from here,
// so what is shown, said and heard never disagree.
//
// Words are phrases in sentence case, Bulgarian, UTF-8, with no closing full stop: the message
// line shows a phrase in capitals, speech joins phrases into sentences.

#include <cstdint>
#include <string>
#include <vector>

#include "DoubleUp.h"
#include "Readings.h"

namespace zebrovanta {

// How loudly a result is celebrated.
enum class Celebration : std::uint8_t { None, Small, Medium, Big };

// Win sizes in total stakes from which a win is celebrated as medium and as big.
inline constexpr std::int64_t kMediumWinStakes = 5;
inline constexpr std::int64_t kBigWinStakes = 20;

// A return no greater than the total stake gave the player nothing and is not celebrated. Above
// it the celebration grows with the win measured in total stakes: small below 5 stakes, medium
// below 20, big from 20.
Celebration CelebrationOf(std::int64_t win, std::uint32_t totalBet);
// The title a medium or a big win is shown under ("Голяма печалба", "Огромна печалба"); none
// for a smaller one.
std::string CelebrationTitle(Celebration celebration);

// A run of free spins, from the spin that awards them until the last one owed has stopped.
struct FreeSpinRun {
    std::uint32_t Awarded = 0;  // awarded in this run so far, retriggers included; 0: no run
    std::uint32_t Played = 0;   // free spins launched in this run
    std::int64_t Won = 0;       // what the run's free spins won, line and bonus wins
};

// What the end of a spin did to the free-spin run.
struct FreeSpinNews {
    std::uint32_t Started = 0;      // a run began with this many free spins
    std::uint32_t Retriggered = 0;  // a free spin added this many to its run
    bool Ended = false;             // the run's last free spin has stopped ...
    std::int64_t Total = 0;         // ... and its free spins won this much
    std::uint32_t Game = 0;         // the free spin that stopped, its place in the run; 0: none
    std::uint32_t Of = 0;           // ... and the run's size now, its retrigger counted
};

// A free spin of the run is launched.
void LaunchFreeSpin(FreeSpinRun& run);

// A spin has stopped and been paid in full: `spinWin` its line and bonus win, `award` the free
// spins it awarded, `owed` the free spins still owed now. A spin that stops while a run is on is
// one of its free spins; the run ends with the free spin after which none is owed.
FreeSpinNews FinishSpinInRun(FreeSpinRun& run, std::int64_t spinWin, std::uint32_t award,
                             std::uint32_t owed);

// The words of the moments.
std::string WinPhrase(std::int64_t win);          // "Печалба 80"
std::string NoWinPhrase();                        // "Няма печалба"
std::string BalancePhrase(std::int64_t balance);  // "Баланс 5030"
// One paying line and what it paid in credits: "Линия 17: 3 Кафе = 15", "Линия 4: 3 Бира x2 = 60".
std::string LinePhrase(const LineRun& run, std::uint32_t lineBet);
std::string FreeSpinsWonPhrase(std::uint32_t award);  // "Безплатни игри: 10"
// A free spin under way with what its run has won so far, for the message line:
// "Безплатни игри 4 от 10, общо 120" ("Безплатни игри 1 от 10" before any win).
std::string FreeSpinRunPhrase(const FreeSpinRun& run);
// The free spin under way and the run's size: "Безплатни игри 7 от 10".
std::string FreeSpinOfPhrase(const FreeSpinRun& run);
std::string FreeSpinsRetriggerPhrase(std::uint32_t award);  // "Безплатни игри +10"
std::string FreeSpinsTotalPhrase(std::int64_t total);  // "Безплатни игри: общо 340"
std::string BonusTriggerPhrase();                      // "Бонус игра"
std::string BonusWinPhrase(std::int64_t win);          // "Бонус печалба 1800"
std::string DoubleUpCollectPhrase(std::int64_t amount);  // "Дубъл: записани 3136"
std::string DoubleUpLostPhrase();                        // "Дубъл: загубено"

// One thing the message line tells in its turn: a phrase, and the paying line it names (0: none),
// which the reel area marks while the phrase shows.
struct Told {
    std::string Phrase;
    int Line = 0;
};

// What the machine tells once a spin has stopped and been paid in full, in the order the message
// line shows it round and round until the next spin: the free-spin run's news (spins won, a
// retrigger, the run's total), the bonus win, then the win and every winning line with its pay,
// line 1 first (a single line tells its pay alone, which is the win). During a run, a free spin
// with nothing to tell keeps the run's count. Empty when there is nothing to tell.
std::vector<Told> SpinEndTold(const MachineState& state, const FreeSpinNews& news,
                              std::int64_t bonusWin, const FreeSpinRun& run);
// What the double-up handed back: the amount collected, or the loss.
std::string DoubleUpPhrase(std::int64_t result);

// What a player hears as it happens, most important first.
// The stake after a change: lines, stake per line and total stake: "Линии 20, канал 2, залог 40".
std::string StakePhrase(std::uint32_t lines, std::uint32_t lineBet, std::uint32_t totalBet);
// СТАРТ pressed with the stake above the balance: why nothing spins and how to go on.
// "Залогът 250 е над баланса 49: намалете линиите или канала"
std::string StakeOverBalancePhrase(std::uint32_t totalBet, std::int64_t balance);
std::string SpinKeyPhrase();  // how to spin from the machine: "СТАРТ: интервал"
std::string HelpKeyPhrase();  // where the spoken help is: "Помощ: F2"
// The game and its keys in a few sentences, under half a minute of speech: what the game is,
// the lines and the stake per line, the spin, and what D, F1, R, M and the digits do.
std::vector<std::string> HowToPlayPhrases();
// What a spin did, as the phrases of one short sentence: the win or its absence and the
// balance, the free-spin run's news, and that the double-up is open; the lines stay in the reel
// table's description. `bonusWin` is the bonus chain's win, 0 where no chain ran (the chain's
// windows told its line win and its bonus win); `balance` is the balance after the spin;
// `doubleUpOpen` whether ДУБЪЛ now takes the win.
std::vector<std::string> SpinNewsPhrases(std::int64_t lineWin, std::int64_t bonusWin,
                                         std::int64_t balance, const FreeSpinNews& news,
                                         bool doubleUpOpen);
// A free spin's news, short enough to be spoken before the next free spin stops: the game that
// stopped and its win, "Игра 4: печалба 30", "Игра 3"; the run's last with the run's size,
// "Игра 10 от 10".
std::string FreeSpinGamePhrase(const FreeSpinNews& news, std::int64_t win);
// A free spin won more: "Още 10 игри, общо 20".
std::string FreeSpinsMorePhrase(const FreeSpinNews& news);
// The double-up takes the win: "Дубъл: Д".
std::string DoubleUpOpenPhrase();
// The sound after M: "Звук изключен", "Звук включен".
std::string SoundPhrase(bool muted);
// What R tells during a free-spin run, instead of the whole last result: where the run stands,
// the last free spin's win and what the run has won: "Игра 4 от 10. Печалба 30. Общо 30".
std::vector<std::string> FreeSpinRunPhrases(const FreeSpinRun& run, std::int64_t lastWin);
// A spin that opens the bonus chain: its line win, if any, then the bonus.
std::vector<std::string> BonusDuePhrases(std::int64_t lineWin);
std::string BottlePickPrompt();  // "Изберете бутилка: клавиши 1 до 5"
std::string BottlePickedPhrase(int bottle, std::uint32_t multiplier);  // "Бутилка 4: X3"
// "Изберете три чаши с еднакви суми: стрелки и интервал"
std::string GlassPickPrompt();
// A glass opened, its sum and how many opened glasses now show that sum: "Чаша 6: 20",
// "Чаша 6: 20, две еднакви", "Чаша 6: 20, три еднакви".
std::string GlassOpenedPhrase(int glass, std::uint32_t sum, int same);
// What the rest of a pick hid, as it is uncovered: "Другите: X2, X1, X5, X3".
std::string OthersPhrase(const std::vector<std::string>& values);
std::string UncoveringPhrase();  // a key pressed while the rest uncovers: "Отваряне"
std::string OkKeyPhrase();       // how to close the bonus win: "OK: Ентър"
// The double-up opens: the amount at stake and the choice, with the keys:
// "Дубъл 80: ВОДКА или БИРА? V, B, ЖОКЕР J, ЗАПИС Z" (without the joker once it is used).
std::string DoubleUpPrompt(std::int64_t stake, bool jokerOffered);
std::string DrinkWord(Drink drink);  // the word on the guess: "ВОДКА", "БИРА"
std::string JokerWord();             // "ЖОКЕР"
// What decided a rung (a drink's word, the joker's) and what it did: "ВОДКА: печели 160",
// "БИРА: губи".
std::string DoubleUpStepPhrase(const std::string& cause, bool won, std::int64_t amount);
// The double-up is over and the balance holds what came back: "Дубъл: записани 160" or
// "Дубъл: загубено", then "Баланс 5110".
std::vector<std::string> DoubleUpEndPhrases(std::int64_t collected, std::int64_t balance);
// A free spin's place in its run, short enough for a free spin's news: "Игра 7 от 10".
std::string FreeSpinCountPhrase(const FreeSpinRun& run);

}  // namespace zebrovanta
