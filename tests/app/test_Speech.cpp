// What a blind player hears, step by step: every notification that shows, as a screen reader
// receives it (Qt's accessibility events, caught where its bridge would take them), while the
// player plays by keys through the window system's event queue. Each window opens with what to
// do and nothing from its last opening; a spin tells its win and balance in one short sentence,
// a free spin its win and place in the run; the stake is told as it changes; the double-up opens
// with the amount at stake and the choice, and its end with what came back.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

#include "PlayerHand.h"
#include "Screens.h"
#include "WindowTesting.h"
#include "app/MessageLine.h"
#include "app/Program.h"
#include "app/ReelArea.h"
#include "kit/Accessible.h"
#include "kit/Artwork.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

Q_DECLARE_METATYPE(zebrovanta::MachineState)

namespace {

// Everything a screen reader was told, in order: the name of every notification that showed.
QStringList* heard = nullptr;

void Listen(QAccessibleEvent* event) {
    if (heard == nullptr || event->type() != QAccessible::ObjectShow) return;
    QAccessibleInterface* face = event->accessibleInterface();
    if (face != nullptr && face->role() == QAccessible::Notification)
        *heard << face->text(QAccessible::Name);
}

}  // namespace

class SpeechTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program;
    std::optional<ScriptedDraws> draws;
    std::optional<ShortPauses> pauses;
    QStringList told;
    PlayerHand hand;

    TForm1& Form1() { return program->Form1; }
    MachineState& State() { return Form1().State; }

    // What was heard since the last look.
    QStringList Heard() {
        const QStringList news = told;
        told.clear();
        return news;
    }

    // A spin by the Space key that stops on `screen`.
    void SpinTo(const MachineState& screen) {
        ScriptSpinTo(Form1(), *draws, screen);
        hand.Key(Form1(), Qt::Key_Space);
        TakeQueuedInput();
        QVERIFY(Form1().Timer1->isActive());
        RunSpin(Form1());
    }

