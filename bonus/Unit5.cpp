#include "Unit5.h"

namespace zebrovanta {

TForm5::TForm5(MachineState& state, QWidget* mainWindow)
    : ModalWindow(mainWindow, "Бонус", 485, 296, Qt::yellow, CaptionButtons::None), State(state) {}

}  // namespace zebrovanta
