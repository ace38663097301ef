#pragma once
// Renders an artwork picture from its SVG source. The build renders every picture at ratios 1
// and 2 this way ahead of time (tools/render_art); the program renders here only at other ratios.

#include <QImage>
#include <QString>

class QIODevice;

namespace zebrovanta {

// The picture "symbols/kafe" at its own size in logical pixels times the device-pixel ratio.
QImage RenderSvgArtwork(const QString& name, qreal devicePixelRatio, QImage::Format format);

// A rendered picture as the build stores it: its size, format and rows, as they lie in memory.
bool WriteRenderedArtwork(const QImage& image, QIODevice& to);
QImage ReadRenderedArtwork(const QByteArray& stored);

}  // namespace zebrovanta
