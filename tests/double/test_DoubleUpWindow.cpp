// The double-up window: opened from the main window's Double, played by calling its handlers
// with scripted drinks and recorded pauses, and the balance checked when it has closed.
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>

#include "MachineTest.h"
#include "Screens.h"
#include "WindowTesting.h"
#include "app/Program.h"
#include "kit/Artwork.h"
#include "kit/Picture.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

bool Shows(const Picture* picture, const QPixmap& source) {
    return picture->picture().cacheKey() == source.cacheKey();
}

QColor ColourOf(const QLabel* panel) { return panel->palette().color(QPalette::Window); }

std::array<QLabel*, kLadderSteps> Ladder(const TForm6& form) {
    return {form.Panel1, form.Panel2, form.Panel3, form.Panel4,
            form.Panel5, form.Panel6, form.Panel7};
}

const QColor kYellow(255, 255, 0);
const QColor kLime(0, 255, 0);
const QColor kMaroon(128, 0, 0);

// The column top to bottom: V for the vodka tag, B for the beer tag, . for an empty slot.
QString Column(const TForm6& form) {
    QString column;
    for (const Picture* slot : form.List)
        column += slot->picture().isNull()       ? '.'
                  : Shows(slot, form.ImageVodka) ? 'V'
                  : Shows(slot, form.ImageBira)  ? 'B'
                                                 : '?';
    return column;
}

std::vector<int> Lengths(const PauseRecorder& recorder) {
    std::vector<int> lengths;
    for (const auto& pause : recorder.pauses) lengths.push_back(pause.milliseconds);
    return lengths;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<int>)

class DoubleUpWindowTest : public MachineTest {
    Q_OBJECT

    std::optional<ScriptedDraws> draws;
    std::optional<PauseRecorder> pauses;

    TForm6& Form6() { return program->Form6; }

    // Guesses with the drink drawn scripted right or wrong: 'R' or 'W' per guess. Guesses take
    // turns between vodka and beer so both buttons play.
    void Guesses(const QString& rightOrWrong) {
        for (qsizetype i = 0; i < rightOrWrong.size(); ++i) {
            const bool vodka = i % 2 == 0;
            const bool right = rightOrWrong[i] == 'R';
            draws->Add(vodka == right ? 1u : 0u);
            vodka ? Form6().Image1Click() : Form6().Image2Click();
        }
    }

    // Clicks Double and plays `moves` inside the window. Returns whether the window had closed
    // when the moves were done; if it had not, the player collects then.
    bool PlayDouble(std::function<void(TForm6&)> moves) {
        bool closedByItself = false;
        WhenModalOpens([&](QWidget&) {
            moves(Form6());
            closedByItself = !Form6().isVisible();
            if (!closedByItself) Form6().Image3Click();
        });
        Form1().ImageDoubleClick();
        return closedByItself;
    }

private slots:
    void initTestCase() { RegisterGameFont(); }
    void init() {
        program = std::make_unique<Program>();
        program->Form1.show();  // deals its opening screen with the real generator
        draws.emplace(Form1().Random);
        pauses.emplace(Form1().Pause);
    }
    void cleanup() {
        if (draws) QCOMPARE(draws->Left(), 0u);  // every scripted drink was drawn
        pauses.reset();
        draws.reset();
        program.reset();
    }

    // Opening lays out the ladder for the win, puts the win at stake and greys Double.
    void openingLaysOutTheLadder() {
        AfterAWinOf(Form1(), 10);
        QVERIFY(Shows(Form1().ImageDouble, Form1().Image18));
        Form6().FormShow();
        const QStringList amounts{"20", "40", "80", "160", "320", "640", "3000"};
        for (int step = 0; step < kLadderSteps; ++step) {
            QCOMPARE(Ladder(Form6())[std::size_t(step)]->text(), amounts[step]);
            QCOMPARE(ColourOf(Ladder(Form6())[std::size_t(step)]), kYellow);
        }
        QCOMPARE(Form6().Label1->text(), QString("10"));
        QCOMPARE(Form6().DoubleResult, 10);
        QVERIFY(!Form6().Image4->isHidden());
        QVERIFY(Form6().Timer1->isActive());
        QCOMPARE(Form6().Timer1->interval(), 400);
        QVERIFY(!Form6().Timer2->isActive());
        QVERIFY(!Form1().State.DoubleEnabled);
        QVERIFY(Shows(Form1().ImageDouble, Form1().Image19));
    }

