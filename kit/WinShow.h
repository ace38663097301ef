#pragma once
// The show of a medium or a big win: a banner over the reels with the win's title and its amount
// counting up, popping in, held a moment and fading out. It is drawn over the reel area after
// the rules have drawn the reels and the winning lines, and only for a moment, so the lines are
// soon in full view again; it takes no click and a screen reader does not find it.
//
// The window ends it at once on any input the rules take (СТАРТ, ДУБЪЛ), which then does exactly
// what it does without a show.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "Moments.h"

namespace zebrovanta {

class WinShow : public QWidget {
public:
    // Over `area`, in its window's coordinates.
    WinShow(QWidget& window, const QRect& area);

    // Shows the win; a small win or none shows nothing.
    void Start(Celebration size, std::int64_t win);
    // Ends the show at once.
    void Stop();

    bool Showing() const { return tick_.isActive(); }
    // How long a show of this size lasts, in milliseconds (0: none).
    static int LengthMs(Celebration size);
    // The amount the banner shows `ms` into a show of `win` lasting `lengthMs`: it counts up
    // over the first half and then holds the win.
    static std::int64_t CountAt(std::int64_t win, int ms, int lengthMs);

    // What the banner says now (tests).
    QString Title() const { return title_; }
    std::int64_t CountShown() const { return CountAt(win_, elapsedMs(), LengthMs(size_)); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int elapsedMs() const { return clock_.isValid() ? static_cast<int>(clock_.elapsed()) : 0; }
    void Step();

    Celebration size_ = Celebration::None;
    std::int64_t win_ = 0;
    QString title_;
    QElapsedTimer clock_;
    QTimer tick_;
};

}  // namespace zebrovanta
