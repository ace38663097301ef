// Timed runs of the real main window on a real display (run under Xvfb by measure-window.sh):
//   window_timing start   prints the milliseconds from entering main to the first paint, then quits
//   window_timing spins   10 spins from the Start click to the end of the spin, in milliseconds
//   window_timing idle    CPU time used over 30 s at rest with winning lines on screen
//   window_timing windows the first opening of each modal window (shown and painted), once the
//                         pictures waiting after the first paint have rendered
// Each also prints the peak resident memory. The same windows as the game, built the same way.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Program.h"
#include "kit/Accessible.h"
#include "kit/Artwork.h"

using namespace zebrovanta;

namespace {

QElapsedTimer sinceMain;

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct FirstPaint : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, [] {
                std::printf("first paint %lld ms, peak memory %ld KB\n",
                            static_cast<long long>(sinceMain.elapsed()), PeakResidentKilobytes());
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }
    bool seen = false;
};

void TimeSpins(Program& program) {
    TForm1& form = program.Form1;
    form.State.Balance = 1'000'000;
    auto durations = std::make_shared<std::vector<double>>();
    auto clock = std::make_shared<QElapsedTimer>();
    // Runs after the window's own tick handler: the spin is over once Timer1 has stopped.
    QObject::connect(form.Timer1, &QTimer::timeout, &form, [&form, durations, clock] {
        if (form.Timer1->isActive()) return;
        durations->push_back(clock->nsecsElapsed() / 1e6);
        if (durations->size() == 10 || form.State.FreeSpins > 0 || form.State.GlassBase >= 3) {
            std::vector<double> sorted = *durations;
            std::sort(sorted.begin(), sorted.end());
            std::printf("spins:");
            for (double d : *durations) std::printf(" %.1f", d);
            std::printf("\nmedian %.1f ms over %zu spins (nominal 2119 ms), peak memory %ld KB\n",
                        sorted[sorted.size() / 2], sorted.size(), PeakResidentKilobytes());
            QApplication::quit();
            return;
        }
        QTimer::singleShot(300, &form, [&form, clock] {
            clock->start();
            form.ImageStartClick();
        });
    });
    QTimer::singleShot(500, &form, [&form, clock] {
        clock->start();
        form.ImageStartClick();
    });
}

void TimeIdle(Program& program) {
    TForm1& form = program.Form1;
    // A screen with winning lines, as after a paying spin.
    form.State.LineWins.fill(0);
    for (int n : {1, 4, 5, 8, 9, 16, 17, 30}) form.State.LineWins[std::size_t(n - 1)] = 1;
    QTimer::singleShot(1000, &form, [] {
        const double before = CpuSeconds();
        QTimer::singleShot(30000, [before] {
            const double used = CpuSeconds() - before;
            std::printf("idle: %.3f s CPU in 30 s = %.2f %% of one core, peak memory %ld KB\n",
                        used, used / 30 * 100, PeakResidentKilobytes());
            QApplication::quit();
        });
    });
}

void TimeFirstOpenings(Program& program) {
    QTimer::singleShot(1000, &program.Form1, [&program] {
        std::printf("pictures prepared after the first paint: %s\n",
                    program.Art.Done() ? "all" : "not yet");
        const std::pair<const char*, QWidget*> windows[] = {
            {"pay table", &program.Form2}, {"bottles", &program.Form3},
            {"glasses", &program.Form4},   {"bonus win", &program.Form5},
            {"double-up", &program.Form6}};
        for (const auto& [name, window] : windows) {
            QElapsedTimer clock;
            clock.start();
            window->show();
            window->repaint();
            QApplication::processEvents();
            std::printf("%s: first opening %.1f ms\n", name, clock.nsecsElapsed() / 1e6);
            window->hide();
        }
        QApplication::quit();
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    sinceMain.start();
    QApplication app(argc, argv);
    ConnectToScreenReaders();
    const QString mode = argc > 1 ? argv[1] : "start";
    RegisterGameFont();
    QApplication::setWindowIcon(QIcon(Artwork("main/cherries", app.devicePixelRatio())));
    Program program;
    FirstPaint firstPaint;
    if (mode == "start") program.Form1.installEventFilter(&firstPaint);
    if (mode == "spins") TimeSpins(program);
    if (mode == "idle") TimeIdle(program);
    if (mode == "windows") TimeFirstOpenings(program);
    program.Form1.show();
    return QApplication::exec();
}
