#pragma once
// The player's hand: mouse clicks, keys and close requests made the way the window system reports
// them (Qt's window-system event queue, as the X11 connection fills it). Input made this way is
// only queued: the program takes it when its event loop next runs, so input made during a pause
// waits for the pause to end, and Qt decides double-clicks and modal blocking as it does for a
// real mouse. The hand keeps its own clock: separate clicks lie a second apart, the presses of a
// double-click 50 ms apart.

#include <qpa/qwindowsysteminterface.h>
#include <QCoreApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "WindowTesting.h"
#include "app/Program.h"
#include "kit/Pause.h"
#include "kit/Picture.h"

namespace zebrovanta::testing {

class PlayerHand {
public:
    using Queued = QWindowSystemInterface::AsynchronousDelivery;

    // A press and a release at `at` (component coordinates; its centre by default).
    void Click(const QWidget& component, QPoint at = {-1, -1}) {
        now_ += 1000;
        Button(component, at, QEvent::MouseButtonPress);
        now_ += 50;
        Button(component, at, QEvent::MouseButtonRelease);
    }

    // Two clicks in quick succession at the same place.
    void DoubleClick(const QWidget& component, QPoint at = {-1, -1}) {
        Click(component, at);
        now_ += 50;
        Button(component, at, QEvent::MouseButtonPress);
        now_ += 50;
        Button(component, at, QEvent::MouseButtonRelease);
    }

    // The left button pressed at `at` and held; then carried, still held, to another place of
    // the same component (which may lie outside it); then let go.
    void Press(const QWidget& component, QPoint at = {-1, -1}) {
        now_ += 1000;
        Button(component, at, QEvent::MouseButtonPress);
    }
    void MoveHeld(const QWidget& component, QPoint at) {
        now_ += 50;
        Button(component, at, QEvent::MouseMove);
    }
    void Release(const QWidget& component, QPoint at = {-1, -1}) {
        now_ += 50;
        Button(component, at, QEvent::MouseButtonRelease);
    }

    // A key pressed and released on a window; an auto-repeat is what the window system sends
    // for a key held down.
    void Key(const QWidget& window, int key, bool autoRepeat = false,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        now_ += 1000;
        KeyEvent(window, QEvent::KeyPress, key, autoRepeat, modifiers);
        now_ += 50;
        KeyEvent(window, QEvent::KeyRelease, key, autoRepeat, modifiers);
    }
    // Shift+Tab, as the window system reports it.
    void BackTab(const QWidget& window) { Key(window, Qt::Key_Backtab, false, Qt::ShiftModifier); }

    // The close box of the window's title bar (or Alt+F4).
    void CloseBox(const QWidget& window) {
        if (QWindow* handle = window.window()->windowHandle())
            QWindowSystemInterface::handleCloseEvent<Queued>(handle);
    }

private:
    void Button(const QWidget& component, QPoint at, QEvent::Type type) {
        QWindow* handle = component.window()->windowHandle();
        if (handle == nullptr) return;  // a window never shown gets no input
        if (at == QPoint(-1, -1)) at = component.rect().center();
        const QPointF local = component.mapTo(component.window(), at);
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QWindowSystemInterface::handleMouseEvent<Queued>(
            handle, now_, local, handle->mapToGlobal(local.toPoint()), held, changed, type);
    }

    void KeyEvent(const QWidget& window, QEvent::Type type, int key, bool autoRepeat,
                  Qt::KeyboardModifiers modifiers) {
        QWindow* handle = window.window()->windowHandle();
        if (handle == nullptr) return;
        QWindowSystemInterface::handleKeyEvent<Queued>(handle, now_, type, key, modifiers,
                                                       QString(), autoRepeat);
    }

    ulong now_ = 100000;
};

// Real pauses, a few milliseconds long so the suite stays quick: the window repaints and the
// program sleeps, and whatever the hand does meanwhile (`during`) is queued behind the pause.
struct ShortPauses {
    struct Entry {
        QWidget* window;
        int milliseconds;
    };
    explicit ShortPauses(BlockingPause& pause, int sleepMs = 3) {
        pause.SetSleep([this, sleepMs](QWidget& window, int ms) {
            entries.push_back({&window, ms});
            if (during) during(window, ms);
            BlockingPause::RepaintAndHold(window, sleepMs);
        });
    }
    std::vector<Entry> entries;
    std::function<void(QWidget& window, int milliseconds)> during;
};

// Plays the bonus windows by hand from the open bottle pick: bottle 2, glasses 13, 14 and 15
// (with the glasses dealt in order, lowest sum first, the last three hold the same sum), then
// OK on the announcement, unless `onTheAnnouncement` plays it instead. Each window is played
// once it is up and open for input.
inline void ClickThroughBonus(Program& program, PlayerHand& hand,
                              std::function<void()> onTheAnnouncement = {}) {
    TForm4& glasses = program.Form4;
    TForm5& announcement = program.Form5;
    hand.Click(*program.Form3.Butilka2);
    WhenOpen(glasses, [&, onTheAnnouncement] {
        for (Picture* glass : {glasses.Chasha13, glasses.Chasha14, glasses.Chasha15})
            hand.Click(*glass);
        WhenOpen(announcement, [&, onTheAnnouncement] {
            if (onTheAnnouncement)
                onTheAnnouncement();
            else
                hand.Click(*announcement.Image2);
        });
    });
}

// Lets the program take everything the hand has queued, including whatever modal windows that
// input opens (their own event loops run inside).
inline void TakeQueuedInput() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace zebrovanta::testing
