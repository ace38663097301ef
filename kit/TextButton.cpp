/*
 * Paints a button's face, a rounded plate with a centred word, into a transparent pixmap sized for
 * the screen's pixel ratio.
 */
#include "TextButton.h"

#include <QPainter>

#include "kit/Artwork.h"

namespace zebrovanta {

QPixmap TextButtonFace(const QString& word, int width, int height, qreal devicePixelRatio,
                       bool lit) {
    QPixmap face(QSize(width, height) * devicePixelRatio);
    face.setDevicePixelRatio(devicePixelRatio);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half the 2-wide pen, so the border is not cut off at the edges.
    const QRectF plate(1, 1, width - 2, height - 2);
    painter.setPen(QPen(lit ? QColor(0x7a, 0x4b, 0x00) : QColor(0x70, 0x70, 0x70), 2));
    painter.setBrush(lit ? QColor(0xff, 0xd4, 0x3b) : QColor(0xc8, 0xc8, 0xc8));
    painter.drawRoundedRect(plate, height / 4.0, height / 4.0);
    painter.setPen(lit ? QColor(0x8b, 0x00, 0x00) : QColor(0x60, 0x60, 0x60));
    // Whole-number division: height 40 gives 18, while 20 gives 9 and is raised to 10.
    painter.setFont(GameFont(std::max(10, height * 9 / 20)));
    painter.drawText(plate, Qt::AlignCenter, word);
    return face;
}

}  // namespace zebrovanta
