// The pay-table window and its picture: opened by ТАБЛИЦА, the legend decoded by libjpeg, its
// pays and line grids as the rules card gives them.
#include <QFile>
#include <QTest>

#include "LegendLayout.h"
#include "LegendPainter.h"
#include "Paylines.h"
#include "PlayerHand.h"
#include "RulesCard.h"
#include "WindowTesting.h"
#include "app/Program.h"
#include "kit/Artwork.h"
#include "kit/JpegImage.h"
#include "kit/Picture.h"

using namespace zebrovanta;

namespace {

QByteArray Resource(const char* path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool IsRed(QColor c) { return c.red() > 200 && c.green() < 70 && c.blue() < 70; }
bool IsWhite(QColor c) { return c.red() > 215 && c.green() > 215 && c.blue() > 215; }

}  // namespace

class LegendTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterGameFont(ItalicFaces::With); }

    // A click on ТАБЛИЦА opens "Легенда": 945 x 599 with the 941 x 595 legend at its top left.
    void tablicaOpensTheLegend() {
        Program program;
        program.Form1.show();
        QWidget* opened = nullptr;
        QString caption;
        QSize size;
        QRect pictureRect;
        QSizeF pictureSize;
        testing::WhenModalOpens([&](QWidget& modal) {
            opened = &modal;
            caption = modal.windowTitle();
            size = modal.size();
            pictureRect = program.Form2.Image1->geometry();
            const QPixmap& picture = program.Form2.Image1->picture();
            pictureSize = picture.deviceIndependentSize();
            modal.close();
        });
        QTest::mouseClick(program.Form1.ImageTablica, Qt::LeftButton);
        QCOMPARE(opened, &program.Form2);
        QCOMPARE(caption, QString("Легенда"));
        QCOMPARE(size, QSize(945, 599));
        QCOMPARE(pictureRect, QRect(0, 0, 941, 595));
        QCOMPARE(pictureSize, QSizeF(941, 595));
    }

    // The names and pays the legend prints, column by column, against the card: drinks from
    // vodka down, then foods from coffee down, each with its own picture.
    void theLegendPrintsTheCardsPays() {
        const struct {
            const char* name;
            const char* art;
        } kOrder[] = {{"Водка", "symbols/vodka"},        {"Ракия", "symbols/rakia"},
                      {"Коняк", "symbols/koniak"},       {"Вино", "symbols/vino"},
                      {"Бира", "symbols/bira"},          {"Кафе", "symbols/kafe"},
                      {"Кебапче", "symbols/kebapche"},   {"Салата", "symbols/salata"},
                      {"Наденица", "symbols/nadenitsa"}, {"Картофи", "symbols/kartofi"}};
        const auto columns = legend::PayColumns();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            QCOMPARE(columns[i].name, QString(kOrder[i].name));
            QCOMPARE(columns[i].art, QString(kOrder[i].art));
            QStringList expected;
            for (const rules::PayCardRow& row : rules::kPayCard)
                if (columns[i].name == row.legendName)
                    for (int run = 5; run >= 2; --run)
                        if (row.runOf2to5[std::size_t(run - 2)] > 0)
                            expected << QString("%1 - %2").arg(run).arg(
                                row.runOf2to5[std::size_t(run - 2)]);
            QCOMPARE(columns[i].pays, expected);
        }
    }

    void theLegendDecodesAtFullSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << ":/legend/legend.jpg" << 1;
        QTest::newRow("2x") << ":/legend/legend@2x.jpg" << 2;
    }
    // Every grid's red squares are exactly the rows the card gives its line, read back from the
    // JPEG.
    void theLegendDecodesAtFullSize() {
        QFETCH(QString, path);
        QFETCH(int, scale);
        const QImage legend = DecodeJpeg(Resource(qPrintable(path)));
        QCOMPARE(legend.size(), QSize(941, 595) * scale);
        for (int n = 1; n <= kLineCount; ++n)
            for (int reel = 1; reel <= kReelCount; ++reel)
                for (int row = 1; row <= kRowCount; ++row) {
                    const QPoint centre = legend::GridSquare(n, reel, row).center() * scale;
                    const QColor colour = legend.pixelColor(centre);
                    const bool used =
                        rules::kPaylineCard[std::size_t(n - 1)][std::size_t(reel - 1)] == row;
                    QVERIFY2(
                        used ? IsRed(colour) : IsWhite(colour),
                        qPrintable(QString("line %1 reel %2 row %3").arg(n).arg(reel).arg(row)));
                }
    }

    // Every line number stands clear of the grids: at least 3 px of white lie between its
    // digits and its own grid, and between its digits and the grid (or, in the first column,
    // the red rule) to its left.
    void theLineNumbersStandClearOfTheGrids_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << 1;
        QTest::newRow("2x") << 2;
    }
    void theLineNumbersStandClearOfTheGrids() {
        QFETCH(int, scale);
        const QImage legend = legend::DrawLegend(scale);
        const auto inked = [&](int x, int top, int bottom) {
            for (int y = top; y <= bottom; ++y)
                if (!IsWhite(legend.pixelColor(x, y))) return true;
            return false;
        };
        for (int n = 1; n <= kLineCount; ++n) {
            const QRect grid = legend::GridSquare(n, 1, 1).united(legend::GridSquare(n, 5, 3));
            const int top = grid.top() * scale;
            const int bottom = (grid.bottom() + 1) * scale - 1;
            // The last device column of what stands to the left: the rule is 4 px wide.
            const int neighbour = n <= 10
                                      ? (legend::kRuleX + 2) * scale - 1
                                      : (legend::GridSquare(n - 10, 5, 1).right() + 1) * scale - 1;
            // Where the grid's own ink begins, read in its top row, above the number.
            int gridInk = neighbour + 1;
            while (!inked(gridInk, top + 2 * scale, top + 2 * scale)) ++gridInk;
            int first = -1, last = -1;
            for (int x = neighbour + 1; x < gridInk; ++x)
                if (inked(x, top, bottom)) {
                    if (first < 0) first = x;
                    last = x;
                }
            const QString where = QString("line %1").arg(n);
            QVERIFY2(first >= 0, qPrintable(where + ": no number"));
            QVERIFY2(first - neighbour - 1 >= 3 * scale,
                     qPrintable(where + QString(": %1 px to the left").arg(first - neighbour - 1)));
            QVERIFY2(gridInk - last - 1 >= 3 * scale,
                     qPrintable(where + QString(": %1 px to its grid").arg(gridInk - last - 1)));
        }
    }

    // Both pages leave the corner of the page button white, so the button hides nothing.
    void bothPagesLeaveThePageButtonsCornerWhite_data() {
        QTest::addColumn<bool>("rules");
        QTest::addColumn<int>("scale");
        QTest::newRow("pays 1x") << false << 1;
        QTest::newRow("pays 2x") << false << 2;
        QTest::newRow("rules 1x") << true << 1;
        QTest::newRow("rules 2x") << true << 2;
    }
    void bothPagesLeaveThePageButtonsCornerWhite() {
        QFETCH(bool, rules);
        QFETCH(int, scale);
        const QImage page = rules ? legend::DrawRules(scale) : legend::DrawLegend(scale);
        QCOMPARE(page.size(), QSize(941, 595) * scale);
        const QRect corner = legend::kPageButton.adjusted(-2, -2, 2, 2);
        int inked = 0;
        for (int y = corner.top() * scale; y < (corner.bottom() + 1) * scale; ++y)
            for (int x = corner.left() * scale; x < (corner.right() + 1) * scale; ++x)
                if (!IsWhite(page.pixelColor(x, y))) ++inked;
        QCOMPARE(inked, 0);
    }

    // The table opens on the pays with its list focused on the first item. Page Down is the
    // rules and Page Up the pays, each nothing where it already is; a click on the page button
    // turns to the other page; Up and Down walk the list, the page following the item. Keys go
    // through the window system to the focused list, as the player's do.
    void thePageKeysGoToTheirPages_data() {
        QTest::addColumn<QList<int>>("keys");    // 0: a click on the page button
        QTest::addColumn<QList<bool>>("rules");  // after each key
        QTest::addColumn<QList<int>>("items");   // the current item after each key
        const int rule = 14;                     // "Правила на играта."
        QTest::newRow("Page Down twice, Page Up twice")
            << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp}
            << QList<bool>{true, true, false, false} << QList<int>{rule, rule, 0, 0};
        QTest::newRow("Page Up on the pays, then Page Down")
            << QList<int>{Qt::Key_PageUp, Qt::Key_PageDown} << QList<bool>{false, true}
            << QList<int>{0, rule};
        QTest::newRow("clicks turn both ways")
            << QList<int>{0, 0, 0} << QList<bool>{true, false, true} << QList<int>{rule, 0, rule};
        QTest::newRow("Up at the top, then Down")
            << QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}
            << QList<bool>{false, false, false} << QList<int>{0, 1, 2};
        QTest::newRow("Up from the rules' first item to the special symbols")
            << QList<int>{Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Down, Qt::Key_End}
            << QList<bool>{true, false, true, false} << QList<int>{rule, rule - 1, rule, 75};
    }
    void thePageKeysGoToTheirPages() {
        QFETCH(QList<int>, keys);
        QFETCH(QList<bool>, rules);
        QFETCH(QList<int>, items);
        Program program;
        program.Form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.Form1));
        TForm2& table = program.Form2;
        testing::PlayerHand hand;
        QList<bool> rulesShown;
        QList<int> current;
        bool listFocusedOnOpening = false;
        int firstItem = -1;
        testing::WhenModalOpens([&](QWidget& modal) {
            listFocusedOnOpening = modal.focusWidget() == table.Image1;
            firstItem = table.CurrentItem();
            for (int key : keys) {
                if (key == 0)
                    hand.Click(*table.PageButton);
                else
                    hand.Key(modal, key);
                testing::TakeQueuedInput();
                rulesShown << table.ShowsRules();
                current << table.CurrentItem();
            }
            QVERIFY(table.focusWidget() == table.Image1);  // the page button never takes it
            hand.Key(modal, Qt::Key_Escape);
        });
        program.Form1.ImageTablicaClick();
        QVERIFY(listFocusedOnOpening);
        QCOMPARE(firstItem, 0);
        QCOMPARE(rulesShown, rules);
        QCOMPARE(current, items);
        // The names of the items stood on, as the player heard them.
        const QStringList read = table.Image1->AccessibleItems();
        QCOMPARE(read.value(14), QString("Правила на играта."));
        QCOMPARE(read.value(0), QString("Печалби в залози на линия, от барабан 1 надясно."));
        // The table opens again on the pays, on the first item.
        bool reopenedOnThePays = false;
        testing::WhenModalOpens([&](QWidget& modal) {
            reopenedOnThePays = !table.ShowsRules() && table.CurrentItem() == 0;
            hand.Key(modal, Qt::Key_Escape);
        });
        program.Form1.ImageTablicaClick();
        QVERIFY(reopenedOnThePays);
    }

    // The page's picture goes with the page, and the page button shows and names the other.
    void thePageButtonShowsTheOtherPage() {
        Program program;
        program.Form1.show();
        TForm2& table = program.Form2;
        QStringList buttonNames;
        QList<qint64> pictures;
        testing::WhenModalOpens([&](QWidget& modal) {
            for (int turn = 0; turn < 3; ++turn) {
                buttonNames << table.PageButton->accessibleName();
                pictures << table.Image1->picture().cacheKey();
                table.PageButtonClick();
            }
            modal.close();
        });
        program.Form1.ImageTablicaClick();
        QCOMPARE(buttonNames, (QStringList{"ПРАВИЛА", "ПЕЧАЛБИ", "ПРАВИЛА"}));
        QVERIFY(pictures[0] != pictures[1]);
        QCOMPARE(pictures[2], pictures[0]);
        QCOMPARE(table.Image1->picture().deviceIndependentSize(), QSizeF(941, 595));
    }

    void aDamagedPictureDecodesToNothing() {
        QByteArray data = Resource(":/legend/legend.jpg");
        QVERIFY(!data.isEmpty());
        QVERIFY(DecodeJpeg(QByteArray()).isNull());
        QVERIFY(DecodeJpeg(QByteArray("not a picture at all")).isNull());
        data.truncate(200);  // header only: libjpeg warns and pads, it must not crash
        const QImage cut = DecodeJpeg(data);
        QVERIFY(cut.isNull() || cut.size() == QSize(941, 595));
    }
};

QTEST_MAIN(LegendTest)
#include "test_Legend.moc"