    // From Double to the balance: the win leaves the balance while the window is open, and
    // what the game reached comes back when it closes.
    void theBalanceEndsWhereTheGameLeftIt_data() {
        QTest::addColumn<qint64>("win");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<bool>("joker");
        QTest::addColumn<qint64>("result");
        QTest::addColumn<bool>("closesByItself");
        QTest::addColumn<std::vector<int>>("pausesMs");
        QTest::newRow("collect at once")
            << qint64(10) << "" << false << qint64(10) << false << std::vector<int>{};
        QTest::newRow("three wins, collect") << qint64(10) << "RRR" << false << qint64(80) << false
                                             << std::vector<int>{1000, 1000, 1000};
        QTest::newRow("wrong first guess")
            << qint64(10) << "W" << false << qint64(0) << true << std::vector<int>{4000, 1000};
        QTest::newRow("lost at the fifth") << qint64(36) << "RRRRW" << false << qint64(0) << true
                                           << std::vector<int>{1000, 1000, 1000, 1000, 4000, 1000};
        QTest::newRow("seven wins")
            << qint64(10) << "RRRRRRR" << false << qint64(3000) << true
            << std::vector<int>{1000, 1000, 1000, 1000, 1000, 1000, 4000, 1000};
        QTest::newRow("joker at step 7")
            << qint64(10) << "RRRRRR" << true << qint64(3000) << true
            << std::vector<int>{1000, 1000, 1000, 1000, 1000, 1000, 4000};
        QTest::newRow("joker first, collect")
            << qint64(10) << "" << true << qint64(20) << false << std::vector<int>{};
        QTest::newRow("10,000,000 at the top")
            << qint64(10'000'000) << "RRRRRRR" << false << qint64(3'000'000'000) << true
            << std::vector<int>{1000, 1000, 1000, 1000, 1000, 1000, 4000, 1000};
    }
    void theBalanceEndsWhereTheGameLeftIt() {
        QFETCH(qint64, win);
        QFETCH(QString, guesses);
        QFETCH(bool, joker);
        QFETCH(qint64, result);
        QFETCH(bool, closesByItself);
        QFETCH(std::vector<int>, pausesMs);
        AfterAWinOf(Form1(), win);
        const qint64 before = Form1().State.Balance;
        qint64 balanceWhilePlaying = -1;
        QString creditWhilePlaying;
        const bool closed = PlayDouble([&](TForm6& form) {
            balanceWhilePlaying = Form1().State.Balance;
            creditWhilePlaying = Form1().Credit->text();
            Guesses(guesses);
            if (joker) form.Image4Click();
        });
        QCOMPARE(balanceWhilePlaying, before - win);
        QCOMPARE(creditWhilePlaying, QString::number(before - win));
        QCOMPARE(closed, closesByItself);
        QVERIFY(!Form6().isVisible());
        QCOMPARE(Form6().DoubleResult, result);
        QCOMPARE(Form1().State.Balance, before - win + result);
        QCOMPARE(Form1().Credit->text(), QString::number(before - win + result));
        QCOMPARE(Lengths(*pauses), pausesMs);
        QVERIFY(!Form6().Timer1->isActive() && !Form6().Timer2->isActive());
        // One win is gambled once: Double stays grey.
        QVERIFY(!Form1().State.DoubleEnabled);
        QVERIFY(Shows(Form1().ImageDouble, Form1().Image19));
        Form1().ImageDoubleClick();
        QCOMPARE(Form1().State.Balance, before - win + result);
    }

    // Rungs won turn lime, the lost one maroon, the rest stay yellow; the amount shows 0.
    void theLadderShowsWhereTheGameWasLost() {
        AfterAWinOf(Form1(), 10);
        Form6().FormShow();
        Guesses("RRW");
        const std::array<QColor, kLadderSteps> colours{kLime,   kLime,   kMaroon, kYellow,
                                                       kYellow, kYellow, kYellow};
        for (std::size_t i = 0; i < colours.size(); ++i)
            QCOMPARE(ColourOf(Ladder(Form6())[i]), colours[i]);
        QCOMPARE(Form6().Label1->text(), QString("0"));
        QCOMPARE(Column(Form6()), QString("BBV......."));  // the last drink drawn was beer
        // A lost game takes no more guesses nor the joker.
        Form6().Image1Click();
        Form6().Image4Click();
        QCOMPARE(Form1().State.JokerUses, 0);
        QCOMPARE(Form6().Game.DoubleStep, 3);
    }

    // Every rung is a raised panel in its colour: a face of that colour, lit from the upper
    // left (its top and left edges lighter than the face) and shaded at the lower right.
    void theRungsAreRaisedPanelsInTheirColours_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QColor>("face");
        QTest::newRow("a rung won") << 1 << kLime;
        QTest::newRow("the rung lost") << 2 << kMaroon;
        QTest::newRow("a rung not reached") << 3 << kYellow;
        QTest::newRow("the top") << 7 << kYellow;
    }
    void theRungsAreRaisedPanelsInTheirColours() {
        QFETCH(int, step);
        QFETCH(QColor, face);
        AfterAWinOf(Form1(), 10);
        Form6().FormShow();
        Guesses("RW");
        QLabel* panel = Ladder(Form6())[std::size_t(step - 1)];
        const QImage look = panel->grab().toImage();
        const int w = look.width(), h = look.height();
        QCOMPARE(look.size(), panel->size());
        QCOMPARE(look.pixelColor(6, h / 2), face);  // beside the amount
        const int lightness = face.lightness();
        for (const QPoint lit :
             {QPoint(w / 2, 0), QPoint(w / 2, 1), QPoint(0, h / 2), QPoint(1, h / 2)})
            QVERIFY2(look.pixelColor(lit).lightness() > lightness + 40,
                     qPrintable(QString("lit edge at %1,%2").arg(lit.x()).arg(lit.y())));
        for (const QPoint shaded : {QPoint(w / 2, h - 1), QPoint(w / 2, h - 2),
                                    QPoint(w - 1, h / 2), QPoint(w - 2, h / 2)})
            QVERIFY2(look.pixelColor(shaded).lightness() < lightness - 20,
                     qPrintable(QString("shaded edge at %1,%2").arg(shaded.x()).arg(shaded.y())));
    }

