// The session's figures and the reality check's schedule, at moments the test chooses.
#include <QTest>

#include "DoubleUp.h"
#include "Session.h"
#include "SpinCycle.h"

using namespace zebrovanta;

class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void elapsedAndNet_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<qint64>("net");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("first frame") << 0LL << 0LL << "Сесия 0, 0:00:00";
        QTest::newRow("just under a second") << 999LL << -50LL << "Сесия -50, 0:00:00";
        QTest::newRow("an hour, two minutes, five seconds")
            << 3'725'000LL << 120LL << "Сесия +120, 1:02:05";
        QTest::newRow("ten hours") << 36'000'000LL << -4999LL << "Сесия -4999, 10:00:00";
    }
    void elapsedAndNet() {
        QFETCH(qint64, ms);
        QFETCH(qint64, net);
        QFETCH(QString, phrase);
        SessionFigures figures;
        figures.ElapsedMs = ms;
        figures.Net = net;
        QCOMPARE(QString::fromStdString(SessionPhrase(figures)), phrase);
    }

    // The figures come from the money as it moved: a game won, then its win gambled and lost.
    void figuresFollowTheMoney() {
        MachineState state;
        QVERIFY(TakeStake(state));  // 50
        state.WinAmount = 30;
        state.Balance += 30;
        state.Meters.LinesWon += 30;
        TakeIntoDoubleUp(state);
        ReturnFromDoubleUp(state, 0);
        const SessionFigures figures = FiguresOf(state, 61'000);
        QCOMPARE(figures.Net, -50);
        QCOMPARE(figures.Games, 1u);
        QCOMPARE(figures.Staked, 50);
        QCOMPARE(figures.Won, 0);
        const std::vector<std::string> expected{"Играете от 0:01:01", "Изиграни игри 1",
                                                "Заложено 50", "Спечелено 0", "Нетно -50"};
        QCOMPARE(RealityCheckItems(figures), expected);
    }

    // Every 30 minutes: due from minute 30 on until shown, then from minute 60 on, however late
    // the boundary that showed it came.
    void realityCheckSchedule() {
        RealityCheck check = RealityCheckEvery(30);
        QVERIFY(!RealityCheckDue(check, 29 * 60'000 + 59'999));
        QVERIFY(RealityCheckDue(check, 30 * 60'000));
        RealityCheckShown(check, 41 * 60'000);
        QVERIFY(!RealityCheckDue(check, 59 * 60'000));
        QVERIFY(RealityCheckDue(check, 60 * 60'000));
        RealityCheckShown(check, 95 * 60'000);  // a long feature ran past minute 90
        QVERIFY(!RealityCheckDue(check, 119 * 60'000));
        QVERIFY(RealityCheckDue(check, 120 * 60'000));
        QVERIFY(!RealityCheckDue(RealityCheck{}, 1'000'000'000));  // no option: never
    }
};

QTEST_MAIN(SessionTest)
#include "test_Session.moc"
