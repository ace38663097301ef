#include "StillFrame.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zebrovanta {

namespace {

QWidget* ShownWindowOf(QObject* watched, const std::vector<QWidget*>& shown) {
    for (QWidget* window : shown)
        if (watched == window->windowHandle()) return window;
    return nullptr;
}

}  // namespace

StillFrame::StillFrame() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A window not yet mapped has no picture to keep: its first paint is its own.
        if (window->isVisible() && window->testAttribute(Qt::WA_Mapped) &&
            window->windowHandle() != nullptr && window->backingStore() != nullptr)
            shown_.push_back(window);
    }
    QCoreApplication::instance()->installEventFilter(this);
}

StillFrame::~StillFrame() {
    QCoreApplication::instance()->removeEventFilter(this);
    // Asked again exactly as Qt asked: a repaint request is a plain event, so nothing is lost.
    for (const QPointer<QObject>& widget : repaintsDue_)
        if (widget)
            QCoreApplication::postEvent(widget, new QEvent(QEvent::UpdateRequest),
                                        Qt::LowEventPriority);
}

bool StillFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Expose:
            if (QWidget* window = ShownWindowOf(watched, shown_)) {
                // The window's backing store still holds the pause's picture; Qt would paint
                // whatever the widgets hold now before showing it.
                QWindow* handle = window->windowHandle();
                if (handle->isExposed())
                    window->backingStore()->flush(QRegion(QRect(QPoint(), window->size())),
                                                  handle);
                return true;
            }
            return false;
        case QEvent::UpdateRequest:
            if (watched->isWidgetType()) {
                if (std::find(repaintsDue_.begin(), repaintsDue_.end(), watched) ==
                    repaintsDue_.end())
                    repaintsDue_.push_back(watched);
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace zebrovanta
