// Contact-sheet renderer for the game artwork.
//
// Usage: art_preview <svg-folder> <out.png> [--fonts <dir>] [--zoom N] [--width px]
//                    [--scales 1,2]
//
// Every .svg under <svg-folder> (recursively) is rendered with QSvgRenderer
// at 1x and 2x of its own size onto a checkerboard, so transparency shows.
// Pictures under "symbols/" are also shown on sky blue (#A6CAF0), pictures
// under "double/" on teal (0,128,128).  Meter boxes and bonus glasses get an
// extra copy with a sample value drawn where the program writes one.
// The 32 x 32 window icon is also shown at 16 x 16.
// --zoom N scales the whole sheet by an integer factor with nearest-neighbour
// sampling, so single device pixels can be examined; --width sets the width
// at which rows of pictures wrap (default 1400); --scales picks the device
// pixel ratios shown (default 1 and 2).

#include <QDirIterator>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

struct Entry {
    QString path;
    QString label;  // path relative to the root folder
    QString kind;   // name of the folder holding the file: "symbols", "double", ...
    QSize size;
};

void checker(QPainter &p, const QRect &r)
{
    p.save();
    p.setClipRect(r);
    const int c = 8;
    for (int y = r.top(); y <= r.bottom(); y += c)
        for (int x = r.left(); x <= r.right(); x += c)
            p.fillRect(x, y, c, c,
                       (((x - r.left()) / c + (y - r.top()) / c) % 2) ? QColor(204, 204, 204)
                                                                      : QColor(245, 245, 245));
    p.restore();
}

QImage render(QSvgRenderer &svg, QSize size, int scale)
{
    QImage img(size * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size * scale)));
    return img;
}

// Draws a sample of what the program paints over a picture, in picture
// coordinates (1x), onto a painter already scaled by the device ratio.
void overlay(QPainter &p, const Entry &e)
{
    QFont f("Liberation Sans");
    f.setBold(true);
    const QSize size = e.size;
    if (e.kind == "meters") {
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 10, size.width(), 15), Qt::AlignCenter, "12345.00");
    } else if (e.kind == "bonus" && QFileInfo(e.path).fileName().startsWith("glass_")) {
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, size.width(), size.height()), Qt::AlignCenter, "250");
    }
}

