// The reel display: opaque copies of the cell pictures at each reel's offset, clipped to the
// area, smeared while a reel moves fast, and the winning lines drawn over them with the cells
// that paid framed.
#include <QTest>

#include "LineEvaluation.h"
#include "Screens.h"
#include "SpinCycle.h"
#include "app/MotionBlur.h"
#include "app/ReelArea.h"

using namespace zebrovanta;

namespace {

// Cell c of every reel shows a plain colour of its own, so a pixel tells which cell it came from.
const QColor kCellColour[4] = {QColor(250, 0, 0), QColor(0, 250, 0), QColor(0, 0, 250),
                               QColor(250, 250, 0)};

MachineState FourCellScreen(ReelArea& area) {
    for (int s = 1; s <= 4; ++s) {
        area.Image[std::size_t(s)] =
            QImage(125 * area.Scale(), 125 * area.Scale(), QImage::Format_RGB32);
        area.Image[std::size_t(s)].fill(kCellColour[s - 1]);
    }
    MachineState state;
    for (auto& cells : state.ReelWindow) cells = {1, 2, 3, 4};
    area.AssignCellPictures(state);
    return state;
}

QColor At(const ReelArea& area, int x, int y) {
    return area.Canvas().pixelColor(x * area.Scale(), y * area.Scale());
}

// Every symbol a white picture; a screen of them shows nothing but what is drawn over it.
void WhiteSymbols(ReelArea& area) {
    for (int s = 1; s <= kSymbolCount; ++s) {
        area.Image[std::size_t(s)] =
            QImage(125 * area.Scale(), 125 * area.Scale(), QImage::Format_RGB32);
        area.Image[std::size_t(s)].fill(Qt::white);
    }
}

// Every symbol white with one black bar across it, 10 px high in the middle, and its smeared
// copies: a sharp picture has only black and white in it, a smeared one greys.
void BarredSymbols(ReelArea& area) {
    const int scale = area.Scale();
    for (int s = 1; s <= kSymbolCount; ++s) {
        QImage picture(125 * scale, 125 * scale, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int y = 58 * scale; y < 68 * scale; ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(0, 0, 0));
        area.Image[std::size_t(s)] = picture;
    }
    area.Blurred = BlurredSymbols(area.Image, scale);
}

// Whether the column of reel r (0..4) shows any grey: a smeared bar.
bool ReelLooksSmeared(const ReelArea& area, int reel) {
    const int x = (125 * reel + 30) * area.Scale();
    for (int y = 0; y < area.Canvas().height(); ++y) {
        const int grey = qGreen(area.Canvas().pixel(x, y));
        if (grey > 20 && grey < 235) return true;
    }
    return false;
}

}  // namespace

