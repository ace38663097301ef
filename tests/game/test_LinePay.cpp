// Line pays and the evaluation of a whole screen.
#include <QTest>

#include "LineEvaluation.h"
#include "RulesCard.h"
#include "Screens.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

class LinePayTest : public QObject {
    Q_OBJECT
private slots:
    void linePayFollowsTheRunFromReelOne_data();
    void linePayFollowsTheRunFromReelOne();
    void everyRunPaysWhatTheCardSays_data();
    void everyRunPaysWhatTheCardSays();
    void aScreenWithoutPaysReturnsZeroAndClearsOldFlags();
    void linesSharingCellsAreBothPaidAndFlagged();
    void theEnteringCellNeverTakesPart();
    void allFiftyLinesPayWhateverTheLineCount();
    void evaluationAgreesWithPricingEachLine();
    void theRunThatPaidIsCounted_data();
    void theRunThatPaidIsCounted();
    void thePaidCellsAreTheRunsOfTheFlaggedLines();
};

void LinePayTest::linePayFollowsTheRunFromReelOne_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<qint64>("pay");
    QTest::newRow("five vodka") << "Vodka Vodka Vodka Vodka Vodka" << qint64(1000);
    QTest::newRow("two vodka then a break") << "Vodka Vodka Kafe Vodka Vodka" << qint64(5);
    QTest::newRow("food run of two pays nothing") << "Kafe Kafe Bira Kafe Kafe" << qint64(0);
    QTest::newRow("drink run of two") << "Bira Bira Kafe Salata Vino" << qint64(2);
    QTest::newRow("food run of three by two X2") << "Kartofi X2 X2 Kafe Kartofi" << qint64(20);
    QTest::newRow("run of four with x4") << "Rakia X2 X2 Rakia Kafe" << qint64(400);
    QTest::newRow("run of five with X5") << "Bira Bira Bira X5 Bira" << qint64(1000);
    QTest::newRow("the top: every multiplier") << "Vodka X2 X2 X5 X10" << qint64(200000);
    QTest::newRow("X2 and X5 give x10") << "Salata X2 Salata X5 Kafe" << qint64(200);
    QTest::newRow("X5 and X10 give x50") << "Koniak Koniak Koniak X5 X10" << qint64(400 * 50);
    QTest::newRow("Bonus ends the run") << "Salata Salata Bonus Salata Salata" << qint64(0);
    QTest::newRow("Skater ends the run") << "Vino Vino Skater Vino Vino" << qint64(2);
    QTest::newRow("Bonus on reel 1") << "Bonus Bonus Bonus Bonus Bonus" << qint64(0);
    QTest::newRow("Skater on reel 1") << "Skater Vodka Vodka Vodka Vodka" << qint64(0);
    QTest::newRow("a run starting on reel 2 pays nothing")
        << "Kafe Vodka Vodka Vodka Vodka" << qint64(0);
    QTest::newRow("a multiplier never begins a run") << "X2 X2 X2 X5 X10" << qint64(0);
    QTest::newRow("a multiplier off its own reel breaks the run")
        << "Vodka X5 Vodka Vodka Vodka" << qint64(0);
    QTest::newRow("multipliers alone after reel 1 still need the run")
        << "Kafe X2 Bira X5 X10" << qint64(0);
    QTest::newRow("only the longest run pays")
        << "Kebapche Kebapche Kebapche Kebapche Kafe" << qint64(25);
}

void LinePayTest::linePayFollowsTheRunFromReelOne() {
    QFETCH(QString, line);
    QFETCH(qint64, pay);
    std::array<SymbolId, 5> s{};
    const auto names = line.split(' ');
    for (int k = 0; k < 5; ++k)
        s[static_cast<std::size_t>(k)] = SymbolNamed(names[k].toStdString());
    QCOMPARE(LinePay(s[0], s[1], s[2], s[3], s[4]), pay);
}

// The whole pay table: a run of 1..5 of each paying symbol from reel 1, then a symbol that
// breaks it, pays what the rules card says.
void LinePayTest::everyRunPaysWhatTheCardSays_data() {
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QList<qint64>>("runOf2to5");
    for (const rules::PayCardRow& row : rules::kPayCard)
        QTest::newRow(row.legendName)
            << int(row.symbol) << QList<qint64>(row.runOf2to5.begin(), row.runOf2to5.end());
}

