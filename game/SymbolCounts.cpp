#include "SymbolCounts.h"

namespace zebrovanta {

std::uint32_t CountSymbol(const MachineState& state, SymbolId symbol) {
    std::uint32_t count = 0;
    for (const ReelCells& cells : state.ReelWindow)
        for (std::size_t row = 1; row <= kRowCount; ++row) count += cells[row] == symbol;
    return count;
}

}  // namespace zebrovanta
