/*
 * Brings a machine to its opening state: the meters go first because EnableControls reads
 * WinAmount, and the reseed precedes the deal that uses the source.
 */
#include "MachineStart.h"

#include "ReelGenerator.h"

namespace zebrovanta {

void StartMachine(MachineState& state, RandomSource& random) {
    ResetMeters(state);
    state.FreeSpins = 0;
    state.JokerUses = 0;
    random.ReseedRandom();
    DealOpeningScreen(state, random);
    state.SpinOffset = kRestOffset;
    state.ReelOffset.fill(kRestOffset);
    EnableControls(state);
    state.DoubleEnabled = false;  // nothing to gamble yet
}

}  // namespace zebrovanta