void LinePayTest::everyRunPaysWhatTheCardSays() {
    QFETCH(int, symbol);
    QFETCH(QList<qint64>, runOf2to5);
    const auto s = SymbolId(symbol);
    const SymbolId other = s == Kafe ? Kartofi : Kafe;
    for (int run = 1; run <= 5; ++run) {
        std::array<SymbolId, 5> line{};
        for (int k = 0; k < 5; ++k) line[static_cast<std::size_t>(k)] = k < run ? s : other;
        QCOMPARE(LinePay(line[0], line[1], line[2], line[3], line[4]),
                 run == 1 ? 0 : runOf2to5[run - 2]);
    }
}

void LinePayTest::aScreenWithoutPaysReturnsZeroAndClearsOldFlags() {
    MachineState state =
        Screen("Kafe    Bira   Salata Vino   Kartofi", "Bonus   Skater Kafe   Rakia  Bira",
               "Koniak  Salata Vodka  Kafe   Vino");
    state.LineWins.fill(1);  // left over from an earlier spin
    QCOMPARE(EvaluateLines(state), qint64(0));
    for (auto flag : state.LineWins) QCOMPARE(flag, std::uint8_t(0));
}

void LinePayTest::linesSharingCellsAreBothPaidAndFlagged() {
    // Line 1 (middle row) and line 8 (1,2,2,2,1) share the middle cells of reels 2..4.
    MachineState state =
        Screen("Vodka  Kafe  Bira   Salata Vodka", "Vodka  Vodka Vodka  Vodka  Kafe",
               "Salata Bira  Kafe   Bira   Salata");
    const qint64 sum = EvaluateLines(state);
    QCOMPARE(int(state.LineWins[0]), 1);
    QCOMPARE(int(state.LineWins[7]), 1);
    qint64 expected = 0;
    for (int n = 1; n <= kLineCount; ++n) {
        const auto s = LineSymbols(state, n);
        expected += LinePay(s[0], s[1], s[2], s[3], s[4]);
        QCOMPARE(int(state.LineWins[static_cast<std::size_t>(n - 1)]),
                 int(LinePay(s[0], s[1], s[2], s[3], s[4]) > 0));
    }
    QCOMPARE(sum, expected);
    QVERIFY(sum >= 200 + 1000);  // the middle run of four and line 8's five vodka
}

void LinePayTest::theEnteringCellNeverTakesPart() {
    MachineState state =
        Screen("Kafe    Bira   Salata Vino   Kartofi", "Bonus   Skater Kafe   Rakia  Bira",
               "Koniak  Salata Vodka  Kafe   Vino");
    for (auto& cells : state.ReelWindow) cells[0] = Vodka;
    QCOMPARE(EvaluateLines(state), qint64(0));
}

void LinePayTest::allFiftyLinesPayWhateverTheLineCount() {
    // Line 50 reads rows 1,3,3,1,3: vodka there and nowhere else on a line from reel 1.
    MachineState state =
        Screen("Vodka  Kafe   Bira   Vodka  Salata", "Kafe   Bira   Salata Kafe   Bira",
               "Salata Vodka  Vodka  Bira   Vodka");
    state.LineCount = 1;
    const qint64 sum = EvaluateLines(state);
    QCOMPARE(int(state.LineWins[49]), 1);
    QVERIFY(sum >= 1000);
}

// The evaluation follows runs as sets of lines rather than line by line; over many screens,
// including ones crowded with multipliers anywhere, it must agree with pricing each line.
void LinePayTest::evaluationAgreesWithPricingEachLine() {
    RandomSource random;
    random.Seed(17);
    for (int screen = 0; screen < 20000; ++screen) {
        MachineState state;
        for (auto& cells : state.ReelWindow)
            for (std::size_t row = 1; row <= 3; ++row)
                cells[row] = static_cast<SymbolId>(
                    screen % 2 ? random.RandomBelow(15) + 1 : Kartofi + random.RandomBelow(3) * 4);
        if (screen % 3 == 0)  // plant the reels' own multipliers
            for (std::size_t k = 1; k < 5; ++k)
                state.ReelWindow[k][random.RandomBelow(3) + 1] = kReelMultiplier[k];
        std::int64_t expected = 0;
        std::array<std::uint8_t, kLineCount> flags{};
        for (int n = 1; n <= kLineCount; ++n) {
            const auto s = LineSymbols(state, n);
            const std::int64_t pay = LinePay(s[0], s[1], s[2], s[3], s[4]);
            expected += pay;
            flags[std::size_t(n - 1)] = pay > 0;
        }
        QCOMPARE(EvaluateLines(state), expected);
        QCOMPARE(state.LineWins, flags);
    }
}

