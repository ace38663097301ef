#include "Artwork.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <fontconfig/fontconfig.h>

#include "kit/SvgArtwork.h"

namespace zebrovanta {

namespace {

// How the embedded face is rendered: antialiased, slightly hinted, with the default LCD filter
// and no subpixel colours, as a stock desktop renders it.
constexpr char kFontRendering[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

// Every text of the game is in its embedded face, so fontconfig gets a configuration of its own
// that knows that face alone. The system's configuration is dozens of files whose reading costs
// more of the start-up than anything the first frame draws, and it lists fonts the game never
// uses.
void UseOwnFontConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) return;
    // Made current, the configuration is held by fontconfig; if anything fails, the system's
    // stays in use and the game looks the same, only starts slower.
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontRendering),
                                       FcTrue))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

}  // namespace

void RegisterGameFont(ItalicFaces italic) {
    UseOwnFontConfiguration();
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
