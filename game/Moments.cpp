#include "Moments.h"

namespace zebrovanta {

Celebration CelebrationOf(std::int64_t win, std::uint32_t totalBet) {
    const std::int64_t stake = totalBet;
    if (win <= stake) return Celebration::None;
    if (win < kMediumWinStakes * stake) return Celebration::Small;
    if (win < kBigWinStakes * stake) return Celebration::Medium;
    return Celebration::Big;
}

void LaunchFreeSpin(FreeSpinRun& run) { ++run.Played; }

FreeSpinNews FinishSpinInRun(FreeSpinRun& run, std::int64_t spinWin, std::uint32_t award,
                             std::uint32_t owed) {
    FreeSpinNews news;
    const bool freeSpin = run.Awarded > 0;
    if (freeSpin) {
        run.Won += spinWin;
        news.Retriggered = award;
    } else {
        news.Started = award;
    }
    run.Awarded += award;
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

std::vector<Told> SpinEndTold(const MachineState& state, const FreeSpinNews& news,
                              std::int64_t bonusWin, const FreeSpinRun& run) {
    std::vector<Told> told;
    if (news.Started > 0) told.push_back({FreeSpinsWonPhrase(news.Started)});
    if (news.Retriggered > 0) told.push_back({FreeSpinsRetriggerPhrase(news.Retriggered)});
    if (news.Ended) told.push_back({FreeSpinsTotalPhrase(news.Total)});
    if (bonusWin > 0) told.push_back({BonusWinPhrase(bonusWin)});
    const std::vector<LineRun> runs = WinningRuns(state);
    if (runs.size() > 1) told.push_back({WinPhrase(state.WinAmount)});
    for (const LineRun& line : runs) told.push_back({LinePhrase(line, state.LineBet), line.Line});
    if (told.empty() && run.Awarded > 0) told.push_back({FreeSpinOfPhrase(run)});
    return told;
}

std::string DoubleUpPhrase(std::int64_t result) {
    return result > 0 ? DoubleUpCollectPhrase(result) : DoubleUpLostPhrase();
}

}  // namespace zebrovanta
