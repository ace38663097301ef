/*
 * Turns a recorded game into Bulgarian sentences. GameItems walks the steps in recorded order,
 * hands each to the matching StepWords::Say through std::visit, and pairs the sentences with the
 * index of the spin they belong to. StepWords carries counts and a held-back award from step to
 * step, so each game needs a fresh one, fed in order. Paying lines are worked out again by
 * rebuilding a machine state from the spin's recorded symbols.
 */
#include "Recall.h"

#include "LineEvaluation.h"
#include "Moments.h"

namespace zebrovanta {

namespace {

std::string Number(std::int64_t value) { return std::to_string(value); }

// Holds for 0 to 99 only: 7 gives "07", while 100 would put a character past '9' in front.
std::string TwoDigits(std::int32_t value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// The words of each step. Played counts the game's free spins so far and Awarded the free spins
// awarded so far, for "Безплатна игра 3 от 10".
struct StepWords {
    explicit StepWords(const RecordedGame& game) : Game(game) {}

    // Held by reference, so the game must outlive this object.
    const RecordedGame& Game;
    std::uint32_t Played = 0;
    std::uint32_t Awarded = 0;
    std::vector<std::uint32_t> GlassSums;  // this chain's opened glasses, for "две еднакви"

    void Say(const SpinStopped& spin, std::vector<std::string>& items) {
        std::string head;
        if (spin.Free) {
            // Counted before the sentence is built, while Awarded still holds only what earlier
            // spins gave. With 10 awarded, the third free spin reads "3 от 10"; if it awards 10
            // more, the next reads "4 от 20".
            ++Played;
            head = "Безплатна игра " + Number(Played) + " от " + Number(Awarded);
        } else {
            head = "Завъртане";
        }
        head += spin.LineWin > 0 ? ": печалба " + Number(spin.LineWin) : ": няма печалба";
        if (spin.BonusCount > 0) head += ", Бонус " + Number(spin.BonusCount);
        if (spin.SkaterCount > 0) head += ", Скатер " + Number(spin.SkaterCount);
        items.push_back(head);
        items.push_back(ScreenWords(spin));
        for (const LineRun& run : PaidLines(spin)) items.push_back(LinePhrase(run, Game.LineBet));
        // A chain's glasses follow its spin, so each spin starts the matching of sums afresh.
        GlassSums.clear();
        if (spin.FreeSpinsAwarded == 0) return;
        // Said once the spin's lines and bonus chain are said (see GameItems).
        PendingAward = spin.Free ? FreeSpinsRetriggerPhrase(spin.FreeSpinsAwarded)
                                 : FreeSpinsWonPhrase(spin.FreeSpinsAwarded);
        Awarded += spin.FreeSpinsAwarded;
    }

    void Say(const BottlePicked& bottle, std::vector<std::string>& items) {
        items.push_back(BottlePickedPhrase(bottle.Bottle, bottle.Multiplier));
    }

    void Say(const GlassOpened& glass, std::vector<std::string>& items) {
        GlassSums.push_back(glass.Sum);
        int same = 0;
        // The glass just opened is in the list already, so same is at least 1: sums 20, 50, 20
        // give 1, 1, 2.
        for (std::uint32_t sum : GlassSums) same += sum == glass.Sum;
        items.push_back(GlassOpenedPhrase(glass.Glass, glass.Sum, same));
    }

    void Say(const BonusWon& bonus, std::vector<std::string>& items) {
        items.push_back(BonusWinPhrase(bonus.Win) + ": сума " + Number(bonus.Sum) + ", X" +
                        Number(bonus.Multiplier) + ", канал " + Number(Game.LineBet));
    }

    void Say(const DoubleUpTaken& taken, std::vector<std::string>& items) {
        items.push_back("Дубъл на " + Number(taken.Stake));
    }

    void Say(const DoubleUpPlayed& rung, std::vector<std::string>& items) {
        std::string item = "Стъпка " + Number(rung.Rung) + ": ";
        if (rung.Joker)
            item += JokerWord();
        else
            item += DrinkWord(rung.Guess) + ", излезе " + DrinkWord(rung.Drawn);
        item += rung.Won ? ", печели " + Number(rung.AtStake) : std::string(", губи");
        items.push_back(item);
    }

    void Say(const DoubleUpReturned& back, std::vector<std::string>& items) {
        items.push_back(DoubleUpPhrase(back.Amount));
    }

    // Empty when no award waits. GameItems empties it before the next spin's Say, so one award
    // cannot overwrite another.
    std::string PendingAward;
};

}  // namespace

std::string TimeOfDayText(std::int32_t secondOfDay) {
    if (secondOfDay < 0) return "";
    // 50580 seconds give 14 hours and 843 % 60 = 3 minutes, "14:03"; the seconds are dropped.
    return TwoDigits(secondOfDay / 3600) + ':' + TwoDigits(secondOfDay / 60 % 60);
}

std::string GameSentence(const RecordedGame& game) {
    std::string sentence = "Игра " + Number(static_cast<std::int64_t>(game.Number));
    if (game.SecondOfDay >= 0) sentence += ", " + TimeOfDayText(game.SecondOfDay);
    return sentence + ": залог " + Number(game.TotalBet) + ", печалба " + Number(GameReturn(game)) +
           ", баланс " + Number(game.BalanceAfter) + '.';
}

MachineState ScreenOf(const SpinStopped& spin) {
    MachineState view;
    // The visible rows are cells 1 to 3 of a reel, hence row + 1; cell 0, above the screen, keeps
    // its default. The window must be filled before EvaluateLines reads it.
    for (int row = 0; row < kRowCount; ++row)
        for (int reel = 0; reel < kReelCount; ++reel)
            view.ReelWindow[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row + 1)] =
                SymbolAt(spin, row, reel);
    EvaluateLines(view);
    return view;
}

std::vector<LineRun> PaidLines(const SpinStopped& spin) {
    // Without a line win there is nothing to find, so the screen is not rebuilt.
    if (spin.LineWin == 0) return {};
    return WinningRuns(ScreenOf(spin));
}

std::string ScreenWords(const SpinStopped& spin) {
    std::string words;
    for (int row = 0; row < kRowCount; ++row) {
        words += row == 0 ? "Ред 1:" : "; ред " + Number(row + 1) + ':';
        for (int reel = 0; reel < kReelCount; ++reel) {
            words += reel == 0 ? " " : ", ";
            words += SymbolName(SymbolAt(spin, row, reel));
        }
    }
    return words;
}

std::vector<RecallItem> GameItems(const RecordedGame& game) {
    // The stake item carries index 0, as does everything said before a later spin is reached. In a
    // game without steps that index names no step.
    std::vector<RecallItem> items{{"Залог " + Number(game.TotalBet) + ": линии " +
                                       Number(game.Lines) + ", канал " + Number(game.LineBet) +
                                       ", баланс преди " + Number(game.BalanceBefore),
                                   0}};
    StepWords words(game);
    std::vector<std::string> said;
    std::size_t spin = 0;
    // Files the waiting sentences under the current value of spin, so it has to run before spin
    // changes.
    const auto take = [&] {
        for (std::string& text : said) items.push_back({std::move(text), spin});
        said.clear();
    };
    for (std::size_t k = 0; k < game.Steps.size(); ++k) {
        const GameStep& step = game.Steps[k];
        // A spin's award is said after its lines and bonus chain, before the next spin or the
        // double-up: the order the machine announces them in.
        const bool spinEnds = std::holds_alternative<SpinStopped>(step) ||
                              std::holds_alternative<DoubleUpTaken>(step);
        // Take a spin awarding free spins at step 0, its bonus chain at steps 1 to 3 and the next
        // spin at step 4: the award is said on reaching step 4, after the chain's words.
        if (spinEnds && !words.PendingAward.empty()) {
            said.push_back(words.PendingAward);
            words.PendingAward.clear();
        }
        // Files the award under the spin that won it; after the next line it would go to the new
        // spin.
        take();
        if (std::holds_alternative<SpinStopped>(step)) spin = k;
        std::visit([&](const auto& s) { words.Say(s, said); }, step);
        take();
    }
    // No later spin or double-up came to release this award, so it is said here, ahead of the
    // closing balance.
    if (!words.PendingAward.empty()) said.push_back(words.PendingAward);
    said.push_back("Баланс след " + Number(game.BalanceAfter));
    take();
    return items;
}

std::vector<std::string> GameItemWords(const RecordedGame& game) {
    std::vector<std::string> words;
    // The loop keeps the temporary list alive to its end, so the words can be moved out of it.
    for (RecallItem& item : GameItems(game)) words.push_back(std::move(item.Words));
    return words;
}

std::string RecallHeading() { return "ИСТОРИЯ — преглед на изиграни игри"; }
std::string RecallKeysPhrase() {
    return "Игри: стрелки наляво и надясно, стъпки: нагоре и надолу, таблица: F1, изход: Escape";
}
std::string NoGamesPhrase() { return "Още няма изиграни игри"; }
std::string DroppedGamesPhrase(std::uint64_t n) {
    return "Пазят се последните " + std::to_string(kKeptGames) + " игри, " + std::to_string(n) +
           " по-стари не се пазят";
}
std::string RecallRefusedPhrase() { return "ИСТОРИЯ: само между игрите"; }

}  // namespace zebrovanta
