#include "FocusMarks.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace zebrovanta {

namespace {

constexpr const char* kShown = "zebrovantaFocusMarkShown";

const QColor kOutline(0x1E, 0x14, 0x0F);  // the dark outline of the game's art
const QColor kMark(0xFF, 0xD8, 0x00);     // the yellow of the lit buttons

void Show(QWidget& window, bool shown) {
    if (window.property(kShown).toBool() == shown) return;
    window.setProperty(kShown, shown);
    if (QWidget* focused = window.focusWidget()) focused->update();
}

}  // namespace

FocusMarks::FocusMarks() { QCoreApplication::instance()->installEventFilter(this); }

bool FocusMarks::Shown(const QWidget& window) { return window.property(kShown).toBool(); }

void FocusMarks::Draw(QPainter& painter, const QRect& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(area).adjusted(2, 2, -2, -2);
    const qreal radius = std::min<qreal>(6, std::min(frame.width(), frame.height()) / 4);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kOutline, 4));
    painter.drawRoundedRect(frame, radius, radius);
    painter.setPen(QPen(kMark, 2));
    painter.drawRoundedRect(frame, radius, radius);
    painter.restore();
}

bool FocusMarks::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
         type == QEvent::MouseButtonDblClick) &&
        watched->isWidgetType())
        Show(*static_cast<QWidget*>(watched)->window(), type == QEvent::KeyPress);
    return false;
}

}  // namespace zebrovanta
