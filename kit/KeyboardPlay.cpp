#include "KeyboardPlay.h"

#include <QKeyEvent>
#include <QWidget>

#include <cstdlib>
#include <limits>
#include <vector>

#include "kit/Picture.h"

namespace zebrovanta {

namespace {

bool Plain(const QKeyEvent& event) {
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The window's buttons that act and show, in Tab's order.
QList<Picture*> ActingInTabOrder(QWidget& window) {
    QList<Picture*> acting;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        auto* picture = qobject_cast<Picture*>(widget);
        if (picture != nullptr && picture->window() == &window && picture->isVisible() &&
            picture->Acts())
            acting << picture;
    }
    return acting;
}

Picture* NearestInRow(const QList<Picture*>& acting, const QWidget& from, bool below) {
    const QPoint centre = from.geometry().center();
    const int apart = from.height() / 2;  // neighbours of a staggered row are not another row
    Picture* nearest = nullptr;
    long best = std::numeric_limits<long>::max();
    for (Picture* picture : acting) {
        const QPoint offset = picture->geometry().center() - centre;
        const int down = below ? offset.y() : -offset.y();
        if (down <= apart) continue;
        const long score = 4L * down + std::abs(offset.x());  // the next row first
        if (score < best) {
            best = score;
            nearest = picture;
        }
    }
    return nearest;
}

}  // namespace

void SetTabOrder(std::initializer_list<QWidget*> order) {
    // Qt orders only components that take the focus; a greyed button takes it later.
    std::vector<Qt::FocusPolicy> policies;
    for (QWidget* widget : order) {
        policies.push_back(widget->focusPolicy());
        widget->setFocusPolicy(Qt::TabFocus);
    }
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous != nullptr) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    auto policy = policies.begin();
    for (QWidget* widget : order) widget->setFocusPolicy(*policy++);
}

bool MoveFocusRound(QWidget& window, bool forward) {
    QList<QWidget*> round;
    for (Picture* picture : ActingInTabOrder(window))
        if (picture->focusPolicy() & Qt::TabFocus) round << picture;
    round << &window;
    QWidget* focused = window.focusWidget();
    qsizetype at = focused != nullptr ? round.indexOf(focused) : -1;
    if (at < 0) {
        // From a button that stopped acting: on from where it stands in Tab's order.
        at = round.size() - 1;
        for (QWidget* w = window.nextInFocusChain(); focused != nullptr && w != &window;
             w = w->nextInFocusChain()) {
            if (w == focused) break;
            if (const qsizetype i = round.indexOf(w); i >= 0) at = i;
        }
        if (!forward) at = (at + 1) % round.size();
    }
    const qsizetype size = round.size();
    QWidget* next = round.at((at + (forward ? 1 : size - 1)) % size);
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool PressButtonOfKey(QWidget& window, const QKeyEvent& event) {
    if (!Plain(event)) return false;
    for (Picture* picture : window.findChildren<Picture*>()) {
        if (picture->window() != &window || !picture->isVisible() || !picture->HasKey(event.key()))
            continue;
        if (!event.isAutoRepeat()) picture->Press();
        return true;
    }
    return false;
}

bool MoveFocusByArrow(QWidget& window, const QKeyEvent& event) {
    const int key = event.key();
    if (!Plain(event) ||
        (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down))
        return false;
    const QList<Picture*> acting = ActingInTabOrder(window);
    if (acting.isEmpty()) return true;
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    QWidget* focused = window.focusWidget();
    Picture* next = nullptr;
    if (focused == nullptr || focused == &window || qobject_cast<Picture*>(focused) == nullptr) {
        next = forward ? acting.front() : acting.back();
    } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // From a button that no longer acts, the order of every button decides where it stood.
        QList<Picture*> all;
        for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
            if (auto* picture = qobject_cast<Picture*>(w);
                picture != nullptr && (picture->Acts() || picture == focused))
                all << picture;
        const qsizetype at = all.indexOf(static_cast<Picture*>(focused));
        for (qsizetype step = 1; step <= all.size() && next == nullptr; ++step) {
            Picture* candidate = all.at((at + (forward ? step : all.size() - step)) % all.size());
            if (candidate != focused && acting.contains(candidate)) next = candidate;
        }
    } else {
        next = NearestInRow(acting, *focused, forward);
    }
    if (next != nullptr) next->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace zebrovanta
