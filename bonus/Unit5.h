#pragma once
// The bonus win announcement. (Being built: for now an empty window of the right frame.)

#include "MachineState.h"
#include "app/ModalWindow.h"

namespace zebrovanta {

class TForm5 : public ModalWindow {
    Q_OBJECT
public:
    TForm5(MachineState& state, QWidget* mainWindow);

private:
    MachineState& State;
};

}  // namespace zebrovanta
