// The message line on the machine: the winning lines told in turn, each marked on the reels while
// it is named; a free-spin run counted, retriggered and totalled, its Skaters framed until it
// starts; the amount collected from the double-up.
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

#include "Screens.h"
#include "SoundCues.h"
#include "SymbolCounts.h"
#include "WindowTesting.h"
#include "app/MessageLine.h"
#include "app/Program.h"
#include "app/ReelArea.h"
#include "kit/Artwork.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// Line 1 pays 3 Kafe, 15 at 1 a line, and nothing else pays.
MachineState OneKafeLine() {
    return Screen("Kartofi   Salata   Kebapche Kartofi Salata",
                  "Kafe      Kafe     Kafe     Salata  Vino",
                  "Nadenitsa Kebapche Salata   Kafe    Kebapche");
}

}  // namespace

class MessageLineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterGameFont(); }
    void init() {
        program = std::make_unique<Program>();
        program->Form1.show();
    }
    void cleanup() { program.reset(); }

    // Three lines of 2 Vodka: the win, then each line in turn, round again; the named line is
    // marked, and every paying line stays red through its points all the while. The next spin
    // clears the line.
    void theWinningLinesAreToldInTurn() {
        TForm1& f = program->Form1;
        f.State = Screen("Kartofi   Salata   Bira   Koniak  Rakia", "Vodka Vodka Salata Kafe Bira",
                         "Nadenitsa Kebapche Vino   Kartofi Kafe");
        f.AssignCellPictures();
        f.FinishSpin();
        QCOMPARE(f.Message->Text(), QString("ПЕЧАЛБА 15"));
        QCOMPARE(f.PaintBox1->MarkedLine(), 0);
        f.Message->Turn->setInterval(10);
        f.Message->Turn->start();
        QStringList seen;
        QList<int> marked;
        int unpaintedLines = 0;
        const int s = f.PaintBox1->Scale();
        QObject::connect(f.Message->Turn, &QTimer::timeout, [&] {
            seen << f.Message->Text();
            marked << f.PaintBox1->MarkedLine();
            for (int line : {1, 20, 21})
                for (const QPoint& p : WinLinePoints(line))
                    if (f.PaintBox1->Canvas().pixelColor(p * s) != QColor(Qt::red))
                        ++unpaintedLines;
        });
        QTRY_VERIFY(seen.size() >= 4);
        QCOMPARE(seen.mid(0, 4), (QStringList{"ЛИНИЯ 1: 2 ВОДКА = 5", "ЛИНИЯ 20: 2 ВОДКА = 5",
                                              "ЛИНИЯ 21: 2 ВОДКА = 5", "ПЕЧАЛБА 15"}));
        QCOMPARE(marked.mid(0, 4), (QList<int>{1, 20, 21, 0}));
        QCOMPARE(unpaintedLines, 0);
        f.ImageStartClick();
        QCOMPARE(f.Message->Text(), QString());
        QCOMPARE(f.PaintBox1->MarkedLine(), 0);
        QVERIFY(!f.Message->Turn->isActive());
    }

    // A press of СТАРТ with the stake above the balance spins nothing, as ever, and makes no press
    // sound; the message line says why and how to go on. With the stake within the balance the
    // same press sounds and spins.
    void aRefusedStartSaysWhy_data() {
        QTest::addColumn<std::int64_t>("balance");
        QTest::addColumn<bool>("spins");
        QTest::addColumn<QString>("told");
        QTest::newRow("49 under 250")
            << std::int64_t{49} << false
            << QString("ЗАЛОГЪТ 250 Е НАД БАЛАНСА 49: НАМАЛЕТЕ ЛИНИИТЕ ИЛИ КАНАЛА");
        QTest::newRow("exactly 250") << std::int64_t{250} << true << QString();
    }
    void aRefusedStartSaysWhy() {
        QFETCH(std::int64_t, balance);
        QFETCH(bool, spins);
        QFETCH(QString, told);
        TForm1& f = program->Form1;
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QStringList heard;
        program->Sounds.SetListener([&heard](Cue cue) { heard << CueName(cue); });
        f.State.Balance = balance;
        for (int step = 0; step < 4; ++step) f.ImageKanalPlusClick();  // 5 a line, 250 in all
        QCOMPARE(f.State.TotalBet, 250u);
        QTest::keyClick(&f, Qt::Key_Space);
        QCOMPARE(f.Timer1->isActive(), spins);
        QCOMPARE(heard.contains("press"), spins);
        if (!spins) {
            QCOMPARE(f.Message->Text(), told);
            QCOMPARE(f.State.Balance, balance);
        }
        f.Timer1->stop();
    }

    // Three Skaters: framed, and the award told, until the first free spin launches; each free
    // spin shows its count and what the run has won so far while it runs; the second lands three
    // Skaters again (+10, framed in turn); the last tells the run's total, 19 free spins of 15.
    // From the award to the total the line wears the run's dress, and the count its caption.
    void aFreeSpinRunIsCountedAndTotalled() {
        TForm1& f = program->Form1;
        f.State = Screen("Skater Kafe   Kafe  Kafe  Kafe", "Kafe   Salata Skater Bira Vino",
                         "Bira   Vino   Kafe  Salata Skater");
        f.FinishSpin();
        QCOMPARE(f.Message->Text(), QString("БЕЗПЛАТНИ ИГРИ: 10"));
        QVERIFY(f.Message->DressedForFreeSpins());
        QVERIFY(!f.FreeSpinsCaption->isHidden());
        QCOMPARE(f.PaintBox1->Triggers(), TriggerCells(f.State, Skater));
        QVERIFY(f.PaintBox1->Triggers()[0][1] && f.PaintBox1->Triggers()[4][3]);
        f.Timer3->stop();
        ScriptedDraws script(f.Random);
        const MachineState retrigger = Screen("Skater    Salata   Kebapche Kartofi Salata",
                                              "Kafe      Kafe     Skater   Salata  Vino",
                                              "Nadenitsa Kebapche Salata   Kafe    Skater");
        for (std::uint32_t spin = 1; spin <= 20; ++spin) {
            ScriptSpinTo(f, script, spin == 2 ? retrigger : OneKafeLine());
            f.Timer3Timer();
            QCOMPARE(f.PaintBox1->Triggers(), CellFlags{});
            const int wonSoFar = spin == 1 ? 0 : 15 * (spin == 2 ? 1 : spin - 2);
            QCOMPARE(f.Message->Text(),
                     QString("БЕЗПЛАТНИ ИГРИ %1 ОТ %2").arg(spin).arg(spin <= 2 ? 10 : 20) +
                         (wonSoFar > 0 ? QString(", ОБЩО %1").arg(wonSoFar) : QString()));
            QVERIFY(f.Message->DressedForFreeSpins());
            RunSpin(f);
            f.Timer3->stop();
            if (spin == 2) {
                QCOMPARE(f.Message->Text(), QString("БЕЗПЛАТНИ ИГРИ +10"));
                QCOMPARE(f.PaintBox1->Triggers(), TriggerCells(retrigger, Skater));
            } else if (spin < 20) {
                QCOMPARE(f.Message->Text(), QString("ЛИНИЯ 1: 3 КАФЕ = 15"));
            }
        }
        QCOMPARE(script.Left(), std::size_t{0});
        QCOMPARE(f.State.FreeSpins, 0u);
        QCOMPARE(f.Message->Text(), QString("БЕЗПЛАТНИ ИГРИ: ОБЩО 285"));
        QVERIFY(f.Message->DressedForFreeSpins());
        QVERIFY(f.FreeSpinsCaption->isHidden());
        // The next paid spin is the base game again.
        ScriptSpinTo(f, script, OneKafeLine());
        f.ImageStartClick();
        QVERIFY(!f.Message->DressedForFreeSpins());
        RunSpin(f);
        QVERIFY(!f.Message->DressedForFreeSpins());
    }

    // The double-up hands back more than the win meter shows: the message line says how much.
    void theAmountCollectedFromTheDoubleUpIsTold() {
        TForm1& f = program->Form1;
        AfterAWinOf(f, 98);
        WhenModalOpens([this](QWidget&) {
            program->Form6.Image4Click();  // the joker: one rung, 196
            program->Form6.Image3Click();  // ЗАПИС
        });
        f.ImageDoubleClick();
        QCOMPARE(f.Pechalba->text(), QString("98"));
        QCOMPARE(f.Message->Text(), QString("ДУБЪЛ: ЗАПИСАНИ 196"));
    }

private:
    std::unique_ptr<Program> program;
};

QTEST_MAIN(MessageLineTest)
#include "test_MessageLine.moc"
