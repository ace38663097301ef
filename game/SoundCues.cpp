/*
 * Turns spin steps, wins, symbol counts and free-spin news into cues, and cues into file names.
 * The functions keep no state and play nothing: each answers from its arguments, so the caller
 * decides when to ask. Win sizes come from CelebrationOf, through WinCue for a spin and directly
 * for a run's total.
 */
#include "SoundCues.h"

#include "SpinCycle.h"
#include "SymbolCounts.h"

namespace zebrovanta {

// The names stand in the order of Cue and are found by its value: Land2 is 3, which picks "land2".
// A cue inserted in the enum needs its name at the same place here.
const char* CueName(Cue cue) {
    static constexpr std::array<const char*, kCueCount> kNames{
        "press",        "spin",           "land1",
        "land2",        "land3",          "land4",
        "land5",        "win_small",      "win_medium",
        "win_big",      "bonus_symbols",  "skater_symbols",
        "bonus_start",  "free_spins",     "free_spins_more",
        "bottle_pick",  "bottle_uncover", "glass_open",
        "glass_match",  "glass_uncover",  "double_guess",
        "double_win",   "double_lose",    "double_collect",
        "double_joker", "free_spin_win",  "free_spins_total",
        "bottle_roll",  "glass_roll",     "linger_pulse"};
    return kNames[static_cast<std::size_t>(cue)];
}

std::optional<Cue> PressCue(bool acts) {
    if (!acts) return std::nullopt;
    return Cue::Press;
}

std::optional<Cue> LandingCue(std::uint32_t spinStep) {
    static constexpr std::array<Cue, kReelCount> kLandings{Cue::Land1, Cue::Land2, Cue::Land3,
                                                           Cue::Land4, Cue::Land5};
    // Matches the exact step: 12 gives Land2, 13 gives nothing. The step stands still between two
    // shifts, so asking on every tick would repeat the landing.
    for (std::size_t reel = 0; reel < kReelStopSteps.size(); ++reel)
        if (spinStep == kReelStopSteps[reel]) return kLandings[reel];
    return std::nullopt;
}

std::optional<Cue> WinCue(std::int64_t win, std::uint32_t totalBet) {
    switch (CelebrationOf(win, totalBet)) {
        case Celebration::None:
            break;
        case Celebration::Small:
            return Cue::WinSmall;
        case Celebration::Medium:
            return Cue::WinMedium;
        case Celebration::Big:
            return Cue::WinBig;
    }
    return std::nullopt;
}

const char* MusicName(Music music) {
    return music == Music::Feature ? "music_feature" : "music_base";
}

Music MusicFor(const FreeSpinRun& run, bool bonusChain) {
    return bonusChain || run.Awarded > 0 ? Music::Feature : Music::Base;
}

ResultCues SpinResultCues(const MachineState& state, const FreeSpinRun& run) {
    ResultCues cues;
    cues.Win = WinCue(state.WinAmount, state.TotalBet);
    // Replaces the size of a win but never creates one: an empty Win stays empty.
    if (cues.Win && run.Awarded > 0) cues.Win = Cue::FreeSpinWin;
    if (CountBonus(state) >= kBonusThreshold) cues.Bonus = Cue::BonusSymbols;
    if (FreeSpinAward(CountSkater(state)) > 0) cues.Skater = Cue::SkaterSymbols;
    return cues;
}

std::optional<Cue> FreeSpinsCue(const FreeSpinNews& news, std::uint32_t totalBet) {
    // An award outranks the run's close when the news holds both.
    if (news.Started > 0) return Cue::FreeSpinsWon;
    if (news.Retriggered > 0) return Cue::FreeSpinsMore;
    if (news.Ended && CelebrationOf(news.Total, totalBet) != Celebration::None)
        return Cue::FreeSpinsTotal;
    return std::nullopt;
}

// A bottle uncovers every second: a roll fills each second. The sums uncover 300 ms apart, too
// fast for a roll each: one roll rises under all fifteen.
UncoverCues BottleUncoverCues() { return {Cue::BottleRoll, std::nullopt, Cue::BottleUncover}; }
// Linger is left out of both lists and keeps its default, LingerPulse.
UncoverCues GlassUncoverCues() { return {std::nullopt, Cue::GlassRoll, Cue::GlassUncover}; }

Cue GlassCue(bool decided) { return decided ? Cue::GlassMatch : Cue::GlassOpen; }

Cue DoubleStepCue(bool won) { return won ? Cue::DoubleWin : Cue::DoubleLose; }

}  // namespace zebrovanta
