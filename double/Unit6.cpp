#include "Unit6.h"

#include "app/Unit1.h"

namespace zebrovanta {

TForm6::TForm6(MachineState& state, RandomSource& random, BlockingPause& pause, TForm1& mainWindow)
    : ModalWindow(&mainWindow, "Дубъл", 583, 536, QColor(0, 128, 128), CaptionButtons::CloseBox),
      State(state),
      Random(random),
      Pause(pause),
      Form1(mainWindow) {}

void TForm6::showEvent(QShowEvent* event) {
    DoubleResult = State.WinAmount;
    State.DoubleEnabled = false;
    Form1.ShowButtonStates();
    ModalWindow::showEvent(event);
}

}  // namespace zebrovanta
