// The yardstick for the game's cold start: an empty Qt window of the same size, timed the same
// way (milliseconds from entering main to the first paint, and peak resident memory).
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <string_view>

namespace {
QElapsedTimer sinceMain;

struct FirstPaint : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("first paint %lld ms, peak memory %ld KB\n",
                            static_cast<long long>(sinceMain.elapsed()), usage.ru_maxrss);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }
    bool seen = false;
};
}  // namespace

int main(int argc, char* argv[]) {
    sinceMain.start();
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(785, 650);
    FirstPaint firstPaint;
    // "stay": stays open after its first paint, for first_frame, which ends it.
    if (argc < 2 || std::string_view(argv[1]) != "stay") window.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}
