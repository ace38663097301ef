#include "LineEvaluation.h"

#include <bit>

#include "VectorPaths.h"

#ifdef ZEBROVANTA_SSE2
#include <emmintrin.h>
#endif

namespace zebrovanta {

namespace {

// kStandIn[k][x][s]: the factor symbol x on reel k contributes to a run of s: 1 when it is s,
// the multiplier's value when x is the reel's own multiplier, 0 when it breaks the run.
// LinePay prices one line from it; EvaluateLines prices a whole screen its own way, as sets of
// lines, and is checked against LinePay.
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
        const CellFlags run = PaidCellsOfLine(state, n);
        for (std::size_t k = 0; k < kReelCount; ++k)
            for (std::size_t c = 0; c < kCellCount; ++c) paid[k][c] = paid[k][c] || run[k][c];
    }
    return paid;
}

CellFlags PaidCellsOfLine(const MachineState& state, int line) {
    CellFlags paid{};
    const Payline& rows = PaylineTable[static_cast<std::size_t>(line - 1)];
    const int run = PaidRun(LineSymbols(state, line));
    for (std::size_t k = 0; k < static_cast<std::size_t>(run); ++k) paid[k][rows[k]] = true;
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

// kLinesOfRows[k][rows]: the lines through the rows of reel k whose bits (row r as bit r - 1)
// are set in rows.
constexpr std::array<std::array<LineSet, 8>, kReelCount> MakeLinesOfRows() {
    std::array<std::array<LineSet, 8>, kReelCount> sets{};
    for (std::size_t k = 0; k < kReelCount; ++k)
        for (std::size_t rows = 0; rows < 8; ++rows)
            for (std::size_t r = 1; r <= kRowCount; ++r)
                if (rows >> (r - 1) & 1) sets[k][rows] |= kLinesThrough[k][r];
    return sets;
}
constexpr auto kLinesOfRows = MakeLinesOfRows();

// The reel window's cells that hold a symbol, one bit each: bit 4k + c for cell c of reel k.
using CellMask = std::uint32_t;
static_assert(sizeof(MachineState::ReelWindow) == 20, "five reels of four one-byte cells");

#ifdef ZEBROVANTA_SSE2

// Twenty bytes, compared sixteen at a time (SSE2, in every x86-64) in two overlapping loads.
struct Window {
    __m128i low;   // cells of reels 1..4
    __m128i high;  // cells of reels 2..5
};

Window LoadWindow(const MachineState& state) {
    const SymbolId* cells = state.ReelWindow.data()->data();
    return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(cells)),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + 4))};
}

CellMask CellsHolding(const Window& window, __m128i lowSymbols, __m128i highSymbols) {
    const auto low =
        static_cast<CellMask>(_mm_movemask_epi8(_mm_cmpeq_epi8(window.low, lowSymbols)));
    const auto high =
        static_cast<CellMask>(_mm_movemask_epi8(_mm_cmpeq_epi8(window.high, highSymbols)));
    return low | high << 4;
}

CellMask CellsHoldingSymbol(const Window& window, SymbolId s) {
    const __m128i symbol = _mm_set1_epi8(static_cast<char>(s));
    return CellsHolding(window, symbol, symbol);
}

// The cells holding their reel's multiplier (none on reel 1: its cells are held to 0).
CellMask CellsHoldingMultipliers(const Window& window) {
    // Each reel's multiplier in its four bytes, as the two loads see them.
    const auto fourTimes = [](SymbolId s) { return static_cast<int>(s * 0x01010101u); };
    return CellsHolding(
        window,
        _mm_setr_epi32(0, fourTimes(kReelMultiplier[1]), fourTimes(kReelMultiplier[2]),
                       fourTimes(kReelMultiplier[3])),
        _mm_setr_epi32(fourTimes(kReelMultiplier[1]), fourTimes(kReelMultiplier[2]),
                       fourTimes(kReelMultiplier[3]), fourTimes(kReelMultiplier[4])));
}

#else

