#include "InputGate.h"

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
    // A key acts on its first press only: its repeats reach whichever window is open by then,
    // and a window's own keys (a dialog's Escape, Tab, the arrows) would act on them.
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat();
}

}  // namespace zebrovanta
