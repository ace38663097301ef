// The random source and the reel rules: weighted draws, per-reel exclusions, no repeats within a
// reel, stopped reels untouched, and the long-run visible frequencies the rules imply.
#include <QTest>

#include <cmath>

#include "ReelChain.h"
#include "ReelGenerator.h"
#include "RulesCard.h"
#include "Screens.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

void VerifyReelRules(const MachineState& state) {
    for (int r = 0; r < kReelCount; ++r) {
        const ReelCells& cells = state.ReelWindow[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < 4; ++c) {
            QVERIFY2(cells[c] >= 1 && cells[c] <= 15, "symbol out of range");
            QVERIFY2(rules::CardAllows(r + 1, cells[c]), "excluded symbol on its reel");
            for (std::size_t d = 0; d < c; ++d)
                QVERIFY2(cells[c] != cells[d], "repeat within a reel");
        }
    }
}

// Where the draws are never computed side by side, a test of that road would quietly test the
// one-after-another road again.
constexpr const char* kOneAfterAnotherOnly =
    "draws are computed one after another only here (no AVX-512 F, DQ, BW and VBMI, or the "
    "plain roads forced): the side-by-side road is not taken";

}  // namespace

class ReelGeneratorTest : public QObject {
    Q_OBJECT
private slots:
    void randomBelowStaysInRangeAndIsUniform() {
        RandomSource random;
        random.Seed(7);
        for (std::uint32_t n : {1u, 2u, 3u, 0x80000001u, 0xFFFFFFFFu})
            for (int i = 0; i < 1000; ++i) QVERIFY(random.RandomBelow(n) < n);
        // Chi-square over 40 outcomes; 39 degrees of freedom, 99.99 % quantile is about 80.
        const int draws = 400000;
        std::array<int, 40> counts{};
        for (int i = 0; i < draws; ++i) ++counts[random.RandomBelow(40)];
        double chi2 = 0;
        for (int c : counts) chi2 += (c - draws / 40.0) * (c - draws / 40.0) / (draws / 40.0);
        QVERIFY2(chi2 < 80, qPrintable(QString("chi-square %1").arg(chi2)));
    }

    // A reseed keeps the script, and still reads the clock: that is how tests count reseeds.
    void aScriptedSourceAnswersEveryDraw() {
        RandomSource random;
        int clockReads = 0;
        random.SetClock([&clockReads] { return std::int64_t(++clockReads); });
        ScriptedDraws script(random);
        script.Add({3, 0, 39});
        QCOMPARE(random.RandomBelow(10), 3u);
        random.ReseedRandom();
        QCOMPARE(clockReads, 1);
        QCOMPARE(random.RandomBelow(10), 0u);
        QCOMPARE(int(RandomSymbol(random)), int(X10));
        QCOMPARE(script.LastRange(), 40u);
    }

    // Reseeds take the time of day in milliseconds, and the streams of neighbouring
    // milliseconds must be unrelated. Over 10^5 neighbouring seeds: the first double-up drink
    // (the lowest bit of RandomBelow(256)) changes from one millisecond to the next half the
    // time, and the first reel draws (RandomBelow(40)) of seeds s and s + 1 fill the 1600 pairs
    // evenly. Both limits lie more than six standard deviations out (odds below 1e-9 for a sound
    // source); a millisecond count handed to the generator unmixed lies far beyond them.
    void neighbouringMillisecondsStartUnrelatedStreams() {
        RandomSource random;
        std::int64_t now = 0;
        random.SetClock([&now] { return now; });
        auto firstDraw = [&](std::int64_t ms, std::uint32_t n) {
            now = ms;
            random.ReseedRandom();
            return random.RandomBelow(n);
        };
        constexpr std::int64_t kEvening = 1'718'990'000'000;  // a June evening of 2024
        constexpr int kSeeds = 100000;

        int changes = 0;
        std::uint32_t drink = firstDraw(kEvening, 256) & 1;
        for (int i = 1; i <= kSeeds; ++i) {
            const std::uint32_t next = firstDraw(kEvening + i, 256) & 1;
            changes += next != drink;
            drink = next;
        }
        const double changeRate = double(changes) / kSeeds;  // sd 0.0016 for a sound source

        std::array<int, 40 * 40> pairs{};
        for (int i = 0; i < kSeeds; ++i) {
            const std::int64_t s = kEvening + 2 * std::int64_t(i);  // disjoint pairs s, s + 1
            ++pairs[firstDraw(s, 40) * 40 + firstDraw(s + 1, 40)];
        }
        const double expected = kSeeds / 1600.0;
        double chi2 = 0;
        for (int count : pairs) chi2 += (count - expected) * (count - expected) / expected;

        qInfo("drink changes %.4f, chi-square of pairs %.0f (1599 degrees of freedom)", changeRate,
              chi2);
        QVERIFY2(std::abs(changeRate - 0.5) < 0.01, qPrintable(QString::number(changeRate)));
        QVERIFY2(chi2 < 1990, qPrintable(QString::number(chi2)));
    }