    void theTopTurnsLimeAndShowsItsAmount() {
        AfterAWinOf(Form1(), 10);
        Form6().FormShow();
        Guesses("RRRRRRR");
        QCOMPARE(ColourOf(Form6().Panel7), kLime);
        QCOMPARE(Form6().Label1->text(), QString("3000"));
    }

    // During the suspense after a guess only the chosen bar shows; the drink, the rung and the
    // amount appear when the pause is over.
    void aWinShowsAfterTheSuspense() {
        AfterAWinOf(Form1(), 10);
        Form6().FormShow();
        bool barsDuringPause[2] = {};
        QColor panelDuringPause;
        QString amountDuringPause;
        bool columnEmptyDuringPause = false;
        Form1().Pause.SetSleep([&](QWidget&, int) {
            barsDuringPause[0] = Form6().BarLit(Drink::Vodka);
            barsDuringPause[1] = Form6().BarLit(Drink::Bira);
            panelDuringPause = ColourOf(Form6().Panel1);
            amountDuringPause = Form6().Label1->text();
            columnEmptyDuringPause = Form6().List[0]->picture().isNull();
        });
        draws->Add(0u);  // beer
        Form6().Image2Click();
        QVERIFY(!barsDuringPause[0] && barsDuringPause[1]);
        QCOMPARE(panelDuringPause, kYellow);
        QCOMPARE(amountDuringPause, QString("10"));
        QVERIFY(columnEmptyDuringPause);
        QCOMPARE(ColourOf(Form6().Panel1), kLime);
        QCOMPARE(Form6().Label1->text(), QString("20"));
        QCOMPARE(Column(Form6()), QString("B........."));
    }

