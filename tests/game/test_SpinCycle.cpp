// The spin's tick schedule and the end-of-spin arithmetic.
#include <QTest>

#include <map>

#include "LineEvaluation.h"
#include "ReelGenerator.h"
#include "Screens.h"
#include "SpinCycle.h"
#include "SymbolCounts.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

// Checks a spin from launch to rest and the money and awards that follow it. Each slot builds its
// own MachineState, so nothing carries over between them, and the spins use a locally seeded or
// default RandomSource. The spin tests follow one order: the reels are set moving, AdvanceSpin is
// called until SpinOver, then StopReels resets the counters. The later tests skip the spinning and
// place symbols with Screen, then check the stake, line wins, trigger cells, free spins and bonus
// credit. Slots ending in _data supply the rows for the slot of the same name.
class SpinCycleTest : public QObject {
    Q_OBJECT
private slots:
    // A whole spin tick by tick: 273 ticks, a symbol step every 13, reels stopping after 8, 12,
    // 15, 18 and 21 steps, the intervals growing 1/5/10/15/20 ms, stopped reels at -125.
    void aSpinRunsTheWholeSchedule() {
        MachineState state;
        RandomSource random;
        random.Seed(5);
        DealOpeningScreen(state, random);
        // The opening deal leaves the reels flagged as spinning, so they are brought to rest
        // before the launch.
        StopReels(state);
        LaunchSpin(state, random);
        std::array<int, kReelCount> stepsMade{};
        // The index is the number of reels already stopped when the tick ends. Reel 1 stops on
        // tick 8 x 13 = 104, so ticks 1 to 103 count under index 0, and ticks 104 to 155, 52 of
        // them, under index 1.
        std::array<int, kReelCount> ticksAtInterval{};  // by interval index
        int ticks = 0;
        int shifts = 0;
        for (;;) {
            // Both copies are taken before the tick, because the tick that makes a reel's last
            // step also clears its flag. Read afterwards, that step would look like a change in a
            // resting reel.
            const auto moving = state.ReelSpinning;
            const auto before = state.ReelWindow;
            const SpinTick tick = AdvanceSpin(state, random);
            ++ticks;
            // Bounds the loop: if SpinOver never came, the test would fail here instead of running
            // for ever.
            QVERIFY(ticks <= kTicksPerSpin);
            // Offsets run from -125 to -5 in steps of 10 px, which is 13 positions, so every
            // thirteenth tick wraps round and shifts the symbols by one cell.
            QCOMPARE(tick.CellsChanged, ticks % 13 == 0);
            if (tick.CellsChanged) {
                ++shifts;
                for (int r = 0; r < kReelCount; ++r) {
                    const auto i = std::size_t(r);
                    if (moving[i])
                        ++stepsMade[i];
                    else
                        QCOMPARE(state.ReelWindow[i], before[i]);
                }
            }
            // The exit stands after the cell check so that the last shift, the 21st, is still
            // counted, and before the interval checks, since no wait follows the last tick. The
            // interval counts therefore add up to 272, not 273.
            if (tick.SpinOver) break;
            const int stopped = ReelsStopped(state.SpinStep);
            QCOMPARE(tick.IntervalMs, kTickIntervalMs[std::size_t(stopped)]);
            ++ticksAtInterval[std::size_t(stopped)];
            for (int r = 0; r < kReelCount; ++r) {
                const auto i = std::size_t(r);
                QCOMPARE(state.ReelSpinning[i], r >= stopped);
                // Moving reels share the one SpinOffset; a stopped reel stays at -125 whatever the
                // others do.
                QCOMPARE(state.ReelOffset[i], r < stopped ? -125 : state.SpinOffset);
                QVERIFY(state.ReelOffset[i] >= -125 && state.ReelOffset[i] <= -5);
            }
        }
        QCOMPARE(ticks, 273);
        QCOMPARE(shifts, 21);
        QCOMPARE(stepsMade, (std::array<int, kReelCount>{8, 12, 15, 18, 21}));
        // The tick that makes a reel's last step already runs at the next, slower interval.
        QCOMPARE(ticksAtInterval, (std::array<int, kReelCount>{103, 52, 39, 39, 39}));
        // SpinOver only reports the end. StopReels is what returns the step count and the offset
        // to their starting values, ready for the next launch.
        StopReels(state);
        QCOMPARE(state.SpinStep, 0u);
        QCOMPARE(state.SpinOffset, -125);
        for (int r = 0; r < kReelCount; ++r) {
            QCOMPARE(state.ReelOffset[std::size_t(r)], -125);
            QVERIFY(!state.ReelSpinning[std::size_t(r)]);
        }
    }

