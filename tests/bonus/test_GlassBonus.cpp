// The glass pick's rules: the deal of the fifteen sums and the picking until one sum has shown
// three times.
#include <QTest>

#include <algorithm>
#include <map>
#include <numeric>

#include "GlassBonus.h"
#include "Screens.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// A dealt pyramid at GlassBase 4, glasses 1..15, as factors of the base:
//   top      5  150  10
//   middle   20  50   5  10  150
//   bottom   20  50  50   5  20  150  10
// so the sums are 20 (glasses 1, 6, 12), 40 (3, 7, 15), 80 (4, 9, 13), 200 (5, 10, 11) and
// 600 (2, 8, 14).
GlassBonus DealtPyramid(MachineState& state) {
    state.GlassBase = 4;
    GlassBonus bonus;
    constexpr std::array<std::uint32_t, kGlassCount> factors{5,  150, 10, 20, 50, 5,   10, 150,
                                                             20, 50,  50, 5,  20, 150, 10};
    for (std::size_t g = 0; g < factors.size(); ++g) bonus.Values[g] = 4 * factors[g];
    bonus.GlassPickOpen = true;
    return bonus;
}

char Letter(GlassOutcome click) {
    switch (click) {
        case GlassOutcome::Ignored:
            return 'I';
        case GlassOutcome::Opened:
            return 'O';
        case GlassOutcome::Decided:
            return 'D';
    }
    return '?';
}

}  // namespace

