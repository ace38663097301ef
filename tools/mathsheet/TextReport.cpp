/*
 * Writes a finished math sheet, and the estimates of a simulation, as fixed-width text tables.
 * PrintSheet calls one printer per section, and PrintSimulation sets exact and simulated figures
 * side by side through Row. Text with numbers or padding goes through F, whose format strings
 * carry the column widths, so a heading and its rows must be changed together. Apart from the
 * return split, which ReturnToPlayer derives from the sheet for a given number of lines, the
 * printers do little more than scale, divide and find extremes.
 */
#include <cstdarg>
#include <cstdio>
#include <string>

#include "SheetReport.h"
#include "SpinCycle.h"
#include "SymbolCounts.h"

namespace zebrovanta::math {

namespace {

// The separate declaration carries the attribute, which has the compiler check the arguments
// against the format: the format is parameter 1 and the values start at 2.
std::string F(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string F(const char* format, ...) {
    // vsnprintf cuts longer text off at 255 characters and still ends it with a zero, so one call
    // should format no more than a cell or a table row.
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// Every column after the name is nine characters wide: "   reel 1", "  0.12345" and "  1.2e-16"
// all line up. A new row has to keep that width.
void PrintReels(std::ostream& out, const MathSheet& sheet) {
    out << "Reels: long-run share of each symbol in a visible row (every row alike)\n\n";
    out << F("%-22s", "symbol");
    for (int r = 1; r <= kReelCount; ++r) out << F("   reel %d", r);
    out << "\n";
    for (int s = 1; s <= kSymbolCount; ++s) {
        out << F("%-22s", SymbolName(static_cast<SymbolId>(s)));
        for (const ReelFigures& reel : sheet.Reels) out << F("  %.5f", reel.Share[std::size_t(s)]);
        out << "\n";
    }
    out << F("%-22s", "shows Bonus");
    for (const ReelFigures& reel : sheet.Reels) out << F("  %.5f", reel.ShowsBonus);
    out << "\n" << F("%-22s", "shows Skater");
    for (const ReelFigures& reel : sheet.Reels) out << F("  %.5f", reel.ShowsSkater);
    out << "\n" << F("%-22s", "shifts per spin");
    // These step counts come from a constant table and not from the sheet; the row lines up only
    // while the table has one entry per reel, in reel order.
    for (std::uint32_t shifts : kReelStopSteps) out << F("  %7u", shifts);
    out << "\n" << F("%-22s", "spin-to-spin TV");
    for (const ReelFigures& reel : sheet.Reels) out << F("  %7.1e", reel.SpinToSpinDependence);
    out << "\n" << F("%-22s", "stationary residual");
    // Scientific notation keeps tiny values readable; a residual near 1e-16 would show as 0.00000
    // in the format of the shares.
    for (const ReelFigures& reel : sheet.Reels) out << F("  %7.1e", reel.Residual);
    out << "\n\n";
}

void PrintLines(std::ostream& out, const MathSheet& sheet) {
    out << "Line pays per spin (all 50 lines summed), in line bets\n\n";
    out << F("%-10s %4s %14s %14s\n", "symbol", "run", "chance/spin", "pay/spin");
    // Only the symbols from Kartofi to Vodka get rows, and runs start at two.
    for (int s = Kartofi; s <= Vodka; ++s)
        for (int run = 2; run <= kReelCount; ++run) {
            const double chance = sheet.RunChancePerSpin[std::size_t(s)][std::size_t(run)];
            // Combinations with a chance of exactly 0 get no row, while a very small chance is
            // still printed.
            if (chance == 0) continue;
            out << F("%-10s %4d %14.6e %14.6f\n", SymbolName(static_cast<SymbolId>(s)), run, chance,
                     sheet.RunPayPerSpin[std::size_t(s)][std::size_t(run)]);
        }
    // Both extremes start from the first line's pay, so they are real figures from the sheet even
    // if all lines are equal. The mean printed beside them is the sum over the lines divided by
    // kLineCount.
    double low = sheet.Lines[0].ExpectedPay, high = low;
    for (const LineOdds& line : sheet.Lines) {
        low = std::min(low, line.ExpectedPay);
        high = std::max(high, line.ExpectedPay);
    }
    out << "\n"
        << F("%-40s %.9f (lowest %.9f, highest %.9f)\n", "expected pay of one line",
             sheet.LinePayPerSpin / kLineCount, low, high);
    out << F("%-40s %.9f\n", "chance that a line pays", sheet.LinePayChance);
    out << F("%-40s %.9f\n\n", "expected line pay per spin (50 lines)", sheet.LinePayPerSpin);
}

void PrintFeatures(std::ostream& out, const MathSheet& sheet) {
    out << "Bonus and Skater counts on the screen\n\n";
    out << F("%-8s %14s %14s %12s\n", "count", "Bonus", "Skater", "free spins");
    // The free spins column is the award for exactly n Skaters, not weighted by its chance. The
    // counter is unsigned to match %u.
    for (std::uint32_t n = 0; n <= kReelCount; ++n)
        out << F("%-8u %14.6e %14.6e %12u\n", n, sheet.BonusCount[n], sheet.SkaterCount[n],
                 FreeSpinAward(n));
    const GlassOdds& g = sheet.Glass;
    out << "\n" << F("%-40s %.9f\n", "bonus chain chance per spin", sheet.BonusChance);
    out << F("%-40s %.1f\n", "mean bottle multiplier", sheet.MeanBottle);
    out << F("%-40s", "glass pick: chance each tier is won");
    // Tier chances are kept as counts over a common Denominator. Both are converted before
    // dividing, so that the fraction is not lost to integer division.
    for (std::size_t i = 0; i < kGlassTiers.size(); ++i)
        out << F(" x%u %.4f", kGlassTiers[i], double(g.TierFirst[i]) / double(g.Denominator));
    // Prints the mean as a fraction and as a decimal. The casts make the arguments match %llu
    // whatever type the platform uses for 64-bit integers.
    out << "\n"
        << F("%-40s %llu/%llu = %.6f\n", "glass pick: mean prize / GlassBase",
             static_cast<unsigned long long>(g.MeanFactorNumerator),
             static_cast<unsigned long long>(g.MeanFactorDenominator), g.MeanFactor());
    out << F("%-40s %.6f\n", "glass pick: mean glasses opened", g.MeanGlassesOpened());
    out << F("%-40s %.9f\n", "expected bonus win per spin (line bets)", sheet.BonusPerSpin);
    out << F("%-40s %.9f\n", "free spins awarded per spin", sheet.FreeSpinsPerSpin);
    out << F("%-40s %.9f\n\n", "spins played per paid spin", sheet.SpinsPerPaidSpin);
}

// The split holds fractions, so 0.95 is printed as 95.0000%. The number fields are 11 wide and the
// percent sign fills the twelfth place under the headings.
void PrintReturn(std::ostream& out, const MathSheet& sheet) {
    const ReturnSplit at50 = ReturnToPlayer(sheet, kLineCount);
    const ReturnSplit at1 = ReturnToPlayer(sheet, 1);
    out << "Return to player (per credit staked)\n\n";
    out << F("%-22s %12s %12s\n", "", "50 lines", "1 line");
    out << F("%-22s %11.4f%% %11.2f%%\n", "line wins", 100 * at50.Line, 100 * at1.Line);
    out << F("%-22s %11.4f%% %11.2f%%\n", "bonus chain", 100 * at50.Bonus, 100 * at1.Bonus);
    out << F("%-22s %11.4f%% %11.2f%%\n", "free spins", 100 * at50.FreeSpins, 100 * at1.FreeSpins);
    out << F("%-22s %11.4f%% %11.2f%%\n\n", "total", 100 * at50.Total, 100 * at1.Total);
}

void PrintDoubleUp(std::ostream& out, const MathSheet& sheet) {
    out << "Double-up: collect at rung k (expected amount per credit of the win W)\n\n";
    out << F("%-6s %8s %10s %10s %14s %14s\n", "rung", "amount", "chance", "expected",
             "chance+joker", "expected+joker");
    // The multiplier is printed without decimals, and its 7 places plus the W fill the 8 of the
    // heading.
    for (const DoubleUpPlan& p : sheet.DoubleUp)
        out << F("%-6d %7.0fW %10.6f %10.6f %14.6f %14.6f\n", p.CollectAt, p.Multiplier, p.Chance,
                 p.Expected, p.ChanceWithJoker, p.ExpectedWithJoker);
    out << "\n";
}

// The last column tells whether the estimate's interval covers the exact figure. With 99 %
// intervals a correct figure still falls outside about once in a hundred, so a single OUTSIDE is
// not proof of an error.
std::string Row(const char* name, double exact, const Estimate& e) {
    return F("%-34s %14.6f %14.6f ± %-12.6f %s\n", name, exact, e.Value, e.HalfWidth,
             e.Covers(exact) ? "inside" : "OUTSIDE");
}

}  // namespace

const char* SymbolName(SymbolId symbol) {
    // The table is indexed by symbol id, so its order must follow the ids: 1 is Kartofi, 11 is
    // Bonus and 15 is X10. Entry 0 only fills the place before the first symbol.
    static const char* const kNames[] = {
        "",       "Kartofi", "Nadenitsa", "Salata", "Kebapche", "Kafe", "Bira", "Vino",
        "Koniak", "Rakia",   "Vodka",     "Bonus",  "Skater",   "X2",   "X5",   "X10"};
    // Ids above kSymbolCount give "?" instead of reading past the table. The returned text is
    // static, so callers need not free or copy it.
    return symbol <= kSymbolCount ? kNames[symbol] : "?";
}

void PrintSheet(std::ostream& out, const MathSheet& sheet) {
    out << "Zebrovanta math sheet: exact long-run figures\n\n";
    PrintReels(out, sheet);
    PrintLines(out, sheet);
    PrintFeatures(out, sheet);
    PrintReturn(out, sheet);
    PrintDoubleUp(out, sheet);
}

// Expects the result of a run that has been played, since the speed is a division by sim.Seconds.
void PrintSimulation(std::ostream& out, const MathSheet& sheet, const SimulationResult& sim) {
    const SpinTally& t = sim.Total;
    out << F(
        "Simulation: %llu spins (%llu paid), %u threads, %zu batches, %.2f s, %.0f spins/s\n\n",
        static_cast<unsigned long long>(t.Spins), static_cast<unsigned long long>(t.PaidSpins),
        sim.Threads, sim.Batches, sim.Seconds, double(t.Spins) / sim.Seconds);
    out << F("%-34s %14s %14s   %-12s\n", "figure", "exact", "simulated", "99 % half width");
    // The simulated returns are measured against a stake of kLineCount per paid spin, so the exact
    // split has to be taken at the same number of lines to be comparable.
    const ReturnSplit at50 = ReturnToPlayer(sheet, kLineCount);
    out << Row("line pay per spin", sheet.LinePayPerSpin, sim.LinePayPerSpin);
    out << Row("chance that a line pays", sheet.LinePayChance, sim.LinePayChance);
    out << Row("bonus chain chance", sheet.BonusChance, sim.BonusChance);
    out << Row("bonus win per spin", sheet.BonusPerSpin, sim.BonusPerSpin);
    out << Row("free spins awarded per spin", sheet.FreeSpinsPerSpin, sim.FreeSpinsPerSpin);
    out << Row("spins per paid spin", sheet.SpinsPerPaidSpin, sim.SpinsPerPaidSpin);
    out << Row("RTP 50 lines: line wins", at50.Line, sim.ReturnLine);
    out << Row("RTP 50 lines: bonus chain", at50.Bonus, sim.ReturnBonus);
    out << Row("RTP 50 lines: free spins", at50.FreeSpins, sim.ReturnFreeSpins);
    out << Row("RTP 50 lines: total", at50.Total, sim.ReturnTotal);
    out << "(At 1 line every return figure and its interval is 50 times the 50-line one.)\n";
}

}  // namespace zebrovanta::math
