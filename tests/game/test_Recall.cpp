// The recall's words for games played by hand through the game's own functions: a plain win, a
// free-spin run with a retrigger, a bonus chain and a double-up won twice and then lost. The
// expected words are typed out as the player reads them.
#include <QTest>

#include "BottleBonus.h"
#include "DoubleUp.h"
#include "GlassBonus.h"
#include "Recall.h"
#include "Screens.h"
#include "SpinCycle.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

// Each builder function starts a fresh machine, drives it through one game in the order of play
// and hands back the record that the machine kept along the way. The data function stores those
// records as table rows beside the expected Bulgarian texts, and the test turns each record into
// one sentence and a list of items. A record travels through a QTest column, so its type has to be
// known to Qt's metatype system. Nothing is drawn at random: screens, bonus tables and double-up
// drinks are all set beforehand, so the amounts can be worked out by hand.
Q_DECLARE_METATYPE(zebrovanta::RecordedGame)

namespace {

// Seconds since midnight, 50621 here. The odd 41 seconds show that the words cut the time down to
// the minute: 14:03.
constexpr std::int32_t kAt1403 = 14 * 3600 + 3 * 60 + 41;

// One spin of the screen, paid and awarded as the main window's end of spin does.
void Spin(MachineState& state, const MachineState& screen) {
    // Only the symbols are taken from the prepared screen. Assigning the whole state would wipe
    // out the balance, the stake and the record built up so far.
    state.ReelWindow = screen.ReelWindow;
    CreditLineWin(state);
    AwardFreeSpins(state);
}

MachineState Machine() {
    MachineState state;
    state.Balance = 5000;
    return state;
}

// Line bet 2 doubles everything: the stake is 50 x 2 = 100, and three lines at 5 line bets pay 3 x
// 5 x 2 = 30, so 5000 becomes 4930. The line bet must be raised before the stake is taken.
RecordedGame PlainWin() {
    MachineState state = Machine();
    KanalPlus(state);  // 50 lines at 2
    TakeStake(state, kAt1403);
    Spin(state, FifteenBetsOnThreeLines());
    // Every builder plays a single paid game on a new machine, so index 0 finds it and the words
    // call it game 1.
    return RecalledGame(state.Record, 0);
}

// One stake covers all three spins, and the free ones are told inside the same game. The second
// ThreeSkaters screen adds 10 to the 10 already won, which is why the next free game reads as 2 of
// 20.
RecordedGame FreeSpinsWithRetrigger() {
    MachineState state = Machine();
    TakeStake(state, kAt1403);
    Spin(state, ThreeSkaters());
    TakeFreeSpin(state);
    Spin(state, ThreeSkaters());
    TakeFreeSpin(state);
    Spin(state, FifteenBetsOnThreeLines());
    return RecalledGame(state.Record, 0);
}

RecordedGame BonusChain() {
    MachineState state = Machine();
    TakeStake(state, kAt1403);
    // The window is set directly instead of through Spin, because the bonus has to be played
    // between crediting the lines and awarding free spins.
    state.ReelWindow =
        Screen("Bonus     Kebapche Kebapche Kafe   Vino", "Nadenitsa Kafe     Bonus    Salata Bira",
               "Salata    Kartofi  Vino     Rakia  Bonus")
            .ReelWindow;
    CreditLineWin(state);
    BonusChainDue(state);  // three Bonus
    ClearBonusPicks(state);
    BottleBonus bottles;
    // Picks count from 1, so bottle 4 is the fourth entry, multiplier 3.
    bottles.Multipliers = {5, 1, 4, 3, 2};
    bottles.BottlePickOpen = true;
    PickBottle(bottles, state, 4);
    GlassBonus glasses;
    // Five sums, each hidden three times: 3 Bonus times 5, 10, 20, 50 and 150.
    glasses.Values = {15, 30, 450, 150, 30, 60, 15, 150, 60, 450, 60, 15, 30, 150, 450};
    glasses.GlassPickOpen = true;
    // The glasses hold 60, 30, 60 and 60. The third 60 ends the round, and the win is 60 x 3 x
    // line bet 1 = 180.
    for (int glass : {6, 2, 9, 11}) PickGlass(glasses, state, glass);
    CreditBonusWin(state);
    AwardFreeSpins(state);
    return RecalledGame(state.Record, 0);
}

RecordedGame DoubleUpWonTwiceThenLost() {
    MachineState state = Machine();
    TakeStake(state, kAt1403);
    Spin(state, FifteenBetsOnThreeLines());
    EnableControls(state);
    RandomSource random;
    ScriptedDraws draws(random);
    // One draw is used up per guess, in this order. Guessing vodka, beer, vodka therefore wins
    // twice, 15 to 30 to 60, and loses on the third.
    draws.Add({1, 0, 0});  // the drinks drawn: vodka, beer, beer
    DoubleUp game;
    TakeIntoDoubleUp(state);
    StartDoubleUp(game, state, random);
    PlayGuess(game, state, random, Drink::Vodka);
    PlayGuess(game, state, random, Drink::Bira);
    PlayGuess(game, state, random, Drink::Vodka);
    EndDoubleUp(game);
    // The lost double-up takes the 15 from the lines with it, leaving 5000 - 50 = 4950 and a win
    // of 0 in the sentence.
    ReturnFromDoubleUp(state, game.DoubleResult);
    return RecalledGame(state.Record, 0);
}

const QString kFifteenBetsScreen =
    "Ред 1: Кафе, Бира, Салата, Вино, Картофи; ред 2: Водка, Водка, Картофи, Салата, Вино; "
    "ред 3: Скатер, Кафе, Бира, x5, x10";
const QString kThreeSkatersScreen =
    "Ред 1: Скатер, Картофи, Кебапче, Кафе, Вино; ред 2: Наденица, Кафе, Скатер, Салата, Бира; "
    "ред 3: Салата, Кебапче, Вино, Ракия, Скатер";

// As a QStringList, a failed comparison names the first item that differs.
QStringList Strings(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) list << QString::fromStdString(item);
    return list;
}

}  // namespace

