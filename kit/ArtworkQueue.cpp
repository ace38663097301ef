#include "ArtworkQueue.h"

#include <QEvent>
#include <QWidget>

#include "kit/Picture.h"

namespace zebrovanta {

ArtworkQueue::ArtworkQueue(QWidget& first) : first_(first) {
    // Not QTimer::singleShot(0, ...): that is a queued call, which runs during a pause.
    nextTurn_.setSingleShot(true);
    nextTurn_.setInterval(0);
    connect(&nextTurn_, &QTimer::timeout, this, &ArtworkQueue::RenderNext);
    first_.installEventFilter(this);
}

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
        nextTurn_.start();
    }
    return QObject::eventFilter(watched, event);
}

void ArtworkQueue::RenderNext() {
    // A picture shown meanwhile has rendered already and costs nothing here.
    while (!waiting_.empty() && waiting_.front().Ready()) waiting_.pop_front();
    if (waiting_.empty()) return;
    waiting_.front().Get();
    waiting_.pop_front();
    nextTurn_.start();
}

}  // namespace zebrovanta