    // The bars take turns on every tick and blink 30 ms faster per rung; the window starts to
    // wander with the sixth rung.
    void theBarsBlinkFasterAndTheWindowWandersAfterTheSixthRung() {
        AfterAWinOf(Form1(), 10);
        Form6().FormShow();
        for (int rungs = 0; rungs <= 6; ++rungs) {
            if (rungs > 0) Guesses("R");
            QCOMPARE(Form6().Timer1->interval(), 400 - 30 * rungs);
            QCOMPARE(Form6().Timer2->isActive(), rungs == 6);
            Form6().Timer1Timer();
            const bool vodkaLit = Form6().BarLit(Drink::Vodka);
            QCOMPARE(!Form6().BarLit(Drink::Bira), vodkaLit);
            Form6().Timer1Timer();
            QCOMPARE(!Form6().BarLit(Drink::Vodka), vodkaLit);
            QCOMPARE(!Form6().BarLit(Drink::Bira), !vodkaLit);
        }
    }

    // The first double-up of a run opens with both bars red, on screen as in the window's
    // state, until the first blink sets them apart; later games open with the bars as the last
    // one left them.
    void theBarsAreBothRedUntilTheFirstBlink() {
        AfterAWinOf(Form1(), 10);
        bool bothLitOnOpening = false;
        QImage onOpening;
        PlayDouble([&](TForm6& form) {
            bothLitOnOpening = form.BarLit(Drink::Vodka) && form.BarLit(Drink::Bira);
            onOpening = form.grab().toImage();
            form.Timer1Timer();
            QCOMPARE(form.BarLit(Drink::Vodka), !form.BarLit(Drink::Bira));
        });
        QVERIFY(bothLitOnOpening);
        const qreal ratio = onOpening.devicePixelRatio();
        for (const QPoint& bar : {QPoint(304 + 52, 436 + 7), QPoint(440 + 52, 436 + 7)})
            QCOMPARE(onOpening.pixelColor((bar * ratio)), QColor(255, 0, 0));
    }

    // Every opening starts afresh: the random source is reseeded and the bars blink at 400 ms
    // again, however fast they blinked when the window last closed.
    void everyOpeningReseedsAndBlinksAt400() {
        int reseeds = 0;
        Form1().Random.SetClock([&reseeds] { return std::int64_t(1'718'990'000'000) + reseeds++; });
        for (int game = 1; game <= 3; ++game) {
            AfterAWinOf(Form1(), 10);
            int blinkOnOpening = 0;
            int reseedsOnOpening = 0;
            PlayDouble([&](TForm6& form) {
                blinkOnOpening = form.Timer1->interval();
                reseedsOnOpening = reseeds;
                Guesses("RRR");
                QCOMPARE(form.Timer1->interval(), 310);
            });
            QCOMPARE(blinkOnOpening, 400);
            QCOMPARE(reseedsOnOpening, game);
        }
        QCOMPARE(reseeds, 3);
    }

    // The joker: gone for the rest of the run once used, and ignored if called anyway.
    void theJokerIsOncePerRun() {
        AfterAWinOf(Form1(), 10);
        PlayDouble([](TForm6& form) { form.Image4Click(); });
        QCOMPARE(Form1().State.JokerUses, 1);
        AfterAWinOf(Form1(), 10);
        PlayDouble([&](TForm6& form) {
            QVERIFY(form.Image4->isHidden());
            form.Image4Click();
            QCOMPARE(form.Game.DoubleStep, 0);
            QCOMPARE(form.DoubleResult, 10);
        });
        QCOMPARE(Form1().State.JokerUses, 1);
    }

