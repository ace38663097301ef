// The player's record against the money: a long soak of the whole machine through the game's own
// functions, every game checked as it is played and the record as a whole against the
// accounting meters, with the oldest games dropped once a thousand are kept.
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

#include "LineEvaluation.h"
#include "PlayRecord.h"
#include "Recall.h"
#include "SoakMachine.h"
#include "SymbolCounts.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// Games the soak plays. The sanitizer build runs several times slower, so it plays fewer.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kSoakGames = 20'000;
#else
constexpr std::uint64_t kSoakGames = 100'000;
#endif

// What a game's steps must say of each other, whatever the player did: each spin's line win is
// what its screen's lines pay at the game's line bet, a bonus win is line bet x bottle x the sum
// opened three times (by the last glass), every rung follows the ladder from the stake taken into
// the double-up, the double-up hands back the last rung reached, and a finished game played the
// free spins it won.
void CheckSteps(const RecordedGame& game, bool finished) {
    const SpinStopped* spin = nullptr;
    std::uint32_t awarded = 0, freeSpins = 0;
    int bottleMultiplier = 0;
    std::vector<std::uint32_t> glasses;
    std::int64_t doubleStake = 0, atStake = 0;
    int rung = 0;
    for (const GameStep& step : game.Steps) {
        if (const auto* s = std::get_if<SpinStopped>(&step)) {
            spin = s;
            MachineState screen = ScreenOf(*s);
            QCOMPARE(s->LineWin, EvaluateLines(screen) * game.LineBet);
            QCOMPARE(std::uint32_t{s->BonusCount}, CountBonus(screen));
            QCOMPARE(std::uint32_t{s->SkaterCount}, CountSkater(screen));
            QCOMPARE(std::uint32_t{s->FreeSpinsAwarded}, FreeSpinAward(s->SkaterCount));
            awarded += s->FreeSpinsAwarded;
            freeSpins += s->Free;
            QCOMPARE(s->Free, spin != &std::get<SpinStopped>(game.Steps.front()));
            glasses.clear();
        } else if (const auto* bottle = std::get_if<BottlePicked>(&step)) {
            bottleMultiplier = bottle->Multiplier;
        } else if (const auto* glass = std::get_if<GlassOpened>(&step)) {
            glasses.push_back(glass->Sum);
        } else if (const auto* bonus = std::get_if<BonusWon>(&step)) {
            QCOMPARE(int(bonus->Multiplier), bottleMultiplier);
            QCOMPARE(int(std::count(glasses.begin(), glasses.end(), bonus->Sum)), 3);
            QCOMPARE(glasses.back(), bonus->Sum);
            QCOMPARE(bonus->Win, game.LineBet * bottleMultiplier * bonus->Sum);
        } else if (const auto* taken = std::get_if<DoubleUpTaken>(&step)) {
            QCOMPARE(taken->Stake, spin->LineWin);
            doubleStake = atStake = taken->Stake;
            rung = 0;
        } else if (const auto* played = std::get_if<DoubleUpPlayed>(&step)) {
            QCOMPARE(int(played->Rung), ++rung);
            QCOMPARE(played->AtStake, played->Won ? RungAmount(doubleStake, rung) : 0);
            if (!played->Joker) QCOMPARE(played->Won, played->Guess == played->Drawn);
            atStake = played->AtStake;
        } else if (const auto* back = std::get_if<DoubleUpReturned>(&step)) {
            QCOMPARE(back->Amount, atStake);
        }
    }
    if (finished) QCOMPARE(freeSpins, awarded);
    const RecordTotals fromSteps = TotalsOf(game);
    QCOMPARE(game.Moved.LinesWon, fromSteps.LinesWon);
    QCOMPARE(game.Moved.BonusesWon, fromSteps.BonusesWon);
    QCOMPARE(game.Moved.IntoDoubleUp, fromSteps.IntoDoubleUp);
    QCOMPARE(game.Moved.FromDoubleUp, fromSteps.FromDoubleUp);
    QCOMPARE(game.Moved.FreeGames, fromSteps.FreeGames);
}

}  // namespace

