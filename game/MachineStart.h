#pragma once

#include "MachineState.h"
#include "RandomSource.h"

namespace zebrovanta {

// The state part of the main window's first showing, the only reset of a run: meters at
// 5000 / 50 / 1 / 50 / 0, no free spins, the joker unused, the random source reseeded, the
// opening screen dealt and at rest, Start, Table and the arrows on, Double off.
void StartMachine(MachineState& state, RandomSource& random);

}  // namespace zebrovanta