private slots:
    void initTestCase() {
        RegisterGameFont();
        heard = &told;
        QAccessible::installUpdateHandler(&Listen);
        // As when a screen reader listens: Qt sends the widgets' events only then.
        QPlatformAccessibility* bridge =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (bridge == nullptr) QSKIP("this window system has no accessibility bridge");
        bridge->setActive(true);
    }
    void cleanupTestCase() {
        QAccessible::installUpdateHandler(nullptr);
        heard = nullptr;
    }
    void init() {
        program = std::make_unique<Program>();
        Form1().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form1()));
        QApplication::setActiveWindow(&Form1());
        draws.emplace(Form1().Random);
        pauses.emplace(Form1().Pause);
        told.clear();
    }
    void cleanup() {
        if (draws) QCOMPARE(draws->Left(), 0u);
        draws.reset();
        pauses.reset();
        program.reset();
    }

    // The machine, once it has the keyboard, tells where the player stands and how to spin,
    // once: a modal window closing gives it the keyboard back and it says nothing again.
    void theOpeningTellsTheStakeAndHowToSpin() {
        draws.reset();
        pauses.reset();
        program = std::make_unique<Program>();
        pauses.emplace(Form1().Pause);
        told.clear();
        Form1().show();
        QApplication::setActiveWindow(&Form1());
        QVERIFY(QTest::qWaitForWindowActive(&Form1()));
        draws.emplace(Form1().Random);  // the opening screen is dealt as it comes
        QCOMPARE(
            Heard(),
            QStringList{"Баланс 5000. Линии 50, канал 1, залог 50. СТАРТ: интервал. Помощ: F2."});
        WhenOpen(program->Form2, [&] { hand.Key(program->Form2, Qt::Key_Escape); });
        hand.Key(Form1(), Qt::Key_F1);
        TakeQueuedInput();
        QVERIFY(!program->Form2.isVisible());
        QCOMPARE(Heard(), QStringList{});
    }

    // Every change of the stake by key is told with the lines, the stake per line and the total;
    // M (М) tells which way the sound went.
    void whatAKeyChangesIsTold_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("a line less")
            << QList<int>{Qt::Key_Down} << QStringList{"Линии 49, канал 1, залог 49."};
        QTest::newRow("two a line")
            << QList<int>{Qt::Key_Down, Qt::Key_Right}
            << QStringList{"Линии 49, канал 1, залог 49.", "Линии 49, канал 2, залог 98."};
        QTest::newRow("back to 50 lines at 1")
            << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}
            << QStringList{"Линии 49, канал 1, залог 49.", "Линии 50, канал 1, залог 50.",
                           "Линии 50, канал 2, залог 100.", "Линии 50, канал 1, залог 50."};
        // At the most lines the arrow still acts: the player hears the stake stay as it is.
        QTest::newRow("no more lines")
            << QList<int>{Qt::Key_Up} << QStringList{"Линии 50, канал 1, залог 50."};
        QTest::newRow("the sound off and on")
            << QList<int>{Qt::Key_M, u'М'} << QStringList{"Звук изключен.", "Звук включен."};
        // Tab's moves are the screen reader's to tell; the round's end, no button, is the game's.
        QTest::newRow("a Tab round")
            << QList<int>(10, Qt::Key_Tab) << QStringList{"СТАРТ: интервал."};
        QTest::newRow("how to play")
            << QList<int>{Qt::Key_F2}
            << QStringList{
                   "Ротативка с 5 барабана и 50 линии; печелят еднакви символи от барабан 1 "
                   "надясно. Стрелки нагоре и надолу: брой линии. Стрелки надясно и "
                   "наляво: канал, залогът на една линия. Интервал: завъртане. Д: дубъл на "
                   "печалбата. F1: таблица и правила. R: "
                   "последният резултат. 1 до 5: символите на барабана. M: звук."};
    }
    void whatAKeyChangesIsTold() {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, told);
        for (int key : keys) hand.Key(Form1(), key);
        TakeQueuedInput();
        QCOMPARE(Heard(), told);
    }

    // Keys 1 to 5, the keypad's too, read a reel top to bottom.
    void aReelIsReadByItsKey() {
        State().ReelWindow =
            Screen("Bonus    Kafe  Salata  Skater    X10", "Vodka    Vodka Kartofi X5        Bira",
                   "Kebapche Bonus Bonus   Nadenitsa Salata")
                .ReelWindow;
        hand.Key(Form1(), Qt::Key_1);
        hand.Key(Form1(), Qt::Key_5, false, Qt::KeypadModifier);
        TakeQueuedInput();
        QCOMPARE(Heard(), QStringList({"Барабан 1: Бонус, Водка, Кебапче.",
                                       "Барабан 5: x10, Бира, Салата."}));
    }

    // A paid spin tells its win or that nothing was won, the new balance, and after a win that
    // ДУБЪЛ is open; the lines stay in the reels' description, and R (Р) tells the whole result
    // again with the balance.
    void aSpinTellsItsResultShort_data() {
        QTest::addColumn<MachineState>("screen");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("repeated");
        QTest::newRow("a win") << FifteenBetsOnThreeLines() << "Печалба 15. Баланс 4965. Дубъл: Д."
                               << "Печалба 15. Линия 1: 2 Водка, 5. Линия 20: 2 Водка, 5. "
                                  "Линия 21: 2 Водка, 5. Баланс 4965.";
        QTest::newRow("nothing") << NothingPays() << "Няма печалба. Баланс 4950."
                                 << "Няма печалба. Баланс 4950.";
    }
    void aSpinTellsItsResultShort() {
        QFETCH(MachineState, screen);
        QFETCH(QString, told);
        QFETCH(QString, repeated);
        SpinTo(screen);
        QCOMPARE(Heard(), QStringList{told});
        hand.Key(Form1(), Qt::Key_R);
        hand.Key(Form1(), u'Р');
        TakeQueuedInput();
        QCOMPARE(Heard(), QStringList({repeated, repeated}));
    }

    // A run of free spins: its award, then each free spin's place and win, short enough to be
    // spoken before the next free spin stops 3.1 s later (espeak-ng through speech-dispatcher
    // took 3.0 s for the 25 characters of "Печалба 80. Игра 7 от 10.", and Orca fell behind),
    // then the last game with the run's size, the total and the balance.
    void freeSpinsTellTheirRun() {
        SpinTo(ThreeSkaters());
        QCOMPARE(Heard(), QStringList{"Безплатни игри: 10."});
        const std::int64_t before = State().Balance;
        Form1().Timer3->setInterval(1);  // the second between free spins, shortened
        for (int spin = 1; spin <= 10; ++spin) {
            ScriptSpinTo(Form1(), *draws, spin == 4 ? FifteenBetsOnThreeLines() : NothingPays());
            // The free spin launches on its own timer, through the event loop; at the launch the
            // machine reads the spin under way and the run's size, nothing is spoken yet.
            QVERIFY(Form1().Timer3->isActive());
            QTRY_VERIFY2_WITH_TIMEOUT(Form1().Timer1->isActive(), "the free spin did not launch",
                                      5000);
            // The line adds what the run has won so far: 15 in the fourth.
            QCOMPARE(Form1().Message->Text(), QString("БЕЗПЛАТНИ ИГРИ %1 ОТ 10").arg(spin) +
                                                  (spin > 4 ? QString(", ОБЩО 15") : QString()));
            QCOMPARE(Heard(), QStringList());
            RunSpin(Form1());
            const QStringList news = Heard();
            QCOMPARE(news.size(), 1);
            if (spin == 10)
                QCOMPARE(
                    news[0],
                    QString("Игра 10 от 10. Безплатни игри: общо 15. Баланс %1.").arg(before + 15));
            else if (spin == 4)
                QCOMPARE(news[0], QString("Игра 4: печалба 15."));
            else
                QCOMPARE(news[0], QString("Игра %1.").arg(spin));
            if (spin < 10) QVERIFY2(news[0].size() <= 20, qPrintable(news[0]));
            // R during the run tells where it stands, short, not the whole last result.
            if (spin == 4) {
                Form1().Timer3->stop();  // the next free spin waits until R is answered
                hand.Key(Form1(), Qt::Key_R);
                TakeQueuedInput();
                QCOMPARE(Heard(), QStringList{"Игра 4 от 10. Печалба 15. Общо 15."});
                Form1().Timer3->start();
            }
        }
    }

    // A bonus chain played by hand: the spin tells the bonus, each window what to do and what
    // each pick uncovered (the last with what the rest hid, uncovered next), the bonus win how to
    // close it, and the machine the new balance.
    void aBonusChainTellsEachStep() {
        ScriptSpinTo(Form1(), *draws,
                     Screen("Bonus     Kebapche Bonus    Kafe   Bonus",
                            "Nadenitsa Kafe     Kafe     Salata Bira",
                            "Salata    Kartofi  Vino     Rakia  Koniak"));
        draws->Add({1, 3, 0, 4, 2});  // bottles 1..5 hide 2, 4, 1, 5, 3
        draws->Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});  // glasses 13-15: 450
        WhenOpen(program->Form3, [&] { ClickThroughBonus(*program, hand); });
        hand.Key(Form1(), Qt::Key_Space);
        TakeQueuedInput();
        RunSpin(Form1());
        QCOMPARE(Heard(),
                 QStringList({"Бонус игра.", "Изберете бутилка: клавиши 1 до 5.",
                              "Бутилка 2: X4. Другите: X2, X1, X5, X3.",
                              "Изберете три чаши с еднакви суми: стрелки и интервал.",
                              "Чаша 13: 450.", "Чаша 14: 450, две еднакви.",
                              "Чаша 15: 450, три еднакви. Другите: 15, 15, 15, 30, 30, 30, 60, 60, "
                              "60, 150, 150, 150.",
                              "Бонус печалба 1800. OK: Ентър.", "Баланс 6750."}));
    }

    // The double-up opens with the amount at stake and the choice with its keys, tells each
    // guess's drink and what it did, and the machine then tells what came back and the balance.
    void theDoubleUpTellsTheChoiceAndTheEnd_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("drinks");  // 1: vodka drawn
        QTest::addColumn<QStringList>("told");
        QTest::newRow("won and collected")
            << QList<int>{Qt::Key_V, Qt::Key_Z} << QList<int>{1}
            << QStringList{"Дубъл 10: ВОДКА или БИРА? V, B, ЖОКЕР J, ЗАПИС Z.", "ВОДКА: печели 20.",
                           "Дубъл: записани 20. Баланс 5020."};
        QTest::newRow("joker, then lost")
            << QList<int>{u'Ж', u'Б'} << QList<int>{1}
            << QStringList{"Дубъл 10: ВОДКА или БИРА? V, B, ЖОКЕР J, ЗАПИС Z.", "ЖОКЕР: печели 20.",
                           "ВОДКА: губи.", "Дубъл: загубено. Баланс 5000."};
        QTest::newRow("collected at once")
            << QList<int>{Qt::Key_Escape} << QList<int>{}
            << QStringList{"Дубъл 10: ВОДКА или БИРА? V, B, ЖОКЕР J, ЗАПИС Z.",
                           "Дубъл: записани 10. Баланс 5010."};
    }
    void theDoubleUpTellsTheChoiceAndTheEnd() {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, drinks);
        QFETCH(QStringList, told);
        draws.reset();
        ExpectedDraws expected(Form1().Random);
        for (int drink : drinks) expected.script.push_back(std::uint32_t(drink));
        AfterAWinOf(Form1(), 10);
        Form1().EnableControls();
        TForm6& doubleUp = program->Form6;
        WhenOpen(doubleUp, [&] {
            for (int key : keys) hand.Key(doubleUp, key);
        });
        hand.Key(Form1(), Qt::Key_D);
        TakeQueuedInput();
        QVERIFY(!doubleUp.isVisible());
        QCOMPARE(expected.unexpected, 0);
        QCOMPARE(Heard(), told);
    }

    // A window closed before its prompt was told (by the window manager's close box, which is
    // no click of the program's) never tells it afterwards, over the machine.
    void aWindowClosedBeforeItsPromptStaysSilent() {
        Heard();
        WhenOpen(program->Recall, [&] { program->Recall.close(); });
        program->Recall.exec();
        QTest::qWait(1300);  // past the latest moment a prompt is told
        QCOMPARE(Heard(), QStringList{});
    }

    // Each window opens with what to do and its keys, and nothing from its last opening: played
    // once by keys and closed, it is opened again and says its prompt first, then what the same
    // keys do, as the first time.
    void eachWindowOpensWithWhatToDoAndNothingOld_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("firstTime");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("bottles") << 3
                                 << QStringList{"Изберете бутилка: клавиши 1 до 5.",
                                                "Бутилка 2: X4. Другите: X2, X1, X5, X3."}
                                 << "Изберете бутилка: клавиши 1 до 5.";
        QTest::newRow("glasses")
            << 4
            << QStringList{"Изберете три чаши с еднакви суми: стрелки и интервал.", "Чаша 13: 450.",
                           "Чаша 1: 15.", "Чаша 14: 450, две еднакви.",
                           "Чаша 15: 450, три еднакви. Другите: 15, 15, 30, 30, 30, 60, 60, 60, "
                           "150, 150, 150."}
            << "Изберете три чаши с еднакви суми: стрелки и интервал.";
        QTest::newRow("bonus win") << 5 << QStringList{"Бонус печалба 3600. OK: Ентър."}
                                   << "Бонус печалба 3600. OK: Ентър.";
        QTest::newRow("double-up")
            << 6
            << QStringList{"Дубъл 10: ВОДКА или БИРА? V, B, ЖОКЕР J, ЗАПИС Z.", "ВОДКА: печели 20."}
            << "Дубъл 10: ВОДКА или БИРА? V, B, ЖОКЕР J, ЗАПИС Z.";
    }
    void eachWindowOpensWithWhatToDoAndNothingOld() {
        QFETCH(int, form);
        QFETCH(QStringList, firstTime);
        QFETCH(QString, prompt);
        QWidget* windows[] = {nullptr,         &Form1(),        &program->Form2, &program->Form3,
                              &program->Form4, &program->Form5, &program->Form6};
        auto* window = static_cast<ModalWindow*>(windows[form]);
        State().GlassBase = 3;
        State().BonusBottle = 4;
        State().BonusMultiplier = 4;
        State().GlassPrize = 450;
        State().LineBet = 2;
        State().WinAmount = 10;
        for (int time = 1; time <= 2; ++time) {
            // Bottles 1..5 hide 2, 4, 1, 5, 3; glasses 1-3 hide 15, 4-6 30, ..., 13-15 450.
            if (form == 3) draws->Add({1, 3, 0, 4, 2});
            if (form == 4) draws->Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
            if (form == 6) draws->Add(1);  // vodka
            QStringList atOpening;
            const auto play = [&] {
                atOpening = Heard();
                if (form == 3) hand.Key(*window, Qt::Key_2);
                if (form == 4)
                    for (Picture* glass : {program->Form4.Chasha13, program->Form4.Chasha1,
                                           program->Form4.Chasha14, program->Form4.Chasha15})
                        hand.Click(*glass);
                if (form == 5) hand.Key(*window, Qt::Key_Return);
                if (form == 6) {
                    hand.Key(*window, Qt::Key_V);
                    hand.Key(*window, Qt::Key_Z);
                }
            };
            // The first time the player waits, and the prompt comes by itself within a second of
            // the opening; the second time the player acts at once, and hears the prompt first
            // all the same.
            WhenOpen(*window, [&] {
                if (time == 1)
                    QTimer::singleShot(1500, window, play);
                else
                    play();
            });
            window->exec();
            const QStringList rest = Heard();
            if (time == 1) QCOMPARE(atOpening, QStringList{prompt});
            QCOMPARE(atOpening + rest, firstTime);
        }
    }
};

QTEST_MAIN(SpeechTest)
#include "test_Speech.moc"