// The plain road: the same masks, cell by cell.
using Window = std::array<ReelCells, kReelCount>;

Window LoadWindow(const MachineState& state) { return state.ReelWindow; }

template <class SymbolOfReel>
CellMask CellsHolding(const Window& window, SymbolOfReel symbolOf) {
    CellMask cells = 0;
    for (std::size_t k = 0; k < kReelCount; ++k)
        for (std::size_t c = 0; c < kCellCount; ++c)
            cells |= static_cast<CellMask>(window[k][c] == symbolOf(k)) << (4 * k + c);
    return cells;
}

CellMask CellsHoldingSymbol(const Window& window, SymbolId s) {
    return CellsHolding(window, [s](std::size_t) { return s; });
}

CellMask CellsHoldingMultipliers(const Window& window) {
    return CellsHolding(window, [](std::size_t k) { return kReelMultiplier[k]; });
}

#endif

// The lines through the visible cells of reel k (0-based) among cells.
LineSet LinesThroughCells(CellMask cells, std::size_t k) {
    return kLinesOfRows[k][cells >> (4 * k + 1) & 7];
}

// Line n's bit of a set, 0 or 1.
std::int64_t Has(LineSet lines, int n) { return static_cast<std::int64_t>(lines >> n & 1); }

}  // namespace

// Rather than walking 50 lines, follow the three possible starts on reel 1 as sets of lines: a
// line stays in its run while its cell holds the start's symbol or the reel's multiplier. Each
// start is followed over all five reels with no test of which symbol it is (a drink pays from
// two, so reel 3 then does not count for paying); the sets of lines still running after each
// reel give every paying line its run, and the multiplier cells inside it its multiplier:
// LinePay's figures with no branch on the screen (LinePay, run reel by reel, compiles to a
// branch per reel, guessed wrong often on random screens).
std::int64_t EvaluateLines(MachineState& state) {
    state.LineWins.fill(0);
    const Window window = LoadWindow(state);
    const CellMask multiplied = CellsHoldingMultipliers(window);
    // runs[k]: the lines whose run reaches reel k + 1 (0-based k), of the starts that pay.
    std::array<LineSet, kReelCount> runs{};
    LineSet winners = 0;
    for (std::size_t row = 1; row <= kRowCount; ++row) {
        const SymbolId s = state.ReelWindow[0][row];
        const CellMask keeping = CellsHoldingSymbol(window, s) | multiplied;
        LineSet running = kLinesThrough[0][row] & (0 - static_cast<LineSet>(IsPayingSymbol(s)));
        running &= LinesThroughCells(keeping, 1);
        runs[1] |= running;
        winners |= running & (0 - static_cast<LineSet>(s > Kafe));  // a drink pays from two
        for (std::size_t k = 2; k < kReelCount; ++k) {
            running &= LinesThroughCells(keeping, k);
            runs[k] |= running;
        }
    }
    winners |= runs[2];  // a run of three pays for every paying symbol
    // multiplying[k]: the lines whose run takes in reel k's multiplier (none on reel 1).
    std::array<LineSet, kReelCount> multiplying{};
    for (std::size_t k = 1; k < kReelCount; ++k)
        multiplying[k] = runs[k] & LinesThroughCells(multiplied, k);
    std::int64_t sum = 0;
    for (; winners != 0; winners &= winners - 1) {
        const int n = std::countr_zero(winners);
        const SymbolId s = state.ReelWindow[0][PaylineTable[static_cast<std::size_t>(n)][0]];
        const auto run =
            static_cast<std::size_t>(2 + Has(runs[2], n) + Has(runs[3], n) + Has(runs[4], n));
        std::int64_t multiplier = 1;
        for (std::size_t k = 1; k < kReelCount; ++k)
            multiplier *= 1 + (kReelMultiplierValue[k] - 1) * Has(multiplying[k], n);
        sum += PayTable[s][run] * multiplier;
        state.LineWins[static_cast<std::size_t>(n)] = 1;
    }
    return sum;
}

}  // namespace zebrovanta
