#pragma once
// The ring round a glass of the match: once three opened glasses have shown the same sum, each
// of them is ringed in gold while the other sums uncover, so the player sees what was won where.

#include <QWidget>

namespace zebrovanta {

class MatchRing : public QWidget {
    Q_OBJECT
public:
    explicit MatchRing(QWidget* parent);
    // Rings `glass` (in the parent's coordinates) and shows itself.
    void Surround(const QRect& glass);

    // How far the ring's outer edge stands outside the glass.
    static constexpr int kMargin = 5;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zebrovanta
