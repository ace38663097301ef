// The bonus chain inside a whole spin: three or more Bonus symbols, after the line win is
// credited, pause a second, open the bottle, glass and win windows in turn, and the announced
// win is credited before the free spins of the same spin are awarded.
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

#include "LineEvaluation.h"
#include "ReelGenerator.h"
#include "Screens.h"
#include "SpinCycle.h"
#include "SymbolCounts.h"
#include "WindowTesting.h"
#include "app/MessageLine.h"
#include "app/Program.h"
#include "app/ReelArea.h"
#include "kit/Artwork.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

constexpr ReelCells kDrinksOnly{Bira, Vino, Koniak, Rakia};

// The reel draws of one spin that stop on the visible rows of `wanted`, when every reel starts
// as kDrinksOnly. Each reel draws symbols it will not show, then its three rows bottom first,
// then one more for the hidden cell; each draw is one the reel accepts at once.
std::vector<std::uint32_t> DrawsLandingOn(const MachineState& wanted) {
    constexpr SymbolId kFillers[] = {Kartofi, Nadenitsa, Salata, Kebapche, Kafe,
                                     Bira,    Vino,      Koniak, Rakia,    Vodka};
    std::array<ReelCells, kReelCount> reels;
    reels.fill(kDrinksOnly);
    std::vector<std::uint32_t> draws;
    for (std::uint32_t step = 1; step <= kReelStopSteps.back(); ++step) {
        for (std::size_t r = 0; r < kReelCount; ++r) {
            const std::uint32_t stop = kReelStopSteps[r];
            if (step > stop) continue;
            ReelCells& cells = reels[r];
            const ReelCells& shown = wanted.ReelWindow[r];
            cells = {0, cells[0], cells[1], cells[2]};
            const auto taken = [&](SymbolId s) {
                return s == cells[1] || s == cells[2] || s == cells[3] || s == shown[1] ||
                       s == shown[2] || s == shown[3];
            };
            SymbolId next = 0;
            if (step + 3 >= stop && step < stop) {
                next = shown[stop - step];  // row 3 first, row 1 last
            } else {
                for (SymbolId filler : kFillers)
                    if (!taken(filler)) {
                        next = filler;
                        break;
                    }
            }
            cells[0] = next;
            draws.push_back(DrawOf(next));
        }
    }
    return draws;
}

// Queues the player's part of the chain: a bottle, the glasses in turn, then OK.
void PickThroughTheChain(Program& p, int bottle, const QList<int>& glasses) {
    WhenModalOpens([&p, bottle, glasses](QWidget&) {
        WhenModalOpens([&p, glasses](QWidget&) {
            WhenModalOpens([&p](QWidget&) { p.Form5.Image2Click(); });
            for (int glass : glasses) p.Form4.GlassClick(glass);
        });
        p.Form3.BottleClick(bottle);
    });
}

// The reels (1..5) whose columns differ between two canvases of the reel area.
QString ReelsThatDiffer(const QImage& a, const QImage& b) {
    QStringList reels;
    const int column = a.width() / kReelCount;
    for (int r = 0; r < kReelCount; ++r)
        if (a.copy(r * column, 0, column, a.height()) != b.copy(r * column, 0, column, b.height()))
            reels << QString::number(r + 1);
    return reels.join(' ');
}

// What the player sees when a window of the chain comes up.
struct Seen {
    QWidget* window = nullptr;
    std::int64_t balance = 0;
    QString credit;
    std::size_t pausesBefore = 0;
    std::uint32_t freeSpins = 0;
    bool reelsRepainting = false;
    QString win, sum;
};

}  // namespace

class BonusChainTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterGameFont(); }

    void theChainPaysBetweenTheLineWinAndTheFreeSpins_data() {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<int>("bottle");          // behind the bottles: 2, 4, 1, 5, 3
        QTest::addColumn<QList<int>>("glasses");  // the sums lie in glass order, lowest first
        QTest::addColumn<uint>("glassPrize");
        QTest::addColumn<uint>("freeSpins");
        QTest::newRow("three Bonus and three Skater")
            << "Bonus    Kafe  Salata Skater    Kartofi"
            << "Vodka    Vodka Skater Kartofi   Bira"
            << "Kebapche Bonus Bonus  Nadenitsa Skater" << 2 << QList<int>{13, 14, 1, 15} << 450u
            << 10u;
        QTest::newRow("four Bonus") << "Bonus    Kafe  Salata  Bonus     Kartofi"
                                    << "Vodka    Vodka Kartofi Kartofi   Bira"
                                    << "Kebapche Bonus Bonus   Nadenitsa Salata" << 4
                                    << QList<int>{10, 11, 4, 12} << 200u << 0u;
        QTest::newRow("five Bonus and four Skater") << "Bonus  Skater Bonus   Kafe      Skater"
                                                    << "Vodka  Vodka  Skater  Bonus     Bira"
                                                    << "Skater Bonus  Kartofi Nadenitsa Bonus" << 3
                                                    << QList<int>{13, 14, 15} << 750u << 15u;
    }
    void theChainPaysBetweenTheLineWinAndTheFreeSpins() {
        QFETCH(QString, top);
        QFETCH(QString, middle);
        QFETCH(QString, bottom);
        QFETCH(int, bottle);
        QFETCH(QList<int>, glasses);
        QFETCH(uint, glassPrize);
        QFETCH(uint, freeSpins);
        Program p;
        TForm1& f = p.Form1;
        f.show();
        f.ImageKanalPlusClick();  // two credits a line
        const std::uint32_t lineBet = f.State.LineBet;
        QCOMPARE(lineBet, 2u);
        const std::int64_t afterStake = f.State.Balance - f.State.TotalBet;
        const std::int32_t multiplier = std::array{2, 4, 1, 5, 3}[std::size_t(bottle - 1)];
        const std::int64_t bonusWin = std::int64_t(lineBet) * multiplier * glassPrize;

        MachineState wanted = Screen(qPrintable(top), qPrintable(middle), qPrintable(bottom));
        const std::int64_t lineWin = EvaluateLines(wanted) * lineBet;
        QVERIFY(lineWin > 0);
        f.State.ReelWindow.fill(kDrinksOnly);
        ScriptedDraws script(f.Random);
        for (std::uint32_t draw : DrawsLandingOn(wanted)) script.Add(draw);
        script.Add({1, 3, 0, 4, 2});                                     // the bottles
        script.Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});  // the glasses
        PauseRecorder pauses(f.Pause);

        std::vector<Seen> seen;
        const auto look = [&](QWidget& modal) {
            seen.push_back({&modal, f.State.Balance, f.Credit->text(), pauses.pauses.size(),
                            f.State.FreeSpins, f.Timer2->isActive(), p.Form5.Label1->text(),
                            p.Form5.Label2->text()});
        };
        std::function<void(QWidget&)> atWin = [&](QWidget& modal) {
            look(modal);
            p.Form5.Image2Click();
        };
        std::function<void(QWidget&)> atGlasses = [&](QWidget& modal) {
            look(modal);
            WhenModalOpens(atWin);
            for (int glass : glasses) p.Form4.GlassClick(glass);
        };
        WhenModalOpens([&](QWidget& modal) {
            look(modal);
            WhenModalOpens(atGlasses);
            p.Form3.BottleClick(bottle);
        });
        f.ImageStartClick();
        int ticks = 0;
        while (f.Timer1->isActive() && ticks < 1000) {
            f.Timer1Timer();
            ++ticks;
        }
        f.Timer3->stop();

        QCOMPARE(ticks, kTicksPerSpin);
        QCOMPARE(script.Left(), std::size_t{0});
        for (std::size_t r = 0; r < kReelCount; ++r)
            for (std::size_t row = 1; row <= 3; ++row)
                QCOMPARE(f.State.ReelWindow[r][row], wanted.ReelWindow[r][row]);

        // The windows came up in turn, after the one-second pause on the machine, with the line
        // win already credited and shown, the reels repainting behind them, and no free spins yet.
        QCOMPARE(seen.size(), std::size_t{3});
        QCOMPARE(seen[0].window, static_cast<QWidget*>(&p.Form3));
        QCOMPARE(seen[1].window, static_cast<QWidget*>(&p.Form4));
        QCOMPARE(seen[2].window, static_cast<QWidget*>(&p.Form5));
        QCOMPARE(pauses.pauses.front().window, static_cast<QWidget*>(&f));
        QCOMPARE(pauses.pauses.front().milliseconds, 1000);
        QCOMPARE(seen[0].pausesBefore, std::size_t{1});
        QCOMPARE(seen[1].pausesBefore, std::size_t{1 + 6});
        QCOMPARE(seen[2].pausesBefore, std::size_t{1 + 6 + 16});
        for (const Seen& s : seen) {
            QCOMPARE(s.balance, afterStake + lineWin);
            QCOMPARE(s.credit, QString::number(afterStake + lineWin));
            QCOMPARE(s.freeSpins, 0u);
            QVERIFY(s.reelsRepainting);
        }
        // The announcement, and the balance grown by exactly the announced amount.
        QCOMPARE(seen[2].win, QString::number(bonusWin));
        QCOMPARE(seen[2].sum, QString("%1 x %2 x %3 = %4")
                                  .arg(glassPrize)
                                  .arg(multiplier)
                                  .arg(lineBet)
                                  .arg(bonusWin));
        QCOMPARE(f.State.Balance - seen[2].balance, seen[2].win.toLongLong());
        QCOMPARE(f.State.Balance, afterStake + lineWin + bonusWin);
        QCOMPARE(f.Credit->text(), QString::number(afterStake + lineWin + bonusWin));
        QCOMPARE(f.State.WinAmount, lineWin);
        QCOMPARE(f.Pechalba->text(), QString::number(lineWin));
        QCOMPARE(f.State.FreeSpins, freeSpins);
        QCOMPARE(f.FreeSpins1->text(), freeSpins ? QString::number(freeSpins) : QString());
        QCOMPARE(pauses.pauses.size(), std::size_t{1 + 6 + 16});
    }

    // Through the second before the bottles the machine shows the screen that was priced: all
    // five reels at rest with the winning lines over them and the Bonus symbols framed. The last
    // spin tick shifts the reels without painting, so a canvas left as that tick found it shows
    // the last reel one scroll step short of its stop, with a sliver of a fourth symbol at its
    // foot.
    void thePauseBeforeTheBonusShowsTheStoppedReelsAndTheirLines() {
        Program p;
        TForm1& f = p.Form1;
        f.show();
        const MachineState wanted = Screen("Bonus    Kafe  Salata  Bonus     Kartofi",
                                           "Vodka    Vodka Kartofi Kartofi   Bira",
                                           "Kebapche Bonus Bonus   Nadenitsa Salata");
        f.State.ReelWindow.fill(kDrinksOnly);
        ScriptedDraws script(f.Random);
        for (std::uint32_t draw : DrawsLandingOn(wanted)) script.Add(draw);
        script.Add({1, 3, 0, 4, 2});
        script.Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        QImage shownInThePause;
        QString toldInThePause;
        f.Pause.SetSleep([&](QWidget& window, int) {
            if (&window == &f && shownInThePause.isNull()) {
                shownInThePause = f.PaintBox1->Canvas().copy();
                toldInThePause = f.Message->Text();
            }
        });
        PickThroughTheChain(p, 4, {10, 11, 4, 12});
        f.ImageStartClick();
        int ticks = 0;
        while (f.Timer1->isActive() && ticks < 1000) {
            f.Timer1Timer();
            ++ticks;
        }
        QCOMPARE(ticks, kTicksPerSpin);
        QCOMPARE(script.Left(), std::size_t{0});
        QVERIFY(std::count(f.State.LineWins.begin(), f.State.LineWins.end(), 1) > 0);

        // The same reels and lines painted afresh on a canvas of their own.
        ReelArea stopped(nullptr, f.PaintBox1->Scale());
        stopped.Image = f.PaintBox1->Image;
        stopped.AssignCellPictures(f.State);
        stopped.PaintReels(f.State);
        stopped.MarkTriggers(TriggerCells(f.State, Bonus));
        stopped.DrawWinLines(f.State);
        QCOMPARE(shownInThePause.size(), stopped.Canvas().size());
        QCOMPARE(ReelsThatDiffer(shownInThePause, stopped.Canvas()), QString());
        QCOMPARE(toldInThePause, QString("БОНУС ИГРА"));
    }

    // The four Bonus symbols are framed in green, not the lines' red, from the end of the spin
    // through the pause; once the chain has run the frames are gone and the message line tells
    // the bonus win (bottle 4 hides x5, the glasses win 4 x 50, at 1 a line).
    void theBonusTriggerIsMarkedUntilTheChainRuns() {
        Program p;
        TForm1& f = p.Form1;
        f.show();
        const MachineState wanted = Screen("Bonus    Kafe  Salata  Bonus     Kartofi",
                                           "Vodka    Vodka Kartofi Kartofi   Bira",
                                           "Kebapche Bonus Bonus   Nadenitsa Salata");
        f.State.ReelWindow.fill(kDrinksOnly);
        ScriptedDraws script(f.Random);
        for (std::uint32_t draw : DrawsLandingOn(wanted)) script.Add(draw);
        script.Add({1, 3, 0, 4, 2});
        script.Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        CellFlags framedInThePause{};
        QColor frameInThePause;
        f.Pause.SetSleep([&](QWidget& window, int) {
            if (&window != &f || frameInThePause.isValid()) return;
            framedInThePause = f.PaintBox1->Triggers();
            // The left side of the frame round the Bonus on reel 1, top row.
            const int s = f.PaintBox1->Scale();
            frameInThePause = f.PaintBox1->Canvas().pixelColor(5 * s, 62 * s);
        });
        PickThroughTheChain(p, 4, {10, 11, 4, 12});
        f.ImageStartClick();
        RunSpin(f);
        QCOMPARE(script.Left(), std::size_t{0});
        CellFlags bonusCells{};
        for (const auto& [reel, row] : {std::pair{0, 1}, {3, 1}, {1, 3}, {2, 3}})
            bonusCells[std::size_t(reel)][std::size_t(row)] = true;
        QCOMPARE(framedInThePause, bonusCells);
        QCOMPARE(frameInThePause, QColor(0x19, 0xD2, 0x4B));
        QCOMPARE(f.PaintBox1->Triggers(), CellFlags{});
        QCOMPARE(f.Message->Text(), QString("БОНУС ПЕЧАЛБА 1000"));
    }
};

QTEST_MAIN(BonusChainTest)
#include "test_BonusChain.moc"
