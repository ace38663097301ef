#pragma once
// The reality check: at the first game boundary once the player's chosen interval has passed,
// the time played, the games, what was staked and won, and the net position, with three
// choices: go on playing, look at the recall, or end the run. It waits for the player.

#include "Session.h"
#include "kit/ModalWindow.h"

class QLabel;

namespace zebrovanta {

class Picture;

class RealityCheckWindow : public ModalWindow {
    Q_OBJECT
public:
    enum Choice { Continue = 1, Recall, Quit };

    explicit RealityCheckWindow(QWidget* mainWindow);

    // Shows the figures and waits for the player's choice.
    Choice Ask(const SessionFigures& figures);

    QLabel* Heading;
    QLabel* Figures;
    Picture* ImageContinue;  // ПРОДЪЛЖИ: Return, Space or Escape
    Picture* ImageRecall;    // ИСТОРИЯ: H or Х
    Picture* ImageQuit;      // ИЗХОД: Q or Я
};

}  // namespace zebrovanta
