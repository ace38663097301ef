// The keyboard: every button has a key or takes the focus by Tab, and a key presses a button
// only while the button is lit, under the same rule as a click: a key made while a modal window
// blocks the machine is dropped, even when it is delivered after that window has closed. The
// whole game, bonus and double-up included, can be played without the mouse. The focus mark
// shows only once a key is used. Every key goes through the window system's event queue, as a
// keyboard's does.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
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
#include "app/ReelArea.h"
#include "kit/Artwork.h"
#include "kit/FocusMarks.h"
#include "kit/InputGate.h"
#include "kit/Picture.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// Counts every mouse event the program receives.
class MouseWatch : public QObject {
public:
    MouseWatch() { QCoreApplication::instance()->installEventFilter(this); }
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
                ++events;
                break;
            default:
                break;
        }
        return false;
    }
};

// What a screen reader reads as focused: the name of the focused component, or "" when the
// window itself holds the focus.
QString FocusedReading() {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->isWindow()) return QString();
    return QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
}

}  // namespace

class KeyboardTest : public MachineTest {
    Q_OBJECT

    std::optional<ShortPauses> pauses;
    PlayerHand hand;
    int tablesOpened = 0;
    QTimer tableWatch;

    TForm6& Form6() { return program->Form6; }

    // A spin was launched: the stake left the balance and the reels turn.
    bool Spinning() const { return program->Form1.Timer1->isActive(); }

private slots:
    void initTestCase() { RegisterGameFont(); }
    void init() {
        QVERIFY(OpenMachine());
        pauses.emplace(Form1().Pause);
        // Should the pay table open, it is counted and closed, so the test goes on.
        tablesOpened = 0;
        tableWatch.disconnect();
        connect(&tableWatch, &QTimer::timeout, [this] {
            if (!program->Form2.isVisible()) return;
            ++tablesOpened;
            program->Form2.reject();
        });
        tableWatch.start(5);
    }
    void cleanup() {
        tableWatch.stop();
        Form1().Timer1->stop();  // a spin a key launched is not played out
        QVERIFY(MetersReconcile(State()));
        pauses.reset();
        program.reset();
    }

