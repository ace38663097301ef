#include "ModalKeyboard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

namespace zebrovanta {

namespace {

using Queue = QWindowSystemInterfacePrivate;

bool Blocked(QWindow& window) { return qt_window_private(&window)->blockedByModalWindow; }

// The modal window open now, as a window of the window system.
QWindow* ModalWindowHandle() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal->windowHandle() : nullptr;
}

}  // namespace

// Sits in the window-system event queue's path for as long as it lives, before whatever was
// there (a pause puts its own in front of it and takes it away again).
class ModalKeyboard::KeysToModal : public QWindowSystemEventHandler {
public:
    KeysToModal() : before_(Queue::eventHandler) { Queue::installWindowSystemEventHandler(this); }
    ~KeysToModal() override { Queue::installWindowSystemEventHandler(before_); }
    KeysToModal(const KeysToModal&) = delete;
    KeysToModal& operator=(const KeysToModal&) = delete;

    bool sendEvent(Queue::WindowSystemEvent* event) override {
        if (event->type == Queue::Key) {
            auto& key = static_cast<Queue::KeyEvent&>(*event);
            QWindow* target = key.nullWindow() ? QGuiApplication::focusWindow() : key.window.data();
            QWindow* modal = ModalWindowHandle();
            if (target != nullptr && modal != nullptr && target != modal && Blocked(*target))
                key.window = modal;
        }
        return before_ != nullptr ? before_->sendEvent(event)
                                  : QWindowSystemEventHandler::sendEvent(event);
    }

private:
    QWindowSystemEventHandler* before_;
};

ModalKeyboard::ModalKeyboard()
    : acts_(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    if (!acts_) return;
    keys_ = std::make_unique<KeysToModal>();
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &ModalKeyboard::HandBackActivation);
}

ModalKeyboard::~ModalKeyboard() = default;

// Once Qt has handled the machine's activation. The compositor is asked to activate the modal
// window (it does where it supports xdg-activation: KWin, Mutter; Weston 10 does not), and Qt is
// told at once that the modal window is the active one, as on X11: the focus, the screen
// reader's focus events and the keys forwarded above then agree with what the player sees.
void ModalKeyboard::HandBackActivation(QWindow* active) {
    if (active == nullptr || !Blocked(*active)) return;
    QTimer::singleShot(0, this, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->windowHandle() == nullptr) return;
        modal->raise();
        modal->activateWindow();
        QWindowSystemInterface::handleWindowActivated(modal->windowHandle(),
                                                      Qt::ActiveWindowFocusReason);
    });
}

}  // namespace zebrovanta
