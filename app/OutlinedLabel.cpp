#include "OutlinedLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace zebrovanta {

OutlinedLabel::OutlinedLabel(QWidget* parent, QColor outline, qreal outlineWidth)
    : QLabel(parent), outline_(outline), outlineWidth_(outlineWidth) {}

void OutlinedLabel::paintEvent(QPaintEvent*) {
    if (text().isEmpty()) return;
    // Centred as a plain centred label would set the lines: the same place with or without the
    // outline.
    const QFontMetricsF metrics(font());
    const QStringList lines = text().split('\n');
    const qreal top = (height() - metrics.height() * lines.size()) / 2 + metrics.ascent();
    QPainterPath glyphs;
    for (int i = 0; i < lines.size(); ++i)
        glyphs.addText(QPointF((width() - metrics.horizontalAdvance(lines[i])) / 2,
                               top + i * metrics.height()),
                       font(), lines[i]);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is centred on the glyphs' edges; the fill then covers its inner half.
    painter.strokePath(
        glyphs, QPen(outline_, 2 * outlineWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(glyphs, palette().color(QPalette::WindowText));
}

}  // namespace zebrovanta
