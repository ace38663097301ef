#pragma once
// The fifteen reel symbols and the machine's geometry.

#include <cstdint>

namespace zebrovanta {

// A reel symbol, 1..15. Kept to one byte because the reel window stores them packed.
using SymbolId = std::uint8_t;

enum Symbol : SymbolId {
    Kartofi = 1,  // foods 1..5: pay from a run of three
    Nadenitsa = 2,
    Salata = 3,
    Kebapche = 4,
    Kafe = 5,
    Bira = 6,  // drinks 6..10: pay from a run of two
    Vino = 7,
    Koniak = 8,
    Rakia = 9,
    Vodka = 10,
    Bonus = 11,   // three or more anywhere open the bonus chain
    Skater = 12,  // scatter: three or more anywhere award free spins
    X2 = 13,      // multipliers, each confined to its own reels
    X5 = 14,
    X10 = 15,
};

inline constexpr int kSymbolCount = 15;
inline constexpr int kReelCount = 5;
inline constexpr int kRowCount = 3;    // visible rows per reel
inline constexpr int kCellCount = 4;   // cell 0 waits hidden above the visible rows
inline constexpr int kLineCount = 50;  // paylines, all of them evaluated on every spin
inline constexpr int kCellSize = 125;  // pixels of one symbol picture, square

constexpr bool IsPayingSymbol(int s) { return s >= Kartofi && s <= Vodka; }

}  // namespace zebrovanta
