/*
 * Turns results into Bulgarian phrases, ranks wins for celebration and keeps the count of a
 * free-spin run. The caller owns the FreeSpinRun: LaunchFreeSpin counts a launch, FinishSpinInRun
 * books the stopped spin and returns its FreeSpinNews, and SpinEndTold and SpinNewsPhrases turn
 * that news into lists for the message line and for speech. Only LaunchFreeSpin and
 * FinishSpinInRun change what they are handed; the other functions build their result from their
 * arguments.
 */
#include "Moments.h"

namespace zebrovanta {

// With a total stake of 50, a win of 50 is None, 51 to 249 Small, 250 to 999 Medium and 1000 or
// more Big. The tests run from the smallest bound up, so each may assume the earlier ones failed.
Celebration CelebrationOf(std::int64_t win, std::uint32_t totalBet) {
    const std::int64_t stake = totalBet;
    if (win <= stake) return Celebration::None;
    if (win < kMediumWinStakes * stake) return Celebration::Small;
    if (win < kBigWinStakes * stake) return Celebration::Medium;
    return Celebration::Big;
}

// None and Small fall out of the switch to the empty string, which means there is no title to
// show.
std::string CelebrationTitle(Celebration celebration) {
    switch (celebration) {
        case Celebration::Medium:
            return "Голяма печалба";
        case Celebration::Big:
            return "Огромна печалба";
        case Celebration::None:
        case Celebration::Small:
            break;
    }
    return {};
}

// Must run before the same spin reaches FinishSpinInRun, which reports Played as the number of the
// game that stopped.
void LaunchFreeSpin(FreeSpinRun& run) { ++run.Played; }

// A paid spin awarding 10 on an empty run gives Started 10 and Game 0, and leaves Awarded at 10.
// If the fourth free spin then awards 10 more, the news holds Retriggered 10, Game 4 and Of 20.
FreeSpinNews FinishSpinInRun(FreeSpinRun& run, std::int64_t spinWin, std::uint32_t award,
                             std::uint32_t owed) {
    FreeSpinNews news;
    // Read before the award is added: otherwise the paid spin that starts a run would count as one
    // of its free spins and its win would enter Won.
    const bool freeSpin = run.Awarded > 0;
    if (freeSpin) {
        run.Won += spinWin;
        news.Retriggered = award;
    } else {
        news.Started = award;
    }
    // Added before Of is filled, so the reported run size includes this spin's retrigger.
    run.Awarded += award;
    if (freeSpin) {
        news.Game = run.Played;
        news.Of = run.Awarded;
    }
    // Won is copied into the news before the run is cleared. The cleared run has Awarded 0, so the
    // next spin to finish is treated as a paid one.
    if (freeSpin && owed == 0) {
        news.Ended = true;
        news.Total = run.Won;
        run = FreeSpinRun{};
    }
    return news;
}

std::string WinPhrase(std::int64_t win) { return "Печалба " + std::to_string(win); }
std::string NoWinPhrase() { return "Няма печалба"; }
std::string BalancePhrase(std::int64_t balance) { return "Баланс " + std::to_string(balance); }

// Only Pay and the line bet enter the amount; the multiplier is named but not applied here. A Pay
// of 15 at a line bet of 2 reads as 30.
std::string LinePhrase(const LineRun& run, std::uint32_t lineBet) {
    std::string phrase = "Линия " + std::to_string(run.Line) + ": " + std::to_string(run.Count) +
                         ' ' + SymbolName(run.Symbol);
    if (run.Multiplier > 1) phrase += " x" + std::to_string(run.Multiplier);
    return phrase + " = " + std::to_string(run.Pay * lineBet);
}

std::string FreeSpinsWonPhrase(std::uint32_t award) {
    return "Безплатни игри: " + std::to_string(award);
}
std::string FreeSpinOfPhrase(const FreeSpinRun& run) {
    return "Безплатни игри " + std::to_string(run.Played) + " от " + std::to_string(run.Awarded);
}
// The total is left out while it is 0, so early games show only their place in the run.
std::string FreeSpinRunPhrase(const FreeSpinRun& run) {
    if (run.Won == 0) return FreeSpinOfPhrase(run);
    return FreeSpinOfPhrase(run) + ", общо " + std::to_string(run.Won);
}
std::string FreeSpinsRetriggerPhrase(std::uint32_t award) {
    return "Безплатни игри +" + std::to_string(award);
}
std::string FreeSpinsTotalPhrase(std::int64_t total) {
    return "Безплатни игри: общо " + std::to_string(total);
}
std::string BonusTriggerPhrase() { return "Бонус игра"; }
std::string BonusWinPhrase(std::int64_t win) { return "Бонус печалба " + std::to_string(win); }
std::string DoubleUpCollectPhrase(std::int64_t amount) {
    return "Дубъл: записани " + std::to_string(amount);
}
std::string DoubleUpLostPhrase() { return "Дубъл: загубено"; }

// Expects the run as FinishSpinInRun left it. After the last free spin the run is already cleared,
// so its total comes from the news and not from the run.
std::vector<Told> SpinEndTold(const MachineState& state, const FreeSpinNews& news,
                              std::int64_t bonusWin, const FreeSpinRun& run) {
    std::vector<Told> told;
    if (news.Started > 0) told.push_back({FreeSpinsWonPhrase(news.Started)});
    if (news.Retriggered > 0) told.push_back({FreeSpinsRetriggerPhrase(news.Retriggered)});
    if (news.Ended) told.push_back({FreeSpinsTotalPhrase(news.Total)});
    if (bonusWin > 0) told.push_back({BonusWinPhrase(bonusWin)});
    const std::vector<LineRun> runs = WinningRuns(state);
    // With one paying line its own phrase already states the win, so the sum is told only from two
    // lines up.
    if (runs.size() > 1) told.push_back({WinPhrase(state.WinAmount)});
    for (const LineRun& line : runs) told.push_back({LinePhrase(line, state.LineBet), line.Line});
    // Reached only when nothing else was told, so the run's count never follows a win or other
    // news.
    if (told.empty() && run.Awarded > 0) told.push_back({FreeSpinOfPhrase(run)});
    return told;
}

// Zero or less counts as a loss.
std::string DoubleUpPhrase(std::int64_t result) {
    return result > 0 ? DoubleUpCollectPhrase(result) : DoubleUpLostPhrase();
}

std::string StakePhrase(std::uint32_t lines, std::uint32_t lineBet, std::uint32_t totalBet) {
    return "Линии " + std::to_string(lines) + ", канал " + std::to_string(lineBet) + ", залог " +
           std::to_string(totalBet);
}
std::string StakeOverBalancePhrase(std::uint32_t totalBet, std::int64_t balance) {
    return "Залогът " + std::to_string(totalBet) + " е над баланса " + std::to_string(balance) +
           ": намалете линиите или канала";
}
std::string SpinKeyPhrase() { return "СТАРТ: интервал"; }
std::string HelpKeyPhrase() { return "Помощ: F2"; }
std::vector<std::string> HowToPlayPhrases() {
    return {"Ротативка с 5 барабана и 50 линии; печелят еднакви символи от барабан 1 надясно",
            "Стрелки нагоре и надолу: брой линии",
            "Стрелки надясно и наляво: канал, залогът на една линия",
            "Интервал: завъртане",
            "Д: дубъл на печалбата",
            "F1: таблица и правила",
            "R: последният резултат",
            "1 до 5: символите на барабана",
            "M: звук"};
}

// A free spin's result comes about three seconds after the last (a second's wait, two seconds of
// spin), and Orca never cuts speech it has queued: a run whose news took longer than that fell
// further behind with every game (10.5 s after twenty). So a free spin tells only the game that
// stopped and its win, the run's size when it grows and at its end; the balance is told after a
// paid spin and when the run ends, when nothing follows at once. A bonus chain's win was told by
// its own window.
std::vector<std::string> SpinNewsPhrases(std::int64_t lineWin, std::int64_t bonusWin,
                                         std::int64_t balance, const FreeSpinNews& news,
                                         bool doubleUpOpen) {
    std::vector<std::string> phrases;
    // Game is nonzero only for a free spin. The spin that starts a run has Game 0 and takes the
    // other branch, as a paid spin.
    if (news.Game > 0) {
        // A zero win drops the win from the phrase, so a line win already told by the bonus
        // windows is not spoken twice.
        phrases.push_back(FreeSpinGamePhrase(news, bonusWin == 0 ? lineWin : 0));
        if (news.Retriggered > 0) phrases.push_back(FreeSpinsMorePhrase(news));
        if (news.Ended) {
            phrases.push_back(FreeSpinsTotalPhrase(news.Total));
            phrases.push_back(BalancePhrase(balance));
        }
    } else {
        if (bonusWin == 0) {  // a bonus chain's windows told its line win and its bonus win
            // A spin without a line win that awards free spins is not called a loss; the award is
            // told instead.
            if (lineWin > 0)
                phrases.push_back(WinPhrase(lineWin));
            else if (news.Started == 0)
                phrases.push_back(NoWinPhrase());
        }
        if (news.Started > 0)
            phrases.push_back(FreeSpinsWonPhrase(news.Started));  // they follow at once
        else
            phrases.push_back(BalancePhrase(balance));
    }
    if (doubleUpOpen) phrases.push_back(DoubleUpOpenPhrase());
    return phrases;
}

// The third of ten games with no win reads "Игра 3"; the tenth, if it ends the run, reads "Игра 10
// от 10".
std::string FreeSpinGamePhrase(const FreeSpinNews& news, std::int64_t win) {
    std::string phrase = "Игра " + std::to_string(news.Game);
    if (news.Ended) phrase += " от " + std::to_string(news.Of);
    if (win > 0) phrase += ": печалба " + std::to_string(win);
    return phrase;
}
std::string FreeSpinsMorePhrase(const FreeSpinNews& news) {
    return "Още " + std::to_string(news.Retriggered) + " игри, общо " + std::to_string(news.Of);
}
std::string DoubleUpOpenPhrase() { return "Дубъл: Д"; }
std::string SoundPhrase(bool muted) { return muted ? "Звук изключен" : "Звук включен"; }
// Unlike FreeSpinRunPhrase, the total is told even when it is 0.
std::vector<std::string> FreeSpinRunPhrases(const FreeSpinRun& run, std::int64_t lastWin) {
    std::vector<std::string> phrases{FreeSpinCountPhrase(run)};
    if (lastWin > 0) phrases.push_back(WinPhrase(lastWin));
    phrases.push_back("Общо " + std::to_string(run.Won));
    return phrases;
}

// The line win is told here because SpinNewsPhrases leaves it out once a bonus win exists.
std::vector<std::string> BonusDuePhrases(std::int64_t lineWin) {
    std::vector<std::string> phrases;
    if (lineWin > 0) phrases.push_back(WinPhrase(lineWin));
    phrases.push_back(BonusTriggerPhrase());
    return phrases;
}

std::string BottlePickPrompt() { return "Изберете бутилка: клавиши 1 до 5"; }
std::string BottlePickedPhrase(int bottle, std::uint32_t multiplier) {
    return "Бутилка " + std::to_string(bottle) + ": X" + std::to_string(multiplier);
}
std::string GlassPickPrompt() { return "Изберете три чаши с еднакви суми: стрелки и интервал"; }
// The count includes the glass just opened, so 1 adds nothing; the sum itself is told either way.
std::string GlassOpenedPhrase(int glass, std::uint32_t sum, int same) {
    std::string phrase = "Чаша " + std::to_string(glass) + ": " + std::to_string(sum);
    if (same == 2) phrase += ", две еднакви";
    if (same >= 3) phrase += ", три еднакви";
    return phrase;
}
std::string OthersPhrase(const std::vector<std::string>& values) {
    std::string phrase = "Другите:";
    // Starts as a space and becomes a comma after the first value, so X2 and X1 give "Другите: X2,
    // X1". An empty list leaves the bare heading.
    const char* separator = " ";
    for (const std::string& value : values) {
        phrase += separator + value;
        separator = ", ";
    }
    return phrase;
}
std::string UncoveringPhrase() { return "Отваряне"; }
std::string OkKeyPhrase() { return "OK: Ентър"; }

// The drink and joker words come from the same functions as the words for a guess, so a change
// there reaches the prompt too. The key letters are written out here and must match the keys
// handled elsewhere.
std::string DoubleUpPrompt(std::int64_t stake, bool jokerOffered) {
    std::string phrase = "Дубъл " + std::to_string(stake) + ": " + DrinkWord(Drink::Vodka) +
                         " или " + DrinkWord(Drink::Bira) + "? V, B, ";
    if (jokerOffered) phrase += JokerWord() + " J, ";
    return phrase + "ЗАПИС Z";
}
std::string DrinkWord(Drink drink) { return drink == Drink::Vodka ? "ВОДКА" : "БИРА"; }
std::string JokerWord() { return "ЖОКЕР"; }
// The amount is used only when the rung was won; on a loss it is ignored.
std::string DoubleUpStepPhrase(const std::string& cause, bool won, std::int64_t amount) {
    return cause + (won ? ": печели " + std::to_string(amount) : std::string(": губи"));
}
std::vector<std::string> DoubleUpEndPhrases(std::int64_t collected, std::int64_t balance) {
    return {collected > 0 ? DoubleUpCollectPhrase(collected) : DoubleUpLostPhrase(),
            BalancePhrase(balance)};
}

// The shorter form of FreeSpinOfPhrase, used by FreeSpinRunPhrases for speech.
std::string FreeSpinCountPhrase(const FreeSpinRun& run) {
    return "Игра " + std::to_string(run.Played) + " от " + std::to_string(run.Awarded);
}

}  // namespace zebrovanta
