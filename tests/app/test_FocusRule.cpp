// Where the keyboard focus is when the player does not expect to think about it: after a mouse
// press (no focus mark shows, so Space and Return must be СТАРТ) and after a modal window closes
// (the focus is on a button that acts now, or on none). Input goes through the window system's
// queue as the player's does.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QTest>

#include <memory>
#include <optional>

#include "MachineTest.h"
#include "PlayerHand.h"
#include "Screens.h"
#include "WindowTesting.h"
#include "app/Program.h"
#include "app/ReelArea.h"
#include "bonus/Unit3.h"
#include "kit/Artwork.h"
#include "kit/FocusMarks.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// The window's focused button (the one its keys go to when it is active) as a screen reader
// names it; empty with no button focused.
QString FocusedButton(const QWidget& window) {
    QWidget* focused = window.focusWidget();
    if (focused == nullptr || focused->isWindow()) return QString();
    return QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
}

// How a modal window is played and closed.
enum class Closing { PayTableByEscape, DoubleUpCollected, DoubleUpLost };

// What the player did before pressing Space on the machine.
enum class Before {
    PayTableByF1,        // F1 with no button focused, Escape
    PayTableByReturn,    // Tab to ТАБЛИЦА, Return, Escape
    PayTableBySpace,     // Tab to ТАБЛИЦА, Space, Escape
    DoubleUpByD,         // after a win, D with no button focused, ЗАПИС
    DoubleUpByReturn,    // after a win, Tab to ДУБЪЛ, Return, ЗАПИС
    BonusChainByReturn,  // Tab to СТАРТ, Return: a spin that opens the bonus chain, played out
    TabRound,            // Tab round the whole machine
};

}  // namespace

Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(Before)

class FocusRuleTest : public MachineTest {
    Q_OBJECT

    std::optional<ScriptedDraws> draws;
    std::optional<ShortPauses> pauses;
    PlayerHand hand;

    // Tab until the named button has the focus (its name as a screen reader reads it).
    bool TabTo(const QString& reading) {
        for (int step = 0; step < 20; ++step) {
            hand.Key(Form1(), Qt::Key_Tab);
            TakeQueuedInput();
            if (FocusedButton(Form1()) == reading) return true;
        }
        return false;
    }

private slots:
    void initTestCase() { RegisterGameFont(); }
    void init() {
        QVERIFY(OpenMachine());
        pauses.emplace(Form1().Pause);
    }
    void cleanup() {
        Form1().Timer1->stop();
        QVERIFY(MetersReconcile(State()));
        if (draws) QCOMPARE(draws->Left(), 0u);
        pauses.reset();
        draws.reset();
        program.reset();
    }

