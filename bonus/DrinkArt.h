#pragma once
// Which picture shows each drink: its bottle in the bottle pick, its glass in the glass pick.

#include <QString>

#include "BottleBonus.h"

namespace zebrovanta {

inline QString DrinkArtName(BottleDrink drink) {
    switch (drink) {
        case BottleDrink::Vodka:
            return "vodka";
        case BottleDrink::Koniak:
            return "koniak";
        case BottleDrink::Rakia:
            return "rakia";
        case BottleDrink::Vino:
            return "vino";
        case BottleDrink::Bira:
            return "bira";
    }
    return {};
}

inline QString BottleArt(BottleDrink drink) { return "bonus/bottle_" + DrinkArtName(drink); }
inline QString GlassArt(BottleDrink drink) { return "bonus/glass_" + DrinkArtName(drink); }

}  // namespace zebrovanta
