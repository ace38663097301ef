#include "LegendPainter.h"

#include <QPainter>

#include <string_view>

#include "LegendLayout.h"
#include "LineEvaluation.h"
#include "Paylines.h"
#include "Readings.h"
#include "kit/Artwork.h"

namespace zebrovanta::legend {

namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kRed(0xE0, 0x00, 0x0E);

struct PaidSymbol {
    Symbol symbol;
    const char* art;
    const char* name;
};

// Drinks and foods in the order the legend shows them, dearest first.
constexpr PaidSymbol kDrinks[] = {{Vodka, "symbols/vodka", "Водка"},
                                  {Rakia, "symbols/rakia", "Ракия"},
                                  {Koniak, "symbols/koniak", "Коняк"},
                                  {Vino, "symbols/vino", "Вино"},
                                  {Bira, "symbols/bira", "Бира"}};
constexpr PaidSymbol kFoods[] = {{Kafe, "symbols/kafe", "Кафе"},
                                 {Kebapche, "symbols/kebapche", "Кебапче"},
                                 {Salata, "symbols/salata", "Салата"},
                                 {Nadenitsa, "symbols/nadenitsa", "Наденица"},
                                 {Kartofi, "symbols/kartofi", "Картофи"}};

void DrawCaption(QPainter& painter, const QRect& box, const QString& text, int size,
                 const QColor& colour = kInk) {
    painter.setFont(GameFont(size));
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
}

PayColumn ColumnOf(const PaidSymbol& paid, int shortestRun) {
    PayColumn column{paid.art, paid.name, {}};
    for (int run = 5; run >= shortestRun; --run)
        column.pays << QString("%1 - %2").arg(run).arg(
            PayTable[paid.symbol][static_cast<std::size_t>(run)]);
    return column;
}

// One row of five paying symbols: picture, name, then the pays.
void DrawPayRow(QPainter& painter, const PayColumn* row, int top, int pictureSize) {
    for (int i = 0; i < 5; ++i) {
        const int left = 14 + i * 110;
        DrawArtwork(painter, row[i].art,
                    QRectF(left + (104 - pictureSize) / 2.0, top, pictureSize, pictureSize));
        DrawCaption(painter, QRect(left, top + pictureSize + 2, 104, 18), row[i].name, 15, kRed);
        painter.setFont(GameFont(13));
        painter.setPen(kInk);
        for (int line = 0; line < row[i].pays.size(); ++line)
            painter.drawText(QRect(left, top + pictureSize + 20 + line * 16, 104, 16),
                             Qt::AlignHCenter, row[i].pays[line]);
    }
}

void DrawSpecialSymbols(QPainter& painter) {
    DrawArtwork(painter, "symbols/bonus", QRectF(22, 8, 92, 92));
    DrawCaption(painter, QRect(8, 102, 120, 20), "Бонус", 16, kRed);
    DrawArtwork(painter, "symbols/skater", QRectF(150, 8, 92, 92));
    DrawCaption(painter, QRect(136, 102, 120, 20), "Скатер", 16, kRed);
    // The multipliers as the chips the reels show.
    const char* chips[] = {"symbols/x2", "symbols/x5", "symbols/x10"};
    for (int i = 0; i < 3; ++i) DrawArtwork(painter, chips[i], QRectF(276 + i * 92, 12, 88, 88));
    DrawCaption(painter, QRect(282, 102, 270, 20), "Умножители", 16, kRed);
}

void DrawFlag(QPainter& painter) {
    const QRect flag(kRuleX + (kWidth - kRuleX - 150) / 2, 14, 150, 90);
    const QColor bands[] = {Qt::white, QColor(0x00, 0x96, 0x6E), QColor(0xD6, 0x26, 0x12)};
    for (int i = 0; i < 3; ++i)
        painter.fillRect(QRect(flag.left(), flag.top() + i * 30, flag.width(), 30), bands[i]);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(flag);
}

void DrawLineGrids(QPainter& painter) {
    DrawCaption(painter, QRect(kRuleX, 118, kWidth - kRuleX, 30), "Легенда Линий", 22, kRed);
    painter.setFont(GameFont(12));
    for (int n = 1; n <= kLineCount; ++n) {
        // The number ends 5 px short of its grid, and two digits stay some 5 px clear of the
        // grid to their left.
        const QRect first = GridSquare(n, 1, 1);
        painter.setPen(kInk);
        painter.drawText(QRect(first.left() - 23, first.top(), 18, 3 * first.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(n));
        for (int reel = 1; reel <= kReelCount; ++reel)
            for (int row = 1; row <= kRowCount; ++row) {
                const bool used = PaylineTable[std::size_t(n - 1)][std::size_t(reel - 1)] == row;
                const QRect square = GridSquare(n, reel, row);
                painter.fillRect(square, used ? Qt::red : Qt::white);
                painter.setPen(QPen(kInk, 1));
                painter.drawRect(square.adjusted(0, 0, -1, -1));
            }
    }
}

QString Words(const std::string& item) { return QString::fromStdString(item); }

struct Art {
    const char* name;
    QSizeF size;
};

// Not a picture file: a payline's grid, drawn as the first page draws the 50 lines.
constexpr const char* kPaylineArt = "payline";
constexpr int kPaylineShown = 4;  // the V through all three rows

void DrawPaylineGrid(QPainter& painter, const QRectF& place) {
    const qreal square = std::min(place.width() / kReelCount, place.height() / kRowCount);
    const QPointF corner(place.center().x() - square * kReelCount / 2,
                         place.center().y() - square * kRowCount / 2);
    const Payline& rows = PaylineTable[kPaylineShown - 1];
    for (int reel = 1; reel <= kReelCount; ++reel)
        for (int row = 1; row <= kRowCount; ++row) {
            const QRectF box(corner + QPointF((reel - 1) * square, (row - 1) * square),
                             QSizeF(square, square));
            painter.fillRect(box, rows[std::size_t(reel - 1)] == row ? Qt::red : Qt::white);
            painter.setPen(QPen(kInk, 1.5));
            painter.drawRect(box);
        }
}

// One section of the rules page: its pictures in the left column, laid in rows that fit it and
// centred there, and its sentences beside them. Returns the top of the next section.
int DrawRulesSection(QPainter& painter, int top, std::initializer_list<Art> art,
                     const QStringList& sentences) {
    constexpr int kColumnLeft = 16;
    constexpr int kColumnWidth = 120;
    constexpr int kGap = 4;
    constexpr int kTextLeft = 150;
    constexpr int kTextWidth = kWidth - kTextLeft - 16;
    painter.setFont(GameFont(17));
    painter.setPen(kInk);
    int y = top;
    for (const QString& sentence : sentences) {
        const QRect box(kTextLeft, y, kTextWidth, 400);
        const QRect used = painter.boundingRect(box, Qt::TextWordWrap, sentence);
        painter.drawText(box, Qt::TextWordWrap, sentence);
        y += used.height() + 4;
    }
    std::vector<std::vector<Art>> rows(1);
    qreal rowWidth = 0;
    for (const Art& picture : art) {
        if (!rows.back().empty() && rowWidth + kGap + picture.size.width() > kColumnWidth) {
            rows.emplace_back();
            rowWidth = 0;
        }
        rowWidth += (rows.back().empty() ? 0 : kGap) + picture.size.width();
        rows.back().push_back(picture);
    }
    qreal rowTop = top;
    for (const std::vector<Art>& row : rows) {
        qreal width = -kGap, height = 0;
        for (const Art& picture : row) {
            width += kGap + picture.size.width();
            height = std::max(height, picture.size.height());
        }
        qreal left = kColumnLeft + (kColumnWidth - width) / 2;
        for (const Art& picture : row) {
            const QRectF place(QPointF(left, rowTop + height - picture.size.height()),
                               picture.size);
            if (std::string_view(picture.name) == kPaylineArt)
                DrawPaylineGrid(painter, place);
            else
                DrawArtwork(painter, picture.name, place);
            left += picture.size.width() + kGap;
        }
        rowTop += height + kGap;
    }
    const int bottom = std::max(y, static_cast<int>(rowTop)) + 8;
    // A thin rule parts one section from the next.
    painter.fillRect(QRect(kTextLeft, bottom, kTextWidth, 1), QColor(0xD8, 0xD8, 0xD8));
    return bottom + 9;
}

}  // namespace

std::array<PayColumn, 10> PayColumns() {
    std::array<PayColumn, 10> columns;
    for (std::size_t i = 0; i < 5; ++i) {
        columns[i] = ColumnOf(kDrinks[i], 2);
        columns[5 + i] = ColumnOf(kFoods[i], 3);
    }
    return columns;
}

QImage DrawLegend(int scale) {
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawSpecialSymbols(painter);
    const std::array<PayColumn, 10> columns = PayColumns();
    DrawPayRow(painter, columns.data(), 134, 100);
    DrawPayRow(painter, columns.data() + 5, 346, 110);
    painter.fillRect(QRect(kRuleX - 2, 6, 4, kHeight - 12), kRed);
    DrawFlag(painter);
    DrawLineGrids(painter);
    return image;
}

QImage DrawRules(int scale) {
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const std::vector<std::string> special = SpecialSymbolItems();
    const std::vector<std::string> rules = PayTableRules();
    QString heading = Words(rules[0]);
    heading.chop(1);  // a heading, not a sentence
    DrawCaption(painter, QRect(0, 10, kWidth, 34), heading, 26, kRed);
    int top = 58;
    top = DrawRulesSection(painter, top, {{kPaylineArt, {80, 48}}},
                           {Words(rules[1]), Words(rules[2])});
    top = DrawRulesSection(
        painter, top,
        {{"symbols/x2", {36, 36}}, {"symbols/x5", {36, 36}}, {"symbols/x10", {36, 36}}},
        {Words(special[0])});
    top = DrawRulesSection(painter, top, {{"symbols/skater", {62, 62}}},
                           {Words(special[1]), Words(rules[3])});
    top = DrawRulesSection(painter, top,
                           {{"symbols/bonus", {52, 52}},
                            {"bonus/bottle_vino", {28, 64}},
                            {"bonus/glass_vino", {32, 62}}},
                           {Words(special[2]), Words(rules[4]), Words(rules[5]), Words(rules[6])});
    DrawRulesSection(painter, top, {{"double/vodka", {56, 32}}, {"double/bira", {56, 32}}},
                     {Words(rules[7]), Words(rules[8]), Words(rules[9]), Words(rules[10])});
    return image;
}

}  // namespace zebrovanta::legend
