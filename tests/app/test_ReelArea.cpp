// The reel display: opaque copies of the cell pictures at each reel's offset, clipped to the
// area, and the winning lines drawn over them.
#include <QTest>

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
        QCOMPARE(At(area, 62, 62 + 5), kCellColour[1]);  // 5 px wide: two pixels each side
        QCOMPARE(At(area, 5, 62), kCellColour[1]);       // the lead-in starts at x = 10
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
};

QTEST_MAIN(ReelAreaTest)
#include "test_ReelArea.moc"
