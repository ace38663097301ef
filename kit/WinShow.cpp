/*
 * Plays a timed banner on a transparent child widget. Start stores the win and starts a clock and
 * a repeating timer; each tick asks for a repaint or, once the show's length has passed, stops it.
 * Size, opacity and amount are worked out from the elapsed time alone, so a late frame skips ahead
 * and does not lengthen the show. Stop hides the widget and invalidates the clock, after which the
 * elapsed time reads 0.
 */
#include "WinShow.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

#include "kit/Accessible.h"
#include "kit/Artwork.h"

namespace zebrovanta {

namespace {

constexpr int kFrameMs = 30;
constexpr int kPopMs = 220;   // the banner grows to its size
constexpr int kFadeMs = 350;  // and fades away at the end

const QColor kOutline(0x1E, 0x14, 0x0F);  // the dark outline of the game's art
const QColor kGold(0xFF, 0xD8, 0x00);     // the yellow of the lit buttons

// Where the sparkles of a big win sit round the banner, as fractions of the area.
constexpr std::array<QPointF, 10> kSparkles{{{0.08, 0.18},
                                             {0.22, 0.08},
                                             {0.50, 0.05},
                                             {0.78, 0.09},
                                             {0.93, 0.20},
                                             {0.92, 0.80},
                                             {0.76, 0.93},
                                             {0.49, 0.95},
                                             {0.24, 0.92},
                                             {0.07, 0.80}}};

// A four-pointed star of `radius` round `centre`.
QPainterPath Star(QPointF centre, qreal radius) {
    // Eight points 45 degrees apart, the first straight up (y grows downward, hence the minus).
    // Even ones are tips at the full radius, odd ones notches at 0.3 of it: 16 and 4.8 for a
    // radius of 16.
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        const qreal angle = i * 3.14159265358979 / 4;
        const qreal r = i % 2 == 0 ? radius : radius * 0.3;
        const QPointF point = centre + QPointF(r * std::sin(angle), -r * std::cos(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

// The text centred at `centre`, in a dark outline.
void OutlinedText(QPainter& painter, const QString& text, const QFont& font, QPointF centre,
                  const QColor& fill, qreal outline) {
    const QFontMetricsF metrics(font);
    // addText wants the baseline, not the middle: with a height of 40 and an ascent of 30 it lies
    // 10 below the centre.
    const QPointF baseline(centre.x() - metrics.horizontalAdvance(text) / 2,
                           centre.y() - metrics.height() / 2 + metrics.ascent());
    QPainterPath glyphs;
    glyphs.addText(baseline, font, text);
    // The pen straddles the glyph's edge and the fill then covers its inner half, so it is twice
    // as wide as the outline that shows.
    painter.strokePath(glyphs,
                       QPen(kOutline, 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(glyphs, fill);
}

}  // namespace

WinShow::WinShow(QWidget& window, const QRect& area) : QWidget(&window) {
    setGeometry(area);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    HideFromScreenReaders(*this);
    // Hidden explicitly, so that showing the window does not show this child with it.
    hide();
    tick_.setInterval(kFrameMs);
    connect(&tick_, &QTimer::timeout, this, &WinShow::Step);
}

int WinShow::LengthMs(Celebration size) {
    switch (size) {
        case Celebration::Medium:
            return 2000;
        case Celebration::Big:
            return 3600;
        case Celebration::None:
        case Celebration::Small:
            break;
    }
    // Zero means no show: Start and paintEvent both return early on it.
    return 0;
}

std::int64_t WinShow::CountAt(std::int64_t win, int ms, int lengthMs) {
    const int counting = lengthMs / 2;
    // Also keeps a zero length from dividing by zero below, and returns the exact win without a
    // trip through floating point.
    if (counting <= 0 || ms >= counting) return win;
    // Eased out: fast at first, slowing onto the amount.
    const double t = static_cast<double>(std::max(ms, 0)) / counting;
    // For a win of 80 over 2000 ms the count takes 1000 ms: at 500 ms t is 0.5, eased 0.75, and
    // the banner shows 60.
    const double eased = 1 - (1 - t) * (1 - t);
    return std::min(win, static_cast<std::int64_t>(std::floor(eased * static_cast<double>(win))));
}

void WinShow::Start(Celebration size, std::int64_t win) {
    // Before the size is looked at, so a win without a show still ends one that is running.
    Stop();
    if (LengthMs(size) == 0) return;
    size_ = size;
    win_ = win;
    title_ = QString::fromStdString(CelebrationTitle(size)).toUpper();
    clock_.start();
    tick_.start();
    raise();
    show();
}

void WinShow::Stop() {
    tick_.stop();
    clock_.invalidate();
    hide();
}

void WinShow::Step() {
    if (elapsedMs() >= LengthMs(size_)) {
        Stop();
        return;
    }
    update();
}

void WinShow::paintEvent(QPaintEvent*) {
    const int ms = elapsedMs();
    const int length = LengthMs(size_);
    if (length == 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pop = std::min(1.0, ms / static_cast<qreal>(kPopMs));
    // Grows from 0.6 to full size, slowing at the end: at 110 ms pop is 0.5 and the scale 0.9.
    const qreal grow = 0.6 + 0.4 * (1 - (1 - pop) * (1 - pop));
    // Opaque until the last 350 ms, then half gone with 175 ms left; the clamp covers a paint that
    // comes after the end.
    painter.setOpacity(std::clamp((length - ms) / static_cast<qreal>(kFadeMs), 0.0, 1.0));
    const bool big = size_ == Celebration::Big;

    // Drawn before the painter is moved and scaled, so the sparkles keep their places while the
    // banner grows.
    if (big) {
        // Sparkles twinkle round the banner, each in its own phase.
        for (std::size_t i = 0; i < kSparkles.size(); ++i) {
            const qreal phase = std::sin(ms / 120.0 + static_cast<qreal>(i) * 1.7);
            const QPointF at(kSparkles[i].x() * width(), kSparkles[i].y() * height());
            const QPainterPath star = Star(at, 16 + 8 * phase);
            painter.strokePath(star, QPen(kOutline, 3));
            painter.fillPath(star, i % 2 == 0 ? kGold : QColor(Qt::white));
        }
    }

    // With the origin at the widget's centre the banner grows from its middle, and the coordinates
    // below are offsets from there.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(grow, grow);
    const QRectF banner(-width() * 0.36, -72, width() * 0.72, 144);
    QLinearGradient fill(banner.topLeft(), banner.bottomLeft());
    if (big) {
        fill.setColorAt(0, QColor(0xE8, 0x1E, 0x5A));
        fill.setColorAt(1, QColor(0x8C, 0x0A, 0x3C));
    } else {
        fill.setColorAt(0, QColor(0x2E, 0x9B, 0xE6));
        fill.setColorAt(1, QColor(0x14, 0x4B, 0x9B));
    }
    painter.setPen(QPen(kOutline, 4));
    painter.setBrush(fill);
    painter.drawRoundedRect(banner, 22, 22);
    painter.setPen(QPen(kGold, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(banner.adjusted(7, 7, -7, -7), 16, 16);

    OutlinedText(painter, title_, GameFont(big ? 34 : 30), QPointF(0, -32), QColor(Qt::white), 2.5);
    OutlinedText(painter, QString::number(CountAt(win_, ms, length)), GameFont(58), QPointF(0, 26),
                 kGold, 3);
}

}  // namespace zebrovanta
