// The main window: start-up, meters and buttons, the spin cycle driven tick by tick, free
// spins, and clicks that must change nothing.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "PlayerHand.h"
#include "ReelGenerator.h"
#include "Screens.h"
#include "SpinCycle.h"
#include "WindowTesting.h"
#include "app/Program.h"
#include "app/ReelArea.h"
#include "kit/Artwork.h"
#include "kit/Picture.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

bool Shows(const Picture* button, const QPixmap& picture) {
    return button->picture().cacheKey() == picture.cacheKey();
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterGameFont(); }
    // The machine's clock counts the reseeds, and gives each one the next millisecond of an
    // evening, so every run deals alike.
    void init() {
        program = std::make_unique<Program>();
        reseeds = 0;
        program->Form1.Random.SetClock([this] { return kEvening + reseeds++; });
        program->Form1.show();
    }
    void cleanup() { program.reset(); }

    void theMachineOpensAt5000WithDoubleGreyed() {
        TForm1& f = program->Form1;
        QCOMPARE(f.size(), QSize(785, 650));
        QCOMPARE(f.windowTitle(), QString("Zebrovanta"));
        QCOMPARE(f.Credit->text(), QString("5000"));
        QCOMPARE(f.Lines->text(), QString("50"));
        QCOMPARE(f.Kanal->text(), QString("1"));
        QCOMPARE(f.TotalKanal->text(), QString("50"));
        QCOMPARE(f.Pechalba->text(), QString("0"));
        QCOMPARE(f.FreeSpins1->text(), QString());
        QVERIFY(Shows(f.ImageStart, f.Image16));
        QVERIFY(Shows(f.ImageDouble, f.Image19));
        QVERIFY(Shows(f.ImageTablica, f.Image20));
        QVERIFY(Shows(f.ImageKanalPlus, f.Image22) && Shows(f.ImageLinesMinus, f.Image24));
        const struct {
            const char* job;
            const QTimer* timer;
            int interval;
            bool running;
        } kTimers[] = {{"Timer1, the spin ticks", f.Timer1, 1, false},
                       {"Timer2, the line repaint", f.Timer2, 300, true},
                       {"Timer3, the free-spin launch", f.Timer3, 1000, false}};
        for (const auto& [job, timer, interval, running] : kTimers) {
            QVERIFY2(timer->interval() == interval, job);
            QVERIFY2(timer->isActive() == running, job);
        }
        // Double, the meter boxes and the banknotes do nothing yet.
        for (Picture* doubles : {f.ImageDouble, f.ImageBalans, f.ImagePechalba, f.Image27})
            QTest::mouseClick(doubles, Qt::LeftButton);
        QCOMPARE(f.State.Balance, qint64(5000));
    }

    void arrowsRewriteTheMeters() {
        TForm1& f = program->Form1;
        QTest::mouseClick(f.ImageKanalPlus, Qt::LeftButton);
        QCOMPARE(f.Kanal->text(), QString("2"));
        QCOMPARE(f.TotalKanal->text(), QString("100"));
        QTest::mouseClick(f.ImageLinesPlus, Qt::LeftButton);  // already at 50
        QCOMPARE(f.Lines->text(), QString("50"));
        for (int i = 0; i < 60; ++i) QTest::mouseClick(f.ImageLinesMinus, Qt::LeftButton);
        QCOMPARE(f.Lines->text(), QString("1"));
        QCOMPARE(f.TotalKanal->text(), QString("2"));
    }

    void startIsRefusedWhenTheStakeIsNotCovered() {
        TForm1& f = program->Form1;
        f.State.Balance = 49;
        f.State.LineWins[7] = 1;
        QTest::mouseClick(f.ImageStart, Qt::LeftButton);
        QVERIFY(!f.Timer1->isActive());
        QCOMPARE(f.State.Balance, qint64(49));
        QCOMPARE(int(f.State.LineWins[7]), 0);
        QVERIFY(Shows(f.ImageStart, f.Image16));
    }

    // The script deals foods in turn on every reel; the reels stop left to right and the screen
    // is the last three symbols each reel drew.
    void aScriptedSpinStopsReelByReel() {
        TForm1& f = program->Form1;
        for (auto& cells : f.State.ReelWindow) cells = {Bira, Vino, Koniak, Rakia};
        const SymbolId foods[] = {Kartofi, Nadenitsa, Salata, Kebapche, Kafe};
        ScriptedDraws script(f.Random);
        for (std::uint32_t step = 1; step <= 21; ++step)
            for (std::size_t r = 0; r < kReelCount; ++r)
                if (step <= kReelStopSteps[r]) script.Add(DrawOf(foods[(step + r) % 5]));

        QTest::mouseClick(f.ImageStart, Qt::LeftButton);
        QCOMPARE(f.State.Balance, qint64(4950));
        QVERIFY(f.Timer1->isActive() && !f.Timer2->isActive());
        QVERIFY(!f.State.StartEnabled && Shows(f.ImageStart, f.Image17));
        std::array<int, kReelCount> stoppedAtStep{};
        int ticks = 0;
        while (f.Timer1->isActive()) {
            f.Timer1Timer();
            ++ticks;
            for (std::size_t r = 0; r < kReelCount; ++r)
                if (!f.State.ReelSpinning[r] && stoppedAtStep[r] == 0 && f.Timer1->isActive()) {
                    stoppedAtStep[r] = int(f.State.SpinStep);
                    QCOMPARE(f.State.ReelOffset[r], -125);
                }
        }
        QCOMPARE(ticks, 273);
        QCOMPARE(script.Left(), std::size_t(0));
        QCOMPARE(stoppedAtStep, (std::array<int, kReelCount>{8, 12, 15, 18, 0}));
        for (std::size_t r = 0; r < kReelCount; ++r) {
            const std::uint32_t last = kReelStopSteps[r];
            for (std::size_t c = 0; c < 4; ++c)
                QCOMPARE(f.State.ReelWindow[r][c], foods[(last - c + r) % 5]);
        }
        QVERIFY(f.Timer2->isActive());
        QVERIFY(f.State.StartEnabled && Shows(f.ImageStart, f.Image16));
    }

    void aWinOf12AtLineBet3Credits36AndLightsDouble() {
        TForm1& f = program->Form1;
        f.State =
            Screen("Kafe      Salata Kartofi Bonus  Vino", "Rakia     Rakia  Koniak  Skater Bira",
                   "Nadenitsa Bonus  Skater  Kafe   Vino");
        f.State.LineBet = 3;
        f.State.Balance = 1000;
        f.FinishSpin();
        QCOMPARE(f.State.Balance, qint64(1036));
        QCOMPARE(f.Pechalba->text(), QString("36"));
        QCOMPARE(f.Credit->text(), QString("1036"));
        QVERIFY(f.State.DoubleEnabled && Shows(f.ImageDouble, f.Image18));
        // Double takes the win out while the double-up runs and puts back what it returns.
        WhenModalOpens([](QWidget& modal) { static_cast<QDialog&>(modal).reject(); });
        f.ImageDoubleClick();
        QCOMPARE(f.State.Balance, qint64(1036));
        QVERIFY(!f.State.DoubleEnabled && Shows(f.ImageDouble, f.Image19));
    }

    // A winning spin played through the real timers: in the frame in which the spin ends and
    // the win meter shows the win, the lines are already over the reels, before the line
    // repaint has run once; a repaint period later the reel area looks just the same.
    void theLinesShowTheMomentTheWinDoes() {
        TForm1& f = program->Form1;
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        ScriptedDraws script(f.Random);
        // Only line 1, the middle row, pays: five Kafe, 150 at 1 a line.
        ScriptSpinTo(
            f, script,
            Screen("Salata    Vino Koniak Rakia  Vodka", "Kafe      Kafe Kafe   Kafe   Kafe",
                   "Nadenitsa Bira Vino   Koniak Rakia"));
        QTest::mouseClick(f.ImageStart, Qt::LeftButton);
        QVERIFY(f.Timer1->isActive());
        QSignalSpy repaints(f.Timer2, &QTimer::timeout);
        const QRect reels = f.PaintBox1->geometry();
        QImage atTheEnd;
        QString winShown;
        int repaintsBefore = -1;
        QTimer watch;  // looks once every turn of the event loop
        connect(&watch, &QTimer::timeout, [&] {
            if (f.Timer1->isActive()) return;
            atTheEnd = f.grab(reels).toImage();
            winShown = f.Pechalba->text();
            repaintsBefore = int(repaints.count());
            watch.stop();
        });
        watch.start(0);
        QTRY_VERIFY_WITH_TIMEOUT(!atTheEnd.isNull(), 10000);
        QCOMPARE(script.Left(), std::size_t(0));
        QCOMPARE(repaintsBefore, 0);
        QCOMPARE(winShown, QString("150"));
        for (const QPoint& p : WinLinePoints(1))
            QCOMPARE(atTheEnd.pixelColor(p * atTheEnd.devicePixelRatio()), QColor(Qt::red));
        QTRY_VERIFY_WITH_TIMEOUT(repaints.count() >= 1, 2000);
        QCOMPARE(f.grab(reels).toImage(), atTheEnd);
    }

    // Once the machine is on screen its reels get their smeared copies from a second thread;
    // the start-up does not wait for them.
    void theSmearedSymbolsArriveOnceTheMachineIsShown() {
        TForm1& f = program->Form1;
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.State.SpinOffset = -65;  // a spin under way, every reel at full speed
        f.State.ReelSpinning.fill(true);
        f.State.ReelOffset.fill(-65);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                f.PaintReels();
                return !f.PaintBox1->Blurred[0][Kafe].isNull();
            }(),
            5000);
        for (const auto& step : f.PaintBox1->Blurred)
            for (int s = 1; s <= kSymbolCount; ++s)
                QCOMPARE(step[std::size_t(s)].size(), f.PaintBox1->Image[std::size_t(s)].size());
        StopReels(f.State);
    }

    // The program embeds and registers the bold face only, so every text of every window must
    // ask for it; anything else would come out in whatever sans the system has.
    void everyTextIsInTheEmbeddedBoldFace() {
        for (QWidget* window :
             std::initializer_list<QWidget*>{&program->Form1, &program->Form2, &program->Form3,
                                             &program->Form4, &program->Form5, &program->Form6}) {
            QList<QWidget*> texts{window};
            for (QLabel* label : window->findChildren<QLabel*>()) texts << label;
            for (const QWidget* text : texts) {
                const QFontInfo face(text->font());
                QVERIFY2(face.family() == "Liberation Sans" && face.bold(),
                         qPrintable(QString(text->metaObject()->className()) + " in " +
                                    window->windowTitle() + ": " + face.family() +
                                    (face.bold() ? " bold" : " not bold")));
            }
        }
    }

    void aLineAboveTheLineCountIsPaidAndDrawn() {
        TForm1& f = program->Form1;
        f.State = Screen("Vodka  Kafe   Bira   Vodka  Salata", "Kafe   Bira   Salata Kafe   Bira",
                         "Salata Vodka  Vodka  Bira   Vodka");
        f.State.LineCount = 1;
        f.State.TotalBet = 1;
        f.AssignCellPictures();
        f.FinishSpin();
        QCOMPARE(int(f.State.LineWins[49]), 1);
        QVERIFY(f.State.WinAmount >= 1000);
        f.Timer2Timer();
        const QImage& canvas = f.PaintBox1->Canvas();
        const int s = f.PaintBox1->Scale();
        for (const QPoint& p : WinLinePoints(50))
            QCOMPARE(canvas.pixelColor(p * s), QColor(Qt::red));
    }

    // Three Skaters: ten free spins, each launched a second after the last, without stake; the
    // controls stay off until the last has run.
    void threeSkatersGiveTenFreeSpins() {
        TForm1& f = program->Form1;
        f.State = Screen("Skater Kafe   Kafe  Kafe  Kafe", "Kafe   Salata Skater Bira Vino",
                         "Bira   Vino   Kafe  Salata Skater");
        f.FinishSpin();
        QCOMPARE(f.State.FreeSpins, 10u);
        QCOMPARE(f.FreeSpins1->text(), QString("10"));
        QCOMPARE(f.LastFreeSpinNews.Started, 10u);
        QVERIFY(f.Timer3->isActive() && !f.State.StartEnabled && !f.State.DoubleEnabled);
        // Foods only from here on: no bonus chain and no further Skaters.
        std::uint32_t next = 0;
        f.Random.SetScript(
            [&next](std::uint32_t) { return DrawOf(SymbolId(Kartofi + next++ % 5)); });
        std::int64_t balance = f.State.Balance;
        const std::int64_t balanceBeforeTheRun = balance;
        for (int spin = 10; spin >= 1; --spin) {
            f.Timer3Timer();
            QCOMPARE(f.FreeRun.Played, std::uint32_t(11 - spin));
            QCOMPARE(f.State.FreeSpins, std::uint32_t(spin - 1));
            QCOMPARE(f.FreeSpins1->text(), spin > 1 ? QString::number(spin - 1) : QString());
            QCOMPARE(f.State.Balance, balance);  // no stake
            QVERIFY(!f.Timer3->isActive());
            QTest::mouseClick(f.ImageStart, Qt::LeftButton);  // ignored while the reels turn
            QCOMPARE(RunSpin(f), 273);
            balance += f.State.WinAmount;
            QCOMPARE(f.State.Balance, balance);
            QCOMPARE(f.Timer3->isActive(), spin > 1);
            QCOMPARE(f.State.StartEnabled, spin == 1);
            QCOMPARE(f.LastFreeSpinNews.Ended, spin == 1);
        }
        QCOMPARE(f.State.DoubleEnabled, f.State.WinAmount > 0);
        // The run's total is what its ten free spins put into the balance.
        QCOMPARE(f.LastFreeSpinNews.Total, balance - balanceBeforeTheRun);
    }

    // The free-spin count stays yellow, bold and 24 px in its place, and its digits are ringed
    // by a dark outline: wherever the yellow ends, across or down, a dark pixel follows within
    // two pixels. Without the outline the yellow fades straight into the sky blue.
    void theFreeSpinCountIsOutlinedInDark() {
        TForm1& f = program->Form1;
        QCOMPARE(f.FreeSpins1->geometry(), QRect(340, 20, 136, 29));
        QCOMPARE(f.FreeSpins1->font().pixelSize(), 24);
        QVERIFY(f.FreeSpins1->font().bold());
        f.State.FreeSpins = 10;
        f.RefreshMeters();
        const QImage count = f.grab(f.FreeSpins1->geometry()).toImage();
        const auto at = [&count](int x, int y) {
            return count.rect().contains(x, y) ? count.pixelColor(x, y) : QColor(0xA6, 0xCA, 0xF0);
        };
        const auto isYellow = [](QColor c) {
            return c.red() > 235 && c.green() > 235 && c.blue() < 60;
        };
        // Yellow shaded by the smoothing of the glyphs' inner contours is still the digit.
        const auto isYellowish = [](QColor c) {
            return c.red() > 150 && c.green() > 150 && c.blue() < 60;
        };
        const auto isDark = [](QColor c) { return c.lightness() < 100; };
        int yellow = 0, edges = 0, unringed = 0;
        for (int y = 0; y < count.height(); ++y)
            for (int x = 0; x < count.width(); ++x) {
                if (!isYellow(at(x, y))) continue;
                ++yellow;
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint next = QPoint(x, y) + step;
                    if (isYellowish(at(next.x(), next.y()))) continue;
                    ++edges;
                    const QPoint after = next + step;
                    if (!isDark(at(next.x(), next.y())) && !isDark(at(after.x(), after.y())))
                        ++unringed;
                }
            }
        QVERIFY2(yellow > 60, qPrintable(QString("%1 yellow pixels").arg(yellow)));
        QVERIFY(edges > 20);
        QCOMPARE(unringed, 0);
    }

    // Clicks that arrive while the reels turn change nothing.
    void clicksDuringASpinChangeNothing() {
        TForm1& f = program->Form1;
        f.State.WinAmount = 10;
        f.EnableControls();
        QTest::mouseClick(f.ImageStart, Qt::LeftButton);
        for (int i = 0; i < 40; ++i) f.Timer1Timer();
        const MachineState before = f.State;
        for (Picture* control :
             {f.ImageStart, f.ImageDouble, f.ImageTablica, f.ImageLinesMinus, f.ImageLinesPlus,
              f.ImageKanalMinus, f.ImageKanalPlus, f.Image27, f.ImagePechalba})
            QTest::mouseClick(control, Qt::LeftButton);
        QCOMPARE(f.State.Balance, before.Balance);
        QCOMPARE(f.State.LineCount, before.LineCount);
        QCOMPARE(f.State.LineBet, before.LineBet);
        QCOMPARE(f.State.SpinStep, before.SpinStep);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Every component of the machine at its place and size: left, top, width, height.
    void theComponentsStandAtTheirPlaces() {
        const TForm1& f = program->Form1;
        const struct {
            const char* name;
            const QWidget* component;
            QRect geometry;
        } kLayout[] = {
            {"ImageBalans", f.ImageBalans, {50, 489, 170, 55}},
            {"ImageLinii", f.ImageLinii, {222, 489, 78, 55}},
            {"ImageKanal", f.ImageKanal, {304, 489, 108, 55}},
            {"ImageTotalKanal", f.ImageTotalKanal, {416, 489, 146, 55}},
            {"ImagePechalba", f.ImagePechalba, {572, 489, 146, 55}},
            {"Credit", f.Credit, {58, 499, 150, 13}},
            {"Lines", f.Lines, {238, 499, 43, 13}},
            {"Kanal", f.Kanal, {320, 499, 77, 13}},
            {"TotalKanal", f.TotalKanal, {430, 499, 117, 13}},
            {"Pechalba", f.Pechalba, {586, 499, 117, 13}},
            {"FreeSpins1", f.FreeSpins1, {340, 20, 136, 29}},
            {"ImageStart", f.ImageStart, {600, 573, 108, 66}},
            {"ImageDouble", f.ImageDouble, {434, 575, 108, 66}},
            {"ImageTablica", f.ImageTablica, {264, 587, 112, 49}},
            {"ImageLinesMinus", f.ImageLinesMinus, {234, 547, 20, 20}},
            {"ImageLinesPlus", f.ImageLinesPlus, {266, 547, 20, 20}},
            {"ImageKanalMinus", f.ImageKanalMinus, {334, 547, 20, 20}},
            {"ImageKanalPlus", f.ImageKanalPlus, {364, 547, 20, 20}},
            {"Image27", f.Image27, {66, 541, 120, 107}},
            {"PaintBox1", f.PaintBox1, {83, 56, 625, 375}},
        };
        for (const auto& [name, component, geometry] : kLayout) {
            QVERIFY2(component->geometry() == geometry && component->parentWidget() == &f &&
                         component->isVisible(),
                     qPrintable(QString("%1 at (%2, %3) %4 x %5")
                                    .arg(name)
                                    .arg(component->x())
                                    .arg(component->y())
                                    .arg(component->width())
                                    .arg(component->height())));
        }
    }

    // The seven buttons, each flag with its picture, at the moments one machine passes through
    // in turn, and after greying all seven and lighting them again there. A pattern gives
    // Start, Double, line-bet plus, line-bet minus, lines plus, lines minus and Table: L lit,
    // G greyed.
    void theButtonsShowTheirFlags() {
        TForm1& f = program->Form1;
        const char* kWinning[] = {"Kafe   Bira   Salata Vino    Kartofi",
                                  "Vodka  Vodka  Kafe   Salata  Vino",
                                  "Salata Kafe   Bira   Kartofi Bira"};
        const char* kLosing[] = {"Kafe   Bira   Salata Vino    Kartofi",
                                 "Vodka  Kafe   Bira   Salata  Vino",
                                 "Salata Vino   Vodka  Kartofi Bira"};
        const char* kSkaters[] = {"Skater Bira   Salata Vino    Skater",
                                  "Vodka  Kafe   Skater Salata  Vino",
                                  "Salata Vino   Vodka  Kartofi Bira"};
        ScriptedDraws script(f.Random);
        auto launch = [&](const char* const* rows) {
            ScriptSpinTo(f, script, Screen(rows[0], rows[1], rows[2]));
            QTest::mouseClick(f.ImageStart, Qt::LeftButton);
        };
        auto finish = [&] {
            RunSpin(f);
            QCOMPARE(script.Left(), std::size_t(0));
        };
        const struct {
            const char* moment;
            std::function<void()> reach;
            const char* pattern;
            const char* relitPattern;
        } kMoments[] = {
            {"start-up", [] {}, "LGLLLLL", "LGLLLLL"},
            {"mid-spin",
             [&] {
                 launch(kWinning);
                 for (int tick = 0; tick < 100; ++tick) f.Timer1Timer();
             },
             "GGGGGGG", "LGLLLLL"},
            {"after a winning spin", finish, "LLLLLLL", "LLLLLLL"},
            {"after a losing spin that followed a win",
             [&] {
                 launch(kLosing);
                 finish();
             },
             "LGLLLLL", "LGLLLLL"},
            {"with free spins owed",
             [&] {
                 launch(kSkaters);
                 finish();
             },
             "GGGGGGG", "LGLLLLL"},
        };
        // Each button's flag and its lit and greyed pictures, as the rules pair them.
        const struct {
            const char* button;
            bool MachineState::*flag;
            Picture* TForm1::*picture;
            LazyArtwork TForm1::*lit;
            LazyArtwork TForm1::*greyed;
        } kButtons[] = {
            {"Start", &MachineState::StartEnabled, &TForm1::ImageStart, &TForm1::Image16,
             &TForm1::Image17},
            {"Double", &MachineState::DoubleEnabled, &TForm1::ImageDouble, &TForm1::Image18,
             &TForm1::Image19},
            {"line-bet plus", &MachineState::KanalPlusEnabled, &TForm1::ImageKanalPlus,
             &TForm1::Image22, &TForm1::Image23},
            {"line-bet minus", &MachineState::KanalMinusEnabled, &TForm1::ImageKanalMinus,
             &TForm1::Image24, &TForm1::Image25},
            {"lines plus", &MachineState::LinesPlusEnabled, &TForm1::ImageLinesPlus,
             &TForm1::Image22, &TForm1::Image23},
            {"lines minus", &MachineState::LinesMinusEnabled, &TForm1::ImageLinesMinus,
             &TForm1::Image24, &TForm1::Image25},
            {"Table", &MachineState::TableEnabled, &TForm1::ImageTablica, &TForm1::Image20,
             &TForm1::Image21},
        };
        for (const auto& m : kMoments) {
            m.reach();
            for (bool relit : {false, true}) {
                if (relit) {
                    f.DisableControls();
                    f.EnableControls();
                }
                const char* expected = relit ? m.relitPattern : m.pattern;
                for (std::size_t i = 0; i < std::size(kButtons); ++i) {
                    const auto& b = kButtons[i];
                    const bool lit = expected[i] == 'L';
                    const QString what =
                        QString(relit ? "%1: %2, relit" : "%1: %2").arg(m.moment, b.button);
                    QVERIFY2(f.State.*b.flag == lit, qPrintable(what));
                    QVERIFY2(Shows(f.*b.picture, lit ? f.*b.lit : f.*b.greyed), qPrintable(what));
                }
            }
        }
        QCOMPARE(f.State.FreeSpins, 10u);
    }

    // The random source is reseeded at start-up and at every launch, paid or free, and each
    // spin draws from the reseed at its launch: from the clock's millisecond at that moment.
    void everyLaunchReseedsFromTheClock() {
        TForm1& f = program->Form1;
        QCOMPARE(reseeds, 1);
        {
            // The opening screen is dealt from the start-up's reseed.
            RandomSource twin;
            twin.SetClock([] { return kEvening; });
            twin.ReseedRandom();
            MachineState opening;
            DealOpeningScreen(opening, twin);
            QCOMPARE(f.State.ReelWindow, opening.ReelWindow);
        }
        // What the source draws next is what a source reseeded at that millisecond draws.
        auto drawsFromReseedAt = [&f](std::int64_t ms) {
            RandomSource twin;
            twin.SetClock([ms] { return ms; });
            twin.ReseedRandom();
            RandomSource next = f.Random;
            for (int i = 0; i < 4; ++i)
                if (next.RandomBelow(1u << 31) != twin.RandomBelow(1u << 31)) return false;
            return true;
        };
        std::uint32_t food = 0;  // foods only: no bonus chain, no free spins of their own
        auto foods = [&food](std::uint32_t) { return DrawOf(SymbolId(Kartofi + food++ % 5)); };

        QTest::mouseClick(f.ImageStart, Qt::LeftButton);
        QCOMPARE(reseeds, 2);
        QVERIFY(drawsFromReseedAt(kEvening + 1));
        f.Random.SetScript(foods);
        RunSpin(f);
        f.State.FreeSpins = 2;
        for (int freeSpin = 1; freeSpin <= 2; ++freeSpin) {
            f.Random.SetScript({});
            f.Timer3Timer();
            QCOMPARE(reseeds, 2 + freeSpin);
            QVERIFY(drawsFromReseedAt(kEvening + 1 + freeSpin));
            f.Random.SetScript(foods);
            RunSpin(f);
        }
        QCOMPARE(reseeds, 4);  // ending a spin does not reseed
    }

    // Closing the main window mid-spin or with free spins owed ends the run cleanly.
    // A modal window minimised anyway (a desktop's own key, a taskbar) comes back: out of sight
    // it would leave the machine blocked with nothing to answer.
    void aMinimisedModalWindowComesBack() {
        TForm1& machine = program->Form1;
        TForm2& table = program->Form2;
        machine.show();
        QVERIFY(QTest::qWaitForWindowExposed(&machine));
        PlayerHand hand;
        bool minimised = false;
        bool back = false;
        WhenOpen(table, [&] {
            table.showMinimized();
            minimised = table.isMinimized();
            QTimer::singleShot(200, &table, [&] {
                back = !table.isMinimized() && table.isVisible();
                table.hide();
            });
        });
        hand.Key(machine, Qt::Key_F1);
        QTRY_VERIFY2(minimised, "F1 did not open the pay table, or it was not minimised");
        QVERIFY(!table.isVisible());
        QVERIFY2(back, "the pay table was still minimised 200 ms later");
    }

    void closingMidSpinIsClean() {
        TForm1& f = program->Form1;
        QTest::mouseClick(f.ImageStart, Qt::LeftButton);
        for (int i = 0; i < 100; ++i) f.Timer1Timer();
        f.close();
        QTest::qWait(30);  // let the timers tick into a closed window
        QVERIFY(!f.isVisible());
        program.reset();
        init();
        program->Form1.State.FreeSpins = 3;
        program->Form1.Timer3->start();
        program->Form1.close();
        program.reset();
    }

private:
    static constexpr std::int64_t kEvening = 1'718'990'000'000;
    std::unique_ptr<Program> program;
    int reseeds = 0;
};

QTEST_MAIN(MainWindowTest)
#include "test_MainWindow.moc"
