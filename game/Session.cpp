/*
 * Derives a session's figures from the machine's meters, puts them into words, and schedules the
 * reality check. RealityCheckEvery sets the first due time; after each showing RealityCheckShown
 * must move it on, or the check stays due.
 */
#include "Session.h"

namespace zebrovanta {

SessionFigures FiguresOf(const MachineState& state, std::int64_t elapsedMs) {
    const AccountingMeters& m = state.Meters;
    SessionFigures figures;
    figures.ElapsedMs = elapsedMs;
    figures.Net = state.Balance - m.OpeningBalance;
    figures.Games = m.GamesPlayed;
    figures.Staked = m.Staked;
    // Stakes taken into the double-up leave the wins and its returns come back: 100 doubled to 200
    // counts 200, 100 lost counts 0.
    figures.Won = m.LinesWon + m.BonusesWon - m.IntoDoubleUp + m.FromDoubleUp;
    return figures;
}

std::string ElapsedText(std::int64_t elapsedMs) {
    // Negative time counts as zero, which keeps twoDigits within 0 to 99.
    const std::int64_t seconds = elapsedMs < 0 ? 0 : elapsedMs / 1000;
    const auto twoDigits = [](std::int64_t value) {
        return std::string{static_cast<char>('0' + value / 10),
                           static_cast<char>('0' + value % 10)};
    };
    return std::to_string(seconds / 3600) + ':' + twoDigits(seconds / 60 % 60) + ':' +
           twoDigits(seconds % 60);
}

std::string NetText(std::int64_t net) {
    std::string text = std::to_string(net);
    if (net > 0) text.insert(text.begin(), '+');
    return text;
}

std::string SessionPhrase(const SessionFigures& figures) {
    return "Сесия " + NetText(figures.Net) + ", " + ElapsedText(figures.ElapsedMs);
}

std::vector<std::string> RealityCheckItems(const SessionFigures& figures) {
    return {"Играете от " + ElapsedText(figures.ElapsedMs),
            "Изиграни игри " + std::to_string(figures.Games),
            "Заложено " + std::to_string(figures.Staked),
            "Спечелено " + std::to_string(figures.Won), "Нетно " + NetText(figures.Net)};
}

RealityCheck RealityCheckEvery(int minutes) {
    RealityCheck check;
    check.IntervalMs = std::int64_t{minutes} * 60'000;
    check.NextDueMs = check.IntervalMs;
    return check;
}

void RealityCheckShown(RealityCheck& check, std::int64_t elapsedMs) {
    // An interval of zero means never, and would divide by zero below.
    if (check.IntervalMs <= 0) return;
    // Missed intervals are skipped: with 1800000 ms, a check shown at 4000000 is next due at
    // 5400000.
    check.NextDueMs = (elapsedMs / check.IntervalMs + 1) * check.IntervalMs;
}

}  // namespace zebrovanta
