#pragma once
// The focus mark: which button Space and Return would press, shown only to a player who uses
// the keyboard. A key pressed on a window shows its mark; a mouse button pressed on it hides it
// again, so a mouse player sees exactly the picture the machine always had. The mark is a ring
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zebrovanta
