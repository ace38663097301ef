// The game's pause on the real event path: real pauses of a fifth of a second, with timers
// falling due, the player's input and the window system's requests arriving while they run.
// The pause must hold the game still (no tick, no input taken, the picture unchanged) and yet
// answer what arrives from outside.
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "PlayerHand.h"
#include "app/Program.h"
#include "kit/Artwork.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

constexpr int kPauseMs = 200;

// Steps that reach the user-interface thread while a pause runs, each a given time after the
// pause began, the way a message from outside the game does (the accessibility bus's, say): a
// call queued from another thread. The pause answers those; the steps stand in for the window
// system and the player.
class WhileThePauseRuns {
public:
    void At(int milliseconds, std::function<void()> step) {
        steps_.push_back({milliseconds, std::move(step)});
    }

    // Starts the clock; call just before the pause.
    void Start() {
        thread_ = std::thread([this] {
            const auto start = std::chrono::steady_clock::now();
            for (Step& step : steps_) {
                std::this_thread::sleep_until(start + std::chrono::milliseconds(step.at));
                QMetaObject::invokeMethod(&receiver_, step.act, Qt::QueuedConnection);
            }
        });
    }
    ~WhileThePauseRuns() {
        if (thread_.joinable()) thread_.join();
    }

private:
    struct Step {
        int at;
        std::function<void()> act;
    };
    std::vector<Step> steps_;
    QObject receiver_;
    std::thread thread_;
};

}  // namespace

class PauseTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program;
    PlayerHand hand;

    TForm1& Form1() { return program->Form1; }
    MachineState& State() { return Form1().State; }

    QImage OnScreen() { return Form1().screen()->grabWindow(Form1().winId()).toImage(); }

private slots:
    void initTestCase() { RegisterGameFont(); }
    void init() {
        program = std::make_unique<Program>();
        Form1().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form1()));
    }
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

    // A click, a key and a close request made while the machine pauses wait for the pause's
    // end, and are then taken as the input rule says (here, on the open machine: all of them).
    void inputMadeDuringAPauseIsTakenAfterIt() {
        const int lines = State().LineCount;
        const std::int64_t balance = State().Balance;
        WhileThePauseRuns meanwhile;
        meanwhile.At(30, [&] { hand.Click(*Form1().ImageLinesMinus); });
        meanwhile.At(60, [&] { hand.Key(Form1(), Qt::Key_Space); });
        meanwhile.At(90, [&] { hand.CloseBox(Form1()); });
        meanwhile.Start();
        BlockingPause::RepaintAndHold(Form1(), kPauseMs);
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
        WhileThePauseRuns meanwhile;
        meanwhile.At(20, [&] { atStart = OnScreen(); });
        meanwhile.At(40, [&] {
            Form1().Credit->setText("777");
            QWindow* handle = Form1().windowHandle();
            QWindowSystemInterface::handleExposeEvent<PlayerHand::Queued>(
                handle, QRect(QPoint(), handle->size()));
        });
        meanwhile.At(120, [&] { afterExpose = OnScreen(); });
        meanwhile.Start();
        BlockingPause::RepaintAndHold(Form1(), kPauseMs);
        QVERIFY(!atStart.isNull());
        QCOMPARE(afterExpose, atStart);

        QTRY_VERIFY(OnScreen() != atStart);
    }
};

QTEST_MAIN(PauseTest)
#include "test_Pause.moc"
