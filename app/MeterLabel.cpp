#include "MeterLabel.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include "kit/Accessible.h"
#include "kit/Artwork.h"

namespace zebrovanta {

MeterLabel::MeterLabel(QWidget* parent, int left, int top, int width) : QLabel(parent) {
    setGeometry(left, top, width, 13);
    setAlignment(Qt::AlignCenter);
    setFont(GameFont(13));
    // A click on the amount is a click on the box, which acts as Double.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    HideFromScreenReaders(*this);  // its box reads the amount with its caption
}

void MeterLabel::paintEvent(QPaintEvent* event) {
    const QRawFont face = QRawFont::fromFont(font());
    const QList<quint32> glyphs = face.glyphIndexesForString(text());
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
    qreal runWidth = 0;
    for (const QPointF& advance : advances) runWidth += advance.x();
    // Digits need no shaping: one glyph each, side by side at their advances. Anything else is
    // left to the label.
    if (runWidth > width() || glyphs.contains(0)) {
        QLabel::paintEvent(event);
        return;
    }
    // The line a centred label sets: the run centred, the font's height centred.
    QPointF pen((width() - runWidth) / 2,
                (height() - (face.ascent() + face.descent())) / 2 + face.ascent());
    QList<QPointF> positions;
    positions.reserve(advances.size());
    for (const QPointF& advance : advances) {
        positions << pen;
        pen.rx() += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawGlyphRun(QPointF(0, 0), run);
}

}  // namespace zebrovanta
