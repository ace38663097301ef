#include "MatchRing.h"

#include <QPainter>

namespace zebrovanta {

namespace {

// Gold over a dark edge: it stands out on the white window and on every drink.
const QColor kGold(0xFF, 0xB3, 0x00);
const QColor kEdge(0x1E, 0x14, 0x0F);
constexpr qreal kWidth = 4;

}  // namespace

MatchRing::MatchRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void MatchRing::Surround(const QRect& glass) {
    setGeometry(glass.adjusted(-kMargin, -kMargin, kMargin, kMargin));
    show();
    raise();
}

void MatchRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const qreal middle = 1 + kWidth / 2;  // the dark edge's pixel outside the gold
    const QRectF ring = QRectF(rect()).adjusted(middle, middle, -middle, -middle);
    painter.setPen(QPen(kEdge, kWidth + 2));
    painter.drawRoundedRect(ring, 12, 12);
    painter.setPen(QPen(kGold, kWidth));
    painter.drawRoundedRect(ring, 12, 12);
}

}  // namespace zebrovanta
