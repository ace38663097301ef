#pragma once
// Which sound each moment of the game makes. The sounds themselves are made by tools/sounds at
// build time and played by kit/Sound; here is only the choice, so the table of moments to sounds
// is one place and can be read and tested without a window.
//
// A moment that makes no sound gives no cue (an empty optional): a button that does not act, a
// spin that returned no more than its stake.

#include <array>
#include <cstdint>
#include <optional>

#include "MachineState.h"
#include "Moments.h"

namespace zebrovanta {

enum class Cue : std::uint8_t {
    Press,      // a button that acts is pressed
    SpinStart,  // the reels start
    Land1,      // reel 1 comes to rest ...
    Land2,
    Land3,
    Land4,
    Land5,           // ... reel 5, the lowest and heaviest
    WinSmall,        // a win above the stake, below 5 stakes
    WinMedium,       // 5 to 20 stakes
    WinBig,          // 20 stakes and more
    BonusSymbols,    // three or more Bonus symbols on the stopped reels
    SkaterSymbols,   // three or more Skater symbols on the stopped reels
    BonusStart,      // the bottle pick opens: the bonus chain begins
    FreeSpinsWon,    // a run of free spins is awarded
    FreeSpinsMore,   // a free spin adds free spins to its run
    BottlePick,      // the player's bottle is uncorked
    BottleUncover,   // one bottle's multiplier is uncovered
    GlassOpen,       // the player opens a glass
    GlassMatch,      // the third glass of one sum: the glass pick is won
    GlassUncover,    // one glass's sum is uncovered
    DoubleGuess,     // a guess of vodka or beer is made
    DoubleWin,       // a rung of the double-up is won
    DoubleLose,      // the double-up is lost
    DoubleCollect,   // the amount reached is collected
    DoubleJoker,     // the joker wins a rung
    FreeSpinWin,     // a free spin returns more than its stake: lighter than a paid spin's win
    FreeSpinsTotal,  // the run's last free spin has stopped and the run won more than the stake
    // The suspense of the bonus chain's waits. Each is a soft bed started before a pause and
    // shorter than it, so the reveal that ends the pause resolves it.
    BottleRoll,   // a drum roll rising under the second before a bottle uncovers
    GlassRoll,    // a roll rising under the fifteen sums uncovering, 300 ms apart
    LingerPulse,  // a ticking pulse under the six seconds after the last uncovering
};
inline constexpr int kCueCount = static_cast<int>(Cue::LingerPulse) + 1;

// The game's own music: a short loop under the base game and another under the features (a
// run of free spins, the bonus chain). It plays under the sounds, quieter than they are.
enum class Music : std::uint8_t { Base, Feature };
inline constexpr int kMusicCount = 2;
// The file name of a loop, without extension: "music_base", "music_feature".
const char* MusicName(Music music);
// The loop of the moment: the features' while a run of free spins is on (from its award to its
// last free spin) or the bonus chain plays, else the base game's.
Music MusicFor(const FreeSpinRun& run, bool bonusChain);

// The file name of a cue's sound, without extension: "land3", "win_big".
const char* CueName(Cue cue);

// A button press: a soft press when the button acts, nothing when it is greyed.
std::optional<Cue> PressCue(bool acts);

// The tick that has just made symbol step `spinStep`: the landing of the reel that stops at that
// step (reels 1..5 after 8, 12, 15, 18 and 21 steps), or nothing while every reel moves on.
std::optional<Cue> LandingCue(std::uint32_t spinStep);

// A win sized in total stakes: nothing for a return no greater than the stake, then small,
// medium or big.
std::optional<Cue> WinCue(std::int64_t win, std::uint32_t totalBet);

// The sounds of the stopped screen, all at once: the last reel's landing, the line win's
// celebration, and the triggers of the features the Bonus and Skater symbols start.
struct ResultCues {
    Cue Landing = Cue::Land5;
    std::optional<Cue> Win;
    std::optional<Cue> Bonus;
    std::optional<Cue> Skater;
};
// `run` is the free-spin run as the spin stopped: a spin stopping while a run is on is one of its
// free spins, and its win above the stake sounds the free spin's own lighter win.
ResultCues SpinResultCues(const MachineState& state, const FreeSpinRun& run);

// Free spins awarded at the end of a spin: a new run or more for the run under way; and the
// run's close, a fanfare for its total when that is more than the stake (`totalBet`), nothing
// for less.
std::optional<Cue> FreeSpinsCue(const FreeSpinNews& news, std::uint32_t totalBet);

// The suspense under the uncovering that ends a pick: a bed before each pause between reveals
// (`Step`, or once before the first pause when it lasts the whole uncovering: `Whole`), the
// reveal's own sound, and a pulse under the wait after the last.
struct UncoverCues {
    std::optional<Cue> Step;   // before each pause between two reveals
    std::optional<Cue> Whole;  // once, before the first pause
    Cue Reveal = Cue::BottleUncover;
    Cue Linger = Cue::LingerPulse;
};
UncoverCues BottleUncoverCues();
UncoverCues GlassUncoverCues();

// The glass pick's opened glass: a clink, or the match when it is the third of its sum.
Cue GlassCue(bool decided);

// A rung of the double-up decided: won or lost.
Cue DoubleStepCue(bool won);

}  // namespace zebrovanta
