// The double-up's rules: the ladder, guesses, the joker, the column of drinks, the blinking bars
// and the bounded wander, all without a window.
#include <QTest>

#include "DoubleUp.h"
#include "Screens.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// Draws that come out as the drink, in the form RandomBelow(256) gives them.
constexpr std::uint32_t kVodkaDraw = 1;
constexpr std::uint32_t kBiraDraw = 0;

// A machine that has just won `win` and a double-up game started on it.
struct Table {
    explicit Table(std::int64_t win) : draws(random) {
        state.WinAmount = win;
        state.DoubleEnabled = true;
        StartDoubleUp(game, state, random);
    }
    // Guesses vodka and scripts the draw to agree or not.
    StepResult Guess(bool right) {
        draws.Add(right ? kVodkaDraw : kBiraDraw);
        return PlayGuess(game, state, random, Drink::Vodka);
    }
    MachineState state;
    RandomSource random;
    ScriptedDraws draws;
    DoubleUp game;
};

}  // namespace

Q_DECLARE_METATYPE(std::vector<std::int64_t>)
Q_DECLARE_METATYPE(zebrovanta::ScreenRect)
Q_DECLARE_METATYPE(zebrovanta::Drink)

class DoubleUpTest : public QObject {
    Q_OBJECT
private slots:
    // Opening the game puts the win at stake, greys Double and takes play; collecting at once
    // hands the win back untouched.
    void aNewGameHasTheWinAtStake() {
        Table table(10);
        QCOMPARE(table.game.DoubleResult, 10);
        QCOMPARE(table.game.DoubleStep, 0);
        QVERIFY(table.game.DoubleActive);
        QVERIFY(!table.state.DoubleEnabled);
        QCOMPARE(table.draws.Left(), 0u);
    }

    // Right guesses climb the ladder 2, 4, 8, 16, 32, 64 and 300 times the win.
    void rightGuessesClimbTheLadder_data() {
        QTest::addColumn<std::int64_t>("win");
        QTest::addColumn<std::vector<std::int64_t>>("rungs");
        QTest::newRow("10") << std::int64_t{10}
                            << std::vector<std::int64_t>{20, 40, 80, 160, 320, 640, 3000};
        QTest::newRow("1") << std::int64_t{1}
                           << std::vector<std::int64_t>{2, 4, 8, 16, 32, 64, 300};
        QTest::newRow("36") << std::int64_t{36}
                            << std::vector<std::int64_t>{72, 144, 288, 576, 1152, 2304, 10800};
    }
    void rightGuessesClimbTheLadder() {
        QFETCH(std::int64_t, win);
        QFETCH(std::vector<std::int64_t>, rungs);
        Table table(win);
        for (int step = 1; step <= kLadderSteps; ++step) {
            const StepResult result = table.Guess(true);
            QCOMPARE(result.Step, step);
            QVERIFY(result.Won);
            QCOMPARE(result.GameOver, step == kLadderSteps);
            QCOMPARE(table.game.DoubleResult, rungs[std::size_t(step - 1)]);
            QCOMPARE(table.game.DoubleStep, step);
        }
        // The top ends the game: nothing more is played.
        QVERIFY(!TakesPlay(table.game));
    }

    // A wrong guess at any rung loses everything, and the rung it was lost on is reported.
    void aWrongGuessLosesEverything_data() {
        QTest::addColumn<int>("rungsWon");
        for (int won : {0, 3, 6}) QTest::addRow("after %d", won) << won;
    }
    void aWrongGuessLosesEverything() {
        QFETCH(int, rungsWon);
        Table table(10);
        for (int i = 0; i < rungsWon; ++i) table.Guess(true);
        const StepResult result = table.Guess(false);
        QCOMPARE(result.Step, rungsWon + 1);
        QVERIFY(!result.Won);
        QVERIFY(result.GameOver);
        QCOMPARE(table.game.DoubleResult, 0);
        QVERIFY(!TakesPlay(table.game));
    }

    void threeWinsHoldEightTimesTheWin() {
        Table table(25);
        for (int i = 0; i < 3; ++i) table.Guess(true);
        QCOMPARE(table.game.DoubleResult, 200);
        QVERIFY(TakesPlay(table.game));
    }

    // Beer guesses win on beer too, and the guess is remembered.
    void aBeerGuessWinsOnBeer() {
        Table table(10);
        table.draws.Add(254);  // even: beer
        const StepResult result = PlayGuess(table.game, table.state, table.random, Drink::Bira);
        QVERIFY(result.Won);
        QCOMPARE(table.game.DoubleGuess, Drink::Bira);
        QCOMPARE(table.game.History[0], std::optional(Drink::Bira));
    }

