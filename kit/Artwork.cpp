#include "Artwork.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include "kit/SvgArtwork.h"

namespace zebrovanta {

void RegisterGameFont(ItalicFaces italic) {
    // The faces are read where they lie in the executable, not copied.
    QStringList faces{"Bold"};
    if (italic == ItalicFaces::With) faces << "BoldItalic";
    for (const QString& face : faces)
        QFontDatabase::addApplicationFontFromData(
            QResource(QString(":/fonts/LiberationSans-%1.ttf").arg(face)).uncompressedData());
}

QFont GameFont(int pixelSize) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QImage ArtworkImage(const QString& name, qreal devicePixelRatio, QImage::Format format) {
    // At ratios 1 and 2 the build has rendered every picture already.
    if (devicePixelRatio == 1 || devicePixelRatio == 2) {
        const QResource stored(
            QString(":/rendered/%1x/%2").arg(static_cast<int>(devicePixelRatio)).arg(name));
        QImage image = ReadRenderedArtwork(stored.uncompressedData());
        if (!image.isNull()) {
            // The rows stay where they lie when the format is the one stored.
            if (image.format() != format) image.convertTo(format);
            image.setDevicePixelRatio(devicePixelRatio);
            return image;
        }
    }
    return RenderSvgArtwork(name, devicePixelRatio, format);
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
