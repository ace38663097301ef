#include "ModalWindow.h"

#include <QApplication>

#include <QKeyEvent>
#include <QPalette>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include "kit/Accessible.h"
#include "kit/Artwork.h"
#include "kit/InputGate.h"
#include "kit/KeyboardPlay.h"
#include "kit/Speech.h"

namespace zebrovanta {

namespace {

constexpr int kAfterActivationMs = 300;     // the prompt after the window has the keyboard
constexpr int kPromptAtTheLatestMs = 1000;  // should the window never be activated

}  // namespace

ModalWindow::ModalWindow(QWidget* mainWindow, const QString& caption, int clientWidth,
                         int clientHeight, const QColor& colour, CaptionButtons buttons)
    : QDialog(mainWindow) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (buttons == CaptionButtons::CloseBox) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(caption);
    setFixedSize(clientWidth, clientHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setFont(GameFont(11));
    DescribeWindow(*this, QAccessible::Dialog);
    promptDue_.setSingleShot(true);
    connect(&promptDue_, &QTimer::timeout, this, &ModalWindow::TellPrompt);
}

// The window system's activation, not the widget's: a dialog shares its parent's activation
// in Qt's widgets before the window manager has given it the keyboard.
static bool HasTheKeyboard(const QWidget& window) {
    return window.windowHandle() != nullptr && window.windowHandle()->isActive();
}

void ModalWindow::TellWhenActive(const std::vector<std::string>& phrases) {
    prompt_ = phrases;
    // Whatever the player does first in the window is told after the prompt, never before it.
    qApp->installEventFilter(this);
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::activeChanged, this, &ModalWindow::TellPromptIfActive,
                Qt::UniqueConnection);
    if (HasTheKeyboard(*this))
        TellPromptIfActive();
    else
        promptDue_.start(kPromptAtTheLatestMs);
}

void ModalWindow::TellPromptIfActive() {
    // Orca speaks a dialog's name some 70 ms after Qt's bridge tells it of the activation, and
    // a prompt told at once (even a turn of the event loop later) was heard before the name: the
    // prompt waits a moment more, so the reader has the window's name first and the prompt
    // right after it.
    if (HasTheKeyboard(*this) && !prompt_.empty()) promptDue_.start(kAfterActivationMs);
}

void ModalWindow::TellPrompt() {
    promptDue_.stop();
    qApp->removeEventFilter(this);
    if (prompt_.empty()) return;
    Tell(*this, prompt_);
    prompt_.clear();
}

bool ModalWindow::eventFilter(QObject* watched, QEvent* event) {
    // A key or a click of the player's (a screen reader's press action is a click too) while
    // the prompt waits: the prompt first, then what the input does.
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) TellPrompt();
    return QDialog::eventFilter(watched, event);
}

void ModalWindow::done(int result) {
    InputGate::DeliverQueuedInputBeforeClosing(*this);
    QDialog::done(result);
}

// Qt would focus the first button that takes the focus when the window comes up, and Space
// would press it; the window itself takes the focus instead, until the player moves it.
void ModalWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) setFocus(Qt::OtherFocusReason);
}

// Qt centres a dialog on its parent at every showing unless it counts as moved; marking it moved
// when it hides makes it reopen where it closed.
void ModalWindow::hideEvent(QHideEvent* event) {
    setAttribute(Qt::WA_Moved, true);
    // A prompt not yet told belongs to a window no longer there.
    prompt_.clear();
    promptDue_.stop();
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

// The prompt is told once the window has the keyboard. And a desktop may minimise a window
// whatever its buttons (a key of its own, a taskbar click): the window comes back once the state
// change has been handled.
void ModalWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) TellPromptIfActive();
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !isMinimized()) return;
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
    });
}

void ModalWindow::keyPressEvent(QKeyEvent* event) {
    if (PressButtonOfKey(*this, *event)) return;
    if (arrowsMoveFocus_ && MoveFocusByArrow(*this, *event)) return;
    QDialog::keyPressEvent(event);
}

}  // namespace zebrovanta
