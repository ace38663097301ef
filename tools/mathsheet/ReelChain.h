#pragma once
// One reel as a Markov chain. A shift draws the entering symbol by weight, refusing symbols
// excluded on the reel and the three newest cells (the fourth cell has no say), so the ordered
// triple of the newest cells (cell 0, cell 1, cell 2) is the chain's state. Its stationary
// distribution is the long-run law of every stopped screen of that reel.

#include <array>
#include <vector>

#include "Symbols.h"

namespace zebrovanta::math {

// An ordered triple of different symbols, newest first.
using Triple = std::array<SymbolId, 3>;

// Probability of each symbol 0..15 (0 and excluded symbols get 0).
using SymbolShare = std::array<double, kSymbolCount + 1>;

struct ReelChain {
    // A state one shift can lead to, and the chance it does.
    struct Successor {
        std::size_t State;
        double Chance;
    };

    int Reel = 0;                // 0..4, leftmost first
    std::vector<Triple> States;  // every ordered triple of different symbols allowed here
    std::vector<std::vector<Successor>> Next;  // the transition, row by row
    std::vector<double> Stationary;            // long-run probability of each state, summing to 1
    double Residual = 0;                       // L1 distance between Stationary and one step of it
    int Iterations = 0;                        // steps of the iteration that found it
};

// Builds the reel's transition from the engine's weight and exclusion tables and solves for the
// stationary distribution by iterating the chain until it no longer moves in double precision.
ReelChain SolveReelChain(int reel);

// One step of the chain applied to a distribution over chain.States.
std::vector<double> StepChain(const ReelChain& chain, const std::vector<double>& distribution);

// The law of the stopped reel's visible rows. The visible cells 1, 2, 3 hold what the chain's
// state was one shift before the stop, so the visible triple (row 1, row 2, row 3) has the
// stationary law too: Stationary[i] is the chance that rows 1..3 show States[i] top to bottom.
// Share of each symbol in one visible row (1..3); the three rows have the same share.
SymbolShare RowShare(const ReelChain& chain, int row);

// Chance that the symbol shows anywhere in the reel's three visible rows (at most once).
double ShowsSymbol(const ReelChain& chain, SymbolId symbol);

// Shortcut: the long-run share of each symbol in a visible cell of the reel.
SymbolShare VisibleShare(int reel);

}  // namespace zebrovanta::math
