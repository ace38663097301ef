// The meters draw their digits without laying text out; each must look exactly as a plain centred
// label with the same font, colour and ground, at ratios 1 and 2, and an amount too wide for its
// meter as the plain label shows it.
#include <QLabel>
#include <QTest>

#include "app/MeterLabel.h"
#include "kit/Artwork.h"

using namespace zebrovanta;

namespace {

// The ground with its label, drawn at the ratio.
QImage Drawn(QWidget& ground, int ratio) {
    QImage image(ground.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    ground.render(&image);
    return image;
}

int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

}  // namespace

class MeterLabelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterGameFont(); }

    void looksLikeAPlainCentredLabel_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("ratio");
        // The narrowest meter (the lines) and the widest (the balance).
        for (int ratio : {1, 2})
            for (int width : {43, 150})
                for (const char* amount : {"", "0", "1", "7", "50", "5000", "24680", "1357913579"})
                    QTest::addRow("%s in %d px at %dx", amount, width, ratio)
                        << width << QString(amount) << ratio;
        QTest::newRow("wider than its meter") << 43 << QString("123456789012") << 1;
    }
    void looksLikeAPlainCentredLabel() {
        QFETCH(int, width);
        QFETCH(QString, amount);
        QFETCH(int, ratio);
        QWidget grounds[2];
        for (QWidget& ground : grounds) {
            ground.resize(width + 20, 33);
            QPalette yellow = ground.palette();
            yellow.setColor(QPalette::Window, Qt::yellow);
            ground.setPalette(yellow);
            ground.setAutoFillBackground(true);
        }
        MeterLabel meter(&grounds[0], 10, 10, width);
        QLabel plain(&grounds[1]);
        plain.setGeometry(10, 10, width, 13);
        plain.setAlignment(Qt::AlignCenter);
        plain.setFont(GameFont(13));
        meter.setText(amount);
        plain.setText(amount);
        const QImage drawn = Drawn(grounds[0], ratio);
        QCOMPARE(drawn, Drawn(grounds[1], ratio));
        // Two pictures of text, not two empty grounds.
        QCOMPARE(DarkPixels(drawn) > 0, !amount.isEmpty());
    }
};

QTEST_MAIN(MeterLabelTest)
#include "test_MeterLabel.moc"
