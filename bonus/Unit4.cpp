#include "Unit4.h"

namespace zebrovanta {

TForm4::TForm4(MachineState& state, RandomSource& random, BlockingPause& pause,
               const TForm3& bottles, QWidget* mainWindow)
    : ModalWindow(mainWindow, "Бонус", 755, 460, Qt::white, CaptionButtons::None),
      State(state),
      Random(random),
      Pause(pause),
      Bottles(bottles) {}

}  // namespace zebrovanta