class RecallTest : public QObject {
    Q_OBJECT
private slots:
    // The games are played here, while the table is being built, so a builder that goes wrong
    // shows up before any row is compared.
    void wordsOfAGame_data() {
        QTest::addColumn<RecordedGame>("game");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QStringList>("items");

        QTest::newRow("plain win")
            << PlainWin() << "Игра 1, 14:03: залог 100, печалба 30, баланс 4930."
            << QStringList{"Залог 100: линии 50, канал 2, баланс преди 5000",
                           "Завъртане: печалба 30, Скатер 1",
                           kFifteenBetsScreen,
                           "Линия 1: 2 Водка = 10",
                           "Линия 20: 2 Водка = 10",
                           "Линия 21: 2 Водка = 10",
                           "Баланс след 4930"};
        QTest::newRow("free spins, retriggered")
            << FreeSpinsWithRetrigger() << "Игра 1, 14:03: залог 50, печалба 15, баланс 4965."
            << QStringList{"Залог 50: линии 50, канал 1, баланс преди 5000",
                           "Завъртане: няма печалба, Скатер 3",
                           kThreeSkatersScreen,
                           "Безплатни игри: 10",
                           "Безплатна игра 1 от 10: няма печалба, Скатер 3",
                           kThreeSkatersScreen,
                           "Безплатни игри +10",
                           "Безплатна игра 2 от 20: печалба 15, Скатер 1",
                           kFifteenBetsScreen,
                           "Линия 1: 2 Водка = 5",
                           "Линия 20: 2 Водка = 5",
                           "Линия 21: 2 Водка = 5",
                           "Баланс след 4965"};
        QTest::newRow("bonus chain")
            << BonusChain() << "Игра 1, 14:03: залог 50, печалба 180, баланс 5130."
            << QStringList{"Залог 50: линии 50, канал 1, баланс преди 5000",
                           "Завъртане: няма печалба, Бонус 3",
                           "Ред 1: Бонус, Кебапче, Кебапче, Кафе, Вино; ред 2: Наденица, Кафе, "
                           "Бонус, Салата, Бира; ред 3: Салата, Картофи, Вино, Ракия, Бонус",
                           "Бутилка 4: X3",
                           "Чаша 6: 60",
                           "Чаша 2: 30",
                           "Чаша 9: 60, две еднакви",
                           "Чаша 11: 60, три еднакви",
                           "Бонус печалба 180: сума 60, X3, канал 1",
                           "Баланс след 5130"};
        QTest::newRow("double-up won twice, then lost")
            << DoubleUpWonTwiceThenLost() << "Игра 1, 14:03: залог 50, печалба 0, баланс 4950."
            << QStringList{"Залог 50: линии 50, канал 1, баланс преди 5000",
                           "Завъртане: печалба 15, Скатер 1",
                           kFifteenBetsScreen,
                           "Линия 1: 2 Водка = 5",
                           "Линия 20: 2 Водка = 5",
                           "Линия 21: 2 Водка = 5",
                           "Дубъл на 15",
                           "Стъпка 1: ВОДКА, излезе ВОДКА, печели 30",
                           "Стъпка 2: БИРА, излезе БИРА, печели 60",
                           "Стъпка 3: ВОДКА, излезе БИРА, губи",
                           "Дубъл: загубено",
                           "Баланс след 4950"};
    }
    void wordsOfAGame() {
        QFETCH(RecordedGame, game);
        QFETCH(QString, sentence);
        QFETCH(QStringList, items);
        QCOMPARE(QString::fromStdString(GameSentence(game)), sentence);
        QCOMPARE(Strings(GameItemWords(game)), items);
    }

    // A game whose time was not handed in says no time; midnight and the last minute of the day
    // are written in full.
    void timeOfDay() {
        QCOMPARE(TimeOfDayText(0), std::string("00:00"));
        // The last second of the day must not round up to 24:00.
        QCOMPARE(TimeOfDayText(23 * 3600 + 59 * 60 + 59), std::string("23:59"));
        // The win and the time keep their defaults: the win reads as 0, and the time must not be
        // mistaken for midnight, which is a real time.
        RecordedGame game;
        game.Number = 7;
        game.TotalBet = 50;
        game.BalanceBefore = 100;
        game.BalanceAfter = 50;
        QCOMPARE(GameSentence(game), std::string("Игра 7: залог 50, печалба 0, баланс 50."));
    }
};

QTEST_MAIN(RecallTest)
#include "test_Recall.moc"
