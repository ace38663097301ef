// The game's pauses on a real X display (run under Xvfb by measure-pauses.sh): a bonus chain and
// a lost double-up are played with scripted draws while another connection sends the window
// manager's _NET_WM_PING every 200 ms. For each kind of pause it prints how fast the pings were
// answered and the CPU used per second of pausing, beside the CPU per second at rest. During the
// glasses' uncovering a click waits in the queue, as when the player clicks meanwhile.
#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "XClient.h"
#include "app/Program.h"
#include "kit/Artwork.h"

using namespace zebrovanta;
using Clock = std::chrono::steady_clock;

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct PauseRun {
    std::string kind;
    Clock::time_point start, end;
    double cpu = 0;
};

struct Ping {
    Clock::time_point sent;
    int answerMs;
};

// Runs `act` once `window` is the modal window up, looking again every few milliseconds.
void WhenUp(QWidget& window, std::function<void()> act) {
    QTimer::singleShot(5, [&window, act = std::move(act)]() mutable {
        if (QApplication::activeModalWidget() == &window)
            act();
        else
            WhenUp(window, std::move(act));
    });
}

std::string KindOf(const Program& program, const QWidget& window, int ms) {
    if (&window == &program.Form1) return "before the bonus (1000 ms)";
    if (&window == &program.Form3) return ms == 6000 ? "bottles, last (6000 ms)" : "bottles (1000 ms)";
    if (&window == &program.Form4) return ms == 6000 ? "glasses, last (6000 ms)" : "glasses (300 ms)";
    return ms == 4000 ? "double-up loss (4000 ms)" : "double-up guess (1000 ms)";
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    RegisterGameFont();
    Program program;
    TForm1& machine = program.Form1;

    std::deque<std::uint32_t> draws;

    std::vector<PauseRun> pauses;
    machine.Pause.SetSleep([&](QWidget& window, int ms) {
        PauseRun run{KindOf(program, window, ms), Clock::now(), {}, CpuSeconds()};
        if (&window == &program.Form4) {
            QWindow* handle = machine.windowHandle();
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                handle, QPointF(400, 300), handle->mapToGlobal(QPoint(400, 300)), Qt::LeftButton,
                Qt::LeftButton, QEvent::MouseButtonPress);
        }
        BlockingPause::RepaintAndHold(window, ms);
        run.end = Clock::now();
        run.cpu = CpuSeconds() - run.cpu;
        pauses.push_back(run);
    });

    std::mutex pingsLock;
    std::vector<Ping> pings;
    std::atomic<bool> done{false};
    std::thread windowManager;
    double restCpuPerSecond = 0;

    QTimer::singleShot(500, [&] {
        const auto window = static_cast<xcb_window_t>(machine.winId());
        windowManager = std::thread([&, window] {
            testing::XClient client;
            for (std::uint32_t stamp = 1; !done; ++stamp) {
                const Clock::time_point sent = Clock::now();
                const int answer = client.Ping(window, stamp, 20000);
                std::lock_guard<std::mutex> hold(pingsLock);
                pings.push_back({sent, answer});
                std::this_thread::sleep_until(sent + std::chrono::milliseconds(200));
            }
        });
        // At rest first: the machine shows its opening screen, its repaint timer running.
        const double before = CpuSeconds();
        QTimer::singleShot(5000, [&, before] {
            restCpuPerSecond = (CpuSeconds() - before) / 5;
            // A spin has just stopped on three Bonus symbols; the bottle pick comes up.
            machine.State.ReelWindow = {};
            for (std::size_t reel : {0u, 2u, 4u}) machine.State.ReelWindow[reel][2] = SymbolId(11);
            for (std::size_t reel = 0; reel < 5; ++reel)
                for (std::size_t cell = 0; cell < 4; ++cell)
                    if (machine.State.ReelWindow[reel][cell] == 0)
                        machine.State.ReelWindow[reel][cell] = SymbolId(1 + (reel + cell) % 5);
            // From here on the draws are scripted (the opening screen was dealt at random).
            machine.Random.SetScript([&draws](std::uint32_t n) {
                if (draws.empty()) return std::uint32_t{0};
                const std::uint32_t v = draws.front();
                draws.pop_front();
                return v % n;
            });
            draws = {1, 3, 0, 4, 2, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
            WhenUp(program.Form3, [&] {
                WhenUp(program.Form4, [&] {
                    WhenUp(program.Form5, [&] { program.Form5.Image2Click(); });
                    program.Form4.Chasha13Click();
                    program.Form4.Chasha14Click();
                    program.Form4.Chasha15Click();
                });
                program.Form3.Butilka2Click();
            });
            machine.DisableControls();
            machine.FinishSpin();

            // A win of 10 gambled on vodka; beer is drawn and the game is lost.
            machine.State.WinAmount = 10;
            machine.State.Balance += 10;
            machine.State.Meters.LinesWon += 10;
            machine.State.DoubleEnabled = true;
            machine.ShowButtonStates();
            draws = {0};
            WhenUp(program.Form6, [&] { program.Form6.Image1Click(); });
            machine.ImageDoubleClick();
            QApplication::quit();
        });
    });
    machine.show();
    QApplication::exec();
    done = true;
    if (windowManager.joinable()) windowManager.join();

    std::printf("at rest: %.2f %% of one core\n", restCpuPerSecond * 100);
    std::map<std::string, std::vector<int>> answers;
    std::map<std::string, std::pair<double, double>> cpu;  // seconds used, seconds paused
    for (const PauseRun& run : pauses) {
        auto& [used, paused] = cpu[run.kind];
        used += run.cpu;
        paused += std::chrono::duration<double>(run.end - run.start).count();
        for (const Ping& ping : pings)
            if (ping.sent >= run.start && ping.sent < run.end) answers[run.kind].push_back(ping.answerMs);
    }
    for (auto& [kind, times] : answers) {
        std::sort(times.begin(), times.end());
        const auto& [used, paused] = cpu[kind];
        std::printf("%-28s %3zu pings: median %d ms, slowest %d ms; CPU %.2f %% of one core\n",
                    kind.c_str(), times.size(), times[times.size() / 2], times.back(),
                    used / paused * 100);
    }
    return 0;
}
