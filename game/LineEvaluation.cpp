#include "LineEvaluation.h"

#include <bit>

namespace zebrovanta {

namespace {

// kStandIn[k][x][s]: the factor symbol x on reel k contributes to a run of s: 1 when it is s,
// the multiplier's value when x is the reel's own multiplier, 0 when it breaks the run.
// A table makes the evaluation branch-free, which keeps 50 lines well under a microsecond.
using StandInTable = std::array<std::array<std::array<std::uint8_t, 16>, 16>, kReelCount>;

constexpr StandInTable MakeStandInTable() {
    StandInTable table{};
    for (int k = 1; k < kReelCount; ++k)
        for (int x = 0; x < 16; ++x)
            for (int s = 1; s <= Vodka; ++s) {
                auto& cell = table[static_cast<std::size_t>(k)][static_cast<std::size_t>(x)]
                                  [static_cast<std::size_t>(s)];
                if (x == s)
                    cell = 1;
                else if (x == kReelMultiplier[static_cast<std::size_t>(k)])
                    cell = static_cast<std::uint8_t>(
                        kReelMultiplierValue[static_cast<std::size_t>(k)]);
            }
    return table;
}

constexpr StandInTable kStandIn = MakeStandInTable();

}  // namespace

std::int64_t LinePay(SymbolId s1, SymbolId s2, SymbolId s3, SymbolId s4, SymbolId s5) {
    if (!IsPayingSymbol(s1)) return 0;
    const std::array<SymbolId, kReelCount> line{s1, s2, s3, s4, s5};
    std::int64_t run = 1;
    std::int64_t multiplier = 1;
    std::int64_t unbroken = 1;
    for (std::size_t k = 1; k < kReelCount; ++k) {
        const std::int64_t factor = kStandIn[k][line[k] & 15u][s1];
        unbroken &= static_cast<std::int64_t>(factor != 0);
        run += unbroken;
        multiplier *= unbroken ? factor : 1;
    }
    return PayTable[s1][static_cast<std::size_t>(run)] * multiplier;
}

std::array<SymbolId, kReelCount> LineSymbols(const MachineState& state, int line) {
    const Payline& rows = PaylineTable[static_cast<std::size_t>(line - 1)];
    std::array<SymbolId, kReelCount> symbols{};
    for (std::size_t k = 0; k < kReelCount; ++k) symbols[k] = state.ReelWindow[k][rows[k]];
    return symbols;
}

// Reel by reel rather than table-driven like LinePay: this runs for a handful of flagged lines
// once per win, not millions of times in the simulator.
int PaidRun(const std::array<SymbolId, kReelCount>& line) {
    const SymbolId s = line[0];
    if (!IsPayingSymbol(s)) return 0;
    std::size_t run = 1;
    while (run < kReelCount && (line[run] == s || line[run] == kReelMultiplier[run])) ++run;
    return PayTable[s][run] > 0 ? static_cast<int>(run) : 0;
}

CellFlags PaidCells(const MachineState& state) {
    CellFlags paid{};
    for (int n = 1; n <= kLineCount; ++n) {
        if (!state.LineWins[static_cast<std::size_t>(n - 1)]) continue;
        const Payline& rows = PaylineTable[static_cast<std::size_t>(n - 1)];
        const int run = PaidRun(LineSymbols(state, n));
        for (std::size_t k = 0; k < static_cast<std::size_t>(run); ++k) paid[k][rows[k]] = true;
    }
    return paid;
}

namespace {

// kLinesThrough[k][row]: bit n-1 is set when line n uses that row on reel k.
using LineSet = std::uint64_t;
constexpr std::array<std::array<LineSet, 4>, kReelCount> MakeLinesThrough() {
    std::array<std::array<LineSet, 4>, kReelCount> sets{};
    for (std::size_t n = 0; n < kLineCount; ++n)
        for (std::size_t k = 0; k < kReelCount; ++k) sets[k][PaylineTable[n][k]] |= LineSet{1} << n;
    return sets;
}
constexpr auto kLinesThrough = MakeLinesThrough();

// The lines through the visible cells of reel k (0-based) that hold s or the reel's multiplier.
// Branch-free: the screen's symbols are random, so tests on them would be guessed wrong often.
LineSet LinesKeeping(const MachineState& state, std::size_t k, SymbolId s) {
    LineSet lines = 0;
    for (std::size_t r = 1; r <= kRowCount; ++r) {
        const SymbolId x = state.ReelWindow[k][r];
        const LineSet keeps = (x == s) | (x == kReelMultiplier[k]);
        lines |= (0 - keeps) & kLinesThrough[k][r];
    }
    return lines;
}

}  // namespace

// Rather than walking 50 lines, follow the three possible starts on reel 1 as sets of lines: a
// line stays in its run while its cell matches. Every start is followed over reels 2 and 3 with
// no test of which symbol it is (a drink pays from two, so reel 3 then does not count), and
// only the lines that end with a paying run are priced one by one, with LinePay itself.
std::int64_t EvaluateLines(MachineState& state) {
    state.LineWins.fill(0);
    LineSet winners = 0;
    for (std::size_t row = 1; row <= kRowCount; ++row) {
        const SymbolId s = state.ReelWindow[0][row];
        const LineSet pays = 0 - static_cast<LineSet>(IsPayingSymbol(s));
        const LineSet runOfTwo = kLinesThrough[0][row] & LinesKeeping(state, 1, s);
        const LineSet third = LinesKeeping(state, 2, s) | (0 - static_cast<LineSet>(s > Kafe));
        winners |= pays & runOfTwo & third;
    }
    std::int64_t sum = 0;
    for (; winners != 0; winners &= winners - 1) {
        const int n = std::countr_zero(winners) + 1;
        const auto line = LineSymbols(state, n);
        sum += LinePay(line[0], line[1], line[2], line[3], line[4]);
        state.LineWins[static_cast<std::size_t>(n - 1)] = 1;
    }
    return sum;
}

}  // namespace zebrovanta
