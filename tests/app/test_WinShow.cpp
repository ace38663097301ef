// A medium or big win is shown over the reels, by its size in stakes, never by its amount; input
// the rules take ends the show at once and does what it does without one.
#include <QTest>

#include <optional>

#include "MachineTest.h"
#include "PlayerHand.h"
#include "Screens.h"
#include "WindowTesting.h"
#include "kit/Artwork.h"
#include "kit/WinShow.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// Line 1 (the middle row) pays 3 Kafe, 15 a credit of line bet, and nothing else pays.
MachineState ThreeKafe() {
    return Screen("Kartofi   Salata   Kebapche Kartofi Salata",
                  "Kafe      Kafe     Kafe     Salata  Vino",
                  "Nadenitsa Kebapche Salata   Kafe    Kebapche");
}
// Line 1 pays 5 Salata, 100 a credit of line bet, and nothing else pays.
MachineState FiveSalata() {
    return Screen("Kartofi   Nadenitsa Kebapche Kartofi Nadenitsa",
                  "Salata    Salata    Salata   Salata  Salata",
                  "Nadenitsa Kebapche  Kartofi  Kafe    Kebapche");
}

}  // namespace

Q_DECLARE_METATYPE(zebrovanta::MachineState)

class WinShowTest : public MachineTest {
    Q_OBJECT

    std::optional<ShortPauses> pauses;

    // The spin stops on `screen` with `lines` lines at 1 a line: every line pays, the lines only
    // set the stake.
    void StopOn(const MachineState& screen, std::uint32_t lines) {
        const std::int64_t balance = State().Balance;
        State() = screen;
        State().Balance = balance;
        State().LineCount = lines;
        State().TotalBet = lines;
        Form1().AssignCellPictures();
        Form1().FinishSpin();
    }

private slots:
    void initTestCase() { RegisterGameFont(); }
    void init() {
        QVERIFY(OpenMachine());
        pauses.emplace(Form1().Pause);
    }
    void cleanup() {
        Form1().Timer1->stop();
        pauses.reset();
        program.reset();
    }

    void aWinIsShownByItsSizeInStakes_data() {
        QTest::addColumn<MachineState>("screen");
        QTest::addColumn<uint>("lines");
        QTest::addColumn<qint64>("win");
        QTest::addColumn<QString>("title");
        QTest::newRow("15 on a stake of 15") << ThreeKafe() << 15u << qint64{15} << QString();
        QTest::newRow("15 on 14: just above the stake")
            << ThreeKafe() << 14u << qint64{15} << QString();
        QTest::newRow("15 on 4: under 5 stakes") << ThreeKafe() << 4u << qint64{15} << QString();
        QTest::newRow("15 on 3: 5 stakes")
            << ThreeKafe() << 3u << qint64{15} << QString("ГОЛЯМА ПЕЧАЛБА");
        QTest::newRow("100 on 6: under 20 stakes")
            << FiveSalata() << 6u << qint64{100} << QString("ГОЛЯМА ПЕЧАЛБА");
        QTest::newRow("100 on 5: 20 stakes")
            << FiveSalata() << 5u << qint64{100} << QString("ОГРОМНА ПЕЧАЛБА");
        QTest::newRow("100 on 50: 2 stakes, more credits than 15 on 3")
            << FiveSalata() << 50u << qint64{100} << QString();
    }
    void aWinIsShownByItsSizeInStakes() {
        QFETCH(MachineState, screen);
        QFETCH(uint, lines);
        QFETCH(qint64, win);
        QFETCH(QString, title);
        StopOn(screen, lines);
        QCOMPARE(State().WinAmount, win);
        QCOMPARE(Form1().Show->Showing(), !title.isEmpty());
        QCOMPARE(Form1().Show->isVisible(), !title.isEmpty());
        if (title.isEmpty()) return;
        QCOMPARE(Form1().Show->Title(), title);
        // It counts up to the win and then goes by itself.
        QTRY_COMPARE_WITH_TIMEOUT(Form1().Show->CountShown(), win, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!Form1().Show->isVisible(), 5000);
    }

    // Space during a show spins exactly as it does with no show, and the show is gone at once.
    void aKeyTheRulesTakeEndsTheShow_data() {
        QTest::addColumn<bool>("showing");
        QTest::newRow("during a show") << true;
        QTest::newRow("with no show") << false;
    }
    void aKeyTheRulesTakeEndsTheShow() {
        QFETCH(bool, showing);
        StopOn(FiveSalata(), showing ? 5 : 50);
        QCOMPARE(Form1().Show->Showing(), showing);
        const std::int64_t before = State().Balance;
        QTest::keyClick(&Form1(), Qt::Key_Space);
        QVERIFY(Form1().Timer1->isActive());
        QCOMPARE(State().Balance, before - State().TotalBet);
        QVERIFY(!Form1().Show->Showing());
        QVERIFY(!Form1().Show->isVisible());
    }

    // The numbers the banner counts through: up from 0 over the first half, then the win.
    void theCountRisesToTheWin() {
        QCOMPARE(WinShow::CountAt(1000, 0, 2000), 0);
        QVERIFY(WinShow::CountAt(1000, 500, 2000) > 500);  // quick at first
        QVERIFY(WinShow::CountAt(1000, 999, 2000) < 1000);
        QCOMPARE(WinShow::CountAt(1000, 1000, 2000), 1000);
        QCOMPARE(WinShow::CountAt(1000, 1900, 2000), 1000);
    }
};

QTEST_MAIN(WinShowTest)
#include "test_WinShow.moc"
