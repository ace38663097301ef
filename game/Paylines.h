#pragma once
// The 50 fixed paylines. Entry n-1 holds line n's row (1 top, 2 middle, 3 bottom) on reels 1..5.
// The legend picture is drawn from this same table, so the two cannot disagree.

#include <array>
#include <cstdint>

#include "Symbols.h"

namespace zebrovanta {

using Payline = std::array<std::uint8_t, kReelCount>;

inline constexpr std::array<Payline, kLineCount> PaylineTable{{
    {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
    {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3}, {1, 2, 2, 2, 3},
    {3, 2, 2, 2, 1}, {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {2, 3, 2, 1, 2}, {2, 1, 2, 3, 2},
    {1, 2, 1, 2, 1}, {3, 2, 3, 2, 3}, {2, 1, 2, 1, 2}, {2, 3, 2, 3, 2}, {2, 2, 1, 2, 2},
    {2, 2, 3, 2, 2}, {3, 3, 1, 3, 3}, {1, 1, 3, 1, 1}, {1, 3, 3, 3, 1}, {3, 1, 1, 1, 3},
    {2, 3, 1, 3, 2}, {2, 1, 3, 1, 2}, {3, 1, 3, 1, 3}, {1, 3, 1, 3, 1}, {3, 1, 2, 3, 1},
    {1, 3, 2, 1, 3}, {1, 3, 2, 3, 1}, {3, 1, 2, 1, 3}, {1, 1, 3, 3, 3}, {3, 3, 1, 1, 1},
    {1, 2, 1, 2, 3}, {3, 2, 3, 2, 1}, {3, 3, 3, 2, 1}, {1, 1, 1, 2, 3}, {3, 2, 1, 1, 2},
    {1, 2, 3, 3, 2}, {1, 1, 2, 2, 3}, {3, 3, 2, 2, 1}, {3, 2, 1, 2, 1}, {1, 2, 3, 2, 3},
    {3, 1, 1, 1, 1}, {1, 3, 3, 3, 3}, {1, 1, 1, 1, 3}, {3, 3, 3, 3, 1}, {1, 3, 3, 1, 3},
}};

}  // namespace zebrovanta
