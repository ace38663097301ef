/*
 * Draws a picture from the program's SVG resources into a QImage, and turns a QImage into bytes
 * and back. The stored form is four 32-bit numbers followed by the rows, padding included. Writer
 * and reader share the header's layout and convert no byte order, so both must change together and
 * run on machines of the same endianness.
 */
#include "SvgArtwork.h"

#include <QIODevice>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <cstring>

namespace zebrovanta {

namespace {

// width, height, format, bytes per line; then the rows.
using Header = std::array<quint32, 4>;

}  // namespace

QImage RenderSvgArtwork(const QString& name, qreal devicePixelRatio, QImage::Format format) {
    QSvgRenderer renderer(QString(":/assets/%1.svg").arg(name));
    Q_ASSERT_X(renderer.isValid(), "Artwork", qPrintable(name));
    const QSize size = renderer.defaultSize();
    QImage image(size * devicePixelRatio, format);
    image.fill(image.hasAlphaChannel() ? Qt::transparent : Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The image's ratio is still 1 here, so the target is in device pixels: a 100 by 80
        // picture at ratio 1.5 fills 150 by 120. With the ratio set earlier the drawing would be
        // scaled twice.
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

bool WriteRenderedArtwork(const QImage& image, QIODevice& to) {
    const Header header{static_cast<quint32>(image.width()), static_cast<quint32>(image.height()),
                        static_cast<quint32>(image.format()),
                        static_cast<quint32>(image.bytesPerLine())};
    return to.write(reinterpret_cast<const char*>(header.data()), sizeof header) ==
               qint64{sizeof header} &&
           to.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) ==
               image.sizeInBytes();
}

QImage ReadRenderedArtwork(const QByteArray& stored) {
    Header header;
    if (stored.size() < qsizetype{sizeof header}) return {};
    std::memcpy(header.data(), stored.constData(), sizeof header);
    const auto [width, height, format, bytesPerLine] = header;
    // Data cut short or with bytes left over gives a null image, as does data shorter than the
    // header.
    if (stored.size() != qsizetype{sizeof header} + qsizetype{height} * bytesPerLine) return {};
    // The image reads the rows where they lie and keeps its own reference to them.
    auto* rows = new QByteArray(stored);
    return QImage(
        reinterpret_cast<const uchar*>(rows->constData()) + sizeof header, static_cast<int>(width),
        static_cast<int>(height), static_cast<qsizetype>(bytesPerLine),
        static_cast<QImage::Format>(format),
        [](void* data) { delete static_cast<QByteArray*>(data); }, rows);
}

}  // namespace zebrovanta
