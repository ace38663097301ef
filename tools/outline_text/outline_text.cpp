// outline_text: turns the words of an SVG picture into outlines at build time.
//   outline_text FONT_DIR IN.svg OUT.svg [IN.svg OUT.svg ...]
//
// Drawing a <text> element costs the program a text layout, a shaping pass and glyph outlines at
// every rendering, which made the words more than a fifth of the start-up's work. So every
// <text> becomes a <path> with the same paint attributes, laid out the way Qt's SVG renderer lays
// it out (the font at 100 pixels, scaled down to the element's font-size; text-anchor="middle"
// centres the natural width), from the same Liberation Sans faces the program embeds. Files
// without words are copied as they are.
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextLayout>

#include <cstdio>

namespace {

// How Qt's SVG renderer lays out text: at 100 pixels, scaled down by this.
constexpr qreal kLayoutPixels = 100;

QString Number(qreal value) {
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text == "-0" ? "0" : text;
}

QString PathData(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                d += "M" + Number(e.x) + "," + Number(e.y);
                break;
            case QPainterPath::LineToElement:
                d += "L" + Number(e.x) + "," + Number(e.y);
                break;
            case QPainterPath::CurveToElement:
                d += "C" + Number(e.x) + "," + Number(e.y);
                break;
            case QPainterPath::CurveToDataElement:
                d += " " + Number(e.x) + "," + Number(e.y);
                break;
        }
    }
    return d;
}

QString Unescape(QString text) {
    return text.replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&amp;", "&");
}

// One <text> element as a <path>.
QString Outline(const QString& attributeText, const QString& words) {
    static const QRegularExpression attribute(R"re(([\w:-]+)="([^"]*)")re");
    QMap<QString, QString> attributes;
    QString kept;  // the paint attributes, as written
    for (const auto& match : attribute.globalMatch(attributeText)) {
        const QString name = match.captured(1);
        attributes[name] = match.captured(2);
        if (name != "x" && name != "y" && !name.startsWith("font-") && name != "text-anchor" &&
            name != "stroke-width")
            kept += " " + match.captured(0);
    }
    const qreal size = attributes.value("font-size", "16").toDouble();
    // Qt's renderer strokes the words in the 100-pixel layout's coordinates, so their outline is
    // the stroke width times the scale; the picture as drawn is what the outlines keep.
    if (attributes.contains("stroke-width"))
        kept += " stroke-width=\"" +
                Number(attributes.value("stroke-width").toDouble() * size / kLayoutPixels) + "\"";
    QFont font(attributes.value("font-family", "Liberation Sans"));
    font.setPixelSize(static_cast<int>(kLayoutPixels));
    font.setBold(attributes.value("font-weight") == "bold");
    font.setItalic(attributes.value("font-style") == "italic");
    const QString text = Unescape(words).simplified();

    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal width = line.naturalTextWidth();
    const QString anchor = attributes.value("text-anchor");
    const qreal shift = anchor == "middle" ? -width / 2 : anchor == "end" ? -width : 0;

    const qreal scale = size / kLayoutPixels;
    const QPointF at(attributes.value("x", "0").toDouble(), attributes.value("y", "0").toDouble());
    QPainterPath glyphs;
    glyphs.setFillRule(Qt::WindingFill);
    glyphs.addText(QPointF(shift, 0), font, text);
    const QPainterPath path = QTransform(scale, 0, 0, scale, at.x(), at.y()).map(glyphs);
    return "<path d=\"" + PathData(path) + "\"" + kept + "/>";
}

bool OutlineFile(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "outline_text: cannot read %s\n", qPrintable(from));
        return false;
    }
    QString svg = QString::fromUtf8(in.readAll());
    static const QRegularExpression element(R"re(<text\b([^>]*)>([^<]*)</text>)re");
    QString out;
    qsizetype done = 0;
    for (const auto& match : element.globalMatch(svg)) {
        out += svg.mid(done, match.capturedStart() - done);
        out += Outline(match.captured(1), match.captured(2));
        done = match.capturedEnd();
    }
    out += svg.mid(done);
    if (out.contains("<text")) {
        std::fprintf(stderr, "outline_text: %s has words this tool cannot read\n",
                     qPrintable(from));
        return false;
    }
    QFile file(to);
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0) {
        std::fprintf(stderr, "outline_text: cannot write %s\n", qPrintable(to));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: outline_text FONT_DIR IN.svg OUT.svg [IN.svg OUT.svg ...]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    for (const char* face : {"Regular", "Bold", "Italic", "BoldItalic"})
        if (QFontDatabase::addApplicationFont(
                QString("%1/LiberationSans-%2.ttf").arg(argv[1], face)) < 0) {
            std::fprintf(stderr, "outline_text: no Liberation Sans %s in %s\n", face, argv[1]);
            return 1;
        }
    for (int i = 2; i + 1 < argc; i += 2)
        if (!OutlineFile(argv[i], argv[i + 1])) return 1;
    return 0;
}
