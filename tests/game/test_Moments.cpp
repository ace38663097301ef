// What each moment means: how a win is celebrated, how a free-spin run is followed, and the
// words shown and spoken, held to literal texts.
#include <QTest>

#include "LineEvaluation.h"
#include "Moments.h"
#include "Screens.h"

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
        QCOMPARE(news.Game, 0u);  // no free spin stopped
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
        QCOMPARE(news.Game, 4u);
        QCOMPARE(news.Of, 25u);
        QCOMPARE(QString::fromStdString(FreeSpinOfPhrase(run)), "Безплатни игри 4 от 25");
        for (std::uint32_t owed = 20; owed >= 1; --owed) {
            LaunchFreeSpin(run);
            QVERIFY(!FinishSpinInRun(run, 0, 0, owed).Ended);
        }
        LaunchFreeSpin(run);
        QCOMPARE(QString::fromStdString(FreeSpinOfPhrase(run)), "Безплатни игри 25 от 25");
        news = FinishSpinInRun(run, 1800, 0, 0);
        QVERIFY(news.Ended);
        QCOMPARE(news.Game, 25u);  // the last game keeps its place though the run is over
        QCOMPARE(news.Of, 25u);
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
        row("stake", StakePhrase(20, 2, 40), "Линии 20, канал 2, залог 40");
        row("how to spin", SpinKeyPhrase(), "СТАРТ: интервал");
        row("bottle prompt", BottlePickPrompt(), "Изберете бутилка: клавиши 1 до 5");
        row("bottle picked", BottlePickedPhrase(4, 3), "Бутилка 4: X3");
        row("glass prompt", GlassPickPrompt(),
            "Изберете три чаши с еднакви суми: стрелки и интервал");
        row("glass opened", GlassOpenedPhrase(6, 20, 1), "Чаша 6: 20");
        row("glass opened, two alike", GlassOpenedPhrase(6, 20, 2), "Чаша 6: 20, две еднакви");
        row("glass opened, three alike", GlassOpenedPhrase(11, 450, 3),
            "Чаша 11: 450, три еднакви");
        row("bonus win closes", OkKeyPhrase(), "OK: Ентър");
        row("double-up opens", DoubleUpPrompt(80, true),
            "Дубъл 80: ВОДКА или БИРА? V, B, ЖОКЕР J, ЗАПИС Z");
        row("double-up opens, joker used", DoubleUpPrompt(160, false),
            "Дубъл 160: ВОДКА или БИРА? V, B, ЗАПИС Z");
        row("vodka", DrinkWord(Drink::Vodka), "ВОДКА");
        row("beer", DrinkWord(Drink::Bira), "БИРА");
        row("joker", JokerWord(), "ЖОКЕР");
        row("rung won", DoubleUpStepPhrase("ВОДКА", true, 160), "ВОДКА: печели 160");
        row("rung lost", DoubleUpStepPhrase("БИРА", false, 0), "БИРА: губи");
        row("free spin's place", FreeSpinCountPhrase({10, 7, 0}), "Игра 7 от 10");
    }
    void theMomentsAreToldInWords() {
        QFETCH(QString, words);
        QFETCH(QString, expected);
        QCOMPARE(words, expected);
    }

    // What the message line tells in turn once a spin has been paid, each phrase with the line it
    // names in brackets, phrases parted by " | ".
    void theEndOfASpinIsToldInTurn_data() {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<uint>("lineBet");
        QTest::addColumn<uint>("started");
        QTest::addColumn<uint>("retriggered");
        QTest::addColumn<qint64>("total");  // -1: the run goes on
        QTest::addColumn<qint64>("bonusWin");
        QTest::addColumn<uint>("played");  // the run's free spins so far; 0: no run
        QTest::addColumn<QString>("told");
        const char* quiet[] = {"Kartofi Salata Bira Koniak Rakia",
                               "Nadenitsa Kebapche Vino Kartofi Kafe"};
        QTest::newRow("nothing") << quiet[0] << "Kafe Bira Salata Kafe Vino" << quiet[1] << 1u << 0u
                                 << 0u << qint64{-1} << qint64{0} << 0u << "";
        QTest::newRow("one line tells its pay alone")
            << quiet[0] << "Kafe Kafe Kafe Salata Vino" << quiet[1] << 1u << 0u << 0u << qint64{-1}
            << qint64{0} << 0u << "Линия 1: 3 Кафе = 15 [1]";
        QTest::newRow("three lines: the win, then each line at 2 a line")
            << quiet[0] << "Vodka Vodka Salata Kafe Bira" << quiet[1] << 2u << 0u << 0u
            << qint64{-1} << qint64{0} << 0u
            << "Печалба 30 | Линия 1: 2 Водка = 10 [1] | Линия 20: 2 Водка = 10 [20] | "
               "Линия 21: 2 Водка = 10 [21]";
        QTest::newRow("free spins won first")
            << quiet[0] << "Kafe Kafe Kafe Salata Vino" << quiet[1] << 1u << 10u << 0u << qint64{-1}
            << qint64{0} << 0u << "Безплатни игри: 10 | Линия 1: 3 Кафе = 15 [1]";
        QTest::newRow("a retrigger")
            << quiet[0] << "Kafe Bira Salata Kafe Vino" << quiet[1] << 1u << 0u << 15u << qint64{-1}
            << qint64{0} << 4u << "Безплатни игри +15";
        QTest::newRow("the run's total, then the bonus win")
            << quiet[0] << "Kafe Bira Salata Kafe Vino" << quiet[1] << 1u << 0u << 0u << qint64{340}
            << qint64{1800} << 0u << "Безплатни игри: общо 340 | Бонус печалба 1800";
        QTest::newRow("a free spin with nothing keeps the count")
            << quiet[0] << "Kafe Bira Salata Kafe Vino" << quiet[1] << 1u << 0u << 0u << qint64{-1}
            << qint64{0} << 7u << "Безплатни игри 7 от 10";
    }
    void theEndOfASpinIsToldInTurn() {
        QFETCH(QString, top);
        QFETCH(QString, middle);
        QFETCH(QString, bottom);
        QFETCH(uint, lineBet);
        QFETCH(uint, started);
        QFETCH(uint, retriggered);
        QFETCH(qint64, total);
        QFETCH(qint64, bonusWin);
        QFETCH(uint, played);
        QFETCH(QString, told);
        MachineState state =
            testing::Screen(qPrintable(top), qPrintable(middle), qPrintable(bottom));
        state.LineBet = lineBet;
        state.WinAmount = EvaluateLines(state) * lineBet;
        FreeSpinNews news;
        news.Started = started;
        news.Retriggered = retriggered;
        news.Ended = total >= 0;
        news.Total = total >= 0 ? total : 0;
        FreeSpinRun run;
        if (played > 0) run = {10, played, 0};
        QStringList seen;
        for (const Told& item : SpinEndTold(state, news, bonusWin, run))
            seen << QString::fromStdString(item.Phrase) +
                        (item.Line > 0 ? QString(" [%1]").arg(item.Line) : QString());
        QCOMPARE(seen.join(" | "), told);
    }

    // The spoken help: the game, the lines and the stake per line (канал explained), the spin
    // and the other keys, in under half a minute of speech (espeak-ng in Bulgarian at Orca's
    // rate said the opening's 69 characters in 5.8 s: 310 characters take about 26 s).
    void theHelpTellsTheGameShort() {
        QStringList phrases;
        for (const std::string& phrase : HowToPlayPhrases())
            phrases << QString::fromStdString(phrase);
        const QString help = phrases.join(". ");
        QVERIFY2(help.size() <= 310, qPrintable(QString::number(help.size())));
        for (const char* words :
             {"5 барабана и 50 линии", "брой линии", "канал, залогът на една линия",
              "Интервал: завъртане", "Д: дубъл", "F1: таблица", "R: ", "1 до 5: ", "M: звук"})
            QVERIFY2(help.contains(QString::fromUtf8(words)), words);
        QCOMPARE(QString::fromStdString(HelpKeyPhrase()), QString("Помощ: F2"));
    }

    void theDoubleUpsEndIsTold() {
        QCOMPARE(QString::fromStdString(DoubleUpPhrase(3136)), QString("Дубъл: записани 3136"));
        QCOMPARE(QString::fromStdString(DoubleUpPhrase(0)), QString("Дубъл: загубено"));
    }

    // What a spin says, most important first and short: the win or its absence and the balance
    // after a paid spin, and the double-up when it is open; in a free-spin run the game that
    // stopped and its win, the run's growth, and at its end its size, total and the balance;
    // after a bonus chain only the balance or the game (the chain told its wins).
    void aSpinsNewsIsShort_data() {
        QTest::addColumn<QStringList>("phrases");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const std::vector<std::string>& phrases,
                            const char* expected) {
            QStringList list;
            for (const std::string& phrase : phrases) list << QString::fromStdString(phrase);
            QTest::newRow(name) << list << QString::fromUtf8(expected);
        };
        FreeSpinNews paid;
        FreeSpinNews started;
        started.Started = 10;
        FreeSpinNews seventh;
        seventh.Game = 7;
        seventh.Of = 10;
        FreeSpinNews retriggered = seventh;
        retriggered.Retriggered = 10;
        retriggered.Of = 20;
        FreeSpinNews last;
        last.Game = 10;
        last.Of = 10;
        last.Ended = true;
        last.Total = 340;
        row("paid spin, win", SpinNewsPhrases(80, 0, 5030, paid, true),
            "Печалба 80|Баланс 5030|Дубъл: Д");
        row("paid spin, nothing", SpinNewsPhrases(0, 0, 4950, paid, false),
            "Няма печалба|Баланс 4950");
        row("paid spin, bonus", SpinNewsPhrases(30, 1800, 6830, paid, true),
            "Баланс 6830|Дубъл: Д");
        row("run starts with a win", SpinNewsPhrases(80, 0, 5030, started, false),
            "Печалба 80|Безплатни игри: 10");
        row("run starts, no win", SpinNewsPhrases(0, 0, 4950, started, false),
            "Безплатни игри: 10");
        row("free spin, win", SpinNewsPhrases(40, 0, 5070, seventh, false), "Игра 7: печалба 40");
        row("free spin, nothing", SpinNewsPhrases(0, 0, 5030, seventh, false), "Игра 7");
        row("free spin retriggers", SpinNewsPhrases(15, 0, 5045, retriggered, false),
            "Игра 7: печалба 15|Още 10 игри, общо 20");
        row("free spin with a bonus", SpinNewsPhrases(0, 900, 5930, seventh, false), "Игра 7");
        row("last free spin", SpinNewsPhrases(20, 0, 5400, last, true),
            "Игра 10 от 10: печалба 20|Безплатни игри: общо 340|Баланс 5400|Дубъл: Д");
        row("last free spin, nothing", SpinNewsPhrases(0, 0, 5380, last, false),
            "Игра 10 от 10|Безплатни игри: общо 340|Баланс 5380");
        row("R in a run", FreeSpinRunPhrases({10, 4, 30}, 30), "Игра 4 от 10|Печалба 30|Общо 30");
        row("R in a run, nothing last", FreeSpinRunPhrases({20, 5, 30}, 0), "Игра 5 от 20|Общо 30");
        row("sound off", {SoundPhrase(true)}, "Звук изключен");
        row("sound on", {SoundPhrase(false)}, "Звук включен");
        row("bonus due with a win", BonusDuePhrases(60), "Печалба 60|Бонус игра");
        row("bonus due", BonusDuePhrases(0), "Бонус игра");
        row("double-up collected", DoubleUpEndPhrases(160, 5110),
            "Дубъл: записани 160|Баланс 5110");
        row("double-up lost", DoubleUpEndPhrases(0, 4950), "Дубъл: загубено|Баланс 4950");
    }
    void aSpinsNewsIsShort() {
        QFETCH(QStringList, phrases);
        QFETCH(QString, expected);
        QCOMPARE(phrases.join('|'), expected);
    }
};

QTEST_APPLESS_MAIN(MomentsTest)
#include "test_Moments.moc"
