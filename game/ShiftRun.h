#pragma once
// The reels through a run of shift steps, with the draws waiting to enter them.
//
// A shift's draws form one chain: which draw a reel takes depends on every draw before it.
// Drawing that chain one at a time leaves the processor waiting on each multiply and guessing
// each redraw. Instead the draws are computed ahead, 64 to a block, and filed by symbol: for
// every symbol a 64-bit set of the places in the block where it was drawn. Each reel keeps the
// set of places its cells would refuse; the draw it takes is the first unspent place outside
// that set: a handful of instructions and no branch on the draws' values. The block after the
// current one is computed ahead too when the run is expected to need it.
//
// Where the processor has AVX-512, a whole block is computed at once, eight draws side by side,
// and filed by one byte compare per symbol; elsewhere draw by draw. Both file the same places.
//
// The symbols dealt are exactly those of plain one-at-a-time draws, and Finish hands the source
// back advanced by exactly the draws spent.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "MachineState.h"
#include "RandomSource.h"
#include "VectorPaths.h"

namespace zebrovanta {

class ShiftRun {
public:
    // The places of the current block spent: taken, or passed over as refused. Always the
    // places 0..n-1. The shift loop carries it as a plain value so that it stays in a register.
    using Spent = std::uint64_t;

    // Takes the reels as they stand in state. expected: the draws the run will likely take;
    // they are computed at once, the rest as needed.
    ShiftRun(const MachineState& state, RandomSource& random, std::size_t expected);
    ShiftRun(const ShiftRun&) = delete;
    ShiftRun& operator=(const ShiftRun&) = delete;

    // The block's per-place table like is kept (on the wide road): Shift<true> then takes it.
    // The one-by-one road fills its blocks batch by batch, and refilling the table each time
    // cost more than it saved.
    bool KeepsLike() const { return wide_; }

    // Shifts a reel one cell down and enters the first waiting draw that repeats none of the
    // cells moving into view and is not excluded on the reel; the refused draws before it are
    // spent. kLike: KeepsLike().
    template <bool kLike>
    void Shift(std::size_t reel, Spent& spent) {
        // Adding one to the places out of reach clears their run from place 0 and sets the
        // first fit: the first fit is its lowest set bit, and it differs from them in exactly
        // the places now spent. Three dependent operations from one shift's spent to the next.
        const std::uint64_t unfit = reels_[reel].refused | spent;
        const std::uint64_t firstFit = unfit + 1;
        if (firstFit == 0) [[unlikely]] {  // no place fits
            spent = ShiftBeyond(reel);
            return;
        }
        spent = unfit ^ firstFit;
        Enter<kLike>(reel, LowestPlace(firstFit));
    }

    // Writes the reels back into state and hands the source back, advanced past the draws
    // spent. Call once, last.
    void Finish(MachineState& state, Spent spent);

private:
    static constexpr std::size_t kBlock = 64;
    // Draws computed at a time, at most: one by one, the batch of the runs that end early; side
    // by side in vector registers, a whole block, which costs little more than half of one.
    static constexpr std::size_t kBatch = 32;
    static constexpr std::size_t kWideBatch = kBlock;

    struct Block {
        // at[s]: the places where symbol s was drawn.
        std::array<std::uint64_t, kSymbolCount + 1> at;
        // barred[r]: the places reel r refuses whatever its cells: its excluded symbols, and
        // the places not computed yet.
        std::array<std::uint64_t, kReelCount> barred;
        std::array<SymbolId, kBlock> symbol;
        // like[p]: the places holding the same symbol as place p, that is at[symbol[p]], for
        // the places computed. A reel's next refused set then waits on one load after its
        // draw is found rather than two, which is what a reel moving alone waits on.
        std::array<std::uint64_t, kBlock> like;
        std::size_t ready;  // places computed
    };

    struct Reel {
        // The four cells one byte each, cell 0 in the lowest byte: a shift moves every byte up
        // one place and enters the new cell 0.
        std::uint32_t cells;
        // The places of the current block the next shift refuses: those of the symbols in
        // cells 0..2, which that shift moves into view, and the reel's barred places.
        std::uint64_t refused;
    };

    // The lowest set bit's place, as a full-width index: std::countr_zero's int costs one sign
    // extension more on the chain from a reel's draw to its next refused set. tzcnt runs as bsf
    // where the processor lacks it, with the same result for any places that are not empty.
    static std::size_t LowestPlace(std::uint64_t places) {
#ifdef ZEBROVANTA_X86_64
        std::size_t place;
        asm("tzcnt %1, %0" : "=r"(place) : "r"(places) : "cc");
        return place;
#else
        return static_cast<std::size_t>(std::countr_zero(places));
#endif
    }

    // Enters the draw at place of the current block into the reel.
    template <bool kLike>
    void Enter(std::size_t reel, std::size_t place) {
        Reel& moving = reels_[reel];
        const SymbolId symbol = block_->symbol[place];
        // Refused() of the shifted cells (the new symbol and the old cells 0 and 1), the new
        // one's places taken from the place or the symbol in hand rather than the bytes just
        // written.
        const std::uint64_t entered = kLike ? block_->like[place] : block_->at[symbol];
        moving.refused = entered | block_->at[moving.cells & 0xff] |
                         block_->at[moving.cells >> 8 & 0xff] | block_->barred[reel];
        moving.cells = moving.cells << 8 | symbol;
    }
    // The places the reel's next shift refuses, from its cells as they stand.
    std::uint64_t Refused(std::size_t reel) const {
        const std::uint32_t cells = reels_[reel].cells;
        return block_->at[cells & 0xff] | block_->at[cells >> 8 & 0xff] |
               block_->at[cells >> 16 & 0xff] | block_->barred[reel];
    }
    // The current block's like, and the reels' refused sets, after the block changed.
    void RefreshRefused();

    // Every computed place is spent or refused: computes more, starts the next block, or draws
    // one by one when nothing can be computed ahead. Returns the places now spent.
    Spent ShiftBeyond(std::size_t reel);
    // Computes the next count draws (up to the block's end) of a block starting at start; false
    // when they cannot be computed ahead, or the block is complete.
    bool ComputeMore(Block& block, RandomSource::Lookahead start, std::size_t count);
    // ComputeMore's draws, eight side by side, and the symbols filed all at once; for processors
    // with AVX-512 (wide_).
    bool ComputeMoreWide(Block& block, RandomSource::Lookahead start, std::size_t count);
    // Bars on each reel the places of the symbols it excludes and the places not computed yet.
    static void Bar(Block& block);
    // Fills like, on the wide road, which computes whole blocks. Only for the current block, when
    // it changes: a block's sets are read back long after they were written, as whole
    // registers, which a load straight after the sixteen stores would wait for.
    static void RelateWide(Block& block);
    RandomSource::Lookahead NextStart() const;
    static void Empty(Block& block);
    void Restart();

    RandomSource& random_;
    RandomSource::Lookahead blockStart_;  // the source as it stands before place 0 of block_
    bool blocked_ = false;                // nothing more can be computed ahead
    const bool wide_;                     // the processor computes draws side by side
    const std::size_t batch_;             // kBatch or kWideBatch
    std::array<Reel, kReelCount> reels_;
    // The current block and the one after it, computed ahead when the run expects to need it.
    // Moving on to the next block swaps the two pointers rather than copying a block.
    std::array<Block, 2> blocks_;
    Block* block_ = &blocks_[0];
    Block* next_ = &blocks_[1];
};

}  // namespace zebrovanta
