// What a screen reader finds in every window, asked through Qt's accessibility interfaces as a
// screen reader asks: from the window down to its components. Buttons read as the words on them
// and as disabled while greyed, meters as their captions and amounts, bottles and glasses as
// their places and uncovered values, the double-up's ladder as its amounts and outcomes, the
// reels as fifteen named cells and the spin's result. Every button has a press action that is
// the player's click at that moment, and names its keys; changes are announced.
#include <QAccessible>
#include <QLabel>
#include <QMetaEnum>
#include <QTest>

#include <memory>
#include <optional>

#include "MachineTest.h"
#include "PlayerHand.h"
#include "Screens.h"
#include "WindowTesting.h"
#include "app/Program.h"
#include "kit/Accessible.h"
#include "kit/Artwork.h"
#include "kit/Picture.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

QAccessibleInterface* Described(QObject* component) {
    return QAccessible::queryAccessibleInterface(component);
}

// A component as a screen reader reads it: its name, which ends in its value if it has one
// ("БАЛАНС 5000"), in brackets while it is disabled.
QString Reading(QAccessibleInterface* face) {
    const QString reading = face->text(QAccessible::Name);
    return face->state().disabled ? "[" + reading + "]" : reading;
}

// The window's visible components of one role, as a screen reader walks them from the window.
QStringList Found(QWidget& window, QAccessible::Role role) {
    QStringList found;
    QAccessibleInterface* face = Described(&window);
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (child->role() == role && !child->state().invisible) found << Reading(child);
    }
    return found;
}

QStringList Buttons(QWidget& window) { return Found(window, QAccessible::Button); }

// Every component of the window as a screen reader walks it: "role: reading".
QStringList Tree(QWidget& window) {
    QStringList tree;
    QAccessibleInterface* face = Described(&window);
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (!child->state().invisible)
            tree << QString(QMetaEnum::fromType<QAccessible::Role>().valueToKey(child->role())) +
                        ": " + Reading(child);
    }
    return tree;
}

// The window's component whose reading starts with `name`.
QAccessibleInterface* Named(QWidget& window, const QString& name) {
    QAccessibleInterface* face = Described(&window);
    for (int i = 0; i < face->childCount(); ++i)
        if (face->child(i)->text(QAccessible::Name).startsWith(name)) return face->child(i);
    return nullptr;
}