    // The nominal spin length is the sum of the intervals the ticks ask for: the first tick
    // starts at 1 ms, and each tick's interval is the wait before the next.
    void theNominalSpinLastsAbout2119Milliseconds() {
        MachineState state;
        RandomSource random;
        LaunchSpin(state, random);
        // Counts the 1 ms wait before the first tick, which no tick reports.
        int total = 1;
        for (;;) {
            const SpinTick tick = AdvanceSpin(state, random);
            if (tick.SpinOver) break;
            total += tick.IntervalMs;
        }
        // The 104 is the initial 1 ms plus the 103 ticks that ask for 1 ms. The sum is 104 + 260 +
        // 390 + 585 + 780 = 2119.
        QCOMPARE(total, 104 * 1 + 52 * 5 + 39 * 10 + 39 * 15 + 39 * 20);
    }

    // How fast each reel scrolls, tick by tick: 10 px per tick over the tick's interval while
    // it moves, nothing at rest, including the opening screen whose reels keep their flags.
    void eachReelsSpeedFollowsTheSchedule() {
        MachineState state;
        RandomSource random;
        random.Seed(3);
        DealOpeningScreen(state, random);
        // Shows that the flags are still set after the deal, so the zero speeds checked next can't
        // come from the flags alone.
        QVERIFY(state.ReelSpinning[0]);
        for (int r = 0; r < kReelCount; ++r) QCOMPARE(ReelSpeed(state, r), 0);
        StopReels(state);
        LaunchSpin(state, random);
        // Speeds of reels 1..5 after each tick, sampled at the first tick of each stage.
        const std::map<int, std::array<int, kReelCount>> expected{
            {1, {10000, 10000, 10000, 10000, 10000}},
            {13 * 8, {0, 2000, 2000, 2000, 2000}},
            {13 * 12, {0, 0, 1000, 1000, 1000}},
            {13 * 15, {0, 0, 0, 666, 666}},
            {13 * 18, {0, 0, 0, 0, 500}},
            {13 * 21 - 1, {0, 0, 0, 0, 500}}};
        // Counts the samples actually compared. Without it, a spin that ended early would skip the
        // later entries and still pass.
        std::size_t sampled = 0;
        // The loop condition itself makes the tick, so the body sees the state after tick 1, 2 and
        // so on up to 272; tick 273 ends the loop. That is why the last sample is at 13 * 21 - 1.
        // Speeds are whole pixels per second: 10 px over 15 ms gives 666.
        for (int tick = 1; !AdvanceSpin(state, random).SpinOver; ++tick) {
            const auto found = expected.find(tick);
            if (found == expected.end()) continue;
            ++sampled;
            for (int r = 0; r < kReelCount; ++r)
                QCOMPARE(ReelSpeed(state, r), found->second[std::size_t(r)]);
        }
        QCOMPARE(sampled, expected.size());
        StopReels(state);
        for (int r = 0; r < kReelCount; ++r) QCOMPARE(ReelSpeed(state, r), 0);
    }

    void runningASpinAtOnceDealsWhatTheTicksDeal() {
        MachineState ticked, direct;
        RandomSource a, b;
        // Equal seeds give both machines the same random sequence, so the windows can match only
        // while both ways of spinning use it alike.
        a.Seed(11);
        b.Seed(11);
        DealOpeningScreen(ticked, a);
        DealOpeningScreen(direct, b);
        // The spins follow on from one another with the same generators, so a difference in the
        // number of random draws in one spin would tend to show up in later ones.
        for (int spin = 0; spin < 50; ++spin) {
            ticked.ReelSpinning.fill(true);
            while (!AdvanceSpin(ticked, a).SpinOver) {
            }
            // Resets the step count; without this the next round would carry on from the finished
            // spin's steps.
            StopReels(ticked);
            direct.ReelSpinning.fill(true);
            RunSpinToRest(direct, b);
            QCOMPARE(direct.ReelWindow, ticked.ReelWindow);
        }
    }

    void theStakeIsTakenOnlyWhenCovered_data() {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<bool>("launched");
        QTest::addColumn<qint64>("balanceAfter");
        // The default stake is 50 credits. A balance of exactly 50 is enough and leaves 0, while
        // 49 is refused and stays untouched.
        QTest::newRow("balance equals the stake") << qint64(50) << true << qint64(0);
        QTest::newRow("one credit short") << qint64(49) << false << qint64(49);
        QTest::newRow("plenty") << qint64(5000) << true << qint64(4950);
    }
    void theStakeIsTakenOnlyWhenCovered() {
        QFETCH(qint64, balance);
        QFETCH(bool, launched);
        QFETCH(qint64, balanceAfter);
        MachineState state;
        state.Balance = balance;
        // A win mark left over from an earlier game, planted to see that it is cleared even when
        // the stake is refused.
        state.LineWins[4] = 1;
        QCOMPARE(TakeStake(state), launched);
        QCOMPARE(state.Balance, balanceAfter);
        QCOMPARE(int(state.LineWins[4]), 0);  // the old lines go either way
    }

