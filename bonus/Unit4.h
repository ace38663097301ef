#pragma once
// The glass pick: fifteen glasses hide five sums three times each.
// (Being built: for now an empty window of the right frame.)

#include "MachineState.h"
#include "RandomSource.h"
#include "app/ModalWindow.h"
#include "app/Pause.h"

namespace zebrovanta {

class TForm3;

class TForm4 : public ModalWindow {
    Q_OBJECT
public:
    TForm4(MachineState& state, RandomSource& random, BlockingPause& pause, const TForm3& bottles,
           QWidget* mainWindow);

private:
    MachineState& State;
    RandomSource& Random;
    BlockingPause& Pause;
    const TForm3& Bottles;
};

}  // namespace zebrovanta
