#include "SymbolCounts.h"

#include "VectorPaths.h"

#ifdef ZEBROVANTA_SSE2
#include <emmintrin.h>
#endif

namespace zebrovanta {

#ifdef ZEBROVANTA_SSE2

// All twenty cells compared at once (SSE2, in every x86-64) in two overlapping loads of sixteen:
// the first counts the visible cells of reels 1..4, the second those of reel 5. Cell by cell it
// was a chain of fifteen compares and adds, twice a spin in the simulator.
std::uint32_t CountSymbol(const MachineState& state, SymbolId symbol) {
    static_assert(sizeof(MachineState::ReelWindow) == 20, "five reels of four one-byte cells");
    const SymbolId* cells = state.ReelWindow.data()->data();
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(symbol));
    const __m128i low =
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells)), wanted);
    const __m128i high =
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + 4)), wanted);
    // A one in the bytes counted: rows 1..3 of each reel (cell 0 enters unseen), little-endian.
    const __m128i lowCounted = _mm_set1_epi32(0x01010100);
    const __m128i highCounted = _mm_setr_epi32(0, 0, 0, 0x01010100);
    const __m128i ones =
        _mm_add_epi8(_mm_and_si128(low, lowCounted), _mm_and_si128(high, highCounted));
    const __m128i sums = _mm_sad_epu8(ones, _mm_setzero_si128());  // each half's bytes summed
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
}

#else

// The plain road: the visible cells one by one (cell 0 enters unseen).
std::uint32_t CountSymbol(const MachineState& state, SymbolId symbol) {
    std::uint32_t count = 0;
    for (const ReelCells& cells : state.ReelWindow)
        for (std::size_t row = 1; row <= kRowCount; ++row) count += cells[row] == symbol;
    return count;
}

#endif

CellFlags TriggerCells(const MachineState& state, SymbolId symbol) {
    CellFlags cells{};
    const std::uint32_t threshold = symbol == Bonus    ? kBonusThreshold
                                    : symbol == Skater ? kSkaterThreshold
                                                       : 0;
    if (threshold == 0 || CountSymbol(state, symbol) < threshold) return cells;
    for (std::size_t reel = 0; reel < kReelCount; ++reel)
        for (std::size_t cell = 1; cell < kCellCount; ++cell)
            cells[reel][cell] = state.ReelWindow[reel][cell] == symbol;
    return cells;
}

}  // namespace zebrovanta