    void startDoesNothingWhileOff() {
        MachineState state;
        state.StartEnabled = false;
        // With start off, TakeStake leaves everything alone, including this old win mark. That
        // differs from a balance that is too small, where the marks are cleared.
        state.LineWins[0] = 1;
        QVERIFY(!TakeStake(state));
        QCOMPARE(state.Balance, qint64(5000));
        QCOMPARE(int(state.LineWins[0]), 1);
    }

    // Rakia, Rakia from the middle of reel 1 pays 4 on lines 1, 20 and 21 (reel 3 breaks each).
    void theLineWinIsCreditedTimesTheLineBet() {
        MachineState state =
            Screen("Kafe      Salata Kartofi Bonus  Vino", "Rakia     Rakia  Koniak  Skater Bira",
                   "Nadenitsa Bonus  Skater  Kafe   Vino");
        // Three lines paying 4 each at a line bet of 3 give 3 x 4 x 3 = 36, which takes the
        // balance from 100 to 136.
        state.LineBet = 3;
        state.Balance = 100;
        QCOMPARE(CreditLineWin(state), qint64(36));
        QCOMPARE(state.WinAmount, qint64(36));
        QCOMPARE(state.Balance, qint64(136));
        for (int n = 1; n <= kLineCount; ++n)
            QCOMPARE(int(state.LineWins[std::size_t(n - 1)]), int(n == 1 || n == 20 || n == 21));
    }

    void aScreenWithoutWinsCreditsNothing() {
        MachineState state =
            Screen("Kafe    Salata Kartofi Bonus  Vino", "Koniak  Rakia  Koniak  Skater Bira",
                   "Nadenitsa Bonus Skater Kafe   Vino");
        // A stale win from before; the unchanged balance shows that it isn't paid again.
        state.WinAmount = 77;
        QCOMPARE(CreditLineWin(state), qint64(0));
        QCOMPARE(state.Balance, qint64(5000));
    }

    void theTopLineWinIsCreditedInSixtyFourBits() {
        MachineState state =
            Screen("Vodka X2 X2 X5 X10", "Vodka X2 X2 X5 X10", "Vodka X2 X2 X5 X10");
        state.LineBet = 10;
        state.Balance = 0;
        // Every line starting at a vodka and running through the multipliers pays 200,000.
        const qint64 win = CreditLineWin(state);
        // Fifty lines at 200,000 each and a line bet of 10 come to 100,000,000 credits.
        QCOMPARE(win, qint64(50) * 200000 * 10);
        QCOMPARE(state.Balance, win);
    }

    void countsAndAwards_data() {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<uint>("bonus");
        QTest::addColumn<uint>("skaters");
        QTest::addColumn<uint>("freeSpins");
        QTest::newRow("two of each award nothing") << "Bonus Kafe Kafe Kafe Skater"
                                                   << "Kafe Bonus Kafe Skater Kafe"
                                                   << "Kafe Kafe Kafe Kafe Kafe" << 2u << 2u << 0u;
        QTest::newRow("three skaters anywhere") << "Skater Kafe Kafe Kafe Kafe"
                                                << "Kafe Kafe Skater Kafe Kafe"
                                                << "Kafe Kafe Kafe Kafe Skater" << 0u << 3u << 10u;
        QTest::newRow("four skaters") << "Skater Skater Kafe Kafe Kafe"
                                      << "Kafe Kafe Skater Kafe Kafe"
                                      << "Kafe Kafe Kafe Skater Bonus" << 1u << 4u << 15u;
        QTest::newRow("five skaters and five bonus")
            << "Skater Bonus Skater Bonus Skater"
            << "Bonus Skater Bonus Skater Bonus"
            << "Kafe Kafe Kafe Kafe Kafe" << 5u << 5u << 20u;
    }
    void countsAndAwards() {
        QFETCH(QString, top);
        QFETCH(QString, middle);
        QFETCH(QString, bottom);
        QFETCH(uint, bonus);
        QFETCH(uint, skaters);
        QFETCH(uint, freeSpins);
        MachineState state = Screen(qPrintable(top), qPrintable(middle), qPrintable(bottom));
        // In the row with two visible Skaters, counting these five as well would give 7 and
        // wrongly award free spins.
        for (auto& cells : state.ReelWindow) cells[0] = Skater;  // the hidden cell never counts
        QCOMPARE(CountBonus(state), bonus);
        QCOMPARE(CountSkater(state), skaters);
        QCOMPARE(BonusChainDue(state), bonus >= 3);
        // The Bonus count is kept here even when it is too low for the chain: the first row leaves
        // 2.
        QCOMPARE(state.GlassBase, bonus);
        AwardFreeSpins(state);
        QCOMPARE(state.FreeSpins, freeSpins);
    }

