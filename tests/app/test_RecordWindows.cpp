// The player's record on screen: the recall opens only between games (a key or a click while the
// machine is busy is refused and says so), moves through the games and their steps; the session's
// figures follow a clock the test sets; the reality check comes only at a game boundary.
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

#include "PlayerHand.h"
#include "Recall.h"
#include "Screens.h"
#include "WindowTesting.h"
#include "app/MessageLine.h"
#include "app/Program.h"
#include "app/RealityCheckWindow.h"
#include "app/RecallWindow.h"
#include "kit/Artwork.h"
#include "kit/Picture.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

enum class Busy { Spin, FreeSpins, Pause, BonusChain };
enum class Asked { Key, Click };

}  // namespace

Q_DECLARE_METATYPE(Busy)
Q_DECLARE_METATYPE(Asked)

class RecordWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterGameFont(); }
    void init() {
        program = std::make_unique<Program>();
        TForm1& f = program->Form1;
        f.Session.SetSource([this] { return nowMs; });
        nowMs = 1'000'000;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Foods only: no spin of these tests starts a feature of its own. Any other draw (the
        // bottles, the glasses) counts up from 0, so the glasses are dealt in order.
        f.Random.SetScript([this](std::uint32_t n) {
            if (n == 40) return DrawOf(SymbolId(Kartofi + next++ % 5));
            return counted[n]++ % n;
        });
    }
    void cleanup() {
        program.reset();
        counted.clear();
    }

    // The key and the click come through the window system's queue, as the player's would:
    // during the bonus chain's windows Qt gives them to no window of the machine at all, so
    // nothing opens and nothing is said there.
    void refusedWhileTheMachineIsBusy_data() {
        QTest::addColumn<Busy>("busy");
        QTest::addColumn<Asked>("asked");
        QTest::addColumn<int>("told");
        QTest::newRow("spin, key") << Busy::Spin << Asked::Key << 1;
        QTest::newRow("spin, click") << Busy::Spin << Asked::Click << 1;
        QTest::newRow("free spins to come, key") << Busy::FreeSpins << Asked::Key << 1;
        QTest::newRow("free spins to come, click") << Busy::FreeSpins << Asked::Click << 1;
        // The pause is recorded, not held, so the key reaches the machine in the middle of the
        // spin's end, as a key held back by a real pause would reach it after the pause.
        QTest::newRow("pause before the bonus chain, key") << Busy::Pause << Asked::Key << 1;
        QTest::newRow("bonus chain, key") << Busy::BonusChain << Asked::Key << 0;
        QTest::newRow("bonus chain, click") << Busy::BonusChain << Asked::Click << 0;
    }
    void refusedWhileTheMachineIsBusy() {
        QFETCH(Busy, busy);
        QFETCH(Asked, asked);
        QFETCH(int, told);
        TForm1& f = program->Form1;
        PlayerHand hand;
        // A recall that opened would block the test; a watch closes it and counts it. It lives
        // only as long as this row, so it cannot touch the next row's windows.
        bool opened = false;
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, [&] {
            if (!program->Recall.isVisible()) return;
            opened = true;
            program->Recall.close();
        });
        watch.start();
        const auto ask = [&] {
            for (int times = 0; times < 2; ++times) {
                if (asked == Asked::Key)
                    hand.Key(f, u'Х');  // the Cyrillic layout's H
                else
                    hand.Click(*f.ImageHistory);
            }
            QTest::qWait(20);
        };
        PauseRecorder pauses(f.Pause);
        switch (busy) {
            case Busy::Spin:
                hand.Key(f, Qt::Key_Space);
                QTRY_VERIFY(f.Timer1->isActive());
                ask();
                break;
            case Busy::FreeSpins:
                f.State.FreeSpins = 3;
                f.DisableControls();  // as the launch of the spin did
                f.FinishSpin();  // the stopped screen pays nothing; the next free spin is armed
                QVERIFY(f.Timer3->isActive());
                ask();
                break;
            case Busy::Pause:
            case Busy::BonusChain: {
                f.State = Screen("Bonus Kafe Kafe Salata Vino", "Kafe Bonus Salata Kafe Bira",
                                 "Salata Kafe Bonus Bira Kafe");
                f.DisableControls();  // as the launch of the spin did
                if (busy == Busy::Pause) {
                    f.Pause.SetSleep([&](QWidget& window, int) {
                        if (&window == &f) ask();
                    });
                    WhenOpen(program->Form3, [&] { ClickThroughBonus(*program, hand); });
                } else {
                    WhenOpen(program->Form3, [&] {
                        ask();
                        ClickThroughBonus(*program, hand);
                    });
                }
                f.FinishSpin();
                break;
            }
        }
        QVERIFY(!opened);
        QCOMPARE(f.RecallRefusals(), told);  // asked twice, told once at most
        // Where nothing has told anything since, the message line still says it.
        if (busy == Busy::Spin || busy == Busy::FreeSpins)
            QVERIFY2(f.Message->Text().contains(QString::fromStdString(RecallRefusedPhrase()),
                                                Qt::CaseInsensitive),
                     qPrintable(f.Message->Text()));
    }

    // Between games H opens the recall on the newest game; Left and Right go to the older and
    // newer game, Up and Down through the steps, Escape closes it.
    void opensBetweenGamesAndMovesThroughThem() {
        TForm1& f = program->Form1;
        for (int game = 0; game < 3; ++game) {
            QTest::keyClick(&f, Qt::Key_Space);
            RunSpin(f);
        }
        QVERIFY(f.State.StartEnabled);
        RecallWindow& recall = program->Recall;
        std::vector<std::size_t> shown;
        WhenOpen(recall, [&] {
            QCOMPARE(recall.windowTitle(), QString("ИСТОРИЯ"));
            QCOMPARE(recall.Games->count(), 3);
            QCOMPARE(recall.Games->item(0)->text(),
                     QString::fromStdString(GameSentence(RecalledGame(f.State.Record, 0))));
            shown.push_back(recall.GameShown());
            QTest::keyClick(recall.Steps, Qt::Key_Left);
            shown.push_back(recall.GameShown());
            QTest::keyClick(recall.Steps, Qt::Key_PageDown);
            shown.push_back(recall.GameShown());
            QTest::keyClick(recall.Steps, Qt::Key_Left);  // the oldest: stays
            shown.push_back(recall.GameShown());
            QTest::keyClick(recall.Steps, Qt::Key_Right);
            shown.push_back(recall.GameShown());
            QTest::keyClick(recall.Steps, Qt::Key_Down);
            QCOMPARE(recall.StepShown(), 1);
            QTest::keyClick(recall.Steps, Qt::Key_Escape);
        });
        QTest::keyClick(&f, Qt::Key_H);
        QCOMPARE(shown, (std::vector<std::size_t>{0, 1, 2, 2, 1}));
        QVERIFY(!recall.isVisible());
    }

    // The margin shows the net position and the time since the first frame, once a second.
    void sessionFiguresFollowTheClock() {
        TForm1& f = program->Form1;
        QTest::keyClick(&f, Qt::Key_Space);
        RunSpin(f);
        nowMs += 3'725'000;
        QTest::qWait(1100);
        const std::string net = NetText(f.State.Balance - 5000);
        QCOMPARE(f.SessionLine->text(), QString::fromStdString("Сесия " + net + ", 1:02:05"));
    }

    // The check is due from minute one, but a spin under way and free spins still to come are
    // not game boundaries: it comes once the last free spin has stopped, and not again before
    // the next minute.
    void realityCheckOnlyAtAGameBoundary() {
        TForm1& f = program->Form1;
        f.Reality = RealityCheckEvery(1);
        int checks = 0;
        const std::function<void()> answer = [&] {
            WhenOpen(program->RealityCheck, [&] {
                ++checks;
                QTest::keyClick(&program->RealityCheck, Qt::Key_Return);
            });
        };
        answer();
        f.State.FreeSpins = 2;
        nowMs += 60'000;
        f.Timer3Timer();
        RunSpin(f);  // one free spin still to come
        QTest::qWait(20);
        QCOMPARE(checks, 0);
        f.Timer3Timer();
        RunSpin(f);  // the last: the game is over
        QTest::qWait(20);
        QCOMPARE(checks, 1);
        answer();
        nowMs += 30'000;  // within the same minute
        QTest::keyClick(&f, Qt::Key_Space);
        RunSpin(f);
        QTest::qWait(20);
        QCOMPARE(checks, 1);
        program->RealityCheck.close();
    }

private:
    std::unique_ptr<Program> program;
    std::int64_t nowMs = 0;
    std::uint32_t next = 0;
    std::map<std::uint32_t, std::uint32_t> counted;
};

QTEST_MAIN(RecordWindowsTest)
#include "test_RecordWindows.moc"
