#include "FocusMarks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "kit/Accessible.h"
#include "kit/Picture.h"

namespace zebrovanta {

namespace {

constexpr const char* kShown = "zebrovantaFocusMarkShown";
constexpr const char* kRing = "zebrovantaFocusRing";
constexpr const char* kSpacePresses = "zebrovantaSpacePressesFocused";
constexpr int kReach = 4;  // how far the ring lies outside the button

const QColor kOutline(0x1E, 0x14, 0x0F);  // the dark outline of the game's art
const QColor kMark(0xFF, 0xD8, 0x00);     // the yellow of the lit buttons

// A rounded yellow ring in a dark outline, drawn round the focused button; it takes no click
// and a screen reader does not find it.
class Ring : public QWidget {
public:
    explicit Ring(QWidget* window) : QWidget(window) {
        setObjectName(kRing);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        HideFromScreenReaders(*this);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(2, 2, -2, -2);
        const qreal radius = std::min<qreal>(8, std::min(frame.width(), frame.height()) / 3);
        painter.setPen(QPen(kOutline, 4));
        painter.drawRoundedRect(frame, radius, radius);
        painter.setPen(QPen(kMark, 2));
        painter.drawRoundedRect(frame, radius, radius);
    }
};

// The focused button of the window; none when the focus is on the window or on a picture that
// is not a button (the pay table's list, whose page shows where the player is).
Picture* FocusedButton(const QWidget& window) {
    auto* focused = qobject_cast<Picture*>(window.focusWidget());
    return focused != nullptr && focused->AccessiblePressable() ? focused : nullptr;
}

// Puts the window's ring round its focused button, or hides it.
void PlaceRing(QWidget& window) {
    auto* ring = window.findChild<Ring*>(kRing, Qt::FindDirectChildrenOnly);
    Picture* focused = FocusedButton(window);
    const bool show = FocusMarks::Shown(window) && focused != nullptr && focused->isVisible();
    if (!show) {
        if (ring != nullptr) ring->hide();
        return;
    }
    if (ring == nullptr) ring = new Ring(&window);
    const QRect area(focused->mapTo(&window, QPoint(0, 0)), focused->size());
    ring->setGeometry(area.adjusted(-kReach, -kReach, kReach, kReach));
    ring->raise();
    ring->show();
}

// A modal window has closed: once the window under it has taken up its game again (the
// handler that opened the modal window goes on when it returns), a focused button that no
// longer acts there (a meter after the double-up) gives the focus back to the window.
void LeaveGreyedButtonAfter(const QWidget& closed) {
    if (!closed.isModal() && closed.windowModality() == Qt::NonModal) return;
    QWidget* opener = closed.parentWidget();
    if (opener == nullptr) return;
    QWidget* under = opener->window();
    // A timer of zero interval, not a queued call: a pause answers queued calls, and the window
    // under may pause before its game has taken up again.
    auto* afterward = new QTimer(under);
    afterward->setSingleShot(true);
    afterward->setInterval(0);
    QObject::connect(afterward, &QTimer::timeout, under, [under, afterward] {
        afterward->deleteLater();
        auto* focused = qobject_cast<Picture*>(under->focusWidget());
        if (focused != nullptr && focused->window() == under && !focused->Acts())
            under->setFocus(Qt::OtherFocusReason);
    });
    afterward->start();
}

}  // namespace

FocusMarks::FocusMarks() { QCoreApplication::instance()->installEventFilter(this); }

bool FocusMarks::Shown(const QWidget& window) { return window.property(kShown).toBool(); }

bool FocusMarks::SpacePressesFocused(const QWidget& window) {
    return window.property(kSpacePresses).toBool();
}

bool FocusMarks::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    QWidget& window = *static_cast<QWidget*>(watched)->window();
    switch (event->type()) {
        case QEvent::KeyPress:
            window.setProperty(kShown, true);
            PlaceRing(window);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The mark goes, and with it the focus: Space and Return are the window's own again
            // (on the machine, СТАРТ), never a button the player no longer sees marked.
            window.setProperty(kShown, false);
            if (window.focusWidget() != &window) window.setFocus(Qt::MouseFocusReason);
            PlaceRing(window);
            break;
        case QEvent::FocusIn:
            // Space presses a button the player moved to by key; the window coming back to the
            // front leaves that as it was.
            switch (static_cast<QFocusEvent*>(event)->reason()) {
                case Qt::TabFocusReason:
                case Qt::BacktabFocusReason:
                    window.setProperty(kSpacePresses, watched != &window);
                    break;
                case Qt::ActiveWindowFocusReason:
                case Qt::PopupFocusReason:
                    break;
                default:
                    window.setProperty(kSpacePresses, false);
                    break;
            }
            // A button focused by any means (a key, a screen reader's focus action) shows it.
            if (auto* picture = qobject_cast<Picture*>(watched);
                picture != nullptr && picture->AccessiblePressable())
                window.setProperty(kShown, true);
            PlaceRing(window);
            break;
        case QEvent::FocusOut:
            PlaceRing(window);
            break;
        case QEvent::WindowBlocked:
            // A modal window opened over it: when it closes the player has not just heard the
            // focused button, so Space is the window's own key again.
            if (static_cast<QWidget*>(watched) == &window) window.setProperty(kSpacePresses, false);
            break;
        case QEvent::Hide:
            if (static_cast<QWidget*>(watched) == &window) LeaveGreyedButtonAfter(window);
            PlaceRing(window);
            break;
        default:
            break;
    }
    return false;
}

}  // namespace zebrovanta
