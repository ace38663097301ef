#pragma once
// The focus mark: which button Space and Return would press, shown only to a player who uses
// the keyboard. A key pressed on a window shows its mark; a mouse button pressed on it hides it
// again, so a mouse player sees exactly the picture the machine always had. One filter on the
// whole program keeps each window's choice; `app/Program.h` installs it.

#include <QObject>

class QPainter;
class QRect;
class QWidget;

namespace zebrovanta {

class FocusMarks : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application; it stops acting when it is destroyed.
    FocusMarks();

    // Whether the window shows the mark on its focused button.
    static bool Shown(const QWidget& window);
    // The mark in the game's style: a rounded frame of yellow inside a dark outline, within
    // `area` of the focused component.
    static void Draw(QPainter& painter, const QRect& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zebrovanta
