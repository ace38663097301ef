#pragma once
// Pictures rendered ahead of their first showing. The first frame makes only what it shows; once
// it is on screen, the pictures waiting here render one per turn of the event loop, so a window
// opened later finds its art ready and input is never held up for more than one picture. Each
// turn is a timer, so a pause holds the rendering as it holds the game.

#include <QObject>
#include <QTimer>

#include <deque>

#include "kit/Artwork.h"

class QWidget;

namespace zebrovanta {

class ArtworkQueue : public QObject {
public:
    // Starts rendering after `first` has painted for the first time.
    explicit ArtworkQueue(QWidget& first);

    void Add(const LazyArtwork& picture);
    // Every picture the window's picture components show.
    void Add(const QWidget& window);

    // No picture waits any more.
    bool Done() const { return waiting_.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RenderNext();

    QWidget& first_;
    std::deque<LazyArtwork> waiting_;
    QTimer nextTurn_;  // zero-interval, single-shot: the next picture's turn
};

}  // namespace zebrovanta
