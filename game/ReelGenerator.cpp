#include "ReelGenerator.h"

namespace zebrovanta {

namespace {

constexpr std::array<SymbolId, kWeightTotal> MakeDrawTable() {
    std::array<SymbolId, kWeightTotal> table{};
    std::size_t n = 0;
    for (int s = 1; s <= kSymbolCount; ++s)
        for (int w = 0; w < kSymbolWeight[static_cast<std::size_t>(s)]; ++w)
            table[n++] = static_cast<SymbolId>(s);
    return table;
}

// Draw value n (0..39) -> symbol: 0..4 Kartofi, 5..9 Nadenitsa, ..., 39 X10.
constexpr std::array<SymbolId, kWeightTotal> kDrawTable = MakeDrawTable();
static_assert(kDrawTable[0] == Kartofi && kDrawTable[25] == Bira && kDrawTable[35] == Bonus &&
              kDrawTable[39] == X10);

}  // namespace

SymbolId RandomSymbol(RandomSource& random) { return kDrawTable[random.RandomBelow(kWeightTotal)]; }

namespace {

// The entering symbol of a reel: draw until the symbol is neither refused on the reel nor
// already in it.
SymbolId DrawEnteringSymbol(RandomSource& random, std::uint32_t refused) {
    SymbolId drawn;
    do {
        drawn = RandomSymbol(random);
    } while ((refused >> drawn) & 1u);
    return drawn;
}

// Moves one reel down a cell and returns the set of symbols its new entering cell may not take.
std::uint32_t ShiftDown(ReelCells& cells, int reel) {
    cells[3] = cells[2];
    cells[2] = cells[1];
    cells[1] = cells[0];
    return kExcludedOnReel[static_cast<std::size_t>(reel)] | (1u << cells[1]) | (1u << cells[2]) |
           (1u << cells[3]);
}

}  // namespace

void ShiftReels(MachineState& state, RandomSource& random) {
    if (!random.CanLookAhead()) {
        for (int r = 0; r < kReelCount; ++r) {
            if (!state.ReelSpinning[static_cast<std::size_t>(r)]) continue;
            ReelCells& cells = state.ReelWindow[static_cast<std::size_t>(r)];
            const std::uint32_t refused = ShiftDown(cells, r);
            cells[0] = DrawEnteringSymbol(random, refused);
        }
        return;
    }
    RandomSource::Lookahead generator = random.Borrow();
    std::array<std::uint8_t, 2> next{};
    for (int r = 0; r < kReelCount; ++r) {
        if (!state.ReelSpinning[static_cast<std::size_t>(r)]) continue;
        ReelCells& cells = state.ReelWindow[static_cast<std::size_t>(r)];
        const std::uint32_t refused = ShiftDown(cells, r);
        for (;;) {
            if (!generator.Peek(kWeightTotal, next, 2)) {
                random.Return(generator);
                cells[0] = DrawEnteringSymbol(random, refused);
                generator = random.Borrow();
                break;
            }
            const std::uint32_t first = kDrawTable[next[0]];
            const std::uint32_t second = kDrawTable[next[1]];
            const std::uint32_t firstFits = ~(refused >> first) & 1u;
            const std::uint32_t secondFits = ~(refused >> second) & 1u;
            generator.Skip(2 - firstFits);
            if (firstFits | secondFits) {
                cells[0] = static_cast<SymbolId>(second ^ ((first ^ second) & (0u - firstFits)));
                break;
            }
        }
    }
    random.Return(generator);
}

void DealOpeningScreen(MachineState& state, RandomSource& random) {
    for (ReelCells& cells : state.ReelWindow)
        for (SymbolId& cell : cells)
            cell = static_cast<SymbolId>(random.RandomBelow(kSymbolCount) + 1);
    state.ReelSpinning.fill(true);
    for (int i = 0; i < kCellCount; ++i) ShiftReels(state, random);
}

}  // namespace zebrovanta
