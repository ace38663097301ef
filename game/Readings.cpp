/*
 * Turns the machine state and the pay tables into Bulgarian text: a summary of a spin, the symbols
 * on a reel, and the pay table with its rules. SpinSummary takes its line wins from WinningRuns,
 * which picks the paid lines from the state and measures each again for symbol, length and
 * multiplier. PayTableItems builds the list that PayTableText joins into one string.
 */
#include "Readings.h"

#include "LineEvaluation.h"
#include "Paylines.h"
#include "SymbolCounts.h"

namespace zebrovanta {

namespace {

// Indexed by SymbolId with an empty name at 0, hence one entry more than kSymbolCount; the order
// must follow the ids.
constexpr std::array<const char*, kSymbolCount + 1> kSymbolNames{
    "",      "Картофи", "Наденица", "Салата", "Кебапче", "Кафе", "Бира", "Вино",
    "Коняк", "Ракия",   "Водка",    "Бонус",  "Скатер",  "x2",   "x5",   "x10"};

// The legend's order: the drinks from the dearest, then the foods from the dearest.
constexpr std::array<SymbolId, 10> kLegendOrder{Vodka, Rakia,    Koniak, Vino,      Bira,
                                                Kafe,  Kebapche, Salata, Nadenitsa, Kartofi};

// The run of one line's five symbols, reel 1 first: the reel-1 symbol and how far it runs, the
// reel's own multiplier standing in for it. The pay is the pay table's for that run.
LineRun MeasureRun(const std::array<SymbolId, kReelCount>& symbols) {
    // Reel 1 is taken as it stands; multipliers can stand in only from reel 2 on. With the values
    // SpecialSymbolItems lists, Bira, x2, Bira, x5, Vino is a run of 4 Bira with multiplier 2 x 5
    // = 10, so it pays ten times the entry for four.
    LineRun run;
    run.Symbol = symbols[0];
    run.Count = 1;
    for (std::size_t k = 1; k < kReelCount; ++k) {
        if (symbols[k] == run.Symbol) {
            ++run.Count;
        } else if (symbols[k] == kReelMultiplier[k]) {
            ++run.Count;
            run.Multiplier *= kReelMultiplierValue[k];
        } else {
            break;
        }
    }
    if (IsPayingSymbol(run.Symbol))
        run.Pay = PayTable[run.Symbol][static_cast<std::size_t>(run.Count)] * run.Multiplier;
    return run;
}

}  // namespace

const char* SymbolName(SymbolId symbol) {
    return symbol <= kSymbolCount ? kSymbolNames[symbol] : "";
}

// LineWins decides which lines appear, in ascending order; Pay in the runs is in line bets, not
// credits.
std::vector<LineRun> WinningRuns(const MachineState& state) {
    std::vector<LineRun> runs;
    for (int line = 1; line <= kLineCount; ++line) {
        if (state.LineWins[static_cast<std::size_t>(line - 1)] == 0) continue;
        LineRun run = MeasureRun(LineSymbols(state, line));
        run.Line = line;
        runs.push_back(run);
    }
    return runs;
}

std::string SpinSummary(const MachineState& state) {
    std::string summary;
    const auto sentence = [&summary](const std::string& text) {
        if (!summary.empty()) summary += ' ';
        summary += text;
    };
    if (state.WinAmount > 0) {
        sentence("Печалба " + std::to_string(state.WinAmount) + '.');
        for (const LineRun& run : WinningRuns(state)) {
            std::string line = "Линия " + std::to_string(run.Line) + ": " +
                               std::to_string(run.Count) + ' ' + SymbolName(run.Symbol);
            if (run.Multiplier > 1) line += " x" + std::to_string(run.Multiplier);
            // A run paying 20 line bets at a line bet of 3 reads 60.
            sentence(line + ", " + std::to_string(run.Pay * state.LineBet) + '.');
        }
    }
    // Free spins and the bonus are tested outside the win branch, so they are announced on a spin
    // without a win too. The no-win sentence appears only when none of the three applied.
    if (const std::uint32_t award = FreeSpinAward(CountSkater(state)); award > 0)
        sentence("Безплатни игри: " + std::to_string(award) + '.');
    if (CountBonus(state) >= kBonusThreshold) sentence("Бонус игра.");
    if (summary.empty()) summary = "Няма печалба.";
    return summary;
}

// The reel counts from 1, and reel - 1 is its index. Rows are used unshifted, so index 0 of the
// reel's window is not read.
std::string ReelPhrase(const MachineState& state, int reel) {
    std::string phrase = "Барабан " + std::to_string(reel) + ':';
    const char* separator = " ";
    for (int row = 1; row <= kRowCount; ++row) {
        phrase += separator;
        phrase += SymbolName(
            state.ReelWindow[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(row)]);
        separator = ", ";
    }
    return phrase;
}

std::vector<std::string> PayTableItems() {
    std::vector<std::string> items{"Печалби в залози на линия, от барабан 1 надясно."};
    for (SymbolId symbol : kLegendOrder) {
        std::string item = std::string(SymbolName(symbol)) + ':';
        const char* separator = " ";
        for (int run = 5; run >= 2; --run) {
            const std::int64_t pay = PayTable[symbol][static_cast<std::size_t>(run)];
            // Run lengths that pay nothing are left out; separator changes only after an entry is
            // written, so no stray comma appears.
            if (pay == 0) continue;
            item += separator + std::to_string(run) + " - " + std::to_string(pay);
            separator = ", ";
        }
        items.push_back(item + '.');
    }
    const std::vector<std::string> special = SpecialSymbolItems();
    items.insert(items.end(), special.begin(), special.end());
    // The rules before the fifty line patterns, which a player walking the list would otherwise
    // have to pass to reach them.
    const std::vector<std::string> rules = PayTableRules();
    items.insert(items.end(), rules.begin(), rules.end());
    items.push_back("Редове на линиите, 1 горе, 3 долу.");
    for (int line = 1; line <= kLineCount; ++line) {
        std::string item = "Линия " + std::to_string(line) + ':';
        for (std::uint8_t row : PaylineTable[static_cast<std::size_t>(line - 1)])
            item += ' ' + std::to_string(row);
        items.push_back(item + '.');
    }
    return items;
}

// The figures are typed into the text, so a change to the multipliers, FreeSpinAward or
// kBonusThreshold has to be made here too.
std::vector<std::string> SpecialSymbolItems() {
    return {
        "x2 на барабани 2 и 3, x5 на барабан 4 и x10 на барабан 5 заместват символа на"
        " линията и умножават печалбата.",
        "3, 4 или 5 Скатер навсякъде дават 10, 15 или 20 безплатни игри.",
        "3 или повече Бонус навсякъде отварят бонус играта."};
}

// Adjacent literals without a comma form one item, hence their leading spaces. By the bonus rules,
// three Bonus symbols give sums of 15, 30, 60, 150 and 450; line bet 2, multiplier 4 and sum 60
// win 480.
std::vector<std::string> PayTableRules() {
    return {"Правила на играта.",
            "Всички 50 линии се изплащат при всяко завъртане, каквото и да показва ЛИНИИ: ЛИНИИ"
            " по КАНАЛ е само общият залог.",
            "Бонус и Скатер не плащат сами и прекъсват линията.",
            "Безплатните игри се въртят сами, през секунда и без залог; Скатер в тях добавя още.",
            "Бонус играта: изберете една от пет бутилки, те крият умножителите от 1 до 5.",
            "После отваряйте чаши: 15 чаши крият пет суми по три пъти, броя на Бонус по 5, 10, 20,"
            " 50 и 150, и първата сума, открита три пъти, печели.",
            "Бонус печалбата е КАНАЛ по умножителя по сумата.",
            "ДУБЪЛ залага печалбата: познайте ВОДКА или БИРА, едно от две.",
            "Всяко познаване вдига сумата на 2, 4, 8, 16, 32, 64 и накрая 300 пъти печалбата;"
            " грешка губи всичко.",
            "ЖОКЕР печели една стъпка без познаване, веднъж до затварянето на играта.",
            "ЗАПИС прибира стигнатата сума по всяко време."};
}

// The items end in full stops, so a single space is enough to join them as sentences.
std::string PayTableText() {
    std::string text;
    for (const std::string& item : PayTableItems()) {
        if (!text.empty()) text += ' ';
        text += item;
    }
    return text;
}

}  // namespace zebrovanta
