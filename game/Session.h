#pragma once
// The session in figures: where the balance stands against the run's opening balance, how long
// the run has lasted, and the reality check that shows them at a set interval. The rules read no
// clock: the caller hands in the milliseconds since the machine's first frame.

#include <cstdint>
#include <string>
#include <vector>

#include "MachineState.h"

namespace zebrovanta {

struct SessionFigures {
    std::int64_t ElapsedMs = 0;
    std::int64_t Net = 0;  // balance - opening balance
    std::uint64_t Games = 0;
    std::int64_t Staked = 0;
    std::int64_t Won = 0;  // what the games handed back: wins, and what the double-up made of them
};

SessionFigures FiguresOf(const MachineState& state, std::int64_t elapsedMs);

// "1:02:05": hours, minutes, seconds.
std::string ElapsedText(std::int64_t elapsedMs);
// "+120", "-50", "0".
std::string NetText(std::int64_t net);
// "Сесия +120, 1:02:05": the margin's line and the spoken figures.
std::string SessionPhrase(const SessionFigures& figures);

// The reality check's figures, a sentence each: time played, games, staked, won, net.
std::vector<std::string> RealityCheckItems(const SessionFigures& figures);

// When the reality check comes: at the first game boundary once each interval has passed.
struct RealityCheck {
    std::int64_t IntervalMs = 0;  // 0: never
    std::int64_t NextDueMs = 0;
};

RealityCheck RealityCheckEvery(int minutes);
// True when a check is due at a game boundary at `elapsedMs`.
constexpr bool RealityCheckDue(const RealityCheck& check, std::int64_t elapsedMs) {
    return check.IntervalMs > 0 && elapsedMs >= check.NextDueMs;
}
// The check was shown at `elapsedMs`: the next comes after the interval it fell in.
void RealityCheckShown(RealityCheck& check, std::int64_t elapsedMs);

}  // namespace zebrovanta
