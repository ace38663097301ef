#pragma once
// The keyboard stays with the open modal window, as it does on X11, where the window manager
// gives the focus to the modal window whatever the player clicks. A Wayland compositor knows
// nothing of Qt's modality: a click on the machine while one of its modal windows is open gives
// the machine the keyboard, Qt drops every key it then sends to the blocked machine, and Escape
// did nothing until the player clicked the modal window again. So, on Wayland:
// - when a window the modal window blocks becomes active, the modal window asks the compositor
//   for the activation back (granted where it supports xdg-activation) and is the active window
//   for Qt again at once;
// - meanwhile a key the compositor sends to a blocked window goes to the modal window, where
//   the input rule judges it as any key made on it.
// Elsewhere it does nothing: the window system keeps the keys on the modal window itself.

#include <QObject>

#include <memory>

class QWindow;

namespace zebrovanta {

class ModalKeyboard : public QObject {
    Q_OBJECT
public:
    ModalKeyboard();
    ~ModalKeyboard() override;
    ModalKeyboard(const ModalKeyboard&) = delete;
    ModalKeyboard& operator=(const ModalKeyboard&) = delete;

    // Whether it acts here (the window system is Wayland).
    bool Acts() const { return acts_; }

private:
    class KeysToModal;
    void HandBackActivation(QWindow* active);

    bool acts_ = false;
    std::unique_ptr<KeysToModal> keys_;
};

}  // namespace zebrovanta