// How many cells, from reel 1, a line's pay is for.
void LinePayTest::theRunThatPaidIsCounted_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("run");
    QTest::newRow("five kafe") << "Kafe Kafe Kafe Kafe Kafe" << 5;
    QTest::newRow("three kartofi") << "Kartofi Kartofi Kartofi Bira Kartofi" << 3;
    QTest::newRow("a food run of two pays nothing") << "Kartofi Kartofi Bira Kartofi Kartofi" << 0;
    QTest::newRow("a drink run of two") << "Rakia Rakia Vodka Rakia Rakia" << 2;
    QTest::newRow("X2 stands in on reel 2") << "Vodka X2 Bira Vodka Vodka" << 2;
    QTest::newRow("every multiplier on its reel") << "Vodka X2 X2 X5 X10" << 5;
    QTest::newRow("X5 off its reel breaks the run") << "Bira X5 Bira Bira Bira" << 0;
    QTest::newRow("X10 on reel 5 after four") << "Salata Salata X2 Salata X10" << 5;
    QTest::newRow("Skater never pays") << "Skater Skater Skater Skater Skater" << 0;
    QTest::newRow("Bonus never pays") << "Bonus Bonus Bonus Bonus Bonus" << 0;
    QTest::newRow("a run from reel 2 is no run") << "Kafe Vodka Vodka Vodka Vodka" << 0;
}

void LinePayTest::theRunThatPaidIsCounted() {
    QFETCH(QString, line);
    QFETCH(int, run);
    std::array<SymbolId, 5> s{};
    const auto names = line.split(' ');
    for (int k = 0; k < 5; ++k)
        s[static_cast<std::size_t>(k)] = SymbolNamed(names[k].toStdString());
    QCOMPARE(PaidRun(s), run);
}

// The cells a player should see paid: the union of the flagged lines' runs, nothing beyond a
// run's end even where the symbol goes on, and nothing of a line that is not flagged.
void LinePayTest::thePaidCellsAreTheRunsOfTheFlaggedLines() {
    // Line 1 (middle row): four vodka, reel 5's kafe ends it. Line 8 (rows
    // 1,2,2,2,1) runs through the same middle cells to the top-right vodka: five. Line 2 (top
    // row): vodka then kafe, a run of one.
    MachineState state =
        Screen("Vodka  Kafe   Bira   Salata Vodka", "Vodka  Vodka  Vodka  Vodka  Kafe",
               "Salata Bira   Kafe   Bira   Salata");
    EvaluateLines(state);
    const char* const expected[3] = {"X...X", "XXXX.", "....."};
    CellFlags paid = PaidCells(state);
    for (std::size_t row = 1; row <= 3; ++row)
        for (std::size_t reel = 0; reel < 5; ++reel)
            QVERIFY2(paid[reel][row] == (expected[row - 1][reel] == 'X'),
                     qPrintable(QString("reel %1 row %2").arg(reel + 1).arg(row)));
    for (std::size_t reel = 0; reel < 5; ++reel) QVERIFY(!paid[reel][0]);
    // Unflagged, the same screen marks nothing.
    state.LineWins.fill(0);
    paid = PaidCells(state);
    for (const auto& cells : paid)
        for (bool cell : cells) QVERIFY(!cell);
    // One line's run alone, flagged or not: line 8's five cells; line 2, a run of one that pays
    // nothing, none.
    const struct {
        int line;
        const char* rows[3];
    } lines[] = {{8, {"X...X", ".XXX.", "....."}}, {2, {".....", ".....", "....."}}};
    for (const auto& line : lines) {
        paid = PaidCellsOfLine(state, line.line);
        for (std::size_t row = 1; row <= 3; ++row)
            for (std::size_t reel = 0; reel < 5; ++reel)
                QVERIFY2(paid[reel][row] == (line.rows[row - 1][reel] == 'X'),
                         qPrintable(QString("line %1 reel %2 row %3")
                                        .arg(line.line)
                                        .arg(reel + 1)
                                        .arg(row)));
    }
}

QTEST_APPLESS_MAIN(LinePayTest)
#include "test_LinePay.moc"
