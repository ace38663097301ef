#include "ArtworkQueue.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "kit/Picture.h"

namespace zebrovanta {

ArtworkQueue::ArtworkQueue(QWidget& first) : first_(first) { first_.installEventFilter(this); }

void ArtworkQueue::Add(const LazyArtwork& picture) {
    if (!picture.Ready()) waiting_.push_back(picture);
}

void ArtworkQueue::Add(const QWidget& window) {
    for (const Picture* picture : window.findChildren<Picture*>())
        if (picture->window() == &window) Add(picture->artwork());
}

bool ArtworkQueue::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &first_ && event->type() == QEvent::Paint) {
        first_.removeEventFilter(this);
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, &ArtworkQueue::RenderNext);
    }
    return QObject::eventFilter(watched, event);
}

void ArtworkQueue::RenderNext() {
    // A picture shown meanwhile has rendered already and costs nothing here.
    while (!waiting_.empty() && waiting_.front().Ready()) waiting_.pop_front();
    if (waiting_.empty()) return;
    waiting_.front().Get();
    waiting_.pop_front();
    QTimer::singleShot(0, this, &ArtworkQueue::RenderNext);
}

}  // namespace zebrovanta
