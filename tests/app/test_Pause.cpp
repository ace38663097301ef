// The game's pause on the real event path: real pauses of a few tenths of a second, with timers
// falling due, the player's input and the window system's requests arriving while they run.
// The pause must hold the game still (no tick, no input taken, the picture unchanged) and yet
// answer what arrives from outside.
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "MachineTest.h"
#include "PlayerHand.h"
#include "app/Program.h"
#include "app/ReelArea.h"
#include "kit/Artwork.h"
#include "kit/ArtworkQueue.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// Longer than the steps below need by far: they take a few milliseconds of work in all.
constexpr int kPauseMs = 300;

// Steps that reach the user-interface thread while a pause runs, the way messages from outside
// the game do (the accessibility bus's, say): each a queued call, which the pause answers. The
// steps stand in for the window system and the player. No clock says when a step runs: the
// first is queued when the pause repaints its window, each next one once the step before has
// run and, if it asks, once the window system's queue has been delivered. So each step runs
// after what it depends on, whatever the machine's load; and the test checks that all of them
// ran inside the pause.
class WhileThePauseRuns : public QObject {
public:
    explicit WhileThePauseRuns(QWidget& window) : window_(window) {}

    void Then(std::function<void()> step) { steps_.push_back({std::move(step), false}); }
    // A step that waits until the window system's events queued before it have been delivered.
    void ThenOnceDelivered(std::function<void()> step) {
        steps_.push_back({std::move(step), true});
    }

    // Runs a real pause on the window, the steps inside it.
    void Pause() {
        QCoreApplication::sendPostedEvents();  // no repaint left over: the pause's is the first
        window_.installEventFilter(this);
        pausing_ = true;
        BlockingPause::RepaintAndHold(window_, kPauseMs);
        pausing_ = false;
        window_.removeEventFilter(this);
    }

    bool AllRanInThePause() const { return ranInThePause_ == steps_.size(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && pausing_ && next_ == 0 && !started_) {
            started_ = true;
            QueueNext();
        }
        return false;
    }

private:
    struct Step {
        std::function<void()> act;
        bool afterDelivery;
    };
    void QueueNext() {
        if (next_ == steps_.size()) return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                Step& step = steps_[next_];
                if (step.afterDelivery && QWindowSystemInterface::windowSystemEventsQueued()) {
                    QueueNext();  // again, after the window system's events
                    return;
                }
                step.act();
                if (pausing_) ++ranInThePause_;
                ++next_;
                QueueNext();
            },
            Qt::QueuedConnection);
    }

    QWidget& window_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::size_t ranInThePause_ = 0;
    bool started_ = false;
    bool pausing_ = false;
};

}  // namespace

class PauseTest : public MachineTest {
    Q_OBJECT

    PlayerHand hand;

    QImage OnScreen() { return Form1().screen()->grabWindow(Form1().winId()).toImage(); }

private slots:
    void initTestCase() { RegisterGameFont(); }
    void init() { QVERIFY(OpenMachine()); }
    void cleanup() { program.reset(); }

    // The spin timer, due every few milliseconds, does not tick during a pause, and after it
    // ticks once (the spin's own clock then catches up), never a burst of the missed ticks.
    void aTimerDueDuringAPauseTicksOnceAfterIt() {
        Form1().ImageStartClick();
        QVERIFY(Form1().Timer1->isActive());
        int ticks = 0;
        connect(Form1().Timer1, &QTimer::timeout, this, [&] { ++ticks; });
        BlockingPause::RepaintAndHold(Form1(), kPauseMs);
        QCOMPARE(ticks, 0);
        QCoreApplication::processEvents();
        QCOMPARE(ticks, 1);
    }

    // The program's own work beside the game waits for a pause's end as the game's timers do:
    // the pictures rendered ahead (ArtworkQueue) and the start of the reels' smeared copies,
    // both asked for by the pause's own repaint. When the pause ends, none has begun.
    void workOfOurOwnWaitsForThePausesEnd() {
        ArtworkQueue queue(Form1());
        std::vector<LazyArtwork> pictures;
        for (const char* name : {"double/vodka", "double/bira", "double/zapis", "double/joker"}) {
            pictures.emplace_back(name);
            queue.Add(pictures.back());
        }
        ReelArea reels(&Form1(), 1);
        reels.Image = Form1().PaintBox1->Image;  // what it smears
        reels.show();
        WhileThePauseRuns meanwhile(Form1());
        meanwhile.Pause();
        for (const LazyArtwork& picture : pictures) QVERIFY(!picture.Ready());
        QVERIFY(!reels.BlurringBegun());

        QTRY_VERIFY(queue.Done());
        for (const LazyArtwork& picture : pictures) QVERIFY(picture.Ready());
        QTRY_VERIFY(reels.BlurringBegun());
    }

    // A click, a key and a close request made while the machine pauses wait for the pause's
    // end, and are then taken as the input rule says (here, on the open machine: all of them).
    void inputMadeDuringAPauseIsTakenAfterIt() {
        const int lines = State().LineCount;
        const std::int64_t balance = State().Balance;
        WhileThePauseRuns meanwhile(Form1());
        meanwhile.Then([&] { hand.Click(*Form1().ImageLinesMinus); });
        meanwhile.Then([&] { hand.Key(Form1(), Qt::Key_Space); });
        meanwhile.Then([&] { hand.CloseBox(Form1()); });
        meanwhile.Pause();
        QVERIFY2(meanwhile.AllRanInThePause(), "the input was not all made during the pause");
        QCOMPARE(State().LineCount, lines);
        QCOMPARE(State().Balance, balance);
        QVERIFY(Form1().isVisible());

        TakeQueuedInput();
        QCOMPARE(State().LineCount, lines - 1);
        QCOMPARE(State().Balance, balance - State().TotalBet);  // Space started a spin
        QVERIFY(!Form1().isVisible());
    }

    // The window system asks for the whole window again while the game has set a newer state
    // behind the pause's picture: the screen keeps the pause's picture, and the newer state
    // shows once the pause is over.
    void anExposeDuringAPauseShowsThePausesPicture() {
        QImage atStart, afterExpose;
        WhileThePauseRuns meanwhile(Form1());
        meanwhile.Then([&] { atStart = OnScreen(); });
        meanwhile.Then([&] {
            Form1().Credit->setText("777");
            QWindow* handle = Form1().windowHandle();
            QWindowSystemInterface::handleExposeEvent<PlayerHand::Queued>(
                handle, QRect(QPoint(), handle->size()));
        });
        meanwhile.ThenOnceDelivered([&] { afterExpose = OnScreen(); });
        meanwhile.Pause();
        QVERIFY2(meanwhile.AllRanInThePause(), "the expose was not answered during the pause");
        QVERIFY(!atStart.isNull());
        QCOMPARE(afterExpose, atStart);

        QTRY_VERIFY(OnScreen() != atStart);
    }
};

QTEST_MAIN(PauseTest)
#include "test_Pause.moc"
