#pragma once
// The double-up game. (Being built: for now an empty window of the right frame that hands the
// win back untouched.)

#include <cstdint>

#include "MachineState.h"
#include "RandomSource.h"
#include "app/ModalWindow.h"
#include "app/Pause.h"

namespace zebrovanta {

class TForm1;

class TForm6 : public ModalWindow {
    Q_OBJECT
public:
    TForm6(MachineState& state, RandomSource& random, BlockingPause& pause, TForm1& mainWindow);

    // What goes back to the balance when the window closes.
    std::int64_t DoubleResult = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    MachineState& State;
    RandomSource& Random;
    BlockingPause& Pause;
    TForm1& Form1;
};

}  // namespace zebrovanta