// Presses a component as a screen reader does, through its press action.
void PressAction(QAccessibleInterface* face) {
    QVERIFY(face != nullptr && face->actionInterface() != nullptr);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

class AccessibilityTest : public MachineTest {
    Q_OBJECT

    std::optional<ScriptedDraws> draws;

    // Sleeps nothing; runs `during` at every pause of the window.
    void AtEveryPause(std::function<void(QWidget&, int)> during) {
        Form1().Pause.SetSleep(std::move(during));
    }

private slots:
    void initTestCase() { RegisterGameFont(); }
    void init() {
        QVERIFY(OpenMachine());
        draws.emplace(Form1().Random);
    }
    void cleanup() {
        if (draws) QCOMPARE(draws->Left(), 0u);
        draws.reset();
        program.reset();
    }

    // The machine at rest after start: Double greyed and with it the meter boxes and the
    // banknotes, which act as Double; during a spin everything greyed; after a winning spin
    // everything lit, and the meters read the new amounts.
    void theMachineReadsItsButtonsAndMeters() {
        QCOMPARE(Buttons(Form1()),
                 QStringList({"[БАЛАНС 5000]", "[ЛИНИИ 50]", "[КАНАЛ 1]", "[ОБЩ ЗАЛОГ 50]",
                              "[ПЕЧАЛБА 0]", "СТАРТ", "[ДУБЪЛ]", "ТАБЛИЦА", "ЛИНИИ -", "ЛИНИИ +",
                              "КАНАЛ -", "КАНАЛ +", "[Банкноти]", "ИСТОРИЯ", "ЗВУК включен",
                              "МУЗИКА включена"}));
        Form1().DisableControls();
        QCOMPARE(
            Buttons(Form1()),
            QStringList({"[БАЛАНС 5000]", "[ЛИНИИ 50]", "[КАНАЛ 1]", "[ОБЩ ЗАЛОГ 50]",
                         "[ПЕЧАЛБА 0]", "[СТАРТ]", "[ДУБЪЛ]", "[ТАБЛИЦА]", "[ЛИНИИ -]", "[ЛИНИИ +]",
                         "[КАНАЛ -]", "[КАНАЛ +]", "[Банкноти]", "[ИСТОРИЯ]", "ЗВУК включен",
                         "МУЗИКА включена"}));  // the sound can be muted at any moment
        State().WinAmount = 30;
        State().Balance = 4980;
        Form1().EnableControls();
        Form1().ImageKanalPlusClick();
        Form1().ImageLinesMinusClick();
        QCOMPARE(
            Buttons(Form1()),
            QStringList({"БАЛАНС 4980", "ЛИНИИ 49", "КАНАЛ 2", "ОБЩ ЗАЛОГ 98", "ПЕЧАЛБА 30",
                         "СТАРТ", "ДУБЪЛ", "ТАБЛИЦА", "ЛИНИИ -", "ЛИНИИ +", "КАНАЛ -", "КАНАЛ +",
                         "Банкноти", "ИСТОРИЯ", "ЗВУК включен", "МУЗИКА включена"}));
        // A click on a meter box or the banknotes is Double, and they say so.
        for (Picture* doubles : {Form1().ImageBalans, Form1().ImagePechalba, Form1().Image27})
            QCOMPARE(Described(doubles)->text(QAccessible::Description), QString("ДУБЪЛ"));
        QCOMPARE(Described(Form1().ImageStart)->text(QAccessible::Description), QString());
    }

    // The bottles read as their places. Once one is picked none acts, the picked one reads its
    // multiplier at once and the others theirs as they are uncovered.
    void theBottlesReadTheirPlacesAndMultipliers() {
        TForm3& form = program->Form3;
        draws->Add({1, 3, 0, 4, 2});  // multipliers 2, 4, 1, 5, 3
        form.show();
        QCOMPARE(Buttons(form),
                 QStringList({"Бутилка 1", "Бутилка 2", "Бутилка 3", "Бутилка 4", "Бутилка 5"}));
        QCOMPARE(Found(form, QAccessible::Graphic), QStringList({"ИЗБЕРЕТЕ БУТИЛКА"}));
        QStringList atPauses;
        QString announced;
        AtEveryPause([&](QWidget&, int) {
            if (atPauses.isEmpty()) announced = LastAnnouncement(form);
            atPauses << Buttons(form).join(" | ");
        });
        form.BottleClick(2);
        QCOMPARE(announced, QString("Бутилка 2: X4. Другите: X2, X1, X5, X3."));
        QCOMPARE(atPauses.size(), 6);
        QCOMPARE(atPauses.front(),
                 "[Бутилка 1] | [Бутилка 2 X4] | [Бутилка 3] | [Бутилка 4] | [Бутилка 5]");
        QCOMPARE(atPauses.back(),
                 "[Бутилка 1 X2] | [Бутилка 2 X4] | [Бутилка 3 X1] | "
                 "[Бутилка 4 X5] | [Бутилка 5 X3]");
    }

    // The glasses read as their places; an opened glass reads its sum and no longer acts; the
    // deciding pick closes the pick and the sums are uncovered.
    void theGlassesReadTheirPlacesAndSums() {
        TForm4& form = program->Form4;
        State().GlassBase = 3;
        State().BonusBottle = 4;
        State().BonusMultiplier = 2;
        // Glasses 1-3 hide 15, 4-6 30, 7-9 60, 10-12 150, 13-15 450.
        draws->Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        form.show();
        QCOMPARE(Found(form, QAccessible::Graphic),
                 QStringList({"Бутилка 4 X2", "ИЗБЕРЕТЕ ТРИ ЧАШИ С ЕДНАКВИ СУМИ"}));
        form.GlassClick(14);
        QCOMPARE(LastAnnouncement(form), QString("Чаша 14: 450."));
        form.GlassClick(4);
        QCOMPARE(Buttons(form),
                 QStringList({"Чаша 1", "Чаша 2", "Чаша 3", "[Чаша 4 30]", "Чаша 5", "Чаша 6",
                              "Чаша 7", "Чаша 8", "Чаша 9", "Чаша 10", "Чаша 11", "Чаша 12",
                              "Чаша 13", "[Чаша 14 450]", "Чаша 15"}));
        QStringList atPauses;
        QString announced;
        AtEveryPause([&](QWidget&, int) {
            if (atPauses.isEmpty()) announced = LastAnnouncement(form);
            atPauses << Buttons(form).join(" | ");
        });
        form.GlassClick(13);
        form.GlassClick(15);
        QCOMPARE(announced,
                 QString("Чаша 15: 450, три еднакви. Другите: 15, 15, 15, 30, 30, 60, 60, 60, "
                         "150, 150, 150."));
        QCOMPARE(atPauses.size(), 16);
        QCOMPARE(atPauses.front(),
                 "[Чаша 1] | [Чаша 2] | [Чаша 3] | [Чаша 4 30] | [Чаша 5] | [Чаша 6] | "
                 "[Чаша 7] | [Чаша 8] | [Чаша 9] | [Чаша 10] | [Чаша 11] | [Чаша 12] | "
                 "[Чаша 13 450] | [Чаша 14 450] | [Чаша 15 450]");
        QCOMPARE(atPauses.back(),
                 "[Чаша 1 15] | [Чаша 2 15] | [Чаша 3 15] | [Чаша 4 30] | [Чаша 5 30] | "
                 "[Чаша 6 30] | [Чаша 7 60] | [Чаша 8 60] | [Чаша 9 60] | [Чаша 10 150] | "
                 "[Чаша 11 150] | [Чаша 12 150] | [Чаша 13 450] | [Чаша 14 450] | "
                 "[Чаша 15 450]");
    }

    // Every window reads as a window: the machine as a window, the others as dialogs, with no
    // decoration among their components: no bare amount the boxes already read, no blinking bar.
    void theWindowsReadWithoutDecoration_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("role");
        QTest::addColumn<QStringList>("tree");
        const QStringList machine{"Button: [БАЛАНС 5000]",   "Button: [ЛИНИИ 50]",
                                  "Button: [КАНАЛ 1]",       "Button: [ОБЩ ЗАЛОГ 50]",
                                  "Button: [ПЕЧАЛБА 0]",     "Button: СТАРТ",
                                  "Button: [ДУБЪЛ]",         "Button: ТАБЛИЦА",
                                  "Button: ЛИНИИ -",         "Button: ЛИНИИ +",
                                  "Button: КАНАЛ -",         "Button: КАНАЛ +",
                                  "Table: Барабани",         "StaticText: Безплатни игри",
                                  "Button: [Банкноти]",      "StaticText: Сесия",
                                  "Button: ИСТОРИЯ",         "Button: ЗВУК включен",
                                  "Button: МУЗИКА включена", "StatusBar: "};
        QTest::newRow("machine") << 1 << int(QAccessible::Window) << machine;
        QTest::newRow("pay table")
            << 2 << int(QAccessible::Dialog) << QStringList{"List: Легенда", "Button: ПРАВИЛА"};
        QStringList doubleUp;
        for (int slot = 1; slot <= 10; ++slot) doubleUp << QString("Button: Напитка %1").arg(slot);
        doubleUp << "Button: ПЕЧАЛБА 10";
        for (int rung = 1; rung <= 7; ++rung)
            doubleUp << QString("ListItem: Стъпало %1 %2").arg(rung).arg(10 << rung);
        doubleUp.replace(17, "ListItem: Стъпало 7 3000");
        doubleUp << "Button: ВОДКА"
                 << "Button: БИРА"
                 << "Button: ЗАПИС"
                 << "Button: ЖОКЕР";
        QTest::newRow("double-up") << 6 << int(QAccessible::Dialog) << doubleUp;
    }
    void theWindowsReadWithoutDecoration() {
        QFETCH(int, form);
        QFETCH(int, role);
        QFETCH(QStringList, tree);
        QWidget* windows[] = {nullptr,         &Form1(),        &program->Form2, &program->Form3,
                              &program->Form4, &program->Form5, &program->Form6};
        QWidget& window = *windows[form];
        QStringList found;
        QAccessible::Role foundRole{};
        const auto read = [&] {
            foundRole = Described(&window)->role();
            found = Tree(window);
        };
        if (form == 6) {
            State().WinAmount = 10;
            State().DoubleEnabled = true;
            WhenModalOpens([&](QWidget&) {
                program->Form6.Timer1Timer();  // the bars blink
                read();
                program->Form6.Image3Click();
            });
            Form1().ImageDoubleClick();
        } else {
            window.show();
            read();
        }
        QCOMPARE(int(foundRole), role);
        QCOMPARE(found, tree);
    }

    // Every button has a press action and names the keys that press it in Bulgarian, in the form
    // a screen reader reads (mnemonic;shortcut;accelerator, with the keys as the accelerator),
    // Return and Enter once as "Ентър"; a button
    // with no key of its own (a meter box, a glass) is pressed by Space or Return once focused.
    void everyButtonNamesItsKeys_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("binding");
        QTest::newRow("СТАРТ") << 1 << "СТАРТ"
                               << ";;интервал, Ентър";
        QTest::newRow("ТАБЛИЦА") << 1 << "ТАБЛИЦА"
                                 << ";;F1";
        QTest::newRow("ДУБЪЛ") << 1 << "ДУБЪЛ"
                               << ";;D, Д";
        QTest::newRow("ЛИНИИ +") << 1 << "ЛИНИИ +"
                                 << ";;стрелка нагоре";
        QTest::newRow("ЛИНИИ -") << 1 << "ЛИНИИ -"
                                 << ";;стрелка надолу";
        QTest::newRow("КАНАЛ +") << 1 << "КАНАЛ +"
                                 << ";;стрелка надясно";
        QTest::newRow("КАНАЛ -") << 1 << "КАНАЛ -"
                                 << ";;стрелка наляво";
        QTest::newRow("БАЛАНС") << 1 << "БАЛАНС"
                                << "";
        QTest::newRow("ПРАВИЛА") << 2 << "ПРАВИЛА"
                                 << ";;Пейдж Даун, Пейдж Ъп";
        QTest::newRow("Бутилка 1") << 3 << "Бутилка 1"
                                   << ";;1";
        QTest::newRow("Бутилка 5") << 3 << "Бутилка 5"
                                   << ";;5";
        QTest::newRow("Чаша 15") << 4 << "Чаша 15"
                                 << "";
        QTest::newRow("OK") << 5 << "OK"
                            << ";;Ентър, интервал";
        QTest::newRow("ВОДКА") << 6 << "ВОДКА"
                               << ";;V, В";
        QTest::newRow("БИРА") << 6 << "БИРА"
                              << ";;B, Б";
        QTest::newRow("ЖОКЕР") << 6 << "ЖОКЕР"
                               << ";;J, Ж";
        QTest::newRow("ЗАПИС") << 6 << "ЗАПИС"
                               << ";;Ескейп, Z, З";
    }
    void everyButtonNamesItsKeys() {
        QFETCH(int, form);
        QFETCH(QString, button);
        QFETCH(QString, binding);
        QWidget* windows[] = {nullptr,         &Form1(),        &program->Form2, &program->Form3,
                              &program->Form4, &program->Form5, &program->Form6};
        QAccessibleInterface* face = Named(*windows[form], button);
        QVERIFY(face != nullptr);
        QAccessibleActionInterface* actions = face->actionInterface();
        QVERIFY(actions != nullptr);
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        // One binding, the string the accessibility bus carries: the keys in its last field,
        // the one Orca speaks.
        const QStringList bindings =
            actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(bindings.join(';'), binding);
        QVERIFY(bindings.size() <= 1);
    }

    // A press action is the player's click at that moment: it waits in the window system's
    // queue like a click and passes the input rule when it is delivered. A press on the machine
    // while the double-up blocks it is dropped; a press on ЗАПИС during the suspense of a guess
    // collects once the suspense is over.
    void aPressActionIsTheClickOfThatMoment() {
        draws.reset();  // the spin draws as it pleases; only the double-up's drink is scripted
        ExpectedDraws expected(Form1().Random);
        ShortPauses pauses(Form1().Pause);
        PressAction(Named(Form1(), "СТАРТ"));
        QCOMPARE(State().Balance, 5000);  // queued, not yet delivered
        TakeQueuedInput();
        QCOMPARE(State().Balance, 4950);
        QVERIFY(Form1().Timer1->isActive());
        Form1().Timer1->stop();
        AfterAWinOf(Form1(), 10);
        Form1().EnableControls();
        TForm6& doubleUp = program->Form6;
        expected.script = {1};  // vodka: the guess wins
        bool pressedDuringSuspense = false;
        pauses.during = [&](QWidget& window, int) {
            if (&window != &doubleUp || pressedDuringSuspense) return;
            pressedDuringSuspense = true;
            PressAction(Named(Form1(), "СТАРТ"));  // the machine is blocked: dropped
            PressAction(Named(doubleUp, "ЗАПИС"));
        };
        const std::int64_t before = State().Balance;
        WhenModalOpens([&](QWidget&) { PressAction(Named(doubleUp, "ВОДКА")); });
        PressAction(Named(Form1(), "ДУБЪЛ"));
        TakeQueuedInput();
        QVERIFY(pressedDuringSuspense);
        QVERIFY(expected.script.empty());
        QVERIFY(!doubleUp.isVisible());
        QCOMPARE(State().Balance, before + 10);  // 10 at stake won 20, collected
        QVERIFY(!Form1().Timer1->isActive());
        QCOMPARE(State().Meters.GamesPlayed, std::uint64_t{1});
    }

    // The reel area reads as a table of three rows by five reels named by their symbols, and
    // its description is the result of the last spin in full; the machine announces it short.
    void theReelsReadTheirSymbolsAndTheResult() {
        State().ReelWindow =
            Screen("Kafe   Bira   Salata  Vino    Kartofi", "Vodka  Vodka  Kartofi Salata  Vino",
                   "Skater Kafe   Bira    X5      X10")
                .ReelWindow;
        Form1().AssignCellPictures();  // as the spin's last shift does
        Form1().DisableControls();
        Form1().FinishSpin();
        QAccessibleInterface* reels = Named(Form1(), "Барабани");
        QVERIFY(reels != nullptr);
        QAccessibleTableInterface* table = reels->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 5);
        QCOMPARE(reels->childCount(), 15);
        const QStringList rows[] = {{"Кафе", "Бира", "Салата", "Вино", "Картофи"},
                                    {"Водка", "Водка", "Картофи", "Салата", "Вино"},
                                    {"Скатер", "Кафе", "Бира", "x5", "x10"}};
        for (int row = 0; row < 3; ++row)
            for (int reel = 0; reel < 5; ++reel) {
                QAccessibleInterface* cell = table->cellAt(row, reel);
                QVERIFY(cell != nullptr);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QCOMPARE(cell->text(QAccessible::Name), rows[row][reel]);
                QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
                QCOMPARE(cell->tableCellInterface()->columnIndex(), reel);
                QCOMPARE(reels->child(row * 5 + reel), cell);
                QCOMPARE(cell->parent(), reels);
            }
        // Lines 1, 20 and 21 start with the two vodkas of the middle row.
        const QString result =
            "Печалба 15. Линия 1: 2 Водка, 5. Линия 20: 2 Водка, 5. Линия 21: 2 Водка, 5.";
        QCOMPARE(reels->text(QAccessible::Description), result);
        QCOMPARE(LastAnnouncement(Form1()), QString("Печалба 15. Баланс 5015. Дубъл: Д."));
        // The announcement is a notification in the window's status bar.
        QAccessibleInterface* line = nullptr;
        for (int child = 0; child < Described(&Form1())->childCount(); ++child)
            if (Described(&Form1())->child(child)->role() == QAccessible::StatusBar)
                line = Described(&Form1())->child(child);
        QVERIFY(line != nullptr);
        QCOMPARE(line->childCount(), 1);
        QCOMPARE(line->child(0)->role(), QAccessible::Notification);
        QCOMPARE(line->child(0)->text(QAccessible::Name),
                 QString("Печалба 15. Баланс 5015. Дубъл: Д."));
        QCOMPARE(Reading(Named(Form1(), "БАЛАНС")), "БАЛАНС 5015");
    }

    // The pay table reads as a list, a sentence an item, in the legend's order: the heading,
    // each symbol's pays, the rules of the special symbols, the rules of play, the lines. Each
    // item lies over its own band of the legend, top to bottom, so a review by lines meets one item
    // a line.
    void thePayTableReadsItemByItem() {
        program->Form2.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program->Form2));
        QAccessibleInterface* legend = Described(program->Form2.Image1);
        QCOMPARE(legend->role(), QAccessible::List);
        QCOMPARE(legend->text(QAccessible::Name), QString("Легенда"));
        QVERIFY(legend->text(QAccessible::Description).isEmpty());  // no one long text
        QStringList items;
        int previousTop = -1;
        for (int index = 0; index < legend->childCount(); ++index) {
            QAccessibleInterface* item = legend->child(index);
            QVERIFY(item != nullptr && item->isValid());
            QCOMPARE(item, legend->child(index));  // the same item each time it is asked for
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->parent(), legend);
            QCOMPARE(legend->indexOfChild(item), index);
            QVERIFY(!item->state().invisible);
            QVERIFY(legend->rect().contains(item->rect()));
            QVERIFY(item->rect().top() > previousTop);
            previousTop = item->rect().top();
            items << item->text(QAccessible::Name);
        }
        const auto at = [&](const QString& item) { return items.indexOf(item); };
        QCOMPARE(at("Печалби в залози на линия, от барабан 1 надясно."), 0);
        QVERIFY(at("Водка: 5 - 1000, 4 - 200, 3 - 40, 2 - 5.") > 0);
        QVERIFY(at("3 или повече Бонус навсякъде отварят бонус играта.") >
                at("Водка: 5 - 1000, 4 - 200, 3 - 40, 2 - 5."));
        // The rules of play, the double-up's last, then the 50 lines.
        QVERIFY(at("Правила на играта.") >
                at("3 или повече Бонус навсякъде отварят бонус играта."));
        QVERIFY(at("Линия 1: 2 2 2 2 2.") > at("ЗАПИС прибира стигнатата сума по всяко време."));
        QCOMPARE(items.last(), QString("Линия 50: 1 3 3 1 3."));
        for (const QString& item : items) QVERIFY2(item.size() < 200, qPrintable(item));
        QCOMPARE(legend->child(static_cast<int>(items.size())), nullptr);
    }

    // The bonus win window reads its sum and how it was reached, and announces them.
    void theAnnouncementReadsItsWordsAndOk() {
        TForm5& form = program->Form5;
        State().GlassPrize = 450;
        State().BonusMultiplier = 4;
        State().LineBet = 2;
        form.show();
        QCOMPARE(Buttons(form), QStringList({"OK"}));
        QCOMPARE(Found(form, QAccessible::Graphic), QStringList({"ВИЕ СПЕЧЕЛИХТЕ"}));
        QCOMPARE(Found(form, QAccessible::StaticText), QStringList({"3600", "450 x 4 x 2 = 3600"}));
        // Told once the window has the keyboard, after the screen reader has named it.
        form.activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(LastAnnouncement(form), QString("Бонус печалба 3600. OK: Ентър."),
                                  2000);
    }

    // The double-up reads its ladder and the amount at stake; the guesses and the joker act
    // while the game is on, ЗАПИС, the win box and the drink slots (which collect) always.
    void theDoubleUpReadsItsLadderAndButtons() {
        TForm6& form = program->Form6;
        State().WinAmount = 10;
        State().DoubleEnabled = true;
        draws->Add(0);  // beer: the vodka guess loses
        QStringList ladder, buttons, afterJoker, afterLoss, description;
        AtEveryPause([&](QWidget&, int) {
            if (!afterLoss.isEmpty()) return;
            afterLoss = Buttons(form);
            afterLoss << Described(form.Panel2)->text(QAccessible::Description)
                      << LastAnnouncement(form);
        });
        WhenModalOpens([&](QWidget&) {
            for (QLabel* rung : {form.Panel1, form.Panel2, form.Panel3, form.Panel4, form.Panel5,
                                 form.Panel6, form.Panel7}) {
                QCOMPARE(Described(rung)->role(), QAccessible::ListItem);
                ladder << Reading(Described(rung));
            }
            buttons = Buttons(form);
            description << Described(form.Image5)->text(QAccessible::Description)
                        << Described(form.List[0])->text(QAccessible::Description);
            form.Image4Click();
            afterJoker = Buttons(form);
            afterJoker << Described(form.Panel1)->text(QAccessible::Description)
                       << LastAnnouncement(form);
            form.Image1Click();
        });
        Form1().ImageDoubleClick();
        QCOMPARE(ladder,
                 QStringList({"Стъпало 1 20", "Стъпало 2 40", "Стъпало 3 80", "Стъпало 4 160",
                              "Стъпало 5 320", "Стъпало 6 640", "Стъпало 7 3000"}));
        const QStringList emptySlots{"Напитка 3", "Напитка 4", "Напитка 5", "Напитка 6",
                                     "Напитка 7", "Напитка 8", "Напитка 9", "Напитка 10"};
        QCOMPARE(buttons, QStringList({"Напитка 1", "Напитка 2"}) + emptySlots +
                              QStringList({"ПЕЧАЛБА 10", "ВОДКА", "БИРА", "ЗАПИС", "ЖОКЕР"}));
        QCOMPARE(description, QStringList({"ЗАПИС", "ЗАПИС"}));
        // The joker wins the first rung and records the last guess of the run, beer; it is gone.
        QCOMPARE(afterJoker, QStringList({"Напитка 1 БИРА", "Напитка 2"}) + emptySlots +
                                 QStringList({"ПЕЧАЛБА 20", "ВОДКА", "БИРА", "ЗАПИС", "спечелено",
                                              "ЖОКЕР: печели 20."}));
        QCOMPARE(afterLoss, QStringList({"Напитка 1 БИРА", "Напитка 2 БИРА"}) + emptySlots +
                                QStringList({"ПЕЧАЛБА 0", "[ВОДКА]", "[БИРА]", "ЗАПИС", "загубено",
                                             "БИРА: губи."}));
        // The joker is used up: hidden, and greyed should it ever show.
        QVERIFY(Described(form.Image4)->state().disabled);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_Accessibility.moc"
