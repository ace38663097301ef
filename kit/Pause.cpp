#include "Pause.h"

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QWidget>

#include "kit/Accessible.h"
#include "kit/PauseInput.h"
#include "kit/StillFrame.h"
#include "kit/WakeUpAt.h"
#include "kit/WindowSystem.h"

namespace zebrovanta {

void BlockingPause::operator()(QWidget& window, int milliseconds, const QString& busy) {
    if (sleep_)
        sleep_(window, milliseconds);
    else
        RepaintAndHold(window, milliseconds, [this, &window, &busy](ulong timestamp) {
            if (busy.isEmpty()) return;
            // A key without a time stamp (a screen reader's bridge made the copy) is offered
            // only once.
            if (timestamp != 0) {
                if (timestamp <= lastBusyKey_) return;
                lastBusyKey_ = timestamp;
            }
            Announce(window, busy);
        });
}

void BlockingPause::RepaintAndHold(QWidget& window, int milliseconds,
                                   std::function<void(ulong)> keyKept) {
    // From here on the player's input waits for the end of the pause, while a screen reader hears
    // the keys at once. A key of the game's is answered at once with what the game is doing: the
    // screen reader stopped speaking at the key, and the game acts on it only after the pause.
    const PauseInput input(std::move(keyKept));
    // A component just made visible finishes showing through a posted event; delivering posted
    // events (never clicks or timer ticks, which the pause holds back) lets the repaint include it.
    QCoreApplication::sendPostedEvents();
    window.repaint();
    // On X11 a repaint only queues the drawing for the server; the round trip makes the pause's
    // picture the one on the screen before the pause begins.
    SyncWithWindowSystem();

    const StillFrame still;
    const QDeadlineTimer end(milliseconds, Qt::PreciseTimer);
    // The game's timers are excluded below, so the loop needs a wake-up of its own at the end.
    const WakeUpAt wakeUp(end);
    // Input waits (`PauseInput`), timers stay due: after the pause the input rule judges the input
    // as made during it, and a timer that fell due ticks once, as it would after sleeping.
    // Everything else (the window manager's messages, exposes, the accessibility bus, Wayland's
    // dispatch) is answered as it arrives, without a busy wait.
    const QEventLoop::ProcessEventsFlags held = QEventLoop::X11ExcludeTimers;
    while (!end.hasExpired()) {
        if (wakeUp.Armed()) {
            QCoreApplication::processEvents(held | QEventLoop::WaitForMoreEvents);
        } else {
            QCoreApplication::processEvents(held);
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(10, end.remainingTime())));
        }
    }
    // The input held back arrived with a wake-up of the event loop, which the pause took: without
    // a new one, the next loop would not look at the held input before more arrives. Always: on
    // X11 the held input waits in Qt's X connection, not in the queue the program can see.
    QAbstractEventDispatcher::instance()->wakeUp();
}

}  // namespace zebrovanta