    // The drink is the draw's lowest bit, and it enters the column.
    void theDrinkIsTheLowestBitOfTheDraw_data() {
        QTest::addColumn<std::uint32_t>("draw");
        QTest::addColumn<Drink>("drink");
        QTest::newRow("0") << 0u << Drink::Bira;
        QTest::newRow("1") << 1u << Drink::Vodka;
        QTest::newRow("128") << 128u << Drink::Bira;
        QTest::newRow("255") << 255u << Drink::Vodka;
    }
    void theDrinkIsTheLowestBitOfTheDraw() {
        QFETCH(std::uint32_t, draw);
        QFETCH(Drink, drink);
        DoubleUp game;
        RandomSource random;
        ScriptedDraws draws(random);
        draws.Add(draw);
        QCOMPARE(DrawOutcome(game, random), drink);
        QCOMPARE(draws.LastRange(), 256u);
        QCOMPARE(game.History[0], std::optional(drink));
    }

    // Rungs above 2,147,483,647 are paid in full.
    void largeRungsArePaidInFull_data() {
        QTest::addColumn<std::int64_t>("win");
        QTest::addColumn<int>("rungsWon");
        QTest::addColumn<std::int64_t>("result");
        QTest::newRow("top of 10,000,000")
            << std::int64_t{10'000'000} << 7 << std::int64_t{3'000'000'000};
        QTest::newRow("top of 7,158,279")
            << std::int64_t{7'158'279} << 7 << std::int64_t{2'147'483'700};
        QTest::newRow("first of 2^30")
            << std::int64_t{1'073'741'824} << 1 << std::int64_t{2'147'483'648};
        QTest::newRow("sixth of 10^12")
            << std::int64_t{1'000'000'000'000} << 6 << std::int64_t{64'000'000'000'000};
    }
    void largeRungsArePaidInFull() {
        QFETCH(std::int64_t, win);
        QFETCH(int, rungsWon);
        QFETCH(std::int64_t, result);
        Table table(win);
        for (int i = 0; i < rungsWon; ++i) table.Guess(true);
        QCOMPARE(table.game.DoubleResult, result);
    }

    // The joker at the last step reaches the top with no draw at all.
    void theJokerAtTheLastStepTakesTheTop() {
        Table table(10);
        for (int i = 0; i < 6; ++i) table.Guess(true);
        const StepResult result =
            PlayJoker(table.game, table.state);  // the script has no draw left
        QCOMPARE(result.Step, 7);
        QVERIFY(result.Won);
        QVERIFY(result.GameOver);
        QCOMPARE(table.game.DoubleResult, 3000);
        QCOMPARE(table.state.JokerUses, 1);
        QCOMPARE(table.draws.Left(), 0u);
    }

    // A joker before any guess in the run records beer, the guess a run starts with.
    void aJokerBeforeAnyGuessRecordsBeer() {
        Table table(10);
        QVERIFY(JokerOffered(table.state));
        const StepResult result = PlayJoker(table.game, table.state);
        QCOMPARE(result.Step, 1);
        QCOMPARE(table.game.DoubleResult, 20);
        QCOMPARE(table.game.History[0], std::optional(Drink::Bira));
        QCOMPARE(table.game.History[1], std::nullopt);
    }

    // The joker records the last guess, even one made in an earlier game.
    void theJokerRecordsTheLastGuessOfTheRun() {
        Table table(10);
        table.Guess(false);  // vodka, lost
        table.state.DoubleEnabled = true;
        StartDoubleUp(table.game, table.state, table.random);
        PlayJoker(table.game, table.state);
        QCOMPARE(table.game.History[0], std::optional(Drink::Vodka));
        QCOMPARE(table.game.DoubleStep, 1);
    }

    // The joker is one per run: a new game does not bring it back.
    void theJokerIsOncePerRun() {
        Table table(10);
        PlayJoker(table.game, table.state);
        QVERIFY(!TakesJoker(table.game, table.state));
        StartDoubleUp(table.game, table.state, table.random);
        QVERIFY(!JokerOffered(table.state));
        QVERIFY(TakesPlay(table.game));
        QVERIFY(!TakesJoker(table.game, table.state));
    }

    // Ten drinks show, newest on top; the eleventh-oldest drops off the bottom. A new game keeps
    // the column.
    void theColumnKeepsTheLastTenDrinks() {
        Table table(10);
        // Beer first, then ten vodkas over two games: after eleven drinks the beer is gone.
        table.draws.Add(kBiraDraw);
        PlayGuess(table.game, table.state, table.random, Drink::Bira);
        for (int i = 0; i < 6; ++i) table.Guess(true);  // climbs to the top
        StartDoubleUp(table.game, table.state, table.random);
        for (int i = 0; i < 3; ++i) table.Guess(true);
        QCOMPARE(table.game.History[9], std::optional(Drink::Bira));
        table.Guess(true);
        for (const auto& slot : table.game.History) QCOMPARE(slot, std::optional(Drink::Vodka));

        // One more guess, lost on beer: it goes on top, the rest move down.
        table.Guess(false);
        QCOMPARE(table.game.History[0], std::optional(Drink::Bira));
        QCOMPARE(std::count(table.game.History.begin(), table.game.History.end(),
                            std::optional(Drink::Vodka)),
                 9);
    }

    void aPartlyFilledColumnMovesDownWithItsGaps() {
        DoubleUp game;
        PushHistory(game, Drink::Vodka);
        PushHistory(game, Drink::Bira);
        QCOMPARE(game.History[0], std::optional(Drink::Bira));
        QCOMPARE(game.History[1], std::optional(Drink::Vodka));
        for (std::size_t i = 2; i < game.History.size(); ++i)
            QCOMPARE(game.History[i], std::nullopt);
    }

    // The bars take turns, vodka on even counts; the count wraps at 256 and carries over.
    void theBarsTakeTurns() {
        DoubleUp game;
        QCOMPARE(BlinkBars(game), Drink::Bira);
        QCOMPARE(BlinkBars(game), Drink::Vodka);
        QCOMPARE(BlinkBars(game), Drink::Bira);
        game.BlinkCount = 255;
        QCOMPARE(BlinkBars(game), Drink::Vodka);
        QCOMPARE(game.BlinkCount, 0);
    }

    void theBarsBlinkFasterUpTheLadder() {
        const std::array<int, 7> expected{400, 370, 340, 310, 280, 250, 220};
        for (int won = 0; won < 7; ++won)
            QCOMPARE(BlinkIntervalMs(won), expected[std::size_t(won)]);
    }

    // Each wander step draws dx then dy in -15..15, moving the frame within the area.
    void theWanderStepsUpTo15Pixels_data() {
        QTest::addColumn<std::uint32_t>("dxDraw");
        QTest::addColumn<std::uint32_t>("dyDraw");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // Frame 583 x 536 at (300, 200) in a 1280 x 1024 area at (0, 0).
        QTest::newRow("still") << 15u << 15u << 300 << 200;
        QTest::newRow("up left") << 0u << 0u << 285 << 185;
        QTest::newRow("down right") << 30u << 30u << 315 << 215;
        QTest::newRow("dx first") << 20u << 10u << 305 << 195;
    }
    void theWanderStepsUpTo15Pixels() {
        QFETCH(std::uint32_t, dxDraw);
        QFETCH(std::uint32_t, dyDraw);
        QFETCH(int, left);
        QFETCH(int, top);
        RandomSource random;
        ScriptedDraws draws(random);
        draws.Add({dxDraw, dyDraw});
        const ScreenRect moved = WanderStep(random, {300, 200, 583, 536}, {0, 0, 1280, 1024});
        QCOMPARE(draws.LastRange(), 31u);
        QCOMPARE(moved, (ScreenRect{left, top, 583, 536}));
    }

    // At an edge the step bounces back, so the frame stays wholly in the available area.
    void theWanderBouncesOffTheEdges_data() {
        QTest::addColumn<ScreenRect>("area");
        QTest::addColumn<ScreenRect>("frame");
        QTest::addColumn<std::uint32_t>("dxDraw");
        QTest::addColumn<std::uint32_t>("dyDraw");
        QTest::addColumn<ScreenRect>("moved");
        const ScreenRect area{0, 30, 1280, 994};  // a panel along the top
        QTest::newRow("left") << area << ScreenRect{5, 300, 583, 536} << 0u << 15u
                              << ScreenRect{10, 300, 583, 536};
        QTest::newRow("top under the panel")
            << area << ScreenRect{400, 40, 583, 536} << 15u << 0u << ScreenRect{400, 35, 583, 536};
        QTest::newRow("right") << area << ScreenRect{690, 300, 583, 536} << 30u << 15u
                               << ScreenRect{689, 300, 583, 536};
        QTest::newRow("bottom") << area << ScreenRect{400, 480, 583, 536} << 15u << 30u
                                << ScreenRect{400, 481, 583, 536};
        QTest::newRow("touching") << area << ScreenRect{0, 488, 583, 536} << 15u << 15u
                                  << ScreenRect{0, 488, 583, 536};
        QTest::newRow("dragged half off") << area << ScreenRect{-300, 900, 583, 536} << 30u << 0u
                                          << ScreenRect{15, 473, 583, 536};
        QTest::newRow("larger than the area")
            << ScreenRect{0, 30, 500, 400} << ScreenRect{50, 50, 583, 536} << 30u << 30u
            << ScreenRect{0, 30, 583, 536};
    }
    void theWanderBouncesOffTheEdges() {
        QFETCH(ScreenRect, area);
        QFETCH(ScreenRect, frame);
        QFETCH(std::uint32_t, dxDraw);
        QFETCH(std::uint32_t, dyDraw);
        QFETCH(ScreenRect, moved);
        RandomSource random;
        ScriptedDraws draws(random);
        draws.Add({dxDraw, dyDraw});
        QCOMPARE(WanderStep(random, frame, area), moved);
    }

    // A long random walk never leaves the area.
    void aLongWanderStaysOnTheScreen() {
        RandomSource random;
        random.Seed(17);
        const ScreenRect area{0, 0, 800, 600};
        ScreenRect frame{100, 40, 583, 536};
        for (int tick = 0; tick < 20'000; ++tick) {
            frame = WanderStep(random, frame, area);
            QVERIFY(frame.Left >= 0 && frame.Left + frame.Width <= 800);
            QVERIFY(frame.Top >= 0 && frame.Top + frame.Height <= 600);
        }
    }
};

QTEST_APPLESS_MAIN(DoubleUpTest)
#include "test_DoubleUp.moc"