class GlassBonusTest : public QObject {
    Q_OBJECT
private slots:
    void theDealFollowsTheDraws_data() {
        QTest::addColumn<uint>("glassBase");
        QTest::addColumn<QList<uint>>("draws");
        QTest::addColumn<QList<uint>>("values");  // under glasses 1..15
        QTest::newRow("in glass order, three Bonus")
            << 3u << QList<uint>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}
            << QList<uint>{15, 15, 15, 30, 30, 30, 60, 60, 60, 150, 150, 150, 450, 450, 450};
        QTest::newRow("backwards, five Bonus")
            << 5u << QList<uint>{14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}
            << QList<uint>{750, 750, 750, 250, 250, 250, 100, 100, 100, 50, 50, 50, 25, 25, 25};
        // A glass already filled is drawn again; the last sum waits for the one empty glass.
        QTest::newRow("taken glasses drawn again, four Bonus")
            << 4u << QList<uint>{7, 7, 7,  0, 0, 14, 3,  9, 1,  12, 5,  11, 2, 13, 6,
                                 7, 0, 14, 3, 9, 1,  12, 5, 11, 2,  13, 6,  8, 10, 4}
            << QList<uint>{20, 40, 200, 40, 600, 80, 200, 20, 600, 40, 600, 80, 80, 200, 20};
    }
    void theDealFollowsTheDraws() {
        QFETCH(uint, glassBase);
        QFETCH(QList<uint>, draws);
        QFETCH(QList<uint>, values);
        RandomSource random;
        ScriptedDraws script(random);
        for (uint d : draws) script.Add(d);
        const GlassValues dealt = DealGlassValues(glassBase, random);
        QCOMPARE(QList<uint>(dealt.begin(), dealt.end()), values);
        QCOMPARE(script.Left(), std::size_t{0});
        QCOMPARE(script.LastRange(), 15u);
    }

    // Every real deal puts each of the five sums under exactly three glasses and leaves none
    // empty; over many deals every glass holds every sum at times.
    void realDealsHoldEachSumThreeTimes_data() {
        QTest::addColumn<uint>("glassBase");
        QTest::newRow("three Bonus") << 3u;
        QTest::newRow("four Bonus") << 4u;
        QTest::newRow("five Bonus") << 5u;
    }
    void realDealsHoldEachSumThreeTimes() {
        QFETCH(uint, glassBase);
        RandomSource random;
        random.Seed(glassBase * 7919u);
        std::array<std::map<std::uint32_t, int>, kGlassCount> seenUnder{};
        for (int deal = 0; deal < 2000; ++deal) {
            const GlassValues dealt = DealGlassValues(glassBase, random);
            for (std::uint32_t factor : kGlassTiers)
                QCOMPARE(int(std::count(dealt.begin(), dealt.end(), glassBase * factor)), 3);
            QCOMPARE(int(std::count(dealt.begin(), dealt.end(), 0u)), 0);
            for (std::size_t g = 0; g < dealt.size(); ++g) ++seenUnder[g][dealt[g]];
        }
        for (const auto& sums : seenUnder) QCOMPARE(sums.size(), kGlassTiers.size());
    }

    // The window comes up with no prize, no glass open and a fresh deal at the current base.
    void openingClearsTheLastPick() {
        MachineState state;
        GlassBonus bonus = DealtPyramid(state);
        bonus.GlassPickOpen = false;
        bonus.TierHits = {2, 1, 2, 0, 3};
        bonus.Opened.fill(true);
        state.GlassPrize = 600;
        state.GlassBase = 3;
        RandomSource random;
        random.Seed(1);
        OpenGlassPick(bonus, state, random);
        QVERIFY(bonus.GlassPickOpen);
        QCOMPARE(state.GlassPrize, 0u);
        QCOMPARE(bonus.TierHits, (std::array<std::uint8_t, 5>{}));
        QVERIFY(std::none_of(bonus.Opened.begin(), bonus.Opened.end(), [](bool o) { return o; }));
        QCOMPARE(int(std::count(bonus.Values.begin(), bonus.Values.end(), 450u)), 3);
    }

    // Clicks on the pyramid above; each click's outcome: O opened, I ignored, D decided.
    void picksUntilASumShowsThreeTimes_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("outcomes");
        QTest::addColumn<uint>("prize");
        QTest::newRow("the earliest end: the third pick") << QList<int>{2, 8, 14} << "OOD" << 600u;
        QTest::newRow("the latest end: the eleventh different glass")
            << QList<int>{1, 6, 3, 7, 4, 9, 5, 10, 2, 8, 13} << "OOOOOOOOOOD" << 80u;
        QTest::newRow("another tier between does not break the count")
            << QList<int>{5, 1, 10, 15, 11} << "OOOOD" << 200u;
        QTest::newRow("an open glass does not count again")
            << QList<int>{2, 2, 2, 8, 8} << "OIIOI" << 0u;
        QTest::newRow("an open glass does not count again, the third x150 still wins")
            << QList<int>{2, 2, 2, 8, 8, 14} << "OIIOID" << 600u;
        QTest::newRow("clicks after the decision are ignored")
            << QList<int>{1, 6, 12, 15, 3} << "OODII" << 20u;
    }
    void picksUntilASumShowsThreeTimes() {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, outcomes);
        QFETCH(uint, prize);
        MachineState state;
        GlassBonus bonus = DealtPyramid(state);
        QString seen;
        bool decided = false;
        for (int glass : clicks) {
            const GlassOutcome click = PickGlass(bonus, state, glass);
            seen += QLatin1Char(Letter(click));
            decided = decided || click == GlassOutcome::Decided;
            QCOMPARE(bonus.GlassPickOpen, !decided);
            if (!decided) QCOMPARE(state.GlassPrize, 0u);
        }
        QCOMPARE(seen, outcomes);
        QCOMPARE(state.GlassPrize, prize);
    }

    // The glasses marked as the match once the pick is decided: the three the player opened that
    // showed the won sum, on the pyramid above; none while the pick is undecided.
    void theMatchIsTheThreeOpenedGlassesOfTheWonSum_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("the third pick") << QList<int>{2, 8, 14} << QList<int>{2, 8, 14};
        QTest::newRow("the eleventh glass, two of every other sum open")
            << QList<int>{1, 6, 3, 7, 4, 9, 5, 10, 2, 8, 13} << QList<int>{4, 9, 13};
        QTest::newRow("another sum between")
            << QList<int>{5, 1, 10, 15, 11} << QList<int>{5, 10, 11};
        QTest::newRow("undecided: nothing marked") << QList<int>{2, 2, 2, 8, 8} << QList<int>{};
        QTest::newRow("clicks after the decision mark nothing more")
            << QList<int>{1, 6, 12, 15, 3} << QList<int>{1, 6, 12};
    }
    void theMatchIsTheThreeOpenedGlassesOfTheWonSum() {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, marked);
        MachineState state;
        GlassBonus bonus = DealtPyramid(state);
        for (int glass : clicks) PickGlass(bonus, state, glass);
        const std::array<bool, kGlassCount> matched = MatchedGlasses(bonus, state);
        QList<int> seen;
        for (int glass = 1; glass <= kGlassCount; ++glass)
            if (matched[std::size_t(glass - 1)]) seen << glass;
        QCOMPARE(seen, marked);
    }

    // Whatever the deal and whichever different glasses the player opens, the pick ends between
    // the third and the eleventh glass, with the one sum that has shown three times.
    void everyPickEndsByTheEleventhGlass() {
        RandomSource random;
        random.Seed(77);
        std::array<int, kGlassCount + 1> endedAt{};
        for (int bonus = 0; bonus < 3000; ++bonus) {
            MachineState state;
            state.GlassBase = 3 + random.RandomBelow(3);
            GlassBonus pick;
            OpenGlassPick(pick, state, random);
            std::array<int, kGlassCount> order{};
            std::iota(order.begin(), order.end(), 1);
            for (int i = kGlassCount - 1; i > 0; --i)
                std::swap(order[std::size_t(i)], order[random.RandomBelow(std::uint32_t(i) + 1)]);
            int picks = 0;
            std::map<std::uint32_t, int> shown;
            GlassOutcome click = GlassOutcome::Opened;
            while (click != GlassOutcome::Decided) {
                QVERIFY(picks < kGlassCount);
                const int glass = order[std::size_t(picks++)];
                ++shown[pick.Values[std::size_t(glass - 1)]];
                click = PickGlass(pick, state, glass);
                QVERIFY(click != GlassOutcome::Ignored);
            }
            ++endedAt[std::size_t(picks)];
            QCOMPARE(shown[state.GlassPrize], 3);
            for (const auto& [sum, times] : shown)
                if (sum != state.GlassPrize) QVERIFY(times <= 2);
        }
        for (int picks = 0; picks < 3; ++picks) QCOMPARE(endedAt[std::size_t(picks)], 0);
        for (int picks = 12; picks <= kGlassCount; ++picks)
            QCOMPARE(endedAt[std::size_t(picks)], 0);
        QVERIFY(endedAt[3] > 0 && endedAt[11] > 0);
    }

    void aClickBeforeTheWindowOpensIsIgnored() {
        MachineState state;
        GlassBonus bonus = DealtPyramid(state);
        bonus.GlassPickOpen = false;
        QCOMPARE(PickGlass(bonus, state, 2), GlassOutcome::Ignored);
        QCOMPARE(bonus.TierHits, (std::array<std::uint8_t, 5>{}));
        QVERIFY(!bonus.Opened[1]);
    }
};

QTEST_APPLESS_MAIN(GlassBonusTest)
#include "test_GlassBonus.moc"