bool wantsOverlay(const Entry &e)
{
    return e.kind == "meters"
        || (e.kind == "bonus" && QFileInfo(e.path).fileName().startsWith("glass_"));
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    QString fontDir = "/usr/share/fonts/truetype/liberation2";
    int zoom = 1;
    QList<int> scales{1, 2};
    int maxWidth = 1400;
    QStringList pos;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--fonts" && i + 1 < args.size())
            fontDir = args[++i];
        else if (args[i] == "--width" && i + 1 < args.size())
            maxWidth = std::max(200, args[++i].toInt());
        else if (args[i] == "--scales" && i + 1 < args.size()) {
            scales.clear();
            for (const QString &v : args[++i].split(',', Qt::SkipEmptyParts))
                if (v.toInt() > 0)
                    scales << v.toInt();
            if (scales.isEmpty())
                scales = {1, 2};
        } else if (args[i] == "--zoom" && i + 1 < args.size())
            zoom = std::max(1, args[++i].toInt());
        else
            pos << args[i];
    }
    QTextStream err(stderr);
    if (pos.size() != 2) {
        err << "usage: art_preview <svg-folder> <out.png> [--fonts dir] [--zoom N] [--width px] [--scales 1,2]\n";
        return 2;
    }
    for (const char *name : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                             "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"}) {
        if (QFontDatabase::addApplicationFont(fontDir + "/" + name) < 0)
            err << "warning: could not load font " << fontDir << "/" << name << "\n";
    }

    const QString root = QFileInfo(pos[0]).absoluteFilePath();
    std::vector<Entry> entries;
    QDirIterator it(root, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QSvgRenderer svg(path);
        if (!svg.isValid()) {
            err << "error: invalid SVG " << path << "\n";
            continue;
        }
        entries.push_back({path, QDir(root).relativeFilePath(path),
                           QFileInfo(path).dir().dirName(), svg.defaultSize()});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.label < b.label; });
    if (entries.empty()) {
        err << "no SVG files under " << root << "\n";
        return 1;
    }

    // Layout: one cell per picture; cells flow left to right, wrapping at maxWidth.
    const int pad = 10, labelH = 16;
    struct Cell { const Entry *e; QRect r; };
    std::vector<Cell> cells;
    int x = pad, y = pad, rowH = 0, sheetW = 0;
    for (const Entry &e : entries) {
        const bool extraBg = e.kind == "symbols" || e.kind == "double";
        const int copies = 1 + (extraBg ? 1 : 0) + (wantsOverlay(e) ? 1 : 0);
        // each copy: 1x and 2x side by side
        int sumScales = 0;
        for (int sc : scales)
            sumScales += sc;
        const int maxScale = *std::max_element(scales.begin(), scales.end());
        const int w = std::max(copies * (e.size.width() * sumScales + pad * int(scales.size())) + pad, 180);
        const int h = e.size.height() * maxScale + labelH + pad;
        if (x + w > maxWidth && x > pad) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        cells.push_back({&e, QRect(x, y, w, h)});
        x += w + pad;
        rowH = std::max(rowH, h);
        sheetW = std::max(sheetW, x);
    }
    const int sheetH = y + rowH + pad;

    QImage sheet(sheetW, sheetH, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(255, 255, 255));
    QPainter p(&sheet);
    QFont lf("Liberation Sans");
    lf.setPixelSize(11);
    p.setFont(lf);
    for (const Cell &c : cells) {
        const Entry &e = *c.e;
        QSvgRenderer svg(e.path);
        p.setPen(QColor(220, 220, 220));
        p.drawRect(c.r.adjusted(0, 0, -1, -1));
        int cx = c.r.left() + pad / 2;
        auto drawPair = [&](const QColor *bg, bool withOverlay) {
            for (int s : scales) {
                QRect target(cx, c.r.top() + pad / 2, e.size.width() * s, e.size.height() * s);
                if (bg)
                    p.fillRect(target, *bg);
                else
                    checker(p, target);
                QImage img = render(svg, e.size, s);
                if (withOverlay) {
                    QPainter op(&img);
                    op.setRenderHint(QPainter::Antialiasing);
                    op.setRenderHint(QPainter::TextAntialiasing);
                    op.scale(s, s);
                    overlay(op, e);
                }
                p.drawImage(target.topLeft(), img);
                cx += target.width() + pad;
            }
        };
        drawPair(nullptr, false);
        if (e.kind == "main" && e.size.width() == 32 && e.size.height() == 32) {
            // the window icon is also shown by the desktop at 16 x 16
            QRect target(cx, c.r.top() + pad / 2, 16, 16);
            checker(p, target);
            QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            svg.render(&ip, QRectF(0, 0, 16, 16));
            ip.end();
            p.drawImage(target.topLeft(), img);
        }
        if (e.kind == "symbols") {
            const QColor sky(0xA6, 0xCA, 0xF0);
            drawPair(&sky, false);
        } else if (e.kind == "double") {
            const QColor teal(0, 128, 128);
            drawPair(&teal, false);
        }
        if (wantsOverlay(e))
            drawPair(nullptr, true);
        p.setPen(Qt::black);
        p.drawText(QRect(c.r.left() + pad / 2, c.r.bottom() - labelH, c.r.width() - pad, labelH),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QString("%1  (%2 x %3)").arg(e.label).arg(e.size.width()).arg(e.size.height()));
    }
    p.end();

    if (zoom > 1)
        sheet = sheet.scaled(sheet.size() * zoom);  // nearest-neighbour by default
    if (!sheet.save(pos[1])) {
        err << "error: could not write " << pos[1] << "\n";
        return 1;
    }
    QTextStream(stdout) << "wrote " << pos[1] << " (" << entries.size() << " pictures, "
                        << sheet.width() << " x " << sheet.height() << ")\n";
    return 0;
}
