#pragma once
// The draws waiting to enter the reels. A shift takes draws in a strict order (reel by reel,
// redrawing refused symbols), so each draw's use depends on every draw before it. Drawing that
// chain one at a time leaves the processor waiting on each multiply and guessing each redraw.
// Instead the draws are computed ahead, 64 to a block, and filed by symbol: for every symbol a
// 64-bit set of the places in the block where it was drawn. The block after the current one is
// computed ahead too when the run is expected to need it. The draws a reel refuses are then
// the union of a few such sets, and the draw it takes is the first place outside the union: a
// handful of instructions and no branch on the draws' values.
//
// The symbols dealt are exactly those of plain one-at-a-time draws. HandBack returns the source
// advanced by exactly the draws spent.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "RandomSource.h"
#include "ReelGenerator.h"

namespace zebrovanta {

class EnteringDraws {
public:
    // The places of the current block spent: taken, or passed over as refused. Always the
    // places 0..n-1. The shift loop carries it as a plain value so that it stays in a register.
    using Spent = std::uint64_t;

    // expected: the draws the run will likely take; they are computed at once, the rest as
    // needed.
    EnteringDraws(RandomSource& random, std::size_t expected);
    EnteringDraws(const EnteringDraws&) = delete;
    EnteringDraws& operator=(const EnteringDraws&) = delete;

    // The symbol entering a reel in a shift. cells holds the reel's four cells one byte each,
    // cell 0 in the lowest byte, as they stand before the shift; cells 0..2 move to the visible
    // rows, so the entering symbol may be none of them, nor a symbol excluded on the reel. Takes
    // the first draw that qualifies and spends every refused draw before it.
    SymbolId Accept(std::size_t reel, std::uint32_t cells, Spent& spent) {
        const std::uint64_t fits = ~(Refused(reel, cells) | spent);
        if (fits == 0) [[unlikely]] {
            const Accepted accepted = AcceptBeyond(reel, cells);
            spent = accepted.spent;
            return accepted.symbol;
        }
        spent = fits ^ (fits - 1);  // the first fit and every place before it
        return block_.symbol[static_cast<std::size_t>(std::countr_zero(fits))];
    }

    // Hands the source back to its owner, advanced past the draws spent. Call once, last.
    void HandBack(Spent spent);

private:
    static constexpr std::size_t kBlock = 64;
    static constexpr std::size_t kBatch = 32;  // draws computed at a time, at most

    struct Accepted {
        SymbolId symbol;
        Spent spent;
    };

    struct Block {
        // at[s]: the places where symbol s was drawn.
        std::array<std::uint64_t, kSymbolCount + 1> at;
        // barred[r]: the places reel r refuses whatever its cells: its excluded symbols, and
        // the places not computed yet.
        std::array<std::uint64_t, kReelCount> barred;
        std::array<SymbolId, kBlock> symbol;
        std::size_t ready;  // places computed
    };

    std::uint64_t Refused(std::size_t reel, std::uint32_t cells) const {
        return block_.at[cells & 0xff] | block_.at[cells >> 8 & 0xff] |
               block_.at[cells >> 16 & 0xff] | block_.barred[reel];
    }
    // Every computed place is spent or refused: computes more, starts the next block, or draws
    // one by one when nothing can be computed ahead.
    Accepted AcceptBeyond(std::size_t reel, std::uint32_t cells);
    // Computes the next count draws (up to the block's end) of a block starting at start; false
    // when they cannot be computed ahead, or the block is complete.
    bool ComputeMore(Block& block, RandomSource::Lookahead start, std::size_t count);
    RandomSource::Lookahead NextStart() const;
    static void Empty(Block& block);
    void Restart();

    RandomSource& random_;
    RandomSource::Lookahead blockStart_;  // the source as it stands before place 0 of block_
    bool blocked_ = false;                // nothing more can be computed ahead
    Block block_;                         // the current block
    Block next_;                          // the block after it, when computed ahead
};

}  // namespace zebrovanta