    // The cells framed as a feature's trigger: every visible Bonus or Skater once there are three
    // or more of it, none below three; the hidden entering cell never.
    void triggerCellsAreFramedFromThreeOn_data() {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QString>("bonusCells");
        QTest::addColumn<QString>("skaterCells");
        // Cells are written "reel.row", reel 1..5, row 1 top .. 3 bottom.
        QTest::newRow("two of each: none") << "Bonus Kafe Kafe Kafe Skater"
                                           << "Kafe Bonus Kafe Skater Kafe"
                                           << "Kafe Kafe Kafe Kafe Kafe"
                                           << ""
                                           << "";
        QTest::newRow("three Bonus") << "Bonus Kafe Kafe Kafe Kafe"
                                     << "Kafe Kafe Bonus Kafe Kafe"
                                     << "Kafe Kafe Kafe Kafe Bonus"
                                     << "1.1 3.2 5.3"
                                     << "";
        QTest::newRow("four Skaters and two Bonus") << "Skater Skater Kafe Kafe Kafe"
                                                    << "Kafe Kafe Skater Bonus Kafe"
                                                    << "Kafe Kafe Kafe Skater Bonus"
                                                    << ""
                                                    << "1.1 2.1 3.2 4.3";
        QTest::newRow("five of each") << "Skater Bonus Skater Bonus Skater"
                                      << "Bonus Skater Bonus Skater Bonus"
                                      << "Kafe Kafe Kafe Kafe Kafe"
                                      << "1.2 2.1 3.2 4.1 5.2"
                                      << "1.1 2.2 3.1 4.2 5.1";
    }
    void triggerCellsAreFramedFromThreeOn() {
        QFETCH(QString, top);
        QFETCH(QString, middle);
        QFETCH(QString, bottom);
        QFETCH(QString, bonusCells);
        QFETCH(QString, skaterCells);
        MachineState state = Screen(qPrintable(top), qPrintable(middle), qPrintable(bottom));
        for (auto& cells : state.ReelWindow) cells[0] = Bonus;  // the hidden cell never counts
        // Lists flagged cells reel by reel, then top to bottom, so the expected strings must use
        // that order. Cell 0 is not skipped: a flag on the hidden cell would appear as "1.0" and
        // fail the comparison.
        const auto written = [](const CellFlags& cells) {
            QStringList list;
            for (std::size_t reel = 0; reel < kReelCount; ++reel)
                for (std::size_t cell = 0; cell < kCellCount; ++cell)
                    if (cells[reel][cell]) list << QString("%1.%2").arg(reel + 1).arg(cell);
            return list.join(' ');
        };
        QCOMPARE(written(TriggerCells(state, Bonus)), bonusCells);
        QCOMPARE(written(TriggerCells(state, Skater)), skaterCells);
        // Every row shows well over three Kafe, yet none is framed, because only the trigger
        // symbols count.
        QCOMPARE(written(TriggerCells(state, Kafe)), QString());
    }

    void freeSpinsWonDuringFreeSpinsAddUp() {
        MachineState state = Screen("Skater Kafe Kafe Kafe Kafe", "Kafe Kafe Skater Kafe Kafe",
                                    "Kafe Kafe Kafe Kafe Skater");
        // One of the 5 is used by the spin, leaving 4, and three Skaters add 10, making 14. The
        // award adds to what is owed instead of replacing it.
        state.FreeSpins = 5;
        TakeFreeSpin(state);
        AwardFreeSpins(state);
        QCOMPARE(state.FreeSpins, 14u);
    }

    void theBonusWinIsLineBetTimesMultiplierTimesPrize() {
        MachineState state;
        // Leftover picks from an earlier bonus, all of which ClearBonusPicks must zero. The values
        // for the win are set only after that call, or they would be wiped too.
        state.BonusMultiplier = 3;
        state.BonusBottle = 2;
        state.GlassPrize = 99;
        ClearBonusPicks(state);
        QCOMPARE(state.BonusMultiplier, 0);
        QCOMPARE(state.BonusBottle, 0);
        QCOMPARE(state.GlassPrize, 0u);
        state.LineBet = 10;
        state.BonusMultiplier = 5;
        state.GlassPrize = 750;  // 150 x five Bonus symbols, the largest prize
        state.Balance = 1;
        // 10 x 5 x 750 = 37500. The win is read before it is credited, because CreditBonusWin
        // overwrites GlassPrize with the win and a later call would multiply that instead.
        QCOMPARE(BonusWin(state), 37500u);
        CreditBonusWin(state);
        QCOMPARE(state.GlassPrize, 37500u);
        QCOMPARE(state.Balance, qint64(37501));
    }
};

// Runs the slots without creating an application object. None is needed, as the ticks are made by
// direct calls and not by a timer.
QTEST_APPLESS_MAIN(SpinCycleTest)
#include "test_SpinCycle.moc"
