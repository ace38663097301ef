#include "ShiftRun.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

#include "ReelGenerator.h"

#include "VectorPaths.h"

#ifdef ZEBROVANTA_X86_64
#include <immintrin.h>
#define ZEBROVANTA_WIDE_DRAWS 1
#endif

namespace zebrovanta {

namespace {

// The places n and after in a block of 64.
constexpr std::uint64_t PlacesFrom(std::size_t n) { return n < 64 ? ~std::uint64_t{0} << n : 0; }

static_assert(sizeof(ReelCells) == sizeof(std::uint32_t));
static_assert(std::endian::native == std::endian::little, "cell 0 is the word's lowest byte");

// The processor has what ComputeMoreWide takes: the source's PeekWide, and AVX-512 VBMI to map
// and file the symbols of a block at once.
bool HasWideFiling() {
#ifdef ZEBROVANTA_WIDE_DRAWS
    return RandomSource::Lookahead::HasPeekWide() && __builtin_cpu_supports("avx512vbmi");
#else
    return false;
#endif
}

}  // namespace

ShiftRun::ShiftRun(const MachineState& state, RandomSource& random, std::size_t expected)
    : random_(random),
      blockStart_(random.Borrow()),
      wide_(random.WideLookahead() && HasWideFiling()),
      batch_(wide_ ? kWideBatch : kBatch) {
    for (std::size_t r = 0; r < kReelCount; ++r)
        std::memcpy(&reels_[r].cells, state.ReelWindow[r].data(), sizeof reels_[r].cells);
    Restart();
    // Whole batches: eight draws at least one by one, as a single shift step expects only a few
    // draws; whole blocks side by side, whose last draws cost less than a run beyond them.
    const std::size_t unit = wide_ ? kBlock : 8;
    const std::size_t wanted = std::min((expected + unit - 1) / unit * unit, 2 * kBlock);
    while (block_->ready < std::min(wanted, kBlock) &&
           ComputeMore(*block_, blockStart_, std::min(wanted - block_->ready, batch_))) {
    }
    while (kBlock + next_->ready < wanted &&
           ComputeMore(*next_, NextStart(), std::min(wanted - kBlock - next_->ready, batch_))) {
    }
    if (block_->ready == 0) Empty(*block_);
    RefreshRefused();
}

void ShiftRun::Finish(MachineState& state, Spent spent) {
    for (std::size_t r = 0; r < kReelCount; ++r)
        std::memcpy(state.ReelWindow[r].data(), &reels_[r].cells, sizeof reels_[r].cells);
    if (!random_.CanLookAhead()) return;  // a script was asked draw by draw
    RandomSource::Lookahead after = blockStart_;
    // spent is always the places 0..n-1, so its width is its count: one bit scan, where
    // popcount on plain x86-64 is a library call.
    after.Skip(static_cast<std::uint64_t>(std::bit_width(spent)));
    random_.Return(after);
}

void ShiftRun::Restart() {
    blockStart_ = random_.Borrow();
    // Nothing computed, and the sets left as they were: a block is emptied only where it is read
    // with nothing computed (see Empty), as the wide road overwrites them all.
    block_->ready = 0;
    next_->ready = 0;
    blocked_ = !random_.CanLookAhead();
}

// For a block with nothing computed that is read all the same: the current block when nothing
// could be computed (every place then barred), and a block the one-by-one road files into.
void ShiftRun::Empty(Block& block) {
    // Word by word: g++ turns fill into rep stos, whose start-up cost twice a spin was a
    // fortieth of the spin.
#pragma GCC unroll 16
    for (std::uint64_t& places : block.at) places = 0;
    block.barred.fill(~std::uint64_t{0});
    block.ready = 0;
}

RandomSource::Lookahead ShiftRun::NextStart() const {
    RandomSource::Lookahead start = blockStart_;
    start.Skip(kBlock);
    return start;
}

void ShiftRun::RefreshRefused() {
    if (KeepsLike()) RelateWide(*block_);
    for (std::size_t r = 0; r < kReelCount; ++r) reels_[r].refused = Refused(r);
}

bool ShiftRun::ComputeMore(Block& block, RandomSource::Lookahead start, std::size_t count) {
    if (blocked_ || block.ready == kBlock) return false;
    if (wide_) return ComputeMoreWide(block, start, count);
    count = std::min(count, kBlock - block.ready);
    const std::size_t first = block.ready;
    if (first == 0) Empty(block);
    start.Skip(first);
    SymbolId* symbols = block.symbol.data() + first;
    std::uint64_t* filed = block.at.data();
    std::uint64_t place = std::uint64_t{1} << first;
    const bool exact = start.Peek(kWeightTotal, count, [&](std::size_t i, std::uint32_t v) {
        const SymbolId symbol = kSymbolOfDraw[v];
        symbols[i] = symbol;
        filed[symbol] |= place;
        place <<= 1;
    });
    if (!exact) {
        // One of these draws needs a second try of the source; the places filed for this batch
        // are not the draws and are cleared again.
        for (std::uint64_t& places : block.at) places &= ~PlacesFrom(first);
        blocked_ = true;
        return false;
    }
    block.ready += count;
    Bar(block);
    return true;
}

void ShiftRun::Bar(Block& block) {
    const std::uint64_t notReady = PlacesFrom(block.ready);
#pragma GCC unroll 5
    for (std::size_t r = 0; r < kReelCount; ++r) {
        std::uint64_t barred = notReady;
#pragma GCC unroll 16
        for (int s = 1; s <= kSymbolCount; ++s)
            if (IsExcludedOnReel(static_cast<int>(r), s)) barred |= block.at[s];
        block.barred[r] = barred;
    }
}

#ifdef ZEBROVANTA_WIDE_DRAWS

namespace {

// kSymbolOfDraw over a whole vector register of bytes, for one byte permute.
constexpr std::array<SymbolId, 64> MakeWideSymbolOfDraw() {
    std::array<SymbolId, 64> table{};
    for (std::size_t v = 0; v < kSymbolOfDraw.size(); ++v) table[v] = kSymbolOfDraw[v];
    return table;
}
constexpr std::array<SymbolId, 64> kWideSymbolOfDraw = MakeWideSymbolOfDraw();

}  // namespace

// The wide road computes whole blocks only: the run asks for whole blocks up front, and a block
// is computed at once or not at all. The source hands the values over in one register-sized
// store; one byte permute turns them into symbols, and one byte compare per symbol files the
// block, instead of a table load and an or into memory per draw.
__attribute__((target("avx512f,avx512dq,avx512bw,avx512vbmi"))) bool ShiftRun::ComputeMoreWide(
    Block& block, RandomSource::Lookahead start, std::size_t count) {
    static_assert(kBlock == 64 && sizeof(SymbolId) == 1, "a block is one register of bytes");
    assert(block.ready == 0 && count == kBlock);
    alignas(64) std::uint8_t values[64];
    if (!start.PeekWide(kWeightTotal, count, values)) {
        blocked_ = true;  // one of these draws needs a second try of the source
        return false;
    }
    block.ready = kBlock;
    // The zero-masking form with every byte on: g++ 12's plain form warns in its own header.
    const __m512i symbols = _mm512_maskz_permutexvar_epi8(
        ~__mmask64{0}, _mm512_load_si512(values), _mm512_loadu_si512(kWideSymbolOfDraw.data()));
    _mm512_storeu_si512(block.symbol.data(), symbols);
    // Every set is written, so the block needs no emptying first.
    block.at[0] = 0;
#pragma GCC unroll 16
    for (std::size_t s = 1; s <= kSymbolCount; ++s)
        block.at[s] = _mm512_cmpeq_epi8_mask(symbols, _mm512_set1_epi8(static_cast<char>(s)));
    Bar(block);
    return true;
}

// Relate, eight places at a time: the 16 sets at[] fill two registers, and one two-register
// permute picks each place's set by its symbol. The wide road computes whole blocks only.
__attribute__((target("avx512f"))) void ShiftRun::RelateWide(Block& block) {
    static_assert(std::tuple_size_v<decltype(block.at)> == 16, "at[] is two registers of sets");
    const __m512i atLow = _mm512_loadu_si512(block.at.data());
    const __m512i atHigh = _mm512_loadu_si512(block.at.data() + 8);
#pragma GCC unroll 8
    for (std::size_t p = 0; p < kBlock; p += 8) {
        const __m512i index = _mm512_maskz_cvtepu8_epi64(
            0xff, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(block.symbol.data() + p)));
        _mm512_storeu_si512(block.like.data() + p, _mm512_permutex2var_epi64(atLow, index, atHigh));
    }
}