    // Every draw value n of 1..40 deals the symbol whose range on the rules card holds it.
    void everyDrawValueDealsItsCardSymbol_data() {
        QTest::addColumn<int>("symbol");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        for (const rules::DrawRange& range : rules::kDrawCard)
            QTest::addRow("n = %d..%d", range.first, range.last)
                << int(range.symbol) << range.first << range.last;
    }
    void everyDrawValueDealsItsCardSymbol() {
        QFETCH(int, symbol);
        QFETCH(int, first);
        QFETCH(int, last);
        RandomSource random;
        ScriptedDraws script(random);
        for (int n = first; n <= last; ++n) {
            script.Add(std::uint32_t(n - 1));
            QCOMPARE(int(RandomSymbol(random)), symbol);
        }
    }

    // Each reel takes every symbol the card allows it and refuses the others, redrawing.
    void eachReelTakesOnlyItsCardSymbols_data() {
        QTest::addColumn<int>("reel");
        for (int reel = 1; reel <= kReelCount; ++reel) QTest::addRow("reel %d", reel) << reel;
    }
    void eachReelTakesOnlyItsCardSymbols() {
        QFETCH(int, reel);
        const auto r = std::size_t(reel - 1);
        for (int s = 1; s <= kSymbolCount; ++s) {
            // The reel's cells hold neither s nor the food offered after it.
            const SymbolId fallback = s == Kartofi ? Nadenitsa : Kartofi;
            ReelCells cells{};
            std::size_t c = 0;
            for (SymbolId other : {Salata, Kebapche, Kafe, Bira, Vino})
                if (other != s && c < cells.size()) cells[c++] = other;
            MachineState state;
            state.ReelWindow[r] = cells;
            state.ReelSpinning[r] = true;
            RandomSource random;
            ScriptedDraws script(random);
            script.Add({DrawOf(SymbolId(s)), DrawOf(fallback)});
            ShiftReels(state, random);
            const bool allowed = rules::CardAllows(reel, s);
            QVERIFY2(state.ReelWindow[r][0] == (allowed ? s : fallback),
                     qPrintable(QString("symbol %1 %2 on reel %3")
                                    .arg(s)
                                    .arg(allowed ? "refused" : "taken")
                                    .arg(reel)));
            QCOMPARE(script.Left(), std::size_t(allowed ? 1 : 0));
        }
    }

    // Reel 1 holds Kafe, Bira, Vino, Rakia. After the shift, cells 1..3 hold Kafe, Bira, Vino:
    // X2 is refused as excluded, Bira as a repeat; Rakia, just dropped from cell 3, is taken.
    void aShiftRedrawsExcludedAndRepeatedSymbols() {
        MachineState state;
        state.ReelWindow[0] = {Kafe, Bira, Vino, Rakia};
        state.ReelWindow[1] = {Kartofi, Salata, X2, Bonus};
        state.ReelSpinning = {true, false, false, false, false};
        RandomSource random;
        ScriptedDraws script(random);
        script.Add({DrawOf(X2), DrawOf(Bira), DrawOf(Rakia)});
        ShiftReels(state, random);
        QCOMPARE(script.Left(), std::size_t(0));
        QCOMPARE(state.ReelWindow[0], (ReelCells{Rakia, Kafe, Bira, Vino}));
        QCOMPARE(state.ReelWindow[1], (ReelCells{Kartofi, Salata, X2, Bonus}));
    }

    void shiftsVisitTheMovingReelsLeftToRight() {
        MachineState state;
        for (auto& cells : state.ReelWindow) cells = {Kartofi, Nadenitsa, Salata, Kebapche};
        state.ReelSpinning = {false, true, false, true, false};
        RandomSource random;
        ScriptedDraws script(random);
        script.Add({DrawOf(X2), DrawOf(X5)});
        ShiftReels(state, random);
        QCOMPARE(int(state.ReelWindow[1][0]), int(X2));
        QCOMPARE(int(state.ReelWindow[3][0]), int(X5));
        QCOMPARE(state.ReelWindow[0], (ReelCells{Kartofi, Nadenitsa, Salata, Kebapche}));
        QCOMPARE(state.ReelWindow[4], (ReelCells{Kartofi, Nadenitsa, Salata, Kebapche}));
    }