    // A button focused by Tab, then a mouse press somewhere on the machine: the mark goes, and
    // Space is СТАРТ, whatever the focused button was and whatever the press hit.
    void spaceAfterAMousePressIsStart_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<unsigned>("lines");  // after the click
        QTest::newRow("ЛИНИИ -, then a click on the reels") << "ЛИНИИ -"
                                                            << "" << 50u;
        QTest::newRow("КАНАЛ +, then ЛИНИИ + clicked") << "КАНАЛ +"
                                                       << "ЛИНИИ +" << 50u;
        QTest::newRow("ЛИНИИ +, then ЛИНИИ - clicked") << "ЛИНИИ +"
                                                       << "ЛИНИИ -" << 49u;
        QTest::newRow("ТАБЛИЦА, then the greyed БАЛАНС clicked") << "ТАБЛИЦА"
                                                                 << "БАЛАНС" << 50u;
        QTest::newRow("СТАРТ, then КАНАЛ - clicked") << "СТАРТ"
                                                     << "КАНАЛ -" << 50u;
    }
    void spaceAfterAMousePressIsStart() {
        QFETCH(QString, focused);
        QFETCH(QString, clicked);
        QFETCH(unsigned, lines);
        QVERIFY(TabTo(focused));
        QVERIFY(FocusMarks::Shown(Form1()));
        hand.Click(clicked.isEmpty() ? static_cast<QWidget&>(*Form1().PaintBox1)
                                     : static_cast<QWidget&>(*Button(clicked)));
        TakeQueuedInput();
        QVERIFY(!FocusMarks::Shown(Form1()));
        QCOMPARE(FocusedButton(Form1()), QString());
        QCOMPARE(State().LineCount, lines);
        const std::int64_t balance = State().Balance;
        const std::int64_t stake = State().TotalBet;

        hand.Key(Form1(), Qt::Key_Space);
        TakeQueuedInput();
        QVERIFY(Form1().Timer1->isActive());  // СТАРТ: the reels spin
        QCOMPARE(State().Balance, balance - stake);
        QCOMPARE(State().LineCount, lines);
        QVERIFY(!program->Form2.isVisible());
        QVERIFY(!program->Form6.isVisible());
    }

    // After a window has closed the focus is where it was when the window opened (none if
    // none, and none where that button no longer acts), and after a whole Tab round it is on no
    // button. Either way the player has not just moved to a button, so Space is СТАРТ, as the
    // machine's opening said ("СТАРТ: интервал"), and never the button that opened the window.
    void spaceAfterAWindowOrATabRoundIsStart_data() {
        QTest::addColumn<Before>("before");
        QTest::addColumn<QString>("focusedAfter");
        QTest::newRow("the pay table by F1") << Before::PayTableByF1 << "";
        QTest::newRow("the pay table by Return on ТАБЛИЦА")
            << Before::PayTableByReturn << "ТАБЛИЦА";
        QTest::newRow("the pay table by Space on ТАБЛИЦА") << Before::PayTableBySpace << "ТАБЛИЦА";
        QTest::newRow("the double-up by D") << Before::DoubleUpByD << "";
        QTest::newRow("the double-up by Return on ДУБЪЛ") << Before::DoubleUpByReturn << "";
        // СТАРТ is grey while the chain runs: the first window closing leaves no button focused.
        QTest::newRow("the bonus chain by Return on СТАРТ")
            << Before::BonusChainByReturn << "";
        QTest::newRow("a Tab round") << Before::TabRound << "";
    }
    void spaceAfterAWindowOrATabRoundIsStart() {
        QFETCH(Before, before);
        QFETCH(QString, focusedAfter);
        draws.emplace(Form1().Random);
        const bool afterAWin = before == Before::DoubleUpByD || before == Before::DoubleUpByReturn;
        if (afterAWin) {
            AfterAWinOf(Form1(), 10);
            Form1().RefreshMeters();
        }
        int opened = 0;
        const auto closeWithEscape = [&] {
            WhenModalOpens([&](QWidget& modal) {
                ++opened;
                hand.Key(modal, Qt::Key_Escape);
            });
        };
        switch (before) {
            case Before::PayTableByF1:
                closeWithEscape();
                hand.Key(Form1(), Qt::Key_F1);
                break;
            case Before::PayTableByReturn:
            case Before::PayTableBySpace:
                QVERIFY(TabTo("ТАБЛИЦА"));
                closeWithEscape();
                hand.Key(Form1(),
                         before == Before::PayTableByReturn ? Qt::Key_Return : Qt::Key_Space);
                break;
            case Before::DoubleUpByD:
                closeWithEscape();
                hand.Key(Form1(), Qt::Key_D);
                break;
            case Before::DoubleUpByReturn:
                QVERIFY(TabTo("ДУБЪЛ"));
                closeWithEscape();
                hand.Key(Form1(), Qt::Key_Return);
                break;
            case Before::BonusChainByReturn:
                QVERIFY(TabTo("СТАРТ"));
                ScriptSpinTo(Form1(), *draws,
                             Screen("Bonus     Kebapche Bonus    Kafe   Bonus",
                                    "Nadenitsa Kafe     Kafe     Salata Bira",
                                    "Salata    Kartofi  Vino     Rakia  Koniak"));
                draws->Add({1, 3, 0, 4, 2});
                draws->Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
                WhenOpen(program->Form3, [&] {
                    ++opened;
                    ClickThroughBonus(*program, hand);
                });
                hand.Key(Form1(), Qt::Key_Return);
                TakeQueuedInput();
                QVERIFY(Form1().Timer1->isActive());
                RunSpin(Form1());
                break;
            case Before::TabRound:
                for (int tab = 0; tab < 20 && (tab == 0 || Form1().focusWidget() != &Form1());
                     ++tab) {
                    hand.Key(Form1(), Qt::Key_Tab);
                    TakeQueuedInput();
                    ++opened;  // a stop of the round
                }
                QVERIFY2(opened > 5, "the round stopped on fewer than the controls");
                break;
        }
        TakeQueuedInput();
        QVERIFY(opened > 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(FocusedButton(Form1()), focusedAfter);

        const std::int64_t balance = State().Balance;
        const std::int64_t stake = State().TotalBet;
        // Should Space open a window instead, it is counted and closed, so the test goes on.
        int openedBySpace = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++openedBySpace;
                modal->reject();
            }
        });
        watch.start(5);
        hand.Key(Form1(), Qt::Key_Space);
        TakeQueuedInput();
        watch.stop();
        QCOMPARE(openedBySpace, 0);
        QVERIFY(Form1().Timer1->isActive());  // СТАРТ: the reels spin
        QCOMPARE(State().Balance, balance - stake);
        Form1().Timer1->stop();
        draws.reset();
    }

    // A modal window opened by Space on a focused button and played to its end by keys: once it
    // has closed, the machine's focus is on that button only if it still acts, else on none.
    void theFocusAfterAModalWindowClosesActsOrIsNone_data() {
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("focusedAfter");
        QTest::newRow("the pay table closed by Escape") << Closing::PayTableByEscape << "ТАБЛИЦА"
                                                        << "ТАБЛИЦА";
        QTest::newRow("a double-up opened by ДУБЪЛ and collected")
            << Closing::DoubleUpCollected << "ДУБЪЛ"
            << "";
        QTest::newRow("a double-up opened by ДУБЪЛ and lost") << Closing::DoubleUpLost << "ДУБЪЛ"
                                                              << "";
    }
    void theFocusAfterAModalWindowClosesActsOrIsNone() {
        QFETCH(Closing, closing);
        QFETCH(QString, opener);
        QFETCH(QString, focusedAfter);
        draws.emplace(Form1().Random);
        if (closing != Closing::PayTableByEscape) {
            AfterAWinOf(Form1(), 10);
            Form1().RefreshMeters();
        }
        QVERIFY(TabTo(opener));
        bool played = false;
        WhenModalOpens([&](QWidget& modal) {
            played = true;
            switch (closing) {
                case Closing::PayTableByEscape:
                case Closing::DoubleUpCollected:
                    hand.Key(modal, Qt::Key_Escape);
                    break;
                case Closing::DoubleUpLost:
                    draws->Add(1);  // vodka
                    hand.Key(modal, Qt::Key_B);
                    break;
            }
        });
        hand.Key(Form1(), Qt::Key_Space);
        TakeQueuedInput();
        QVERIFY(played);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(FocusedButton(Form1()), focusedAfter);
        if (auto* picture = qobject_cast<Picture*>(Form1().focusWidget())) QVERIFY(picture->Acts());
    }
};

QTEST_MAIN(FocusRuleTest)
#include "test_FocusRule.moc"
