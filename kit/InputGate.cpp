#include "InputGate.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "kit/WindowSystem.h"

namespace zebrovanta {

namespace {

constexpr const char* kClosing = "zebrovantaClosing";

// The player's clicks and keys, and close requests from the window system (the close box); a
// window closing itself (QDialog::done sends a close event too) is not input, or the mark would
// stop it.
bool IsPlayerInput(const QEvent& event) {
    switch (event.type()) {
        case QEvent::Close:
            return event.spontaneous();
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool ReadersKey(const QKeyEvent& key, bool readerListens) {
    const bool digit = key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9;
    return readerListens && key.modifiers().testFlag(Qt::KeypadModifier) && !digit;
}

InputGate::InputGate() { QCoreApplication::instance()->installEventFilter(this); }

bool InputGate::Closing(const QWidget& window) { return window.property(kClosing).toBool(); }

void InputGate::DeliverQueuedInputBeforeClosing(QWidget& window) {
    window.setProperty(kClosing, true);
    // Everything made until now, including what the window system has not handed the program
    // yet (on X11 a click the server took in the pause's last instant may still be on its way).
    DeliverInputMadeUntilNow(window);
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget->isWindow()) {
        widget->setProperty(kClosing, QVariant());
        return false;
    }
    if (!IsPlayerInput(*event)) return false;
    if (Closing(*widget->window())) {
        // A close request starts out accepted, and Qt closes the window unless it is ignored.
        event->ignore();
        return true;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (ReadersKey(key, QAccessible::isActive())) return true;
    // A key acts on its first press only: its repeats reach whichever window is open by then,
    // and a window's own keys (a dialog's Escape, Tab, the arrows) would act on them.
    return event->type() == QEvent::KeyPress && key.isAutoRepeat();
}

}  // namespace zebrovanta
