#pragma once
// The bottle pick: five bottles hide the multipliers 1 to 5; the player picks one.
// (Being built: for now an empty window of the right frame.)

#include "MachineState.h"
#include "RandomSource.h"
#include "app/ModalWindow.h"
#include "app/Pause.h"

namespace zebrovanta {

class Picture;

class TForm3 : public ModalWindow {
    Q_OBJECT
public:
    TForm3(MachineState& state, RandomSource& random, BlockingPause& pause, QWidget* mainWindow);

    // The five bottles; the glass pick copies the picked one.
    Picture* Butilka1 = nullptr;
    Picture* Butilka2 = nullptr;
    Picture* Butilka3 = nullptr;
    Picture* Butilka4 = nullptr;
    Picture* Butilka5 = nullptr;

private:
    MachineState& State;
    RandomSource& Random;
    BlockingPause& Pause;
};

}  // namespace zebrovanta
