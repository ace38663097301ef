// render_art: renders the artwork at build time, so the program starts without rendering SVG.
//   render_art OUT_DIR NAME... (NAME as "symbols/kafe")
// Writes OUT_DIR/1x/NAME.art and OUT_DIR/2x/NAME.art: each picture at device-pixel ratios 1 and 2,
// drawn by the same renderer the program falls back to at other ratios, in the format the program
// shows it in.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

#include "kit/SvgArtwork.h"

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_art OUT_DIR NAME...\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    for (int ratio : {1, 2})
        for (int i = 2; i < argc; ++i) {
            const QString path = QString("%1/%2x/%3.art").arg(argv[1]).arg(ratio).arg(argv[i]);
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            // The symbols stand on a full white ground and the reels copy them as opaque rows.
            const bool opaque = QString(argv[i]).startsWith("symbols/");
            const QImage image = zebrovanta::RenderSvgArtwork(
                argv[i], ratio,
                opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
            if (image.isNull() || !file.open(QIODevice::WriteOnly) ||
                !zebrovanta::WriteRenderedArtwork(image, file)) {
                std::fprintf(stderr, "render_art: cannot render %s\n", qPrintable(path));
                return 1;
            }
        }
    return 0;
}
