// The glass window: the picked bottle's drink in every glass, a fresh deal at every show, picking
// until a sum has shown three times, the uncovering one glass every 300 ms, and no way out but
// the pick.
#include <QTest>

#include <algorithm>
#include <cmath>

#include "BonusTesting.h"
#include "Screens.h"
#include "WindowTesting.h"
#include "bonus/FittedLabel.h"
#include "bonus/Unit3.h"
#include "bonus/Unit4.h"
#include "kit/Artwork.h"
#include "kit/Picture.h"

using namespace zebrovanta;
using namespace zebrovanta::testing;

namespace {

// WCAG 2 relative luminance and contrast ratio of two colours.
double Luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct GlassWindow {
    MachineState state;
    RandomSource random;
    BlockingPause pause;
    TForm3 bottles{state, random, pause, nullptr};
    TForm4 form{state, random, pause, bottles, nullptr};
    ScriptedDraws draws{random};
    PauseLog pauses{pause, [this] { return Labels(); }};

    QString Labels() const {
        return LabelsAsSeen(
            kGlassCount, [this](int k) -> const QLabel& { return form.SumLabel(k); },
            kPickedValuePixels);
    }
    // Opens the window after a pick of the bottle with the multiplier, on three Bonus symbols:
    // the sums 15, 30, 60, 150 and 450 lie under glasses 1-3, 4-6, 7-9, 10-12 and 13-15.
    void Open(int bottle, int multiplier) {
        state.GlassBase = 3;
        state.BonusBottle = bottle;
        state.BonusMultiplier = multiplier;
        draws.Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        form.show();
    }
    bool GlassesHold(const QPixmap& drink) const {
        for (int k = 1; k <= kGlassCount; ++k)
            if (form.Glass(k).picture().cacheKey() != drink.cacheKey()) return false;
        return true;
    }
    bool GlassesEmpty() const {
        for (int k = 1; k <= kGlassCount; ++k)
            if (!form.Glass(k).picture().isNull()) return false;
        return true;
    }
};

}  // namespace

class GlassWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterGameFont(); }

    void theWindowIsFramedWithoutCaptionButtons() {
        GlassWindow w;
        QCOMPARE(w.form.windowTitle(), QString("Бонус"));
        QCOMPARE(w.form.size(), QSize(755, 460));
        QVERIFY(!w.form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(w.form.Chasha9->pos(), QPoint(28, 284));
        QCOMPARE(w.form.Label9->pos(), QPoint(58, 332));
    }

    // Every glass holds the picked bottle's drink and takes the drink's size; the corner shows
    // that bottle and its multiplier; the sums are hidden and empty; a fresh deal lies beneath.
    void theGlassesHoldThePickedBottlesDrink_data() {
        QTest::addColumn<int>("bottle");
        QTest::addColumn<QSize>("glassSize");
        QTest::newRow("vodka") << 1 << QSize(93, 120);
        QTest::newRow("cognac") << 2 << QSize(83, 113);
        QTest::newRow("rakia") << 3 << QSize(63, 111);
        QTest::newRow("wine") << 4 << QSize(57, 110);
        QTest::newRow("beer") << 5 << QSize(80, 98);
    }
    void theGlassesHoldThePickedBottlesDrink() {
        QFETCH(int, bottle);
        QFETCH(QSize, glassSize);
        GlassWindow w;
        w.state.GlassPrize = 99;
        w.Open(bottle, 4);
        QVERIFY(w.GlassesHold(w.form.DrinkOf(bottle)));
        QCOMPARE(w.form.Chasha14->geometry(), QRect(QPoint(526, 284), glassSize));
        QCOMPARE(w.form.Image2->picture().cacheKey(),
                 w.bottles.Bottle(bottle).picture().cacheKey());
        QCOMPARE(w.form.Label16->text(), QString("X4"));
        QCOMPARE(w.Labels(), QString(". . . . . . . . . . . . . . ."));
        QCOMPARE(w.state.GlassPrize, 0u);
        QCOMPARE(w.form.Pick.Values,
                 (GlassValues{15, 15, 15, 30, 30, 30, 60, 60, 60, 150, 150, 150, 450, 450, 450}));
        QCOMPARE(w.draws.Left(), std::size_t{0});
    }

    // With no bottle picked the glasses and the corner bottle keep what they showed, the
    // multiplier reads X0 and picking works as usual.
    void withoutAPickedBottleThePicturesStay() {
        GlassWindow w;
        w.Open(0, 0);
        QVERIFY(w.GlassesEmpty());
        QCOMPARE(w.form.Image2->picture().toImage(), w.bottles.Butilka1->picture().toImage());
        QCOMPARE(w.form.Label16->text(), QString("X0"));
        for (int glass : {1, 2, 3}) w.form.GlassClick(glass);
        QCOMPARE(w.state.GlassPrize, 15u);

        w.Open(3, 2);
        for (int glass : {10, 11, 12}) w.form.GlassClick(glass);
        w.Open(0, 0);
        QVERIFY(w.GlassesHold(w.form.DrinkOf(3)));
        QCOMPARE(w.form.Image2->picture().cacheKey(), w.bottles.Butilka3->picture().cacheKey());
        QCOMPARE(w.form.Label16->text(), QString("X0"));
        QVERIFY(w.form.Pick.GlassPickOpen);
    }

    // An opened glass shows its sum large at once and nothing pauses; clicking it again changes
    // nothing, so three clicks on one x150 glass do not win it.
    void anOpenGlassCountsOnce() {
        GlassWindow w;
        w.Open(2, 3);
        for (int click = 0; click < 3; ++click) w.form.Chasha14Click();
        QCOMPARE(w.Labels(), QString(". . . . . . . . . . . . . 450* ."));
        QVERIFY(w.form.Pick.GlassPickOpen);
        QCOMPARE(w.state.GlassPrize, 0u);
        QVERIFY(w.pauses.entries.empty());
        QVERIFY(w.form.isVisible());
    }

    // The third sum of a kind decides: the sums then uncover glass by glass at each 300 ms pause,
    // the last followed by 6000 ms, and the window closes. The opened glasses stay large.
    void theDecidingPickUncoversEveryGlass() {
        GlassWindow w;
        w.Open(5, 2);
        for (int glass : {13, 1, 14, 7}) w.form.GlassClick(glass);
        QVERIFY(w.pauses.entries.empty());
        w.form.GlassClick(15);
        QCOMPARE(w.state.GlassPrize, 450u);
        QCOMPARE(w.pauses.entries.size(), std::size_t{16});
        const QString opened[] = {"15*", ".", ".", ".", ".",    ".",    "60*", ".",
                                  ".",   ".", ".", ".", "450*", "450*", "450*"};
        const QString sums[] = {"15*", "15",  "15",  "30",  "30",   "30",   "60*", "60",
                                "60",  "150", "150", "150", "450*", "450*", "450*"};
        for (std::size_t pause = 0; pause < 16; ++pause) {
            const auto& entry = w.pauses.entries[pause];
            QCOMPARE(entry.window, &w.form);
            QCOMPARE(entry.milliseconds, pause < 15 ? 300 : 6000);
            // At pause j the first j - 1 glasses are uncovered besides the opened ones.
            QStringList expected;
            for (std::size_t g = 0; g < 15; ++g) expected << (g < pause ? sums[g] : opened[g]);
            QCOMPARE(entry.seen, expected.join(' '));
        }
        QVERIFY(!w.form.isVisible());
        QCOMPARE(w.form.result(), int(QDialog::Accepted));
    }

    // Clicks while the sums uncover, and after, are ignored.
    void laterClicksChangeNothing() {
        GlassWindow w;
        w.Open(1, 1);
        w.pauses.during = [&w] { w.form.Chasha10Click(); };
        for (int glass : {4, 5, 6}) w.form.GlassClick(glass);
        w.pauses.during = nullptr;
        w.form.Chasha11Click();
        w.form.Chasha12Click();
        QCOMPARE(w.state.GlassPrize, 30u);
        QCOMPARE(w.pauses.entries.size(), std::size_t{16});
        QCOMPARE(w.form.SumLabel(10).font().pixelSize(), kValuePixels);
    }

    // The next show hides every sum again and makes them all small.
    void theNextShowStartsAfresh() {
        GlassWindow w;
        w.Open(4, 5);
        for (int glass : {7, 8, 9}) w.form.GlassClick(glass);
        w.Open(4, 1);
        QCOMPARE(w.Labels(), QString(". . . . . . . . . . . . . . ."));
        for (int k = 1; k <= kGlassCount; ++k) {
            QCOMPARE(w.form.SumLabel(k).font().pixelSize(), kValuePixels);
            QCOMPARE(w.form.SumLabel(k).text(), QString());
        }
        QCOMPARE(w.state.GlassPrize, 0u);
        QCOMPARE(w.form.Label16->text(), QString("X1"));
    }

    void clickingAGlassOpensIt() {
        GlassWindow w;
        w.Open(1, 1);
        QTest::mouseClick(&w.form.Glass(6), Qt::LeftButton);
        QCOMPARE(w.Labels(), QString(". . . . . 30* . . . . . . . . ."));
    }

    // Neither the window manager's close nor Escape ends the modal show while picking: the
    // bonus cannot be lost without a prize.
    void onlyTheDecidingPickEndsTheWindow() {
        GlassWindow w;
        w.state.GlassBase = 4;
        w.state.BonusBottle = 2;
        w.state.BonusMultiplier = 3;
        w.draws.Add({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        bool refused = false;
        WhenModalOpens([&](QWidget& modal) {
            const bool closed = modal.close();
            QTest::keyClick(&modal, Qt::Key_Escape);
            refused = !closed && modal.isVisible();
            for (int glass : {10, 11, 12}) w.form.GlassClick(glass);
        });
        w.form.exec();
        QVERIFY(refused);
        QCOMPARE(w.state.GlassPrize, 200u);
    }

    // Once the pick is decided the three glasses of the match are ringed, all through the
    // uncovering; the next show rings none.
    void theMatchIsRingedWhileTheSumsUncover() {
        GlassWindow w;
        w.Open(5, 2);
        QList<QList<int>> ringedAtPauses;
        w.pauses.during = [&] { ringedAtPauses << w.form.RingedGlasses(); };
        for (int glass : {4, 13, 5, 1}) w.form.GlassClick(glass);
        QCOMPARE(w.form.RingedGlasses(), QList<int>{});
        w.form.GlassClick(6);
        QCOMPARE(w.state.GlassPrize, 30u);
        QCOMPARE(ringedAtPauses.size(), 16);
        for (const QList<int>& ringed : ringedAtPauses) QCOMPARE(ringed, (QList<int>{4, 5, 6}));
        w.Open(5, 2);
        QCOMPARE(w.form.RingedGlasses(), QList<int>{});
    }

    // Every sum's badge reads on every drink: its red on its yellow at 4.5:1 or better, and its
    // rim apart from the drink around it at 3:1 or better (the golden beer was the trouble).
    void everyBadgeReadsOnEveryDrink_data() {
        QTest::addColumn<int>("bottle");
        QTest::newRow("vodka") << 1;
        QTest::newRow("cognac") << 2;
        QTest::newRow("rakia") << 3;
        QTest::newRow("wine") << 4;
        QTest::newRow("beer") << 5;
    }
    void everyBadgeReadsOnEveryDrink() {
        QFETCH(int, bottle);
        GlassWindow w;
        w.Open(bottle, 1);
        w.form.GlassClick(7);  // one picked badge, large
        QLabel& badge = w.form.SumLabel(7);
        const double text = Contrast(badge.palette().color(QPalette::WindowText),
                                     badge.palette().color(QPalette::Window));
        QVERIFY2(text >= 4.5, qPrintable(QString("text on badge %1:1").arg(text, 0, 'f', 2)));
        // The drink's pixels in a band two pixels wide just outside the badges, small and large.
        const QImage drink = w.form.DrinkOf(bottle).toImage();
        const qreal ratio = drink.devicePixelRatio();
        const QColor rim = badge.palette().color(QPalette::WindowText);
        std::vector<double> around;
        for (int pixels : {kValuePixels, kPickedValuePixels}) {
            QLabel* label = &badge;
            SetFittedPixelSize(*label, pixels);
            SetFittedText(*label, "450");
            const QRect onGlass = label->geometry().translated(-w.form.Glass(7).pos());
            const QRect band = onGlass.adjusted(-2, -2, 2, 2);
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x) {
                    if (onGlass.contains(x, y)) continue;
                    const QPoint at(int(x * ratio), int(y * ratio));
                    if (drink.rect().contains(at))
                        around.push_back(Contrast(rim, drink.pixelColor(at)));
                }
        }
        QVERIFY(!around.empty());
        std::sort(around.begin(), around.end());
        const double median = around[around.size() / 2];
        qInfo("%s: text on badge %.2f:1, rim on the drink around it: median %.2f:1, lowest %.2f:1",
              QTest::currentDataTag(), text, median, around.front());
        QVERIFY2(median >= 3.0, qPrintable(QString("rim on drink %1:1").arg(median, 0, 'f', 2)));
    }
};

QTEST_MAIN(GlassWindowTest)
#include "test_GlassWindow.moc"
