// The accounting meters against the balance: they move with every credit and debit, and a long
// soak of the whole machine (paid and free spins at mixed stakes, bonus chains with random picks,
// double-ups played at random) never lets them drift from the balance or a value leave its range.
#include <QTest>

#include "MachineStart.h"
#include "Screens.h"
#include "SoakMachine.h"
#include "SpinCycle.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

class AccountingTest : public QObject {
    Q_OBJECT
private slots:
    // Each way money moves is counted on its own meter, by the function that moves it.
    void eachMoveOfMoneyHasItsMeter() {
        MachineState state;
        RandomSource random;
        StartMachine(state, random);
        QCOMPARE(state.Meters.OpeningBalance, 5000);

        QVERIFY(TakeStake(state));  // 50 lines at 1
        QCOMPARE(state.Meters.Staked, 50);
        QCOMPARE(state.Meters.GamesPlayed, 1u);

        state.ReelWindow = Screen("Vodka Vodka Vodka Vodka Vodka", "Bira Bira Bira Bira Bira",
                                  "Kafe Kafe Kafe Kafe Kafe")
                               .ReelWindow;
        const std::int64_t lineWin = CreditLineWin(state);
        QVERIFY(lineWin > 0);
        QCOMPARE(state.Meters.LinesWon, lineWin);

        state.LineBet = 2;
        state.BonusMultiplier = 3;
        state.GlassPrize = 150;
        CreditBonusWin(state);
        QCOMPARE(state.Meters.BonusesWon, 900);

        TakeIntoDoubleUp(state);
        QCOMPARE(state.Meters.IntoDoubleUp, lineWin);
        ReturnFromDoubleUp(state, 2 * lineWin);
        QCOMPARE(state.Meters.FromDoubleUp, 2 * lineWin);

        state.FreeSpins = 1;
        TakeFreeSpin(state);
        TakeFreeSpin(state);  // none owed any more: nothing is counted
        QCOMPARE(state.Meters.FreeGamesPlayed, 1u);
        QCOMPARE(state.Balance, 5000 - 50 + lineWin + 900 - lineWin + 2 * lineWin);
        QVERIFY(MetersReconcile(state));

        // A refused start moves nothing.
        state.Balance = 10;
        state.Meters.OpeningBalance += 10 - AccountedBalance(state.Meters);
        QVERIFY(!TakeStake(state));
        QCOMPARE(state.Meters.Staked, 50);
        QCOMPARE(state.Meters.GamesPlayed, 1u);
    }

    // 100,000 spins of the whole machine, the invariant and the ranges checked after each.
    void aLongSoakNeverLetsTheMetersDrift() {
        SoakMachine machine(20261215);
        constexpr std::uint64_t kSpins = 100'000;
        while (machine.state.Meters.GamesPlayed + machine.state.Meters.FreeGamesPlayed < kSpins) {
            machine.Step();
            if (QTest::currentTestFailed()) return;
        }
        const AccountingMeters& meters = machine.state.Meters;
        qInfo(
            "%llu paid and %llu free spins, %llu bonus chains, %llu double-ups (%llu jokers), "
            "%llu refused starts; balance %lld",
            static_cast<unsigned long long>(meters.GamesPlayed),
            static_cast<unsigned long long>(meters.FreeGamesPlayed),
            static_cast<unsigned long long>(machine.bonusChains),
            static_cast<unsigned long long>(machine.doubleUps),
            static_cast<unsigned long long>(machine.jokers),
            static_cast<unsigned long long>(machine.refusedStarts),
            static_cast<long long>(machine.state.Balance));
        // Every feature was reached many times, so the soak covered what it claims.
        QVERIFY(machine.bonusChains > 100);
        QVERIFY(meters.FreeGamesPlayed > 1000);
        QVERIFY(machine.doubleUps > 1000);
        QCOMPARE(machine.jokers, 1u);
    }
};

QTEST_MAIN(AccountingTest)
#include "test_Accounting.moc"