    // The opening fill is uniform over all fifteen, so it can put multipliers anywhere and
    // repeat symbols; the four shifts that follow must clear all of that.
    void theOpeningScreenObeysTheReelRules() {
        MachineState state;
        RandomSource random;
        for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
            random.Seed(seed);
            DealOpeningScreen(state, random);
            VerifyReelRules(state);
            for (bool moving : state.ReelSpinning) QVERIFY(moving);
        }
    }

    // A fill of X10 everywhere (excluded on four reels, repeated on all) is replaced cell by
    // cell: each of the four shifts takes one draw per reel, reel 1 first.
    void theOpeningFillIsReplacedByFourShifts() {
        RandomSource random;
        ScriptedDraws script(random);
        for (int i = 0; i < 20; ++i) script.Add(14);
        for (SymbolId s : {Kartofi, Salata, Kafe, Bira})
            for (int r = 0; r < kReelCount; ++r) script.Add(DrawOf(s));
        MachineState state;
        DealOpeningScreen(state, random);
        QCOMPARE(script.Left(), std::size_t(0));
        for (const auto& cells : state.ReelWindow)
            QCOMPARE(cells, (ReelCells{Bira, Kafe, Salata, Kartofi}));
    }

    // Draws computed ahead side by side, where the processor can, are the source's own draws:
    // for ranges up to 256, counts that end mid-register, and a draw that needs a second try.
    void drawsComputedSideBySideAreTheSourcesDraws_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("secondTryAt");  // 0: no draw needs one
        QTest::newRow("symbol draws, a block") << 40 << 64 << 0;
        QTest::newRow("symbol draws, mid-register end") << 40 << 13 << 0;
        QTest::newRow("one value") << 1 << 8 << 0;
        QTest::newRow("odd range") << 7 << 35 << 0;
        QTest::newRow("range of a byte") << 256 << 30 << 0;
        QTest::newRow("second try in the last register") << 40 << 61 << 59;
        QTest::newRow("second try in the first") << 40 << 5 << 3;
        QTest::newRow("second try in a whole block") << 40 << 64 << 27;
        QTest::newRow("second try on a block's last draw") << 40 << 64 << 64;
    }
    void drawsComputedSideBySideAreTheSourcesDraws() {
        if (!RandomSource::Lookahead::HasPeekWide()) QSKIP(kOneAfterAnotherOnly);
        QFETCH(int, n);
        QFETCH(int, count);
        QFETCH(int, secondTryAt);
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            RandomSource source;
            // The state a draw reaches is 0, whose output 0 lies in Lemire's rejection zone.
            source.Seed(secondTryAt > 0 ? 0 - std::uint64_t(secondTryAt) * RandomSource::kWeyl
                                        : seed * 0x9e3779b97f4a7c15ULL);
            std::uint8_t ahead[64];
            const bool exact =
                source.Borrow().PeekWide(std::uint32_t(n), std::size_t(count), ahead);
            QCOMPARE(exact, secondTryAt == 0);
            const int drawn = secondTryAt > 0 ? secondTryAt - 1 : count;
            for (int i = 0; i < drawn; ++i)
                QCOMPARE(std::uint32_t(ahead[std::size_t(i)]),
                         source.RandomBelow(std::uint32_t(n)));
        }
    }

    // Side by side, only the high half of a mixed draw is multiplied by the range; where the
    // low word of that product lies so near 2^32 that the low half's product could carry into
    // the value, the block goes down the exact road, which here finds no second try: the values
    // must then be the exact ones, whether the carry happens or not. The states were found by
    // search (a few in 10^9 of them do this for a range of 40).
    void aDrawNearACarryIsExact_data() {
        QTest::addColumn<quint64>("state");  // the state at which the draw is mixed
        QTest::addColumn<int>("draw");       // which draw of the block, 1..64
        QTest::addColumn<bool>("carries");
        const quint64 carrying = 0x1e0d0aae9640ef3aULL;
        const quint64 notCarrying = 0x4d15369effa88187ULL;
        QTest::newRow("a carry, first draw") << carrying << 1 << true;
        QTest::newRow("a carry, mid-register") << carrying << 30 << true;
        QTest::newRow("a carry, the block's last draw") << carrying << 64 << true;
        QTest::newRow("near a carry that does not happen") << notCarrying << 41 << false;
    }
    void aDrawNearACarryIsExact() {
        if (!RandomSource::Lookahead::HasPeekWide()) QSKIP(kOneAfterAnotherOnly);
        QFETCH(quint64, state);
        QFETCH(int, draw);
        QFETCH(bool, carries);
        // wyrand's mix of the state, and Lemire's range step of it for 40, worked out here.
        constexpr std::uint64_t kMixer = 0xe7037ed1a0b428dbULL;
        __extension__ typedef unsigned __int128 Wide;
        const Wide product = Wide(state) * (state ^ kMixer);
        const std::uint64_t x = std::uint64_t(product >> 64) ^ std::uint64_t(product);
        const std::uint64_t top = (x >> 32) * 40;  // the product side by side
        const Wide exact = Wide(x) * 40;
        QVERIFY2(std::uint32_t(std::uint32_t(top) + 39) < 40, "the state is not near a carry");
        // Lemire's test: a low half below the range (and below 2^64 mod 40 = 16) draws again.
        QVERIFY2(std::uint64_t(exact) >= 40, "the draw may need a second try");
        QCOMPARE(std::uint32_t(exact >> 64) != std::uint32_t(top >> 32), carries);

        RandomSource source;
        source.Seed(state - std::uint64_t(draw) * RandomSource::kWeyl);
        std::uint8_t ahead[64];
        QVERIFY(source.Borrow().PeekWide(40, 64, ahead));  // exact: no draw needs a second try
        for (int i = 0; i < 64; ++i)
            QCOMPARE(std::uint32_t(ahead[std::size_t(i)]), source.RandomBelow(40));
    }

    // The generator takes a faster road than drawing one symbol at a time; it must deal exactly
    // what the plain one-at-a-time draws of the same source deal, with draws computed ahead one
    // after another and (where the processor can) side by side.
    void shiftsDealWhatPlainDrawsDeal_data() {
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("one after another") << false;
        QTest::newRow("side by side") << true;
    }
    void shiftsDealWhatPlainDrawsDeal() {
        QFETCH(bool, sideBySide);
        if (sideBySide && !RandomSource::Lookahead::HasPeekWide()) QSKIP(kOneAfterAnotherOnly);
        RandomSource fast;
        fast.SetWideLookahead(sideBySide);
        RandomSource twin;
        RandomSource plain;
        plain.SetScript([&twin](std::uint32_t n) { return twin.RandomBelow(n); });
        for (std::uint64_t seed : {1ULL, 2ULL, 0xdeadbeefULL}) {
            fast.Seed(seed);
            twin.Seed(seed);
            MachineState a, b;
            DealOpeningScreen(a, fast);
            DealOpeningScreen(b, plain);
            for (int i = 0; i < 100000; ++i) {
                for (int r = 0; r < kReelCount; ++r)
                    a.ReelSpinning[std::size_t(r)] = b.ReelSpinning[std::size_t(r)] =
                        (i * 7 >> r) & 1;
                ShiftReels(a, fast);
                ShiftReels(b, plain);
                if (a.ReelWindow != b.ReelWindow)
                    QFAIL(qPrintable(QString("apart at shift %1").arg(i)));
            }
            QCOMPARE(fast.RandomBelow(1000000), twin.RandomBelow(1000000));
        }
    }

    // Runs of steps (a whole spin at once) compute their draws ahead in blocks; they too must deal
    // exactly what plain draws deal, across block ends, beyond what was computed ahead, and
    // around a draw that needs a second try of the source.
    void runsOfStepsDealWhatPlainDrawsDeal_data() {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("secondTryAt");  // 0: no draw needs one
        QTest::addColumn<bool>("sideBySide");
        const QList<int> spin{8, 12, 15, 18, 21};
        for (bool sideBySide : {false, true}) {
            auto row = [sideBySide](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", name,
                                     sideBySide ? "side by side" : "one after another");
            };
            row("a spin") << spin << 0 << sideBySide;
            row("no reel moves") << QList<int>{0, 0, 0, 0, 0} << 0 << sideBySide;
            row("one reel, many blocks") << QList<int>{0, 0, 300, 0, 0} << 0 << sideBySide;
            row("uneven reels") << QList<int>{40, 3, 0, 77, 9} << 0 << sideBySide;
            row("second try in the first batch") << spin << 5 << sideBySide;
            row("second try in the next block") << spin << 70 << sideBySide;
            row("second try past the draws computed ahead")
                << QList<int>{30, 30, 30, 30, 30} << 140 << sideBySide;
        }
    }
    void runsOfStepsDealWhatPlainDrawsDeal() {
        QFETCH(QList<int>, steps);
        QFETCH(int, secondTryAt);
        QFETCH(bool, sideBySide);
        if (sideBySide && !RandomSource::Lookahead::HasPeekWide()) QSKIP(kOneAfterAnotherOnly);
        ReelSteps run{};
        for (std::size_t r = 0; r < kReelCount; ++r) run[r] = std::uint32_t(steps[qsizetype(r)]);
        RandomSource fast;
        fast.SetWideLookahead(sideBySide);
        RandomSource twin;
        RandomSource plain;
        plain.SetScript([&twin](std::uint32_t n) { return twin.RandomBelow(n); });
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            fast.Seed(seed);
            twin.Seed(seed);
            MachineState a, b;
            DealOpeningScreen(a, fast);
            DealOpeningScreen(b, plain);
            if (secondTryAt > 0) {
                // The state the draw reaches is 0, whose output 0 lies in Lemire's rejection zone.
                const std::uint64_t zero = 0 - std::uint64_t(secondTryAt) * RandomSource::kWeyl;
                fast.Seed(zero + seed % 2 * RandomSource::kWeyl);
                twin.Seed(zero + seed % 2 * RandomSource::kWeyl);
            }
            ShiftReelSteps(a, fast, run);
            ShiftReelSteps(b, plain, run);
            QCOMPARE(a.ReelWindow, b.ReelWindow);
            QCOMPARE(fast.RandomBelow(1000000), twin.RandomBelow(1000000));
        }
    }

    void aLongRunKeepsTheRulesAndLeavesStoppedReelsAlone() {
        MachineState state;
        RandomSource random;
        random.Seed(2024);
        DealOpeningScreen(state, random);
        for (int i = 0; i < 200000; ++i) {
            const auto before = state.ReelWindow;
            for (int r = 0; r < kReelCount; ++r) state.ReelSpinning[std::size_t(r)] = (i >> r) & 1;
            ShiftReels(state, random);
            for (int r = 0; r < kReelCount; ++r)
                if (!state.ReelSpinning[std::size_t(r)])
                    QCOMPARE(state.ReelWindow[std::size_t(r)], before[std::size_t(r)]);
            if (i % 97 == 0) VerifyReelRules(state);
        }
        VerifyReelRules(state);
    }

    void theExactSharesMatchTheRulesCard() {
        const auto share = math::VisibleShare(1);
        double total = 0;
        for (double v : share) total += v;
        QVERIFY(std::abs(total - 1) < 1e-12);
        QVERIFY(std::abs(share[Kafe] - 0.12) < 0.005);
        QVERIFY(std::abs(share[Vodka] - 0.06) < 0.005);
        for (SymbolId s : {Bonus, Skater, X2}) QVERIFY(std::abs(share[s] - 0.034) < 0.002);
        QCOMPARE(share[X5], 0.0);
    }

    // Reel 2's visible cells over a long real run against the exact shares. Neighbouring draws
    // are correlated, so the tolerance is five standard errors of independent draws, doubled.
    void reelTwoShowsItsExactLongRunShares() {
        const auto exact = math::VisibleShare(1);
        MachineState state;
        RandomSource random;
        random.Seed(99);
        DealOpeningScreen(state, random);
        state.ReelSpinning = {false, true, false, false, false};
        const int steps = 1000000;
        std::array<int, 16> seen{};
        for (int i = 0; i < steps; ++i) {
            ShiftReels(state, random);
            ++seen[state.ReelWindow[1][2]];  // the middle row
        }
        for (int s = 1; s <= 15; ++s) {
            const double p = exact[std::size_t(s)];
            const double tolerance = 2 * 5 * std::sqrt(p * (1 - p) / steps) + 1e-12;
            const double observed = double(seen[std::size_t(s)]) / steps;
            QVERIFY2(std::abs(observed - p) <= tolerance,
                     qPrintable(QString("symbol %1: %2 against %3").arg(s).arg(observed).arg(p)));
        }
    }
};

QTEST_APPLESS_MAIN(ReelGeneratorTest)
#include "test_ReelGenerator.moc"
