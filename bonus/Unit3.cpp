#include "Unit3.h"

namespace zebrovanta {

TForm3::TForm3(MachineState& state, RandomSource& random, BlockingPause& pause, QWidget* mainWindow)
    : ModalWindow(mainWindow, "Бонус", 483, 250, Qt::white, CaptionButtons::None),
      State(state),
      Random(random),
      Pause(pause) {}

}  // namespace zebrovanta