class ReelAreaTest : public QObject {
    Q_OBJECT
private slots:
    void cellsLandAtTheirReelsOffset_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QList<int>>("rowsAtY");  // pairs of y and the cell shown there
        QTest::newRow("at rest") << 1 << -125 << QList<int>{0, 1, 124, 1, 125, 2, 250, 3, 374, 3};
        QTest::newRow("five short of a step")
            << 1 << -5 << QList<int>{0, 0, 119, 0, 120, 1, 244, 1, 245, 2, 369, 2, 370, 3, 374, 3};
        QTest::newRow("a whole step down") << 1 << 0 << QList<int>{0, 0, 124, 0, 125, 1, 374, 2};
        QTest::newRow("five short at ratio 2")
            << 2 << -5 << QList<int>{0, 0, 119, 0, 120, 1, 370, 3, 374, 3};
    }
    void cellsLandAtTheirReelsOffset() {
        QFETCH(int, scale);
        QFETCH(int, offset);
        QFETCH(QList<int>, rowsAtY);
        ReelArea area(nullptr, scale);
        MachineState state = FourCellScreen(area);
        state.ReelOffset = {-125, offset, -125, -125, -125};
        area.PaintReels(state);
        for (qsizetype i = 0; i < rowsAtY.size(); i += 2) {
            const int y = rowsAtY[i];
            QCOMPARE(At(area, 130, y), kCellColour[rowsAtY[i + 1]]);
            QCOMPARE(At(area, 249, y), kCellColour[rowsAtY[i + 1]]);  // the reel's last column
        }
        // The neighbours stay at rest beside the moving reel.
        QCOMPARE(At(area, 124, 0), kCellColour[1]);
        QCOMPARE(At(area, 255, 0), kCellColour[1]);
    }

    void aValueOutsideTheSymbolsKeepsTheOldPicture() {
        ReelArea area(nullptr, 1);
        MachineState state = FourCellScreen(area);
        state.ReelWindow[0][1] = 0;
        state.ReelWindow[1][1] = 99;
        area.AssignCellPictures(state);
        area.PaintReels(state);
        QCOMPARE(At(area, 10, 10), kCellColour[1]);
        QCOMPARE(At(area, 140, 10), kCellColour[1]);
    }

    // While a reel runs fast its cells show their symbols' smeared copies; a value outside the
    // symbols there keeps the cell's picture too, smeared, and the reader still reads the symbol
    // it shows. (The smeared copies were once looked up by the value itself: 200 read far past
    // them.)
    void aValueOutsideTheSymbolsKeepsItsPictureOnAFastReel_data() {
        QTest::addColumn<int>("value");
        for (int value : {0, 16, 99, 200, 255}) QTest::addRow("%d", value) << value;
    }
    void aValueOutsideTheSymbolsKeepsItsPictureOnAFastReel() {
        QFETCH(int, value);
        ReelArea area(nullptr, 1);
        MachineState state = FourCellScreen(area);
        // Each symbol's smeared copies a plain colour of their own, unlike its sharp picture.
        const auto smearedColour = [](int symbol) { return QColor(20 * symbol, 90, 160); };
        for (SymbolPictures& step : area.Blurred)
            for (int s = 1; s <= 4; ++s) {
                step[std::size_t(s)] = QImage(125, 125, QImage::Format_RGB32);
                step[std::size_t(s)].fill(smearedColour(s));
            }
        // Full speed: every reel moving, 60 px into a step.
        state.SpinStep = 0;
        state.SpinOffset = -65;
        state.ReelSpinning = {true, true, true, true, true};
        state.ReelOffset = {-65, -65, -65, -65, -65};
        state.ReelWindow[0][2] = SymbolId(value);  // reel 1's middle cell held symbol 3
        area.AssignCellPictures(state);
        area.PaintReels(state);
        QCOMPARE(At(area, 10, -65 + 2 * 125 + 10), smearedColour(3));
        QCOMPARE(At(area, 135, -65 + 2 * 125 + 10), smearedColour(3));  // reel 2, as given
        QCOMPARE(area.ShownSymbol(2, 0), SymbolId(3));
    }

    void lineFourIsARedPolylineThroughItsSevenPoints() {
        const auto points = WinLinePoints(4);
        const std::array<QPoint, 7> expected{QPoint(10, 62),   QPoint(62, 62),   QPoint(187, 187),
                                             QPoint(312, 312), QPoint(437, 187), QPoint(562, 62),
                                             QPoint(615, 62)};
        QCOMPARE(points, expected);
        ReelArea area(nullptr, 1);
        MachineState state = FourCellScreen(area);
        area.PaintReels(state);
        state.LineWins[3] = 1;
        area.DrawWinLines(state);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const QPoint middle = (points[i] + points[i + 1]) / 2;
            QCOMPARE(At(area, points[i].x(), points[i].y()), QColor(Qt::red));
            QCOMPARE(At(area, middle.x(), middle.y()), QColor(Qt::red));
        }
        // 5 px wide, two pixels each side, and a pixel of dark edge beyond.
        QCOMPARE(At(area, 40, 62 + 2), QColor(Qt::red));
        QVERIFY(At(area, 40, 62 + 3).green() < 30);
        QCOMPARE(At(area, 40, 62 + 4), kCellColour[1]);
        QCOMPARE(At(area, 5, 62), kCellColour[1]);  // the lead-in starts at x = 10
        // The next paint of the reels wipes the line out.
        area.PaintReels(state);
        QCOMPARE(At(area, 187, 187), kCellColour[2]);
    }

    void straightLinesRunAtTheirRowsHeight() {
        ReelArea area(nullptr, 1);
        MachineState state = FourCellScreen(area);
        area.PaintReels(state);
        state.LineWins[0] = state.LineWins[1] = state.LineWins[2] = 1;
        area.DrawWinLines(state);
        for (int x : {10, 100, 300, 615})
            for (int y : {187, 62, 312}) QCOMPARE(At(area, x, y), QColor(Qt::red));
    }

    // A box along the column: a one-pixel black row in white spreads over the `length` rows
    // centred on it (odd lengths; an even one takes the next odd), each 1/length dark.
    void theBlurSmearsAlongTheColumnOnly() {
        QImage picture(9, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int x = 0; x < 9; ++x) picture.setPixel(x, 20, qRgb(0, 0, 0));
        picture.setPixel(4, 10, qRgb(255, 0, 0));
        const QImage blurred = VerticalMotionBlur(picture, 4);  // five rows
        for (int y = 0; y < 40; ++y) {
            const int expected = y >= 18 && y <= 22 ? 204 : 255;  // 255 x 4/5
            QCOMPARE(qGreen(blurred.pixel(0, y)), expected);
        }
        // The red dot smears down its own column and nowhere beside it.
        QCOMPARE(blurred.pixel(4, 12), qRgb(255, 204, 204));
        QCOMPARE(blurred.pixel(3, 12), qRgb(255, 255, 255));
        QCOMPARE(blurred.pixel(4, 13), qRgb(255, 255, 255));
        // The edge rows are held: a white edge stays white.
        QCOMPARE(blurred.pixel(0, 0), qRgb(255, 255, 255));
    }

    // Which reels are smeared at each stage of a spin: those moving at 1000 px/s or more (the
    // 1, 5 and 10 ms ticks); a reel that has stopped, the slow last stages, the opening screen
    // (whose reels keep their moving flags) and the reels at rest are sharp.
    void fastReelsAreSmearedAndTheRestSharp_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("spinStep");
        QTest::addColumn<int>("spinOffset");
        QTest::addColumn<QString>("smeared");  // reels 1..5: S smeared, - sharp
        QTest::newRow("the opening screen") << 1 << 0 << -125 << "-----";
        QTest::newRow("full speed") << 1 << 0 << -65 << "SSSSS";
        QTest::newRow("full speed at ratio 2") << 2 << 3 << -125 << "SSSSS";
        QTest::newRow("reel 1 stopped") << 1 << 8 << -65 << "-SSSS";
        QTest::newRow("reels 1 and 2 stopped") << 2 << 12 << -35 << "--SSS";
        QTest::newRow("the two last reels settle") << 1 << 15 << -65 << "-----";
        QTest::newRow("the last reel settles") << 1 << 18 << -5 << "-----";
    }
    void fastReelsAreSmearedAndTheRestSharp() {
        QFETCH(int, scale);
        QFETCH(int, spinStep);
        QFETCH(int, spinOffset);
        QFETCH(QString, smeared);
        ReelArea area(nullptr, scale);
        BarredSymbols(area);
        MachineState state;
        for (auto& cells : state.ReelWindow) cells = {1, 2, 3, 4};
        area.AssignCellPictures(state);
        state.SpinStep = std::uint32_t(spinStep);
        state.SpinOffset = spinOffset;
        const int stopped = ReelsStopped(state.SpinStep);
        for (int r = 0; r < kReelCount; ++r) {
            state.ReelSpinning[std::size_t(r)] = r >= stopped;
            state.ReelOffset[std::size_t(r)] = r >= stopped ? spinOffset : -125;
        }
        area.PaintReels(state);
        QString seen;
        for (int r = 0; r < kReelCount; ++r) seen += ReelLooksSmeared(area, r) ? 'S' : '-';
        QCOMPARE(seen, smeared);
        // Once the spin is over every reel is sharp again, and the repaint between spins knows
        // a smeared canvas is out of date.
        StopReels(state);
        if (smeared.contains('S')) QVERIFY(!area.Shows(state));
        area.PaintReels(state);
        for (int r = 0; r < kReelCount; ++r) QVERIFY(!ReelLooksSmeared(area, r));
        QVERIFY(area.Shows(state));
    }

    // The lines are smooth on their slopes, sharp on the straight, 5 px of red with a dark
    // pixel's edge each side, at both device-pixel ratios.
    void winLinesAreSmoothAndEdged_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }
    void winLinesAreSmoothAndEdged() {
        QFETCH(int, scale);
        ReelArea area(nullptr, scale);
        WhiteSymbols(area);
        MachineState state;
        for (auto& cells : state.ReelWindow) cells = {1, 2, 3, 4};
        area.AssignCellPictures(state);
        area.PaintReels(state);
        state.LineWins[1] = 1;  // line 2: the top row, straight
        state.LineWins[3] = 1;  // line 4: down from the top-left to the bottom of reel 3
        area.DrawWinLines(state);
        const QImage& canvas = area.Canvas();
        const QColor red(Qt::red), white(Qt::white);
        // Across the straight line 2 at x = 100, in device pixels: red rows 60..64 (times the
        // ratio), one logical pixel of dark edge above and below, then white.
        const int x = 100 * scale;
        for (int y = 58 * scale; y < 67 * scale; ++y) {
            const int logical = y / scale;
            const QColor c = canvas.pixelColor(x, y);
            if (logical >= 60 && logical <= 64)
                QCOMPARE(c, red);
            else if (logical == 59 || logical == 65)
                QVERIFY2(c.red() < 60 && c.green() < 30, qPrintable(c.name()));
            else
                QCOMPARE(c, white);
        }
        // Across line 4's slope at y = 124: blended pixels at its edges, not only pure colours.
        int red_ = 0, dark = 0, blended = 0;
        for (int dx = 80 * scale; dx < 170 * scale; ++dx) {
            const QColor c = canvas.pixelColor(dx, 124 * scale);
            if (c == red)
                ++red_;
            else if (c.red() < 100 && c.green() < 40)  // mostly edge
                ++dark;
            else if (c != white)
                ++blended;
        }
        QVERIFY(red_ >= 5 * scale);
        QVERIFY(dark >= 1);
        QVERIFY2(blended >= 2, "the slope is drawn without smoothing");
    }

    // Each cell that paid on a flagged line gets a red frame; a cell the line only crosses
    // does not.
    void theCellsThatPaidAreFramed() {
        ReelArea area(nullptr, 1);
        WhiteSymbols(area);
        MachineState state =
            testing::Screen("Bira  Vino  Koniak Rakia  Vodka", "Kafe  Kafe  Kafe   Vino   Kafe",
                            "Vodka Bira  Vino   Koniak Rakia");
        area.AssignCellPictures(state);
        area.PaintReels(state);
        state.LineWins[0] = 1;  // the middle row: three Kafe, then the run breaks
        area.DrawWinLines(state);
        for (int reel = 0; reel < kReelCount; ++reel) {
            const bool paid = reel < 3;
            const QColor expected = paid ? QColor(Qt::red) : QColor(Qt::white);
            // The frame's left and right sides at the height of row 2's upper part, its top
            // and bottom sides above and below the cell's middle.
            QCOMPARE(At(area, 125 * reel + 4, 150), expected);
            QCOMPARE(At(area, 125 * reel + 120, 150), expected);
            QCOMPARE(At(area, 125 * reel + 40, 129), expected);
            QCOMPARE(At(area, 125 * reel + 40, 245), expected);
            // The rows above and below have no frame.
            QCOMPARE(At(area, 125 * reel + 4, 30), QColor(Qt::white));
            QCOMPARE(At(area, 125 * reel + 4, 280), QColor(Qt::white));
        }
    }

    // Among several lines the marked one glows yellow beside its red, 6 px off its middle where
    // the dark edge has ended; a lone line, or no mark, draws exactly the plain lines.
    void theMarkedLineGlowsAmongOthers_data() {
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<int>("marked");
        QTest::addColumn<bool>("glows");
        QTest::newRow("marked among two") << QList<int>{1, 2} << 2 << true;
        QTest::newRow("no mark") << QList<int>{1, 2} << 0 << false;
        QTest::newRow("a lone line") << QList<int>{2} << 2 << false;
        QTest::newRow("the mark on a line not drawn") << QList<int>{1, 3} << 2 << false;
    }
    void theMarkedLineGlowsAmongOthers() {
        QFETCH(QList<int>, lines);
        QFETCH(int, marked);
        QFETCH(bool, glows);
        for (int scale : {1, 2}) {
            ReelArea area(nullptr, scale);
            WhiteSymbols(area);
            MachineState state;
            for (auto& cells : state.ReelWindow) cells = {1, 2, 3, 4};
            area.AssignCellPictures(state);
            area.PaintReels(state);
            for (int line : lines) state.LineWins[std::size_t(line - 1)] = 1;
            area.MarkLine(marked);
            area.DrawWinLines(state);
            // Line 2 is the top row, at y = 62, from x = 10 to 615.
            const QColor beside = At(area, 300, 62 + 7);
            QCOMPARE(At(area, 300, 62), lines.contains(2) ? QColor(Qt::red) : QColor(Qt::white));
            const bool yellow = beside.red() > 240 && beside.green() > 200 && beside.blue() < 120;
            QVERIFY2(yellow == glows, qPrintable(beside.name()));
            if (!glows) QCOMPARE(beside, QColor(Qt::white));
            // The marked line's paid cells (the whole top row) are framed in yellow, the other
            // line's (the middle row) stay red; with no glow every frame is red.
            for (int reel = 0; reel < kReelCount; ++reel) {
                const QColor topFrame = At(area, 125 * reel + 4, 30);
                const bool yellowFrame = topFrame.red() > 240 && topFrame.green() > 200 &&
                                         topFrame.blue() < 120;
                QVERIFY2(yellowFrame == glows, qPrintable(topFrame.name()));
                if (lines.contains(1)) QCOMPARE(At(area, 125 * reel + 4, 150), QColor(Qt::red));
            }
            QVERIFY(area.Shows(state));
            area.MarkLine(marked == 2 ? 1 : 2);
            QVERIFY(!area.Shows(state));  // a new mark calls for a repaint
        }
    }

    // The cells that start a feature are framed in green, thicker than a paid cell's red frame,
    // and only those.
    void theTriggerCellsAreFramedInGreen() {
        ReelArea area(nullptr, 1);
        WhiteSymbols(area);
        MachineState state =
            testing::Screen("Bonus Vino  Koniak Rakia  Vodka", "Kafe  Bonus Kafe   Vino   Kafe",
                            "Vodka Bira  Vino   Bonus  Rakia");
        area.AssignCellPictures(state);
        area.PaintReels(state);
        CellFlags cells{};
        cells[0][1] = cells[1][2] = cells[3][3] = true;
        area.MarkTriggers(cells);
        area.DrawWinLines(state);
        const QColor green(0x19, 0xD2, 0x4B);
        const struct {
            int reel, row;
        } framed[] = {{0, 1}, {1, 2}, {3, 3}}, plain[] = {{0, 2}, {2, 2}, {4, 1}};
        for (const auto& cell : framed) {
            const int left = 125 * cell.reel, top = 125 * (cell.row - 1);
            QCOMPARE(At(area, left + 5, top + 62), green);    // left side
            QCOMPARE(At(area, left + 119, top + 62), green);  // right side
            QCOMPARE(At(area, left + 62, top + 5), green);    // top side
            QCOMPARE(At(area, left + 62, top + 119), green);  // bottom side
            QCOMPARE(At(area, left + 62, top + 62), QColor(Qt::white));
        }
        for (const auto& cell : plain)
            QCOMPARE(At(area, 125 * cell.reel + 5, 125 * (cell.row - 1) + 62), QColor(Qt::white));
        QVERIFY(area.Shows(state));
        area.MarkTriggers({});
        QVERIFY(!area.Shows(state));
    }
};

QTEST_MAIN(ReelAreaTest)
#include "test_ReelArea.moc"
