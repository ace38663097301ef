// The bottle pick's rules: the deal of the five multipliers and the one pick.
#include <QTest>

#include <algorithm>
#include <set>

#include "BottleBonus.h"
#include "Screens.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

class BottleBonusTest : public QObject {
    Q_OBJECT
private slots:
    void theDealFollowsTheDraws_data() {
        QTest::addColumn<QList<uint>>("draws");
        QTest::addColumn<QList<uint>>("multipliers");  // behind bottles 1..5
        QTest::newRow("no repeats") << QList<uint>{2, 0, 4, 1, 3} << QList<uint>{3, 1, 5, 2, 4};
        QTest::newRow("a multiplier already dealt is drawn again")
            << QList<uint>{0, 0, 0, 1, 1, 0, 2, 4, 4, 3} << QList<uint>{1, 2, 3, 5, 4};
        QTest::newRow("the last bottle waits for the one multiplier left")
            << QList<uint>{4, 3, 2, 1, 4, 3, 2, 1, 0} << QList<uint>{5, 4, 3, 2, 1};
    }
    void theDealFollowsTheDraws() {
        QFETCH(QList<uint>, draws);
        QFETCH(QList<uint>, multipliers);
        RandomSource random;
        ScriptedDraws script(random);
        for (uint d : draws) script.Add(d);
        const BottleMultipliers dealt = DealBottleMultipliers(random);
        QCOMPARE(QList<uint>(dealt.begin(), dealt.end()), multipliers);
        QCOMPARE(script.Left(), std::size_t{0});
        QCOMPARE(script.LastRange(), 5u);
    }

    // Every deal is a permutation of 1..5, and all 120 orders come up.
    void realDealsAreEveryOrderOfOneToFive() {
        RandomSource random;
        random.Seed(20240611);
        std::set<BottleMultipliers> orders;
        for (int deal = 0; deal < 3000; ++deal) {
            BottleMultipliers dealt = DealBottleMultipliers(random);
            orders.insert(dealt);
            std::sort(dealt.begin(), dealt.end());
            QCOMPARE(dealt, (BottleMultipliers{1, 2, 3, 4, 5}));
        }
        QCOMPARE(orders.size(), std::size_t{120});
    }

    // The window comes up with nothing picked from a previous bonus and a fresh deal.
    void openingClearsThePicksAndDealsAnew() {
        MachineState state;
        state.BonusBottle = 4;
        state.BonusMultiplier = 2;
        state.GlassPrize = 900;
        RandomSource random;
        ScriptedDraws script(random);
        script.Add({1, 3, 0, 4, 2});
        BottleBonus bonus;
        OpenBottlePick(bonus, state, random);
        QCOMPARE(state.BonusBottle, 0);
        QCOMPARE(state.BonusMultiplier, 0);
        QCOMPARE(state.GlassPrize, 0u);
        QCOMPARE(bonus.Multipliers, (BottleMultipliers{2, 4, 1, 5, 3}));
        QVERIFY(bonus.BottlePickOpen);
    }

    void aPickTakesTheBottlesMultiplier_data() {
        QTest::addColumn<int>("bottle");
        QTest::addColumn<int>("multiplier");
        // Behind the bottles: 2, 4, 1, 5, 3.
        QTest::newRow("vodka") << 1 << 2;
        QTest::newRow("cognac") << 2 << 4;
        QTest::newRow("rakia") << 3 << 1;
        QTest::newRow("wine") << 4 << 5;
        QTest::newRow("beer") << 5 << 3;
    }
    void aPickTakesTheBottlesMultiplier() {
        QFETCH(int, bottle);
        QFETCH(int, multiplier);
        MachineState state;
        BottleBonus bonus{{2, 4, 1, 5, 3}, true};
        QVERIFY(PickBottle(bonus, state, bottle));
        QCOMPARE(state.BonusBottle, bottle);
        QCOMPARE(state.BonusMultiplier, multiplier);
        QVERIFY(!bonus.BottlePickOpen);
    }

    // One pick per bonus: a second click, on the same bottle or another, changes nothing.
    void laterClicksChangeNothing_data() {
        QTest::addColumn<int>("secondClick");
        for (int bottle = 1; bottle <= kBottleCount; ++bottle)
            QTest::addRow("then bottle %d", bottle) << bottle;
    }
    void laterClicksChangeNothing() {
        QFETCH(int, secondClick);
        MachineState state;
        BottleBonus bonus{{2, 4, 1, 5, 3}, true};
        QVERIFY(PickBottle(bonus, state, 3));
        QVERIFY(!PickBottle(bonus, state, secondClick));
        QCOMPARE(state.BonusBottle, 3);
        QCOMPARE(state.BonusMultiplier, 1);
    }

    void aClickBeforeTheWindowOpensIsIgnored() {
        MachineState state;
        BottleBonus bonus;
        QVERIFY(!PickBottle(bonus, state, 1));
        QCOMPARE(state.BonusBottle, 0);
        QCOMPARE(state.BonusMultiplier, 0);
    }
};

QTEST_APPLESS_MAIN(BottleBonusTest)
#include "test_BottleBonus.moc"
