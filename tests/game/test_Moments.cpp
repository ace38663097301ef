// What each moment means: how a win is celebrated, how a free-spin run is followed, and the
// words shown and spoken, held to literal texts.
#include <QTest>

#include "Moments.h"

using namespace zebrovanta;

Q_DECLARE_METATYPE(zebrovanta::Celebration)

class MomentsTest : public QObject {
    Q_OBJECT
private slots:
    // A return no greater than the stake is not celebrated; then small, medium from 5 stakes,
    // big from 20.
    void winsAreCelebratedByTheirSizeInStakes_data() {
        QTest::addColumn<qint64>("win");
        QTest::addColumn<uint>("totalBet");
        QTest::addColumn<Celebration>("celebration");
        QTest::newRow("nothing") << qint64{0} << 50u << Celebration::None;
        QTest::newRow("less than the stake") << qint64{20} << 50u << Celebration::None;
        QTest::newRow("the stake back") << qint64{50} << 50u << Celebration::None;
        QTest::newRow("one more than the stake") << qint64{51} << 50u << Celebration::Small;
        QTest::newRow("just under 5 stakes") << qint64{249} << 50u << Celebration::Small;
        QTest::newRow("5 stakes") << qint64{250} << 50u << Celebration::Medium;
        QTest::newRow("just under 20 stakes") << qint64{999} << 50u << Celebration::Medium;
        QTest::newRow("20 stakes") << qint64{1000} << 50u << Celebration::Big;
        QTest::newRow("one line, 2 credits") << qint64{2} << 1u << Celebration::Small;
        QTest::newRow("top stake, huge win") << qint64{2'000'000} << 500u << Celebration::Big;
    }
    void winsAreCelebratedByTheirSizeInStakes() {
        QFETCH(qint64, win);
        QFETCH(uint, totalBet);
        QFETCH(Celebration, celebration);
        QCOMPARE(CelebrationOf(win, totalBet), celebration);
    }

    // A run from its award to its last free spin: counted, retriggered and totalled.
    void aFreeSpinRunIsFollowedToItsTotal() {
        FreeSpinRun run;
        // A paid spin that awards nothing starts nothing.
        FreeSpinNews news = FinishSpinInRun(run, 30, 0, 0);
        QCOMPARE(news.Started, 0u);
        QVERIFY(!news.Ended);
        QCOMPARE(run.Awarded, 0u);
        // A paid spin awards 10: its own win is not the run's.
        news = FinishSpinInRun(run, 40, 10, 10);
        QCOMPARE(news.Started, 10u);
        QCOMPARE(news.Retriggered, 0u);
        QCOMPARE(run.Won, 0);
        for (std::uint32_t owed = 9; owed >= 7; --owed) {
            LaunchFreeSpin(run);
            news = FinishSpinInRun(run, 5, 0, owed);
            QVERIFY(!news.Ended);
        }
        QCOMPARE(QString::fromStdString(FreeSpinOfPhrase(run)), "Безплатни игри 3 от 10");
        // The fourth free spin retriggers 15 more.
        LaunchFreeSpin(run);
        news = FinishSpinInRun(run, 100, 15, 21);
        QCOMPARE(news.Started, 0u);
        QCOMPARE(news.Retriggered, 15u);
        QCOMPARE(QString::fromStdString(FreeSpinOfPhrase(run)), "Безплатни игри 4 от 25");
        for (std::uint32_t owed = 20; owed >= 1; --owed) {
            LaunchFreeSpin(run);
            QVERIFY(!FinishSpinInRun(run, 0, 0, owed).Ended);
        }
        LaunchFreeSpin(run);
        QCOMPARE(QString::fromStdString(FreeSpinOfPhrase(run)), "Безплатни игри 25 от 25");
        news = FinishSpinInRun(run, 1800, 0, 0);
        QVERIFY(news.Ended);
        QCOMPARE(news.Total, 3 * 5 + 100 + 1800);
        // The run is over: the next paid spin is no free spin.
        QCOMPARE(run.Awarded, 0u);
        QCOMPARE(run.Played, 0u);
        QCOMPARE(run.Won, 0);
        QVERIFY(!FinishSpinInRun(run, 0, 0, 0).Ended);
    }

    void theMomentsAreToldInWords_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const std::string& words, const char* expected) {
            QTest::newRow(name) << QString::fromStdString(words) << QString::fromUtf8(expected);
        };
        row("win", WinPhrase(80), "Печалба 80");
        row("no win", NoWinPhrase(), "Няма печалба");
        row("balance", BalancePhrase(5030), "Баланс 5030");
        row("line", LinePhrase({17, Kafe, 3, 1, 15}, 1), "Линия 17: 3 Кафе = 15");
        row("line at 4 a line", LinePhrase({2, Bira, 2, 1, 1}, 4), "Линия 2: 2 Бира = 4");
        row("line with a multiplier", LinePhrase({4, Bira, 3, 2, 30}, 2),
            "Линия 4: 3 Бира x2 = 60");
        row("free spins won", FreeSpinsWonPhrase(15), "Безплатни игри: 15");
        row("free spins retriggered", FreeSpinsRetriggerPhrase(10), "Безплатни игри +10");
        row("free spins total", FreeSpinsTotalPhrase(340), "Безплатни игри: общо 340");
        row("bonus", BonusTriggerPhrase(), "Бонус игра");
        row("bonus win", BonusWinPhrase(1800), "Бонус печалба 1800");
        row("double-up collected", DoubleUpCollectPhrase(3136), "Дубъл: записани 3136");
        row("double-up lost", DoubleUpLostPhrase(), "Дубъл: загубено");
    }
    void theMomentsAreToldInWords() {
        QFETCH(QString, words);
        QFETCH(QString, expected);
        QCOMPARE(words, expected);
    }
};

QTEST_APPLESS_MAIN(MomentsTest)
#include "test_Moments.moc"
