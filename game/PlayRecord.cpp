/*
 * Keeps a run's games in a ring of at most kKeptGames slots and works out totals and balance
 * checks from them. OpenGame claims a slot and has to come before RecordStep or LastSpin have a
 * game to act on. RecordStep then appends to the newest game and keeps its Moved sums current.
 * When a slot is reused, those sums go into Dropped, so RecordedTotals still covers the whole run.
 */
#include "PlayRecord.h"

#include <cstdint>

namespace zebrovanta {

namespace {

// Steps a reused slot keeps room for: a game with a few wins and a double-up.
constexpr std::size_t kReusedSteps = 8;

// Game 1 sits in slot 0, game 1000 in slot 999 and game 1001 in slot 0 again. A number of 0 would
// wrap the unsigned subtraction, so NewestGame tests for it first.
std::size_t SlotOf(std::uint64_t number) {
    return static_cast<std::size_t>((number - 1) % kKeptGames);
}

RecordedGame* NewestGame(PlayRecord& record) {
    if (record.GamesRecorded == 0) return nullptr;
    return &record.Slots[SlotOf(record.GamesRecorded)];
}

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

// What one step moved, added to the totals.
void Count(RecordTotals& totals, const GameStep& step) {
    // The generic lambda takes the picks and rungs, which move no credits; where both match, a
    // lambda with a named type wins over it. A new step type that moves money would land there
    // uncounted unless it gets its own lambda.
    std::visit(Overloaded{
                   [&](const SpinStopped& spin) {
                       totals.LinesWon += spin.LineWin;
                       totals.FreeGames += spin.Free;
                   },
                   [&](const BonusWon& bonus) { totals.BonusesWon += bonus.Win; },
                   [&](const DoubleUpTaken& taken) { totals.IntoDoubleUp += taken.Stake; },
                   [&](const DoubleUpReturned& back) { totals.FromDoubleUp += back.Amount; },
                   [](const auto&) {},
               },
               step);
}

}  // namespace

void RecordTotals::Add(const RecordTotals& other) {
    Staked += other.Staked;
    LinesWon += other.LinesWon;
    BonusesWon += other.BonusesWon;
    IntoDoubleUp += other.IntoDoubleUp;
    FromDoubleUp += other.FromDoubleUp;
    Games += other.Games;
    FreeGames += other.FreeGames;
}

std::size_t KeptGames(const PlayRecord& record) { return record.Slots.size(); }

std::uint64_t DroppedGames(const PlayRecord& record) {
    return record.GamesRecorded - record.Slots.size();
}

// Needs back below KeptGames. With 1003 games recorded, back 999 means game 4, in slot 3.
const RecordedGame& RecalledGame(const PlayRecord& record, std::size_t back) {
    return record.Slots[SlotOf(record.GamesRecorded - back)];
}

void OpenGame(PlayRecord& record, std::int32_t secondOfDay, std::uint32_t lines,
              std::uint32_t lineBet, std::uint32_t totalBet, std::int64_t balanceBefore) {
    const std::uint64_t number = ++record.GamesRecorded;
    // Until the ring is full, game n is appended at index n - 1, which is just what SlotOf gives.
    if (record.Slots.size() < kKeptGames) {
        record.Slots.emplace_back();
    } else {
        // The oldest game gives up its slot; what it moved stays in the run's totals.
        record.Dropped.Add(record.Slots[SlotOf(number)].Moved);
    }
    RecordedGame& game = record.Slots[SlotOf(number)];
    game.Number = number;
    game.SecondOfDay = secondOfDay;
    game.Lines = lines;
    game.LineBet = lineBet;
    game.TotalBet = totalBet;
    game.BalanceBefore = balanceBefore;
    game.BalanceAfter = balanceBefore - totalBet;
    game.Moved = RecordTotals{};
    game.Moved.Staked = totalBet;
    game.Moved.Games = 1;
    // A slot keeps its storage for the next game, unless a long free-spin run made it large.
    if (game.Steps.capacity() > kReusedSteps)
        std::vector<GameStep>().swap(game.Steps);
    else
        game.Steps.clear();
    record.NextSpinFree = false;
    record.LastSpinStep = SIZE_MAX;  // no spin yet
}

void RecordStep(PlayRecord& record, const GameStep& step, std::int64_t balance) {
    RecordedGame* game = NewestGame(record);
    if (game == nullptr) return;
    // Taken before the push, the size is the index the new step will get.
    if (std::holds_alternative<SpinStopped>(step)) record.LastSpinStep = game->Steps.size();
    game->Steps.push_back(step);
    Count(game->Moved, step);
    game->BalanceAfter = balance;
}

SpinStopped* LastSpin(PlayRecord& record) {
    RecordedGame* game = NewestGame(record);
    // OpenGame's SIZE_MAX ends here, so a game with no spin yet gives null. The pointer returned
    // below goes into Steps, and the next RecordStep may invalidate it.
    if (game == nullptr || record.LastSpinStep >= game->Steps.size()) return nullptr;
    return std::get_if<SpinStopped>(&game->Steps[record.LastSpinStep]);
}

RecordTotals TotalsOf(const RecordedGame& game) {
    RecordTotals totals;
    totals.Staked = game.TotalBet;
    totals.Games = 1;
    for (const GameStep& step : game.Steps) Count(totals, step);
    return totals;
}

RecordTotals RecordedTotals(const PlayRecord& record) {
    RecordTotals totals = record.Dropped;
    for (const RecordedGame& game : record.Slots) totals.Add(TotalsOf(game));
    return totals;
}

// A line win of 40 taken into the double-up and returned as 80 gives 40 - 40 + 80 = 80.
std::int64_t GameReturn(const RecordedGame& game) {
    const RecordTotals totals = TotalsOf(game);
    return totals.LinesWon + totals.BonusesWon - totals.IntoDoubleUp + totals.FromDoubleUp;
}

bool GameReconciles(const RecordedGame& game) {
    return game.BalanceBefore - game.TotalBet + GameReturn(game) == game.BalanceAfter;
}

std::size_t RecordBytes(const PlayRecord& record) {
    std::size_t bytes = sizeof(PlayRecord) + record.Slots.capacity() * sizeof(RecordedGame);
    for (const RecordedGame& game : record.Slots) bytes += game.Steps.capacity() * sizeof(GameStep);
    return bytes;
}

}  // namespace zebrovanta
