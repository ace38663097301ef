#pragma once
// The focus mark: which button Space and Return would press, shown only to a player who uses
// the keyboard. A key pressed on a window shows its mark; a mouse button pressed on it hides it
// again, so a mouse player sees exactly the picture the machine always had. The mark and the
// focus go together: the mouse press also takes the focus back to the window, so with no mark
// showing Space and Return are the window's own keys (on the machine, СТАРТ), and a button
// focused by any means shows its mark. After a modal window closes, a focused button of the
// window under it that no longer acts (a meter after the double-up) leaves the focus to the
// window, so the focus is always on a button that acts now or on none. The mark is a ring
// of its own around the focused button, a few pixels outside it, so even the smallest arrow
// keeps its whole picture. One filter on the whole program keeps each window's choice and moves
// the ring with the focus; `app/Program.h` installs it.

#include <QObject>

class QWidget;

namespace zebrovanta {

class FocusMarks : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application; it stops acting when it is destroyed.
    FocusMarks();

    // Whether the window shows the mark on its focused button.
    static bool Shown(const QWidget& window);
    // Whether Space presses the window's focused button: only where the player moved the focus
    // to it by a key (Tab, Shift+Tab, an arrow), and so has just heard its word, and no window
    // has opened over it since. Otherwise Space is the window's own key, so the machine's
    // "СТАРТ: интервал" holds after a window that the focused button opened has closed, and
    // after a click. Return always presses the focused button.
    static bool SpacePressesFocused(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zebrovanta
