#include "MessageLine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "kit/Accessible.h"
#include "kit/Artwork.h"

namespace zebrovanta {

namespace {

// A dark display panel in the machine's outline colour, ringed in gold, with yellow capitals:
// it reads on the sky blue and never takes a colour of the lines or the trigger frames.
const QColor kPanel(0x16, 0x1B, 0x3A);
const QColor kRim(0x1E, 0x14, 0x0F);
const QColor kInnerRim(0xE8, 0xB8, 0x30);
const QColor kWords(0xFF, 0xE1, 0x4A);
// A free-spin run's dress: a deep magenta panel ringed in pink, the same yellow words.
const QColor kRunPanel(0x6E, 0x10, 0x5A);
const QColor kRunInnerRim(0xFF, 0x8C, 0xE6);
constexpr int kWordsPixels = 22;

}  // namespace

MessageLine::MessageLine(QWidget* parent, const QRect& place) : QWidget(parent) {
    setGeometry(place);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(GameFont(kWordsPixels));
    // The screen reader hears the same phrases from the windows' announcements.
    HideFromScreenReaders(*this);
    Turn = new QTimer(this);
    Turn->setInterval(kTurnMs);
    connect(Turn, &QTimer::timeout, this, &MessageLine::NextPhrase);
}

void MessageLine::Tell(std::vector<Told> told) {
    told_ = std::move(told);
    Turn->stop();
    ShowPhrase(0);
    if (told_.size() > 1) Turn->start();
}

void MessageLine::DressForFreeSpins(bool dressed) {
    if (dressed == dressed_) return;
    dressed_ = dressed;
    update();
}

void MessageLine::NextPhrase() {
    if (told_.empty()) return;
    ShowPhrase((current_ + 1) % told_.size());
}

void MessageLine::ShowPhrase(std::size_t index) {
    current_ = index;
    const bool any = index < told_.size();
    const QString text = any ? QString::fromStdString(told_[index].Phrase).toUpper() : QString();
    const int line = any ? told_[index].Line : 0;
    if (text != text_) {
        text_ = text;
        update();
    }
    if (line != named_) {
        named_ = line;
        emit lineNamed(line);
    }
}

void MessageLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(kRim, 3));
    painter.setBrush(dressed_ ? kRunPanel : kPanel);
    painter.drawRoundedRect(panel, 10, 10);
    painter.setPen(QPen(dressed_ ? kRunInnerRim : kInnerRim, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(panel.adjusted(3, 3, -3, -3), 7, 7);
    if (text_.isEmpty()) return;  // an empty line lays out no text
    // A long phrase is narrowed to the panel rather than cut.
    QFont face = font();
    const qreal room = width() - 28;
    const qreal wide = QFontMetricsF(face).horizontalAdvance(text_);
    if (wide > room) face.setPixelSize(std::max(12, int(kWordsPixels * room / wide)));
    const QFontMetricsF metrics(face);
    const QPointF baseline((width() - metrics.horizontalAdvance(text_)) / 2,
                           (height() - metrics.height()) / 2 + metrics.ascent());
    QPainterPath glyphs;
    glyphs.addText(baseline, face, text_);
    painter.strokePath(glyphs, QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(glyphs, kWords);
}

}  // namespace zebrovanta
