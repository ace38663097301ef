// What the machine says in words: symbols named as the legend prints them, the result of a spin
// in sentences, and the legend as text. The words are held to literal texts and to the rules
// card, never to the game's own tables.
#include <QTest>

#include <random>

#include "LineEvaluation.h"
#include "Readings.h"
#include "RulesCard.h"
#include "Screens.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

class ReadingsTest : public QObject {
    Q_OBJECT
private slots:
    // The paying symbols by the legend's names, the others by the words the legend prints.
    void symbolsReadAsTheLegendNamesThem() {
        for (const rules::PayCardRow& row : rules::kPayCard)
            QCOMPARE(SymbolName(row.symbol), row.legendName);
        QCOMPARE(SymbolName(Bonus), "Бонус");
        QCOMPARE(SymbolName(Skater), "Скатер");
        QCOMPARE(SymbolName(X2), "x2");
        QCOMPARE(SymbolName(X5), "x5");
        QCOMPARE(SymbolName(X10), "x10");
        QCOMPARE(SymbolName(0), "");
        QCOMPARE(SymbolName(16), "");
    }

    // A stopped screen priced as the spin cycle prices it, then told in words.
    void aSpinIsToldInWords_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("lineBet");
        QTest::addColumn<QString>("summary");
        QTest::newRow("nothing") << QStringList{"Kafe   Bira   Salata Vino    Kartofi",
                                                "Vodka  Kafe   Bira   Salata  Vino",
                                                "Salata Vino   Vodka  Kartofi Bira"}
                                 << 1 << "Няма печалба.";
        // The middle row's two vodkas pay on lines 1, 20 and 21: 5 line bets each, at 3 a
        // line bet 15 credits.
        QTest::newRow("two vodkas on three lines")
            << QStringList{"Kafe   Bira   Salata  Vino    Kartofi",
                           "Vodka  Vodka  Kartofi Salata  Vino",
                           "Salata Kafe   Bira    Kartofi Bira"}
            << 3
            << "Печалба 45. Линия 1: 2 Водка, 15. Линия 20: 2 Водка, 15. Линия 21: 2 Водка, 15.";
        // The top row's vodka runs into the multipliers along seven lines.
        QTest::newRow("multipliers")
            << QStringList{"Vodka  X2   X2     X5      X10", "Skater Bira Salata Vino    Kartofi",
                           "Bonus  Vino Bira   Kartofi Bira"}
            << 1
            << "Печалба 204200. Линия 2: 5 Водка x200, 200000. Линия 12: 2 Водка x2, 10. "
               "Линия 23: 2 Водка x2, 10. Линия 34: 2 Водка x2, 10. Линия 39: 3 Водка x4, 160. "
               "Линия 42: 2 Водка x2, 10. Линия 48: 4 Водка x20, 4000.";
        QTest::newRow("three skaters and three bonus symbols")
            << QStringList{"Skater Bira   Salata Vino    Skater",
                           "Vodka  Kafe   Skater Bonus   Vino", "Bonus  Vino   Bonus  Kartofi Bira"}
            << 1 << "Безплатни игри: 10. Бонус игра.";
    }
    void aSpinIsToldInWords() {
        QFETCH(QStringList, rows);
        QFETCH(int, lineBet);
        QFETCH(QString, summary);
        MachineState state = Screen(qPrintable(rows[0]), qPrintable(rows[1]), qPrintable(rows[2]));
        state.LineBet = static_cast<std::uint32_t>(lineBet);
        state.WinAmount = EvaluateLines(state) * lineBet;
        QCOMPARE(QString::fromStdString(SpinSummary(state)), summary);
    }

    // The runs the summary tells are the runs that were paid: on random screens they add up
    // to what the lines paid, and each run's pay is the card's pay for its count times its
    // multiplier.
    void theRunsToldAreTheRunsPaid() {
        std::mt19937 dice(17);
        std::uniform_int_distribution<int> symbol(Kartofi, Vodka);
        for (int screen = 0; screen < 2000; ++screen) {
            MachineState state;
            for (std::size_t r = 0; r < kReelCount; ++r)
                for (std::size_t c = 1; c < kCellCount; ++c) {
                    // Now and then the reel's own multiplier, as the generator deals it.
                    const bool multiplier = r > 0 && dice() % 6 == 0;
                    state.ReelWindow[r][c] =
                        multiplier ? kReelMultiplier[r] : SymbolId(symbol(dice));
                }
            const std::int64_t paid = EvaluateLines(state);
            std::int64_t told = 0;
            for (const LineRun& run : WinningRuns(state)) {
                QCOMPARE(run.Pay, rules::CardPay(run.Symbol, run.Count) * run.Multiplier);
                QVERIFY(run.Pay > 0);
                told += run.Pay;
            }
            QCOMPARE(told, paid);
        }
    }

    // The legend as text: every pay of the card and every line's rows.
    void theLegendReadsEveryPayAndLine() {
        const QString text = QString::fromStdString(PayTableText());
        QVERIFY(text.contains("Водка: 5 - 1000, 4 - 200, 3 - 40, 2 - 5."));
        QVERIFY(text.contains("Картофи: 5 - 50, 4 - 10, 3 - 5."));
        for (const rules::PayCardRow& row : rules::kPayCard) {
            QString pays = QString(row.legendName) + ":";
            const char* separator = " ";
            for (int run = 5; run >= 2; --run) {
                if (row.runOf2to5[std::size_t(run - 2)] == 0) continue;
                pays += separator +
                        QString("%1 - %2").arg(run).arg(row.runOf2to5[std::size_t(run - 2)]);
                separator = ", ";
            }
            QVERIFY2(text.contains(pays + "."), qPrintable(pays));
        }
        for (std::size_t n = 0; n < rules::kPaylineCard.size(); ++n) {
            QString line = QString("Линия %1:").arg(n + 1);
            for (int row : rules::kPaylineCard[n]) line += QString(" %1").arg(row);
            QVERIFY2(text.contains(line + "."), qPrintable(line));
        }
    }

    // A reel read by its key: its three symbols top to bottom, by the legend's names.
    void aReelReadsTopToBottom_data() {
        QTest::addColumn<int>("reel");
        QTest::addColumn<QString>("read");
        QTest::newRow("reel 1") << 1 << "Барабан 1: Бонус, Водка, Кебапче";
        QTest::newRow("reel 4") << 4 << "Барабан 4: Скатер, x5, Наденица";
        QTest::newRow("reel 5") << 5 << "Барабан 5: x10, Бира, Салата";
    }
    void aReelReadsTopToBottom() {
        QFETCH(int, reel);
        QFETCH(QString, read);
        const MachineState state =
            Screen("Bonus    Kafe  Salata  Skater    X10", "Vodka    Vodka Kartofi X5        Bira",
                   "Kebapche Bonus Bonus   Nadenitsa Salata");
        QCOMPARE(QString::fromStdString(ReelPhrase(state, reel)), read);
    }

    // A screen reader moves through the legend an item at a time: the heading, the ten paying
    // symbols dearest first, the special symbols, the rules page, then a heading and one item per
    // line.
    void theLegendIsItemsToMoveThrough() {
        const std::vector<std::string> items = PayTableItems();
        QCOMPARE(items.size(), std::size_t{1 + 10 + 4 + 50 + 11});
        QCOMPARE(QString::fromStdString(items[1]), "Водка: 5 - 1000, 4 - 200, 3 - 40, 2 - 5.");
        QCOMPARE(QString::fromStdString(items[10]), "Картофи: 5 - 50, 4 - 10, 3 - 5.");
        QCOMPARE(QString::fromStdString(items[12]),
                 "3, 4 или 5 Скатер навсякъде дават 10, 15 или 20 безплатни игри.");
        QString last = "Линия 50:";
        for (int row : rules::kPaylineCard.back()) last += QString(" %1").arg(row);
        QCOMPARE(QString::fromStdString(items[25]), "Редове на линиите, 1 горе, 3 долу.");
        QCOMPARE(QString::fromStdString(items[75]), last + ".");
        for (const std::string& item : items) QVERIFY(item.back() == '.');
    }

    // The rules page, item by item after the special symbols, as the rules of play say it.
    void theRulesFollowTheSpecialSymbols_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("text");
        const auto row = [](int item, const char* text) {
            QTest::newRow(QByteArray::number(item).constData()) << item << QString::fromUtf8(text);
        };
        row(14, "Правила на играта.");
        row(15,
            "Всички 50 линии се изплащат при всяко завъртане, каквото и да показва ЛИНИИ: "
            "ЛИНИИ по КАНАЛ е само общият залог.");
        row(16, "Бонус и Скатер не плащат сами и прекъсват линията.");
        row(17,
            "Безплатните игри се въртят сами, през секунда и без залог; Скатер в тях добавя "
            "още.");
        row(18, "Бонус играта: изберете една от пет бутилки, те крият умножителите от 1 до 5.");
        row(19,
            "После отваряйте чаши: 15 чаши крият пет суми по три пъти, броя на Бонус по 5, "
            "10, 20, 50 и 150, и първата сума, открита три пъти, печели.");
        row(20, "Бонус печалбата е КАНАЛ по умножителя по сумата.");
        row(21, "ДУБЪЛ залага печалбата: познайте ВОДКА или БИРА, едно от две.");
        row(22,
            "Всяко познаване вдига сумата на 2, 4, 8, 16, 32, 64 и накрая 300 пъти "
            "печалбата; грешка губи всичко.");
        row(23, "ЖОКЕР печели една стъпка без познаване, веднъж до затварянето на играта.");
        row(24, "ЗАПИС прибира стигнатата сума по всяко време.");
        // The special symbols keep their place among the pays.
        row(11,
            "x2 на барабани 2 и 3, x5 на барабан 4 и x10 на барабан 5 заместват символа на "
            "линията и умножават печалбата.");
        row(13, "3 или повече Бонус навсякъде отварят бонус играта.");
    }
    void theRulesFollowTheSpecialSymbols() {
        QFETCH(int, item);
        QFETCH(QString, text);
        const std::vector<std::string> items = PayTableItems();
        QVERIFY(std::size_t(item) < items.size());
        QCOMPARE(QString::fromStdString(items[std::size_t(item)]), text);
    }
};

QTEST_APPLESS_MAIN(ReadingsTest)
#include "test_Readings.moc"
