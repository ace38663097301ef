// The payline table's own properties.
#include <QTest>

#include <set>

#include "Paylines.h"

using namespace zebrovanta;

class PaylinesTest : public QObject {
    Q_OBJECT
private slots:
    void everyLineIsDifferentAndUsesVisibleRows() {
        std::set<Payline> seen;
        for (const Payline& line : PaylineTable) {
            for (auto row : line) QVERIFY(row >= 1 && row <= 3);
            QVERIFY(seen.insert(line).second);
        }
        QCOMPARE(seen.size(), std::size_t(50));
    }
    void theFirstThreeLinesAreTheMiddleTopAndBottomRows() {
        QCOMPARE(PaylineTable[0], (Payline{2, 2, 2, 2, 2}));
        QCOMPARE(PaylineTable[1], (Payline{1, 1, 1, 1, 1}));
        QCOMPARE(PaylineTable[2], (Payline{3, 3, 3, 3, 3}));
    }
    // Lines 2k and 2k+1 mirror each other top to bottom for k = 1..24; line 50 has no partner.
    void linesComeInMirrorPairs() {
        auto mirror = [](Payline line) {
            for (auto& row : line) row = static_cast<std::uint8_t>(4 - row);
            return line;
        };
        QCOMPARE(mirror(PaylineTable[0]), PaylineTable[0]);
        for (int k = 1; k <= 24; ++k)
            QCOMPARE(mirror(PaylineTable[static_cast<std::size_t>(2 * k - 1)]),
                     PaylineTable[static_cast<std::size_t>(2 * k)]);
        const Payline last = mirror(PaylineTable[49]);
        for (const Payline& line : PaylineTable) QVERIFY(line != last);
    }
    void spotChecksAgainstTheRulesCard() {
        QCOMPARE(PaylineTable[3], (Payline{1, 2, 3, 2, 1}));
        QCOMPARE(PaylineTable[29], (Payline{3, 1, 2, 3, 1}));
        QCOMPARE(PaylineTable[49], (Payline{1, 3, 3, 1, 3}));
    }
};

QTEST_APPLESS_MAIN(PaylinesTest)
#include "test_Paylines.moc"
