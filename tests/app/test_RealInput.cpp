// The player's real input against the money: clicks queued behind a real pause, double-clicks,
// clicks on a window a modal window blocks, keys held from an earlier window and windows opening
// on a small screen. Every click goes through the window system's event queue, as a mouse's does.
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include "MachineTest.h"
#include "PlayerHand.h"
#include "Screens.h"
#include "WindowTesting.h"
#include "app/Program.h"
#include "kit/Artwork.h"
#include "kit/Picture.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// How the player ends a double-up game while its suspense runs, and what comes after it.
enum class Ending { Collect, WinBox, HistorySlot, CloseBox, Escape };
enum class Then { Vodka, Beer, Joker, Collect };

}  // namespace

Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(Then)

class RealInputTest : public MachineTest {
    Q_OBJECT

    std::optional<ScriptedDraws> draws;
    std::optional<ShortPauses> pauses;
    PlayerHand hand;

    TForm6& Form6() { return program->Form6; }
    // The main window's picture button called `name`.
    // Clicks Double with the hand and lets the player act inside the double-up once it is up.
    void PlayDouble(std::function<void(TForm6&)> moves) {
        WhenModalOpens([this, moves](QWidget&) { moves(Form6()); });
        hand.Click(*Form1().ImageDouble);
        TakeQueuedInput();
    }

    // A spin whose screen holds three Bonus symbols has just stopped: the machine finishes it as
    // its last tick does, and the hand plays the bonus windows that come up.
    // `onTheBonusWin` plays the announcement once it is open; OK is clicked by default.
    void FinishBonusSpin(std::function<void(QWidget& window, int ms)> during,
                         std::function<void()> onTheBonusWin = {}) {
        State().ReelWindow = Screen("Bonus    Kafe  Salata  Skater    Kartofi",
                                    "Vodka    Vodka Kartofi Kartofi   Bira",
                                    "Kebapche Bonus Bonus   Nadenitsa Salata")
                                 .ReelWindow;
        Form1().DisableControls();                                       // as during the spin
        draws->Add({1, 3, 0, 4, 2});                                     // the bottles
        draws->Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});  // the glasses
        pauses->during = during;
        WhenOpen(program->Form3, [&] { ClickThroughBonus(*program, hand, onTheBonusWin); });
        Form1().FinishSpin();
        TakeQueuedInput();
    }