    // On the machine at rest, with no button focused, Space and Return (and the keypad's Enter)
    // spin once, F1 opens the table once, the arrows step the lines and the stake per line
    // (stopping at their bounds); Double is grey, so D and Д do nothing; other keys do nothing
    // (Escape does not close the machine).
    void theKeysPressTheirButtons_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("spins");
        QTest::addColumn<int>("tables");
        QTest::addColumn<uint>("lines");
        QTest::addColumn<uint>("lineBet");
        QTest::newRow("Space") << int(Qt::Key_Space) << true << 0 << 50u << 1u;
        QTest::newRow("Return") << int(Qt::Key_Return) << true << 0 << 50u << 1u;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true << 0 << 50u << 1u;
        QTest::newRow("F1") << int(Qt::Key_F1) << false << 1 << 50u << 1u;
        QTest::newRow("Up") << int(Qt::Key_Up) << false << 0 << 50u << 1u;
        QTest::newRow("Down") << int(Qt::Key_Down) << false << 0 << 49u << 1u;
        QTest::newRow("Right") << int(Qt::Key_Right) << false << 0 << 50u << 2u;
        QTest::newRow("Left") << int(Qt::Key_Left) << false << 0 << 50u << 1u;
        QTest::newRow("D") << int(Qt::Key_D) << false << 0 << 50u << 1u;
        QTest::newRow("Д") << int(u'Д') << false << 0 << 50u << 1u;
        QTest::newRow("+") << int(Qt::Key_Plus) << false << 0 << 50u << 1u;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << 0 << 50u << 1u;
    }
    void theKeysPressTheirButtons() {
        QFETCH(int, key);
        QFETCH(bool, spins);
        QFETCH(int, tables);
        QFETCH(uint, lines);
        QFETCH(uint, lineBet);
        hand.Key(Form1(), key);
        TakeQueuedInput();
        QTRY_COMPARE(tablesOpened, tables);
        QCOMPARE(Spinning(), spins);
        const int stake = spins ? 50 : 0;
        QCOMPARE(State().Balance, 5000 - stake);
        QCOMPARE(Form1().Credit->text(), QString::number(5000 - stake));
        QCOMPARE(State().StartEnabled, !spins);
        QCOMPARE(State().LineCount, lines);
        QCOMPARE(State().LineBet, lineBet);
        QCOMPARE(Form1().TotalKanal->text(), QString::number(lines * lineBet));
        QVERIFY(Form1().isVisible());
        QVERIFY(!State().DoubleEnabled);
    }

    // While a screen reader listens, the keypad (but for its digits) is the reader's: Orca reads
    // with it, and Qt hands a key back to the game when Orca answers late. Without a reader the
    // keypad's Enter and arrows play as the others do. (The rule met through the real bridge and
    // Orca: tests/desktop/test_OrcaSpeech, the pay table read by flat review.)
    void theKeypadIsTheScreenReaders_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<bool>("readerListens");
        QTest::addColumn<bool>("readers");
        QTest::newRow("keypad Enter (where am I)") << int(Qt::Key_Enter) << true << true << true;
        QTest::newRow("keypad Enter, no reader") << int(Qt::Key_Enter) << true << false << false;
        QTest::newRow("keypad Page Up (next line)") << int(Qt::Key_PageUp) << true << true << true;
        QTest::newRow("keypad Up (this line)") << int(Qt::Key_Up) << true << true << true;
        QTest::newRow("keypad + (read all)") << int(Qt::Key_Plus) << true << true << true;
        QTest::newRow("keypad 1 (Num Lock on)") << int(Qt::Key_1) << true << true << false;
        QTest::newRow("Return") << int(Qt::Key_Return) << false << true << false;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << false << true << false;
        QTest::newRow("Up") << int(Qt::Key_Up) << false << true << false;
    }
    void theKeypadIsTheScreenReaders() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(bool, readerListens);
        QFETCH(bool, readers);
        const QKeyEvent press(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(ReadersKey(press, readerListens), readers);
    }

    // After a win D and Д gamble it, as a click on ДУБЪЛ does; Escape collects in the
    // double-up.
    void bothLettersOfDoubleGamble_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("D") << int(Qt::Key_D);
        QTest::newRow("Д") << int(u'Д');
    }
    void bothLettersOfDoubleGamble() {
        QFETCH(int, key);
        AfterAWinOf(Form1(), 10);
        bool opened = false;
        WhenOpen(Form6(), [&] {
            opened = true;
            hand.Key(Form6(), Qt::Key_Escape);
        });
        hand.Key(Form1(), key);
        TakeQueuedInput();
        QVERIFY(opened);
        QVERIFY(!Form6().isVisible());
        QCOMPARE(State().Balance, 5010);
        QVERIFY(!State().DoubleEnabled);  // one win is gambled once
    }

    // Tab and Shift+Tab visit the controls that act now, the speaker and the music's note last,
    // then no button (""), round again; the meter boxes and the banknotes, which are ДУБЪЛ after
    // a win, take no focus.
    void tabVisitsTheButtonsThatAct_data() {
        QTest::addColumn<bool>("afterAWin");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QStringList>("visited");
        QTest::newRow("at rest") << false << false
                                 << QStringList{
                                        "ЛИНИИ -", "ЛИНИИ +", "КАНАЛ -",      "КАНАЛ +",
                                        "ТАБЛИЦА", "СТАРТ",   "ЗВУК включен", "МУЗИКА включена",
                                        "ИСТОРИЯ", "",        "ЛИНИИ -"};
        QTest::newRow("at rest, backwards")
            << false << true
            << QStringList{"ИСТОРИЯ", "МУЗИКА включена", "ЗВУК включен", "СТАРТ",   "ТАБЛИЦА",
                           "КАНАЛ +", "КАНАЛ -",         "ЛИНИИ +",      "ЛИНИИ -", "",
                           "ИСТОРИЯ"};
        QTest::newRow("after a win")
            << true << false << QStringList{"ЛИНИИ -",         "ЛИНИИ +", "КАНАЛ -", "КАНАЛ +",
                                            "ТАБЛИЦА",         "ДУБЪЛ",   "СТАРТ",   "ЗВУК включен",
                                            "МУЗИКА включена", "ИСТОРИЯ", "",        "ЛИНИИ -"};
    }
    void tabVisitsTheButtonsThatAct() {
        QFETCH(bool, afterAWin);
        QFETCH(bool, backwards);
        QFETCH(QStringList, visited);
        if (afterAWin) {
            AfterAWinOf(Form1(), 10);
            Form1().RefreshMeters();
        }
        QCOMPARE(FocusedReading(), QString());  // the machine opens with no button focused
        QStringList found;
        for (qsizetype step = 0; step < visited.size(); ++step) {
            if (backwards)
                hand.BackTab(Form1());
            else
                hand.Key(Form1(), Qt::Key_Tab);
            TakeQueuedInput();
            found << FocusedReading();
        }
        QCOMPARE(found, visited);
    }

    // Space and Return press the focused button instead of Start; Escape leaves no button
    // focused and Space is Start again.
    void spaceAndReturnPressTheFocusedButton() {
        hand.Key(Form1(), Qt::Key_Tab);  // ЛИНИИ -
        hand.Key(Form1(), Qt::Key_Space);
        hand.Key(Form1(), Qt::Key_Return);
        TakeQueuedInput();
        QCOMPARE(State().LineCount, 48u);
        QVERIFY(!Spinning());
        hand.Key(Form1(), Qt::Key_Escape);
        hand.Key(Form1(), Qt::Key_Space);
        TakeQueuedInput();
        QVERIFY(Spinning());
        QCOMPARE(State().Balance, 5000 - 48);
    }

    // The focus mark shows once a key is used and goes with the next mouse press: a mouse
    // player's machine looks exactly as it always did.
    void theFocusMarkShowsOnlyAfterAKey() {
        // The arrow and the few pixels round it, where the mark is drawn.
        const QRect around = Form1().ImageLinesMinus->geometry().adjusted(-5, -5, 5, 5);
        const QImage unfocused = Form1().grab(around).toImage();
        hand.Key(Form1(), Qt::Key_Tab);
        TakeQueuedInput();
        QVERIFY(Form1().ImageLinesMinus->hasFocus());
        QVERIFY(FocusMarks::Shown(Form1()));
        QVERIFY(Form1().grab(around).toImage() != unfocused);
        hand.Click(*Form1().PaintBox1);  // a click that presses nothing
        TakeQueuedInput();
        QVERIFY(!FocusMarks::Shown(Form1()));
        QCOMPARE(Form1().focusWidget(), &Form1());  // the focus went with the mark
        QCOMPARE(Form1().grab(around).toImage(), unfocused);
        // A player who only clicks never sees it.
        QVERIFY(OpenMachine());
        pauses.emplace(Form1().Pause);
        const QImage before = Form1().grab().toImage();
        hand.Click(*Form1().ImageLinesMinus);
        hand.Click(*Form1().ImageLinesPlus);
        TakeQueuedInput();
        QVERIFY(!FocusMarks::Shown(Form1()));
        QCOMPARE(Form1().grab().toImage(), before);
    }

    // The whole game without one mouse event: the lines and the stake by arrows and by Tab,
    // the pay table opened and closed, a spin that wins and opens the bonus chain, a bottle
    // picked by its digit, three glasses opened by arrows, Return and Space, the bonus win
    // confirmed, the win gambled on vodka and collected.
    void aWholeGameByKeyboardAlone() {
        tableWatch.stop();
        MouseWatch mice;
        ScriptedDraws draws(Form1().Random);
        hand.Key(Form1(), Qt::Key_Down);
        hand.Key(Form1(), Qt::Key_Down);
        hand.Key(Form1(), Qt::Key_Right);
        for (int tab = 0; tab < 4; ++tab) hand.Key(Form1(), Qt::Key_Tab);  // to КАНАЛ +
        hand.Key(Form1(), Qt::Key_Space);
        hand.Key(Form1(), Qt::Key_Escape);
        TakeQueuedInput();
        QCOMPARE(State().LineCount, 48u);
        QCOMPARE(State().LineBet, 3u);
        QCOMPARE(Form1().TotalKanal->text(), QString("144"));

        bool tableOpened = false;
        WhenOpen(program->Form2, [&] {
            tableOpened = true;
            hand.Key(program->Form2, Qt::Key_Escape);
        });
        hand.Key(Form1(), Qt::Key_F1);
        TakeQueuedInput();
        QVERIFY(tableOpened);
        QVERIFY(!program->Form2.isVisible());

        // Lines 1, 20 and 21 pay two vodkas, 5 line bets each; three Bonus symbols.
        ScriptSpinTo(Form1(), draws,
                     Screen("Bonus    Kafe  Salata  Skater    Kartofi",
                            "Vodka    Vodka Kartofi Kartofi   Bira",
                            "Kebapche Bonus Bonus   Nadenitsa Salata"));
        draws.Add({1, 3, 0, 4, 2});  // the bottles hide 2, 4, 1, 5, 3
        // The glasses in order, lowest sum first: 13, 14 and 15 hide the 450s.
        draws.Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        QStringList played;
        WhenOpen(program->Form3, [&] {
            played << "bottles";
            hand.Key(program->Form3, Qt::Key_2);
            WhenOpen(program->Form4, [&] {
                played << "glasses";
                hand.Key(program->Form4, Qt::Key_Left);  // the last glass
                hand.Key(program->Form4, Qt::Key_Return);
                hand.Key(program->Form4, Qt::Key_Left);
                hand.Key(program->Form4, Qt::Key_Space);
                hand.Key(program->Form4, Qt::Key_Left);
                hand.Key(program->Form4, Qt::Key_Return);
                WhenOpen(program->Form5, [&] {
                    played << "bonus win";
                    hand.Key(program->Form5, Qt::Key_Return);
                });
            });
        });
        hand.Key(Form1(), Qt::Key_Space);
        TakeQueuedInput();
        QVERIFY(Spinning());
        RunSpin(Form1());
        TakeQueuedInput();
        QCOMPARE(played, QStringList({"bottles", "glasses", "bonus win"}));
        QCOMPARE(State().BonusBottle, 2);
        QCOMPARE(State().BonusMultiplier, 4);
        QCOMPARE(State().WinAmount, 45);
        // 450 x 4 x 3 from the bonus, 45 from the lines, 144 staked.
        QCOMPARE(State().Balance, 5000 - 144 + 45 + 5400);
        QVERIFY(State().DoubleEnabled);

        draws.Add(1);  // vodka
        bool gambled = false;
        WhenOpen(Form6(), [&] {
            gambled = true;
            hand.Key(Form6(), Qt::Key_V);
            hand.Key(Form6(), Qt::Key_Escape);  // collects once the suspense is over
        });
        hand.Key(Form1(), u'Д');
        TakeQueuedInput();
        QVERIFY(gambled);
        QVERIFY(!Form6().isVisible());
        QCOMPARE(State().Balance, 5000 - 144 + 5400 + 90);
        QCOMPARE(Form1().Credit->text(), QString::number(5000 - 144 + 5400 + 90));
        QCOMPARE(draws.Left(), 0u);
        QCOMPARE(mice.events, 0);
    }

    // The bottle window does not trap the keyboard: the arrows carry the focus along the
    // bottles, Return picks the focused one.
    void theArrowsPickABottle() {
        ScriptedDraws draws(Form1().Random);
        draws.Add({1, 3, 0, 4, 2});  // multipliers 2, 4, 1, 5, 3
        TForm3& bottles = program->Form3;
        WhenOpen(bottles, [&] {
            for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left})
                hand.Key(bottles, key);
            hand.Key(bottles, Qt::Key_Return);
        });
        bottles.exec();
        QCOMPARE(State().BonusBottle, 2);
        QCOMPARE(State().BonusMultiplier, 4);
    }

    // While the reels turn Start and Table are grey: a second key does nothing.
    void aKeyWhileItsButtonIsGreyDoesNothing_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("F1") << int(Qt::Key_F1);
    }
    void aKeyWhileItsButtonIsGreyDoesNothing() {
        QFETCH(int, key);
        hand.Key(Form1(), Qt::Key_Space);
        TakeQueuedInput();
        QVERIFY(Spinning());
        QVERIFY(!State().StartEnabled && !State().TableEnabled);
        hand.Key(Form1(), key);
        TakeQueuedInput();
        QTest::qWait(20);
        QCOMPARE(State().Balance, 4950);  // one stake taken
        QCOMPARE(State().Meters.GamesPlayed, std::uint64_t{1});
        QCOMPARE(tablesOpened, 0);
    }

    // A held key's repeats do nothing: the spin it started is over and Start is lit again, yet
    // holding Space on does not spin once more. A fresh press does. With nothing focused Space
    // is СТАРТ's own key; with СТАРТ focused it presses the focused button.
    void aHeldKeySpinsOnce_data() {
        QTest::addColumn<bool>("startFocused");
        QTest::newRow("nothing focused") << false;
        QTest::newRow("СТАРТ focused") << true;
    }
    void aHeldKeySpinsOnce() {
        QFETCH(bool, startFocused);
        if (startFocused) Form1().ImageStart->setFocus(Qt::TabFocusReason);
        hand.Key(Form1(), Qt::Key_Space);
        TakeQueuedInput();
        QVERIFY(Spinning());
        Form1().Timer1->stop();  // the spin is over, as it leaves the machine after no win
        Form1().EnableControls();
        hand.Key(Form1(), Qt::Key_Space, true);
        TakeQueuedInput();
        QVERIFY(!Spinning());
        QCOMPARE(State().Balance, 4950);
        hand.Key(Form1(), Qt::Key_Space);
        TakeQueuedInput();
        QVERIFY(Spinning());
        QCOMPARE(State().Balance, 4900);
    }

    // While the double-up is open the machine takes no key: neither one made on it while the
    // window is open nor one made during the suspense and delivered after the window closed.
    // Keys on the double-up window itself play nothing (the script holds no drink to draw).
    void keysOnTheBlockedMachineAreDropped_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("duringSuspense");
        QTest::newRow("Space while the double-up is open") << int(Qt::Key_Space) << false;
        QTest::newRow("Return while the double-up is open") << int(Qt::Key_Return) << false;
        QTest::newRow("F1 while the double-up is open") << int(Qt::Key_F1) << false;
        QTest::newRow("Space during the double-up's suspense") << int(Qt::Key_Space) << true;
        QTest::newRow("F1 during the double-up's suspense") << int(Qt::Key_F1) << true;
    }
    void keysOnTheBlockedMachineAreDropped() {
        QFETCH(int, key);
        QFETCH(bool, duringSuspense);
        ExpectedDraws draws(Form1().Random);
        AfterAWinOf(Form1(), 10);
        const std::int64_t before = State().Balance;
        int guessesBeforeCollect = -1;
        if (duringSuspense) {
            draws.script = {1};  // vodka: the guess wins
            pauses->during = [&](QWidget&, int) {
                hand.Key(Form1(), key);
                hand.Click(*Form6().Image3);  // and collects
            };
        }
        WhenModalOpens([&](QWidget&) {
            hand.Key(Form6(), key);  // on the double-up itself: nothing
            hand.Key(Form6(), key == Qt::Key_Space ? Qt::Key_Return : Qt::Key_Space);
            if (duringSuspense) {
                hand.Click(*Form6().Image1);
            } else {
                hand.Key(Form1(), key);
                QTimer::singleShot(20, [&] {
                    guessesBeforeCollect = Form6().Game.DoubleStep;
                    hand.Click(*Form6().Image3);
                });
            }
        });
        hand.Click(*Form1().ImageDouble);
        TakeQueuedInput();
        QTest::qWait(20);
        TakeQueuedInput();

        QVERIFY(!Form6().isVisible());
        QVERIFY(draws.script.empty());
        QCOMPARE(draws.unexpected, 0);
        if (!duringSuspense) QCOMPARE(guessesBeforeCollect, 0);
        QCOMPARE(State().Balance, duringSuspense ? before + 10 : before);
        QVERIFY(!Spinning());
        QCOMPARE(tablesOpened, 0);
        QVERIFY(State().StartEnabled);
    }

    // A key made during the pause before the bonus is dropped too: the bottles come up and
    // block the machine before it is delivered. Keys on the bottle window pick no bottle.
    void keysDuringTheBonusPlayNothing() {
        ExpectedDraws draws(Form1().Random);
        State().ReelWindow = Screen("Bonus    Kafe  Salata  Skater    Kartofi",
                                    "Vodka    Vodka Kartofi Kartofi   Bira",
                                    "Kebapche Bonus Bonus   Nadenitsa Salata")
                                 .ReelWindow;
        Form1().DisableControls();       // as during the spin
        draws.script = {1, 3, 0, 4, 2};  // the bottles, then the glasses
        draws.script.insert(draws.script.end(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        TForm3& bottles = program->Form3;
        bool keysMade = false;
        bool pickStayedOpen = false;
        pauses->during = [&](QWidget& window, int ms) {
            if (&window != &Form1() || ms != 1000) return;
            hand.Key(Form1(), Qt::Key_Space);
            hand.Key(Form1(), Qt::Key_Return);
            keysMade = true;
        };
        WhenOpen(bottles, [&] {
            hand.Key(bottles, Qt::Key_Space);
            hand.Key(bottles, Qt::Key_Return);
            QTimer::singleShot(20, [&] {
                pickStayedOpen = bottles.Pick.BottlePickOpen;
                ClickThroughBonus(*program, hand);
            });
        });
        Form1().FinishSpin();
        TakeQueuedInput();

        QVERIFY(keysMade);
        QVERIFY(pickStayedOpen);
        QCOMPARE(State().BonusBottle, 2);
        QVERIFY(draws.script.empty());
        QCOMPARE(draws.unexpected, 0);
        QVERIFY(!Spinning());
        QVERIFY(State().StartEnabled);
        QVERIFY(State().Meters.BonusesWon > 0);
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_Keyboard.moc"
