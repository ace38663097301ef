#include "PauseInput.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include <private/qwindow_p.h>

namespace zebrovanta {

namespace {

using Queue = QWindowSystemInterfacePrivate;
using QueuedEvent = Queue::WindowSystemEvent;

template <class Event>
QueuedEvent* CopyAs(const QueuedEvent& event) {
    return new Event(static_cast<const Event&>(event));
}

// A copy of the player's input as the window-system queue holds it; none for a kind the game
// never meets, which then goes on as it came.
QueuedEvent* Copy(const QueuedEvent& event) {
    switch (event.type) {
        case Queue::Close:
            return CopyAs<Queue::CloseEvent>(event);
        case Queue::Enter:
            return CopyAs<Queue::EnterEvent>(event);
        case Queue::Leave:
            return CopyAs<Queue::LeaveEvent>(event);
        case Queue::Mouse:
            return CopyAs<Queue::MouseEvent>(event);
        case Queue::Wheel:
            return CopyAs<Queue::WheelEvent>(event);
        case Queue::Key:
            return CopyAs<Queue::KeyEvent>(event);
        case Queue::Touch:
            return CopyAs<Queue::TouchEvent>(event);
        case Queue::Tablet:
            return CopyAs<Queue::TabletEvent>(event);
        case Queue::TabletEnterProximity:
            return CopyAs<Queue::TabletEnterProximityEvent>(event);
        case Queue::TabletLeaveProximity:
            return CopyAs<Queue::TabletLeaveProximityEvent>(event);
#ifndef QT_NO_CONTEXTMENU
        case Queue::ContextMenu:
            return CopyAs<Queue::ContextMenuEvent>(event);
#endif
        default:
            return nullptr;
    }
}

// The window a queued key goes to, as Qt picks it; none while a modal window blocks it, which
// Qt's own delivery would drop (the screen reader never hears those).
QWindow* OpenTarget(const Queue::KeyEvent& key) {
    QWindow* window = key.nullWindow() ? QGuiApplication::focusWindow() : key.window.data();
    if (window == nullptr || qt_window_private(window)->blockedByModalWindow) return nullptr;
    return window;
}

// A key a screen reader's bridge handed back during a pause, put back for after it: when a
// later pause holds it again it is not news.
class KeptKey : public QKeyEvent {
public:
    explicit KeptKey(const QKeyEvent& key) : QKeyEvent(key) {}
};

bool IsKey(const QEvent& event) {
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

}  // namespace

PauseInput::PauseInput(std::function<void(ulong)> keyKept)
    : keyKept_(std::move(keyKept)), before_(QWindowSystemInterfacePrivate::eventHandler) {
    // A window's own filters see an event after the application's, the bridge's among them.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        window->installEventFilter(this);
        windows_.emplace_back(window);
    }
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
}

PauseInput::~PauseInput() {
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(before_);
    for (const QPointer<QWindow>& window : windows_)
        if (window) window->removeEventFilter(this);
    // Back at the head of the queue, before any input made after the pause.
    for (auto input = queued_.rbegin(); input != queued_.rend(); ++input)
        Queue::windowSystemEventQueue.prepend(input->release());
    for (auto& [window, key] : handedBack_)
        if (window) QCoreApplication::postEvent(window, key.release());
}

bool PauseInput::Deliver(QueuedEvent* event) {
    return before_ ? before_->sendEvent(event) : QWindowSystemEventHandler::sendEvent(event);
}

bool PauseInput::sendEvent(QueuedEvent* event) {
    if (!(event->type & Queue::UserInputEvent)) return Deliver(event);
    if (event->type == Queue::Key) {
        auto& key = static_cast<Queue::KeyEvent&>(*event);
        // The check Qt makes before a key press (a shortcut's), and which the window swallows.
        if (key.keyType == QEvent::ShortcutOverride) return Deliver(event);
        if (OpenTarget(key) != nullptr) {
            offering_ = true;
            reachedWindow_ = false;
            Deliver(event);
            offering_ = false;
            // The screen reader took the key; its bridge hands it back if it was not the reader's.
            if (!reachedWindow_) return true;
            if (key.keyType == QEvent::KeyPress && !key.repeat && keyKept_) keyKept_(key.timestamp);
        }
    }
    QueuedEvent* copy = Copy(*event);
    if (copy == nullptr) return Deliver(event);
    queued_.emplace_back(copy);
    return true;
}

bool PauseInput::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) return true;
    if (!IsKey(*event)) return false;
    if (offering_) {
        reachedWindow_ = true;  // no screen reader took it: it waits in the queue
        return true;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool keptBefore = dynamic_cast<const KeptKey*>(key) != nullptr;
    handedBack_.emplace_back(qobject_cast<QWindow*>(watched), std::make_unique<KeptKey>(*key));
    // Qt's bridge hands back a copy without the key's time stamp (0).
    if (!keptBefore && key->type() == QEvent::KeyPress && !key->isAutoRepeat() && keyKept_)
        keyKept_(key->timestamp());
    return true;
}

}  // namespace zebrovanta
