#include "Artwork.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace zebrovanta {

void RegisterGameFont() {
    for (const char* face : {"Regular", "Bold", "Italic", "BoldItalic"})
        QFontDatabase::addApplicationFont(QString(":/fonts/LiberationSans-%1.ttf").arg(face));
}

QFont GameFont(int pixelSize, bool bold) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QImage ArtworkImage(const QString& name, qreal devicePixelRatio, QImage::Format format) {
    QSvgRenderer renderer(QString(":/assets/%1.svg").arg(name));
    Q_ASSERT_X(renderer.isValid(), "Artwork", qPrintable(name));
    const QSize size = renderer.defaultSize();
    QImage image(size * devicePixelRatio, format);
    image.fill(image.hasAlphaChannel() ? Qt::transparent : Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

void DrawArtwork(QPainter& painter, const QString& name, const QRectF& target) {
    QSvgRenderer renderer(QString(":/assets/%1.svg").arg(name));
    renderer.render(&painter, target);
}

const QPixmap& LazyArtwork::Get() const {
    Slot& slot = *picture_;
    if (slot.pixmap.isNull() && !slot.name.isEmpty())
        slot.pixmap = Artwork(slot.name, qGuiApp->devicePixelRatio());
    return slot.pixmap;
}

QPixmap Artwork(const QString& name, qreal devicePixelRatio) {
    return QPixmap::fromImage(
        ArtworkImage(name, devicePixelRatio, QImage::Format_ARGB32_Premultiplied));
}

}  // namespace zebrovanta
