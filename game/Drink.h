#pragma once
// The two drinks of the double-up, valued as the draw's lowest bit and as the player's guess.

#include <cstdint>

namespace zebrovanta {

enum class Drink : std::uint8_t { Bira = 0, Vodka = 1 };

}  // namespace zebrovanta
