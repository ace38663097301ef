#pragma once
// The player's input while the game pauses: every click, key and close request waits for the
// pause to end, in the order made, and the input rule judges it then; yet a screen reader hears
// each key at once, so its own commands (where am I, flat review) answer during the pause.
//
// On X11 a screen reader such as Orca gets its keys from the focused program: Qt's accessibility
// bridge, an application event filter, takes each key the window system delivers, asks the
// screen reader over the accessibility bus whether it wants it, and posts it back to its window
// only if not. So during a pause the window-system queue hands each key to Qt as usual, the
// bridge hears it, and whatever then reaches a window (the key itself with no bridge, or the
// bridge's copy handed back) is kept for after the pause. Every other input the queue holds is
// kept where it waits today.

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

#include <qpa/qwindowsysteminterface_p.h>

class QKeyEvent;

namespace zebrovanta {

class PauseInput : public QObject, private QWindowSystemEventHandler {
    Q_OBJECT
public:
    // From now until it is destroyed, the program takes input as a pause does. `keyKept` is
    // called with the time stamp of every key press of the player's the pause keeps for the game
    // (one a screen reader did not take as its own), so the player can be told the game is busy;
    // a key held through an earlier pause is offered again, with its own time stamp. A key a
    // screen reader's bridge handed back has no time stamp (0) and is offered only once.
    explicit PauseInput(std::function<void(ulong timestamp)> keyKept = {});
    // Puts the input kept back where the program takes it next, in the order it came.
    ~PauseInput() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override;
    bool Deliver(QWindowSystemInterfacePrivate::WindowSystemEvent* event);
    void Kept(const QKeyEvent& key);

    std::function<void(ulong)> keyKept_;

    QWindowSystemEventHandler* before_;
    std::vector<QPointer<QWindow>> windows_;
    // Input from the window system, as it waits in its queue.
    std::vector<std::unique_ptr<QWindowSystemInterfacePrivate::WindowSystemEvent>> queued_;
    // Keys a screen reader's bridge handed back to their windows.
    std::vector<std::pair<QPointer<QWindow>, std::unique_ptr<QKeyEvent>>> handedBack_;
    bool offering_ = false;       // a key from the queue is on its way to the screen reader
    bool reachedWindow_ = false;  // ... and no screen reader took it
};

}  // namespace zebrovanta
