#include "MathSheet.h"

#include <cmath>
#include <set>

#include "BottleBonus.h"
#include "ReelGenerator.h"
#include "SpinCycle.h"
#include "SymbolCounts.h"

namespace zebrovanta::math {

namespace {

// Symbols of equal weight are interchangeable in the chain, so the distance from a start depends
// only on the weights of its three symbols: one start per pattern of weights suffices.
double WorstDistanceAfter(const ReelChain& chain, std::uint32_t shifts) {
    double worst = 0;
    std::set<std::array<int, 3>> patternsDone;
    for (std::size_t start = 0; start < chain.States.size(); ++start) {
        const Triple& t = chain.States[start];
        if (!patternsDone.insert({kSymbolWeight[t[0]], kSymbolWeight[t[1]], kSymbolWeight[t[2]]})
                 .second)
            continue;
        std::vector<double> p(chain.States.size(), 0.0);
        p[start] = 1;
        for (std::uint32_t i = 0; i < shifts; ++i) p = StepChain(chain, p);
        double distance = 0;
        for (std::size_t i = 0; i < p.size(); ++i) distance += std::abs(p[i] - chain.Stationary[i]);
        worst = std::max(worst, distance / 2);
    }
    return worst;
}

}  // namespace

MathSheet ComputeMathSheet() {
    MathSheet sheet;
    std::array<ReelChain, kReelCount> chains;
    std::array<double, kReelCount> showsBonus{};
    std::array<double, kReelCount> showsSkater{};
    for (int r = 0; r < kReelCount; ++r) {
        const auto k = static_cast<std::size_t>(r);
        chains[k] = SolveReelChain(r);
        ReelFigures& reel = sheet.Reels[k];
        reel.Share = RowShare(chains[k], 2);
        reel.ShowsBonus = showsBonus[k] = ShowsSymbol(chains[k], Bonus);
        reel.ShowsSkater = showsSkater[k] = ShowsSymbol(chains[k], Skater);
        reel.Residual = chains[k].Residual;
        reel.SpinToSpinDependence = WorstDistanceAfter(chains[k], kReelStopSteps[k]);
    }

    for (int n = 1; n <= kLineCount; ++n) {
        const LineOdds& odds = sheet.Lines[static_cast<std::size_t>(n - 1)] =
            PriceLine(SharesOfLine(chains, n));
        sheet.LinePayPerSpin += odds.ExpectedPay;
        sheet.LinePayChance += odds.PayChance / kLineCount;
        for (std::size_t s = 0; s < odds.RunPay.size(); ++s)
            for (std::size_t run = 0; run < odds.RunPay[s].size(); ++run) {
                sheet.RunChancePerSpin[s][run] += odds.RunChance[s][run];
                sheet.RunPayPerSpin[s][run] += odds.RunPay[s][run];
            }
    }

    sheet.BonusCount = CountOf(showsBonus);
    sheet.SkaterCount = CountOf(showsSkater);
    sheet.BonusChance = BonusChainChance(sheet.BonusCount);
    sheet.MeanBottle = (kBottleCount + 1) / 2.0;  // the multipliers 1..5, one of them at random
    sheet.Glass = SolveGlassPick();
    // Bonus win = LineBet x multiplier x GlassBase x factor; the two picks are independent.
    for (std::size_t n = kBonusThreshold; n <= kReelCount; ++n)
        sheet.BonusPerSpin +=
            sheet.BonusCount[n] * sheet.MeanBottle * double(n) * sheet.Glass.MeanFactor();

    sheet.FreeSpinsPerSpin = ExpectedFreeSpinAward(sheet.SkaterCount);
    sheet.SpinsPerPaidSpin = 1 / (1 - sheet.FreeSpinsPerSpin);
    sheet.DoubleUp = DoubleUpTable();
    return sheet;
}

ReturnSplit ReturnToPlayer(const MathSheet& sheet, int lineCount) {
    // Over a long run, a share FreeSpinsPerSpin of all spins are free, and every spin, paid or
    // free, returns LinePayPerSpin + BonusPerSpin line bets on average; a paid spin stakes
    // lineCount line bets.
    const double perSpin = sheet.LinePayPerSpin + sheet.BonusPerSpin;
    const double freePerPaid = sheet.SpinsPerPaidSpin - 1;
    ReturnSplit split;
    split.Line = sheet.LinePayPerSpin / lineCount;
    split.Bonus = sheet.BonusPerSpin / lineCount;
    split.FreeSpins = perSpin * freePerPaid / lineCount;
    split.Total = perSpin * sheet.SpinsPerPaidSpin / lineCount;
    return split;
}

}  // namespace zebrovanta::math
