#pragma once
// Helpers for driving the windows in tests: acting inside a modal window's own event loop, and
// recording the blocking pauses instead of sleeping through them.

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "RandomSource.h"
#include "Screens.h"
#include "SpinCycle.h"
#include "app/Unit1.h"
#include "kit/InputGate.h"
#include "kit/Pause.h"

namespace zebrovanta::testing {

// How the helpers below look again: on a timer of their own, which the game's pauses hold back
// as they hold the game's timers and the player's input. (A zero delay would be a queued call,
// which a pause answers: it would poll all through a pause and use up its attempts.)
constexpr int kLookAgainMs = 1;

// A limit on a test's wait for the windows: a modal window's exec() runs inside the test's own
// wait, so a window nobody closes (a bonus opened by a spin that should not have started, a
// guess that never arrived) held the test until ctest killed it. Once the limit has passed it
// closes every modal window still open, again every tenth of a second, so the test's waits end
// and its checks fail; Why() names what was still open.
class WindowDeadline : public QObject {
public:
    WindowDeadline(int milliseconds, QString waitingFor) : waitingFor_(std::move(waitingFor)) {
        QTimer::singleShot(milliseconds, this, [this] {
            passed_ = true;
            CloseModalWindows();
        });
    }
    bool Passed() const { return passed_; }
    // What the test was waiting for and the windows the deadline closed.
    QString Why() const {
        return waitingFor_ + QStringLiteral(" did not happen in time; closed by the test: ") +
               (closed_.isEmpty() ? QStringLiteral("no window") : closed_.join(", "));
    }

private:
    void CloseModalWindows() {
        for (int nested = 0; nested < 8; ++nested) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) break;
            closed_ << modal->windowTitle() + " (" + modal->metaObject()->className() + ')';
            modal->hide();
        }
        QTimer::singleShot(100, this, [this] { CloseModalWindows(); });
    }

    QString waitingFor_;
    QStringList closed_;
    bool passed_ = false;
};

// Runs `act` once the next modal window is up, from inside its event loop: a modal exec()
// blocks the test's own code, so whatever clicks it must be queued beforehand. Retries for a
// while (from the event loop) until a modal window is active and not closing (a closing one
// still counts as active while it delivers the input queued before it closes).
inline void WhenModalOpens(std::function<void(QWidget& modal)> act, int attemptsLeft = 200) {
    QTimer::singleShot(kLookAgainMs, [act = std::move(act), attemptsLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && !InputGate::Closing(*modal)) {
            act(*modal);
        } else if (attemptsLeft > 0) {
            WhenModalOpens(std::move(act), attemptsLeft - 1);
        }
    });
}

// Runs `act` once `window` is the modal window up and not closing; for a chain of modal
// windows whose next one must not be mistaken for the one still closing.
inline void WhenOpen(const QWidget& window, std::function<void()> act, int attemptsLeft = 2000) {
    QTimer::singleShot(kLookAgainMs, [&window, act = std::move(act), attemptsLeft]() mutable {
        if (QApplication::activeModalWidget() == &window && !InputGate::Closing(window))
            act();
        else if (attemptsLeft > 0)
            WhenOpen(window, std::move(act), attemptsLeft - 1);
    });
}

// The aftermath of a spin that won `win`: credited through the accounting meters, Double lit.
inline void AfterAWinOf(TForm1& machine, std::int64_t win) {
    machine.State.WinAmount = win;
    machine.State.Balance += win;
    machine.State.Meters.LinesWon += win;
    machine.State.DoubleEnabled = true;
    machine.ShowButtonStates();
}

// Runs the spin ticks until the spin has finished (Timer1 stops), as the timer would.
inline int RunSpin(TForm1& form) {
    int ticks = 0;
    while (form.Timer1->isActive() && ticks < 1000) {
        form.Timer1Timer();
        ++ticks;
    }
    return ticks;
}

// Scripts the draws of one spin so that it stops on `screen` (rows 1..3 of each reel, symbols
// the reel allows), and sets the reels' cells before the launch to match: each reel draws a
// cycle of five different symbols, so no draw is ever refused.
inline void ScriptSpinTo(TForm1& form, ScriptedDraws& script, const MachineState& screen) {
    std::array<std::array<SymbolId, 5>, kReelCount> cycle{};
    for (std::size_t r = 0; r < kReelCount; ++r) {
        const auto& rows = screen.ReelWindow[r];
        // Drawn last to first: cell 0 and one more symbol, then rows 1, 2 and 3.
        std::size_t spare = 0;
        std::array<SymbolId, 2> others{};
        for (SymbolId s = Kartofi; s <= Vodka && spare < 2; ++s)
            if (s != rows[1] && s != rows[2] && s != rows[3]) others[spare++] = s;
        cycle[r] = {others[1], rows[3], rows[2], rows[1], others[0]};
        // Cell c before the launch is the draw c steps before the first.
        const int last = int(kReelStopSteps[r]);
        for (int c = 0; c < 4; ++c)
            form.State.ReelWindow[r][std::size_t(c)] =
                cycle[r][std::size_t(((4 - last - c) % 5 + 10) % 5)];
    }
    for (std::uint32_t step = 1; step <= kReelStopSteps[4]; ++step)
        for (std::size_t r = 0; r < kReelCount; ++r)
            if (step <= kReelStopSteps[r])
                script.Add(DrawOf(
                    cycle[r][std::size_t(((int(step) + 4 - int(kReelStopSteps[r])) % 5 + 5) % 5)]));
}

// Records every pause (window and length) and returns at once.
struct PauseRecorder {
    struct Entry {
        QWidget* window;
        int milliseconds;
    };
    explicit PauseRecorder(BlockingPause& pause) {
        pause.SetSleep([this](QWidget& window, int ms) { pauses.push_back({&window, ms}); });
    }
    std::vector<Entry> pauses;
};

// Answers the draws a test expects from its script. A draw beyond the script, such as a spin
// that input should not have started, is counted in `unexpected` and answered with varying
// values, so that such a spin runs its course and the test fails on its checks instead of the
// reels redrawing one refused symbol forever.
// Once it is gone the source draws for itself again.
struct ExpectedDraws {
    explicit ExpectedDraws(RandomSource& random) : random_(random) {
        random.SetScript([this](std::uint32_t n) {
            if (script.empty()) return static_cast<std::uint32_t>(++unexpected) % n;
            const std::uint32_t value = script.front();
            script.pop_front();
            return value;
        });
    }
    ~ExpectedDraws() { random_.SetScript({}); }
    ExpectedDraws(const ExpectedDraws&) = delete;
    ExpectedDraws& operator=(const ExpectedDraws&) = delete;

    std::deque<std::uint32_t> script;
    int unexpected = 0;

private:
    RandomSource& random_;
};

}  // namespace zebrovanta::testing
