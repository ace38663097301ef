// The pictures the build rendered ahead are exactly what the SVG renderer draws: every picture of
// the art, at ratios 1 and 2, in the format the windows ask for; at another ratio the program
// still renders from the SVG. The game's fonts are its embedded faces and nothing else.
#include <QDirIterator>
#include <QFontDatabase>
#include <QTest>

#include "kit/Artwork.h"
#include "kit/SvgArtwork.h"

using namespace zebrovanta;

class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterGameFont(); }

    // The system's fonts are never read: the game draws nothing with them, and reading the
    // system's font configuration would cost the start-up more than the first frame's texts.
    // Qt adds its generic names (Sans Serif, Serif, Monospace), which find the same face.
    void onlyTheEmbeddedFaceIsKnown() {
        QStringList named = QFontDatabase::families();
        named.removeIf([](const QString& family) {
            return family == "Sans Serif" || family == "Serif" || family == "Monospace";
        });
        QCOMPARE(named, QStringList{"Liberation Sans"});
        QCOMPARE(QFontDatabase::styles("Liberation Sans"), QStringList{"Bold"});
        QCOMPARE(QFontInfo(QFont("Sans Serif")).family(), QString("Liberation Sans"));
    }

    void storedPicturesAreTheRenderedOnes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QImage::Format>("format");
        int pictures = 0;
        for (QDirIterator it(":/assets", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            QString name = it.next().mid(QString(":/assets/").size());
            name.chop(4);
            ++pictures;
            // The reels ask for the symbols opaque; every window picture has an alpha channel.
            const QImage::Format format = name.startsWith("symbols/")
                                              ? QImage::Format_RGB32
                                              : QImage::Format_ARGB32_Premultiplied;
            for (int ratio : {1, 2})
                QTest::addRow("%s at %dx", qPrintable(name), ratio) << name << ratio << format;
        }
        QVERIFY(pictures >= 50);
    }
    void storedPicturesAreTheRenderedOnes() {
        QFETCH(QString, name);
        QFETCH(int, ratio);
        QFETCH(QImage::Format, format);
        const QImage shown = ArtworkImage(name, ratio, format);
        QCOMPARE(shown.format(), format);
        QCOMPARE(shown.devicePixelRatio(), qreal(ratio));
        QCOMPARE(shown, RenderSvgArtwork(name, ratio, format));
    }

    void otherRatiosRenderFromTheSvg() {
        const QImage shown =
            ArtworkImage("buttons/start_lit", 1.5, QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), QSize(162, 99));
        QCOMPARE(shown,
                 RenderSvgArtwork("buttons/start_lit", 1.5, QImage::Format_ARGB32_Premultiplied));
    }
};

QTEST_MAIN(ArtworkTest)
#include "test_Artwork.moc"