private slots:
    void initTestCase() { RegisterGameFont(); }
    void init() {
        QVERIFY(OpenMachine());
        draws.emplace(Form1().Random);
        pauses.emplace(Form1().Pause);
    }
    void cleanup() {
        QVERIFY(MetersReconcile(State()));
        if (draws) QCOMPARE(draws->Left(), 0u);
        pauses.reset();
        draws.reset();
        program.reset();
    }

    // Once a double-up game has ended, whatever the player clicked meanwhile does nothing more:
    // the balance receives exactly what was collected, and the closed window plays no further
    // guess, joker or collect, pauses no more and leaves no timer running.
    void anEndedDoubleUpTakesNoFurtherPlay_data() {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<Then>("then");
        QTest::newRow("ЗАПИС, then ВОДКА") << Ending::Collect << Then::Vodka;
        QTest::newRow("ЗАПИС, then ЖОКЕР") << Ending::Collect << Then::Joker;
        QTest::newRow("the win box, then БИРА") << Ending::WinBox << Then::Beer;
        QTest::newRow("a drinks slot, then ЗАПИС") << Ending::HistorySlot << Then::Collect;
        QTest::newRow("the close box, then ВОДКА") << Ending::CloseBox << Then::Vodka;
        QTest::newRow("Escape, then ЖОКЕР") << Ending::Escape << Then::Joker;
    }
    void anEndedDoubleUpTakesNoFurtherPlay() {
        QFETCH(Ending, ending);
        QFETCH(Then, then);
        AfterAWinOf(Form1(), 10);
        const std::int64_t before = State().Balance;
        draws->Add(1);  // the drink drawn for the first guess: vodka, a win
        bool ended = false;
        pauses->during = [&](QWidget&, int) {
            if (ended) return;
            ended = true;
            TForm6& form = Form6();
            switch (ending) {
                case Ending::Collect:
                    hand.Click(*form.Image3);
                    break;
                case Ending::WinBox:
                    hand.Click(*form.Image5);
                    break;
                case Ending::HistorySlot:
                    hand.Click(*form.List[4]);
                    break;
                case Ending::CloseBox:
                    hand.CloseBox(form);
                    break;
                case Ending::Escape:
                    hand.Key(form, Qt::Key_Escape);
                    break;
            }
            switch (then) {
                case Then::Vodka:
                    hand.Click(*form.Image1);
                    break;
                case Then::Beer:
                    hand.Click(*form.Image2);
                    break;
                case Then::Joker:
                    hand.Click(*form.Image4);
                    break;
                case Then::Collect:
                    hand.Click(*form.Image3);
                    break;
            }
        };
        PlayDouble([&](TForm6& form) { hand.Click(*form.Image1); });

        QVERIFY(ended);
        QVERIFY(!Form6().isVisible());
        QCOMPARE(Form6().DoubleResult, 20);
        QCOMPARE(State().Balance, before - 10 + 20);
        QCOMPARE(Form1().Credit->text(), QString::number(before + 10));
        QCOMPARE(State().JokerUses, 0);
        QVERIFY(!Form6().Game.DoubleActive);
        QVERIFY(!Form6().Timer1->isActive() && !Form6().Timer2->isActive());
        QCOMPARE(pauses->entries.size(), std::size_t{1});  // the guess's suspense, nothing more
    }

    // While a modal window is open the machine takes no input at all: a click made on it then is
    // dropped, even when it is delivered after the modal window has closed. The moves are made
    // during the first pause of a lost double-up's end display, or during the suspense of a guess
    // that wins. Faults they catch: the double-up closing before the click behind is delivered;
    // a close request on the closing double-up dropped but not ignored (Qt then closes the window
    // at once); a second close request taken while the first closes it (Qt then tears its native
    // window down, and the block with it, before the click is delivered).
    void clicksOnTheBlockedMachineAreDropped_data() {
        QTest::addColumn<bool>("lost");
        QTest::addColumn<QStringList>("moves");
        QTest::newRow("СТАРТ during a lost double-up's end display")
            << true << QStringList{"СТАРТ"};
        QTest::newRow("the close box, then СТАРТ, during the end display")
            << true << QStringList{"close box", "СТАРТ"};
        QTest::newRow("the close box twice, then СТАРТ, during the end display")
            << true << QStringList{"close box", "close box", "СТАРТ"};
        QTest::newRow("ЗАПИС, then СТАРТ, during the end display")
            << true << QStringList{"ЗАПИС", "СТАРТ"};
        QTest::newRow("ТАБЛИЦА, then ЗАПИС, during the double-up's suspense")
            << false << QStringList{"ТАБЛИЦА", "ЗАПИС"};
        QTest::newRow("ЗАПИС, then СТАРТ, during the double-up's suspense")
            << false << QStringList{"ЗАПИС", "СТАРТ"};
    }
    void clicksOnTheBlockedMachineAreDropped() {
        QFETCH(bool, lost);
        QFETCH(QStringList, moves);
        AfterAWinOf(Form1(), 10);
        const std::int64_t before = State().Balance;
        draws->Add(lost ? 0u : 1u);  // beer: the vodka guess loses; vodka: it wins
        pauses->during = [&](QWidget&, int ms) {
            if (ms != (lost ? 4000 : 1000)) return;
            for (const QString& move : moves) {
                if (move == "СТАРТ") hand.Click(*Form1().ImageStart);
                if (move == "ТАБЛИЦА") hand.Click(*Form1().ImageTablica);
                if (move == "ЗАПИС") hand.Click(*Form6().Image3);
                if (move == "close box") hand.CloseBox(Form6());
            }
        };
        // Should the table open, it is noted and closed, so the test goes on.
        bool tableOpened = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (!program->Form2.isVisible()) return;
            tableOpened = true;
            program->Form2.reject();
        });
        watch.start(5);
        PlayDouble([&](TForm6& form) { hand.Click(*form.Image1); });
        TakeQueuedInput();

        QVERIFY(!Form6().isVisible());
        QVERIFY(!Form1().Timer1->isActive());  // no spin started
        QVERIFY(!tableOpened && !program->Form2.isVisible());
        QCOMPARE(State().Balance, lost ? before - 10 : before + 10);
        QVERIFY(State().StartEnabled);
    }

    // The same holds for the bonus windows and their pauses: a click on СТАРТ made while the
    // glasses uncover starts no spin once the chain is over.
    void aStartClickDuringTheBonusChainIsDropped() {
        int clicksMade = 0;
        FinishBonusSpin([&](QWidget& window, int) {
            if (&window != &program->Form4 || clicksMade == 2) return;
            hand.Click(*Form1().ImageStart);
            ++clicksMade;
        });
        const std::int64_t afterChain = State().Balance;
        TakeQueuedInput();
        QCOMPARE(clicksMade, 2);
        QVERIFY(!program->Form3.isVisible() && !program->Form4.isVisible() &&
                !program->Form5.isVisible());
        QVERIFY(State().StartEnabled);
        QVERIFY(!Form1().Timer1->isActive());
        QCOMPARE(State().Balance, afterChain);
        QVERIFY(State().Meters.BonusesWon > 0);
    }

    // The stake arrows are steppers: each press steps, both presses of a double-click too.
    void theArrowsStepOnEveryPress_data() {
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("lineBet");
        // From 40 lines at 5 a line.
        for (bool doubleClick : {true, false}) {
            const char* how = doubleClick ? "double-clicked" : "clicked twice";
            QTest::addRow("ЛИНИИ + %s", how) << "ЛИНИИ +" << doubleClick << 42 << 5;
            QTest::addRow("ЛИНИИ - %s", how) << "ЛИНИИ -" << doubleClick << 38 << 5;
            QTest::addRow("КАНАЛ + %s", how) << "КАНАЛ +" << doubleClick << 40 << 7;
            QTest::addRow("КАНАЛ - %s", how) << "КАНАЛ -" << doubleClick << 40 << 3;
        }
    }
    void theArrowsStepOnEveryPress() {
        QFETCH(QString, arrow);
        QFETCH(bool, doubleClick);
        QFETCH(int, lineCount);
        QFETCH(int, lineBet);
        State().LineCount = 40;
        State().LineBet = 5;
        State().TotalBet = 200;
        Form1().RefreshMeters();
        Picture* button = Button(arrow);
        if (doubleClick) {
            hand.DoubleClick(*button);
        } else {
            hand.Click(*button);
            hand.Click(*button);
        }
        TakeQueuedInput();
        QCOMPARE(State().LineCount, std::uint32_t(lineCount));
        QCOMPARE(State().LineBet, std::uint32_t(lineBet));
        QCOMPARE(State().TotalBet, std::uint32_t(lineCount * lineBet));
        QCOMPARE(Form1().Lines->text(), QString::number(lineCount));
        QCOMPARE(Form1().Kanal->text(), QString::number(lineBet));
    }

    // Every other picture button of the machine takes a double-click as one click, so a nervous
    // double-click never moves money twice; the arrows take it as two. Counted as the clicks
    // the pictures report, with the controls off so that nothing acts on them.
    void aDoubleClickIsOneClickExceptOnTheArrows_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("clicks");
        for (const char* once : {"СТАРТ", "ДУБЪЛ", "ТАБЛИЦА", "БАЛАНС", "ЛИНИИ", "КАНАЛ",
                                 "ОБЩ ЗАЛОГ", "ПЕЧАЛБА", "Банкноти"})
            QTest::newRow(once) << once << 1;
        for (const char* twice : {"ЛИНИИ +", "ЛИНИИ -", "КАНАЛ +", "КАНАЛ -"})
            QTest::newRow(twice) << twice << 2;
    }
    void aDoubleClickIsOneClickExceptOnTheArrows() {
        QFETCH(QString, button);
        QFETCH(int, clicks);
        Form1().DisableControls();
        Picture* picture = Button(button);
        QSignalSpy reported(picture, &Picture::clicked);
        hand.DoubleClick(*picture);
        TakeQueuedInput();
        QCOMPARE(reported.count(), clicks);
        QVERIFY(!Form1().Timer1->isActive());
        QVERIFY(!program->Form2.isVisible() && !Form6().isVisible());
    }

    // A double-click on ВОДКА is one guess (the script holds one drink: a second guess would
    // draw another), and a double-click on a bottle one pick.
    // A click on a meter's amount is a click on its box, which acts as Double.
    void aClickOnAMetersAmountGambles() {
        AfterAWinOf(Form1(), 10);
        const std::int64_t before = State().Balance;
        bool opened = false;
        WhenModalOpens([&](QWidget& modal) {
            opened = &modal == &Form6();
            hand.Click(*Form6().Image3);
        });
        hand.Click(*Form1().Credit);
        TakeQueuedInput();
        QVERIFY(opened);
        QCOMPARE(State().Balance, before);
        QVERIFY(!State().DoubleEnabled);
    }

    void aDoubleClickInTheGamesIsOneMove() {
        AfterAWinOf(Form1(), 10);
        draws->Add(1);
        PlayDouble([&](TForm6& form) {
            hand.DoubleClick(*form.Image1);
            hand.Click(*form.Image3);
        });
        QCOMPARE(int(Form6().Game.DoubleStep), 1);
        QCOMPARE(Form6().DoubleResult, 20);
    }

    // A window acts only on keys pressed while it is open: Escape held down since it closed the
    // pay table, or the last double-up, does not close the window that opens next (its
    // auto-repeats and its release do nothing), whether Escape is that window's ЗАПИС (the
    // double-up) or its own close (the pay table, OK of the bonus win); a fresh Escape does.
    void aKeyHeldFromAnEarlierWindowDoesNothing_data() {
        QTest::addColumn<bool>("heldFromTheLastDoubleUp");
        QTest::addColumn<QString>("next");
        for (const char* next : {"double-up", "pay table", "bonus win"}) {
            QTest::addRow("held since it closed the pay table, then the %s", next)
                << false << QString(next);
            QTest::addRow("held since it ended the last double-up, then the %s", next)
                << true << QString(next);
        }
    }
    void aKeyHeldFromAnEarlierWindowDoesNothing() {
        QFETCH(bool, heldFromTheLastDoubleUp);
        QFETCH(QString, next);
        if (heldFromTheLastDoubleUp) {
            AfterAWinOf(Form1(), 10);
            PlayDouble([&](TForm6& form) { hand.Key(form, Qt::Key_Escape); });  // collects
            QVERIFY(!Form6().isVisible());
        } else {
            WhenModalOpens([&](QWidget& table) { hand.Key(table, Qt::Key_Escape); });
            hand.Click(*Form1().ImageTablica);
            TakeQueuedInput();
            QVERIFY(!program->Form2.isVisible());
        }

        // In the window that opens next: the held key repeats and is let go, then a new press.
        bool stayedOpen = false;
        bool closedByTheNewPress = false;
        const auto holdThenPress = [&](QWidget& window) {
            auto* dialog = static_cast<QDialog*>(&window);
            hand.Key(*dialog, Qt::Key_Escape, true);
            QTimer::singleShot(20, [&, dialog] {
                stayedOpen = dialog->isVisible();
                hand.Key(*dialog, Qt::Key_Escape);
                QTimer::singleShot(20, [&, dialog] {
                    closedByTheNewPress = !dialog->isVisible();
                    if (dialog->isVisible()) dialog->done(QDialog::Accepted);  // no hang
                });
            });
        };
        if (next == "double-up") {
            AfterAWinOf(Form1(), 10);
            PlayDouble([&](TForm6& form) { holdThenPress(form); });
            QCOMPARE(Form6().DoubleResult, 10);
        } else if (next == "pay table") {
            WhenModalOpens(holdThenPress);
            hand.Click(*Form1().ImageTablica);
            TakeQueuedInput();
        } else {
            const std::int64_t before = State().Balance;
            FinishBonusSpin([](QWidget&, int) {}, [&] { holdThenPress(program->Form5); });
            QVERIFY(State().Balance > before);  // OK credited the bonus once it closed
        }
        QVERIFY(stayedOpen);
        QTRY_VERIFY(closedByTheNewPress);
    }
};

QTEST_MAIN(RealInputTest)
#include "test_RealInput.moc"
