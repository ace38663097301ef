#include "LineOdds.h"

#include <vector>

#include "LineEvaluation.h"
#include "Paylines.h"

namespace zebrovanta::math {

namespace {

struct Outcome {
    SymbolId Symbol;
    double Chance;
};

std::vector<Outcome> Possible(const SymbolShare& share) {
    std::vector<Outcome> out;
    for (int s = 1; s <= kSymbolCount; ++s)
        if (share[static_cast<std::size_t>(s)] > 0)
            out.push_back({static_cast<SymbolId>(s), share[static_cast<std::size_t>(s)]});
    return out;
}

// Length of the run LinePay prices: reel 1's symbol and the reels after it that show the same
// symbol or their own multiplier, up to the first that shows neither.
int RunLength(const std::array<SymbolId, kReelCount>& line) {
    int run = 1;
    while (run < kReelCount) {
        const SymbolId x = line[static_cast<std::size_t>(run)];
        if (x != line[0] && x != kReelMultiplier[static_cast<std::size_t>(run)]) break;
        ++run;
    }
    return run;
}

}  // namespace

LineOdds PriceLine(const LineShares& shares) {
    LineOdds odds;
    std::array<std::vector<Outcome>, kReelCount> cells;
    for (std::size_t k = 0; k < kReelCount; ++k) cells[k] = Possible(shares[k]);
    for (const Outcome& a : cells[0]) {
        if (!IsPayingSymbol(a.Symbol)) continue;
        for (const Outcome& b : cells[1])
            for (const Outcome& c : cells[2])
                for (const Outcome& d : cells[3])
                    for (const Outcome& e : cells[4]) {
                        const std::int64_t pay =
                            LinePay(a.Symbol, b.Symbol, c.Symbol, d.Symbol, e.Symbol);
                        if (pay == 0) continue;
                        const double chance = a.Chance * b.Chance * c.Chance * d.Chance * e.Chance;
                        const auto run = static_cast<std::size_t>(
                            RunLength({a.Symbol, b.Symbol, c.Symbol, d.Symbol, e.Symbol}));
                        odds.ExpectedPay += chance * double(pay);
                        odds.PayChance += chance;
                        odds.RunChance[a.Symbol][run] += chance;
                        odds.RunPay[a.Symbol][run] += chance * double(pay);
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
