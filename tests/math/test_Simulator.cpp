// The engine's own play against the exact sheet: spins played through RunSpinToRest, the line
// evaluation, the counts, free spins and the bonus windows' rules agree with every exact figure
// within the simulation's 99 % interval.
#include <QTest>
#include <cmath>

#include "MathSheet.h"
#include "Simulator.h"

using namespace zebrovanta;
using namespace zebrovanta::math;

namespace {

// Enough spins for intervals a few per cent wide on the rarer figures, and a run of a few
// seconds even in the sanitizer build.
constexpr std::uint64_t kSpins = 120000;

void VerifyCovers(const char* figure, const Estimate& estimate, double exact) {
    QVERIFY2(estimate.HalfWidth > 0, figure);
    QVERIFY2(estimate.Covers(exact), qPrintable(QString("%1: simulated %2 ± %3, exact %4")
                                                    .arg(figure)
                                                    .arg(estimate.Value)
                                                    .arg(estimate.HalfWidth)
                                                    .arg(exact)));
}

// Chi-square of observed counts against chances. Neighbouring cells are pooled until each
// expects at least 20; what is left at the end joins the last pooled cell.
double ChiSquare(const std::vector<double>& chances, const std::vector<int>& seen, int total,
                 int& cells) {
    std::vector<std::pair<double, double>> pooled;  // expected, seen
    std::pair<double, double> open{0, 0};
    for (std::size_t i = 0; i < chances.size(); ++i) {
        open.first += chances[i] * total;
        open.second += seen[i];
        if (open.first >= 20) {
            pooled.push_back(open);
            open = {0, 0};
        }
    }
    pooled.back().first += open.first;
    pooled.back().second += open.second;
    double chi2 = 0;
    for (const auto& [expected, observed] : pooled)
        chi2 += (observed - expected) * (observed - expected) / expected;
    cells = int(pooled.size());
    return chi2;
}

}  // namespace

class SimulatorTest : public QObject {
    Q_OBJECT
private slots:
    void theEnginesPlayAgreesWithTheExactFigures() {
        const MathSheet sheet = ComputeMathSheet();
        SimulationOptions options;
        options.Spins = kSpins;
        options.Threads = 2;
        options.Seed = 2024;
        options.BatchesPerThread = 30;
        const SimulationResult sim = Simulate(options);
        const ReturnSplit at50 = ReturnToPlayer(sheet, kLineCount);
        VerifyCovers("line pay per spin", sim.LinePayPerSpin, sheet.LinePayPerSpin);
        VerifyCovers("chance that a line pays", sim.LinePayChance, sheet.LinePayChance);
        VerifyCovers("bonus chain chance", sim.BonusChance, sheet.BonusChance);
        VerifyCovers("bonus win per spin", sim.BonusPerSpin, sheet.BonusPerSpin);
        VerifyCovers("free spins per spin", sim.FreeSpinsPerSpin, sheet.FreeSpinsPerSpin);
        VerifyCovers("spins per paid spin", sim.SpinsPerPaidSpin, sheet.SpinsPerPaidSpin);
        VerifyCovers("return from line wins", sim.ReturnLine, at50.Line);
        VerifyCovers("return from the bonus", sim.ReturnBonus, at50.Bonus);
        VerifyCovers("return from free spins", sim.ReturnFreeSpins, at50.FreeSpins);
        VerifyCovers("total return", sim.ReturnTotal, at50.Total);
    }

    // Every free spin awarded is played, and the run ends with none owed, so the free spins
    // played are exactly those awarded. The same seed plays the same spins again.
    void everyAwardedFreeSpinIsPlayedAndRunsRepeat() {
        SimulationOptions options;
        options.Spins = 20000;
        options.Threads = 2;
        options.Seed = 7;
        options.BatchesPerThread = 10;
        const SpinTally a = Simulate(options).Total;
        QVERIFY(a.Spins >= options.Spins);
        QCOMPARE(a.Spins - a.PaidSpins, a.FreeSpinsAwarded);
        QVERIFY(a.FreeSpinsAwarded > 0);
        const SpinTally b = Simulate(options).Total;
        QCOMPARE(b.Spins, a.Spins);
        QCOMPARE(b.LineWin, a.LineWin);
        QCOMPARE(b.BonusWin, a.BonusWin);
    }

    // One machine's tallies for a seed, as recorded when these figures were first computed. Any
    // change in which draws a spin takes, in what order, or in the symbols they deal changes
    // them: faster roads through the reels and the tally must keep them to the spin.
    void aSeedPlaysTheSameSpinsAsEver_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QList<qint64>>("tally");  // as SpinTally's fields, in order
        QTest::newRow("seed 7") << quint64(7)
                                << QList<qint64>{50000,   45345,  111057, 434,    4655,
                                                 2624296, 170775, 591440, 191620, 3194891};
        QTest::newRow("seed 12345")
            << quint64(12345) << QList<qint64>{50000,   45195,  110808, 436,    4805,
                                               2437755, 169670, 271298, 191520, 2687203};
    }
    void aSeedPlaysTheSameSpinsAsEver() {
        QFETCH(quint64, seed);
        QFETCH(QList<qint64>, tally);
        SimulatedMachine machine(seed);
        SpinTally t;
        machine.Play(50000, t);
        const QList<qint64> played{qint64(t.Spins),
                                   qint64(t.PaidSpins),
                                   qint64(t.PayingLines),
                                   qint64(t.BonusChains),
                                   qint64(t.FreeSpinsAwarded),
                                   t.PaidLineWin,
                                   t.PaidBonusWin,
                                   t.FreeWin,
                                   t.BonusWin,
                                   t.LineWin};
        QCOMPARE(played, tally);
    }

    // The bonus windows' rules, picked at random, against the exact glass-pick odds: the number
    // of glasses opened and the tier won, and the bottle multiplier, uniform on 1..5.
    void randomBonusPicksFollowTheExactGlassOdds() {
        const GlassOdds odds = SolveGlassPick();
        RandomSource random;
        random.Seed(11);
        MachineState state;
        state.GlassBase = 4;
        const int plays = 40000;
        std::vector<int> opened(kGlassCount + 1), tier(kGlassTiers.size()), bottle(5);
        for (int i = 0; i < plays; ++i) {
            ++opened[std::size_t(PlayBonusPicks(state, random))];
            ++bottle[std::size_t(state.BonusMultiplier - 1)];
            for (std::size_t t = 0; t < kGlassTiers.size(); ++t)
                tier[t] += state.GlassPrize == state.GlassBase * kGlassTiers[t];
        }
        std::vector<double> openedChance;
        for (std::uint64_t n : odds.GlassesOpened)
            openedChance.push_back(double(n) / double(odds.Denominator));
        // 99.9 % quantiles of chi-square: 4 degrees of freedom 18.47, up to 8 degrees 26.12.
        int cells = 0;
        const double openedChi2 = ChiSquare(openedChance, opened, plays, cells);
        QVERIFY(cells >= 6 && cells <= 9);
        QVERIFY2(openedChi2 < 26.12, qPrintable(QString::number(openedChi2)));
        const std::vector<double> fifth(5, 0.2);
        QVERIFY2(ChiSquare(fifth, tier, plays, cells) < 18.47, "tiers");
        QVERIFY2(ChiSquare(fifth, bottle, plays, cells) < 18.47, "bottles");
    }
};

QTEST_APPLESS_MAIN(SimulatorTest)
#include "test_Simulator.moc"
