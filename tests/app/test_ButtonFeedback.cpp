// What the player sees of a button before it acts: the pointer is a pointing hand over a
// picture whose click acts now and the arrow over a greyed one, and a lit button is drawn one
// pixel lower and to the right while the mouse button is held on it. Presses and moves go
// through the window system's event queue, as a mouse's do.
#include <QSignalSpy>
#include <QTest>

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

// The window's visible pictures as the pointer shows them: each by its name ("-" for a picture
// that is no button) while the pointer over it is a pointing hand, in brackets while it is the
// arrow.
QStringList Pointers(QWidget& window) {
    QStringList seen;
    for (Picture* picture : window.findChildren<Picture*>()) {
        if (picture->window() != &window || !picture->isVisible()) continue;
        const QString name = picture->accessibleName().isEmpty() ? "-" : picture->accessibleName();
        switch (picture->cursor().shape()) {
            case Qt::PointingHandCursor:
                seen << name;
                break;
            case Qt::ArrowCursor:
                seen << "[" + name + "]";
                break;
            default:
                seen << "?" + name;
        }
    }
    return seen;
}

QImage Look(QWidget& component) { return component.grab().toImage(); }

// Whether `pressed` is `released` drawn one pixel lower and to the right (what leaves the
// component at the right and bottom edges is not compared).
bool DrawnOnePixelDownRight(const QImage& released, const QImage& pressed) {
    const QRect kept(0, 0, released.width() - 1, released.height() - 1);
    return released != pressed && pressed.copy(kept.translated(1, 1)) == released.copy(kept);
}

}  // namespace

class ButtonFeedbackTest : public MachineTest {
    Q_OBJECT

    std::optional<ExpectedDraws> draws;
    std::optional<ShortPauses> pauses;
    PlayerHand hand;

    void OpenBottles() {
        draws->script = {1, 3, 0, 4, 2};
        program->Form3.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program->Form3));
    }
    void OpenGlasses() {
        State().GlassBase = 3;
        State().BonusBottle = 1;
        draws->script = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
        program->Form4.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program->Form4));
    }
    // The double-up on a win of 10, shown as Double shows it but without its own event loop.
    void OpenDoubleUp() {
        AfterAWinOf(Form1(), 10);
        program->Form6.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program->Form6));
    }

