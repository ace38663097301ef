/*
 * Writes the computed math sheet, and a simulation's results when there are any, as one JSON
 * object. Small helpers turn numbers, lists, return splits and intervals into text, and the
 * section printers stream their keys in a fixed order. The sections share the comma placement
 * between them, so moving or adding one means checking the separators on both sides.
 */
#include <cstdio>
#include <string>

#include "SheetReport.h"

namespace zebrovanta::math {

namespace {

// Seventeen significant digits let a reader recover the exact double, so 0.1 appears as
// 0.10000000000000001. Formatting here also keeps doubles independent of the stream's precision
// and flags.
std::string Number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

template <typename Range, typename Show>
std::string List(const Range& values, Show show) {
    std::string s = "[";
    // A length above 1 means something already follows the bracket, so the separator goes before
    // every element but the first; an empty range gives []. The callback has to return a
    // std::string for the concatenation to compile.
    for (const auto& v : values) s += (s.size() > 1 ? ", " : "") + show(v);
    return s + "]";
}

std::string Numbers(const auto& values) {
    return List(values, [](double v) { return Number(v); });
}

// The total is worked out separately in ReturnToPlayer, so it can differ from the sum of the three
// parts in the last digits.
std::string Split(const ReturnSplit& r) {
    return "{\"line\": " + Number(r.Line) + ", \"bonus\": " + Number(r.Bonus) +
           ", \"free_spins\": " + Number(r.FreeSpins) + ", \"total\": " + Number(r.Total) + "}";
}

std::string Interval(const Estimate& e) {
    return "{\"value\": " + Number(e.Value) + ", \"half_width_99\": " + Number(e.HalfWidth) + "}";
}

void PrintReels(std::ostream& out, const MathSheet& sheet) {
    out << "  \"reels\": [\n";
    for (std::size_t r = 0; r < kReelCount; ++r) {
        const ReelFigures& reel = sheet.Reels[r];
        out << "    {\"reel\": " << r + 1 << ", \"row_share\": {";
        // Symbol ids start at 1, so entry 0 of the share array is left out.
        for (int s = 1; s <= kSymbolCount; ++s)
            out << (s > 1 ? ", " : "") << '"' << SymbolName(SymbolId(s))
                << "\": " << Number(reel.Share[std::size_t(s)]);
        out << "}, \"shows_bonus\": " << Number(reel.ShowsBonus)
            << ", \"shows_skater\": " << Number(reel.ShowsSkater)
            << ", \"spin_to_spin_tv\": " << Number(reel.SpinToSpinDependence)
            << ", \"residual\": " << Number(reel.Residual) << "}" << (r + 1 < kReelCount ? "," : "")
            << "\n";
    }
    out << "  ],\n";
}

void PrintLines(std::ostream& out, const MathSheet& sheet) {
    out << "  \"runs_per_spin\": [\n";
    // Skipped entries make the loop indices useless for placing commas, so this flag marks whether
    // an entry has been written.
    bool first = true;
    for (int s = Kartofi; s <= Vodka; ++s)
        for (int run = 2; run <= kReelCount; ++run) {
            // PriceLine leaves runs that pay nothing at zero, which drops them here. The figure is
            // summed over the lines, so it is an expected number of runs and may exceed 1: 0.03 on
            // each of 50 lines would give 1.5.
            const double chance = sheet.RunChancePerSpin[std::size_t(s)][std::size_t(run)];
            if (chance == 0) continue;
            out << (first ? "" : ",\n") << "    {\"symbol\": \"" << SymbolName(SymbolId(s))
                << "\", \"run\": " << run << ", \"chance\": " << Number(chance)
                << ", \"pay\": " << Number(sheet.RunPayPerSpin[std::size_t(s)][std::size_t(run)])
                << "}";
            first = false;
        }
    out << "\n  ],\n";
    // Both per-line lists are in payline order, with line n at index n - 1.
    out << "  \"line_expected_pay\": "
        << List(sheet.Lines, [](const LineOdds& l) { return Number(l.ExpectedPay); }) << ",\n";
    out << "  \"line_pay_chance\": "
        << List(sheet.Lines, [](const LineOdds& l) { return Number(l.PayChance); }) << ",\n";
    out << "  \"line_pay_per_spin\": " << Number(sheet.LinePayPerSpin) << ",\n";
}

void PrintFeatures(std::ostream& out, const MathSheet& sheet) {
    const GlassOdds& g = sheet.Glass;
    // The position in each count list is the number of reels showing the symbol, starting at 0.
    out << "  \"bonus_count\": " << Numbers(sheet.BonusCount) << ",\n";
    out << "  \"skater_count\": " << Numbers(sheet.SkaterCount) << ",\n";
    out << "  \"bonus_chain_chance\": " << Number(sheet.BonusChance) << ",\n";
    out << "  \"mean_bottle_multiplier\": " << Number(sheet.MeanBottle) << ",\n";
    // The tier and glass counts stay whole numbers over the printed denominator, 15!/4! =
    // 54486432000, so they are exact but need more than 32 bits; a reader divides to get chances.
    out << "  \"glass_pick\": {\"denominator\": " << g.Denominator
        << ", \"tier_first\": " << List(g.TierFirst, [](auto v) { return std::to_string(v); })
        << ", \"glasses_opened\": "
        << List(g.GlassesOpened, [](auto v) { return std::to_string(v); })
        << ", \"mean_factor\": " << Number(g.MeanFactor())
        << ", \"mean_glasses_opened\": " << Number(g.MeanGlassesOpened()) << "},\n";
    out << "  \"bonus_win_per_spin\": " << Number(sheet.BonusPerSpin) << ",\n";
    out << "  \"free_spins_per_spin\": " << Number(sheet.FreeSpinsPerSpin) << ",\n";
    out << "  \"spins_per_paid_spin\": " << Number(sheet.SpinsPerPaidSpin) << ",\n";
    out << "  \"rtp_50_lines\": " << Split(ReturnToPlayer(sheet, kLineCount)) << ",\n";
    // A spin pays all 50 lines whatever the stake, so the line count only divides: each figure
    // here is 50 times its counterpart above.
    out << "  \"rtp_1_line\": " << Split(ReturnToPlayer(sheet, 1)) << ",\n";
    // The last key of this section ends without a comma or newline, because what follows is either
    // the simulation or the closing brace.
    out << "  \"double_up\": " << List(sheet.DoubleUp, [](const DoubleUpPlan& p) {
        return "{\"collect_at\": " + std::to_string(p.CollectAt) +
               ", \"multiplier\": " + Number(p.Multiplier) + ", \"chance\": " + Number(p.Chance) +
               ", \"expected\": " + Number(p.Expected) +
               ", \"chance_with_joker\": " + Number(p.ChanceWithJoker) +
               ", \"expected_with_joker\": " + Number(p.ExpectedWithJoker) + "}";
    });
}

// Starts with the comma that PrintFeatures leaves out, so it must come directly after it. Keys
// shared with the exact part allow a direct comparison, except that line_pay_chance is one
// interval here and a list by line there.
void PrintSimulation(std::ostream& out, const SimulationResult& sim) {
    const SpinTally& t = sim.Total;
    out << ",\n  \"simulation\": {\"spins\": " << t.Spins << ", \"paid_spins\": " << t.PaidSpins
        << ", \"threads\": " << sim.Threads << ", \"batches\": " << sim.Batches
        << ", \"seconds\": " << Number(sim.Seconds)
        << ",\n    \"line_pay_per_spin\": " << Interval(sim.LinePayPerSpin)
        << ",\n    \"line_pay_chance\": " << Interval(sim.LinePayChance)
        << ",\n    \"bonus_chain_chance\": " << Interval(sim.BonusChance)
        << ",\n    \"bonus_win_per_spin\": " << Interval(sim.BonusPerSpin)
        << ",\n    \"free_spins_per_spin\": " << Interval(sim.FreeSpinsPerSpin)
        << ",\n    \"spins_per_paid_spin\": " << Interval(sim.SpinsPerPaidSpin)
        << ",\n    \"rtp_50_lines\": {\"line\": " << Interval(sim.ReturnLine)
        << ", \"bonus\": " << Interval(sim.ReturnBonus)
        << ", \"free_spins\": " << Interval(sim.ReturnFreeSpins)
        << ", \"total\": " << Interval(sim.ReturnTotal) << "}}";
}

}  // namespace

// A null sim gives a complete document with the exact figures alone.
void PrintJson(std::ostream& out, const MathSheet& sheet, const SimulationResult* sim) {
    out << "{\n";
    PrintReels(out, sheet);
    PrintLines(out, sheet);
    PrintFeatures(out, sheet);
    if (sim) PrintSimulation(out, *sim);
    out << "\n}\n";
}

}  // namespace zebrovanta::math
