#include "LineOdds.h"

#include "LineEvaluation.h"
#include "Paylines.h"

namespace zebrovanta::math {

// A line pays a run from reel 1: the reel-1 symbol, then every reel that shows the same symbol or
// its own multiplier, up to the first reel that shows neither; the pay is the pay-table entry of
// the run's length times the multipliers inside the run. The cells are independent, so the
// chance of a run of exactly n is the product of the chances that reels 2..n continue it and
// reel n+1 breaks it, and its expected pay carries each multiplier's value in that product.
// The math test holds this equal to summing LinePay over every combination of symbols.
LineOdds PriceLine(const LineShares& shares) {
    LineOdds odds;
    for (SymbolId s = Kartofi; s <= Vodka; ++s) {
        double chance = shares[0][s];  // reels 1..n continue the run of s
        double weighted = chance;      // ... times the multipliers in it
        for (std::size_t n = 1; n <= kReelCount && chance > 0; ++n) {
            double breaks = 1;  // the run stops after reel n
            double continuesPlain = 0, continuesMultiplied = 0;
            if (n < kReelCount) {
                const SymbolId multiplier = kReelMultiplier[n];
                breaks = 0;
                for (int x = 1; x <= kSymbolCount; ++x)
                    if (x != s && x != multiplier) breaks += shares[n][std::size_t(x)];
                continuesPlain = shares[n][s] + (multiplier ? shares[n][multiplier] : 0.0);
                continuesMultiplied =
                    shares[n][s] +
                    (multiplier ? double(kReelMultiplierValue[n]) * shares[n][multiplier] : 0.0);
            }
            const std::int64_t pay = PayTable[s][n];
            if (pay > 0) {
                odds.RunChance[s][n] = chance * breaks;
                odds.RunPay[s][n] = weighted * breaks * double(pay);
                odds.PayChance += odds.RunChance[s][n];
                odds.ExpectedPay += odds.RunPay[s][n];
            }
            chance *= continuesPlain;
            weighted *= continuesMultiplied;
        }
    }
    return odds;
}

LineShares SharesOfLine(const std::array<ReelChain, kReelCount>& reels, int line) {
    LineShares shares;
    const Payline& rows = PaylineTable[static_cast<std::size_t>(line - 1)];
    for (std::size_t k = 0; k < kReelCount; ++k) shares[k] = RowShare(reels[k], rows[k]);
    return shares;
}

}  // namespace zebrovanta::math
