#pragma once
// The player's record: every game of the run, as a regulated machine recalls it. A game is one
// paid spin with everything that followed from it until the next stake: its free spins, its
// bonus chain and its double-up, each as steps in the order they happened, with the balance
// before the stake and after the last credit. The functions that move the money and take the
// picks write it as they act, so it is as complete as the accounting meters and agrees with
// them. It lives in the machine state, for the run only, like the balance.

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "Drink.h"
#include "Symbols.h"

namespace zebrovanta {

// The record keeps the newest games up to this many; older ones are dropped and counted.
inline constexpr std::size_t kKeptGames = 1000;
// A game whose caller handed in no time of day.
inline constexpr std::int32_t kTimeUnknown = -1;

// A spin stopped and its line win was credited. The lines it paid are not kept: the screen
// decides them by the pay table, which never changes (Recall.h reads them from it).
struct SpinStopped {
    // The fifteen visible symbols, four bits each (see SymbolAt).
    std::uint64_t Screen = 0;
    bool Free = false;  // a free spin of the game's run
    std::uint8_t BonusCount = 0;
    std::uint8_t SkaterCount = 0;
    std::uint8_t FreeSpinsAwarded = 0;  // the first award, or a retrigger in a free spin
    std::int64_t LineWin = 0;           // credits
};

// The screen's symbol in row 0..2 (top first) on reel 0..4.
constexpr SymbolId SymbolAt(const SpinStopped& spin, int row, int reel) {
    return static_cast<SymbolId>((spin.Screen >> (4 * (row * kReelCount + reel))) & 0xF);
}
constexpr void SetSymbolAt(SpinStopped& spin, int row, int reel, SymbolId symbol) {
    const int shift = 4 * (row * kReelCount + reel);
    spin.Screen = (spin.Screen & ~(std::uint64_t{0xF} << shift)) | (std::uint64_t{symbol} & 0xF)
                                                                       << shift;
}

struct BottlePicked {
    std::uint8_t Bottle = 0;  // 1..5
    std::uint8_t Multiplier = 0;
};

struct GlassOpened {
    std::uint8_t Glass = 0;  // 1..15
    std::uint32_t Sum = 0;
};

// The bonus chain's win was credited: line bet x multiplier x the sum opened three times.
struct BonusWon {
    std::uint32_t Sum = 0;
    std::uint8_t Multiplier = 0;
    std::uint32_t Win = 0;
};

// Double took the win out of the balance to gamble it.
struct DoubleUpTaken {
    std::int64_t Stake = 0;
};

// One rung decided, by a guess or by the joker (whose drink is the last guess).
struct DoubleUpPlayed {
    std::uint8_t Rung = 0;  // 1..7
    bool Joker = false;
    Drink Guess = Drink::Bira;
    Drink Drawn = Drink::Bira;
    bool Won = false;
    std::int64_t AtStake = 0;  // after the rung: its amount, or 0 when lost
};

// The double-up closed and handed this back to the balance (0 after a loss).
struct DoubleUpReturned {
    std::int64_t Amount = 0;
};

using GameStep = std::variant<SpinStopped, BottlePicked, GlassOpened, BonusWon, DoubleUpTaken,
                              DoubleUpPlayed, DoubleUpReturned>;

// What games moved, summed the way the accounting meters sum it.
struct RecordTotals {
    std::int64_t Staked = 0;
    std::int64_t LinesWon = 0;
    std::int64_t BonusesWon = 0;
    std::int64_t IntoDoubleUp = 0;
    std::int64_t FromDoubleUp = 0;
    std::uint64_t Games = 0;
    std::uint64_t FreeGames = 0;

    void Add(const RecordTotals& other);
};

struct RecordedGame {
    std::uint64_t Number = 0;  // 1 for the run's first game
    std::int32_t SecondOfDay = kTimeUnknown;
    std::uint32_t Lines = 0;
    std::uint32_t LineBet = 0;
    std::uint32_t TotalBet = 0;
    std::int64_t BalanceBefore = 0;  // before the stake was taken
    std::int64_t BalanceAfter = 0;   // after the game's last credit or debit so far
    std::vector<GameStep> Steps;
    RecordTotals Moved;  // what the steps moved, kept up as they are recorded
};

// The record of the run. Game n lives in slot (n - 1) % kKeptGames until a newer game takes
// the slot, reusing its steps' storage, so a spin seldom allocates.
struct PlayRecord {
    std::vector<RecordedGame> Slots;
    std::uint64_t GamesRecorded = 0;  // the newest game's number
    bool NextSpinFree = false;        // a free spin was launched and has not stopped yet
    std::size_t LastSpinStep = 0;     // where the newest game's last spin stands in its steps
    RecordTotals Dropped;             // what the dropped games moved
};

// Games kept, and games dropped because the record was full.
std::size_t KeptGames(const PlayRecord& record);
std::uint64_t DroppedGames(const PlayRecord& record);
// A kept game, counted back from the newest (0) to the oldest kept (KeptGames - 1).
const RecordedGame& RecalledGame(const PlayRecord& record, std::size_t back);

// A paid game begins: its stake has just been taken from `balanceBefore`.
void OpenGame(PlayRecord& record, std::int32_t secondOfDay, std::uint32_t lines,
              std::uint32_t lineBet, std::uint32_t totalBet, std::int64_t balanceBefore);
// A step of the newest game, with the balance after it. Nothing before the run's first game.
void RecordStep(PlayRecord& record, const GameStep& step, std::int64_t balance);
// The newest game's last spin, to add what the end of the spin counts after the line win: the
// Bonus symbols, the Skaters and their award. None before the run's first game.
SpinStopped* LastSpin(PlayRecord& record);

// What one game moved, summed afresh from its steps.
RecordTotals TotalsOf(const RecordedGame& game);
// What every game of the run moved, the dropped ones included: the accounting meters' figures.
RecordTotals RecordedTotals(const PlayRecord& record);
// The game's wins and what the double-up did to them: the balance after is the balance before,
// less the stake, plus this.
std::int64_t GameReturn(const RecordedGame& game);
// Balance before - stake + wins - taken into the double-up + returned from it = balance after.
bool GameReconciles(const RecordedGame& game);

// The memory the record holds, in bytes.
std::size_t RecordBytes(const PlayRecord& record);

}  // namespace zebrovanta