class PlayRecordTest : public QObject {
    Q_OBJECT
private slots:
    // Every game of a long run reconciles as it is played, its steps agree with each other, and
    // the kept and dropped games together agree with every accounting meter.
    void everyGameReconcilesWithTheMoney() {
        SoakMachine machine(20261218);
        const PlayRecord& record = machine.state.Record;
        QElapsedTimer clock;
        clock.start();
        std::uint64_t checkedGame = 0;
        while (machine.state.Meters.GamesPlayed < kSoakGames || machine.state.FreeSpins > 0) {
            machine.Step();
            if (record.GamesRecorded == 0) continue;
            const RecordedGame& newest = RecalledGame(record, 0);
            QCOMPARE(newest.Number, machine.state.Meters.GamesPlayed);
            QCOMPARE(newest.BalanceAfter, machine.state.Balance);
            QVERIFY2(GameReconciles(newest), qPrintable(QString::number(newest.Number)));
            if (newest.Number != checkedGame) {  // the game before it is finished: all of it
                if (KeptGames(record) > 1) CheckSteps(RecalledGame(record, 1), true);
                checkedGame = newest.Number;
            }
            if (QTest::currentTestFailed()) return;
        }
        const qint64 ms = clock.elapsed();

        const AccountingMeters& meters = machine.state.Meters;
        QCOMPARE(KeptGames(record), kKeptGames);
        QCOMPARE(DroppedGames(record), meters.GamesPlayed - kKeptGames);
        for (std::size_t back = 0; back < KeptGames(record); ++back) {
            const RecordedGame& game = RecalledGame(record, back);
            QCOMPARE(game.Number, meters.GamesPlayed - back);
            QVERIFY(GameReconciles(game));
            QVERIFY(game.SecondOfDay >= 0 && game.SecondOfDay < 86'400);
        }
        const RecordTotals totals = RecordedTotals(record);
        QCOMPARE(totals.Staked, meters.Staked);
        QCOMPARE(totals.LinesWon, meters.LinesWon);
        QCOMPARE(totals.BonusesWon, meters.BonusesWon);
        QCOMPARE(totals.IntoDoubleUp, meters.IntoDoubleUp);
        QCOMPARE(totals.FromDoubleUp, meters.FromDoubleUp);
        QCOMPARE(totals.Games, meters.GamesPlayed);
        QCOMPARE(totals.FreeGames, meters.FreeGamesPlayed);
        qInfo(
            "%llu games (%llu free spins, %llu bonus chains, %llu double-ups) in %lld ms; "
            "%zu kept in %zu bytes",
            static_cast<unsigned long long>(meters.GamesPlayed),
            static_cast<unsigned long long>(meters.FreeGamesPlayed),
            static_cast<unsigned long long>(machine.bonusChains),
            static_cast<unsigned long long>(machine.doubleUps), static_cast<long long>(ms),
            KeptGames(record), RecordBytes(record));
        QVERIFY(machine.bonusChains > 100 && machine.doubleUps > 1000);
        QVERIFY(meters.FreeGamesPlayed > 1000);
        QVERIFY(RecordBytes(record) <= 2'000'000);
    }

    // Past a thousand games the oldest gives up its place, newest first as ever; the start of a
    // run forgets the last run's games.
    void theOldestGamesAreDroppedAndCounted() {
        MachineState state;
        for (int n = 1; n <= 1003; ++n) {
            QVERIFY(TakeStake(state, n));
            state.Balance += state.TotalBet;  // keep the balance up; no game of its own
        }
        QCOMPARE(KeptGames(state.Record), 1000u);
        QCOMPARE(DroppedGames(state.Record), 3u);
        QCOMPARE(RecalledGame(state.Record, 0).Number, 1003u);
        QCOMPARE(RecalledGame(state.Record, 0).SecondOfDay, 1003);
        QCOMPARE(RecalledGame(state.Record, 999).Number, 4u);
        QCOMPARE(state.Record.Dropped.Games, 3u);
        QCOMPARE(state.Record.Dropped.Staked, 150);

        ResetMeters(state);
        QCOMPARE(KeptGames(state.Record), 0u);
        QCOMPARE(DroppedGames(state.Record), 0u);
    }
};

QTEST_MAIN(PlayRecordTest)
#include "test_PlayRecord.moc"