private slots:
    void initTestCase() { RegisterGameFont(); }
    void init() {
        QVERIFY(OpenMachine());
        draws.emplace(Form1().Random);
        pauses.emplace(Form1().Pause);
    }
    void cleanup() {
        Form1().Timer1->stop();
        if (draws) {
            QVERIFY(draws->script.empty());
            QCOMPARE(draws->unexpected, 0);
        }
        pauses.reset();
        draws.reset();
        program.reset();
    }

    // The main window's pointer follows the flags: Double, the meter boxes and the banknotes
    // are grey after start; a click on СТАРТ greys everything while the reels turn; after a
    // winning spin everything acts.
    void theMachinePointsAtWhatActs() {
        QCOMPARE(Pointers(Form1()),
                 QStringList({"[БАЛАНС]", "[ЛИНИИ]", "[КАНАЛ]", "[ОБЩ ЗАЛОГ]", "[ПЕЧАЛБА]", "СТАРТ",
                              "[ДУБЪЛ]", "ТАБЛИЦА", "ЛИНИИ -", "ЛИНИИ +", "КАНАЛ -", "КАНАЛ +",
                              "[Банкноти]", "ИСТОРИЯ", "ЗВУК", "МУЗИКА"}));
        draws.reset();  // the spin draws from the real source
        hand.Click(*Form1().ImageStart);
        TakeQueuedInput();
        QVERIFY(Form1().Timer1->isActive());
        QCOMPARE(Pointers(Form1()), QStringList({"[БАЛАНС]", "[ЛИНИИ]", "[КАНАЛ]", "[ОБЩ ЗАЛОГ]",
                                                 "[ПЕЧАЛБА]", "[СТАРТ]", "[ДУБЪЛ]", "[ТАБЛИЦА]",
                                                 "[ЛИНИИ -]", "[ЛИНИИ +]", "[КАНАЛ -]", "[КАНАЛ +]",
                                                 "[Банкноти]", "[ИСТОРИЯ]", "ЗВУК", "МУЗИКА"}));
        Form1().Timer1->stop();
        State().WinAmount = 20;
        Form1().EnableControls();  // as a spin that won ends
        QCOMPARE(Pointers(Form1()),
                 QStringList({"БАЛАНС", "ЛИНИИ", "КАНАЛ", "ОБЩ ЗАЛОГ", "ПЕЧАЛБА", "СТАРТ", "ДУБЪЛ",
                              "ТАБЛИЦА", "ЛИНИИ -", "ЛИНИИ +", "КАНАЛ -", "КАНАЛ +", "Банкноти",
                              "ИСТОРИЯ", "ЗВУК", "МУЗИКА"}));
    }

    // The bottles point while the pick is open and no longer once one is picked; an opened
    // glass no longer points; the announcement's OK always does; the words never.
    void theBonusWindowsPointAtWhatActs() {
        OpenBottles();
        TForm3& bottles = program->Form3;
        QCOMPARE(Pointers(bottles), QStringList({"Бутилка 1", "Бутилка 2", "Бутилка 3", "Бутилка 4",
                                                 "Бутилка 5", "[ИЗБЕРЕТЕ БУТИЛКА]"}));
        QStringList afterPick;
        pauses->during = [&](QWidget& window, int) {
            if (afterPick.isEmpty()) afterPick = Pointers(window);
        };
        hand.Click(*bottles.Butilka4);
        TakeQueuedInput();
        QCOMPARE(afterPick, QStringList({"[Бутилка 1]", "[Бутилка 2]", "[Бутилка 3]", "[Бутилка 4]",
                                         "[Бутилка 5]", "[ИЗБЕРЕТЕ БУТИЛКА]"}));

        OpenGlasses();
        TForm4& glasses = program->Form4;
        hand.Click(*glasses.Chasha2);
        TakeQueuedInput();
        const QStringList seen = Pointers(glasses);
        QCOMPARE(seen.mid(0, 2),
                 QStringList({"[Бутилка 1]", "[ИЗБЕРЕТЕ ТРИ ЧАШИ С ЕДНАКВИ СУМИ]"}));
        QCOMPARE(seen.mid(2, 4), QStringList({"Чаша 1", "[Чаша 2]", "Чаша 3", "Чаша 4"}));
        QCOMPARE(seen.size(), 17);

        program->Form5.show();
        QCOMPARE(Pointers(program->Form5), QStringList({"[ВИЕ СПЕЧЕЛИХТЕ]", "OK"}));
    }

    // In the double-up the drinks column, the win box and ЗАПИС always point (they collect),
    // the guesses and the joker while the game is on.
    void theDoubleUpPointsAtWhatActs() {
        OpenDoubleUp();
        TForm6& form = program->Form6;
        const QStringList column{"Напитка 1", "Напитка 2", "Напитка 3", "Напитка 4", "Напитка 5",
                                 "Напитка 6", "Напитка 7", "Напитка 8", "Напитка 9", "Напитка 10"};
        QCOMPARE(Pointers(form),
                 column + QStringList({"ПЕЧАЛБА", "ВОДКА", "БИРА", "ЗАПИС", "ЖОКЕР"}));
        draws->script = {0};  // beer: the vodka guess loses
        QStringList atTheLoss;
        pauses->during = [&](QWidget&, int) {
            if (atTheLoss.isEmpty()) atTheLoss = Pointers(form);
        };
        hand.Click(*form.Image1);
        TakeQueuedInput();
        QCOMPARE(atTheLoss,
                 column + QStringList({"ПЕЧАЛБА", "[ВОДКА]", "[БИРА]", "ЗАПИС", "[ЖОКЕР]"}));
    }

    // A button that acts is drawn pressed while the mouse button is held on it, and let up
    // when the pointer slides off; a greyed one or a used glass never looks pressed. Let go off
    // the button, the press clicks nothing.
    void aButtonThatActsLooksPressedWhileHeld_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("pressedLook");
        QTest::newRow("СТАРТ, lit") << "start" << true;
        QTest::newRow("СТАРТ, grey") << "start grey" << false;
        QTest::newRow("КАНАЛ +, lit") << "kanal+" << true;
        QTest::newRow("ДУБЪЛ, grey") << "double grey" << false;
        QTest::newRow("the БАЛАНС box, Double lit") << "balans" << true;
        QTest::newRow("the banknotes, Double lit") << "banknotes" << true;
        QTest::newRow("the banknotes, Double grey") << "banknotes grey" << false;
        QTest::newRow("a bottle, the pick open") << "bottle" << true;
        QTest::newRow("a glass, closed") << "glass" << true;
        QTest::newRow("a glass, opened") << "glass opened" << false;
        QTest::newRow("OK") << "ok" << true;
        QTest::newRow("ВОДКА") << "vodka" << true;
        QTest::newRow("ЖОКЕР") << "joker" << true;
        QTest::newRow("ЗАПИС") << "zapis" << true;
        QTest::newRow("the win box") << "win box" << true;
        QTest::newRow("a drinks slot") << "slot" << true;
    }
    void aButtonThatActsLooksPressedWhileHeld() {
        QFETCH(QString, button);
        QFETCH(bool, pressedLook);
        Picture* picture = nullptr;
        if (button.startsWith("start")) {
            picture = Form1().ImageStart;
        } else if (button == "kanal+") {
            picture = Form1().ImageKanalPlus;
        } else if (button.startsWith("double")) {
            picture = Form1().ImageDouble;
        } else if (button == "balans") {
            picture = Form1().ImageBalans;
        } else if (button.startsWith("banknotes")) {
            picture = Form1().Image27;
        } else if (button.startsWith("bottle")) {
            OpenBottles();
            picture = program->Form3.Butilka3;
        } else if (button.startsWith("glass")) {
            OpenGlasses();
            picture = program->Form4.Chasha7;
        } else if (button == "ok") {
            program->Form5.show();
            QVERIFY(QTest::qWaitForWindowExposed(&program->Form5));
            picture = program->Form5.Image2;
        } else {
            OpenDoubleUp();
            TForm6& form = program->Form6;
            picture = button == "vodka"     ? form.Image1
                      : button == "joker"   ? form.Image4
                      : button == "zapis"   ? form.Image3
                      : button == "win box" ? form.Image5
                                            : form.List[0];
            if (button == "slot") form.Image4Click();  // the joker: a beer tag in the top slot
        }
        if (button.endsWith("grey")) Form1().DisableControls();
        if (button == "balans" || button == "banknotes") AfterAWinOf(Form1(), 10);
        if (button == "glass opened") program->Form4.GlassClick(7);

        QSignalSpy clicks(picture, &Picture::clicked);
        const QImage released = Look(*picture);
        hand.Press(*picture, {6, 6});  // clear of the value an opened glass shows over it
        TakeQueuedInput();
        const QImage held = Look(*picture);
        QCOMPARE(DrawnOnePixelDownRight(released, held), pressedLook);
        if (!pressedLook) QCOMPARE(held, released);
        hand.MoveHeld(*picture, {-8, -8});
        TakeQueuedInput();
        QCOMPARE(Look(*picture), released);
        hand.MoveHeld(*picture, {3, 3});
        TakeQueuedInput();
        QCOMPARE(DrawnOnePixelDownRight(released, Look(*picture)), pressedLook);
        hand.MoveHeld(*picture, {-8, -8});
        hand.Release(*picture, {-8, -8});
        TakeQueuedInput();
        QCOMPARE(Look(*picture), released);
        QCOMPARE(clicks.count(), 0);
    }
};

QTEST_MAIN(ButtonFeedbackTest)
#include "test_ButtonFeedback.moc"
