#pragma once
// The game's pictures and its one font, all compiled into the program.

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>

class QPainter;

namespace zebrovanta {

// Registers the embedded Liberation Sans faces; call once before any window is built or any text
// is laid out. Fontconfig is given a configuration of the game's own that knows these faces
// alone, so the system's font configuration and fonts are never read. Every text of the game is
// bold, and each face registered costs start-up time and memory (fontconfig reads the whole
// face), so the windows register the bold face only; the legend maker adds the bold italic one.
enum class ItalicFaces { Without, With };
void RegisterGameFont(ItalicFaces italic = ItalicFaces::Without);

// The game's font ("Liberation Sans" bold, metric-compatible with the sans faces the windows were
// designed with) at a pixel height.
QFont GameFont(int pixelSize);

// An artwork picture such as "symbols/kafe", rendered at its own size in logical pixels times
// the device-pixel ratio, so it stays sharp on high-density screens.
QPixmap Artwork(const QString& name, qreal devicePixelRatio);
QImage ArtworkImage(const QString& name, qreal devicePixelRatio, QImage::Format format);

// A picture rendered the first time it is needed, so a picture the first frame does not show
// costs nothing at start-up. Copies share one rendering, whichever of them makes it, so a picture
// prepared ahead (see PrepareArtwork in kit/Picture.h) is ready in every place that shows it.
class LazyArtwork {
public:
    LazyArtwork() : picture_(std::make_shared<Slot>()) {}
    explicit LazyArtwork(QString name)
        : picture_(std::make_shared<Slot>(Slot{std::move(name), QPixmap()})) {}
    explicit LazyArtwork(QPixmap rendered)
        : picture_(std::make_shared<Slot>(Slot{QString(), std::move(rendered)})) {}

    const QPixmap& Get() const;
    operator const QPixmap&() const { return Get(); }
    // Rendered already, or nothing to render.
    bool Ready() const { return picture_->name.isEmpty() || !picture_->pixmap.isNull(); }

private:
    struct Slot {
        QString name;
        QPixmap pixmap;
    };
    std::shared_ptr<Slot> picture_;
};

// Draws an artwork picture scaled into a rectangle of a painter (for composed pictures).
void DrawArtwork(QPainter& painter, const QString& name, const QRectF& target);

}  // namespace zebrovanta