#else

// Never called: HasWideFiling() is false where the wide road is not built.
bool ShiftRun::ComputeMoreWide(Block&, RandomSource::Lookahead, std::size_t) { return false; }
void ShiftRun::RelateWide(Block&) {}

#endif

ShiftRun::Spent ShiftRun::ShiftBeyond(std::size_t reel) {
    for (;;) {
        std::size_t from = block_->ready;
        if (from == kBlock) {
            // The block is spent: the next one becomes current.
            if (next_->ready == 0 && !ComputeMore(*next_, NextStart(), batch_)) break;
            blockStart_ = NextStart();
            std::swap(block_, next_);
            next_->ready = 0;
            from = 0;
        } else if (!ComputeMore(*block_, blockStart_, batch_)) {
            break;
        }
        RefreshRefused();
        const std::uint64_t fits = ~reels_[reel].refused & PlacesFrom(from);
        if (fits != 0) {
            if (KeepsLike())
                Enter<true>(reel, LowestPlace(fits));
            else
                Enter<false>(reel, LowestPlace(fits));
            return fits ^ (fits - 1);
        }
    }
    // Nothing more can be computed ahead: the source draws for itself from the first place not
    // computed, and the blocks start again after the draw.
    if (random_.CanLookAhead()) {
        RandomSource::Lookahead taken = blockStart_;
        taken.Skip(block_->ready);
        random_.Return(taken);
    }
    const std::uint32_t cells = reels_[reel].cells;
    const std::uint32_t refused = kExcludedOnReel[reel] | 1u << (cells & 0xff) |
                                  1u << (cells >> 8 & 0xff) | 1u << (cells >> 16 & 0xff);
    SymbolId symbol;
    do {
        symbol = RandomSymbol(random_);
    } while ((refused >> symbol) & 1u);
    Restart();
    Empty(*block_);
    reels_[reel].cells = reels_[reel].cells << 8 | symbol;
    RefreshRefused();
    return 0;
}

}  // namespace zebrovanta