    // A joker before any guess of the run records beer in the column.
    void aJokerBeforeAnyGuessRecordsBeer() {
        AfterAWinOf(Form1(), 10);
        Form6().FormShow();
        Form6().Image4Click();
        QVERIFY(Form6().Image4->isHidden());
        QCOMPARE(Column(Form6()), QString("B........."));
        QCOMPARE(ColourOf(Form6().Panel1), kLime);
        QCOMPARE(Form6().Label1->text(), QString("20"));
    }

    // The column keeps the last ten drinks over games; the eleventh-oldest drops off.
    void theColumnLivesOnBetweenGames() {
        AfterAWinOf(Form1(), 10);
        PlayDouble([&](TForm6&) {
            draws->Add(0u);  // beer first
            Form6().Image2Click();
            Guesses("RRRRR");  // vodka, beer, vodka, beer, vodka
        });
        AfterAWinOf(Form1(), 10);
        QString columnOnReopening;
        PlayDouble([&](TForm6& form) {
            columnOnReopening = Column(form);
            Guesses("RRRRR");
        });
        QCOMPARE(columnOnReopening, QString("VBVBVB...."));
        // Eleven drinks: the first game's opening beer has dropped off the bottom.
        QCOMPARE(Column(Form6()), QString("VBVBVVBVBV"));
    }

    // ЗАПИС, the win box, its amount, any slot of the column and the close box all collect.
    // Clicks go through the window, so they reach whatever the player would hit there.
    void everyCollectingClickCollects_data() {
        QTest::addColumn<QString>("where");
        for (const char* where : {"ЗАПИС", "win box", "amount", "List1", "List10", "close box"})
            QTest::newRow(where) << QString::fromUtf8(where);
    }
    void everyCollectingClickCollects() {
        QFETCH(QString, where);
        AfterAWinOf(Form1(), 10);
        const qint64 before = Form1().State.Balance;
        const bool closed = PlayDouble([&](TForm6& form) {
            Guesses("RR");
            if (where == "close box") {
                form.close();
                return;
            }
            const std::map<QString, QWidget*> targets{{"ЗАПИС", form.Image3},
                                                      {"win box", form.Image5},
                                                      {"amount", form.Label1},
                                                      {"List1", form.List[0]},
                                                      {"List10", form.List[9]}};
            const QPoint spot = targets.at(where)->geometry().center();
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, spot);
        });
        QVERIFY(closed);  // by the click, not by PlayDouble collecting afterwards
        QCOMPARE(Form1().State.Balance, before - 10 + 40);
    }

    // The wander keeps the whole window on its screen, and a reopened window stands where it
    // closed and keeps still.
    void theWanderStaysOnTheScreen() {
        draws.reset();
        Form1().Random.SetScript({});
        AfterAWinOf(Form1(), 10);
        Form6().show();
        const QRect area = Form6().screen()->availableGeometry();
        Form6().move(area.right() - Form6().frameGeometry().width() - 5, area.top() + 5);
        const QPoint start = Form6().pos();
        bool moved = false;
        for (int tick = 0; tick < 3000; ++tick) {
            Form6().Timer2Timer();
            QVERIFY2(area.contains(Form6().frameGeometry()),
                     qPrintable(QString("tick %1").arg(tick)));
            moved = moved || Form6().pos() != start;
        }
        QVERIFY(moved);
        const QPoint closedAt = Form6().pos();
        Form6().Image3Click();
        Form6().show();
        QCOMPARE(Form6().pos(), closedAt);
        QVERIFY(!Form6().Timer2->isActive());
        Form6().Image3Click();
    }
};

QTEST_MAIN(DoubleUpWindowTest)
#include "test_DoubleUpWindow.moc"
